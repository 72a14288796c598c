// The friend lists: loading through the network's processor and the game
// API, the server's friend records, the mended end of a failed request, the
// status poll on the virtual clock.

#include "SocialFixture.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/StatisticLinks.h"
#include "engine/social/Friends.h"
#include "engine/utils/Time.h"
#include "support/SocialJournal.h"
#include "support/TempDir.h"

namespace {

// The ready list is filled by a listener placed before any load, since a load can end inside the
// loadFriendsInfo call itself, as it does for a guest.
class FriendsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        testsupport::SocialJournal::install();
        ready = listen({SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY});
    }
    // A Facebook player whose network lists these friends.
    void onFacebook(std::vector<ScriptedFacebookProcessor::Friend> friends) {
        // The network setting, the own id and the scripted list must be in place before the load.
        // In each friend the flag tells whether they have the app, and the number ranks them until
        // the server sends a level.
        Settings::setSetting("NETWORK", "fb");
        own().setExternalID("77|fb");
        facebook->friends = std::move(friends);
    }
    // Returns false when the event doesn't come in time. The list of heard events is never
    // cleared, so after one finished load a second call would return true at once.
    bool loadAndWait() {
        Friends::loadFriendsInfo();
        return waitFor([this] { return !ready->empty(); });
    }
    std::vector<testserver::Received> infoCalls() const { return api->calls("game", "getFriendsInfo"); }

    std::shared_ptr<std::vector<Heard>> ready;
};

TEST_F(FriendsTest, AGuestsLoadEndsAtOnceWithEmptyListsAndNoServerCall) {
    auto heard = listen({SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_READY});
    SocialNetwork::getSNProcesor();
    frame();
    // Both events are counted right after this call with no waiting, so a guest's load ends
    // synchronously.
    Friends::loadFriendsInfo();
    EXPECT_EQ(heard->size(), 1u);
    EXPECT_EQ(ready->size(), 1u);
    EXPECT_TRUE(Friends::friendsLoaded);
    EXPECT_TRUE(Friends::allFriends().empty());
    settle();
    EXPECT_TRUE(infoCalls().empty());
}

TEST_F(FriendsTest, OnFacebookTheInAppFriendsAreAskedAboutAndTheirRecordsMerged) {
    onFacebook({{"1|fb", true, 5}, {"2|fb", false, 9}, {"3|fb", true, 7}});
    // The reply says more than was asked: 2|fb was not in the request, yet its gift flag is
    // merged, while 9|fb is nobody's friend here and must not become a user.
    api->answer("game", "getFriendsInfo",
                R"({"friends": {"1|fb": {"gift": 0, "level": 20}, "2|fb": {"gift": 0}, "9|fb": {"level": 3}}})");
    ASSERT_TRUE(loadAndWait());
    ASSERT_EQ(infoCalls().size(), 1u);
    // Only friends with the app are sent, the highest number first: 3|fb with 7, then 1|fb with 5.
    EXPECT_EQ(infoCalls()[0].param("ids"), "3|fb,1|fb");
    EXPECT_EQ(infoCalls()[0].param("ak"), "ak-1");

    // The server's level 20 lifts 1|fb above 3|fb, which keeps its 7. The friend without the app
    // comes last although its 9 is more than 7.
    EXPECT_EQ(Friends::allFriends(), (std::vector<std::string>{"1|fb", "3|fb", "2|fb"}));
    EXPECT_EQ(Friends::inAppFriends(), (std::vector<std::string>{"1|fb", "3|fb"}));
    EXPECT_EQ(Friends::notInAppFriends(), std::vector<std::string>{"2|fb"});
    // A friend without the app already given a gift is gifted, never "not gifted".
    EXPECT_EQ(Friends::giftedFriends(), (std::vector<std::string>{"1|fb", "2|fb"}));
    // 3|fb has no record in the reply and so no gift of 0, which leaves it as the one not gifted.
    EXPECT_EQ(Friends::notGiftedFriends(), std::vector<std::string>{"3|fb"});
    EXPECT_EQ(Friends::notHelpRequestedFriends(), (std::vector<std::string>{"1|fb", "3|fb"}));
    EXPECT_EQ(SocialNetwork::Users().count("9|fb"), 0u);
    EXPECT_TRUE(Friends::isFriend("2|fb"));

    // The statistics count the lists just loaded.
    EXPECT_EQ(StatisticLinks::get().friends().all, 3);
    EXPECT_EQ(StatisticLinks::get().friends().inApp, 2);

    // Loaded: a second call does nothing.
    Friends::loadFriendsInfo();
    // Gives a wrongly repeated request time to reach the server before the counts are compared.
    settle();
    EXPECT_EQ(facebook->friendLoads, 1);
    EXPECT_EQ(infoCalls().size(), 1u);
}

TEST_F(FriendsTest, AFailedFriendsInfoRequestStillEndsTheLoad) {
    onFacebook({{"1|fb", true, 5}});
    api->fault("game", "getFriendsInfo", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, 1});
    ASSERT_TRUE(loadAndWait());
    EXPECT_TRUE(Friends::friendsLoaded);
    EXPECT_FALSE(Friends::loading());
    // The network's list stands by itself; the failed request costs only the server's additions to
    // it.
    EXPECT_EQ(Friends::allFriends(), std::vector<std::string>{"1|fb"});
    settle();
    // The end must be announced once, even after the failed request has been fully handled.
    EXPECT_EQ(ready->size(), 1u);
}

TEST_F(FriendsTest, AnErrorReplyIsShownAndTheListsAreStillMarkedLoaded) {
    onFacebook({{"1|fb", true, 5}});
    api->answer("game", "getFriendsInfo", R"({"error": "Try again later"})");
    ASSERT_TRUE(loadAndWait());
    EXPECT_EQ(testsupport::SocialJournal::messages(), std::vector<std::string>{"Try again later"});
    EXPECT_TRUE(Friends::friendsLoaded);
    EXPECT_EQ(Friends::allFriends(), std::vector<std::string>{"1|fb"});
}

TEST_F(FriendsTest, WhenTheNetworksListFailsALaterCallLoadsAgain) {
    onFacebook({{"1|fb", true, 5}});
    facebook->failFriends = true;
    // The scripted network fails within this call, so the state is checked without waiting. Both
    // flags must be false: a load still marked as running or finished would make the later call do
    // nothing.
    Friends::loadFriendsInfo();
    EXPECT_FALSE(Friends::friendsLoaded);
    EXPECT_FALSE(Friends::loading());
    EXPECT_TRUE(ready->empty());
    facebook->failFriends = false;
    ASSERT_TRUE(loadAndWait());
    EXPECT_EQ(facebook->friendLoads, 2);
}

TEST_F(FriendsTest, ALoadWhileOneRunsDoesNothing) {
    onFacebook({{"1|fb", true, 5}});
    // The delayed reply keeps the first load open, so the second call surely meets one in
    // progress.
    api->fault("game", "getFriendsInfo", testserver::Fault{testserver::Fault::Kind::Delay, 100, 0, 1});
    Friends::loadFriendsInfo();
    Friends::loadFriendsInfo();
    EXPECT_TRUE(Friends::loading());
    ASSERT_TRUE(waitFor([this] { return !ready->empty(); }));
    EXPECT_EQ(facebook->friendLoads, 1);
    EXPECT_EQ(infoCalls().size(), 1u);
}

TEST_F(FriendsTest, TheStatusIsPolledEvery300SecondsForTheWholeRun) {
    onFacebook({{"1|fb", true, 5}, {"2|fb", false, 9}});
    api->answer("game", "getFriendsInfo", "{}");
    api->answer("game", "getUsersStatus", R"({"1|fb": {"online": 1}, "5|fb": {"online": 1}})");
    auto updated = listen({FwEventType::FRIENDS_STATUS_UPDATED});
    ASSERT_TRUE(loadAndWait());
    EXPECT_TRUE(Friends::statusPollRunning());
    auto polls = [this] { return api->calls("game", "getUsersStatus").size(); };

    // One millisecond short of the period; the single millisecond that follows completes 300000
    // and must bring the first poll.
    run.advance(299999);
    // The clock is virtual but the server is not, so an early poll would need this real time to be
    // seen.
    settle();
    EXPECT_EQ(polls(), 0u);
    run.advance(1);
    ASSERT_TRUE(waitFor([&] { return !updated->empty(); }));
    // Only the friend with the app is asked about; 2|fb is left out.
    EXPECT_EQ(api->calls("game", "getUsersStatus")[0].param("externalIds"), "1|fb");
    EXPECT_EQ(SocialNetwork::Users().at("1|fb")->online(), 1);

    // Still polling once the player is a guest again (lists as they were).
    Settings::setSetting("NETWORK", "gst");
    // Exactly one more period, so the total must be two polls.
    run.advance(300000);
    ASSERT_TRUE(waitFor([&] { return updated->size() == 2; }));
    EXPECT_EQ(polls(), 2u);
}

TEST_F(FriendsTest, TheNotInAppListLeavesOutInvitedFriendsAndIsACopy) {
    Settings::setSetting("NETWORK", "fb");
    for (const char* id : {"1|fb", "2|fb", "3|fb"}) {
        // Users and ids are registered by hand with no load, so updateFriendsLists has just these
        // three to sort into lists.
        SocialNetwork::registerUser(id, player(id, false, 1));
        SocialNetwork::FriendsIDs().push_back(id);
    }
    Friends::updateFriendsLists();
    // This changes the stored list of invited friends. getList then leaves 2|fb out of what it
    // returns, while notInAppFriends keeps all three, so the filtering works on a copy.
    Friends::invitedFriends().push_back("2|fb");
    auto notInApp = Friends::getList(Friends::FRIENDS_NOT_IN_APP);
    EXPECT_EQ(notInApp, (std::vector<std::string>{"1|fb", "3|fb"}));
    EXPECT_EQ(Friends::notInAppFriends().size(), 3u);
    // A name that matches no list gives all friends.
    EXPECT_EQ(Friends::getList("anything"), Friends::allFriends());
    // A friend without the app and with the gift flag 1 is in neither gift list.
    EXPECT_TRUE(Friends::giftedFriends().empty());
    EXPECT_TRUE(Friends::notGiftedFriends().empty());
}

TEST_F(FriendsTest, TheDailyFeedLimitFallsBackToThree) {
    EXPECT_EQ(Friends::MAX_FEEDS_COUNT_PER_DAY(), 3);
    Settings::setSetting("MAX_FEEDS_COUNT_PER_DAY", "5");
    EXPECT_EQ(Friends::MAX_FEEDS_COUNT_PER_DAY(), 5);
    // Text that is not a number counts like a missing setting, so the limit is 3 again and not 0.
    Settings::setSetting("MAX_FEEDS_COUNT_PER_DAY", "many");
    EXPECT_EQ(Friends::MAX_FEEDS_COUNT_PER_DAY(), 3);
}

TEST_F(FriendsTest, BeatenFriendPostsStopForADayOnceTheCounterReachesTheLimit) {
    TempDir dir;
    // The storage root has to be set before SharedObjectManager starts, so that the counters are
    // kept in the temporary directory.
    dir.useAsStorageRoot();
    SharedObjectManager::init("air.test.slots");
    const double now = Time::serverUnixTime();
    using Entry = rt::Value;
    struct Case {
        const char* what;
        Entry stored;  // the entry before the write, null for none
        bool shows;
    };
    // No limit is set, so the fallback of 3 applies. A counter of 2 is below it and shows; 3
    // written 100 seconds ago blocks; the same 3 one whole interval old no longer counts.
    const Case cases[] = {
        {"no entry", nullptr, true},
        {"below the limit", Entry::object({{"date", now - 100}, {"counter", 2}}), true},
        {"at the limit within the day", Entry::object({{"date", now - 100}, {"counter", 3}}), false},
        {"at the limit a day later", Entry::object({{"date", now - Friends::FEEDS_INTERVAL}, {"counter", 3}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool byMap : {true, false}) {
            const char* entry = byMap ? Friends::BEATEN_BY_MAP : Friends::BEATEN_BY_SCORE;
            rt::Value all = rt::Value::object();
            // With nothing stored the key is left out altogether, so the first case tests a
            // missing entry and not a null one.
            if (!c.stored.isNil()) all.set(entry, c.stored);
            // Replaces the whole stored object on every turn, so the map entry and the score entry
            // can't influence each other.
            SharedObjectManager::setData(Friends::FEEDS_COUNTER_KEY, all);
            // Reading sees the stored counter; writing restarts only a missing or old window.
            if (byMap)
                Friends::setShowBeatenFriendsByMap(true);
            else
                Friends::setShowBeatenFriendsByScore(true);
            // The flag was just set to true, so a false here can come only from the stored
            // counter.
            const bool shown = byMap ? Friends::showBeatenFriendsByMap() : Friends::showBeatenFriendsByScore();
            EXPECT_EQ(shown, c.shows) << entry;
            // Even the case that began with no entry must have a complete one after the write.
            rt::Value saved = SharedObjectManager::getData(Friends::FEEDS_COUNTER_KEY).get(entry);
            EXPECT_TRUE(saved.has("date") && saved.has("counter")) << entry;
        }
    }
    Friends::setShowBeatenFriendsByMap(false);
    // With the counters emptied nothing blocks the posts, so the answer rests on the flag alone.
    SharedObjectManager::setData(Friends::FEEDS_COUNTER_KEY, rt::Value::object());
    EXPECT_FALSE(Friends::showBeatenFriendsByMap());  // the flag last written
}

}  // namespace
