#pragma once
// LZMA in the runtime's byte-array form (the "LZMA alone" layout): 5 property
// bytes, the uncompressed size as a 64-bit little-endian integer, then the
// compressed stream without an end marker.

#include <cstdint>
#include <span>

#include "rt/codec/Decoded.h"

namespace rt::lzma {

inline constexpr size_t kHeaderSize = 13;

Bytes compress(std::span<const uint8_t> data, uint32_t preset = 6);
inline Bytes compress(const Bytes& data, uint32_t preset = 6) {
    return compress(std::span<const uint8_t>(data), preset);
}

// A declared size above maxOutput is refused before anything is decoded; a
// size of all ones (unknown, end marker required) is accepted and bounded by
// maxOutput as it decodes.
Decoded decompress(std::span<const uint8_t> data, size_t maxOutput = kMaxDecodedBytes);
inline Decoded decompress(const Bytes& data, size_t maxOutput = kMaxDecodedBytes) {
    return decompress(std::span<const uint8_t>(data), maxOutput);
}

}  // namespace rt::lzma
