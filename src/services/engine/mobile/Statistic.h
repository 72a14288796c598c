#pragma once
// The statistics hub: every part reports what the player does through these
// static operations. Reports become rows of one queue that leave one at a
// time, at most one every 200 ms: "send" rows as one signed, compressed POST
// each to the statistics server, "loading" and "funnel" rows as the general
// action "lt". The hub also forwards a few events to the analytics library
// and raises the usage-analytics relay on the bus. Nothing here blocks or
// fails a caller.
//
// The queue is bounded (the oldest row goes, with a warning) and waits while
// the device is offline: rows that need the network stay queued until the
// online gate opens. Each POST signs a fresh copy of its data, so an object
// queued again (the ping, the session payload) never carries an old "sig";
// fields that carry the auth key or an access token never reach a row.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

class Statistic {
public:
    static constexpr const char* EVENT_TYPE_SEND = "send";
    static constexpr const char* EVENT_TYPE_LOADING = "loading";
    static constexpr const char* EVENT_TYPE_FUNNEL = "funnel";
    static constexpr const char* FLURRY_LOG_EVENT = "statistic::FLURRY_LOG_EVENT";
    static constexpr const char* FLURRY_LOG_ERROR = "statistic::FLURRY_LOG_ERROR";
    static constexpr double PUMP_MS = 200;
    static constexpr double PING_MS = 60000;
    static constexpr size_t QUEUE_LIMIT = 1000;

    struct Row {
        rt::Value param;   // "send": the event's data; else the step number
        std::string type;  // EVENT_TYPE_*
        std::string method;
    };

    // Creates the hub on the first call: reads the endpoint, client id and
    // salt once, switches analytics on when allowed, starts the pump, sets
    // the user time zone.
    static Statistic& getInstance();
    static bool exists();

    // Queue and sender.
    static void addEventToQueue(const rt::Value& param, std::string_view type, std::string_view method = "");
    static void sendQueue();
    static void send(const std::string& method, const rt::Value& data);
    static void dellFirstQueueElement(const rt::Value& data = nullptr, const rt::Value& response = nullptr);
    static void sendLoadingStatistic(const rt::Value& step);
    static void sendFunnelStatistic(const rt::Value& step);
    // MD5 over the sorted key=value texts of the payload followed by the salt.
    static std::string signature(const rt::Value& payload, const std::string& salt);
    // A value as the signature writes it ("[object Object]" for objects, lists joined with ",").
    static std::string signatureText(const rt::Value& v);

    static std::string mobile_adwertiser_id();
    static const std::string& mobile_push_token();
    static void setMobilePushToken(const std::string& token);
    static int userTimeZone();
    static const std::deque<Row>& queue();
    static bool isSendingNow();

    // Sessions and ping.
    // Rearms the framework's idle watch after a session report
    // (`Framework::updateStatisticTimeout`, bound by the wiring; no reset
    // takes it back).
    static inline std::function<void()> restartIdleWatch;
    static void sendUserInitialData(const rt::Value& e = nullptr);
    static void sendUserInitialDataFriends(const rt::Value& e = nullptr);
    static bool isSendingEndSession();
    static void setSendingEndSession(bool on);
    static bool initialDataSended();
    static void setInitialDataSended(bool on);
    static void stopPing();
    static bool pingRunning();
    static void setAdditionalInitialData(const rt::Value& data);
    static int Age();

    // Events of the families.
    static void setSomethingClickedData(const rt::Value& data);
    static void somethingClicked(const rt::Value& e = nullptr);
    static void registerDepositRequestElementCode(const std::string& code);
    // Names the entry point of the next purchases without reporting a click.
    static void setDepositRequestElementCode(const std::string& code);
    static const std::string& depositRequestElementCode();
    // product: {type, code, price, total, tier, currency} of the shop's product.
    static void registerRequestBuy(const rt::Value& product, int quantity = 1);
    // The attribution events of a purchase's outcome (a result with "product"
    // and "quantity"); sent whether or not the hub exists, nothing without a product.
    static void registerRequestBuyDone(const rt::Value& payResult);
    static void registerRequestBuyFailed(const rt::Value& payResult);
    static void registerRequestBuyDismissed(const rt::Value& payResult);
    static void registerViralRequest(const rt::Value& data, const std::string& code);
    static void sendViralReturnedData(const rt::Value& data = nullptr);
    static void registerDialogRequest(const std::string& dialog = "");
    static void getMobileData(const rt::Value& e = nullptr);
    static const std::string& device_model();
    static const std::string& device_os();
    static const std::string& device_type();
    static void sendReclamIds(const rt::Value& data = nullptr);
    static void saveGAArea(const std::string& area);
    static void flurryEvent(const std::string& type, const rt::Value& objects = nullptr);
    static void flurryError(const std::string& type, const rt::Value& message = nullptr);
    static void ageConvertor();
    static int checkDob(const std::string& birthday);
    static int getUserAgeFromYear(int year);
    // The user block: eid, sex, age, level, rating, friends, friends_in_app, iscua, ihcua, uia.
    static void writeUserBlock(const rt::Value& data, bool withFriends = true);

    // Analytics forwarding.
    static void checkGASettings();
    static void sendUserGAEvent();
    static void sendGAEvent(const std::string& eventType, const std::string& eventId, double value = 1,
                            const std::string& area = "");
    static void sendGAStatistic(const rt::Value& params, const std::string& method);
    static void onGAResponce(const rt::Value& data = nullptr);
    static bool isSendGAStatistic();
    static bool isSendingGAUserEvent();
    // "min-max" of the first age interval holding the age, "" when none does.
    static std::string ageInterval(int age);
    // "F" for 1, "M" for 2, else "".
    static std::string genderCode(const rt::Value& sex);
    static std::string installKeyword(const rt::Value& sex, int age);

    static void reset();

private:
    Statistic() = default;
};
