// The facade: processor choice, routing and held calls, friend id lists, id
// preparation, permissions, the guest processor's viral answers.

#include "SocialFixture.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/social/SNProcessorFBMobile.h"
#include "engine/social/SNProcessorGuest.h"
#include "model/common/Urls.h"
#include "support/ServicesLinks.h"

namespace {

// Notes every call it is routed.
class RecordingProcessor : public SNProcessor {
public:
    // Writes the call down as one line, such as "feed second 42", so a test can compare routing,
    // order and arguments in a single list. The call number goes into callIds apart from it, and
    // the two unnamed values are not recorded.
    void feed(const rt::Value& viralObject, const rt::Value&, const rt::Value&, const rt::Value& eid,
              unsigned callId) override {
        calls.push_back("feed " + viralObject.toString() + " " + eid.toString());
        callIds.push_back(callId);
    }
    void loadInfo() override { calls.push_back("loadInfo"); }
    std::vector<std::string> calls;
    std::vector<unsigned> callIds;
};

class SocialNetworkTest : public SocialTest {};

// The factory gets true when the web processor is wanted, which is when the build is not mobile or
// is standalone. Asking twice while expecting one entry in asked shows that the second lookup is
// answered by the processor already made for the code.
TEST_F(SocialNetworkTest, ProcessorsAreMadeOncePerCodeAndTheFacebookOneFollowsTheBuild) {
    struct Case {
        bool mobile, standalone, web;
    } cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    for (const auto& c : cases) {
        // Drops the processor kept for "fb" in the round before. Without it the factory would not
        // be asked again and asked would stay empty.
        SocialNetworkBase::reset();
        Settings::MOBILE = c.mobile;
        Settings::STANDALONE = c.standalone;
        std::vector<bool> asked;
        // The factory refers to this round's asked, so it must not be called after the round. The
        // lookup below the loop keeps to that, because "fb" is still held from the last round.
        SocialLinks::get().makeFacebookProcessor = [&](bool web) {
            asked.push_back(web);
            return facebook;
        };
        EXPECT_EQ(SocialNetwork::getSNProcesor("fb"), facebook);
        EXPECT_EQ(SocialNetwork::getSNProcesor("fb"), facebook);
        EXPECT_EQ(asked, std::vector<bool>{c.web});
    }
    Settings::MOBILE = true;
    Settings::STANDALONE = false;
    // No code: the own player's network.
    EXPECT_EQ(SocialNetwork::getSNProcesor(), SNProcessorGuest::getInstance());
    // The same lookup without a code now gives the other processor, so the choice is read from the
    // player at each call.
    own().setNetwork("fb");
    EXPECT_EQ(SocialNetwork::getSNProcesor(), facebook);
}

TEST_F(SocialNetworkTest, TheFacebookProcessorIsThePhoneOneOnPhonesAndHoldsCallsOnTheWebUntilItsLogin) {
    // Takes away the scripted factory that SetUp put in, so neither it nor the real one can answer
    // for "fb".
    SocialLinks::reset();  // the inert base processor until the services fill the seam
    EXPECT_FALSE(std::dynamic_pointer_cast<SNProcessorFB>(SocialNetwork::getSNProcesor("fb")));
    // The inert processor was just made and kept for "fb". Both classes are reset before the real
    // links go in, or the next lookup would return it again.
    SocialNetwork::reset();
    SocialNetworkBase::reset();
    testsupport::socialLinks();  // the real processors
    auto phone = SocialNetwork::getSNProcesor("fb");
    EXPECT_TRUE(std::dynamic_pointer_cast<SNProcessorFBMobile>(phone));
    EXPECT_TRUE(phone->ready());

    SocialNetwork::reset();
    SocialNetworkBase::reset();
    Settings::MOBILE = false;
    auto web = SocialNetwork::getSNProcesor("fb");
    EXPECT_FALSE(std::dynamic_pointer_cast<SNProcessorFBMobile>(web));
    EXPECT_TRUE(std::dynamic_pointer_cast<SNProcessorFB>(web));
    EXPECT_FALSE(web->ready());
    // The web processor starts its work only after a login, so this call is queued under its
    // method name instead of being sent.
    SocialNetwork::getUserId("fb");
    EXPECT_EQ(web->heldOperations(), std::vector<std::string>{"getUserId"});
}

TEST_F(SocialNetworkTest, CallsToAProcessorNotReadyRunOnceWithTheLatestArguments) {
    auto processor = std::make_shared<RecordingProcessor>();
    // Puts the recorder in place under "gst", the own player's network, so the facade calls below
    // that give no code reach it. It starts out not ready.
    SocialNetwork::initializedNetworks()["gst"] = processor;
    SocialNetwork::feed("first");
    SocialNetwork::loadInfo();
    // Replaces the arguments of the held "first" but keeps that call's place in the queue, which
    // is why feed runs before loadInfo although this call came after it.
    const unsigned second = SocialNetwork::feed("second", nullptr, nullptr, "42");
    EXPECT_TRUE(processor->calls.empty());
    processor->setReady(true);
    EXPECT_EQ(processor->calls, (std::vector<std::string>{"feed second 42", "loadInfo"}));
    EXPECT_EQ(processor->callIds, std::vector<unsigned>{second});  // the held call keeps its number
    processor->setReady(true);                                     // a second ready runs nothing again
    EXPECT_EQ(processor->calls.size(), 2u);
    SocialNetwork::feed("third");  // ready: at once, the default id "me"
    EXPECT_EQ(processor->calls.back(), "feed third me");
}

// The guest processor needs no login, only one turn of the loop. Calls made before that are held,
// then run in the order they were made.
TEST_F(SocialNetworkTest, TheGuestProcessorIsReadyOnTheNextFrame) {
    auto heard = listen({SocialNetworkEvents::NEED_TO_SHOW_CONNECT_TO_SOCIAL_NETWORK,
                         SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED});
    EXPECT_FALSE(SocialNetwork::ready());
    SocialNetwork::invite(rt::Value::array({"7"}), "viral");
    SocialNetwork::loadFriendsList();
    EXPECT_TRUE(heard->empty());
    frame();
    EXPECT_TRUE(SocialNetwork::ready());
    EXPECT_EQ(names(*heard), (std::vector<std::string>{"SocialNetworkEvents::NEED_TO_SHOW_CONNECT_TO_SOCIAL_NETWORK",
                                                       "SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED"}));
    EXPECT_EQ(SocialNetwork::afterConnectFunction, "invite");
    // Two arguments were passed and four are kept: the stored list is the full parameter list with
    // the defaults filled in, so the call can be repeated after the connection. Index 1 is the
    // second argument, "viral".
    EXPECT_EQ(SocialNetwork::afterConnectFunctionParameters.size(), 4u);
    EXPECT_EQ(SocialNetwork::afterConnectFunctionParameters.at(1).toString(), "viral");
}

TEST_F(SocialNetworkTest, AGuestsViralCallsWaitForTheConnectionWithoutAnAnswer) {
    // Makes the guest processor, and the frame makes it ready. The calls below therefore run at
    // once and need no waiting.
    SocialNetwork::getSNProcesor();
    frame();
    // The success and failure events are listened for as well, so that an answer sent to a guest
    // by mistake would show up in the list compared at the end.
    auto heard = listen({SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                         SocialNetworkEvents::FEED_FAIL, SocialNetworkEvents::FEED_SUCCESS,
                         SocialNetworkEvents::APP_REQUESTS_FAIL, SocialNetworkEvents::PUBLISH_STORY_FAIL});
    SocialNetwork::feed("post");
    EXPECT_EQ(SocialNetwork::afterConnectFunction, "feed");
    EXPECT_EQ(SocialNetwork::afterConnectFunctionParameters.size(), 5u);
    SocialNetwork::appRequest(rt::Value::array({"1"}), rt::Value::array(), "request");
    EXPECT_EQ(SocialNetwork::afterConnectFunction, "appRequest");
    EXPECT_EQ(SocialNetwork::afterConnectFunctionParameters.size(), 6u);
    EXPECT_EQ(SocialNetwork::afterConnectFunctionParameters.at(2).toString(), "request");
    // Unlike the two calls before it, this one asks for no connection and stores nothing: the kept
    // function is still "appRequest", and three calls give just two events.
    SocialNetwork::publishStory("win", "slot");
    EXPECT_EQ(SocialNetwork::afterConnectFunction, "appRequest");
    EXPECT_EQ(names(*heard),
              (std::vector<std::string>(2, "SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK")));
}

// A list is split at its commas and holds only if each part is granted, so one unknown name makes
// the whole answer false. Granted and loaded are separate questions: the guest says yes to the
// first and no to the second.
TEST_F(SocialNetworkTest, TheGuestGrantsTheEightPermissionsWithoutLoadingThem) {
    for (const char* p : {"public_profile", "user_photos", "user_birthday", "publish_actions", "user_friends",
                          "create_event", "manage_notifications", "rsvp_event"})
        EXPECT_TRUE(SocialNetwork::hasPermission(p)) << p;
    EXPECT_FALSE(SocialNetwork::hasPermission("email"));
    EXPECT_TRUE(SocialNetwork::hasPermission("publish_actions,user_friends"));
    EXPECT_FALSE(SocialNetwork::hasPermission("publish_actions,email"));
    EXPECT_FALSE(SocialNetwork::hasPermission("publish_actions, user_friends"));  // not trimmed
    EXPECT_FALSE(SocialNetwork::isPermissionsLoaded());
}

TEST_F(SocialNetworkTest, ImageAddressesAreOnTheStaticServerOnlyForText) {
    Urls::STATIC_SERVER_ETC = "https://static.test/etc/";
    EXPECT_EQ(SocialNetwork::getCorrectImageUrl("a.png"), "https://static.test/etc/a.png");
    // Empty text stays empty instead of turning into the bare folder address, and the number 5 is
    // not converted to text.
    EXPECT_EQ(SocialNetwork::getCorrectImageUrl(""), "");
    EXPECT_EQ(SocialNetwork::getCorrectImageUrl(5), "");
}

// An id that already has its "|fb" wins over the network argument. A bare "5" is joined with the
// network given, so "5" with "gst" finds nobody although "5|fb" is registered.
TEST_F(SocialNetworkTest, GetUserTakesAFullIdAsItIs) {
    auto a = player("5|fb");
    SocialNetwork::registerUser("5|fb", a);
    EXPECT_EQ(SocialNetwork::getUser("5|fb", "gst"), a);
    EXPECT_EQ(SocialNetwork::getUser("5", "fb"), a);
    EXPECT_EQ(SocialNetwork::getUser("5", "gst"), nullptr);
}

TEST_F(SocialNetworkTest, FriendIdListsAreInAppFirstThenByLevelEachPlayerOnce) {
    Settings::setSetting("NETWORK", "fb");
    // Each player stands for one rule. Player 1 has a high level but is not in the app, so it
    // comes after 3 (level 9) and 2 (level 3). Player 4 is registered but is no friend, and 5 is a
    // friend on the black list.
    auto a = player("1|fb", false, 50), b = player("2|fb", true, 3), c = player("3|fb", true, 9),
         stranger = player("4|fb", true, 99), banned = player("5|fb", true, 80);
    for (auto& u : {a, b, c, stranger, banned}) SocialNetwork::registerUser(u->externalID(), u);
    SocialNetwork::registerUser("old-key", c);  // one player under two keys
    SocialNetwork::registerUser("device-1|gst", Framework::sharedUser());
    SocialNetwork::FriendsIDs() = {"1|fb", "2|fb", "3|fb", "5|fb", "device-1|gst"};
    SocialNetwork::BlackList() = {"5"};  // a clean id

    EXPECT_EQ(SocialNetwork::getUsersIDs("full"), (std::vector<std::string>{"3|fb", "2|fb", "1|fb"}));
    EXPECT_EQ(SocialNetwork::getUsersIDs("app"), (std::vector<std::string>{"3|fb", "2|fb"}));
    EXPECT_EQ(SocialNetwork::getUsersIDs("notapp"), (std::vector<std::string>{"1|fb"}));
    // With false as the third argument players outside the friend list count too, so the stranger,
    // in the app at level 99, moves to the front.
    EXPECT_EQ(SocialNetwork::getUsersIDs("full", true, false).front(), "4|fb");

    // The friend ids are unchanged, but they belong to "fb", so the list for another network is
    // empty.
    Settings::setSetting("NETWORK", "gst");
    EXPECT_TRUE(SocialNetwork::getUsersIDs("full").empty());
}

// From the first text 12 goes for its network, 900 as the application's owner, 77 as the own
// player, and velm5 is dropped too. What remains loses its suffix, and 13, which had none, is
// kept. The answer has the form of the input: text gives text, an array gives an array, and a
// number passes through unchanged.
TEST_F(SocialNetworkTest, IdsHandedToTheNetworkAreCleanAndFiltered) {
    Settings::setSetting("NETWORK", "fb");
    Settings::setSetting("APP_OWNER_ID", "900");
    own().setExternalID("77|fb");
    struct Case {
        rt::Value in;
        rt::Value out;
    } cases[] = {
        {"11|fb,12|gst,900|fb,velm5|fb,77|fb,13", "11,13"},
        {rt::Value::array({"11|fb", "12|gst", "900", "velm5|fb"}), rt::Value::array({"11"})},
        {42, 42},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SocialNetwork::prepareUsersIds(c.in), c.out) << c.in.toString();
}

}  // namespace
