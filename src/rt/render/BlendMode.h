#pragma once
// Blend modes by name. "auto" takes the parent's mode; "normal", "add",
// "multiply", "screen", "none" and "erase" are built in; more can be
// registered with their source and destination factors (e.g. "overlay").

#include <string>

namespace rt {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha
};

struct BlendFactors {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFactors&) const = default;
};

class BlendMode {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* ADD = "add";
    static constexpr const char* MULTIPLY = "multiply";
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* NONE = "none";
    static constexpr const char* ERASE = "erase";

    static void registerMode(const std::string& name, BlendFactor src, BlendFactor dst);
    static bool isRegistered(const std::string& name);
    // Factors of a registered mode; an unknown name gives "normal".
    static BlendFactors factors(const std::string& name);
    // Drops registered modes (tests).
    static void reset();
};

}  // namespace rt
