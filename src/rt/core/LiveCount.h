#pragma once
// How many objects of a kind are alive: a member that counts itself (copies
// too). Not reset with the static state: it counts objects that exist.

#include <cstddef>

namespace rt {

template <class Kind>
class LiveCount {
public:
    LiveCount() { ++n(); }
    LiveCount(const LiveCount&) { ++n(); }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --n(); }
    static size_t count() { return n(); }

private:
    static size_t& n() {
        static size_t live = 0;
        return live;
    }
};

}  // namespace rt
