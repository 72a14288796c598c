#pragma once
// A bitmap font in the usual .fnt form (text or XML): glyph regions of one
// page texture with offsets, advances and kerning pairs.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "rt/res/Texture.h"

namespace rt {

class BitmapFont;
using BitmapFontPtr = std::shared_ptr<BitmapFont>;

class BitmapFont {
public:
    struct Glyph {
        TexturePtr texture;  // null for glyphs without pixels (space)
        double xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Text or XML .fnt data over the page texture; null with error set when it does not parse.
    static BitmapFontPtr parse(const std::string& fnt, const TexturePtr& page, std::string& error);

    const std::string& face() const { return face_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return base_; }
    const std::string& pageFile() const { return pageFile_; }
    const Glyph* glyph(uint32_t id) const;
    double kerning(uint32_t first, uint32_t second) const;
    size_t glyphCount() const { return glyphs_.size(); }

private:
    void addGlyph(uint32_t id, const Rect& region, double xo, double yo, double adv);

    TexturePtr page_;
    std::string face_, pageFile_;
    double size_ = 0, lineHeight_ = 0, base_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
    std::map<std::pair<uint32_t, uint32_t>, double> kernings_;
};

}  // namespace rt
