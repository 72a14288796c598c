#pragma once
// Reads skeleton JSON (docs/skeletal-format.md) into skeleton data, taking
// each region attachment's texture from the atlas it was given.

#include <memory>
#include <string>
#include <string_view>

#include "rt/res/TextureAtlas.h"
#include "rt/skeletal/SkeletonData.h"

namespace rt::skeletal {

class SkeletonJson {
public:
    // Limits on what outside text may ask for.
    static constexpr size_t MAX_BONES = 1000;
    static constexpr size_t MAX_SLOTS = 1000;
    static constexpr size_t MAX_KEYS = 100000;

    explicit SkeletonJson(TextureAtlasPtr atlas) : atlas_(std::move(atlas)) {}

    // Null when the text is not a skeleton; error() then says why.
    SkeletonDataPtr readSkeletonData(std::string_view json);
    const std::string& error() const { return error_; }
    // Lets go of the atlas (the data already read keeps its textures).
    void releaseAtlas() { atlas_.reset(); }
    const TextureAtlasPtr& atlas() const { return atlas_; }

    // "rrggbbaa" or "rrggbb"; false for anything else.
    static bool parseColor(const std::string& text, uint32_t& rgba);

private:
    SkeletonDataPtr fail(std::string why);

    TextureAtlasPtr atlas_;
    std::string error_;
};

}  // namespace rt::skeletal
