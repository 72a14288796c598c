/*
 * Walks the reminder table and, for each entry, picks a text, replaces the pending notification
 * and remembers the chosen stem. The next call reads that stem back from the shared-object store
 * and leaves it out of the choice. Apart from the store, the only state kept between calls is the
 * pick hook, which reset() clears.
 */
#include "controller/mobile/MobileLocalNotifications.h"

#include <algorithm>
#include <vector>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/mobile/MobileLocalNotificationsExtended.h"
#include "engine/user/User.h"
#include "engine/utils/MathUtils.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"MobileLocalNotifications", &MobileLocalNotifications::reset};

const std::array<MobileLocalNotifications::Reminder, 4>& MobileLocalNotifications::reminders() {
    static const std::array<Reminder, 4> table{{
        {NOTIFICATION_ID_HOURLY,
         3600,
         {"push_mob_hour_1_", "push_mob_hour_2_", "push_mob_hour_3_"},
         "PREV_LOCAL_PUSH_1"},
        {NOTIFICATION_ID_DAILY,
         86400,
         {"push_mob_day1_1_", "push_mob_day1_2_", "push_mob_day1_3_"},
         "PREV_LOCAL_PUSH_2"},
        {NOTIFICATION_ID_3DAY,
         259200,
         {"push_mob_day3_1_", "push_mob_day3_2_", "push_mob_day3_3_"},
         "PREV_LOCAL_PUSH_3"},
        {NOTIFICATION_ID_7DAY,
         604800,
         {"push_mob_day7_1_", "push_mob_day7_2_", "push_mob_day7_3_"},
         "PREV_LOCAL_PUSH_4"},
    }};
    return table;
}

void MobileLocalNotifications::reset() { pick = nullptr; }

void MobileLocalNotifications::addRetentionNotification() {
    const bool production = Settings::MODE() == Settings::MODE_PRODUCTION;
    auto& native = MobileLocalNotificationsExtended::getInstance();
    const std::string firstName = Framework::user().firstName();
    for (const Reminder& r : reminders()) {
        std::vector<std::string> candidates(r.stems.begin(), r.stems.end());
        if (SharedObjectManager::hasData(r.storedKey)) {
            rt::Value previous = SharedObjectManager::getData(r.storedKey);
            // Only a string equal to one of the row's own stems removes a candidate, so an unknown
            // stored text leaves all three. With "push_mob_day1_2_" stored, index 1 gives
            // "push_mob_day1_3_".
            if (previous.isString()) {
                auto at = std::find(candidates.begin(), candidates.end(), previous.asString());
                if (at != candidates.end()) candidates.erase(at);
            }
        }
        // A row has three different stems and loses one at most, so n is 2 or 3 and the range
        // below is never empty.
        const int n = static_cast<int>(candidates.size());
        int index = pick ? pick(n) : MathUtils::rand(0, n - 1);
        // Keeps an index from the hook inside the vector.
        index = std::clamp(index, 0, n - 1);
        const std::string& stem = candidates[static_cast<size_t>(index)];
        const double delay = production ? r.delaySeconds : TEST_DELAY_SECONDS;
        native.cancelLocalNotification(static_cast<int>(r.id));
        native.scheduleNotification(static_cast<int>(r.id), delay, Locale::T(stem + "1"),
                                    Locale::TEx(stem + "2", {rt::Value(firstName)}));
        // The bare stem is stored, without the "1" or "2", because the next call compares it with
        // the table's stems.
        SharedObjectManager::setData(r.storedKey, rt::Value(stem));
    }
}
