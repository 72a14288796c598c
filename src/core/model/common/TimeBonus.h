#pragma once
// A bonus of free credits the player may collect again once `interval`
// seconds have passed since the last collection. It keeps no record of its
// own: it counts from the own player's field `testField` (which the server
// also sets) against the server clock, in seconds. The kinds are singletons
// that live for the run; their state changes only through `update`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

class TimeBonus {
public:
    virtual ~TimeBonus();
    TimeBonus(const TimeBonus&) = delete;
    TimeBonus& operator=(const TimeBonus&) = delete;

    const std::string& code() const { return kind_.code; }
    const std::string& testField() const { return kind_.testField; }
    double interval() const { return kind_.interval; }
    bool ready() const { return ready_; }
    // Seconds left; zero or less once ready.
    double time() const { return time_; }
    // The time left as hours within the day, minutes and seconds ("01:01:01");
    // none once ready.
    std::optional<std::string> timeLeftString() const;

    // time = the player's field + interval - now; ready = time <= 0.
    void update();

    // The credits of the bonus for the player's current level, read again at
    // every call.
    double amount() const;
    // Sends the kind's game action when ready.
    void collect();
    // The server's answer to a collection.
    virtual void onCollect(const rt::Value& data);

    // A collection is on its way to the server (a press meanwhile sends nothing).
    bool collecting() const { return collecting_; }

protected:
    // What tells one kind from another.
    struct Kind {
        std::string code;
        std::string testField;
        double interval;
        std::string levelColumn;    // the level row's column of its credits
        std::string collectAction;  // the game action that collects it
    };
    // Reads the player's field at once.
    explicit TimeBonus(Kind kind);

    // Sends `action` with the player's locale, unless one is on its way.
    void send(const std::string& action);
    // The kind's statistics event for an answer whose "bonus" is not 0.
    virtual void sendStatistic(const rt::Value& data);
    // Queues the event every kind sends: the player, `bonusName`, the answer's
    // "bonus", then the kind's own `extra` member.
    static void queueStatistic(const rt::Value& data, std::string_view bonusName, rt::Member extra,
                               std::string_view method);
    // The player's level row's column as credits; 0 when the row or the column is missing.
    double levelAmount(std::string_view column) const;
    static rt::Value playerField(std::string_view name);

private:
    void playSoundOnNextRefresh();

    Kind kind_;
    bool ready_ = false;
    double time_ = 0;
    bool collecting_ = false;
    bool soundPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
