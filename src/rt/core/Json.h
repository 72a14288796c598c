#pragma once
// JSON text to Value and back. Parsing is strict JSON with limits on depth and
// size, so text from outside can never exhaust the stack.

#include <optional>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

namespace rt::json {

struct ParseOptions {
    size_t maxDepth = 256;
    size_t maxBytes = 64u << 20;
};

struct ParseResult {
    Value value;  // undefined when the text did not parse
    bool ok = false;
    std::string error;  // where and why it failed
};

ParseResult parse(std::string_view text, const ParseOptions& opts = {});

// Writes like the runtime's JSON.stringify: members in insertion order,
// undefined members left out (null in arrays), NaN and infinities as null,
// dates as their time in ms, bytes as an array of numbers, cycles as null.
// indent 0 gives the compact form.
// A text that would be longer than maxBytes is cut there, with a logged error.
inline constexpr size_t kMaxTextBytes = size_t{64} << 20;
std::string stringify(const Value& v, int indent = 0, size_t maxBytes = kMaxTextBytes);
// The whole text, or nothing when it would be longer than maxBytes (for files:
// a cut text would not read back).
std::optional<std::string> stringifyWhole(const Value& v, int indent = 0, size_t maxBytes = kMaxTextBytes);

}  // namespace rt::json
