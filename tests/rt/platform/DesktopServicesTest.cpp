/*
 * Exercises the desktop versions of the device id, local notifications and push, and the journal
 * the services share. Delayed work runs on a Runtime with a virtual clock, so nothing falls due
 * until a test advances or pumps it. The device id is kept in a file under the storage root, which
 * the fixture points at a temporary folder. Static state is reset before and after every test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"
#include "rt/platform/DesktopDeviceId.h"
#include "rt/platform/DesktopLocalNotifications.h"
#include "rt/platform/DesktopPush.h"
#include "rt/platform/NativeServices.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        dir.useAsStorageRoot();
        run = std::make_unique<rt::Runtime>(testsupport::virtualClock());
    }
    void TearDown() override {
        // Static state is reset while the Runtime still exists; the temporary folder, a member,
        // goes last.
        rt::StaticState::resetAll();
        run.reset();
    }
    static std::string idNow() { return rt::DesktopDeviceId().deviceUniqueId().value_or("<none>"); }

    TempDir dir;
    std::unique_ptr<rt::Runtime> run;
};

TEST_F(DesktopServicesTest, DeviceIdIsStablePerStorageFolder) {
    std::string first = idNow();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(idNow(), first);  // a later start of the same folder

    struct stat st {};
    ASSERT_EQ(::stat(rt::DesktopDeviceId::idFile().c_str(), &st), 0);
    // 0777 keeps just the permission bits; 0600 lets the owner read and write and nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    TempDir other;
    other.useAsStorageRoot();
    std::string second = idNow();
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, first);
    // Going back to the first folder shows that the second id did not replace the first.
    dir.useAsStorageRoot();
    EXPECT_EQ(idNow(), first);
}

TEST_F(DesktopServicesTest, ABrokenIdFileGetsAFreshId) {
    rt::Storage::makeDirs(dir.path() + "/device");
    // The file exists but holds no usable id. The second idNow() below proves that the new id was
    // stored, not made afresh on each call.
    rt::Storage::writeFileAtomic(dir.path() + "/device/id", std::string_view("null"));
    std::string id = idNow();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(idNow(), id);
}

TEST_F(DesktopServicesTest, ASilentDeviceGivesNoId) {
    rt::DesktopDeviceId device;
    device.setAnswering(false);
    EXPECT_FALSE(device.deviceUniqueId().has_value());
    device.setAnswering(true);
    EXPECT_TRUE(device.deviceUniqueId().has_value());
}

TEST_F(DesktopServicesTest, NotificationsFireOnTheClock) {
    rt::DesktopLocalNotifications n;
    std::vector<std::string> opened;
    n.setListener({[&](const std::string& p) { opened.push_back(p); }, nullptr});
    // The fourth value is a delay in seconds: 5 gives dueMs 5000 and puts id 2 ahead of ids 1 and
    // 3.
    n.notify({1, "t1", "b1", 10, std::nullopt, std::string(R"({"k":1})")});
    n.notify({2, "t2", "b2", 5, std::nullopt, std::nullopt});
    n.notify({3, "t3", "b3", 20, std::nullopt, std::nullopt});
    ASSERT_EQ(n.pending().size(), 3u);
    EXPECT_EQ(n.pending()[0].notification.id, 2);  // soonest first
    EXPECT_DOUBLE_EQ(n.pending()[0].dueMs, 5000);

    run->advance(4999);
    EXPECT_TRUE(n.delivered().empty());
    run->advance(1);
    ASSERT_EQ(n.delivered().size(), 1u);
    EXPECT_EQ(n.delivered()[0].id, 2);

    n.cancel(3);
    // The clock stands at 5000, so the new id 1 is due at 35000. The next advance reaches 15000,
    // past the old due time of 10000, and delivers nothing; the one after it reaches 35000 and
    // also passes id 3's cancelled 20000.
    n.notify({1, "again", "b", 30, std::nullopt, std::nullopt});  // replaces the pending one
    run->advance(10000);
    EXPECT_EQ(n.delivered().size(), 1u);
    run->advance(20000);
    ASSERT_EQ(n.delivered().size(), 2u);
    EXPECT_EQ(n.delivered()[1].title, "again");
    EXPECT_TRUE(n.pending().empty());

    EXPECT_TRUE(n.open(2));
    EXPECT_FALSE(n.open(3));  // cancelled, never delivered
    // Id 2 was sent without a payload, which the listener hears as an empty string; the refused
    // open(3) adds no entry.
    EXPECT_EQ(opened, std::vector<std::string>{""});
}

TEST_F(DesktopServicesTest, CancelAllStopsEveryPendingNotification) {
    rt::DesktopLocalNotifications n;
    n.notify({1, "", "", 1, std::nullopt, std::nullopt});
    n.notify({2, "", "", 2, std::nullopt, std::nullopt});
    n.cancelAll();
    run->advance(5000);
    EXPECT_TRUE(n.delivered().empty());
}

TEST_F(DesktopServicesTest, PermissionIsAnsweredOnTheNextTurn) {
    rt::DesktopLocalNotifications n;
    std::vector<std::string> statuses;
    n.setListener({nullptr, [&](const std::string& s) { statuses.push_back(s); }});
    n.requestAuthorisation();
    EXPECT_EQ(n.authorisationStatus(), rt::LocalNotificationService::NOT_DETERMINED);
    run->pump();
    EXPECT_EQ(n.authorisationStatus(), rt::LocalNotificationService::AUTHORISED);
    // Unlike the request above, this reaches the listener without a pump.
    n.answer(false);  // withdrawn in the device's settings
    EXPECT_EQ(statuses, (std::vector<std::string>{"authorised", "denied"}));
}

TEST_F(DesktopServicesTest, PushTokenComesLaterByEvent) {
    rt::DesktopPush push;
    std::vector<std::string> got;
    rt::PushService::Listener l;
    l.tokenRegistered = [&](const std::string& t) { got.push_back("token " + t); };
    l.registrationFailed = [&](const std::string& id, const std::string& m) {
        got.push_back("failed " + id + "=" + m);
    };
    push.setListener(l);
    push.registerForNotifications();
    EXPECT_TRUE(got.empty());
    run->pump();
    // Scripted only after the pump has delivered the first token, so each registration has its own
    // outcome.
    push.failRegistration("3", "no service");
    push.registerForNotifications();
    run->pump();
    EXPECT_EQ(got, (std::vector<std::string>{"token desktop-push-token", "failed 3=no service"}));
}

TEST_F(DesktopServicesTest, AnAnswerAfterTheStandInIsGoneIsDropped) {
    auto push = std::make_unique<rt::DesktopPush>();
    bool called = false;
    rt::PushService::Listener l;
    l.tokenRegistered = [&](const std::string&) { called = true; };
    push->setListener(l);
    push->registerForNotifications();
    // The answer is still queued when its sender dies; the queued turn must not reach the freed
    // object or its listener.
    push.reset();
    run->pump();
    EXPECT_FALSE(called);
}

TEST_F(DesktopServicesTest, JournalKeepsTheOrderOfCallsAcrossServices) {
    rt::NativeServices::push().isSupported();
    rt::NativeServices::device().setDisplayMode("fullscreen");
    EXPECT_EQ(rt::NativeServices::journal(),
              (std::vector<std::string>{"push.isSupported", "device.setDisplayMode fullscreen"}));
    rt::NativeServices::reset();
    EXPECT_TRUE(rt::NativeServices::journal().empty());
}

}  // namespace
