/*
 * Packs and unpacks zlib streams held wholly in memory. compress makes one call into a buffer
 * sized for the worst case, while inflate works in a loop and grows its output until the stream
 * ends, fails or reaches maxOutput. Once inflateInit has succeeded, each return from inflate first
 * calls inflateEnd, which frees zlib's own state.
 */
#include "rt/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace rt::zlib {

Bytes compress(std::span<const uint8_t> data, int level) {
    uLong bound = compressBound(static_cast<uLong>(data.size()));
    Bytes out(bound);
    uLongf len = bound;
    int rc = compress2(out.data(), &len, data.data(), static_cast<uLong>(data.size()), level);
    if (rc != Z_OK) return {};  // only on out-of-memory: the bound is always enough
    out.resize(len);
    return out;
}

Decoded inflate(std::span<const uint8_t> data, size_t maxOutput) {
    if (data.empty()) return Decoded::failure("zlib: no data");
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return Decoded::failure("zlib: cannot start inflating");
    Bytes out;
    // Grow as the data needs, never to a size the input merely claims.
    out.resize(std::min<size_t>(maxOutput, std::max<size_t>(data.size() * 4, 4096)));
    zs.next_in = const_cast<Bytef*>(data.data());
    size_t inLeft = data.size();
    size_t produced = 0;
    int rc = Z_OK;
    constexpr size_t kChunk = std::numeric_limits<uInt>::max();
    while (true) {
        if (produced == out.size()) {
            if (out.size() >= maxOutput) {
                inflateEnd(&zs);
                return Decoded::failure("zlib: inflated data larger than " + std::to_string(maxOutput) + " bytes");
            }
            out.resize(std::min(maxOutput, out.size() * 2));
        }
        // zlib counts in uInt, so longer input or output is handed over in pieces; next_in moves
        // on by itself.
        zs.avail_in = static_cast<uInt>(std::min(inLeft, kChunk));
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(std::min(out.size() - produced, kChunk));
        uInt inBefore = zs.avail_in, outBefore = zs.avail_out;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        inLeft -= inBefore - zs.avail_in;
        produced += outBefore - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR means no progress was possible; with room for output and no input left, only
        // a cut stream explains it.
        if (rc == Z_BUF_ERROR && inLeft == 0 && zs.avail_out > 0) {
            inflateEnd(&zs);
            return Decoded::failure("zlib: data ends before the stream does");
        }
        // A stream that asks for a preset dictionary (Z_NEED_DICT) is refused here too.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            std::string why = zs.msg ? zs.msg : "invalid data";
            inflateEnd(&zs);
            return Decoded::failure("zlib: " + why);
        }
    }
    inflateEnd(&zs);
    out.resize(produced);
    return Decoded::success(std::move(out));
}

}  // namespace rt::zlib
