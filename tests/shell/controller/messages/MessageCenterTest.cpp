// The mail box: merges of the server's answers, the black list, the poll,
// the counters, the accept/ignore/read actions and each builder's message.

#include "MailFixture.h"
#include "engine/events/FwEventType.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/TokensCommon.h"
#include "rt/core/Json.h"
#include "testserver/Encoding.h"

namespace {

// Builds one mail record as the server lists it, with id, flag and time as text, so the merge has
// to convert them. For the type "message" the code differs from the type: it is "message_custom".
rt::Value record(int id, const std::string& from, const std::string& type = "gift", int readed = 0) {
    return rt::Value::object({{"id", std::to_string(id)},
                              {"code", type == "message" ? "message_custom" : type},
                              {"type", type},
                              {"from", from},
                              {"actions", rt::Value::object({{"currency", "credits"}, {"amount", 100}})},
                              {"readed", std::to_string(readed)},
                              {"added", "1798700000"}});
}

class MessageCenterTest : public MailTest {
protected:
    std::vector<int32_t> keys() const { return MessageCenter::keys(); }
    int updates = 0;
    // Has to be called before poll, which waits for this counter to rise.
    void countUpdates() {
        EventDispatcherFW::addEventListener(FwEventType::MESSAGES_UPDATED, [this](const FwEvent&) { ++updates; });
    }
    // Runs one full round: the request has reached the server and the merge has been announced.
    // Waiting for the request alone would let a test look at the list before the reply is merged.
    void poll() {
        const size_t before = calls("get_messages");
        const int updatesBefore = updates;
        MessageCenter::updateMessages(false);
        ASSERT_TRUE(waitFor([&] { return calls("get_messages") > before && updates > updatesBefore; }));
    }
};

TEST_F(MessageCenterTest, AMergeAddsNewIdsUpdatesKnownOnesAndKeepsOmittedOnes) {
    countUpdates();
    set.mail.put(KEY, record(1, "11|fb"));
    set.mail.put(KEY, record(2, "12|fb", "message"));
    poll();
    EXPECT_EQ(keys(), (std::vector<int32_t>{1, 2}));
    auto first = MessageCenter::getMessage(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->from(), "11|fb");
    EXPECT_EQ(first->added(), 1798700000);

    // The server now lists 2 read and a new 3, and no longer 1.
    set.mail.clear(KEY);
    set.mail.put(KEY, record(3, "13|fb"));
    set.mail.put(KEY, record(2, "12|fb", "message", 1));
    poll();
    EXPECT_EQ(keys(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(MessageCenter::getMessage(2)->readed(), 1);
    // Compares pointers: the very same object is kept, not an equal copy made from some later
    // reply.
    EXPECT_EQ(MessageCenter::getMessage(1), first) << "an omitted id stays as it was";

    // The same reply again changes nothing but is announced again.
    poll();
    EXPECT_EQ(keys(), (std::vector<int32_t>{1, 2, 3}));
    // Three polls give three announcements, including the last one, which brought no change.
    EXPECT_EQ(updates, 3);
    MessageCenter::removeMessage(42);  // not listed: nothing
    MessageCenter::removeMessage(1);
    EXPECT_EQ(keys(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(MessageCenter::list().size(), 2u);
}

TEST_F(MessageCenterTest, ReplyThatHoldNothingMergeNothingAndAnnounceNothing) {
    countUpdates();
    MessageCenter::merge(rt::Value::array({record(1, "11|fb")}));
    // The merge above may announce itself, so the counter starts again from zero before the
    // replies under test.
    updates = 0;
    const rt::Value bodies[] = {rt::Value::object({{"error", rt::Value::object({{"code", "1"}})}}), false, 0, "",
                                nullptr};
    for (const rt::Value& body : bodies) {
        SCOPED_TRACE(body.dump());
        set.api.answer("game", "get_messages", testserver::amf(body));
        const size_t before = calls("get_messages");
        MessageCenter::updateMessages(true);
        // The poll helper cannot be used, because it waits for an announcement that must not come.
        // The request is awaited instead, and the loop then runs on so the reply can be handled.
        ASSERT_TRUE(waitFor([&] { return calls("get_messages") > before; }));
        settle();
    }
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(app->refreshes, 0);
    // The message merged at the start has to survive all five replies.
    EXPECT_EQ(keys(), (std::vector<int32_t>{1}));
}

TEST_F(MessageCenterTest, RecordsWithoutIdOrSenderAndBrokenFieldsAreHandledWithoutHarm) {
    // The reply is an object keyed by name here, where other tests pass an array; merge takes
    // both. Its ids may be numbers as well as text. Of the five entries only 6 is kept, and the
    // unreadable flag does not cost it its place.
    rt::Value reply = rt::Value::object({
        {"a", rt::Value::object({{"code", "gift"}, {"from", "1|fb"}})},              // no id
        {"b", rt::Value::object({{"id", 5}, {"code", "gift"}})},                     // no sender
        {"c", rt::Value::object({{"id", "x7"}, {"from", "1|fb"}})},                  // no integer id
        {"d", rt::Value::object({{"id", 6}, {"from", "2|fb"}, {"readed", "yes"}})},  // a bad flag is 0
        {"e", "not a record"},
    });
    EXPECT_TRUE(MessageCenter::merge(reply));
    EXPECT_EQ(keys(), (std::vector<int32_t>{6}));
    EXPECT_EQ(MessageCenter::getMessage(6)->readed(), 0);
}

TEST_F(MessageCenterTest, ABlackListedSenderIsDroppedByItsFullOrCleanId) {
    for (const char* listed : {"123|fb", "123"}) {
        SCOPED_TRACE(listed);
        // Empties the list, so that 2 in the second round cannot be a leftover from the first.
        MessageCenter::init();
        // The sender is "123|fb" in both rounds, while the list names it once in full and once
        // without its network suffix.
        Friends::blackList() = {listed};
        MessageCenter::merge(rt::Value::array({record(1, "123|fb"), record(2, "124|fb")}));
        EXPECT_EQ(keys(), (std::vector<int32_t>{2}));
    }
    // Listed before its sender was black-listed: it stays until the friend lists are rebuilt.
    MessageCenter::init();
    Friends::blackList().clear();
    MessageCenter::merge(rt::Value::array({record(1, "123|fb"), record(2, "124|fb")}));
    Friends::blackList() = {"123"};
    EXPECT_EQ(keys(), (std::vector<int32_t>{1, 2}));
    // Changing the black list alone filters nothing; this event is what drops message 1.
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY);
    EXPECT_EQ(keys(), (std::vector<int32_t>{2}));
    // A known record whose update names a black-listed sender goes too.
    MessageCenter::merge(rt::Value::array({rt::Value::object({{"id", 2}, {"from", "123|fb"}})}));
    EXPECT_TRUE(keys().empty());
}

// A box of 160,000 in one reply: the newest MAX_KEPT by time added stay, in
// the reply's order, found by id; the same reply again changes nothing.
TEST_F(MessageCenterTest, AHugeBoxIsMergedDownToTheNewestKept) {
    constexpr int32_t N = 160000;
    // Times added in an order of their own (7919 is prime to N), so age is not arrival.
    auto ageRank = [](int32_t id) { return static_cast<int64_t>(id) * 7919 % N; };
    rt::Value reply = rt::Value::array();
    for (int32_t id = 1; id <= N; ++id) {
        rt::Value r = record(id, std::to_string(id % 97) + "|fb");
        r.set("added", std::to_string(1798700000 + ageRank(id)));
        reply.push(r);
    }
    std::vector<int32_t> newest;
    // As each rank occurs once, this bound picks exactly MAX_KEPT ids. They are collected by
    // rising id, which is the order of the reply.
    for (int32_t id = 1; id <= N; ++id)
        if (ageRank(id) >= N - static_cast<int64_t>(MessageCenter::MAX_KEPT)) newest.push_back(id);
    ASSERT_EQ(newest.size(), MessageCenter::MAX_KEPT);

    // The second round offers the dropped messages again. They are still older than all that is
    // kept, so the result must be the same.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(MessageCenter::merge(reply));
        EXPECT_EQ(keys(), newest);
        ASSERT_EQ(MessageCenter::list().size(), newest.size());
        // Looks at every 97th entry, which spreads the lookups over the whole list without testing
        // each one.
        for (size_t i = 0; i < newest.size(); i += 97) {
            auto m = MessageCenter::getMessage(newest[i]);
            ASSERT_TRUE(m);
            // Lookup by id and position in the list have to lead to the same object, so the two
            // stay in step after the trimming.
            EXPECT_EQ(m, MessageCenter::list()[i]);
            EXPECT_EQ(m->id(), newest[i]);
        }
        // The first entry has the smallest kept id, so the id just before it cannot be in the
        // list.
        EXPECT_FALSE(MessageCenter::getMessage(newest[0] - 1));
    }
    // A newer message pushes out the one oldest.
    rt::Value fresh = record(N + 1, "5|fb");
    // The highest rank in the reply is N - 1, so this time is newer than all of them by at least
    // one.
    fresh.set("added", std::to_string(1798700000 + N));
    MessageCenter::merge(rt::Value::array({fresh}));
    ASSERT_EQ(keys().size(), MessageCenter::MAX_KEPT);
    EXPECT_EQ(keys().back(), N + 1);
    // Finds the kept message with the lowest rank. It is the one to go, wherever it stands in the
    // list; dropping the front entry would be wrong.
    int32_t oldest = newest[0];
    for (int32_t id : newest)
        if (ageRank(id) < ageRank(oldest)) oldest = id;
    EXPECT_FALSE(MessageCenter::getMessage(oldest));
}

TEST_F(MessageCenterTest, OnePollTimerAndNoPollOfflineOrBeforeRegistration) {
    MessageCenter::autoUpdate();
    MessageCenter::autoUpdate();  // restarts the period
    // Each of the two calls asks the server at once, hence two requests, but only one timer may
    // remain.
    ASSERT_TRUE(waitFor([&] { return calls("get_messages") == 2; }));
    const rt::TimerId timer = MessageCenter::pollTimer();
    EXPECT_TRUE(run.timerActive(timer));
    run.advance(MessageCenter::POLL_MS - 1);
    settle();
    // If the first call's timer were still running as well, its turn would add to the requests
    // counted in this test.
    EXPECT_EQ(calls("get_messages"), 2u);
    run.advance(1);
    ASSERT_TRUE(waitFor([&] { return calls("get_messages") == 3; }));
    // A turn ends its timer and starts a new one, so the id read earlier is no longer active and
    // must be read again.
    EXPECT_NE(MessageCenter::pollTimer(), timer);
    EXPECT_FALSE(run.timerActive(timer));

    // Before registration, and offline, the turns come but ask nothing.
    Framework::userRegistered = false;
    // A full period passes with the user not registered; the skipped turn must still arm the next
    // one, or polling would end here.
    run.advance(MessageCenter::POLL_MS);
    settle();
    Framework::userRegistered = true;
    Settings::OFFLINE_BEHAVIOR = true;  // the phone build with no connection
    ASSERT_FALSE(HttpChecker::connectionAvailable());
    run.advance(MessageCenter::POLL_MS);
    settle();
    EXPECT_EQ(calls("get_messages"), 3u);
    // After two turns that asked nothing the timer is still armed, so polling can resume when the
    // conditions return.
    EXPECT_TRUE(run.timerActive(MessageCenter::pollTimer()));
}

TEST_F(MessageCenterTest, CountersSplitGiftsFromMessagesAndCountTheUnread) {
    // The three kinds gift, help_request and help_response count together as gifts, which gives 3,
    // and records 4 and 5 are the messages. Records 2 and 5 are read, which leaves 2 unread gifts
    // and 1 unread message.
    MessageCenter::merge(rt::Value::array({record(1, "1|fb", "gift"), record(2, "2|fb", "help_request", 1),
                                           record(3, "3|fb", "help_response"), record(4, "game", "message"),
                                           record(5, "game", "message", 1)}));
    EXPECT_EQ(MessageCenter::getCounter("gift"), 3);
    // Both spellings, "message" and "messages", name the same counter.
    EXPECT_EQ(MessageCenter::getCounter("message"), 2);
    EXPECT_EQ(MessageCenter::getCounter("messages"), 2);
    EXPECT_EQ(MessageCenter::getUnreadedCounter("gift"), 2);
    EXPECT_EQ(MessageCenter::getUnreadedCounter("message"), 1);
    // The two messages from game are left out, so 3 of the 5 remain.
    EXPECT_EQ(MessageCenter::getNoAdminMessageCount(), 3);
    rt::Value entries = MessageCenter::entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.at(3).get("from").toString(), "game");
    EXPECT_EQ(entries.at(0).get("actions").get("amount").toNumber(), 100);
}

TEST_F(MessageCenterTest, AcceptIgnoreAndReadGoToTheServerAndOnlyARealReplyCounts) {
    for (int id : {1, 2, 3, 4}) set.mail.put(KEY, record(id, "1|fb"));
    // The box is merged directly, so client and server start with the same four messages and no
    // poll is needed.
    MessageCenter::merge(set.mail.box(KEY));
    std::vector<std::string> heard;
    MessageCenter::handleMessage(1, [&](const rt::Value& r) { heard.push_back("handle " + rt::json::stringify(r)); });
    // Waits for the callback and for the reload, as both are expected after an accepted message.
    ASSERT_TRUE(waitFor([&] { return heard.size() == 1 && app->refreshes == 1; }));
    // Id 9 is in no box. It is sent along with 2 in one request and comes back as false, while 2
    // is still handled.
    MessageCenter::handleMessages({2, 9},
                                  [&](const rt::Value& r) { heard.push_back("many " + rt::json::stringify(r)); });
    ASSERT_TRUE(waitFor([&] { return heard.size() == 2 && app->refreshes == 2; }));
    MessageCenter::readMessage(3, [&](const rt::Value&) { heard.push_back("read"); });
    // Each step is awaited before the next starts, which fixes the order of the entries in heard.
    ASSERT_TRUE(waitFor([&] { return heard.size() == 3; }));
    EXPECT_EQ(MessageCenter::getMessage(3)->readed(), 1);
    MessageCenter::ignoreMessage(3, [&](const rt::Value&) { heard.push_back("ignore"); });
    ASSERT_TRUE(waitFor([&] { return heard.size() == 4; }));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"handle {\"1\":true}", "many {\"2\":true,\"9\":false}", "read", "ignore"}));
    EXPECT_EQ(set.api.calls("game", "handle_messages").front().param("message_ids"), "2,9");
    // Messages 1 and 2 were handled and 3 was ignored, and all three left the box; reading alone
    // removes nothing.
    EXPECT_EQ(set.mail.box(KEY).size(), 1u) << "only 4 is left on the server";
    EXPECT_EQ(app->refreshes, 2) << "reading and ignoring reload nothing";

    // An unknown message's error object is no confirmation: nothing is marked, nobody is called.
    MessageCenter::readMessage(4, nullptr);
    MessageCenter::readMessage(77, [&](const rt::Value&) { heard.push_back("read 77"); });
    ASSERT_TRUE(waitFor([&] { return MessageCenter::getMessage(4)->readed() == 1; }));
    // Gives the reply for 77 time to arrive, so that an unwanted callback would be counted below.
    settle();
    EXPECT_EQ(heard.size(), 4u);

    // Offline nothing is confirmed, so nothing is marked read.
    set.mail.put(KEY, record(5, "1|fb"));
    MessageCenter::merge(set.mail.box(KEY));
    Settings::OFFLINE_BEHAVIOR = true;
    MessageCenter::readMessage(5, [&](const rt::Value&) { heard.push_back("offline read"); });
    settle();
    EXPECT_EQ(MessageCenter::getMessage(5)->readed(), 0);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(MessageCenterTest, EachBuilderPutsItsMessageOnTheWire) {
    // The amounts described here replace the caller's: a gift of credits is sent as 500 although 1
    // is passed, and a help request for coins as 3. Coins are missing under "gift", so there the
    // caller's 7 stays.
    CommonVariables::GiftDescriptions =
        rt::Value::object({{"gift", rt::Value::object({{"credits", 500}, {"boosters", 2}})},
                           {"help", rt::Value::object({{"coins", 3}})}});
    // The item title is looked up by collection code and place in the collection, here
    // "fruits_2_title", and not by item_id 17 or the code "lemon".
    TokensCommon::items =
        rt::Value::object({{"fruits", "collection_fruits"}, {"fruits_2_title", "fruits_lemon_title"}});
    rt::Value item = rt::Value::object(
        {{"collection_code", "fruits"}, {"item_code", "lemon"}, {"item_id", 17}, {"item_id_in_collection", 2}});
    struct Case {
        const char* name;
        std::function<void(rt::Value to, MessageCenter::Callback done)> send;
        // The expected message is compared as text, so the order of the keys counts as well as
        // their values.
        const char* json;
    };
    // All cases pass false for post, so no app request is needed and the message can be read from
    // the server call alone.
    const Case cases[] = {
        {"a described gift", [](rt::Value to, auto done) { MessageCenter::sendGift(to, "credits", 1, done, false); },
         R"({"code":"gift","actions":{"amount":500,"currency":"credits"},"tokensValues":{"amount":500,"currency":"credits"}})"},
        {"power-ups are boosters",
         [](rt::Value to, auto done) { MessageCenter::sendGift(to, "powerups", 1, done, false); },
         R"({"code":"gift","actions":{"amount":2,"currency":"boosters"},"tokensValues":{"amount":2,"currency":"boosters"}})"},
        {"an undescribed currency keeps the amount",
         [](rt::Value to, auto done) { MessageCenter::sendGift(to, "coins", 7, done, false); },
         R"({"code":"gift","actions":{"amount":7,"currency":"coins"},"tokensValues":{"amount":7,"currency":"coins"}})"},
        {"a help request", [](rt::Value to, auto done) { MessageCenter::sendHelpRequest(to, "coins", 1, done, false); },
         R"({"code":"help_request","actions":{"amount":3,"currency":"coins"},"tokensValues":{"amount":3,"currency":"coins"}})"},
        {"a collection item",
         [&](rt::Value to, auto done) { MessageCenter::sendGiftCollectionItem(to, item, done, false); },
         R"({"code":"gift_collection_item","actions":{"amount":1,"currency":"collection_item","collection_code":"fruits","item_code":"lemon","item_id":17,"item_id_in_collection":2},"tokensValues":{"collection_code":"t|collection_fruits","collection_item_code":"t|fruits_lemon_title"}})"},
        {"a collection item asked for",
         [&](rt::Value to, auto done) { MessageCenter::sendHelpRequestCollectionItem(to, item, done, false); },
         R"({"code":"help_request_collection_item","actions":{"amount":1,"currency":"collection_item","collection_code":"fruits","item_code":"lemon","item_id":17,"item_id_in_collection":2},"tokensValues":{"collection_code":"t|collection_fruits","collection_item_code":"t|fruits_lemon_title"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int answers = 0;
        const size_t before = calls("send_message");
        // Both receivers fit one chunk, so a single request and a single answer are expected.
        c.send(rt::Value::array({"5|fb", "6|fb"}), [&](const MessageSenderResponse&) { ++answers; });
        ASSERT_TRUE(waitFor([&] { return answers == 1; }));
        auto sent = set.api.calls("game", "send_message");
        // The record grows over the cases; exactly one new call proves that the last entry belongs
        // to this case.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().param("to"), "5|fb,6|fb");
        EXPECT_EQ(sent.back().param("message"), c.json);
    }
}

}  // namespace
