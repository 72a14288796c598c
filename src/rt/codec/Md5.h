#pragma once
// MD5 digests as lower-case hex (cache file names, signatures).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt::md5 {

std::string hex(std::span<const uint8_t> data);
inline std::string hex(std::string_view text) {
    return hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace rt::md5
