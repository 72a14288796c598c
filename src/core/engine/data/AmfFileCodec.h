#pragma once
// AMF 3 for the device files that hold whole objects ("deposits.amf", the own
// player's value object): one value in AMF 3 object encoding, class aliases
// kept in "__className".

#include <optional>
#include <string>

#include "rt/core/Value.h"

class AmfFileCodec {
public:
    // nullopt with a reason in error when the value cannot be encoded.
    static std::optional<rt::Bytes> encode(const rt::Value& value, std::string& error);
    static std::optional<rt::Value> decode(const rt::Bytes& bytes, std::string& error);
};
