#include "engine/transport/AmfUtil.h"

#include <exception>

#include "engine/transport/AMF3.h"

namespace {
// What `read` makes the reader take from the bytes; the bytes themselves when they cannot be read.
template <class Read>
rt::Value readOr(const rt::Value& bytes, Read read) {
    try {
        AMF3 reader;
        read(reader);
        rt::Value out = reader.data();
        reader.destruct();
        return out;
    } catch (const std::exception&) {
        return bytes;
    }
}
}  // namespace

rt::Value AmfUtil::deserialize(const rt::Value& bytes) {
    return readOr(bytes, [&](AMF3& reader) { reader.deserialize(bytes); });
}

rt::Value AmfUtil::deserializeCompressed(const rt::Value& bytes) {
    return readOr(bytes, [&](AMF3& reader) { reader.getObjectFromCompressedData(bytes); });
}
