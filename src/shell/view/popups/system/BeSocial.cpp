/*
 * Wires the Facebook button of a login invitation to a network change. A press checks the
 * connection, registers a one-time listener, asks for the change and hides. The static hook
 * onSocialNetworkChanged supplies what that listener runs, and reset() empties it between runs of
 * the static state.
 */
#include "view/popups/system/BeSocial.h"

#include "SocialNetwork.h"
#include "engine/social/SocialNetworkEvents.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"
#include "view/popups/system/Message.h"

namespace {
const rt::StaticState::Join joinReset{"BeSocial", &BeSocial::reset};
const SeamList::Join joinSeam{
    "BeSocial", [] { return StaticSeamCheck()("onSocialNetworkChanged", BeSocial::onSocialNetworkChanged).names(); }};
}  // namespace

void BeSocial::reset() { onSocialNetworkChanged = nullptr; }

BeSocial::BeSocial(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void BeSocial::initialize(const rt::vector::DisplayObjectPtr& mc,
                          const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    for (const char* label : {"logInWithFacebook", "logInWithFacebookColor"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(label).get()))
            t->setMouseEnabled(false);
    pressButton(look->getChildByName("btnFacebook"), &BeSocial::facebookPressed);
}

void BeSocial::facebookPressed() {
    if (!Message::onlineOrSay()) return;
    if (onSocialNetworkChanged) {
        // The listener gets its own copy of the hook, so a later reset() does not touch a press
        // already made.
        auto refresh = onSocialNetworkChanged;
        // Registered before changeNetwork, so a change announced during that call is heard too.
        SocialNetwork::addEventListener(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, [refresh](const FwEvent& e) {
            e.removeCurrentListener();
            refresh();
        });
    }
    // Holds the dialog alive to the end of the method, whatever references the change or hide()
    // drops.
    auto keep = shared_from_this();
    SocialNetwork::changeNetwork(SocialNetwork::SNCODE_FACEBOOK);
    hide();
}
