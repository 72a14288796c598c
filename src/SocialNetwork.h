#pragma once
// The social-network facade. Only its event-bus operations so far; they reach
// the same listeners as those of `Framework`.

#include "engine/events/EventBusFacade.h"

class SocialNetwork : public EventBusFacade {
public:
    SocialNetwork() = delete;
};
