#pragma once
// zlib streams (RFC 1950), the default form of the runtime's byte-array compress().

#include <cstdint>
#include <span>

#include "rt/codec/Decoded.h"

namespace rt::zlib {

Bytes compress(std::span<const uint8_t> data, int level = -1);
inline Bytes compress(const Bytes& data, int level = -1) { return compress(std::span<const uint8_t>(data), level); }

// Inflates one complete zlib stream; bytes after its end are ignored. Data that
// is not zlib, is cut short, fails its checksum or would grow past maxOutput
// is an error.
Decoded inflate(std::span<const uint8_t> data, size_t maxOutput = kMaxDecodedBytes);
inline Decoded inflate(const Bytes& data, size_t maxOutput = kMaxDecodedBytes) {
    return inflate(std::span<const uint8_t>(data), maxOutput);
}

}  // namespace rt::zlib
