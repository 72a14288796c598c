#pragma once
// The status-bar menu in use: rows of 85 with their button between 212 and
// 368, the row symbols of the "Mobile" size, its artwork registered at
// construction, and placed by the lobby bar's scale at the stage's left edge
// (centred past the 1138 design width).

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/gui/common/statusbar/MenuStatusBarDialog.h"

class MenuStatusBarDialogTouch169 : public DialogOf<MenuStatusBarDialogTouch169, MenuStatusBarDialog> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common.statusbar::MenuStatusBarDialogTouch169";
    static constexpr const char* SYMBOL = "Popup_dialog_MenuStatusBarDialogTouch169";
    // The row names that have a symbol "Popup_menu_" + name + "Mobile".
    static const std::vector<std::string>& rowSymbols();

    explicit MenuStatusBarDialogTouch169(bool flag);

    void initClasses() override;
    void additionalInit() override {}
    void updatePositions() override;
    void clickVoice() override;
    void clickMusic() override;
    void clickSound() override;
    void allSoundsOff() override;
    void alignButtonsStates() override;

protected:
    void afterConstruction() override;
};
