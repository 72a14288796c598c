#pragma once
// A silent WAV file (16-bit mono at 8 kHz) of the given length, for sound tests.

#include <cstdint>

#include "rt/core/Value.h"

inline rt::Bytes wavBytes(uint32_t ms) {
    uint32_t samples = ms * 8;
    auto put32 = [](rt::Bytes& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [](rt::Bytes& b, uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    rt::Bytes b{'R', 'I', 'F', 'F'};
    put32(b, 36 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1), put16(b, 1), put32(b, 8000), put32(b, 16000), put16(b, 2), put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, samples * 2);
    b.resize(b.size() + samples * 2, 0);
    return b;
}
