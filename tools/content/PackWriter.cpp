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

bool readEntries(const std::string& root, const std::vector<std::string>& paths, std::vector<Entry>& out,
                 std::string& error) {
    for (const auto& path : paths) {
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
