#pragma once
// UTF-8 checks for text from outside.

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::utf8 {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValid(std::string_view text);
// The text with every ill-formed byte replaced by U+FFFD.
std::string sanitize(std::string_view text);
// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values
// out of range).
void append(std::string& out, uint32_t codePoint);

}  // namespace rt::utf8
