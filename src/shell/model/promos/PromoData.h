#pragma once
// One promotion of the game server's promo list: the fields of its record,
// the checks that decide whether it may be shown now, the running window of a
// timed promotion with its one-second timer, its custom settings and the skin
// of its window. The checks read the own player's level, payer info and promo
// history; "now" is the server clock in whole seconds. A later list updates
// the same object, so listeners of "EVENT_TIMER_TICK" stay subscribed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"
#include "view/popups/PopupTimer.h"

class EventBanner;

class PromoData {
public:
    static constexpr const char* EVENT_TIMER_TICK = "EVENT_TIMER_TICK";
    static constexpr const char* TYPE_SIMPLE = "simple";
    static constexpr const char* TYPE_MONETIZED = "monetized";
    static constexpr unsigned CONDITION_CUSTOM = 1;
    static constexpr unsigned CONDITION_PLACE_TO_SHOW = 2;
    static constexpr unsigned CONDITION_WEEKDAYS = 4;
    static constexpr unsigned CONDITION_LEVEL = 8;
    static constexpr unsigned CONDITION_AUDIENCE = 16;
    static constexpr unsigned CONDITION_COMPATIBILITY = 32;
    static constexpr unsigned CONDITION_DONT_SHOW_AGAIN = 64;
    static constexpr unsigned CONDITION_COMPLETE_COUNT = 128;
    static constexpr unsigned CONDITION_PERIODIC = 256;
    static constexpr unsigned CONDITION_FREQUENCY = 512;
    static constexpr int32_t LEVEL_UNBOUNDED = 1000000;
    static constexpr double TICK_MS = 1000;

    struct LevelsInterval {
        char left = '[';
        int32_t from = 1;
        int32_t to = LEVEL_UNBOUNDED;
        char right = ')';
    };

    explicit PromoData(const rt::Value& record = rt::Value::object());
    ~PromoData();
    PromoData(const PromoData&) = delete;
    PromoData& operator=(const PromoData&) = delete;

    // Overwrites the fields whose keys the record has; the others stay.
    void update(const rt::Value& record);

    bool checkLevelCondition(int level) const;
    bool checkWeekdaysCondition() const;
    bool checkAudienceCondition(const rt::Value& payerInfo) const;
    // May set time_left and start the timer.
    bool checkPeriodCondition();
    bool checkCompatibilityCondition() const;
    bool checkCompleteCountCondition() const;
    bool checkDontShowAgainCondition() const;
    // The bits 2 to 256 that hold at the place.
    unsigned getShowConditions(const std::string& place);

    void startTimer();
    void stopTimer();
    bool timerRunning() const { return timer_.pending(); }

    bool hasCustomSetting(const std::string& name) const;
    rt::Value getCustomSetting(const std::string& name) const;
    // A custom setting read as an integer the way the record's texts are read, else the fallback.
    int getCustomInteger(const std::string& name, int fallback) const;
    // The skin suffix of the window; "" is the default skin.
    std::string getNextSkin() const;

    EventDispatcher& events() { return events_; }

    // The server clock in whole seconds.
    static double now();
    // The own player's history entry of this code (undefined without one).
    rt::Value historyEntry() const;

    // Whether a promotion of the current list has that id (the scheduler fills it).
    static inline std::function<bool(int32_t id)> idInList;
    static void reset();

    int32_t id = 0;
    std::string code;
    std::string type = TYPE_SIMPLE;
    int32_t priority = 0;
    std::string audience = "all";
    double show_period = 0;
    rt::Value custom_settings = nullptr;
    rt::Value skins = nullptr;
    int32_t max_complete_count = -1;
    bool show_sale_button = false;
    int32_t active_interval = -1;
    int32_t time_left = -1;
    rt::Value eventBannerSourceName = nullptr;
    std::shared_ptr<EventBanner> eventBanner;
    LevelsInterval levels_interval;
    std::vector<std::string> place_to_show;
    std::vector<std::string> incompatibility;
    std::vector<std::string> weekdays{"all"};

private:
    void onTick();
    EventDispatcher events_;
    PopupTimer timer_;
};
