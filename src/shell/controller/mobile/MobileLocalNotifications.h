#pragma once
// The four reminders to come back to the game, an hour, a day, three days and
// a week after the own player's profile last loaded. Each reminder's text is
// one of three token pairs (stem + "1" the title, stem + "2" the body with
// the player's first name as {0}), never the one it used the time before,
// which the shared-object store keeps under the reminder's key. Outside mode
// "PRODUCTION" every reminder is due after 120 s.

#include <array>
#include <functional>
#include <string>

class MobileLocalNotifications {
public:
    static constexpr unsigned NOTIFICATION_ID_HOURLY = 1;
    static constexpr unsigned NOTIFICATION_ID_DAILY = 2;
    static constexpr unsigned NOTIFICATION_ID_3DAY = 3;
    static constexpr unsigned NOTIFICATION_ID_7DAY = 4;
    static constexpr double TEST_DELAY_SECONDS = 120;

    struct Reminder {
        unsigned id;
        double delaySeconds;
        std::array<const char*, 3> stems;
        const char* storedKey;
    };
    static const std::array<Reminder, 4>& reminders();

    // Cancels and schedules the four, in the table's order.
    static void addRetentionNotification();

    // The index picked among n candidates (MathUtils::rand by default; tests fix it).
    static inline std::function<int(int n)> pick;

    static void reset();
};
