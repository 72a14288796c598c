#pragma once
// A two-button prompt titled with the shop. Its hide also takes it out of the
// popup queue, so a popup that displaced it does not bring it back. Built at
// every show.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class UnlockNewGameDialog : public DialogOf<UnlockNewGameDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::UnlockNewGameDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_UnlockNewGameDialog";

    explicit UnlockNewGameDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;
};
