#pragma once
// What the time bonuses need of the layers above them: the own player's
// fields, the game API, the statistics queue, the application's refresh of
// the player, the message box and the promotion scheduler. `Framework`
// installs the player, the game API, the statistics and the refresh (through
// its application object) and the message box installs itself; nothing
// installs the promotions. Unset hooks do nothing (a player field then reads
// undefined, and no action is sent).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/core/Value.h"

struct TimeBonusLinks {
    using Answer = std::function<void(const rt::Value&)>;

    // The own player's property by name, and a write through its write rule.
    static inline std::function<rt::Value(std::string_view field)> playerField;
    static inline std::function<void(std::string_view field, const rt::Value& value)> setPlayerField;
    // Applies a server record to the own player (its parser checks every type).
    static inline std::function<void(const rt::Value& record)> updatePlayer;
    // `updateUserData` of the application object: the player is read again from
    // the server, then "FwEventType::USER_DATA_UPDATED".
    static inline std::function<void()> updateUserData;
    // `callGame` of the game API; `failed` gets a transport failure.
    static inline std::function<void(const std::string& action, const rt::Value& params, Answer done, Answer failed)>
        callGame;
    // `addEventToQueue` of the statistics hub.
    static inline std::function<void(const rt::Value& param, std::string_view type, std::string_view method)>
        addEventToQueue;
    // The program-wide message box in its one-button form: texts resolved, an
    // empty title for the default one, the button's token.
    static inline std::function<void(const std::string& text, const std::string& title, const std::string& button)>
        showMessage;
    // `showNextPromo` of the promotion scheduler.
    static inline std::function<void(std::string_view place)> showNextPromo;

    static void reset();

    // The members still holding their stand-in (logged at start in debug builds).

    static std::vector<std::string> unfilled();
};
