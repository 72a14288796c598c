#pragma once
// The common word table of the localization (lower-case word -> language ->
// word) and the token ids of collection items.

#include "rt/core/Value.h"

class TokensCommon {
public:
    static inline rt::Value words = rt::Value::object();
    static inline rt::Value items = rt::Value::object();

    // words becomes COMMON_TOKENS of Settings.
    static void addTokensCommon();
    // Copies each entry of the map into items.
    static void addItems(const rt::Value& map);
    static void reset();
};
