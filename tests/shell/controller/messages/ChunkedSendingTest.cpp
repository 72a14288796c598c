// The chunked sending: chunks of 49, the three step orders, what a reply
// reaches, failures of a chunk, app requests never answered, sendings back to
// back, offline and error answers.

#include <httplib.h>

#include "MailFixture.h"
#include "SocialNetwork.h"
#include "engine/social/Friends.h"
#include "engine/user/User.h"
#include "testserver/Encoding.h"

namespace {

// Plays both partners of a chunked sending: the app request hook and the server's send_message
// action. Each records what it was asked, so a test can compare order, chunk sizes and receivers.
class ChunkedSendingTest : public MailTest {
protected:
    // A request kept with its answer callback, so a test can answer it late, twice or not at all.
    struct Asked {
        MessageSender::AppRequest request;
        MessageSender::AppAnswer answer;
    };
    // The virality queue played by the test: each request is kept; `answerAll` answers as the network would.
    void scriptAppRequests(
        bool answerAtOnce = true, std::function<bool(int)> succeeds = [](int) { return true; }) {
        // The hook captures the fixture, which has to outlive any request still made through it.
        // The succeeds function is copied in, so a temporary lambda may be passed.
        MessageSender::appRequest = [this, answerAtOnce, succeeds](const MessageSender::AppRequest& r,
                                                                   MessageSender::AppAnswer answer) {
            order.push_back("app " + std::to_string(r.receivers.size()));
            asked.push_back({r, answer});
            // The number is counted from 1 and taken after the push, so the first request is 1. It
            // runs on over repeated scripting until a test clears asked.
            const int n = static_cast<int>(asked.size());
            if (!answerAtOnce) return;
            if (succeeds(n)) {
                rt::Value reached = rt::Value::array();
                // Requests carry clean ids while the reached list carries full ones, so the
                // network suffix is put back: "1" is answered as "1|fb".
                for (const auto& id : texts(r.receivers)) reached.push(id + "|fb");
                answer(MessageSenderResponse::STATUS_SUCCESS, reached);
            } else {
                answer(MessageSenderResponse::STATUS_FAILED, nullptr);
            }
        };
        set.api.handleAction("game", "send_message", [this](const httplib::Request& req) {
            std::string to = req.get_param_value("to");
            serverOrder.push_back(std::count(to.begin(), to.end(), ',') + (to.empty() ? 0 : 1));
            rt::Value out = rt::Value::object();
            size_t from = 0;
            // Splits the list at its commas and marks each id true: "1|fb,2|fb" becomes two
            // entries. After the last id, from is one past the size and ends the loop; an empty
            // list skips it and gives an empty object.
            while (from <= to.size() && !to.empty()) {
                size_t comma = to.find(',', from);
                if (comma == std::string::npos) comma = to.size();
                out.set(to.substr(from, comma - from), true);
                from = comma + 1;
            }
            return testserver::amf(out);
        });
    }
    // Sends and waits for the one answer.
    MessageSenderResponse sendAndWait(rt::Value to, bool post, bool first) {
        // Collects answers in a vector and not in a single variable, so that a second answer to
        // the same sending is noticed.
        std::vector<MessageSenderResponse> answers;
        MessageCenter::sendMessage(
            to, std::make_shared<MessageObject>("gift", rt::Value::object({{"currency", "credits"}, {"amount", 1}})),
            [&](const MessageSenderResponse& r) { answers.push_back(r); }, post, first);
        // An EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
        // value. On a timeout the default response is returned below and the test goes on.
        EXPECT_TRUE(waitFor([&] { return !answers.empty(); }));
        settle();
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? MessageSenderResponse{} : answers.front();
    }
    // Gives the receiver count of each recorded send_message call, which is its commas plus one,
    // or 0 for an empty parameter. The list covers the whole test so far, so a caller that sends
    // repeatedly has to cut off the earlier calls.
    std::vector<size_t> chunksOnTheWire() const {
        std::vector<size_t> out;
        for (const auto& c : set.api.calls("game", "send_message")) {
            std::string to = c.param("to");
            out.push_back(to.empty() ? 0 : std::count(to.begin(), to.end(), ',') + 1);
        }
        return out;
    }
    // Steps in the order they happened. App requests and, in the test of step orders, the server
    // handler write to this one list, which makes their sequence comparable.
    std::vector<std::string> order;
    std::vector<long> serverOrder;
    std::vector<Asked> asked;
};

TEST_F(ChunkedSendingTest, ReceiversAreCutIntoChunksOf49EachWithItsToastAndReload) {
    scriptAppRequests();
    struct Case {
        int receivers;
        std::vector<size_t> chunks;
    };
    // The cases lie on both sides of the limit: 49 fits one chunk, 50 spills one receiver into a
    // second, and 120 gives 49 + 49 + 22. No receivers means no chunk at all, yet the sending is
    // still answered with success.
    const Case cases[] = {{0, {}}, {49, {49}}, {50, {49, 1}}, {120, {49, 49, 22}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receivers);
        set.api.handleAction("game", "send_message", nullptr);
        scriptAppRequests();
        const size_t before = calls("send_message");
        toasts.clear();
        app->refreshes = 0;
        rt::Value to = ids(c.receivers);
        MessageSenderResponse r = sendAndWait(to, false, false);
        // The array was passed by value and is still emptied here, so copies of a Value share one
        // array. The expected receivers are therefore built anew with ids below.
        EXPECT_EQ(to.size(), 0u) << "the caller's array is emptied";
        auto wire = chunksOnTheWire();
        // Calls of earlier cases are still in the record, so the comparison starts at the count
        // taken before this sending.
        EXPECT_EQ(std::vector<size_t>(wire.begin() + static_cast<long>(before), wire.end()), c.chunks);
        EXPECT_EQ(r.status, "success");
        EXPECT_EQ(texts(r.receivers), texts(ids(c.receivers)));
        EXPECT_EQ(toasts, std::vector<std::string>(c.chunks.size(), "Your request was sent."));
        EXPECT_EQ(app->refreshes, static_cast<int>(c.chunks.size()));
    }
}

TEST_F(ChunkedSendingTest, TheThreeStepOrders) {
    struct Case {
        const char* name;
        bool post, first;
        std::vector<std::string> steps;
    };
    // The first row sets first without post, which shows that first alone brings no app request.
    const Case cases[] = {
        {"server only", false, true, {"server"}},
        {"app request first", true, true, {"app 2", "server"}},
        {"server first", true, false, {"server", "app 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        scriptAppRequests();
        // Replaces the handler that scriptAppRequests has just installed, so it has to come after
        // that call. It logs the server step into the same list as the app requests.
        set.api.handleAction("game", "send_message", [this](const httplib::Request&) {
            order.push_back("server");
            return testserver::amf(rt::Value::object({{"1|fb", true}, {"2|fb", true}}));
        });
        MessageSenderResponse r = sendAndWait(ids(2), c.post, c.first);
        EXPECT_EQ(order, c.steps);
        EXPECT_EQ(r.status, "success");
        EXPECT_EQ(texts(r.receivers), texts(ids(2)));
    }
    // The app request gets the clean ids of the current network, the gift's type and no tokens.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(texts(asked.back().request.receivers), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(asked.back().request.type, (std::vector<std::string>{"gift", "credits"}));
    EXPECT_TRUE(asked.back().request.tokens.isNil());
}

TEST_F(ChunkedSendingTest, OnlyReceiversMarkedTrueAreReachedAndMarkedGifted) {
    Friends::notGiftedFriends() = {"1|fb", "2|fb", "3|fb"};
    // A registered user with a pending gift makes the clearing visible: the flag goes from 1 to 0
    // once 1|fb is reached.
    auto user = std::make_shared<User>();
    user->setGift(1);
    SocialNetwork::registerUser("1|fb", user);
    // Only a boolean true counts. The text "true" for 2 and the false for 3 leave both not gifted,
    // and 99 is dropped because it was not among the receivers.
    set.api.answer(
        "game", "send_message",
        testserver::amf(rt::Value::object({{"1|fb", true}, {"2|fb", "true"}, {"3|fb", false}, {"99|fb", true}})));
    MessageSenderResponse r = sendAndWait(ids(3), false, false);
    EXPECT_EQ(texts(r.receivers), (std::vector<std::string>{"1|fb"})) << "99 was never asked for";
    EXPECT_EQ(Friends::giftedFriends(), (Friends::Ids{"1|fb"}));
    EXPECT_EQ(Friends::notGiftedFriends(), (Friends::Ids{"2|fb", "3|fb"}));
    EXPECT_EQ(user->gift(), 0);
    // Sent again, the friend is not listed twice.
    r = sendAndWait(ids(1), false, false);
    EXPECT_EQ(Friends::giftedFriends(), (Friends::Ids{"1|fb"}));
}

TEST_F(ChunkedSendingTest, AFailingMiddleChunkEndsTheSendingWithTheEarlierReceivers) {
    // Fails the second app request only. As the server is asked first, the second chunk is already
    // on the wire when its app request fails, so two chunks of 49 are sent but only the first 49
    // receivers are reported.
    scriptAppRequests(true, [](int n) { return n != 2; });
    MessageSenderResponse r = sendAndWait(ids(120), true, false);
    EXPECT_EQ(r.status, "failed");
    EXPECT_EQ(texts(r.receivers), texts(ids(49)));
    EXPECT_EQ(chunksOnTheWire(), (std::vector<size_t>{49, 49})) << "the third chunk is never sent";
    EXPECT_EQ(toasts, (std::vector<std::string>{"Your request was sent.", "Your request was not sent."}));
    // The second chunk had passed its server step, so it still brings a reload although its toast
    // reports failure.
    EXPECT_EQ(app->refreshes, 2);

    // App request first: the cancelled chunk stores nothing.
    toasts.clear();
    asked.clear();
    const size_t before = calls("send_message");
    scriptAppRequests(true, [](int) { return false; });
    // With the app request first, its failure comes before the server step, so the number of
    // send_message calls must not grow.
    r = sendAndWait(ids(3), true, true);
    EXPECT_EQ(r.status, "failed");
    EXPECT_EQ(texts(r.receivers), std::vector<std::string>{});
    EXPECT_EQ(calls("send_message"), before);
}

TEST_F(ChunkedSendingTest, ServerFailuresEndTheChunk) {
    scriptAppRequests();
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // Three ways for the server step to fail: no usable transport, a reply holding an error
    // object, and a bare false. Each must end in the same status and a single toast.
    const Case cases[] = {
        {"transport", [this] { set.api.fault("game", "send_message", testserver::Fault{}); }},
        {"error object",
         [this] {
             set.api.answer("game", "send_message",
                            testserver::amf(rt::Value::object({{"error", rt::Value::object({{"code", "1"}})}})));
         }},
        {"empty", [this] { set.api.answer("game", "send_message", testserver::amf(false)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        toasts.clear();
        // Server first, so the spoiled reply is met before the app request that would otherwise
        // succeed.
        MessageSenderResponse r = sendAndWait(ids(2), true, false);
        EXPECT_EQ(r.status, "failed");
        EXPECT_EQ(toasts, (std::vector<std::string>{"Your request was not sent."}));
    }
}

TEST_F(ChunkedSendingTest, OfflineASendingFailsWithItsToastAndNothingGoesOut) {
    scriptAppRequests();
    Settings::OFFLINE_BEHAVIOR = true;
    ASSERT_FALSE(HttpChecker::connectionAvailable());
    std::vector<MessageSenderResponse> answers;
    MessageCenter::sendGift(ids(3), "credits", 1, [&](const MessageSenderResponse& r) { answers.push_back(r); });
    // Checked without running the loop: offline, the answer has to arrive before sendGift returns.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "failed");
    EXPECT_EQ(toasts, (std::vector<std::string>{"Your request was not sent."}));
    EXPECT_TRUE(asked.empty());
    // The loop still runs a little, so a request sent late would be seen by the count below.
    settle();
    EXPECT_EQ(calls("send_message"), 0u);
}

TEST_F(ChunkedSendingTest, AnAppRequestNeverAnsweredFailsAfterTheBoundedWait) {
    scriptAppRequests(false);
    std::vector<MessageSenderResponse> answers;
    MessageCenter::sendGift(
        ids(2), "credits", 1, [&](const MessageSenderResponse& r) { answers.push_back(r); }, true, true);
    ASSERT_EQ(asked.size(), 1u);
    // Stops one millisecond short of the limit, where nothing may be answered yet; the next
    // millisecond must bring the failure. The clock is virtual, so the wait costs no real time.
    run.advance(MessageSender::APP_REQUEST_WAIT_MS - 1);
    EXPECT_TRUE(answers.empty());
    run.advance(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "failed");
    EXPECT_EQ(toasts, (std::vector<std::string>{"Your request was not sent."}));
    // The late answer reaches nobody.
    asked[0].answer(MessageSenderResponse::STATUS_SUCCESS, rt::Value::array({"1|fb"}));
    settle();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(calls("send_message"), 0u);
    // Without a virality queue no request can be made at all.
    MessageSender::appRequest = nullptr;
    MessageCenter::sendGift(
        ids(2), "credits", 1, [&](const MessageSenderResponse& r) { answers.push_back(r); }, true, true);
    // Here too the answer is immediate, with no wait for the time limit.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].status, "failed");
}

TEST_F(ChunkedSendingTest, TwoSendingsBackToBackAreEachAnsweredOnceWithTheirOwnReceivers) {
    scriptAppRequests(false);
    // Labels each answer with its sending, so a mix-up between the two callbacks would show as
    // well as a doubled answer.
    std::vector<std::pair<std::string, MessageSenderResponse>> answers;
    MessageCenter::sendGift(
        ids(2, "a"), "credits", 1,
        [&](const MessageSenderResponse& r) {
            answers.push_back({"first", r});
        },
        true, true);
    MessageCenter::sendGift(
        ids(3, "b"), "credits", 1,
        [&](const MessageSenderResponse& r) {
            answers.push_back({"second", r});
        },
        true, true);
    // The count holds only the queued sending; the one in progress is not included.
    EXPECT_EQ(MessageCenter::waitingSendings(), 1);
    ASSERT_EQ(asked.size(), 1u) << "the second waits for the first";
    EXPECT_EQ(texts(asked[0].request.receivers), (std::vector<std::string>{"a1", "a2"}));
    asked[0].answer("success", rt::Value::array({"a1|fb", "a2|fb"}));
    // The second app request appears only after the first sending has also finished its server
    // step, so the loop has to run here.
    ASSERT_TRUE(waitFor([&] { return asked.size() == 2; }));
    EXPECT_EQ(texts(asked[1].request.receivers), (std::vector<std::string>{"b1", "b2", "b3"}));
    asked[0].answer("success", rt::Value::array({"late|fb"}));  // the first chunk again: nobody hears it
    asked[1].answer("success", rt::Value::array({"b1|fb", "b2|fb", "b3|fb"}));
    // Both sendings must finish in the order they were made, each with its own ids, although the
    // repeated answer carried an id of neither.
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    settle();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, "first");
    EXPECT_EQ(texts(answers[0].second.receivers), texts(ids(2, "a")));
    EXPECT_EQ(answers[1].first, "second");
    EXPECT_EQ(texts(answers[1].second.receivers), texts(ids(3, "b")));
    EXPECT_FALSE(MessageCenter::sending());
}

}  // namespace
