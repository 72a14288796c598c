#pragma once
// A two-button prompt titled with the shop. Its hide also takes it out of the
// popup queue, so a popup that displaced it does not bring it back. Built at
// every show.

#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"

class UnlockNewGameDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::UnlockNewGameDialog";
    static constexpr const char* SYMBOL = "Popup_dialog_UnlockNewGameDialog";

    static std::shared_ptr<UnlockNewGameDialog> getInstance() {
        return UIContainer::getInstance<UnlockNewGameDialog>();
    }
    using UIContainer::getInstance;

    explicit UnlockNewGameDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;
};
