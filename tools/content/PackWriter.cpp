/*
 * Turns named byte blocks or a ready Value into a pack by writing AMF 3 first and compressing the
 * result as a whole. Room pack entries and pixel data are also compressed on their own beforehand,
 * at preset 1, so a reader has to unpack twice.
 */
#include "content/PackWriter.h"

#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Lzma.h"
#include "rt/io/Storage.h"

namespace content {

rt::Bytes writePack(const std::vector<Entry>& entries, uint32_t preset) {
    rt::Value pack = rt::Value::object();
    for (const auto& [path, bytes] : entries) pack.set(path, rt::Value::bytes(bytes));
    rt::amf3::WriteResult amf = rt::amf3::write(pack);
    return rt::lzma::compress(amf.bytes, preset);
}

rt::Bytes writeRoomPack(const rt::Value& top, uint32_t preset) {
    return rt::lzma::compress(rt::amf3::write(top).bytes, preset);
}

rt::Value packedEntry(const rt::Bytes& bytes) { return rt::Value::bytes(rt::lzma::compress(bytes, 1)); }

rt::Value packedEntry(const std::string& text) { return packedEntry(rt::Bytes(text.begin(), text.end())); }

rt::Bytes pixelRecord(int width, int height, const std::vector<uint32_t>& argb) {
    rt::Bytes words;
    words.reserve(argb.size() * 4);
    // Splits each word from the top byte down: 0x11223344 becomes 11 22 33 44, whatever the host's
    // byte order.
    for (uint32_t p : argb)
        for (int shift = 24; shift >= 0; shift -= 8) words.push_back(static_cast<uint8_t>(p >> shift));
    rt::Value record = rt::Value::object(
        {{"width", width}, {"height", height}, {"data", rt::Value::bytes(rt::lzma::compress(words, 1))}});
    return rt::amf3::write(record).bytes;
}

rt::Bytes pixelRecord(int width, int height, uint32_t argb) {
    // The cast comes before the product, so large sides are multiplied as size_t and not as int.
    return pixelRecord(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
}

bool readEntries(const std::string& root, const std::vector<std::string>& paths, std::vector<Entry>& out,
                 std::string& error) {
    for (const auto& path : paths) {
        // A path that does not resolve inside root is never opened and is reported like an
        // unreadable file. The first failure ends the loop, with the earlier entries left in out.
        auto full = rt::Storage::resolveInside(root, path);
        std::optional<rt::Bytes> bytes = full ? rt::Storage::readFile(*full) : std::nullopt;
        if (!bytes) {
            error = "cannot read " + path;
            return false;
        }
        out.emplace_back(path, std::move(*bytes));
    }
    return true;
}

}  // namespace content
