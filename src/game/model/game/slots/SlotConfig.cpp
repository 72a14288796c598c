#include "model/game/slots/SlotConfig.h"

#include <memory>
#include <utility>

#include "model/game/slots/configs/ConfigFairyCherry2x.h"
#include "model/game/slots/configs/ConfigFiveTimesMultiplier.h"
#include "model/game/slots/configs/ConfigIceDiamondsRespin.h"
#include "model/game/slots/configs/ConfigMegaWheel.h"
#include "model/game/slots/configs/ConfigNineLines.h"
#include "model/game/slots/configs/ConfigRezadavIdareriDivedi.h"
#include "model/game/slots/configs/ConfigRudorAdidoz.h"
#include "model/game/slots/configs/ConfigRuziDAzidiv.h"
#include "model/game/slots/configs/ConfigSevenFireRewind.h"
#include "model/game/slots/configs/ConfigSuperStars.h"
#include "model/game/slots/configs/ConfigTenTimesPay.h"
#include "model/game/slots/configs/ConfigVavoziraDodevav.h"
#include "model/game/slots/configs/ConfigViroveRad.h"
#include "model/game/slots/configs/ConfigWild20xPay.h"
#include "model/game/slots/configs/ConfigWild5xMultiplier.h"
#include "model/game/slots/configs/ConfigWildRespin.h"
#include "model/game/slots/configs/ConfigX3Heart.h"
#include "model/game/slots/configs/ConfigZodiVovovez.h"
#include "rt/core/StaticState.h"

namespace {

// The slot entries of the application's asset table.
constexpr const char* kBigWinArchive = "big_win.zip";
constexpr const char* kSlotAnimArchive = "slot_{0}.zip";
constexpr const char* kSlotAtlas = "Slot.xml";
constexpr const char* kSymbolsAtlas = "Symbols.xml";
constexpr const char* kBonusAtlas = "Bonus.xml";
constexpr const char* kSlotImageCode = "Slot";
constexpr const char* kSlotImage = "Slot.png";
constexpr const char* kSymbolsImageCode = "Symbols";
constexpr const char* kSymbolsImage = "Symbols.png";
constexpr const char* kBonusImageCode = "Bonus";
constexpr const char* kBonusImage = "Bonus.png";

// In registration order: getConfigById scans it.
std::vector<std::pair<std::string, const SlotConfig*>>& registry() {
    static std::vector<std::pair<std::string, const SlotConfig*>> r;
    return r;
}

void registerConfig(const std::string& code, const SlotConfig* c) {
    for (auto& [k, v] : registry())
        if (k == code) {
            v = c;
            return;
        }
    registry().emplace_back(code, c);
}

std::unique_ptr<SlotConfig>& plainInstance() {
    static std::unique_ptr<SlotConfig> p;
    return p;
}

}  // namespace

SlotConfig::SlotConfig() : classes(rt::Value::array()), settings(rt::Value::object()) {}

std::vector<SlotConfig::SlotFile> SlotConfig::binariesArray() const {
    std::string anim = kSlotAnimArchive;
    anim.replace(anim.find("{0}"), 3, std::to_string(id));
    return {
        {TYPE_ZIP, std::string("SlotAnims/") + kBigWinArchive, ""},
        {TYPE_ZIP, folder() + anim, ""},
        {TYPE_XML, folder() + kSlotAtlas, ""},
        {TYPE_XML, folder() + kSymbolsAtlas, ""},
    };
}

std::vector<SlotConfig::SlotFile> SlotConfig::imagesArray() const {
    return {
        {TYPE_IMAGE, folder() + kSlotImage, kSlotImageCode},
        {TYPE_IMAGE, folder() + kSymbolsImage, kSymbolsImageCode},
    };
}

SlotConfig::SlotFile SlotConfig::bonusBinary() const { return {TYPE_XML, folder() + kBonusAtlas, ""}; }
SlotConfig::SlotFile SlotConfig::bonusImage() const { return {TYPE_IMAGE, folder() + kBonusImage, kBonusImageCode}; }

void SlotConfig::init() {
    plainInstance() = std::make_unique<SlotConfig>();
    const SlotConfig* machines[] = {
        &ConfigFiveTimesMultiplier::getInstance(), &ConfigSuperStars::getInstance(),
        &ConfigIceDiamondsRespin::getInstance(),   &ConfigNineLines::getInstance(),
        &ConfigMegaWheel::getInstance(),           &ConfigSevenFireRewind::getInstance(),
        &ConfigFairyCherry2x::getInstance(),       &ConfigViroveRad::getInstance(),
        &ConfigRuziDAzidiv::getInstance(),         &ConfigTenTimesPay::getInstance(),
        &ConfigWild20xPay::getInstance(),          &ConfigRezadavIdareriDivedi::getInstance(),
        &ConfigWildRespin::getInstance(),          &ConfigVavoziraDodevav::getInstance(),
        &ConfigWild5xMultiplier::getInstance(),    &ConfigZodiVovovez::getInstance(),
        &ConfigX3Heart::getInstance(),             &ConfigRudorAdidoz::getInstance(),
    };
    for (const SlotConfig* c : machines) registerConfig(c->code, c);
    // Machines that share machine 15's client configuration.
    for (const char* code : {"SlidingTwinDiamond", "LunarFortune8x", "7Pay", "LibertySevens", "FrontierRush",
                             "5xFiveTimesPat"})
        registerConfig(code, &ConfigWild5xMultiplier::getInstance());
}

const SlotConfig* SlotConfig::getConfigByCode(std::string_view code) {
    for (auto& [k, v] : registry())
        if (k == code) return v;
    return nullptr;
}

const SlotConfig* SlotConfig::getConfigById(int id) {
    for (auto& [k, v] : registry())
        if (v->id == id) return getConfigByCode(v->code);
    return nullptr;
}

void SlotConfig::reset() {
    registry().clear();
    plainInstance().reset();
}

static const rt::StaticState::Join joinReset{"SlotConfig", &SlotConfig::reset};
