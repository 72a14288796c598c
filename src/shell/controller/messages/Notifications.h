#pragma once
// The game server's notifications on the player's account record, turned
// into texts and shown one at a time in the message box. Closing one reports
// it viewed; once the server has answered (or VIEWED_WAIT_MS passed, or the
// report failed) the user is reloaded and the next follows. A notification
// id queued, on screen or reported in this run is not queued again.

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "controller/messages/Notification.h"
#include "rt/core/Value.h"

class Notifications {
public:
    static constexpr int NOTIFICATION_INVITE_FRIEND_BONUS = 21;
    static constexpr int NOTIFICATION_RUNTIME_UPDATE_BONUS = 30;
    static constexpr int NOTIFICATION_BONUS_LINK = 50;
    static constexpr int NOTIFICATION_BONUS_POST = 55;
    static constexpr int NOTIFICATION_EMAIL = 60;
    static constexpr double VIEWED_WAIT_MS = 15000;

    // An array of records, or an object whose values are records.
    static void parse(const rt::Value& data);
    static void showNextNotification();
    // What the box's OK and close do.
    static void reportViewed();

    static const std::deque<Notification>& queue();
    static std::optional<Notification> onScreen();

    // The promo scheduler's completion of a promotion; nothing until it is installed.
    static inline std::function<void(const std::string& code)> setPromoAsCompleted;

    static void reset();

private:
    static void viewedAnswered(unsigned serial);
};
