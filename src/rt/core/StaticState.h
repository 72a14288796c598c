#pragma once
// One reset for all static state. Every class that keeps state in statics or a
// singleton joins here once, from its own source file:
//
//     static const rt::StaticState::Join joinReset{"Settings", &Settings::reset, rt::StaticState::Model};
//
// and `StaticState::resetAll()` (which every test fixture calls) puts all of it
// back to a fresh run. Upper layers reset before lower ones, so a facade can
// still reach the services below it while it lets go of them.

#include <string>
#include <vector>

namespace rt {

class StaticState {
public:
    // Layers, lowest first, roughly as the includes run (ARCHITECTURE.md,
    // "Layers"); resetAll walks them from the top down. Runtime: rt/.
    // Engine: engine/. Model: model/common, model/generated. System: the top
    // level (Framework, FrameworkLinks, GameApi ...), framework/ and
    // controller/utils. Slots: model/game and slots/. Application: the
    // start-up, network/, controller/, view/, Dialogs/ and app/.
    enum Layer { Runtime = 0, Engine = 10, Model = 20, System = 30, Slots = 40, Application = 50 };

    // Registers `reset` under `name` (names are unique; a second join of one
    // name replaces the first, so a header included twice cannot double it).
    struct Join {
        Join(const char* name, void (*reset)(), int layer);
    };

    // Runs every registered reset: layers from the top down, within a layer in
    // order of name, so the order never depends on link order.
    static void resetAll();
    // The registered names in the order resetAll runs them.
    static std::vector<std::string> names();
};

}  // namespace rt
