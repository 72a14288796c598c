/*
 * Fills two static tables: words is replaced whole on each load, while items accumulates, later
 * maps overwriting repeated keys, until reset empties both.
 */
#include "model/common/TokensCommon.h"

#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

void TokensCommon::addTokensCommon() { words = Settings::COMMON_TOKENS; }

void TokensCommon::addItems(const rt::Value& map) {
    if (!map.isContainer()) return;
    for (const auto& key : map.keys()) items.set(key, map[key]);
}

void TokensCommon::reset() {
    words = rt::Value::object();
    items = rt::Value::object();
}

static const rt::StaticState::Join joinReset{"TokensCommon", &TokensCommon::reset};
