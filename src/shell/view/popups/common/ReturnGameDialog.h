#pragma once
// Calls the player back to the running round while a profile dialog covers
// the room: its one button hides every popup and message, itself included.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"

class ReturnGameDialog : public DialogOf<ReturnGameDialog, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::ReturnGameDialog";
    static constexpr const char* LIBRARY = "Messages";
    static constexpr const char* SYMBOL = "Messages_dialog_ReturnGameDialog";
    static constexpr double ENTRANCE_SECONDS = 0.3;
    static constexpr double ENTRANCE_SCALE = 0.7;
    // Hidden while the dialog moves in.
    static const std::vector<std::string>& hiddenDuringEntrance();

    // The game scene's way to call it up.
    // Shows the one dialog, when its class is registered.
    static void open();

    explicit ReturnGameDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;

private:
    void playEntrance();
};
