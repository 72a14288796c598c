/*
 * Waits for the friends with two event listeners that are added and removed together under one
 * flag. openOnPermission asks for the permission first, then either runs `ready` at once or
 * listens and starts the load. The listeners do not end with the event, so the owner has to call
 * stop.
 */
#include "view/popups/common/FriendsDataWait.h"

#include "controller/social/PermissionsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"

void FriendsDataWait::listen(std::function<void()> ready, std::function<void()> failed) {
    if (listening_) return;
    listening_ = true;
    ready_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY,
                                                 [ready = std::move(ready)](const FwEvent&) { ready(); });
    failed_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED,
                                                  [failed = std::move(failed)](const FwEvent&) { failed(); });
}

void FriendsDataWait::openOnPermission(std::weak_ptr<void> owner, std::function<void()> waiting,
                                       std::function<void()> ready, std::function<void()> failed) {
    // Holds the owner for the length of the step, so it cannot be destroyed halfway through.
    auto whileAlive = [owner](std::function<void()> step) {
        return [owner, step = std::move(step)] {
            if (auto alive = owner.lock()) step();
        };
    };
    // The wait is the owner's: alive while the owner is.
    PermissionsManager::requestPermission(
        "user_friends", [this, owner, waiting = std::move(waiting), ready = whileAlive(std::move(ready)),
                         failed = whileAlive(std::move(failed))](bool granted) {
            auto alive = owner.lock();
            if (!alive || !granted) return;
            if (Friends::friendsLoaded) return ready();
            waiting();
            // Listening comes before the load, so a quick answer is not missed. If a wait is
            // already on, its first handlers stay and these are dropped.
            listen(ready, failed);
            Friends::loadFriendsInfo();
        });
}

void FriendsDataWait::stop() {
    if (!listening_) return;
    listening_ = false;
    EventDispatcherFW::removeEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY, ready_);
    EventDispatcherFW::removeEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED, failed_);
}
