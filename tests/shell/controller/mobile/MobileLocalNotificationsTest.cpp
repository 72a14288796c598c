/*
 * Drives addRetentionNotification, which chooses a text for each reminder, remembers the choice in
 * the shared store and schedules the result on the desktop notification service. The fixture first
 * installs texts for the reminders' stems and lets the permission arrive, because scheduling
 * depends on both. The tests replace the pick hook to steer the choice, then compare the pending
 * notifications with the stems read back from the store.
 */
#include <gtest/gtest.h>

#include <map>

#include "Framework.h"
#include "controller/mobile/MobileLocalNotifications.h"
#include "engine/classes/Locale.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/mobile/MobileLocalNotificationsExtended.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "rt/platform/DesktopLocalNotifications.h"
#include "rt/platform/NativeServices.h"
#include "support/MobileFixture.h"

namespace {

class RetentionTest : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        SharedObjectManager::init("air.test.slots");
        Settings::setSetting("NETWORK", "gst");
        Settings::setSetting("LANGUAGE", "en");
        rt::Value tokens = rt::Value::object();
        // A stem plus 1 names the title token and plus 2 the body token, so push_mob_hour_2_ has
        // its title under push_mob_hour_2_1. Each text carries its own stem, which shows a test
        // the variant that was scheduled.
        for (const auto& r : MobileLocalNotifications::reminders())
            for (const char* stem : r.stems) {
                tokens.set(std::string(stem) + "1",
                           rt::Value::object({{"all", rt::Value::object({{"en", std::string("T ") + stem}})}}));
                tokens.set(std::string(stem) + "2",
                           rt::Value::object({{"all", rt::Value::object({{"en", std::string("Hi {0}, ") + stem}})}}));
            }
        Locale::setGameTokens(tokens);
        // The permission is granted on the next turn of the loop.
        MobileLocalNotificationsExtended::getInstance();
        run->pump();
    }
    static rt::DesktopLocalNotifications& device() { return *rt::NativeServices::desktopLocalNotifications(); }
    // Two pending entries with the same id would collapse into the later one here, so a size of 4
    // means four different ids.
    static std::map<int, rt::LocalNotificationService::Notification> pendingById() {
        std::map<int, rt::LocalNotificationService::Notification> out;
        for (const auto& p : device().pending()) out[p.notification.id] = p.notification;
        return out;
    }
    static std::string stored(const char* key) { return SharedObjectManager::getData(key).toString(); }
};

TEST_F(RetentionTest, FourRemindersWithTheirIdsDelaysAndTexts) {
    struct Case {
        const char* mode;
        double delays[4];
    };
    const Case cases[] = {
        {"PRODUCTION", {3600, 86400, 259200, 604800}},
        {"DEVELOP", {120, 120, 120, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Settings::setSetting("MODE", c.mode);
        Framework::user().setFirstName("Ada");
        MobileLocalNotifications::pick = [](int) { return 0; };
        MobileLocalNotifications::addRetentionNotification();
        auto pending = pendingById();
        ASSERT_EQ(pending.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const auto& r = MobileLocalNotifications::reminders()[i];
            // The subscript inserts a blank notification for a missing id, and its empty title
            // then fails the comparison below.
            const auto& n = pending[static_cast<int>(r.id)];
            EXPECT_EQ(r.id, i + 1);
            EXPECT_DOUBLE_EQ(n.delaySeconds, c.delays[i]);
            // The second mode starts with stems remembered from the first, so the expected text is
            // built from whatever stem is stored now, not from a fixed variant.
            const std::string stem = stored(r.storedKey);
            EXPECT_EQ(n.title, "T " + stem);
            EXPECT_EQ(n.body, "Hi Ada, " + stem);
            EXPECT_FALSE(n.alertLabel.has_value());
            EXPECT_FALSE(n.payload.has_value());
        }
    }
    EXPECT_EQ(stored("PREV_LOCAL_PUSH_1").substr(0, 13), "push_mob_hour");
    EXPECT_EQ(stored("PREV_LOCAL_PUSH_4").substr(0, 13), "push_mob_day7");
}

TEST_F(RetentionTest, EachReminderNeverRepeatsItsLastTextAndOddStoredValuesLeaveThree) {
    std::vector<int> offered;
    // Taking the last entry instead of the first shows that the whole offered range is usable, and
    // the recorded n tells how many variants were left.
    MobileLocalNotifications::pick = [&offered](int n) {
        offered.push_back(n);
        return n - 1;
    };
    MobileLocalNotifications::addRetentionNotification();  // fresh device: three each
    EXPECT_EQ(offered, (std::vector<int>{3, 3, 3, 3}));
    for (int round = 0; round < 5; ++round) {
        std::string before = stored("PREV_LOCAL_PUSH_2");
        offered.clear();
        MobileLocalNotifications::addRetentionNotification();
        EXPECT_EQ(offered, (std::vector<int>{2, 2, 2, 2}));
        EXPECT_NE(stored("PREV_LOCAL_PUSH_2"), before);
    }
    // A stem that is not in the reminder's list and a value that is not a string exclude nothing,
    // so reminders 3 and 4 are offered three texts again while 1 and 2 still get two.
    SharedObjectManager::setData("PREV_LOCAL_PUSH_3", rt::Value("push_from_an_older_build_"));
    SharedObjectManager::setData("PREV_LOCAL_PUSH_4", rt::Value(7));
    offered.clear();
    MobileLocalNotifications::addRetentionNotification();
    EXPECT_EQ(offered, (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(pendingById().size(), 4u);  // re-scheduled, not added to
}

TEST_F(RetentionTest, WithoutPermissionNothingIsScheduledButTheTextsStillAdvance) {
    // SetUp has already granted the permission, so this answer takes it back, and the pump lets it
    // arrive before anything is scheduled.
    device().answer(false);
    run->pump();
    // Index 1 of the three variants on a fresh store is the second stem, hence push_mob_hour_2_
    // below.
    MobileLocalNotifications::pick = [](int) { return 1; };
    MobileLocalNotifications::addRetentionNotification();
    EXPECT_TRUE(device().pending().empty());
    EXPECT_EQ(stored("PREV_LOCAL_PUSH_1"), "push_mob_hour_2_");
}

}  // namespace
