/*
 * Converts bytes to Base64 text and back. encode takes three bytes at a time and pads the rest;
 * decode looks each character up in a table built from the same alphabet at compile time and
 * collects six bits per character. Server text is first rewritten to the standard alphabet, then
 * takes the same path.
 */
#include "rt/codec/Base64.h"

#include <array>

namespace rt::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> t{};
    // -1 marks characters outside the alphabet; "=" is one of them, so padding inside the body is
    // refused.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = makeTable();

}  // namespace

std::string encode(std::span<const uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        uint32_t n = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = data.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte 0x4D gives "TQ==".
        uint32_t n = uint32_t{data[i]} << 16;
        if (rest == 2) n |= uint32_t{data[i + 1]} << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string fromServerAlphabet(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        // The reverse of the usual URL-safe alphabet, where "-" stands for "+" and "_" for "/".
        out += c == '-' ? '/' : c == '_' ? '+' : c;
    }
    return out;
}

std::optional<Bytes> decode(std::string_view text, Variant variant) {
    if (variant == Variant::Server) return decode(fromServerAlphabet(text));
    size_t pad = 0;
    while (pad < text.size() && pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
    std::string_view body = text.substr(0, text.size() - pad);
    // Padding, when present, must complete the last group of four.
    if (pad > 0 && text.size() % 4 != 0) return std::nullopt;
    // One character left over holds only six bits, too few for a byte.
    if (body.size() % 4 == 1) return std::nullopt;
    Bytes out;
    out.reserve(body.size() / 4 * 3 + 2);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : body) {
        int8_t v = kTable[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
            // Keeps just the bits not yet written: after two characters, 12 bits give one byte and
            // 4 stay.
            acc &= (1u << bits) - 1;
        }
    }
    return out;
}

}  // namespace rt::base64
