/*
 * Maps machine codes to client configurations. The constant table is turned once into SlotConfig
 * objects that live as long as the program, and init enters them in the registry by code, followed
 * by extra codes that point to an existing one. Lookups by code and id go through the registry and
 * find nothing before init or after reset; lookup by class name reads the table directly.
 */
#include "model/game/slots/SlotConfigRegistry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/StaticState.h"

namespace {

// One table row. packVersion has no column here, so each configuration made from the table keeps
// the default of 1.
struct Machine {
    const char* className;
    // Not always the class name without its prefix: id 19 has class "ConfigX3Heart" but code
    // "3dOzire", so the two lookups need their own column.
    const char* code;
    int id;
    bool loadLocally;
    int intrigue;
    double bigWin;
    bool bonusWheel;
};

// In registration order: getConfigById scans the registry in it.
constexpr Machine kMachines[] = {
    {"ConfigFiveTimesMultiplier", "FiveTimesMultiplier", 1, true, 15, 10, false},
    {"ConfigSuperStars", "SuperStars", 2, true, 5, 7.5, false},
    {"ConfigIceDiamondsRespin", "IceDiamondsRespin", 3, true, 100, 10, false},
    {"ConfigNineLines", "NineLines", 4, false, 20, 15, false},
    {"ConfigMegaWheel", "MegaWheel", 5, false, 20, 10, true},
    {"ConfigSevenFireRewind", "SevenFireRewind", 6, true, 100, 10, false},
    {"ConfigFairyCherry2x", "FairyCherry2x", 7, false, 100, 10, false},
    {"ConfigViroveRad", "ViroveRad", 8, false, 100, 10, false},
    {"ConfigRuziDAzidiv", "RuziDAzidiv", 9, false, 100, 10, false},
    {"ConfigTenTimesPay", "TenTimesPay", 10, false, 100, 10, false},
    {"ConfigWild20xPay", "Wild20xPay", 11, false, 100, 10, false},
    {"ConfigRezadavIdareriDivedi", "RezadavIdareriDivedi", 12, false, 100, 10, false},
    {"ConfigWildRespin", "WildRespin", 13, false, 100, 10, false},
    {"ConfigVavoziraDodevav", "VavoziraDodevav", 14, false, 25, 10, true},
    {"ConfigWild5xMultiplier", "Wild5xMultiplier", 15, false, 100, 10, false},
    {"ConfigZodiVovovez", "ZodiVovovez", 17, false, 100, 10, false},
    {"ConfigX3Heart", "3dOzire", 19, false, 25, 10, false},
    {"ConfigRudorAdidoz", "RudorAdidoz", 25, false, 25, 10, false},
};

// Machines that share machine 15's client configuration.
constexpr const char* kSharedWithFifteen[] = {"SlidingTwinDiamond", "LunarFortune8x", "7Pay",
                                              "LibertySevens",      "FrontierRush",   "5xFiveTimesPat"};
// Must equal a className in the table, or init would register the shared codes with a null
// configuration, which getConfigById would then dereference.
constexpr const char* kFifteen = "ConfigWild5xMultiplier";

// One per row, in the table's order; never freed, as callers keep the pointers across resets.
// The list is never destroyed either, so the rows stay reachable to the end (no leak at exit).
const std::vector<const SlotConfig*>& instances() {
    // The function runs on the first call only; later calls, also after a reset, return the same
    // objects.
    static const auto* all = new std::vector<const SlotConfig*>([] {
        std::vector<const SlotConfig*> v;
        for (const Machine& m : kMachines) {
            auto* c = new SlotConfig();
            c->code = m.code;
            c->id = m.id;
            c->loadLocally = m.loadLocally;
            c->intrigue = m.intrigue;
            c->bigWin = m.bigWin;
            c->bonusWheel = m.bonusWheel;
            // Appended in table order, so entry i belongs to row i; getConfigByClass relies on
            // that.
            v.push_back(c);
        }
        return v;
    }());
    return *all;
}

// A vector rather than a map, to keep the registration order. As a static inside a function it is
// created on first use, whatever the order in which other statics start.
std::vector<std::pair<std::string, const SlotConfig*>>& registry() {
    static std::vector<std::pair<std::string, const SlotConfig*>> r;
    return r;
}

void registerConfig(const std::string& code, const SlotConfig* c) {
    for (auto& [k, v] : registry())
        if (k == code) {
            // A code registered again keeps its place and gets the new pointer, so running init
            // twice adds no duplicates.
            v = c;
            return;
        }
    registry().emplace_back(code, c);
}

// Owned here and replaced by each init; unlike the table's objects, it is freed by reset.
std::unique_ptr<SlotConfig>& plainInstance() {
    static std::unique_ptr<SlotConfig> p;
    return p;
}

}  // namespace

void SlotConfigRegistry::init() {
    plainInstance() = std::make_unique<SlotConfig>();
    for (const SlotConfig* c : instances()) registerConfig(c->code, c);
    // These codes share one object: "7Pay" returns the very configuration of "Wild5xMultiplier",
    // with id 15 and that machine's own code, so the code asked for cannot be read back from it.
    for (const char* code : kSharedWithFifteen) registerConfig(code, getConfigByClass(kFifteen));
}

const SlotConfig* SlotConfigRegistry::getConfigByCode(std::string_view code) {
    for (auto& [k, v] : registry())
        if (k == code) return v;
    return nullptr;
}

const SlotConfig* SlotConfigRegistry::getConfigById(int id) {
    for (auto& [k, v] : registry())
        if (v->id == id) return getConfigByCode(v->code);
    return nullptr;
}

const SlotConfig* SlotConfigRegistry::getConfigByClass(std::string_view className) {
    for (size_t i = 0; i < std::size(kMachines); ++i)
        if (className == kMachines[i].className) return instances()[i];
    return nullptr;
}

void SlotConfigRegistry::reset() {
    // Drops the entries, not the configurations, so pointers handed out earlier stay valid while
    // lookups by code return null until the next init.
    registry().clear();
    plainInstance().reset();
}

// Hands reset to rt::StaticState during static initialization, so nothing in this code has to call
// it.
static const rt::StaticState::Join joinReset{"SlotConfigRegistry", &SlotConfigRegistry::reset};
