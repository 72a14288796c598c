#pragma once
// JSON text to values and back. Decoding tries the strict reader first and
// falls back to a lenient parser of our own (comments, hexadecimal numbers,
// leading zeros, odd escapes), which reads one value and ignores what follows.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

class JsonUtil {
public:
    // what() is one of "Unterminated Comment", "Syntax Error", "Bad String",
    // "Bad Array", "Bad Object", "mal formed Hexadecimal", "Bad Number",
    // "Nesting Too Deep", "Text Too Long"; index is the byte where reading stopped.
    struct ParseError : std::runtime_error {
        ParseError(const std::string& message, size_t at) : std::runtime_error(message), index(at) {}
        size_t index;
    };

    static constexpr size_t kMaxDepth = 256;
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    // Throws ParseError; never gives a partial value.
    static rt::Value decode(std::string_view text);
    static rt::Value parse(std::string_view text) { return decode(text); }
    static rt::Value deserialize(std::string_view text) { return decode(text); }
    // An answer as the transports hand it over: JSON text is read, any other
    // value taken as it came. Text that is no JSON comes back as it came
    // (`decodedOrText`) or as undefined (`decodedOrNone`).
    static rt::Value decodedOrText(const rt::Value& answer) { return decodedOr(answer, answer); }
    static rt::Value decodedOrNone(const rt::Value& answer) { return decodedOr(answer, rt::Value()); }

    static std::string encode(const rt::Value& value);
    static std::string stringify(const rt::Value& value) { return encode(value); }
    static std::string serialize(const rt::Value& value) { return encode(value); }

    // The lenient parser alone. Throws ParseError.
    static rt::Value iParse(std::string_view text);

    // Whether the text is framed by {} or [].
    static bool validate(std::string_view text);

private:
    static rt::Value decodedOr(const rt::Value& answer, const rt::Value& notJson);
};
