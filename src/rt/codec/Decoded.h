#pragma once
// The result of undoing an encoding of outside data: the bytes, or why not.

#include <cstddef>
#include <string>

#include "rt/core/Value.h"

namespace rt {

// Decoders never produce more than this unless the caller allows more, so a
// small hostile input cannot make us allocate gigabytes.
inline constexpr size_t kMaxDecodedBytes = size_t{128} << 20;

struct Decoded {
    bool ok = false;
    Bytes bytes;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
    static Decoded success(Bytes b) { return Decoded{true, std::move(b), {}}; }
    static Decoded failure(std::string why) { return Decoded{false, {}, std::move(why)}; }
};

}  // namespace rt
