#pragma once
// Base64 with the standard alphabet (RFC 4648): "+", "/" and "=" padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

namespace rt::base64 {

std::string encode(std::span<const uint8_t> data);
inline std::string encode(std::string_view text) {
    return encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The game servers write "-" for "/" and "_" for "+" and may break lines.
enum class Variant { Standard, Server };

// The servers' text in the standard alphabet, line breaks left out.
std::string fromServerAlphabet(std::string_view text);

// Strict: only alphabet characters, "=" only as the final padding; the padding
// may be left out (servers trim it). Anything else, whitespace included, gives
// nothing.
std::optional<Bytes> decode(std::string_view text, Variant variant = Variant::Standard);

}  // namespace rt::base64
