#pragma once
// The player's VIP standing ("Popup_dialog_VIPDialog"): the current status
// with its flag, badge and avatar frame, the next status, the points against
// the next threshold with a bar, and a table of every status (points, purchase
// and daily bonus) with the player's row in white. Built at every show.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class VIPDialog : public DialogOf<VIPDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::VIPDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr uint32_t OWN_ROW_COLOUR = 0xFFFFFF;

    explicit VIPDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
};
