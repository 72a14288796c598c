#pragma once
// The player's VIP standing ("Popup_dialog_VIPDialog"): the current status
// with its flag, badge and avatar frame, the next status, the points against
// the next threshold with a bar, and a table of every status (points, purchase
// and daily bonus) with the player's row in white. Built at every show.

#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"

class VIPDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::VIPDialog";
    static constexpr uint32_t OWN_ROW_COLOUR = 0xFFFFFF;

    static std::shared_ptr<VIPDialog> getInstance() { return UIContainer::getInstance<VIPDialog>(); }
    using UIContainer::getInstance;

    explicit VIPDialog(bool flag);

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
};
