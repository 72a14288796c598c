/*
 * Turns .fnt data into a font that can be asked for glyphs and kerning. The first significant
 * character decides whether the data is read as XML or as tagged text lines. Both branches fill
 * the same members, sending glyphs through one helper that cuts their pictures out of the page
 * texture, so the page has to be stored before the first glyph. Shared checks at the end turn away
 * a font that could not be laid out.
 */
#include "rt/text/BitmapFont.h"

#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "rt/core/Numeric.h"

namespace rt {

namespace {
// key=value pairs of one text line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    // One cursor walks the line: face="Open Sans" size=32 gives face → Open Sans and size → 32. A
    // repeated key keeps its last value.
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && line[i] == ' ') ++i;
        size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        std::string key = line.substr(k, i - k);
        // A bare word without '=' is dropped; the cursor is already past it, so the loop still
        // moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t e = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; the cursor then lands past n, which
            // ends the loop.
            if (e == std::string::npos) e = n;
            value = line.substr(i + 1, e - i - 1);
            i = e + 1;
        } else {
            size_t v = i;
            while (i < n && line[i] != ' ') ++i;
            value = line.substr(v, i - v);
        }
        out[key] = value;
    }
    return out;
}

// A missing key, text that is no number and a number too large for a double all read as 0, so
// callers need no error path.
double num(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end()) return 0;
    try {
        return std::stod(it->second);
    } catch (...) {
        return 0;
    }
}
// A char id of the file; one out of range is left out with an error.
std::optional<uint32_t> charId(double v) { return checkedInteger<uint32_t>(v, "BitmapFont - char id"); }
}  // namespace

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t id) const {
    // The pointer leads into the map and is good only as long as the font lives.
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(uint32_t first, uint32_t second) const {
    // The pair is ordered, so (A, V) and (V, A) are separate entries; a pair without an entry
    // needs no adjustment.
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFont::addGlyph(uint32_t id, const Rect& region, double xo, double yo, double adv) {
    // The metrics are kept even when no picture can be cut, so a space still moves the pen. A
    // region must lie inside the page: on a page 256 wide, x 250 with width 6 passes, while width
    // 7 leaves the texture null. The 1e-6 absorbs rounding in the sums.
    Glyph g;
    g.xOffset = xo, g.yOffset = yo, g.xAdvance = adv;
    if (region.width > 0 && region.height > 0 && page_ && region.right() <= page_->width() + 1e-6 &&
        region.bottom() <= page_->height() + 1e-6 && region.x >= 0 && region.y >= 0)
        g.texture = Texture::fromTexture(page_, region);
    glyphs_[id] = g;
}

BitmapFontPtr BitmapFont::parse(const std::string& fnt, const TexturePtr& page, std::string& error) {
    auto font = std::make_shared<BitmapFont>();
    font->page_ = page;
    // The byte order mark's bytes are listed with the blanks, so XML that starts with either is
    // still known by its '<'.
    size_t start = fnt.find_first_not_of(" \t\r\n\xef\xbb\xbf");
    if (start != std::string::npos && fnt[start] == '<') {
        pugi::xml_document doc;
        auto r = doc.load_string(fnt.c_str());
        pugi::xml_node root = doc.child("font");
        // Two failures meet here: text that is not well-formed XML, and good XML whose root is
        // something else. Below this, pugixml answers absent nodes and attributes with empty text
        // or 0, so no further null checks are needed.
        if (!r || !root) {
            error = r ? "no font element" : r.description();
            return nullptr;
        }
        font->face_ = root.child("info").attribute("face").as_string();
        // The size may be written as a negative number; only its magnitude counts, so -32 becomes
        // 32.
        font->size_ = std::abs(root.child("info").attribute("size").as_double());
        font->lineHeight_ = root.child("common").attribute("lineHeight").as_double();
        font->base_ = root.child("common").attribute("base").as_double();
        font->pageFile_ = root.child("pages").child("page").attribute("file").as_string();
        for (auto c : root.child("chars").children("char"))
            if (auto id = charId(c.attribute("id").as_double()))
                font->addGlyph(*id,
                               Rect(c.attribute("x").as_double(), c.attribute("y").as_double(),
                                    c.attribute("width").as_double(), c.attribute("height").as_double()),
                               c.attribute("xoffset").as_double(), c.attribute("yoffset").as_double(),
                               c.attribute("xadvance").as_double());
        for (auto k : root.child("kernings").children("kerning")) {
            auto first = charId(k.attribute("first").as_double()), second = charId(k.attribute("second").as_double());
            if (first && second) font->kernings_[{*first, *second}] = k.attribute("amount").as_double();
        }
    } else {
        std::istringstream in(fnt);
        std::string line;
        bool sawInfo = false;
        while (std::getline(in, line)) {
            // getline splits at '\n' only, so in a CRLF file the '\r' would otherwise end up in
            // the line's last unquoted value.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string tag = line.substr(0, line.find(' '));
            auto f = fields(line.size() > tag.size() ? line.substr(tag.size()) : std::string());
            if (tag == "info") {
                // Lines with unknown tags are passed over silently, so an info line is what tells
                // font data from arbitrary text.
                sawInfo = true;
                font->face_ = f["face"];
                font->size_ = std::abs(num(f, "size"));
            } else if (tag == "common") {
                font->lineHeight_ = num(f, "lineHeight");
                font->base_ = num(f, "base");
            } else if (tag == "page") {
                font->pageFile_ = f["file"];
            } else if (tag == "char") {
                if (auto id = charId(num(f, "id")))
                    font->addGlyph(*id, Rect(num(f, "x"), num(f, "y"), num(f, "width"), num(f, "height")),
                                   num(f, "xoffset"), num(f, "yoffset"), num(f, "xadvance"));
            } else if (tag == "kerning") {
                auto first = charId(num(f, "first")), second = charId(num(f, "second"));
                if (first && second) font->kernings_[{*first, *second}] = num(f, "amount");
            }
        }
        if (!sawInfo) {
            error = "neither text nor XML font data";
            return nullptr;
        }
    }
    if (font->glyphs_.empty() || font->lineHeight_ <= 0) {
        error = "the font has no glyphs or no line height";
        return nullptr;
    }
    // Text layout divides by the size to get its scale, so a missing size falls back to the line
    // height, already checked just above.
    if (font->size_ <= 0) font->size_ = font->lineHeight_;
    return font;
}

}  // namespace rt
