/*
 * Collects named pictures and a skeleton, and derives the page, the atlas and the JSON from them
 * on demand. page() and atlasXml() each run pack() anew; they agree because the layout depends
 * only on the regions and their order.
 */
#include "content/SkeletalBundleWriter.h"

#include <algorithm>
#include <numeric>

#include "content/ZipWriter.h"
#include "rt/core/Json.h"

namespace content {

void SkeletalBundleWriter::addRegion(std::string name, rt::PixelBuffer pixels) {
    regions_.emplace_back(std::move(name), std::move(pixels));
}

// Sorts indices, not the regions, and the stable sort keeps equal heights in the order added. The
// result points into regions_, so it is valid only until a region is added.
std::vector<SkeletalBundleWriter::Placed> SkeletalBundleWriter::pack(int& width, int& height) const {
    std::vector<size_t> order(regions_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return regions_[a].second.height() > regions_[b].second.height(); });
    int maxW = 0;
    long area = 0;
    for (auto& [n, px] : regions_) {
        maxW = std::max(maxW, px.width() + PADDING);
        area += long(px.width() + PADDING) * (px.height() + PADDING);
    }
    // Doubles the width until it takes the widest region plus padding and its square covers the
    // padded area: an area of 300000 gives 1024, since 512 * 512 is 262144. The height is whatever
    // the shelves use.
    int pageW = 64;
    while (pageW < maxW || long(pageW) * pageW < area) pageW *= 2;
    std::vector<Placed> out;
    int x = PADDING, y = PADDING, shelf = 0;
    for (size_t i : order) {
        const auto& [name, px] = regions_[i];
        // Starts a new shelf below the tallest region of the current one.
        if (x + px.width() + PADDING > pageW) {
            x = PADDING;
            y += shelf + PADDING;
            shelf = 0;
        }
        out.push_back({name, x, y, &px});
        x += px.width() + PADDING;
        shelf = std::max(shelf, px.height());
    }
    width = pageW;
    height = y + shelf + PADDING;
    return out;
}

rt::PixelBuffer SkeletalBundleWriter::page() const {
    int w = 0, h = 0;
    auto placed = pack(w, h);
    rt::PixelBuffer page(w, h, 0);
    for (const auto& p : placed)
        for (int yy = 0; yy < p.pixels->height(); ++yy)
            for (int xx = 0; xx < p.pixels->width(); ++xx) page.setPixel(p.x + xx, p.y + yy, p.pixels->pixel(xx, yy));
    return page;
}

std::string SkeletalBundleWriter::atlasXml(const std::string& imagePath) const {
    int w = 0, h = 0;
    std::string xml = "<TextureAtlas imagePath=\"" + imagePath + "\">\n";
    for (const auto& p : pack(w, h))
        xml += "  <SubTexture name=\"" + p.name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
               "\" width=\"" + std::to_string(p.pixels->width()) + "\" height=\"" + std::to_string(p.pixels->height()) +
               "\"/>\n";
    return xml + "</TextureAtlas>\n";
}

std::string SkeletalBundleWriter::skeletonJson() const { return rt::json::stringify(skeleton_, 1); }

rt::Bytes SkeletalBundleWriter::zip(const std::string& base) const {
    ZipWriter z;
    // The atlas refers to the image by the same name the third entry gets.
    z.add(base + ".atlas", atlasXml(base + ".png"));
    z.add(base + ".json", skeletonJson());
    z.add(base + ".png", page().encodePng());
    return z.bytes();
}

}  // namespace content
