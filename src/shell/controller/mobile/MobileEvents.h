#pragma once
// The phone build's router between the device's application object and the
// program: the lifecycle pauses and resumes the GPU engine and is raised again
// on the bus, an invocation link's query becomes ADDITIONAL_DATA, application
// keys go to the keyboard manager, and a few bus events get the phone's
// prompts (exit question, update prompts, connection and login messages, the
// balance choice) or the retention reminders. One instance, made by the
// device set-up (SetupLinks::startNativeEvents); its listeners stay for the run.
//
// A link's query is kept whole, for the server reads names of its own; the
// names the product reads are checked ("newRoom", a hall id of digits;
// "userCountryISO3Code", three letters), the query is capped at
// MAX_QUERY_BYTES, and a link that is not one "?" with name=value pairs after
// it, or whose checked values do not check, stores nothing.

#include <memory>
#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"

class MobileEvents {
public:
    static constexpr size_t MAX_QUERY_BYTES = 2048;

    static MobileEvents& getInstance();
    static void reset();

    // The object a link's text gives, or nothing when it is refused.
    static std::optional<rt::Value> parseInvocation(const std::string& link);

    ~MobileEvents();

private:
    MobileEvents();
    void onInvoke(const rt::Value& arguments);
    static void onUserDataLoaded(const rt::Value& reply);
    void onLanguageChanged(const FwEvent& e);

    uint64_t nativeListeners_[4] = {};
    EventToken deviceInfoToken_;
};
