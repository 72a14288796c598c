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

// Strict: only alphabet characters, "=" only as the final padding; the padding
// may be left out (servers trim it). Anything else, whitespace included, gives
// nothing.
std::optional<Bytes> decode(std::string_view text);

}  // namespace rt::base64
