#pragma once
// The stand-alone avatar choice: the grid of the artwork's own pictures
// ("mcSnout0", the social photo, to "mcSnout20") with a Confirm button. A tap
// only marks; Confirm stores the marked avatar as the own player's
// "gameAvatar" (the social photo or no mark as "") and sends it, then closes.
// Any other closing stores nothing. Nothing in this product opens it.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "view/popups/common/OwnAvatar.h"

class ListWithScrolling;

class ChooseAvatar : public DialogOf<ChooseAvatar, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::ChooseAvatar";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_ChooseAvatar";
    static constexpr double ROW_HEIGHT = 134;

    explicit ChooseAvatar(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void selectAvatar(const std::string& name);
    void onConfirmClick();

    std::shared_ptr<rt::vector::Container> grid() const { return grid_; }

private:
    void markOwn();
    std::shared_ptr<rt::vector::Container> grid_;
    std::shared_ptr<ListWithScrolling> list_;
    OwnAvatar own_;
};
