#pragma once
// Hostile AMF 3: an array whose every level holds its child twice (the second
// time by reference), so `levels` levels take about 5 bytes each but spell a
// tree of 2^levels leaves when every reference is followed.

#include "rt/codec/Amf3Reader.h"

namespace testsupport {

inline rt::Bytes sharedTreeAmf(int levels) {
    rt::Bytes b;
    for (int i = 0; i < levels; ++i) b.insert(b.end(), {0x09, 0x05, 0x01});                     // array of 2, no names
    b.insert(b.end(), {0x09, 0x01, 0x01});                                                      // the innermost: empty
    for (int i = levels; i >= 1; --i) b.insert(b.end(), {0x09, static_cast<uint8_t>(i << 1)});  // ref to level i
    return b;
}

inline rt::Value sharedTree(int levels) { return rt::amf3::read(sharedTreeAmf(levels)).value; }

}  // namespace testsupport
