#pragma once
// A friends list's wait for the network's friends: one listener for their
// arrival and one for the failure, held until stopped. A list listens once
// however often it asks.

#include <functional>
#include <memory>

#include "engine/events/EventDispatcher.h"

class FriendsDataWait {
public:
    // Listens unless already listening.
    void listen(std::function<void()> ready, std::function<void()> failed);
    // Asks for the player's friends permission. Granted while `owner` lives:
    // `ready` at once when the friends are known, else `waiting`, then
    // `ready` or `failed` as they arrive or not (the friends asked for); the
    // steps run only while the owner lives. Refused: nothing.
    void openOnPermission(std::weak_ptr<void> owner, std::function<void()> waiting, std::function<void()> ready,
                          std::function<void()> failed);
    // Drops both listeners; nothing when not listening.
    void stop();

private:
    EventToken ready_, failed_;
    bool listening_ = false;
};
