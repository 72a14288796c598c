// The virality queue and its texts: token ids, languages, placeholders and
// picture addresses; app requests in chunks, a failing chunk, receivers all
// filtered out, the tracking id and its failures, a network that never
// answers, another request's answer, queues back to back; invitations.

#include <httplib.h>

#include "ViralFixture.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageObject.h"
#include "controller/messages/MessageSender.h"
#include "engine/classes/Locale.h"
#include "engine/social/Friends.h"
#include "model/common/CommonVariables.h"
#include "model/common/GameData.h"
#include "model/common/Urls.h"
#include "wiring/SocialWiring.h"

namespace {

class ViralManagerTest : public ViralTest {};

// The parts are joined with an underscore to form the token id: gift and credits give
// gift_credits. Each id formed this way needs a record in the built-in texts.
TEST_F(ViralManagerTest, TheBuiltInTextsHoldEveryTokenIdTheRequestsForm) {
    // The order matters: a case checks the first fieldsNeeded names, so 2 covers title and
    // description and 5 covers the picture as well.
    const char* fields[] = {"title", "description", "caption", "actions", "image"};
    struct Case {
        std::vector<std::string> parts;
        size_t fieldsNeeded;  // 2 for requests, 5 for posts
    } cases[] = {
        {{"invite"}, 2},
        {{"gift", "credits"}, 2},
        {{"gift", "coins"}, 2},
        {{"gift", "boosters"}, 2},
        {{"help_request", "credits"}, 2},
        {{"help_request", "coins"}, 2},
        {{"help_request", "boosters"}, 2},
        {{"gift", "collection_item"}, 2},
        {{"help_request", "collection_item"}, 2},
        {{"collect", "daily", "bonus"}, 5},
        {{"take", "place_on_pedestal"}, 5},
        {{"get", "bingo"}, 5},
        {{"get", "bingo", "3"}, 5},
        {{"complete", "collection"}, 5},
        {{"get", "collection_item"}, 5},
        {{"reach", "new_level_"}, 5},
        {{"new", "mini_game"}, 5},
        {{"open", "new_room", "101"}, 5},
    };
    for (const auto& c : cases) {
        auto viral = ViralManager::getViralObject(c.parts);
        ASSERT_TRUE(viral) << c.parts.front();
        rt::Value record = viral->record();
        for (size_t i = 0; i < c.fieldsNeeded; ++i)
            EXPECT_TRUE(record.get(fields[i]).isString() && !record.get(fields[i]).asString().empty())
                << viral->token_id() << " " << fields[i];
    }
    // The trailing underscore belongs to the id. Without it the lookup finds no record and gives
    // an empty result, not an error.
    EXPECT_EQ(ViralManager::getViralObject({"reach", "new_level_"})->token_id(), "reach_new_level_");
    EXPECT_FALSE(ViralManager::getViralObject({"reach", "new_level"}));
}

TEST_F(ViralManagerTest, TheGameDataInstallerHandsTheBuiltInTextsOver) {
    // Emptying the table first proves that the text found at the end came through GameData::init
    // and not from the fixture.
    ViralManager::init(rt::Value::object());
    EXPECT_FALSE(ViralManager::getViralObject({"invite"}));
    GameData::reset();
    // The wiring has to be in place before GameData::init runs, because that call is what hands
    // the texts over.
    SocialWiring::virality();
    GameData::init();
    EXPECT_TRUE(ViralManager::getViralObject({"invite"}));
}

TEST_F(ViralManagerTest, TextsByLanguageWithTheirPlaceholders) {
    // These are the game's own texts, used for token values. They are set before Locale::init,
    // apart from the viral texts installed below.
    Settings::GAME_TOKENS = rt::Value::object(
        {{"hall_gold", rt::Value::object({{"all", rt::Value::object({{"en", "Gold Hall"}, {"de", "Goldsaal"}})}})},
         {"credits", rt::Value::object({{"all", rt::Value::object({{"en", "credits"}})}})}});
    Locale::init();
    ViralManager::init(rt::Value::object(
        {{"t1", rt::Value::object({{"title", rt::Value::object({{"en", "Hi {user_name}, {user_name}!"},
                                                                {"de", "Hallo {user_name}"}})},
                                   {"description", rt::Value::object({{"de", "Nur deutsch"}})},
                                   {"caption", rt::Value::object({{"en", "In {room_name}"}})},
                                   {"actions", rt::Value::object({{"en", "Won {amount.currency}"}})},
                                   {"image", rt::Value::object({{"en", "viral/{token_id}_{language}_{network}.png"}})},
                                   {"message", nullptr}})}}));
    auto viral = ViralManager::getViralObject({"t1"});
    ASSERT_TRUE(viral);
    // A value that starts with t| is a reference to a game text, so t|hall_gold becomes Gold Hall,
    // while Ann is inserted as it stands.
    rt::Value tokens = rt::Value::object({{"user_name", "Ann"}, {"room_name", "t|hall_gold"}});
    EXPECT_EQ(viral->title(tokens).value_or("-"), "Hi Ann, Ann!");
    EXPECT_EQ(viral->caption(tokens).value_or("-"), "In Gold Hall");
    // The text exists in German only. English does not fall back to another language, so there is
    // no value at all.
    EXPECT_FALSE(viral->description(tokens));  // no "en" text
    EXPECT_FALSE(viral->message(tokens));      // a null field
    // One placeholder can name two tokens: amount.currency takes 5 and credits and joins them with
    // a space.
    EXPECT_EQ(viral->actions(rt::Value::object({{"amount", 5}, {"currency", "credits"}})).value_or("-"),
              "Won 5 credits");

    Settings::setSetting("LANGUAGE", "de");
    EXPECT_EQ(viral->title(tokens).value_or("-"), "Hallo Ann");
    EXPECT_EQ(viral->description().value_or("-"), "Nur deutsch");
    // Here the fallback works the other way: German has no caption, so the English pattern is
    // used, but the token inside is still looked up in the current language.
    EXPECT_EQ(viral->caption(tokens).value_or("-"), "In Goldsaal");  // the "en" text, its token in German
    Settings::setSetting("LANGUAGE", "");
    EXPECT_EQ(viral->title(tokens).value_or("-"), "Hi Ann, Ann!");
}

TEST_F(ViralManagerTest, ThePictureAddressOnFacebookAndElsewhere) {
    Urls::STATIC_SERVER_ETC = "http://static.example/etc/";
    Settings::setSetting("VERSION_ETC", "7");
    ViralManager::init(rt::Value::object(
        {{"t1", rt::Value::object({{"image", rt::Value::object({{"en", "viral/{token_id}_{network}.png"}})}})},
         {"t2", rt::Value::object({{"title", rt::Value::object({{"en", "x"}})}})}}));
    rt::Value tokens = rt::Value::object({{"user_name", "Ann"}});
    // The pattern is filled from the record's id and the current network, giving viral/t1_fb.png.
    // The static address goes in front and the version 7 behind it as a query.
    EXPECT_EQ(ViralManager::getViralObject({"t1"})->image(tokens), "http://static.example/etc/viral/t1_fb.png?v=7");
    // The caller's tokens keep what the address was filled with.
    EXPECT_EQ(tokens.get("token_id").toString(), "t1");
    EXPECT_EQ(tokens.get("language").toString(), "en");
    EXPECT_EQ(tokens.get("network").toString(), "fb");
    EXPECT_EQ(ViralManager::getViralObject({"t2"})->image(), "");  // no picture, no version query

    // VERSION_ETC is still 7, yet the address ends without a query: the version is added on fb but
    // not on gst.
    Settings::setSetting("NETWORK", "gst");
    EXPECT_EQ(ViralManager::getViralObject({"t1"})->image(), "http://static.example/etc/viral/t1_gst.png");
}

// 49 receivers fit one call and leave the caller's array as it was. 100 are split into 49, 49 and
// 2, and the caller's array is then empty, so a caller that needs the list afterwards must keep a
// copy.
TEST_F(ViralManagerTest, AppRequestsGoInChunksOf49AndKeepOrEmptyTheCallersArray) {
    struct Case {
        int receivers;
        std::vector<size_t> chunks;
        size_t arrayAfter;
    } cases[] = {{49, {49}, 49}, {100, {49, 49, 2}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receivers);
        // The calls are looked up by index from 0, so those of the previous case have to go first.
        network->calls.clear();
        // The prefix keeps the player's own id out: ids(100) would contain 42|fb, which is
        // filtered, and the chunks would add up to 99.
        rt::Value to = ids(c.receivers, "f");
        std::vector<ViralResponse> answers;
        ViralManager::appRequest(to, rt::Value::array(), {"gift", "credits"}, nullptr, nullptr, "GiftDialog",
                                 keep(answers));
        // Checked before the loop is pumped: the array is emptied inside appRequest, not as the
        // chunks go out.
        EXPECT_EQ(to.size(), c.arrayAfter);
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            ASSERT_TRUE(waitForCalls(i + 1));
            // The pause gives a second chunk the chance to appear too early. The next one may go
            // out only after the answer to this one.
            settle();
            ASSERT_EQ(network->calls.size(), i + 1);  // one chunk at a time
            const auto& call = network->calls[i];
            EXPECT_EQ(call.receivers.size(), c.chunks[i]);
            EXPECT_EQ(call.receivers.at(0).toString().find('|'), std::string::npos);  // clean ids
            EXPECT_EQ(call.viral.get("token_id").toString(), "gift_credits");
            // A search from position 0 backwards tests for a prefix. The tracking id ends in a
            // part that varies, so only its beginning is compared.
            EXPECT_EQ(call.actions.get("pid").toString().rfind("pid-gift_credits-", 0), 0u);
            rt::Value clean = rt::Value::array();
            for (size_t k = 0; k < call.receivers.size(); ++k) clean.push(call.receivers.at(k));
            network->answer(i, true, clean);
        }
        // Three answered chunks still make one callback, with the receivers of all of them joined.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, "success");
        EXPECT_EQ(answers[0].receivers.size(), static_cast<size_t>(c.receivers));
        EXPECT_EQ(answers[0].receivers.at(0).toString(), "f1|fb");  // completed with the network
    }
}

// The first 49 receivers have been reached and cannot be called back, so the failed response still
// lists them. Callers must not read a failed status as nobody reached.
TEST_F(ViralManagerTest, AFailingMiddleChunkEndsTheQueueWithTheReceiversBeforeIt) {
    std::vector<ViralResponse> answers;
    ViralManager::appRequest(ids(100, "f"), rt::Value::array(), {"gift", "credits"}, nullptr, nullptr, "",
                             keep(answers));
    ASSERT_TRUE(waitForCalls(1));
    network->answer(0, true, network->calls[0].receivers);
    ASSERT_TRUE(waitForCalls(2));
    network->answer(1, false);
    settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "failed");
    EXPECT_EQ(answers[0].receivers.size(), 49u);
    EXPECT_EQ(network->calls.size(), 2u);  // the third chunk is never sent
    EXPECT_FALSE(ViralManager::running());
}

// The player's own id and an id of another network are both dropped. With nobody left the callback
// and the fail event come inside appRequest, before a tracking id is fetched.
TEST_F(ViralManagerTest, ReceiversAllFilteredOutFailAtOnce) {
    std::vector<std::string> heard;
    EventDispatcherFW::addEventListener(SocialNetworkEvents::APP_REQUESTS_FAIL,
                                        [&](const FwEvent& e) { heard.push_back(e.type); });
    std::vector<ViralResponse> answers;
    ViralManager::appRequest(rt::Value::array({"42|fb", "7|vk"}), rt::Value::array(), {"gift", "credits"}, nullptr,
                             nullptr, "", keep(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "failed");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(network->calls.empty());
    EXPECT_EQ(serverCalls("pid"), 0u);
}

// The tracking id is optional: if fetching it fails or takes too long, the request goes out
// without a pid among its actions and can still succeed.
TEST_F(ViralManagerTest, ATrackingIdThatFailsOrComesTooLateIsGoneWithout) {
    struct Case {
        const char* name;
        testserver::Fault fault;
        bool advance;
    } cases[] = {
        {"refused", {testserver::Fault::Kind::Fail, 0, 500, 1}, false},
        {"dropped", {testserver::Fault::Kind::Drop, 0, 500, 1}, false},
        {"too late", {testserver::Fault::Kind::Delay, 1500, 500, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        network->calls.clear();
        set.api.fault("game", "pid", c.fault);
        std::vector<ViralResponse> answers;
        ViralManager::appRequest(ids(1), rt::Value::array(), {"gift", "coins"}, nullptr, nullptr, "", keep(answers));
        if (c.advance) {
            // The clock may move only after the server has seen the fetch. Then the wait is
            // running, and PID_WAIT_MS ends it while the reply is still held back.
            ASSERT_TRUE(waitFor([&] { return serverCalls("pid") > 0; }));
            run.advance(ViralManager::PID_WAIT_MS);
        }
        ASSERT_TRUE(waitForCalls(1));
        EXPECT_FALSE(network->calls[0].actions.has("pid"));
        network->answer(0, true, rt::Value::array({"1"}));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, "success");
        // The delayed case settles longer so that the held reply arrives during the check. It must
        // not send the request a second time.
        settle(c.advance ? 2000 : 50);  // a late tracking id changes nothing
        EXPECT_EQ(network->calls.size(), 1u);
    }
}

// Answers arrive as events that every listener hears, so the call number is what ties one to its
// request. A foreign number, 0 and an event without a number are all ignored.
TEST_F(ViralManagerTest, OnlyTheAnswerToTheRequestsOwnCallIsTaken) {
    std::vector<ViralResponse> answers;
    ViralManager::appRequest(ids(2), rt::Value::array(), {"gift", "credits"}, nullptr, nullptr, "", keep(answers));
    ASSERT_TRUE(waitForCalls(1));
    const unsigned own = network->calls[0].id;
    rt::Value other = rt::Value::object({{"status", "success"}, {"receivers", rt::Value::array({"99"})}});
    network->onAppRequestSuccess(other, own + 100);                           // another call's answer
    network->onAppRequestFail(rt::Value::object({{"status", "failed"}}), 0);  // an early fail of another request
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::APP_REQUESTS_SUCCESS, other);  // no call named
    EXPECT_TRUE(answers.empty());
    network->answer(0, true, rt::Value::array({"1", "2"}));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(texts(answers[0].receivers), (std::vector<std::string>{"1|fb", "2|fb"}));
    // The first answer has closed the request, so even its own number no longer matches anything,
    // and the success is not turned into a failure.
    network->answer(0, false);  // a second answer of the same call reaches nobody
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ViralManagerTest, ARequestTheNetworkNeverAnswersFailsAfterTheWait) {
    std::vector<ViralResponse> answers;
    ViralManager::appRequest(ids(1), rt::Value::array(), {"gift", "credits"}, nullptr, nullptr, "", keep(answers));
    ASSERT_TRUE(waitForCalls(1));
    // The wait is counted from the network call, so the test first waits for that call. At WAIT_MS
    // - 1 the request is still open, and the last millisecond fails it.
    run.advance(ViralRequest::WAIT_MS - 1);
    EXPECT_TRUE(answers.empty());
    run.advance(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "failed");
    network->answer(0, true, rt::Value::array({"1"}));  // the late answer reaches nobody
    EXPECT_EQ(answers.size(), 1u);
}

// Queues run one after another, and each keeps its own callback and receivers, so the answer for
// a1 must not show up in second.
TEST_F(ViralManagerTest, AQueueMadeWhileAnotherRunsWaitsForItAndEachCallerHearsOnce) {
    std::vector<ViralResponse> first, second;
    ViralManager::appRequest(ids(1, "a"), rt::Value::array(), {"gift", "credits"}, nullptr, nullptr, "", keep(first));
    ASSERT_TRUE(waitForCalls(1));
    ViralManager::invite(rt::Value::array({"b1|fb"}), nullptr, "", keep(second));
    // Counts the queues behind the running one, not the running one itself.
    EXPECT_EQ(ViralManager::waiting(), 1);
    settle();
    EXPECT_EQ(network->calls.size(), 1u);  // the invitation waits its turn
    network->answer(0, true, rt::Value::array({"a1"}));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(texts(first[0].receivers), std::vector<std::string>{"a1|fb"});
    // No pumping is needed here: finishing the first queue starts the second inside the answer,
    // and an invitation goes out without a tracking id.
    ASSERT_EQ(network->calls.size(), 2u);
    EXPECT_EQ(network->calls[1].name, "invite");
    network->answer(1, true, rt::Value::array({"b1"}));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(texts(second[0].receivers), std::vector<std::string>{"b1|fb"});
    EXPECT_EQ(first.size(), 1u);
    EXPECT_FALSE(ViralManager::running());
}

TEST_F(ViralManagerTest, InvitedIdsAreCompletedKeptOnceAndSaved) {
    // One friend is already on the list, so that the answer below can bring the same one again in
    // its short form.
    Friends::invitedFriends() = {"5|fb"};
    std::vector<ViralResponse> answers;
    ViralManager::invite(nullptr, nullptr, "InviteFriends", keep(answers));
    ASSERT_EQ(network->calls.size(), 1u);
    EXPECT_EQ(network->calls[0].receivers.size(), 0u);  // the network offers the friends who do not play
    EXPECT_EQ(network->calls[0].viral.get("token_id").toString(), "invite");
    // 5 is completed to 5|fb and is already known, 6|fb is complete and new. The response lists
    // both, but the kept list grows by one entry only.
    network->answer(0, true, rt::Value::array({"5", "6|fb"}));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "success");
    EXPECT_EQ(texts(answers[0].receivers), (std::vector<std::string>{"5|fb", "6|fb"}));
    EXPECT_EQ(Friends::invitedFriends(), (std::vector<std::string>{"5|fb", "6|fb"}));
    // The list is saved through the server, which takes turns of the loop, unlike the callback,
    // which has already run.
    ASSERT_TRUE(waitFor([&] { return !set.viral.invites().empty(); }));
    EXPECT_EQ(set.viral.invites()[0].eid, "42|fb");
    // The save carries 5|fb too, although it was invited before.
    EXPECT_EQ(set.viral.invites()[0].uids, (std::vector<std::string>{"5|fb", "6|fb"}));

    // A failed invitation, and one without texts, save nothing.
    network->calls.clear();
    ViralManager::invite(rt::Value::array({"7|fb"}), nullptr, "", keep(answers));
    network->answer(0, false);
    // Without texts the next invitation fails before it reaches the network, so no call has to be
    // answered for it.
    ViralManager::init(rt::Value::object());
    ViralManager::invite(rt::Value::array({"7|fb"}), nullptr, "", keep(answers));
    // The vector still holds the successful answer at index 0, so the two failures are at 1 and 2.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1].status, "failed");
    EXPECT_EQ(answers[2].status, "failed");
    // A wrong save would come with a delay, so the count is compared only after the loop has run
    // for a while.
    settle();
    EXPECT_EQ(set.viral.invites().size(), 1u);
}

// Sending a message reaches the same queue: the type gift and the currency credits of the message
// form the token id gift_credits, and the queue's result comes back as the sender's own status.
TEST_F(ViralManagerTest, TheChunkedSendingPostsItsAppRequestThroughTheQueue) {
    SocialWiring::virality();
    // The message codes have to be set before MessageCenter::init, and the virality wiring before
    // the message is sent.
    CommonVariables::Messages = rt::Value::array({rt::Value::object({{"code", "gift"}, {"type", "gift"}})});
    MessageCenter::init();
    std::vector<MessageSenderResponse> answers;
    MessageCenter::sendMessage(
        ids(2), std::make_shared<MessageObject>("gift", rt::Value::object({{"currency", "credits"}, {"amount", 1}})),
        [&](const MessageSenderResponse& r) { answers.push_back(r); }, true, false);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(network->calls[0].viral.get("token_id").toString(), "gift_credits");
    network->answer(0, true, network->calls[0].receivers);
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].status, MessageSenderResponse::STATUS_SUCCESS);
}

}  // namespace
