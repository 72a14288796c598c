#pragma once
// Writes a skeletal bundle (docs/skeletal-format.md): region images packed
// into one page, the atlas that names them, the skeleton JSON, zipped as
// exactly three entries "<base>.atlas", "<base>.json" and "<base>.png".

#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/render/PixelBuffer.h"

namespace content {

class SkeletalBundleWriter {
public:
    // Space between packed regions, so smoothing never bleeds a neighbour in.
    static constexpr int PADDING = 2;

    void addRegion(std::string name, rt::PixelBuffer pixels);
    void setSkeleton(rt::Value skeleton) { skeleton_ = std::move(skeleton); }

    // Packs the regions (tallest first, in shelves); the page and atlas follow.
    rt::PixelBuffer page() const;
    std::string atlasXml(const std::string& imagePath) const;
    std::string skeletonJson() const;
    rt::Bytes zip(const std::string& base) const;

private:
    struct Placed {
        std::string name;
        int x = 0, y = 0;
        const rt::PixelBuffer* pixels = nullptr;
    };
    std::vector<Placed> pack(int& width, int& height) const;

    std::vector<std::pair<std::string, rt::PixelBuffer>> regions_;
    rt::Value skeleton_;
};

}  // namespace content
