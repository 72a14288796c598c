#include "view/popups/common/FriendsDataWait.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkEvents.h"

void FriendsDataWait::listen(std::function<void()> ready, std::function<void()> failed) {
    if (listening_) return;
    listening_ = true;
    ready_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY,
                                                 [ready = std::move(ready)](const FwEvent&) { ready(); });
    failed_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED,
                                                  [failed = std::move(failed)](const FwEvent&) { failed(); });
}

void FriendsDataWait::stop() {
    if (!listening_) return;
    listening_ = false;
    EventDispatcherFW::removeEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY, ready_);
    EventDispatcherFW::removeEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED, failed_);
}
