/*
 * Gives the event names shared by those who raise and those who listen as compile-time constants.
 * Using the constant turns a misspelt name into a build error, whereas a misspelt literal would
 * simply name another event. The struct holds no state and need not be instantiated.
 */
#pragma once
// The slot game's event names on the bus: "ApplicationEventType::" and the
// constant's name.

#include <string_view>

// The views point at string literals, which last for the whole program, so they can be kept or
// passed on freely. Each text repeats its constant's name after the prefix, and nothing checks
// that the two agree, so a rename has to change both. The prefix keeps these names apart from
// equal words used under another prefix.
struct ApplicationEventType {
    static constexpr std::string_view AUTOGAME_COUNTER_UPDATE = "ApplicationEventType::AUTOGAME_COUNTER_UPDATE";
    // This is a separate name from GAME_DESTROYED, not a phase of it; code interested in both has
    // to listen for both.
    static constexpr std::string_view BEFORE_GAME_DESTROYED = "ApplicationEventType::BEFORE_GAME_DESTROYED";
    static constexpr std::string_view BONUS_GAME_OVER = "ApplicationEventType::BONUS_GAME_OVER";
    // The BROKER_ names share a prefix only for reading. EventDispatcher looks names up whole, so
    // there is no way to listen for the group with one registration.
    static constexpr std::string_view BROKER_ACTIVE = "ApplicationEventType::BROKER_ACTIVE";
    static constexpr std::string_view BROKER_CHANGED = "ApplicationEventType::BROKER_CHANGED";
    static constexpr std::string_view BROKER_ERROR = "ApplicationEventType::BROKER_ERROR";
    static constexpr std::string_view BROKER_LOGOUT_COMPLETED = "ApplicationEventType::BROKER_LOGOUT_COMPLETED";
    static constexpr std::string_view BROKER_UPDATED = "ApplicationEventType::BROKER_UPDATED";
    static constexpr std::string_view BROKER_UPDATING = "ApplicationEventType::BROKER_UPDATING";
    static constexpr std::string_view FREEGAME_COUNTER_UPDATE = "ApplicationEventType::FREEGAME_COUNTER_UPDATE";
    static constexpr std::string_view FREEGAME_MODE_UPDATE = "ApplicationEventType::FREEGAME_MODE_UPDATE";
    // It has no "GAME" in it, unlike the two FREEGAME_ names above, so a search for that prefix
    // misses it.
    static constexpr std::string_view FREE_WIN_UPDATE = "ApplicationEventType::FREE_WIN_UPDATE";
    static constexpr std::string_view GAMBLE_GAME_OVER = "ApplicationEventType::GAMBLE_GAME_OVER";
    static constexpr std::string_view GAME_DESTROYED = "ApplicationEventType::GAME_DESTROYED";
    static constexpr std::string_view LEVEL_UP = "ApplicationEventType::LEVEL_UP";
    static constexpr std::string_view LOBBY_REQUESTED = "ApplicationEventType::LOBBY_REQUESTED";
    static constexpr std::string_view MENU_HIDDEN = "ApplicationEventType::MENU_HIDDEN";
    static constexpr std::string_view OPEN_MONEYBOX = "ApplicationEventType::OPEN_MONEYBOX";
    static constexpr std::string_view SHOW_GAMBLE_BTN = "ApplicationEventType::SHOW_GAMBLE_BTN";
    static constexpr std::string_view SPIN_AWARD_RECEIVED = "ApplicationEventType::SPIN_AWARD_RECEIVED";
    static constexpr std::string_view START_GAME_REQUESTED = "ApplicationEventType::START_GAME_REQUESTED";
    static constexpr std::string_view START_TEST_SPINS = "ApplicationEventType::START_TEST_SPINS";
    static constexpr std::string_view TEST_SPINS_UPDATE = "ApplicationEventType::TEST_SPINS_UPDATE";
    static constexpr std::string_view TEST_SPINS_ENDED = "ApplicationEventType::TEST_SPINS_ENDED";
    static constexpr std::string_view TIME_BONUS_COLLECTED = "ApplicationEventType::TIME_BONUS_COLLECTED";
    static constexpr std::string_view TIME_BONUS_TIMER_CHANGE = "ApplicationEventType::TIME_BONUS_TIMER_CHANGE";
    static constexpr std::string_view TOURNAMENT_COMPLETE = "ApplicationEventType::TOURNAMENT_COMPLETE";
    static constexpr std::string_view TOURNAMENT_TIMER_CHANGE = "ApplicationEventType::TOURNAMENT_TIMER_CHANGE";
    static constexpr std::string_view TOURNAMENT_UPDATE = "ApplicationEventType::TOURNAMENT_UPDATE";
    static constexpr std::string_view TOURNAMENT_WIN = "ApplicationEventType::TOURNAMENT_WIN";
    static constexpr std::string_view USER_BET_UPDATE = "ApplicationEventType::USER_BET_UPDATE";
    static constexpr std::string_view USER_FAKE_UPDATE = "ApplicationEventType::USER_FAKE_UPDATE";
    static constexpr std::string_view USER_LINES_UPDATE = "ApplicationEventType::USER_LINES_UPDATE";
    static constexpr std::string_view USER_MONEY_UPDATE = "ApplicationEventType::USER_MONEY_UPDATE";
    static constexpr std::string_view USER_RATING_UPDATE = "ApplicationEventType::USER_RATING_UPDATE";
    // The spelling "RECIEVED" occurs in both the constant and its text, and the text is what
    // listeners are matched by. Any literal use of the name must have the same spelling.
    static constexpr std::string_view WHEEL_RESPOND_RECIEVED = "ApplicationEventType::WHEEL_RESPOND_RECIEVED";
    // Although FREE_WIN_UPDATE ends in the same words, the full texts differ, so raising one does
    // not reach listeners of the other.
    static constexpr std::string_view WIN_UPDATE = "ApplicationEventType::WIN_UPDATE";
};
