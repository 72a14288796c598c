// The server notifications: each code's texts, the summed invitation bonus,
// one at a time in the message box with the viewed report, a duplicate id, a
// report that fails or gets no answer, a broken e-mail field; and the picture
// of one in the box.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "GameApi.h"
#include "IFwApplication.h"
#include "MailFixture.h"
#include "ProductVariants.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "controller/messages/Notifications.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "testserver/Encoding.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// Builds one record in the shape Notifications::parse reads. The params are a single string whose
// fields are split by "|" and whose meaning depends on the code: "250|credits" under code 55 is an
// amount and a currency.
rt::Value note(const std::string& id, int code, const std::string& params) {
    return rt::Value::object({{"id", id}, {"code", code}, {"params", params}});
}

class NotificationTextsTest : public MailTest {};

TEST_F(NotificationTextsTest, EachCodeGetsItsText) {
    // The text for a bonus link collected earlier contains a local time, so the zone is pinned:
    // 1798700000 is 2026-12-31 06:53:20 in UTC and would read differently elsewhere. tzset makes
    // the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    std::vector<std::string> completed;
    Notifications::setPromoAsCompleted = [&](const std::string& code) { completed.push_back(code); };
    struct Case {
        int code;
        const char* params;
        const char* text;
        bool completesEmail;
    };
    // Under code 50 a leading 1 means expired; otherwise a non-zero second field is the time of an
    // earlier collection, and an amount of 1 gives the singular "credit". Under code 55 the amount
    // decides: -1 is the own coupon, 0 no luck, above 0 a win. Under code 60 a third field that is
    // not JSON, has no credits or is an array falls back to the plain thanks and still completes
    // the promo, but a fourth field turns even "success" into the already confirmed text.
    const Case cases[] = {
        {50, "0|0|500|credits", "Your bonus link gave you 500 credits!", false},
        {50, "0|1798700000|1|credits", "You already collected this bonus link on 2026-12-31 06:53:20 and got 1 credit.",
         false},
        {50, "1|0|500|credits", "This bonus link has expired.", false},
        {55, "-1|credits", "You cannot use your own coupon.", false},
        {55, "0|credits", "No luck with this coupon this time.", false},
        {55, "250|credits", "Congratulations! Your coupon won 250 credits.", false},
        {60, "success|x", "Your e-mail address is confirmed. Thank you!", true},
        {60, "success|x|{\"credits\":300}", "Your e-mail address is confirmed: 300 credits are yours!", true},
        {60, "success|x|not json", "Your e-mail address is confirmed. Thank you!", true},
        {60, "success|x|{\"coins\":3}", "Your e-mail address is confirmed. Thank you!", true},
        {60, "success|x|[1,2]", "Your e-mail address is confirmed. Thank you!", true},
        {60, "failed|x", "This e-mail address was already confirmed.", false},
        {60, "success|x|y|z", "This e-mail address was already confirmed.", false},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        Notifications::reset();
        completed.clear();
        // The recorder is installed again after reset, so the check below does not depend on what
        // reset does to the hook.
        Notifications::setPromoAsCompleted = [&](const std::string& code) { completed.push_back(code); };
        // A fresh id for each case keeps the duplicate check from dropping a record because of an
        // earlier case.
        Notifications::parse(rt::Value::array({note(std::to_string(++id), c.code, c.params)}));
        ASSERT_EQ(Notifications::queue().size(), 1u);
        EXPECT_EQ(Notifications::queue().front().message(), c.text);
        EXPECT_EQ(Notifications::queue().front().title(), "Message");
        EXPECT_EQ(Notifications::queue().front().code(), c.code);
        // The promo code "get_email" must be reported exactly once on success, and the list must
        // stay empty in the other cases.
        EXPECT_EQ(completed, c.completesEmail ? std::vector<std::string>{"get_email"} : std::vector<std::string>{});
    }
    // The zone is process-wide, so the variable is removed again before other tests run.
    unsetenv("TZ");
    tzset();
}

TEST_F(NotificationTextsTest, InvitationBonusesAreSummedIntoOneNotificationAfterTheOthers) {
    // The records come as an object here and as an array elsewhere; parse takes both and goes
    // through the values. A record without params and a value that is no record are skipped
    // without losing the ones around them.
    Notifications::parse(rt::Value::object({
        {"a", note("7", 21, "100|1")},
        {"b", note("8", 55, "0|credits")},
        {"c", note("9", 21, "200|2")},
        {"d", note("10", 30, "")},     // declared, ignored
        {"e", note("11", 99, "1|2")},  // unknown, ignored
        {"f", note("12", 21, "50|1")},
        {"g", rt::Value::object({{"id", "13"}, {"code", 55}})},  // no params
        {"h", "not a record"},
    }));
    ASSERT_EQ(Notifications::queue().size(), 2u);
    EXPECT_EQ(Notifications::queue()[0].ids(), "8");
    // Code 21 carries credits and friends: 100 + 200 + 50 = 350 credits and 1 + 2 + 1 = 4 friends.
    // The sum is queued last although id 7 was read first, and it keeps the three ids joined by
    // commas.
    const Notification& summed = Notifications::queue()[1];
    EXPECT_EQ(summed.code(), Notifications::NOTIFICATION_INVITE_FRIEND_BONUS);
    EXPECT_EQ(summed.ids(), "7,9,12");
    EXPECT_EQ(summed.message(), "4 invited friends joined the game: you get 350 credits!");
    // Friends adding up to 0 make no notification; nothing at all logs and changes nothing.
    Notifications::parse(rt::Value::array({note("20", 21, "100|0")}));
    Notifications::parse(nullptr);
    EXPECT_EQ(Notifications::queue().size(), 2u);
}

TEST_F(NotificationTextsTest, AnIdAlreadyQueuedIsNotQueuedAgain) {
    rt::Value records = rt::Value::array({note("1", 55, "0|credits"), note("2", 21, "10|1")});
    Notifications::parse(records);
    Notifications::parse(records);
    EXPECT_EQ(Notifications::queue().size(), 2u);
    // Id 2 is already queued and must not count towards the new sum. What is left is id 3 alone,
    // which becomes an entry of its own instead of being added to the queued bonus.
    Notifications::parse(rt::Value::array({note("2", 21, "10|1"), note("3", 21, "5|1")}));
    ASSERT_EQ(Notifications::queue().size(), 3u);
    EXPECT_EQ(Notifications::queue()[2].ids(), "3");
}

class NotificationQueueTest : public MailTest {
protected:
    // The test server is given the same two records that are parsed, so the ids reported later are
    // ones it knows. They are parsed directly, without a request for the user's data.
    void SetUp() override {
        MailTest::SetUp();
        set.spins.setUserNotifications(
            rt::Value::array({note("31", 55, "250|credits"), note("32", 50, "1|0|0|credits")}));
        Notifications::parse(set.spins.userNotifications());
    }
    // Counts the requests that reached the server, not the calls of reportViewed, which may send
    // nothing.
    size_t reports() const { return set.api.calls("game", "notificationViewed").size(); }
};

TEST_F(NotificationQueueTest, OneAtATimeEachReportedThenTheUserReloadedThenTheNext) {
    Notifications::showNextNotification();
    ASSERT_TRUE(Notifications::onScreen());
    EXPECT_EQ(Notifications::onScreen()->ids(), "31");
    Notifications::showNextNotification();  // one on screen already: nothing
    // Showing moves a notification out of the queue: 31 is on screen and only 32 still waits.
    EXPECT_EQ(Notifications::queue().size(), 1u);
    Notifications::reportViewed();
    Notifications::reportViewed();  // a second close while the report runs: one report
    EXPECT_EQ(Notifications::onScreen()->ids(), "31") << "the next waits for the server";
    // The reload of the user marks the end of a report. Waiting for it lets the answer to 31
    // arrive, after which 32 is already on screen.
    ASSERT_TRUE(waitFor([&] { return app->refreshes == 1; }));
    EXPECT_EQ(set.api.calls("game", "notificationViewed").front().param("notificationId"), "31");
    ASSERT_TRUE(Notifications::onScreen());
    EXPECT_EQ(Notifications::onScreen()->ids(), "32");
    Notifications::reportViewed();
    ASSERT_TRUE(waitFor([&] { return app->refreshes == 2; }));
    EXPECT_FALSE(Notifications::onScreen());
    EXPECT_EQ(reports(), 2u);
    // Reported in this run: parsed again, it is not shown again.
    Notifications::parse(rt::Value::array({note("31", 55, "250|credits")}));
    EXPECT_TRUE(Notifications::queue().empty());
}

TEST_F(NotificationQueueTest, AReportThatFailsOrGetsNoAnswerLetsTheQueueMoveOn) {
    // The fault makes the server fail this action; the user is reloaded and 32 follows just as
    // after a good answer.
    set.api.fault("game", "notificationViewed", testserver::Fault{});
    Notifications::showNextNotification();
    Notifications::reportViewed();
    ASSERT_TRUE(waitFor([&] { return app->refreshes == 1; }));
    ASSERT_TRUE(Notifications::onScreen());
    EXPECT_EQ(Notifications::onScreen()->ids(), "32");
    // No answer at all: after the bounded wait the queue moves on, and the late answer changes nothing.
    auto release = std::make_shared<std::atomic<bool>>(false);
    // The handler runs on a server thread and may outlive the test body, so both flags are atomic
    // and are shared by pointer, not captured by reference.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    set.api.handleAction("game", "notificationViewed", [release, answered](const httplib::Request&) {
        // The wait ends after 500 steps of 10 ms, about 5 s, so a check that fails before the
        // release cannot hold the server thread for good.
        for (int i = 0; i < 500 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        *answered = true;
        return testserver::amf(rt::Value::object({{"result", true}}));
    });
    Notifications::reportViewed();
    // Stops one millisecond short of the limit, where 32 must still be on screen; the next
    // millisecond ends the wait.
    run.advance(Notifications::VIEWED_WAIT_MS - 1);
    EXPECT_TRUE(Notifications::onScreen());
    run.advance(1);
    EXPECT_EQ(app->refreshes, 2);
    EXPECT_FALSE(Notifications::onScreen());
    *release = true;
    ASSERT_TRUE(waitFor([&] { return answered->load(); }));
    // The flag is set before the answer is sent, so some more time is needed for the late answer
    // to arrive and prove that it causes no third reload.
    settle(200);
    EXPECT_EQ(app->refreshes, 2);
}

// The box on screen over the popups' stage, the test server behind the report.
class NotificationBoxTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        CoreWiring::gameApi();
        // The key is read at each call, so the link may be set before the player's key is put into
        // the user below.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(set.start());
        // The address is taken from the server once it has started.
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", set.api.baseUrl());
        // The own player of the set, whose account holds the notifications.
        Framework::user().set("authKey", set.playerKey());
        set.spins.setUserNotifications(
            rt::Value::array({note("31", 55, "250|credits"), note("32", 50, "1|0|0|credits")}));
        Notifications::parse(set.spins.userNotifications());
    }
    // The server is stopped last, so it is still running while the fixture takes the application
    // down.
    void TearDown() override {
        SystemDialogFixture::TearDown();
        set.stop();
    }
    // Draws a frame at each poll, so the stage moves on together with the requests while the test
    // waits.
    bool waitFor(const std::function<bool()>& done) {
        return pumpUntil(run, [&] {
            frames(1);
            return done();
        });
    }
    // Presses and releases at the centre of the button, with its bounds taken in the stage's
    // coordinates. The tap thus goes through the engine's input like a real one, instead of
    // calling the close handler.
    void tapOk() {
        auto ok = Message::getInstance()->part(Message::SIMPLE, "buttonOk");
        ASSERT_TRUE(ok);
        rt::Rect r = ok->getBounds(list.get());
        engine->input().mouseDown(r.x + r.width / 2, r.y + r.height / 2);
        engine->input().mouseUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::string shownText() { return textOf(Message::getInstance()->part(Message::SIMPLE, "txtBasic")); }
    size_t reports() const { return set.api.calls("game", "notificationViewed").size(); }
    testserver::ServerSet set;
};

TEST_F(NotificationBoxTest, ATapOnOkReportsTheNotificationAndTheNextFollows) {
    Notifications::showNextNotification();
    settle();
    EXPECT_EQ(shownText(), "Congratulations! Your coupon won 250 credits.");
    tapOk();
    ASSERT_TRUE(waitFor([&] { return set.mail.viewed().size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return shownText() == "This bonus link has expired."; }));
    // The second text is on screen by now, yet only 31 is reported: showing a notification does
    // not report it, closing it does.
    EXPECT_EQ(set.mail.viewed(), std::vector<std::string>{"31"});
    EXPECT_TRUE(ServerUiLinks::get().messageVisible());
    tapOk();
    ASSERT_TRUE(waitFor([&] { return set.mail.viewed().size() == 2; }));
    EXPECT_EQ(set.mail.viewed(), (std::vector<std::string>{"31", "32"}));
    ASSERT_TRUE(waitFor([&] { return !Notifications::onScreen(); }));
    EXPECT_EQ(set.spins.userNotifications().size(), 0u) << "the server let them go";
}

TEST_F(NotificationBoxTest, ANotificationInTheMessageBox) {
    Notifications::showNextNotification();
    // A fixed number of frames brings the box to the same state in each run before it is compared
    // with the stored picture.
    frames(30);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "server_notification"));
}

}  // namespace
