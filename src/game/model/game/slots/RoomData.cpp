/*
 * Copies room settings from a loosely typed value into typed fields. The constructor hands defined
 * settings to parse, which overwrites just the fields whose keys are present, so a second parse
 * merges over the first.
 */
#include "model/game/slots/RoomData.h"

#include "engine/debug/Debug.h"
#include "engine/utils/JsonUtil.h"

RoomData::RoomData(const rt::Value& settings) {
    // Undefined settings skip parse and log nothing; an explicit null goes in and is reported.
    if (!settings.isUndefined()) parse(settings);
}

void RoomData::parse(const rt::Value& s) {
    if (!s.isContainer()) {
        Debug::error("Cant parse roomData object. Data is null.");
        return;
    }
    auto integer = [&](const char* key, int& field) {
        if (s.has(key)) field = s.get(key).toInt();
    };
    integer("MAX_CARDS_COUNT_FOR_USER", maxCardsCount_);
    integer("CHARGING_UPPER_LIMIT", chargingUpperLimit_);
    integer("COOLING_TIMEOUT", coolingTimeout_);
    integer("CARDS_LOWER_LIMIT", cardsLowerLimit_);
    integer("BALLS_COUNT_TO_START_GAME", ballsCountToStartGame_);
    integer("BALLS_COUNT", ballsCount_);
    integer("BINGO_POINTS_COUNT", bingoPointsCount_);
    if (s.has("CARD_SIZE")) cardSize_ = s.get("CARD_SIZE").toString();
    if (s.has("BINGO_LINES")) {
        rt::Value raw = s.get("BINGO_LINES");
        try {
            // Lines given as text are parsed as JSON; structured ones are encoded and parsed
            // again, so both forms end up as parsed JSON.
            bingoLines_ = raw.isString() ? JsonUtil::parse(raw.asString()) : JsonUtil::parse(JsonUtil::encode(raw));
        } catch (const JsonUtil::ParseError& e) {
            Debug::error("RoomData::parse - BINGO_LINES is not JSON: " + std::string(e.what()));
            bingoLines_ = rt::Value::null();
        }
        // Adds list elements and keyed members, as a container may carry both; text that failed to
        // parse is null by now and counts 0.
        bingoLinesCount_ =
            bingoLines_.isContainer() ? static_cast<int>(bingoLines_.size() + bingoLines_.members()->size()) : 0;
    }
}
