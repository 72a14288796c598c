#pragma once
// What the phone-service wrappers read of parts that live above them: whether
// the own player is initialised. That part wires the hook when it exists;
// until then (and in tests) the default answers what the record holds.
// reset() restores it.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class MobileLinks {
public:
    static constexpr const char* EXTERNAL_USER_DATA_LOADED = "SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED";

    // `inited` of the own player.
    std::function<bool()> ownPlayerInited;

    static MobileLinks& get();
    static void reset();

    struct Record {
        bool ownPlayerInited = false;  // what the default `ownPlayerInited` answers
    };
    static Record& record();

private:
    MobileLinks();
};
