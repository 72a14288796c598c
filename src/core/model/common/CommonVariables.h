#pragma once
// The game data cut into named tables, once the settings and the user data
// are loaded. Each field is the object inside GAME_DATA (not a copy), so a
// later replacement of that entry in GAME_DATA is not seen here. A key that
// GAME_DATA lacks leaves its field undefined.

#include "rt/core/Value.h"

class CommonVariables {
public:
    static inline rt::Value Levels = rt::Value::object();
    static inline rt::Value Achievements = rt::Value::object();
    static inline rt::Value Leagues = rt::Value::object();
    static inline rt::Value Rooms = rt::Value::object();
    static inline rt::Value Ranks = rt::Value::object();
    static inline rt::Value PowerUps = rt::Value::object();
    static inline rt::Value Items = rt::Value::object();
    static inline rt::Value Collections = rt::Value::null();
    static inline rt::Value ViralRequestCodes = rt::Value::object();
    static inline rt::Value Messages = rt::Value::object();
    static inline rt::Value GiftDescriptions = rt::Value::object();
    static inline rt::Value Halls = rt::Value::object();
    static inline rt::Value Promo = rt::Value::object();
    static inline rt::Value MiniGames = rt::Value::object();
    static inline rt::Value Brokers = rt::Value::object();
    static inline rt::Value Locations = rt::Value::object();
    static inline rt::Value Worlds = rt::Value::object();
    static inline rt::Value Symbols = rt::Value::object();
    static inline rt::Value Paytable = rt::Value::object();
    static inline rt::Value GroupsPaytable = rt::Value::object();
    static inline rt::Value Reels = rt::Value::object();
    static inline rt::Value FreespinReels = rt::Value::object();
    static inline rt::Value Whell = rt::Value::object();
    static inline rt::Value ReturnBonus = rt::Value::object();
    static inline rt::Value TutorialSettings = rt::Value::object();
    static inline rt::Value OneHourBonus = rt::Value::object();
    static inline rt::Value Vips = rt::Value::object();
    static inline rt::Value Scenarios = rt::Value::object();
    // Never filled in this product.
    static inline rt::Value Quests = rt::Value::object();

    // Takes every table from GAME_DATA of Settings; "vips" only when
    // VIP_ALLOWED is set.
    static void initializeVariables();
    // Back to the empty tables (tests).
    static void reset();
};
