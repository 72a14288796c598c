// Posts and stories: the daily limit across a window and per token, with and
// without the device store; a friend's wall; stories by mode, permission and
// explicitness; game events as posts or stories, and their share awards.

#include "ViralFixture.h"
#include "controller/viral/ViralFeed.h"
#include "controller/viral/Virality.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/utils/Time.h"
#include "rt/platform/Capabilities.h"

namespace {

// Starts with the publishing permission granted and room for three posts per token in a day. Tests
// that need a refusal take the permission away or lower the limit themselves.
class ViralPublishingTest : public ViralTest {
protected:
    void SetUp() override {
        ViralTest::SetUp();
        network->granted = {"publish_actions"};
        Settings::setSetting("MAX_FEEDS_COUNT_PER_DAY", "3");
    }
    // Posts the token and answers the post as made; the queue's answer.
    std::string postAt(double time, const std::vector<std::string>& type) {
        // The clock is set before the post is queued, because the daily window is measured from
        // this time.
        Time::updateTimes(rt::Value::object({{"stime", time}}));
        std::vector<ViralResponse> answers;
        // The number of calls so far is also the index the new call will have, if one is made.
        const size_t before = network->calls.size();
        ViralManager::feed(type, nullptr, nullptr, "", "me", keep(answers));
        // Two things can end the wait: a call reaching the network, or an answer without one when
        // the limit refuses the post. A call needs to be answered here before the queue can
        // report; a refusal has already reported.
        if (waitFor([&] { return network->calls.size() > before || !answers.empty(); }) &&
            network->calls.size() > before)
            network->answer(before, true);
        // Anything but exactly one answer gives "no answer", so a callback that runs twice fails
        // the test just as a silent one does.
        return answers.size() == 1 ? answers[0].status : "no answer";
    }
    // The stored record of one token. Its key is the words of the type joined by underscores, so
    // {"collect", "daily", "bonus"} is found under "collect_daily_bonus".
    rt::Value counter(const std::string& token) { return SharedObjectManager::getData("feedsCounter").get(token); }
};

TEST_F(ViralPublishingTest, TheDailyLimitCountsPostsPerTokenInAWindowFromTheFirst) {
    // The counts live in the device store, so the limit works here because the store is opened
    // first.
    SharedObjectManager::init("viral-test");
    ASSERT_TRUE(SharedObjectManager::enabled());
    const double T = 1'700'000'000;
    std::vector<std::string> heard;
    EventDispatcherFW::addEventListener(SocialNetworkEvents::FEED_SUCCESS,
                                        [&](const FwEvent&) { heard.push_back("success"); });
    // These three posts use up the limit. The record then holds a count of 3 and the date T, not T
    // + 20: later posts raise the count and leave the start of the window alone.
    for (double t : {T, T + 10, T + 20}) EXPECT_EQ(postAt(t, {"reach", "new_level_"}), "success");
    EXPECT_EQ(counter("reach_new_level_").get("counter").toNumber(), 3);
    EXPECT_EQ(counter("reach_new_level_").get("date").toNumber(), T);
    EXPECT_EQ(network->calls.size(), 3u);
    // The fourth in the window is not made, and says so.
    EXPECT_EQ(postAt(T + 30, {"reach", "new_level_"}), "failed");
    // Still three calls, so the refusal came before the network was reached.
    EXPECT_EQ(network->calls.size(), 3u);
    // The success event follows posts that were made; the refused fourth one adds nothing to it.
    EXPECT_EQ(heard.size(), 3u);
    // Another token has its own count.
    EXPECT_EQ(postAt(T + 40, {"collect", "daily", "bonus"}), "success");
    EXPECT_EQ(counter("collect_daily_bonus").get("counter").toNumber(), 1);
    // The first post after the window starts a new one.
    EXPECT_EQ(postAt(T + 86400, {"reach", "new_level_"}), "success");
    EXPECT_EQ(counter("reach_new_level_").get("counter").toNumber(), 1);
    EXPECT_EQ(counter("reach_new_level_").get("date").toNumber(), T + 86400);
}

TEST_F(ViralPublishingTest, WithoutTheDeviceStoreNothingIsCountedOrBlocked) {
    // The store is not opened in this test. With nowhere to keep a count, five posts get through a
    // limit of three.
    ASSERT_FALSE(SharedObjectManager::enabled());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(postAt(1000 + i, {"reach", "new_level_"}), "success") << i;
    EXPECT_EQ(network->calls.size(), 5u);
}

TEST_F(ViralPublishingTest, AFriendsWallAsksNoPermissionAndTheOwnWallDoes) {
    // Without the permission the two walls behave differently: the friend's post goes straight
    // out, the own one has to ask first.
    network->granted.clear();
    std::vector<ViralResponse> answers;
    ViralManager::feed({"collect", "daily", "bonus"}, rt::Value::object({{"user_name", "Ann"}}), nullptr, "", "55",
                       keep(answers));
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(explainers, 0);
    EXPECT_EQ(network->calls[0].target.toString(), "55");
    EXPECT_EQ(network->calls[0].actions.get("ref").toString(), "collect_daily_bonus");
    // rfind with position 0 tests for a prefix. What follows the last dash is left open, since the
    // test fixes just the part that comes from the token.
    EXPECT_EQ(network->calls[0].actions.get("pid").toString().rfind("pid-collect_daily_bonus-", 0), 0u);
    // The user_name passed among the tokens is filled into the text of the post.
    EXPECT_EQ(network->calls[0].viral.get("description").toString(), "Ann collected the daily bonus.");
    network->answer(0, true);
    ASSERT_EQ(answers.size(), 1u);

    // The own wall: the explainer, then the network, which refuses.
    ViralManager::feed({"collect", "daily", "bonus"}, nullptr, nullptr, "", "me", keep(answers));
    EXPECT_EQ(explainers, 1);
    EXPECT_EQ(network->asked, std::vector<std::string>{"publish_actions"});
    // The event alone does not mean consent. The granted set is still empty when it arrives, so
    // the waiting post is failed, and the call count stays at the one made for the friend's wall.
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::PERMISSIONS_UPDATED);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].status, "failed");
    EXPECT_EQ(network->calls.size(), 1u);
}

// The post passes the permission and the limit and reaches the network; the network's own refusal
// is then passed on as "failed".
TEST_F(ViralPublishingTest, APostTheNetworkRefusesFails) {
    std::vector<ViralResponse> answers;
    ViralManager::feed({"collect", "daily", "bonus"}, nullptr, nullptr, "", "me", keep(answers));
    ASSERT_TRUE(waitForCalls(1));
    network->answer(0, false, nullptr, rt::Value::object({{"message", "denied"}}));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "failed");
}

// A story needs a mode other than LOCAL and the permission. When the permission is lacking, only
// an explicit share may ask for it, so the third case fails with no explainer while the last two
// show one. In LOCAL mode the story is refused before asking, even when it is explicit and
// granted.
TEST_F(ViralPublishingTest, StoriesByModePermissionAndExplicitness) {
    struct Case {
        const char* name;
        const char* mode;
        bool granted, explicitShare, grantOnAsk;
        bool published;
        int explainers;
    } cases[] = {
        {"granted", "PRODUCTION", true, false, false, true, 0},
        {"local mode", "LOCAL", true, true, false, false, 0},
        {"not explicit, not granted", "PRODUCTION", false, false, false, false, 0},
        {"explicit, granted on asking", "PRODUCTION", false, true, true, true, 1},
        {"explicit, refused", "PRODUCTION", false, true, false, false, 1},
    };
    Settings::setSetting("APP_CODE", "slotsapp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, so calls and explainers are reset to let each case
        // read its own call at index 0.
        network->calls.clear();
        explainers = 0;
        Settings::setSetting("MODE", c.mode);
        network->granted.clear();
        if (c.granted) network->granted.insert("publish_actions");
        std::vector<ViralResponse> answers;
        ViralManager::publishStory("reach", "new_level", "7", c.explicitShare, "", keep(answers));
        EXPECT_EQ(explainers, c.explainers);
        if (c.explainers) {
            // The permission has to be in the set before the event goes out, because the waiting
            // story looks at the set while handling the event. Reversed, the fourth case would end
            // like the fifth.
            if (c.grantOnAsk) network->granted.insert("publish_actions");
            EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::PERMISSIONS_UPDATED);
        }
        // No wait is needed: the story has been sent or refused by the time the calls above
        // return.
        ASSERT_EQ(network->calls.size(), c.published ? 1u : 0u);
        if (c.published) {
            // The story's value is the third entry of its receivers. at() throws on a shorter
            // list, so a missing entry fails the test.
            EXPECT_EQ(texts(network->calls[0].receivers).at(2), "7");
            network->answer(0, true);
        }
        // Refused stories answer too, exactly once, so a caller is not left waiting.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.published ? "success" : "failed");
    }
}

// Sends each game event with stories on or off and checks three things: whether it leaves as a
// post or a story, what it carries, and whether its success asks for a share award. The pedestal
// keeps its "bingo" award in both forms. Two bingos share the plain "get_bingo" post and earn
// nothing; three have a post of their own and earn "bingo". The daily bonus stays a post with
// stories on and earns nothing.
TEST_F(ViralPublishingTest, GameEventsAsPostsOrStoriesWithTheirAwards) {
    struct Case {
        const char* name;
        std::function<void()> publish;
        bool stories;
        const char* kind;   // "feed" or "publishStory"
        const char* token;  // the post's token id, or the story's type
        const char* tokenName;
        const char* tokenValue;
        const char* award;  // "" for none
    } cases[] = {
        {"pedestal", [] { Virality::publishPlaceOnPedestal(2); }, false, "feed", "take_place_on_pedestal", "place", "2",
         "bingo"},
        {"pedestal story", [] { Virality::publishPlaceOnPedestal(2); }, true, "publishStory", "place_on_pedestal", "",
         "", "bingo"},
        {"daily bonus", [] { Virality::publishCollectDailyBonus(); }, true, "feed", "collect_daily_bonus", "user_name",
         "Ann", ""},
        {"two bingos", [] { Virality::publishBingo(2); }, false, "feed", "get_bingo", "user_name", "Ann", ""},
        {"three bingos", [] { Virality::publishBingo(3); }, false, "feed", "get_bingo_3", "user_name", "Ann", "bingo"},
        {"collection", [] { Virality::publishCompleteCollection("fruits"); }, false, "feed", "complete_collection",
         "collection_code", "fruits", "collection"},
        {"collection story", [] { Virality::publishCompleteCollection("fruits"); }, true, "publishStory", "collection",
         "", "", "collection"},
        {"item", [] { Virality::publishCollectionItem("fruits", "cherry", "1"); }, false, "feed", "get_collection_item",
         "collection_item_code", "cherry", "collection_item"},
        {"level", [] { Virality::publishLevelUp(9); }, false, "feed", "reach_new_level_", "level", "9", "level_up"},
        // In this product a level-up and a new room are posts even with stories on.
        {"level with stories", [] { Virality::publishLevelUp(9); }, true, "feed", "reach_new_level_", "level", "9",
         "level_up"},
        {"mini game", [] { Virality::publishNewMinigame("wheel", "Lucky Wheel"); }, false, "feed", "new_mini_game",
         "game_name", "Lucky Wheel", "new_mini_game"},
        {"room", [] { Virality::publishNewRoom("101", "hall_101"); }, true, "feed", "open_new_room_101",
         "collection_code", "101", "new_room"},
    };
    Settings::setSetting("PNAME", "tandrimo");
    Settings::setSetting("APP_CODE", "slotsapp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        network->calls.clear();
        Settings::setSetting("USE_STORIES_FOR_FEED", c.stories);
        // Server calls and reloads add up over the cases, so each case compares with the numbers
        // from before its own event.
        const size_t awardsBefore = serverCalls("getShareAward");
        const int reloadsBefore = app->refreshes;
        c.publish();
        ASSERT_TRUE(waitForCalls(1));
        const auto& call = network->calls[0];
        EXPECT_EQ(call.name, c.kind);
        // The two kinds carry their identity in different places: a post has a token id in its
        // viral data, a story has its type as the second of its receivers.
        if (std::string(c.kind) == "feed") {
            EXPECT_EQ(call.viral.get("token_id").toString(), c.token);
            EXPECT_EQ(call.target.toString(), "me");
            if (*c.tokenName) {
                EXPECT_EQ(call.tokens.get(c.tokenName).toString(), c.tokenValue);
            }
        } else {
            EXPECT_EQ(texts(call.receivers).at(1), c.token);
        }
        // The award depends on this success. It is asked for afterwards, and the app is refreshed
        // once more, so both are waited for in turn.
        network->answer(0, true);
        if (*c.award) {
            ASSERT_TRUE(waitFor([&] { return serverCalls("getShareAward") > awardsBefore; }));
            EXPECT_EQ(set.viral.shareAwards().back(), c.award);
            ASSERT_TRUE(waitFor([&] { return app->refreshes > reloadsBefore; }));
        } else {
            // An absence cannot be waited for, so an unwanted award request gets time to appear
            // before the count is compared.
            settle();
            EXPECT_EQ(serverCalls("getShareAward"), awardsBefore);
        }
    }
}

TEST_F(ViralPublishingTest, NoAwardAfterAPostNotMadeNorOnIOS) {
    // The device store is needed for the daily limit used further down.
    SharedObjectManager::init("viral-award");
    // A failed post asks for nothing.
    Virality::publishLevelUp(3);
    ASSERT_TRUE(waitForCalls(1));
    // The failure must not lead to an award. The later wait for exactly one award request would
    // not hold if it did.
    network->answer(0, false);
    // A post past the daily limit is not made, so it earns nothing.
    Settings::setSetting("MAX_FEEDS_COUNT_PER_DAY", "1");
    Time::updateTimes(rt::Value::object({{"stime", 5000}}));
    Virality::publishLevelUp(4);
    ASSERT_TRUE(waitForCalls(2));
    network->answer(1, true);
    ASSERT_TRUE(waitFor([&] { return serverCalls("getShareAward") == 1; }));
    Virality::publishLevelUp(5);
    // The refused post leaves both numbers where they were, which can be told only after giving
    // late calls time to arrive.
    settle(200);
    EXPECT_EQ(network->calls.size(), 2u);
    EXPECT_EQ(serverCalls("getShareAward"), 1u);

    // On iOS the award is never asked for.
    rt::Capabilities::info().os = "iPhone OS 9.0 iPhone8,1";
    const int reloads = app->refreshes;
    // The award is asked for directly, with no post before it, so the platform check must sit in
    // getShareAward itself. The refresh that follows an award is left out as well.
    ViralManager::getShareAward("level_up");
    settle(200);
    EXPECT_EQ(serverCalls("getShareAward"), 1u);
    EXPECT_EQ(app->refreshes, reloads);
}

}  // namespace

namespace {

// Builds on the publishing tests for their permission, their limit and postAt, and reads the
// statistic queue in place of the stored counters.
class ViralStatisticsTest : public ViralPublishingTest {
protected:
    // The "viral.completed" rows queued so far.
    static std::vector<rt::Value> completed() {
        std::vector<rt::Value> out;
        for (const auto& r : Statistic::queue())
            if (r.method == "viral.completed") out.push_back(r.param);
        return out;
    }
};

TEST_F(ViralStatisticsTest, EachRequestMadeRecordsTheViralEventCompletedAndASkippedPostNone) {
    // The statistic object is created before the first request, so it exists when the completions
    // arrive.
    Statistic::getInstance();
    Settings::setSetting("APP_CODE", "slotsapp");
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* code;
        const char* viralType;
        // The beginning of the expected action id. A whole id such as "req-1" passes as its own
        // prefix, while a post's id ends in a part that is not fixed here.
        const char* actionId;
    } cases[] = {
        {"app request",
         [] {
             ViralManager::appRequest(rt::Value::array({"f1|fb"}), rt::Value::array(), {"gift", "coins"});
         },
         "gift_coins", "request", "req-1"},
        {"invitation", [] { ViralManager::invite(rt::Value::array({"f2|fb"})); }, "invite", "request", "inv-1"},
        {"post",
         [] {
             ViralManager::feed({"get", "bingo"});
         },
         "get_bingo", "feed", "pid-get_bingo-"},
        {"story", [] { ViralManager::publishStory("take", "place_on_pedestal", "1"); },
         "story|slotsapp:take|place_on_pedestal|1", "story", "story-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        network->calls.clear();
        const size_t before = completed().size();
        c.make();
        ASSERT_TRUE(waitForCalls(1));
        // The row is looked for directly after the network's answer, with no wait, so it has to be
        // queued while that answer is being handled.
        network->answer(0, true, rt::Value::array({"f"}));
        // Exactly one more row: a completion recorded twice would fail here.
        ASSERT_EQ(completed().size(), before + 1);
        rt::Value row = completed().back();
        EXPECT_EQ(row.get("code").toString(), c.code);
        // The code is written under both names, "code" and "type"; the kind of request is in
        // "viralType".
        EXPECT_EQ(row.get("type").toString(), c.code);
        EXPECT_EQ(row.get("viralType").toString(), c.viralType);
        EXPECT_EQ(row.get("fb_action_id").toString().rfind(c.actionId, 0), 0u);
    }
    // A post past the daily limit records nothing.
    SharedObjectManager::init("viral-statistics");
    // The post in the table ran before the store was opened and was not counted, so the first post
    // here still fits a limit of one. The second, 100 seconds later, falls inside the window and
    // is refused.
    Settings::setSetting("MAX_FEEDS_COUNT_PER_DAY", "1");
    EXPECT_EQ(postAt(100, {"get", "bingo"}), "success");
    // Taken after the successful post, whose own row must not be mistaken for one from the refused
    // post.
    const size_t before = completed().size();
    EXPECT_EQ(postAt(200, {"get", "bingo"}), "failed");
    EXPECT_EQ(completed().size(), before);
}

}  // namespace
