#pragma once
// Tells the player that the device is offline or a spin report failed; its
// button "btn" hides the dialog and then runs the stored retry, which shows
// the dialog again while the retry still fails. Opened through the popup
// queue at its head.

#include <functional>
#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class ReconnectDialog : public DialogOf<ReconnectDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::ReconnectDialog";
    static constexpr const char* LIBRARY = "Popup";

    // Stores the retry and opens the dialog.
    static void open(std::function<void()> retry);

    explicit ReconnectDialog(bool flag);

    void setReconnectFunction(std::function<void()> retry) { retry_ = std::move(retry); }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    // The button.
    void press();
    // The back key's "hide" is the button: closing the dialog otherwise would
    // leave the spin waiting for a retry that never comes.
    void doAction(const std::string& actionType, const rt::Value& event = nullptr) override;

private:
    std::function<void()> retry_;
};
