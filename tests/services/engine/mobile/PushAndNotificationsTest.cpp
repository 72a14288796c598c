/*
 * Checks remote push registration and local notifications through their wrappers, with the desktop
 * services acting as the device. For remote push a token arrives by event, is stored in Statistic
 * and is reported to a loopback game server once the player's profile has loaded. For local
 * notifications the wrapper asks for permission at start, and scheduling works only while it is
 * granted. Answers come through the run loop, so a test has to pump or advance it before it looks
 * at the result.
 */
#include <gtest/gtest.h>

#include "engine/events/FwEventType.h"
#include "engine/mobile/MobileLocalNotificationsExtended.h"
#include "engine/mobile/MobilePushExtended.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/FwUser.h"
#include "rt/platform/DesktopLocalNotifications.h"
#include "rt/platform/DesktopPush.h"
#include "support/MobileFixture.h"
#include "support/NetWait.h"
#include "testserver/GameApiServer.h"

namespace {

// The device-identifier reports reach a game API on loopback.
class RemotePushTest : public MobileFixture {
protected:
    // The server has to be running before its address is known, and the address must be in the
    // settings before a report is sent.
    void SetUp() override {
        MobileFixture::SetUp();
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
    }
    // Waits with a condition that never becomes true, so the full time passes and an unwanted
    // report has the chance to arrive before the count is taken.
    size_t reports() {
        pumpUntil(
            *run, [] { return false; }, 30);
        return api->calls("game", "saveReclamIds").size();
    }
    // Declared before api, which is built on it. Members are destroyed in reverse order, so api
    // goes first.
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
};

// Creating the wrapper initialises the service exactly once. isEnabled() follows the device's
// present setting and is not fixed at start.
TEST_F(RemotePushTest, InitialisesWithTheMobileSettingsKeys) {
    MobilePushExtended& push = MobilePushExtended::getInstance();
    auto* service = rt::NativeServices::desktopPush();
    EXPECT_EQ(service->initialisations(), 1);
    EXPECT_EQ(service->appKey(), SettingsMobile::GAME_THRIVE_APP_KEY());
    EXPECT_EQ(service->senderId(), SettingsMobile::GCM_PROJECT_NUMBER());
    EXPECT_TRUE(push.isEnabled());
    service->setEnabled(false);  // turned off in the device's settings
    EXPECT_FALSE(push.isEnabled());
}

// A token that arrives too early is held, and a newer one replaces it, so the single report after
// the profile loads carries "second". Later registrations skip the wait because the player is
// already known.
TEST_F(RemotePushTest, ATokenBeforeTheProfileIsReportedOnceItLoads) {
    MobilePushExtended& push = MobilePushExtended::getInstance();
    push.registerForNotifications();
    EXPECT_FALSE(push.token().has_value());  // the answer comes by event
    run->pump();
    rt::NativeServices::desktopPush()->setToken("second");
    push.registerForNotifications();
    run->pump();
    EXPECT_EQ(push.token(), std::string("second"));
    EXPECT_EQ(Statistic::mobile_push_token(), "second");
    // Two tokens have come in, but without a profile neither was sent.
    EXPECT_EQ(reports(), 0u);

    EventDispatcherFW::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);
    // Ends as soon as the report is there, unlike reports(), which uses up its whole time.
    ASSERT_TRUE(pumpUntil(*run, [&] { return api->calls("game", "saveReclamIds").size() == 1; }));
    EXPECT_EQ(api->calls("game", "saveReclamIds")[0].param("nid"), "second");
    EventDispatcherFW::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);
    // The second load event must not send the token again.
    EXPECT_EQ(reports(), 1u);  // the listener went with the report

    EXPECT_TRUE(FwUser::own().inited());
    push.registerForNotifications();  // the player is known now: reported at once
    run->pump();
    ASSERT_TRUE(pumpUntil(*run, [&] { return api->calls("game", "saveReclamIds").size() == 2; }));
}

// The profile is loaded first, so a token would be reported at once. That no report comes is then
// due to the failure alone.
TEST_F(RemotePushTest, AFailedRegistrationIsOnlyLogged) {
    // Called so that the own user exists when the load event below goes out.
    FwUser::own();
    EventDispatcherFW::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);  // the own profile has loaded
    MobilePushExtended& push = MobilePushExtended::getInstance();
    // The next registration answers with this error, and the log joins its two parts as
    // code=message.
    rt::NativeServices::desktopPush()->failRegistration("7", "SERVICE_NOT_AVAILABLE");
    push.registerForNotifications();
    run->pump();
    EXPECT_EQ(logged("MobilePushExtended::onRegFailed, 7=SERVICE_NOT_AVAILABLE"), 1u);
    EXPECT_FALSE(push.token().has_value());
    EXPECT_EQ(reports(), 0u);
}

// The wrapper must exist before the delivery, since it is what listens. The payload is written as
// "key: value" pairs, with badge before title although title was given first.
TEST_F(RemotePushTest, IncomingPushesAreOnlyLogged) {
    MobilePushExtended::getInstance();
    rt::NativeServices::desktopPush()->deliver("foreground", rt::Value::object({{"title", "Bonus!"}, {"badge", 2}}));
    EXPECT_EQ(logged("MobilePushExtended::foregroundNotification payload: "), 1u);
    EXPECT_EQ(logged("badge: 2, title: Bonus!"), 1u);
}

// The log tells two situations apart: push that the platform does not support, and push that is
// supported but whose notifications are not available.
TEST_F(RemotePushTest, WhereItCannotStartNothingHappens) {
    struct Case {
        const char* name;
        bool standalone, supported, available;
        const char* log;
    };
    const Case cases[] = {
        {"desktop developer build", true, true, true, "push is not supported on this platform"},
        {"unsupported", false, false, true, "push is not supported on this platform"},
        {"notifications unavailable", false, true, false, "Notifications are disabled!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobilePushExtended::reset();
        rt::NativeServices::reset();
        Debug::reset();
        Settings::STANDALONE = c.standalone;
        // Fetched after the reset, so the settings and counters belong to the service of this
        // case.
        auto* service = rt::NativeServices::desktopPush();
        service->setSupported(c.supported);
        service->setAvailable(c.available);
        MobilePushExtended& push = MobilePushExtended::getInstance();
        EXPECT_EQ(logged(c.log), 1u);
        EXPECT_FALSE(push.isEnabled());
        push.registerForNotifications();  // a promotion's request changes nothing
        run->pump();
        // Zero on both counters shows that the later request for registration did not start the
        // service either.
        EXPECT_EQ(service->initialisations(), 0);
        EXPECT_EQ(service->registrations(), 0);
    }
}

// Records the two notification events as "type data" texts, so that tests can compare them as a
// list.
class LocalNotificationsTest : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        // The listeners are added before a test creates the wrapper, so the first change of
        // permission is caught too.
        for (auto type : {FwEventType::LOCAL_NOTIFICATION_RECEIVED, FwEventType::LOCAL_NOTIFICATION_STATUS_CHANGED})
            EventDispatcherFW::addEventListener(
                type, [this](const FwEvent& e) { events.push_back(e.type + " " + e.data.toString()); });
    }
    static rt::DesktopLocalNotifications& device() { return *rt::NativeServices::desktopLocalNotifications(); }
    // The wrapper, with the permission granted.
    MobileLocalNotificationsExtended& granted() {
        // The first call sends the permission request, and the pump delivers the device's
        // automatic answer.
        auto& n = MobileLocalNotificationsExtended::getInstance();
        run->pump();
        return n;
    }
    std::vector<std::string> events;
};

// The journal fixes the order: the listener is set before the permission is requested, so the
// answer has a receiver. The permission counts only after the loop has run.
TEST_F(LocalNotificationsTest, StartsByAskingForPermission) {
    auto& n = MobileLocalNotificationsExtended::getInstance();
    EXPECT_EQ(journalOf("notifications"),
              (std::vector<std::string>{"notifications.isSupported", "notifications.setListener", "notifications.setup",
                                        "notifications.requestAuthorisation"}));
    EXPECT_FALSE(n.isAuthorized());
    run->pump();
    EXPECT_TRUE(n.isAuthorized());
    EXPECT_TRUE(device().registered());
    EXPECT_EQ(events, std::vector<std::string>{"FwEventType::LOCAL_NOTIFICATION_STATUS_CHANGED authorised"});
    // A later refusal is taken over as well and undoes the registration with the device.
    device().answer(false);
    EXPECT_TRUE(n.isDenied());
    EXPECT_FALSE(device().registered());
}

// Delays are given in seconds, while the test clock advances in milliseconds.
TEST_F(LocalNotificationsTest, ScheduledCancelledAndFiredOnTheClock) {
    auto& n = granted();
    n.scheduleNotification(1, 3600, "Come back", "Your bonus is ready", std::string("Play"),
                           rt::Value::object({{"reminder", 1}}));
    n.scheduleNotification(2, 60, "Plain", "No extras");
    n.scheduleNotification(3, 120, "Soon", "gone", std::string(""));
    n.cancelLocalNotification(3);
    // The list is ordered by due time, not by scheduling: id 2 at 60 s comes before id 1 at 3600
    // s, and the cancelled id 3 is gone.
    auto pending = device().pending();
    ASSERT_EQ(pending.size(), 2u);
    const auto& plain = pending[0].notification;
    EXPECT_EQ(plain.id, 2);
    // A label or payload that was not given stays unset and does not become an empty text.
    EXPECT_FALSE(plain.alertLabel.has_value());
    EXPECT_FALSE(plain.payload.has_value());
    const auto& full = pending[1].notification;
    EXPECT_EQ(full.body, "Your bonus is ready");
    EXPECT_EQ(full.alertLabel, std::string("Play"));
    // The object travels as compact JSON text, which is the form the device returns on opening.
    EXPECT_EQ(full.payload, std::string(R"({"reminder":1})"));

    run->advance(60 * 1000);
    ASSERT_EQ(device().delivered().size(), 1u);
    EXPECT_EQ(device().delivered()[0].id, 2);
    // The clock now stands at 3660 s, past the 3600 s of id 1.
    run->advance(3600 * 1000);
    ASSERT_EQ(device().delivered().size(), 2u);

    // the payload the device hands back goes on unchanged
    events.clear();
    EXPECT_TRUE(device().open(1));
    EXPECT_EQ(events, std::vector<std::string>{R"(FwEventType::LOCAL_NOTIFICATION_RECEIVED {"reminder":1})"});

    n.scheduleNotification(4, 10, "a");
    n.scheduleNotification(5, 20, "b");
    n.cancelAllNotifications();
    run->advance(60 * 1000);
    // Both new ones were due within 20 s, so after a minute the count would be 4 had they not been
    // cancelled.
    EXPECT_EQ(device().delivered().size(), 2u);
}

// The permission is checked at the moment of each call. A request made before the answer is
// dropped, not queued, so nothing fires after the grant.
TEST_F(LocalNotificationsTest, WithoutPermissionNothingIsKeptForLater) {
    // Turns off the automatic answer, which leaves the permission open until answer() is called.
    device().setAutoAnswer(std::nullopt);
    auto& n = MobileLocalNotificationsExtended::getInstance();
    n.scheduleNotification(1, 10, "early");
    device().answer(true);
    EXPECT_TRUE(n.isAuthorized());
    run->advance(60 * 1000);
    EXPECT_TRUE(device().pending().empty());
    EXPECT_TRUE(device().delivered().empty());

    n.scheduleNotification(2, 10, "kept");
    device().answer(false);  // withdrawn: cancelling is a no-op too
    n.cancelLocalNotification(2);
    // The entry scheduled while permission was granted is still there, because the cancel did not
    // reach the device.
    EXPECT_EQ(device().pending().size(), 1u);
}

// No permission request is made here, and a grant from the device's side does not make scheduling
// work.
TEST_F(LocalNotificationsTest, UnsupportedDoesNothing) {
    device().setSupported(false);
    auto& n = MobileLocalNotificationsExtended::getInstance();
    device().answer(true);  // even a granted permission
    n.scheduleNotification(1, 10, "x");
    EXPECT_TRUE(device().pending().empty());
    EXPECT_EQ(device().authorisationRequests(), 0);
}

// The ability is asked for on each call, so a change after the start takes effect. When it is
// missing, the result is false and the device is not called at all.
TEST_F(LocalNotificationsTest, DeviceSettingsOpenOnlyWhereTheyCan) {
    auto& n = granted();
    EXPECT_FALSE(n.openDeviceSettings());
    EXPECT_TRUE(journalOf("notifications.openDeviceSettings").empty());
    device().setCanOpenSettings(true);
    EXPECT_TRUE(n.openDeviceSettings());
    EXPECT_TRUE(device().settingsOpened());
}

}  // namespace
