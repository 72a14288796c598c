#pragma once
// What the phone-service wrappers read and drive of parts that live above
// them: the statistics hub's push token, its "saveReclamIds" report and its
// usage-analytics relay, and whether the own player is initialised. Those
// parts wire these hooks when they exist; until then (and in tests) the
// defaults below keep what they are given. reset() restores them.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class MobileLinks {
public:
    static constexpr const char* FLURRY_LOG_EVENT = "statistic::FLURRY_LOG_EVENT";
    static constexpr const char* FLURRY_LOG_ERROR = "statistic::FLURRY_LOG_ERROR";
    static constexpr const char* EXTERNAL_USER_DATA_LOADED = "SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED";

    // `mobile_push_token` of the statistics hub.
    std::function<void(const std::string& token)> setPushToken;
    // `sendReclamIds` of the statistics hub.
    std::function<void()> sendReclamIds;
    // `flurryEvent` of the statistics hub; the default raises FLURRY_LOG_EVENT
    // on the bus with {type, objects}, as the hub does.
    std::function<void(const std::string& type, const rt::Value& objects)> flurryEvent;
    // `inited` of the own player.
    std::function<bool()> ownPlayerInited;

    static MobileLinks& get();
    static void reset();

    struct Record {
        std::string pushToken;
        int reclamIdsSent = 0;
        bool ownPlayerInited = false;  // what the default `ownPlayerInited` answers
    };
    static Record& record();

private:
    MobileLinks();
};
