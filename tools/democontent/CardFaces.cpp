/*
 * Turns a compressed SVG sheet into separate card pictures. render unpacks the file, expands its
 * element references through inlineUses, reads the sheet size, rasterises the whole sheet once and
 * cuts it along a grid. Each stage needs the previous one's output, and a failed stage returns
 * false with a reason before any card is stored.
 */
#include "democontent/CardFaces.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cmath>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace democontent {

namespace {

// Returns an empty string on any failure, including input that ends before the stream does, so a
// partial result never reaches the caller. Adding 16 to the window bits makes zlib expect a gzip
// header.
std::string gunzip(const std::string& in) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    std::string out;
    char buf[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        // Only the bytes inflate produced in this round are appended; the last round rarely fills
        // the buffer.
        out.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

// Walks the tree depth first; when an id occurs twice, the later element wins. The stored nodes
// are handles into the document, so that document must outlive the map.
void collectIds(pugi::xml_node n, std::map<std::string, pugi::xml_node>& ids) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (auto id = c.attribute("id")) ids[id.value()] = c;
        collectIds(c, ids);
    }
}

// Replaces <use> elements below n; depth bounds chains of uses.
void replaceUses(pugi::xml_node n, const std::map<std::string, pugi::xml_node>& ids, int depth) {
    for (pugi::xml_node c = n.first_child(); c;) {
        // The successor is fetched first because c may be removed below.
        pugi::xml_node next = c.next_sibling();
        if (std::string(c.name()) == "use") {
            std::string href = c.attribute("xlink:href").value();
            // Only references of the form "#name" are looked up.
            auto it = href.size() > 1 && href[0] == '#' ? ids.find(href.substr(1)) : ids.end();
            // A reference that is unknown or nested too deeply is dropped without a replacement.
            // The limit also ends reference cycles, which would otherwise expand forever.
            if (it != ids.end() && depth < 8) {
                pugi::xml_node g = n.insert_child_before("g", c);
                std::string t = c.attribute("transform").value();
                double x = c.attribute("x").as_double(), y = c.attribute("y").as_double();
                // The offset goes after the element's own transform, so it is applied inside it:
                // "scale(2)" with x = 10 becomes "scale(2) translate(10.000000,0.000000)", a shift
                // of 20 outside.
                if (x != 0 || y != 0) t += " translate(" + std::to_string(x) + "," + std::to_string(y) + ")";
                if (!t.empty()) g.append_attribute("transform") = t.c_str();
                if (auto st = c.attribute("style")) g.append_attribute("style") = st.value();
                pugi::xml_node copy = g.append_copy(it->second);
                // The copy loses its id so that the result does not carry that id twice.
                copy.remove_attribute("id");
                // The copied subtree may hold references itself; only this step into a copy raises
                // the depth, plain nesting does not.
                replaceUses(g, ids, depth + 1);
            }
            n.remove_child(c);
        } else {
            replaceUses(c, ids, depth);
        }
        c = next;
    }
}

}  // namespace

// Text that does not parse comes back unchanged.
std::string CardFaces::inlineUses(const std::string& svg) {
    pugi::xml_document doc;
    if (!doc.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_declaration)) return svg;
    std::map<std::string, pugi::xml_node> ids;
    collectIds(doc, ids);
    // Copies must come from the untouched nodes: a second document keeps them.
    pugi::xml_document source;
    source.reset(doc);
    std::map<std::string, pugi::xml_node> sourceIds;
    collectIds(source, sourceIds);
    replaceUses(doc, sourceIds, 0);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

bool CardFaces::render(int cardWidth, std::string& error) {
    std::ifstream in(SHEET, std::ios::binary);
    if (!in) {
        error = std::string("no card sheet ") + SHEET;
        return false;
    }
    std::string svg = gunzip(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    if (svg.empty()) {
        error = "the card sheet does not unpack";
        return false;
    }
    svg = inlineUses(svg);
    pugi::xml_document doc;
    doc.load_string(svg.c_str());
    double sheetW = doc.child("svg").attribute("width").as_double();
    double sheetH = doc.child("svg").attribute("height").as_double();
    if (sheetW <= 0 || sheetH <= 0) {
        error = "the card sheet has no size";
        return false;
    }
    const int w = cardWidth * COLUMNS;
    // The height keeps the sheet's proportions: a 1300 x 900 sheet at cardWidth 50 becomes 650 x
    // 450.
    const int h = static_cast<int>(std::lround(sheetH * w / sheetW));
    // The stream reads straight from svg without copying it, so svg must stay alive and unchanged
    // until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        error = std::string("SDL_image renders no SVG here: ") + IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        error = "the card sheet cannot be converted";
        return false;
    }
    static const char* suits[] = {"clubs", "diamonds", "hearts", "spades"};
    const double cw = static_cast<double>(s->w) / COLUMNS, ch = static_cast<double>(s->h) / ROWS;
    // Neighbouring cards share rounded edges, so no pixel column or row is lost or used twice. For
    // a height of 902, ch is 180.4: row 0 spans 0 to 180 and row 1 spans 180 to 361, so card sizes
    // may differ by a pixel.
    auto cut = [&](int col, int row) {
        int x0 = static_cast<int>(std::lround(col * cw)), y0 = static_cast<int>(std::lround(row * ch));
        int x1 = static_cast<int>(std::lround((col + 1) * cw)), y1 = static_cast<int>(std::lround((row + 1) * ch));
        rt::PixelBuffer p(x1 - x0, y1 - y0);
        for (int y = y0; y < y1 && y < s->h; ++y) {
            // Rows are found by pitch, since a surface row may be padded beyond its width.
            const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = x0; x < x1 && x < s->w; ++x) p.setPixel(x - x0, y - y0, line[x]);
        }
        return p;
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < COLUMNS; ++col)
            cards_["card_" + std::to_string(col + 1) + "_" + suits[row]] = cut(col, row);
    // The last row holds the two jokers and the back, the back third.
    cards_["card_back"] = cut(2, 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace democontent
