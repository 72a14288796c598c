#pragma once
// PNG files put together chunk by chunk, for decoders fed what no encoder
// writes: chunks split, added, cut short or declaring more than follows.

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

inline const std::vector<uint8_t> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

struct PngChunk {
    std::string type;
    std::vector<uint8_t> data;
};

inline void putBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: its length (the data's, unless `declared`), type, data and CRC.
inline void addPngChunk(std::vector<uint8_t>& png, const PngChunk& c, std::optional<uint32_t> declared = {}) {
    putBe32(png, declared.value_or(static_cast<uint32_t>(c.data.size())));
    std::vector<uint8_t> typed(c.type.begin(), c.type.end());
    typed.insert(typed.end(), c.data.begin(), c.data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    putBe32(png, static_cast<uint32_t>(::crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// The chunks of a well-formed PNG, in file order.
inline std::vector<PngChunk> pngChunks(const std::vector<uint8_t>& png) {
    std::vector<PngChunk> out;
    for (size_t at = PNG_SIGNATURE.size(); at + 12 <= png.size();) {
        uint32_t n = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (n > png.size() - at - 12) break;
        out.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                       std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + n)});
        at += 12 + n;
    }
    return out;
}

inline std::vector<uint8_t> pngOf(const std::vector<PngChunk>& chunks) {
    std::vector<uint8_t> png = PNG_SIGNATURE;
    for (const auto& c : chunks) addPngChunk(png, c);
    return png;
}

// A few dozen bytes: a 1x1 header, then a data chunk declaring nearly 2 GiB of
// which four bytes follow. A decoder that sizes its buffer by the declared
// length before reading takes the 2 GiB.
inline std::vector<uint8_t> pngDeclaringHugeData() {
    std::vector<uint8_t> png = PNG_SIGNATURE;
    addPngChunk(png, {"IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0}});
    putBe32(png, 0x7fffff00);
    png.insert(png.end(), {'I', 'D', 'A', 'T', 0x78, 0x9c, 0x63, 0x00});
    return png;
}

}  // namespace testsupport
