#pragma once
// AMF 3 decoding that never fails: on any error the input bytes come back.

#include "rt/core/Value.h"

class AmfUtil {
public:
    // One value from plain AMF 3 bytes; the input is emptied after a success.
    static rt::Value deserialize(const rt::Value& bytes);
    // The same for zlib-compressed or plain bytes (inflated in place first).
    static rt::Value deserializeCompressed(const rt::Value& bytes);
};
