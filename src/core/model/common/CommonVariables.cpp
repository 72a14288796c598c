#include "model/common/CommonVariables.h"

#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

void CommonVariables::initializeVariables() {
    const rt::Value& d = Settings::GAME_DATA;
    Levels = d["levels"];
    Achievements = d["achievements"];
    Leagues = d["leagues"];
    Rooms = d["rooms"];
    Ranks = d["ranks"];
    PowerUps = d["powerUps"];
    Items = d["items"];
    Collections = d["collections"];
    ViralRequestCodes = d["viralRequestCodes"];
    Messages = d["messages"];
    GiftDescriptions = d["giftDescriptions"];
    Halls = d["halls"];
    // The promo list is keyed by code; anything else is an empty list.
    Promo = d["promos"].isObject() ? d["promos"] : rt::Value::object();
    MiniGames = d["minigames"];
    Brokers = d["brokers"];
    Locations = d["locations"];
    Worlds = d["worlds"];
    Symbols = d["symbols"];
    Paytable = d["paytable"];
    GroupsPaytable = d["groupsPaytable"];
    Reels = d["reels"];
    FreespinReels = d["freespinReels"];
    Whell = d["wheel"];
    ReturnBonus = d["returnBonus"];
    TutorialSettings = d["tutorialSettings"];
    OneHourBonus = d["oneHourBonus"];
    if (Settings::VIP_ALLOWED) Vips = d["vips"];
    Scenarios = d["scenarios"];
}

void CommonVariables::reset() {
    for (rt::Value* f : {&Levels,         &Achievements,
                         &Leagues,        &Rooms,
                         &Ranks,          &PowerUps,
                         &Items,          &ViralRequestCodes,
                         &Messages,       &GiftDescriptions,
                         &Halls,          &Promo,
                         &MiniGames,      &Brokers,
                         &Locations,      &Worlds,
                         &Symbols,        &Paytable,
                         &GroupsPaytable, &Reels,
                         &FreespinReels,  &Whell,
                         &ReturnBonus,    &TutorialSettings,
                         &OneHourBonus,   &Vips,
                         &Scenarios,      &Quests})
        *f = rt::Value::object();
    Collections = rt::Value::null();
}

static const rt::StaticState::Join joinReset{"CommonVariables", &CommonVariables::reset};
