/*
 * Installs the default hooks that copy player fields and friend counts into plain records. Neither
 * hook captures anything; each asks FwUser or Friends anew when called, so a record is a snapshot
 * of that moment and a caller must call again to see later changes.
 */
#include "engine/mobile/StatisticLinks.h"

#include "engine/social/Friends.h"
#include "engine/user/FwUser.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"StatisticLinks", &StatisticLinks::reset};
}

StatisticLinks::StatisticLinks() {
    ownUser = [] {
        FwUser& user = FwUser::own();
        OwnUser o;
        o.inited = user.inited();
        o.isAdmin = user.isAdmin();
        o.registration = user.get("registration").toBool();
        o.externalID = user.externalID();
        o.externalIDClean = user.externalIDClean();
        o.sex = user.sex();
        o.age = user.age();
        o.birthday = user.birthday();
        o.gameAge = user.gameAge();
        o.level = user.level();
        o.rating = user.rating();
        o.coins = user.coins();
        o.credits = user.credits();
        o.powerUps = user.powerUpsCount();
        return o;
    };
    // Sizes are narrowed to int to fit the record.
    friends = [] {
        return FriendCounts{static_cast<int>(Friends::allFriends().size()),
                            static_cast<int>(Friends::inAppFriends().size())};
    };
}
