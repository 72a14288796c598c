#pragma once
// The greeting of a player whose account was made in this start. Its look is
// "Popup_dialog_WelcomeDialog": a button clip "btn" that hides the dialog and
// its label "btnTf" ("PLAY_NOW!"), which lets clicks through to the button.
// Closing it, however it closes, starts the promotions and asks for the next
// one of the place "login", since a new player's promotions wait for it.

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class WelcomeDialog : public DialogOf<WelcomeDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::WelcomeDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_WelcomeDialog";

    explicit WelcomeDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onHide(bool fromPopupManager = false) override;
};
