#pragma once
// Thanks the player after a rating of 1 to 3 stars (the vote is "rate" of
// the dialog data's object). Finish and close file the rating as a support
// report and hide; the support button opens the support dialog on its
// rating path with the same data and sends nothing itself. No cast of the
// layers behind and no show or hide effect.

#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class ThankYouDialog : public DialogOf<ThankYouDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::ThankYouDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SUPPORT_DIALOG = "view.popups.system::SupportDialog";

    explicit ThankYouDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void clickClose();
    void openSuppClick();
    void send();
    int rate() const;
};
