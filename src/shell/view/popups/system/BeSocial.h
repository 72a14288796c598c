#pragma once
// Invites a guest to log in with the social network. Built on first use and
// not registered with the popup queue; its look comes with its own movie. Its Facebook button, offline, shows
// the connection message and the dialog stays; online, it changes the
// network to "fb" (the busy indicator's "CHANGE_NETWORK") and hides.

#include <functional>
#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class BeSocial : public DialogOf<BeSocial, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::BeSocial";
    static constexpr const char* LIBRARY = "Popup";

    // The status-bar menu's refresh of its connect button, heard once the
    // network has changed; nothing until the menu comes.
    static inline std::function<void()> onSocialNetworkChanged;
    static void reset();

    explicit BeSocial(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void facebookPressed();
};
