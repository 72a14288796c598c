#pragma once
// One reset for all static state. Every class that keeps state in statics or a
// singleton joins here once, from its own source file:
//
//     static const rt::StaticState::Join joinReset{"Settings", &Settings::reset};
//
// and `StaticState::resetAll()` (which every test fixture calls) puts all of it
// back to a fresh run. Upper layers reset before lower ones, so a facade can
// still reach the services below it while it lets go of them. A join's layer
// is the folder its source stands in (src/<layer>/, in the order of
// cmake/layers.txt), so it cannot be placed apart from its includes.

#include <string>
#include <vector>

namespace rt {

class StaticState {
public:
    // Registers `reset` under `name` (names are unique; a second join of one
    // name replaces the first, so a header included twice cannot double it).
    // `file` is the joining source, which gives the layer.
    struct Join {
        Join(const char* name, void (*reset)(), const char* file = __builtin_FILE());
    };

    struct Joined {
        std::string name;
        std::string file;
        int layer;  // place in cmake/layers.txt from 1; 0 for a file outside them
    };

    // Runs every registered reset: layers from the top down, within a layer in
    // order of name, so the order never depends on link order.
    static void resetAll();
    // The registered names in the order resetAll runs them.
    static std::vector<std::string> names();
    // The joins in the order resetAll runs them.
    static std::vector<Joined> joins();
    // The layer of a source path: the place of the folder after its last
    // "src/" in the layer list; 0 where that folder is none of them.
    static int layerOf(const std::string& path);
    // The layer folders, lowest first.
    static const std::vector<std::string>& layers();
};

}  // namespace rt
