#include "engine/data/AmfFileCodec.h"

// TODO(amf3): call rt::amf3 once the codec lands; until then AMF files can be
// neither written nor read and their callers see a logged error and null.
std::optional<rt::Bytes> AmfFileCodec::encode(const rt::Value&, std::string& error) {
    error = "AMF 3 encoder not available";
    return std::nullopt;
}

std::optional<rt::Value> AmfFileCodec::decode(const rt::Bytes&, std::string& error) {
    error = "AMF 3 decoder not available";
    return std::nullopt;
}
