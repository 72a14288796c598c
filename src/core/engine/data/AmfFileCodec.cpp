/*
 * Turns one value into AMF 3 bytes and back; a failure gives nullopt with the codec's reason in
 * error, which a success leaves untouched.
 */
#include "engine/data/AmfFileCodec.h"

#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Amf3Writer.h"

std::optional<rt::Bytes> AmfFileCodec::encode(const rt::Value& value, std::string& error) {
    auto r = rt::amf3::write(value);
    if (!r.ok) {
        error = r.error;
        return std::nullopt;
    }
    return std::move(r.bytes);
}

std::optional<rt::Value> AmfFileCodec::decode(const rt::Bytes& bytes, std::string& error) {
    auto r = rt::amf3::read(bytes);
    if (!r.ok) {
        error = r.error;
        return std::nullopt;
    }
    return r.value;
}
