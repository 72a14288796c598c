#pragma once
// The own player's friend lists: external ids of players in the facade's
// registry. Loaded once per connection (the network's friend list, then the
// game server's friend records); the in-app friends' status is polled every
// 300 s from the first load to the end of the run. The getters return the
// live lists, which their users change in place between rebuilds.

#include <string>
#include <vector>

#include "rt/core/Value.h"

class Friends {
public:
    using Ids = std::vector<std::string>;

    static constexpr const char* FRIENDS_ALL = "friendsAll";
    static constexpr const char* FRIENDS_NOT_IN_APP = "friendsNotInApp";
    static constexpr const char* FRIENDS_NOT_GIFTED = "friendsNotGifted";
    static constexpr const char* FRIENDS_NOT_HELP_REQUESTED = "friendsNotHelpRequested";
    static constexpr double STATUS_POLL_MS = 300000;
    static constexpr int FEEDS_INTERVAL = 86400;
    static constexpr const char* BEATEN_BY_MAP = "byMap";
    static constexpr const char* BEATEN_BY_SCORE = "byScore";

    static Ids& allFriends();
    static Ids& inAppFriends();
    static Ids& notInAppFriends();
    static Ids& giftedFriends();
    static Ids& notGiftedFriends();
    static Ids& helpRequestedFriends();
    static Ids& notHelpRequestedFriends();
    static Ids& invitedFriends();
    static Ids& blackList();

    static inline bool friendsLoaded = false;
    static bool loading();
    static bool statusPollRunning();

    static bool isFriend(const std::string& externalID);
    // "friendsNotInApp" gives a new list without the invited ids; other names the live lists.
    static Ids getList(const std::string& listName = FRIENDS_ALL);
    static void updateFriendsLists();
    static void loadFriendsInfo();
    static void loadFriendsStatus();
    static int MAX_FEEDS_COUNT_PER_DAY();
    // The daily limit of beaten-friend posts (nothing in this product uses it):
    // false once the day's counter reached the limit, else the flag last set.
    static bool showBeatenFriendsByMap();
    static void setShowBeatenFriendsByMap(bool show);
    static bool showBeatenFriendsByScore();
    static void setShowBeatenFriendsByScore(bool show);
    static constexpr const char* FEEDS_COUNTER_KEY = "feedsCounterMapAndScore";

    static void reset();

private:
    // Ends a load: null is no reply (nothing merged).
    static void finish(const rt::Value& reply);
};
