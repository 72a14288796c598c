/*
 * Keeps one table from mode name to source and destination factors, filled with the built-in modes
 * on first use. Registering writes into that table, lookups read it, and reset replaces it whole
 * with the built-in entries.
 */
#include "rt/render/BlendMode.h"

#include <map>

#include "rt/core/StaticState.h"

namespace rt {

namespace {
using F = BlendFactor;
std::map<std::string, BlendFactors> builtIn() {
    return {
        {BlendMode::NORMAL, {F::SrcAlpha, F::OneMinusSrcAlpha}},
        {BlendMode::ADD, {F::SrcAlpha, F::One}},
        {BlendMode::MULTIPLY, {F::DstColor, F::OneMinusSrcAlpha}},
        {BlendMode::SCREEN, {F::SrcAlpha, F::OneMinusSrcColor}},
        {BlendMode::NONE, {F::One, F::Zero}},
        {BlendMode::ERASE, {F::Zero, F::OneMinusSrcAlpha}},
    };
}
std::map<std::string, BlendFactors>& modes() {
    static std::map<std::string, BlendFactors> m = builtIn();
    return m;
}
}  // namespace

void BlendMode::registerMode(const std::string& name, BlendFactor src, BlendFactor dst) { modes()[name] = {src, dst}; }

bool BlendMode::isRegistered(const std::string& name) { return modes().count(name) > 0; }

BlendFactors BlendMode::factors(const std::string& name) {
    auto it = modes().find(name);
    // "auto" is no built-in entry, so unless it was registered it too gets the factors of
    // "normal".
    return it == modes().end() ? modes()[NORMAL] : it->second;
}

void BlendMode::reset() { modes() = builtIn(); }

static const StaticState::Join joinReset{"rt::BlendMode", &BlendMode::reset};

}  // namespace rt
