#pragma once
// The own player's record parser: its own keys first (life time, tutorial
// state, sound levels, registration, lottery tickets, daily bonus time, payer
// summary, active scenarios), then the generic rules; afterwards no local
// field stays updatable. It also completes the payer summary with the
// audience operands that promotions test.

#include <functional>
#include <string>

#include "engine/user/UserDataParser.h"

class FwUserDataParser : public UserDataParser {
public:
    explicit FwUserDataParser(User& user) : UserDataParser(user) {}

    void parse(const rt::Value& data) override;
    // Completes the summary ("cnt", "sum", "max") in place with "operands"
    // for the player's current payer status; a missing one becomes an empty record.
    rt::Value parsePayerInfo(rt::Value data);

    // Turns a record's tutorial-state text into the player's tutorial state
    // (the own player sets it).
    std::function<void(const rt::Value& state)> tutorialStatesCreate;
    // The analytics design event of a registration (name, value, area).
    static inline std::function<void(const std::string& event, double value, const std::string& area)> sendGAEvent;
    static void reset();
};
