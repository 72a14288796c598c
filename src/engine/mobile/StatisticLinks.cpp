/*
 * Supplies replaceable queries for the own user and the friend counts, shared through one
 * instance. By default the user is an empty `OwnUser`, and the friend lists are counted afresh at
 * each call.
 */
#include "engine/mobile/StatisticLinks.h"

#include "engine/social/Friends.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"StatisticLinks", &StatisticLinks::reset, rt::StaticState::Engine};
}

StatisticLinks::StatisticLinks() {
    ownUser = [] { return OwnUser{}; };
    friends = [] {
        return FriendCounts{static_cast<int>(Friends::allFriends().size()), static_cast<int>(Friends::inAppFriends().size())};
    };
}

StatisticLinks& StatisticLinks::get() {
    static StatisticLinks links;
    return links;
}

void StatisticLinks::reset() { get() = StatisticLinks(); }
