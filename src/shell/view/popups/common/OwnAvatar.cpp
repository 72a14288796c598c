/*
 * Converts between the grid's item name and the stored avatar value, and ties a single change
 * listener to this object's lifetime. A choice is stored on the user first, then sent, then
 * announced with the stored value rather than the item name.
 */
#include "view/popups/common/OwnAvatar.h"

#include "Framework.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/user/GameAvatars.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"

void OwnAvatar::choose(const std::string& name) {
    const std::string value = name == SOCIAL_PHOTO ? "" : name;
    Framework::user().setGameAvatar(value);
    SocialNetworkUtils::updateStoredUserData(std::nullopt, {}, {"gameAvatar"});
    EventDispatcherFW::dispatchEventWith(UserConsts::EVENT_USER_PHOTO_CLICKED, rt::Value::object({{"uid", value}}));
}

std::string OwnAvatar::itemOf(const std::string& value) { return GameAvatars::isKnown(value) ? value : SOCIAL_PHOTO; }

OwnAvatar::~OwnAvatar() {
    // The weak pointer lets the user go first; then there is nothing left to detach from.
    if (auto u = user_.lock(); u && token_) u->removeEventListener(UserConsts::EVENT_VALUE_CHANGED, token_);
}

void OwnAvatar::watch(std::function<void()> changed) {
    if (token_) return;
    auto own = Framework::sharedUser();
    if (!own) return;
    // Remembers the very user listened to, so the destructor detaches from that one.
    user_ = own;
    token_ = own->addEventListener(UserConsts::EVENT_VALUE_CHANGED, [changed = std::move(changed)](const FwEvent& e) {
        if (e.data.get("field").toString() == "gameAvatar") changed();
    });
}
