#pragma once
// An exception report for the game's operators. Constructing one writes the
// framed report to the log at the error level and sends the record to the
// general action "exception". The first report of a run fetches the server's
// table of report types that are switched off; reports made before it
// arrives, or while the device is offline, wait in a bounded queue and go out
// one per second once the server answers. At most SEND_LIMIT reports reach the
// server per run; the limit counts reports that really went out.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/transport/HttpCallback.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/core/Value.h"

class Exception {
public:
    static constexpr int SEND_LIMIT = 10;
    static constexpr size_t QUEUE_LIMIT = 50;
    static constexpr double REPLAY_MS = 1000;

    // e is a text, number or object (a "manually generated" report).
    Exception(const std::string& type, const std::string& definition, const rt::Value& e = nullptr,
              const rt::Value& data = nullptr, bool fromQueue = false);
    // A report of an error object, with its stack.
    Exception(const std::string& type, const std::string& definition, const rt::UncaughtError& error,
              const rt::Value& data = nullptr);

    // The framed text written to the log.
    const std::string& text() const { return text_; }

    // Asks the server for the switch table (the general action "exception" with "gs" = 1).
    static void loadConfig();
    // Completes the record with "server" and "eid" and sends it.
    static void sendException(rt::Value record);

    static const rt::Value& CONFIG();
    static const std::string& SRV_PARAMS();
    static bool CONFIG_LOADED();
    static bool CONFIG_LOAD_STARTED();
    static const std::deque<rt::Value>& QUEUE();
    static int sentCount();
    static void reset();

    // What a report needs of the layers above, installed at start-up
    // (the wiring: `GameApi::sendException`, `FrameworkHooks`). Without `callGeneral`
    // reports are logged and wait in the queue.
    struct Links {
        // The general action "exception" with these parameters.
        std::function<void(rt::Value params, HttpCallback answer, HttpCallback failure)> callGeneral;
        // The application's additional data; none while there is no application.
        std::function<std::optional<rt::Value>()> additionalData;
    };
    static Links& links();

private:
    void build(const std::string& type, const std::string& definition, const rt::Value& e,
               const rt::UncaughtError* error, const rt::Value& data, bool fromQueue);
    static void handle(rt::Value record, bool front = false);
    static void dispatch(rt::Value record, bool front);
    static void enqueue(rt::Value record, bool front);
    static void onConfigLoaded(const rt::Value& answer);
    static void onConfigError();
    static void replay();
    static void waitForConnection();
    static bool switchedOn(const std::string& type);

    std::string text_;
};
