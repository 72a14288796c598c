#pragma once
// Filling up, shortening and placeholder substitution of texts. Texts are
// UTF-8; lengths count UTF-16 units (a character beyond U+FFFF counts two), and
// a cut never splits a character.

#include <string>
#include <string_view>
#include <vector>

#include "rt/core/Value.h"

class StringUtil {
public:
    // A text longer than maxLength keeps its first max(100, maxLength - 200)
    // and last 100 units around " ..(N).. ", N the units left out; others
    // come back as they are.
    static std::string limitDebugString(std::string_view text, long long maxLength);
    // A text longer than limit becomes its first limit - 3 units and "...".
    static std::string limitStringLength(std::string_view text, long long limit);
    // Blanks appended up to minLength; the empty text stays empty.
    static std::string fitToMinLength(std::string_view text, long long minLength = 30);
    // {0}, {1} ... replaced by the arguments as text (one array argument stands
    // for its elements); an empty text or no arguments give the text unchanged.
    static std::string substitute(std::string_view text, const std::vector<rt::Value>& args);
    // {key} replaced by the lookup's value as text, key by key in the lookup's
    // order; what a replacement brings in is not searched again for that key.
    // An empty text, a lookup that is not an object or a text without "{" is
    // returned unchanged.
    static std::string substituteCustom(std::string_view text, const rt::Value& lookup);
};
