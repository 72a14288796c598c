/*
 * Cuts one texture into named regions, from XML or one at a time. The constructor parses the XML
 * and passes each named SubTexture to addRegion, which checks it against the image and stores
 * either a view of the shared pixels or a placeholder. Look-ups scan the entries in order, and
 * addRegion keeps each name unique.
 */
#include "rt/res/TextureAtlas.h"

#include <cmath>
#include <pugixml.hpp>

#include "rt/core/Log.h"

namespace rt {

TextureAtlas::TextureAtlas(TexturePtr texture, const std::string& xml, const std::string& name)
    : texture_(std::move(texture)), name_(name) {
    // addRegion asks this texture for its size, so a null is replaced before regions are read.
    if (!texture_) texture_ = Texture::placeholder();
    pugi::xml_document doc;
    auto result = doc.load_string(xml.c_str());
    pugi::xml_node root = doc.child("TextureAtlas");
    // Covers both XML that does not parse and well-formed XML with another root; the log line
    // tells them apart.
    if (!result || !root) {
        Log::error("TextureAtlas - cannot read the atlas " + name_ + ": " +
                   (result ? std::string("no TextureAtlas element") : std::string(result.description())));
        return;
    }
    imagePath_ = root.attribute("imagePath").as_string();
    for (pugi::xml_node st : root.children("SubTexture")) {
        std::string n = st.attribute("name").as_string();
        if (n.empty()) continue;
        // pugixml reads a missing attribute as 0, so an element without width or height fails the
        // size check in addRegion and its name gets a placeholder.
        Rect region(st.attribute("x").as_double(), st.attribute("y").as_double(), st.attribute("width").as_double(),
                    st.attribute("height").as_double());
        std::optional<Rect> frame;
        // Both sizes are needed for a frame; missing offsets count as 0.
        if (st.attribute("frameWidth") && st.attribute("frameHeight"))
            frame = Rect(st.attribute("frameX").as_double(), st.attribute("frameY").as_double(),
                         st.attribute("frameWidth").as_double(), st.attribute("frameHeight").as_double());
        addRegion(n, region, frame, st.attribute("rotated").as_bool());
    }
}

// Region and limits are in points: an image 512 pixels wide at scale 2 allows a right edge up to
// 256. The small tolerance lets through rounding errors from fractional sizes.
void TextureAtlas::addRegion(const std::string& name, const Rect& region, const std::optional<Rect>& frame,
                             bool rotated) {
    // The old entry goes first, so of two regions with one name the later wins, and it moves to
    // the end of the order.
    removeRegion(name);
    double w = texture_->width(), h = texture_->height();
    // A trim frame sizes the copies made of the texture: finite, and no larger
    // than an image may be.
    auto frameOk = [](const Rect& f) {
        return std::isfinite(f.x) && std::isfinite(f.y) && f.width > 0 && f.height > 0 &&
               f.width <= PixelBuffer::kMaxSide && f.height <= PixelBuffer::kMaxSide;
    };
    // Written so that a NaN, which fails every comparison, lies outside too.
    const bool inside = region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0 &&
                        region.right() <= w + 1e-6 && region.bottom() <= h + 1e-6;
    TexturePtr t;
    if (!inside) {
        Log::error("TextureAtlas - region " + name + " of the atlas " + name_ + " lies outside its image");
        // The name is stored even for a bad region, so a look-up finds a visible square, not null.
        t = Texture::placeholder();
    } else if (frame && !frameOk(*frame)) {
        Log::error("TextureAtlas - region " + name + " of the atlas " + name_ + " has an unusable frame");
        t = Texture::placeholder();
    } else {
        t = Texture::fromTexture(texture_, region, frame, rotated);
    }
    entries_.push_back({name, std::move(t)});
}

void TextureAtlas::removeRegion(const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return e.texture;
    return nullptr;
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    // An empty prefix matches each name, so the default argument returns the whole atlas.
    for (auto& e : entries_)
        if (e.name.compare(0, prefix.size(), prefix) == 0) out.push_back(e.texture);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.name.compare(0, prefix.size(), prefix) == 0) out.push_back(e.name);
    return out;
}

}  // namespace rt
