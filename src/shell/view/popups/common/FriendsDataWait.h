#pragma once
// A friends list's wait for the network's friends: one listener for their
// arrival and one for the failure, held until stopped. A list listens once
// however often it asks.

#include <functional>

#include "engine/events/EventDispatcher.h"

class FriendsDataWait {
public:
    // Listens unless already listening.
    void listen(std::function<void()> ready, std::function<void()> failed);
    // Drops both listeners; nothing when not listening.
    void stop();

private:
    EventToken ready_, failed_;
    bool listening_ = false;
};
