#pragma once
// What the statistics hub reads of other parts: the own player (`FwUser`), the
// friend lists (`Friends`) and the shop's products (`Product`). Each hook
// answers a small record of just the fields the hub sends; the defaults read
// the own player and count the lists of `Friends`. Tests replace them. reset()
// restores them.

#include <functional>
#include <string>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class StatisticLinks : public SeamInstance<StatisticLinks> {
public:
    // The own player's fields the statistics read, at the moment an event is made.
    struct OwnUser {
        bool inited = false;
        bool isAdmin = false;
        bool registration = false;    // the account was created in this start
        std::string externalID;       // id "|" network
        std::string externalIDClean;  // id without network
        rt::Value sex = 0;
        std::string age;       // age text
        std::string birthday;  // year-month-day text
        std::string gameAge;   // game age text
        rt::Value level = 0, rating = 0, coins = 0, credits = 0;
        int powerUps = 0;  // owned power-ups ("uia")
    };
    struct FriendCounts {
        int all = 0;
        int inApp = 0;
    };

    // The own player (`FwUser::own()`).
    std::function<OwnUser()> ownUser;
    // Counts of all friends and of friends who play (`Friends` by default).
    std::function<FriendCounts()> friends;

private:
    friend class SeamInstance<StatisticLinks>;
    StatisticLinks();
};
