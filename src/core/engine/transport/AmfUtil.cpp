#include "engine/transport/AmfUtil.h"

#include <exception>

#include "engine/transport/AMF3.h"

rt::Value AmfUtil::deserialize(const rt::Value& bytes) {
    try {
        AMF3 reader;
        reader.deserialize(bytes);
        rt::Value out = reader.data();
        reader.destruct();
        return out;
    } catch (const std::exception&) {
        return bytes;
    }
}

rt::Value AmfUtil::deserializeCompressed(const rt::Value& bytes) {
    try {
        AMF3 reader;
        reader.getObjectFromCompressedData(bytes);
        rt::Value out = reader.data();
        reader.destruct();
        return out;
    } catch (const std::exception&) {
        return bytes;
    }
}
