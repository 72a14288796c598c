#pragma once
// One counter that every change to the vector display list moves, so the
// stage composes a new picture only when something changed.

#include <cstdint>

namespace rt::vector {

inline uint64_t& revisionCounter() {
    static uint64_t counter = 1;
    return counter;
}
inline uint64_t bumpRevision() { return ++revisionCounter(); }
inline uint64_t revision() { return revisionCounter(); }

}  // namespace rt::vector
