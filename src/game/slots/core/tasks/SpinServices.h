#pragma once
// What the spin's tasks need of the rest of the game, beyond the game model
// and the controller: promotions, popups, the message box and reconnect dialog,
// texts, statistics, the application state, the game API and its online gate,
// sounds and tournaments (the player is `Framework::user()`, the outcome
// scenarios are the game facade's). The game API, its online gate, the
// statistics hub's queue, the client version and the tournaments are the real
// ones from the start; the rest do nothing until the parts above install
// theirs at start-up. Tests
// replace any of them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/core/Value.h"

class SpinServices {
public:
    using Answer = std::function<void(const rt::Value&)>;

    // `showNextPromo` of the promotion scheduler: the code shown, or nothing.
    std::function<std::optional<std::string>(std::string_view place)> showNextPromo;
    // Opens a popup by class name through the popup queue.
    std::function<void(std::string_view popup)> showPopup;
    // The reconnect dialog: keeps `retry` for its button and is shown.
    std::function<void(std::function<void()> retry)> showReconnect;
    // The program-wide message box in its OK form (texts already resolved).
    std::function<void(const std::string& message, const std::string& title)> showMessage;
    // Token lookup.
    std::function<std::string(std::string_view token)> T;
    // `addEventToQueue` of the statistics hub.
    std::function<void(const rt::Value& param, std::string_view type, std::string_view method)> addEventToQueue;
    // Whether the application is in the foreground.
    std::function<bool()> appIsActive;
    // The client version of the running build.
    std::function<std::string()> clientVersion;
    // The online gate of game requests.
    std::function<bool()> connectionAvailable;
    // `callGame` of the game API; `error` gets {errorID, text}.
    std::function<void(const std::string& action, const rt::Value& params, Answer callback, Answer error)> callGame;
    // Reads the own player's record from the server again (the setup action
    // "getUserData"); `callback` gets its "account" record, `error` {errorID, text}.
    std::function<void(Answer callback, Answer error)> readPlayer;
    // A sound of the "sounds_sound" collection, as a parallel instance.
    std::function<void(std::string_view name)> playSound;
    // Hides the current machine's paytable popup if it is open.
    std::function<void()> hidePaytable;
    // `updatePoints` of the tournament manager (the real one by default).
    std::function<void(long long points)> updateTournamentPoints;

    static SpinServices& get();
    // Back to the defaults (tests call it between cases).
    static void reset();
    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    SpinServices();
};
