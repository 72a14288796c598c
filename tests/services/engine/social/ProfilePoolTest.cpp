// The profile pool draining on the virtual clock against the game API, and
// the server store's records and merge.

#include "SocialFixture.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/social/SocialNetworkUtils.h"
#include "model/common/Urls.h"

namespace {

// The pool runs on the virtual clock, but its requests to the game API are answered outside it.
// The tests therefore move the clock, then wait for the request, then let things settle before
// they check that nothing more was sent.
class ProfilePoolTest : public SocialTest {
protected:
    size_t reads() const { return api->calls("game", "getUsersData").size(); }
    // Moves the clock on and waits for the reads that period sends.
    void period(double ms, size_t readsAfter) {
        // The wait accepts more reads than expected, so callers compare the exact count or content
        // afterwards. If the expected count is already reached the wait ends at once, and settle()
        // gives an unwanted extra read time to show up.
        run.advance(ms);
        ASSERT_TRUE(waitFor([&] { return reads() >= readsAfter; }));
        settle();
    }
    // The index counts requests in order of arrival; at() throws if read i was never sent.
    std::string usersOfRead(size_t i) const { return api->calls("game", "getUsersData").at(i).param("users"); }
};

// Ten ids make reads of 4, 4 and 2, in the order in which they were added.
TEST_F(ProfilePoolTest, TenIdsAreDrainedFourAtATimeOverThreePeriods) {
    for (int i = 0; i < 10; ++i) SocialNetworkPool::addIDToPool("p" + std::to_string(i) + "|gst");
    // Adding a waiting id again must neither lengthen the pool nor move the id: it stays at ten,
    // and p0 still leads the first read.
    SocialNetworkPool::addIDToPool("p0|gst");
    SocialNetworkPool::addIDToPool("p0|gst");
    EXPECT_EQ(SocialNetworkPool::updatePool().size(), 10u);
    EXPECT_EQ(SocialNetwork::Users().count("p9|gst"), 1u);  // a player to bind to at once

    // The period is counted from init(), not from the first added id. At 399 ms nothing is sent,
    // and the one further millisecond brings the first read.
    SocialNetworkPool::init();
    EXPECT_EQ(SocialNetworkPool::period(), 400);
    run.advance(399);
    settle();
    EXPECT_EQ(reads(), 0u);
    period(1, 1);
    EXPECT_EQ(usersOfRead(0), "p0|gst,p1|gst,p2|gst,p3|gst");
    period(400, 2);
    EXPECT_EQ(usersOfRead(1), "p4|gst,p5|gst,p6|gst,p7|gst");
    period(400, 3);
    EXPECT_EQ(usersOfRead(2), "p8|gst,p9|gst");
    // The pool is empty by now, so a whole period passes and the count stays at three.
    period(400, 3);
    EXPECT_EQ(reads(), 3u);

    // Handled once per network: a later add makes no new lookup.
    SocialNetworkPool::addIDToPool("p3|gst");
    EXPECT_TRUE(SocialNetworkPool::updatePool().empty());
}

// The store answers for 1|fb alone. The two ids missing from its answer are then passed to the
// network together, in a single load.
TEST_F(ProfilePoolTest, OnFacebookWhatTheStoreDoesNotKnowGoesToTheNetwork) {
    // The network is set before init() because the period differs with it: 100 ms here against 400
    // ms for the guest network.
    Settings::setSetting("NETWORK", "fb");
    own().setExternalID("77|fb");
    api->answer("game", "getUsersData", R"({"1|fb": {"firstName": "Ann", "photo": "ann.png"}})");
    for (const char* id : {"1|fb", "2|fb", "3|fb"}) SocialNetworkPool::addIDToPool(id);
    SocialNetworkPool::init();
    EXPECT_EQ(SocialNetworkPool::period(), 100);
    run.advance(100);
    // The network load depends on the store's answer to show which ids are missing, so it arrives
    // some time after the clock has moved and has to be waited for.
    ASSERT_TRUE(waitFor([&] { return !facebook->externalLoads.empty(); }));
    EXPECT_EQ(facebook->externalLoads.at(0), rt::Value::array({"2|fb", "3|fb"}));
    EXPECT_EQ(SocialNetwork::Users().at("1|fb")->firstName(), "Ann");
}

// Adding an id registers a player at once, and this one is given a name and a photo before the
// first period. With both present there is nothing to read, but listeners are still told once.
TEST_F(ProfilePoolTest, ADrainThatNeedsNothingOnlyAnnounces) {
    SocialNetworkPool::addIDToPool("5|gst");
    auto user = SocialNetwork::Users().at("5|gst");
    user->setFirstName("Bo");
    user->setPhotoSocial("bo.png");
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED});
    SocialNetworkPool::init();
    run.advance(400);
    settle();
    EXPECT_EQ(heard->size(), 1u);
    EXPECT_EQ(reads(), 0u);
}

TEST_F(ProfilePoolTest, OfflineTheIdsWait) {
    // Going offline must not lose ids. After 1200 ms, three guest periods, nothing has been read
    // and the id is still in the pool.
    Settings::OFFLINE_BEHAVIOR = true;
    SocialNetworkPool::addIDToPool("5|gst");
    SocialNetworkPool::init();
    run.advance(1200);
    settle();
    EXPECT_EQ(reads(), 0u);
    EXPECT_EQ(SocialNetworkPool::updatePool().size(), 1u);
}

// A server record may change profile fields only. Keys, credits, admin and app flags in the reply
// are ignored for everybody, while the level is taken for other players but not for the own one.
TEST_F(ProfilePoolTest, AMergeWritesOnlyProfileFields) {
    auto other = player("8|gst");
    SocialNetwork::registerUser("8|gst", other);
    own().setCredits(50);
    own().setLevel(4);
    // Field names are tried in both spellings: "FirstName" does set the first name, so "AuthKey"
    // and "Level" have to be refused just as "authKey" and "level" are.
    rt::Value reply = rt::Value::object({
        {"device-1|gst", rt::Value::object({{"authKey", "stolen"},
                                            {"AuthKey", "stolen"},
                                            {"credits", 999999},
                                            {"admin", 1},
                                            {"isApp", true},
                                            {"Level", 80},
                                            {"level", 80},
                                            {"FirstName", "Ann"},
                                            {"city", "Oslo"},
                                            {"photo", "ann.png"},
                                            {"gameAvatar", "null"},
                                            {"sex", nullptr}})},
        {"8|gst", rt::Value::object({{"Level", 12}, {"credits", 5}, {"authKey", "x"}, {"lastName", "Lee"}})},
    });
    // A value is set beforehand so that the check below can tell "left alone" from "overwritten
    // with nothing".
    own().setGameAvatar("mcSnout4");
    auto merged = SocialNetworkUtils::updateUserDataFromStorage(reply);
    // An id counts as merged even when some of its fields were refused, and the ids come back in
    // the order of the reply.
    EXPECT_EQ(merged, (std::vector<std::string>{"device-1|gst", "8|gst"}));

    EXPECT_EQ(own().authKey(), "ak-1");
    EXPECT_EQ(own().credits(), 50);
    EXPECT_EQ(own().get("admin").toInt(), 0);
    EXPECT_FALSE(own().isApp());
    EXPECT_EQ(own().level(), 4);
    EXPECT_EQ(own().firstName(), "Ann");
    EXPECT_EQ(own().city(), "Oslo");
    EXPECT_EQ(own().photoSocial(), "ann.png");
    EXPECT_EQ(own().gameAvatar(), "mcSnout4");  // "null" writes nothing

    EXPECT_EQ(other->level(), 12);
    EXPECT_EQ(other->lastName(), "Lee");
    EXPECT_EQ(other->credits(), 0);
    EXPECT_EQ(other->authKey(), "");
}

// Neither record has a photo, so a stub is chosen by sex: 1 gives the female picture, and a record
// without the field gives the male one. Ids not seen before are registered by the merge.
TEST_F(ProfilePoolTest, MergedPlayersWithoutAPhotoGetTheStubOfTheirSex) {
    // The stub's address is put together during the merge from this base, so it must be set first.
    Urls::STATIC_SERVER_ETC = "https://static.test/";
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED});
    SocialNetworkUtils::updateUserDataFromStorage(
        rt::Value::object({{"velm1|gst", rt::Value::object({{"sex", 1}})}, {"7|gst", rt::Value::object()}}));
    auto system = SocialNetwork::Users().at("velm1|gst");
    // The record says nothing about this flag; it follows from the id.
    EXPECT_TRUE(system->isApp());
    EXPECT_EQ(system->photoSocial(), "https://static.test/dummy/stub_female.png");
    EXPECT_EQ(SocialNetwork::Users().at("7|gst")->photoSocial(), "https://static.test/dummy/stub_male.png");
    EXPECT_EQ(SocialNetwork::Users().at("7|gst")->externalID(), "7|gst");
    // Two records were merged but the event is sent once for the whole reply.
    EXPECT_EQ(heard->size(), 1u);
    SocialNetworkUtils::updateUserDataFromStorage(rt::Value::object());
    EXPECT_EQ(heard->size(), 1u);  // nothing merged, nothing announced
}

// The answer is an object with one key, as a reply about one player would be. Taken for a record,
// it would register a player with the id "error".
TEST_F(ProfilePoolTest, AnErrorAnswerOfTheStoreIsNoRecord) {
    api->answer("game", "getUsersData", R"({"error": {"code": "1000", "message": "Unknown action"}})");
    bool called = false;
    SocialNetworkUtils::getStoredUserData(std::vector<std::string>{"3|gst"}, [&](auto&, auto&) { called = true; });
    // The request must have been sent and its answer given time to arrive; otherwise the checks
    // for "not called" would pass too early.
    ASSERT_TRUE(waitFor([&] { return reads() == 1; }));
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(SocialNetwork::Users().count("error"), 0u);
}

TEST_F(ProfilePoolTest, BothStoreRequestsMergeTheAnswerAndTellWhatWasAskedAndMerged) {
    using Ids = SocialNetworkUtils::Ids;
    using Send = void (*)(const Ids&, SocialNetworkUtils::OnComplete);
    struct Case {
        const char* action;
        Send send;
    };
    // The lambdas bring both requests to one signature. They capture nothing, so they convert to
    // the plain function pointer held in the case.
    const Case cases[] = {
        {"getUsersData", [](const Ids& ids, auto done) { SocialNetworkUtils::getStoredUserData(ids, done); }},
        {"updateUserData", [](const Ids& ids, auto done) { SocialNetworkUtils::updateStoredUserData(ids, done); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Each pass registers a new player named "Old". Without that, the second pass would find
        // "Four" left by the first and prove nothing.
        auto friendPlayer = player("4|gst");
        friendPlayer->setFirstName("Old");
        SocialNetwork::registerUser("4|gst", friendPlayer);
        api->answer("game", c.action, R"({"4|gst": {"firstName": "Four"}})");
        // An optional tells "never called" apart from "called with empty lists".
        std::optional<std::pair<Ids, Ids>> told;
        c.send({"4|gst"}, [&](const Ids& asked, const Ids& merged) { told = {asked, merged}; });
        ASSERT_TRUE(waitFor([&] { return told.has_value(); }));
        EXPECT_EQ(told->first, Ids{"4|gst"});
        EXPECT_EQ(told->second, Ids{"4|gst"});
        EXPECT_EQ(friendPlayer->firstName(), "Four");

        api->answer("game", c.action, R"({"error": {"code": "1000"}})");
        // One request of this action has been sent already, so the count is taken here and the
        // wait looks for one more.
        size_t sent = api->calls("game", c.action).size();
        bool called = false;
        c.send({"4|gst"}, [&](const Ids&, const Ids&) { called = true; });
        ASSERT_TRUE(waitFor([&] { return api->calls("game", c.action).size() == sent + 1; }));
        settle();
        EXPECT_FALSE(called);
    }
}

TEST_F(ProfilePoolTest, StoredRecordsCarryTheListedFieldsTheirKindAndOnlyWhatThePlayerHas) {
    // An empty list means nobody and sends nothing. The call without arguments further down means
    // the own player.
    SocialNetworkUtils::updateStoredUserData(std::vector<std::string>{});
    settle();
    EXPECT_TRUE(api->calls("game", "updateUserData").empty());

    own().setFirstName("Me");
    // Both photos are set to show which one is stored: the temporary one goes before the social
    // one.
    own().setPhotoTemp("stub_male");
    own().setPhotoSocial("social.png");
    SocialNetworkUtils::updateStoredUserData();
    ASSERT_TRUE(waitFor([&] { return api->calls("game", "updateUserData").size() == 1; }));
    auto mine = api->calls("game", "updateUserData")[0];
    EXPECT_FALSE(mine.hasParam("friend"));
    rt::Value me = recordsOf(mine).get("device-1|gst");
    EXPECT_EQ(me.get("user_type").toString(), "me");
    EXPECT_EQ(me.get("photo").toString(), "stub_male");
    EXPECT_EQ(me.get("locale").toString(), "en");
    // A field the player has no value for is left out of the record altogether, not sent empty.
    EXPECT_FALSE(me.has("photoHappy"));

    auto friendPlayer = player("4|gst");
    friendPlayer->setPhotoSocial("f.png");
    SocialNetwork::registerUser("4|gst", friendPlayer);
    // The unknown id has no registered player and drops out of the request. Locale and geoip are
    // asked for by name, but this player has neither, so they are missing from the record;
    // user_type is added although the list does not name it.
    SocialNetworkUtils::updateStoredUserData(std::vector<std::string>{"4|gst", "unknown|gst"}, {},
                                             {"firstName", "photo", "locale", "geoip"});
    ASSERT_TRUE(waitFor([&] { return api->calls("game", "updateUserData").size() == 2; }));
    auto theirs = api->calls("game", "updateUserData")[1];
    EXPECT_EQ(theirs.param("friend"), "true");
    rt::Value records = recordsOf(theirs);
    EXPECT_EQ(records.keys(), std::vector<std::string>{"4|gst"});
    rt::Value friendRecord = records.get("4|gst");
    EXPECT_EQ(friendRecord.get("user_type").toString(), "friend");
    EXPECT_EQ(friendRecord.get("photo").toString(), "f.png");
    EXPECT_FALSE(friendRecord.has("locale"));
    EXPECT_FALSE(friendRecord.has("geoip"));
}

}  // namespace
