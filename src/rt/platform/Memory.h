#pragma once
// The process's memory as the runtime sees it: the resident set, and a request
// to hand freed memory back to the system (the nearest thing to a collection
// that a program without a collector has). Tests set the reading.

#include <cstdint>
#include <functional>

namespace rt {

class Memory {
public:
    // Resident bytes of this process (0 when it cannot be read).
    static uint64_t totalMemory();
    // Returns freed heap pages to the system.
    static void collect();
    // Called once at start, before any thread: pictures (4 MB and more) get
    // pages of their own that go back to the system when freed, instead of the
    // allocator's moving threshold keeping them in the heap for good. Smaller
    // blocks stay in the heap: the software renderer takes a frame-sized one
    // every frame, and fresh pages for it would cost the frame. The heap's top
    // is returned only when asked (collect), not after every large free. One
    // heap for all threads: each worker's own would keep its freed pages and
    // grow over machine visits.
    static void configureAllocator();
    // Replaces the reading (tests); null restores the system's.
    static void setReader(std::function<uint64_t()> reader);
    static void reset();
};

}  // namespace rt
