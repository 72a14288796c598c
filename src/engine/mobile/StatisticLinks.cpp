#include "engine/mobile/StatisticLinks.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"StatisticLinks", &StatisticLinks::reset, rt::StaticState::Engine};
}

StatisticLinks::StatisticLinks() {
    ownUser = [] { return OwnUser{}; };
    friends = [] { return FriendCounts{}; };
}

StatisticLinks& StatisticLinks::get() {
    static StatisticLinks links;
    return links;
}

void StatisticLinks::reset() { get() = StatisticLinks(); }
