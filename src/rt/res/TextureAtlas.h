#pragma once
// Named regions of one texture, read from the usual XML form:
// <TextureAtlas imagePath="..."><SubTexture name x y width height
// [frameX frameY frameWidth frameHeight] [rotated]/></TextureAtlas>.
// Regions keep the order of the file.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/LiveCount.h"
#include "rt/res/Texture.h"

namespace rt {

class TextureAtlas;
using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

class TextureAtlas {
public:
    // Bad XML logs an error and gives an empty atlas; a region outside the
    // texture logs an error and its name gives a placeholder.
    TextureAtlas(TexturePtr texture, const std::string& xml, const std::string& name = "");
    explicit TextureAtlas(TexturePtr texture) : texture_(std::move(texture)) {}

    const TexturePtr& texture() const { return texture_; }
    const std::string& imagePath() const { return imagePath_; }
    // Null when the atlas has no such region.
    TexturePtr getTexture(const std::string& name) const;
    // Regions whose names start with the prefix, in atlas order.
    std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    void addRegion(const std::string& name, const Rect& region, const std::optional<Rect>& frame = std::nullopt,
                   bool rotated = false);
    void removeRegion(const std::string& name);
    size_t size() const { return entries_.size(); }
    // Atlases alive now.
    static size_t liveCount() { return LiveCount<TextureAtlas>::count(); }

private:
    struct Entry {
        std::string name;
        TexturePtr texture;
    };
    TexturePtr texture_;
    std::string name_;
    std::string imagePath_;
    std::vector<Entry> entries_;
    LiveCount<TextureAtlas> live_;
};

}  // namespace rt
