/*
 * Holds the program's one registry of fonts by name: finished bitmap fonts, TrueType data with the
 * handles opened from it, and aliases. Registering fills it; a lookup tries the name, then its
 * alias, and the TrueType path ends at a default font loaded from disk when first needed. TrueType
 * handles are opened once per size and stay owned by the registry, so callers must not close them,
 * nor keep them past a new registration of the same name or a reset.
 */
#include "rt/text/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "rt/core/Log.h"
#include "rt/core/StaticState.h"

namespace rt {

namespace {
// The handles read from the bytes in place, so the bytes must outlive them. Holding the bytes by
// shared_ptr keeps their address fixed when the struct is moved.
struct TtfData {
    std::shared_ptr<Bytes> bytes;
    std::map<int, TTF_Font*> sizes;
};

struct State {
    std::map<std::string, BitmapFontPtr> bitmap;
    std::map<std::string, TtfData> ttf;
    std::map<std::string, std::string> aliases;
    // Names already warned about, so that a field drawn every frame logs its unknown font once.
    std::set<std::string> warned;
    // Set before the default font is looked for, so a failed search is not repeated on every
    // lookup.
    bool defaultTried = false;
    ~State() {
        for (auto& [n, d] : ttf)
            for (auto& [s, f] : d.sizes) TTF_CloseFont(f);
    }
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
State& state() {
    static State s;
    return s;
}

bool initTtf() {
    // SDL_ttf counts its initialisations; this check keeps repeated calls from raising the count.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::error(std::string("Fonts - cannot start the font renderer: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Gives the cached handle for a size or opens one. The size cast relies on registerTtf having
// limited the data to what an int holds. Passing 1 makes SDL_ttf free the stream itself, also when
// opening fails. A failure is not cached, so the next call tries again.
TTF_Font* open(TtfData& d, int size) {
    auto it = d.sizes.find(size);
    if (it != d.sizes.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(d.bytes->data(), static_cast<int>(d.bytes->size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (f) d.sizes[size] = f;
    return f;
}

// The name a lookup goes to: the name itself when something is registered under it, else its alias's target.
template <class Map>
typename Map::iterator lookup(Map& map, const std::string& name) {
    auto it = map.find(name);
    if (it != map.end()) return it;
    // Only one alias step is taken: with a → b and b → c, a lookup of a looks for b and never
    // reaches c.
    auto a = state().aliases.find(name);
    return a == state().aliases.end() ? map.end() : map.find(a->second);
}
}  // namespace

void Fonts::alias(const std::string& name, const std::string& target) {
    // The target need not be registered yet, since it is looked up only when the name is used.
    if (name.empty() || name == target) return;
    state().aliases[name] = target;
}

int Fonts::style(TTF_Font* font, bool bold, bool italic) {
    if (bold && font) {
        const char* face = TTF_FontFaceStyleName(font);
        // With a face named "Bold Oblique", asking for bold and italic gives the italic flag
        // alone. The match is case-sensitive.
        if (face && std::string(face).find("Bold") != std::string::npos) bold = false;
    }
    return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
}

void Fonts::registerBitmapFont(const std::string& name, BitmapFontPtr font) {
    // A null font is ignored and leaves an earlier one of that name in place.
    if (font) state().bitmap[name] = std::move(font);
}

bool Fonts::registerBitmapFont(const std::string& name, const std::string& fnt, const TexturePtr& page) {
    std::string error;
    auto font = BitmapFont::parse(fnt, page, error);
    if (!font) {
        Log::error("Fonts - the bitmap font " + name + " does not parse: " + error);
        return false;
    }
    registerBitmapFont(name, font);
    return true;
}

bool Fonts::registerTtf(const std::string& name, Bytes data) {
    if (!initTtf()) return false;
    TtfData d;
    d.bytes = std::make_shared<Bytes>(std::move(data));
    // Opening at size 12 is the test that the data is a font, and the handle stays cached for
    // later use.
    if (d.bytes->empty() || d.bytes->size() > 0x7fffffff || !open(d, 12)) {
        Log::error("Fonts - the font " + name + " does not load: " + std::string(TTF_GetError()));
        return false;
    }
    auto& slot = state().ttf[name];
    // Reached only after the new data has loaded, so a failed attempt keeps the old font. The old
    // handles are closed first because the assignment lets go of the bytes they read from.
    for (auto& [s, f] : slot.sizes) TTF_CloseFont(f);
    slot = std::move(d);
    return true;
}

bool Fonts::registerTtfFile(const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("Fonts - no font file " + path);
        return false;
    }
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return registerTtf(name, std::move(data));
}

std::optional<Fonts::TtfFace> Fonts::describeTtf(const Bytes& data) {
    if (data.empty() || data.size() > 0x7fffffff || !initTtf()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, 12) : nullptr;
    if (!f) return std::nullopt;
    // Both names belong to the open font, so they are copied into the result before it is closed.
    const char* family = TTF_FontFaceFamilyName(f);
    const char* style = TTF_FontFaceStyleName(f);
    TtfFace face{family ? family : "", style ? style : ""};
    TTF_CloseFont(f);
    return face;
}

namespace {
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length. For E2 82 AC, n is 3, the mask 0x0F leaves 2,
        // and two shifts by six bits give 0x20AC. A stray byte or a sequence cut off by the end
        // gives U+FFFD and moves on by one byte.
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}
}  // namespace

bool Fonts::hasGlyphs(const std::string& name, const std::string& text) {
    State& s = state();
    auto t = lookup(s.ttf, name);
    if (t != s.ttf.end()) {
        // Which glyphs a font has does not depend on the size, so the handle opened at
        // registration serves. Once a TrueType font is found, a bitmap font of the same name is
        // not asked. Empty text gives true for a font that opens.
        TTF_Font* f = open(t->second, 12);
        if (!f) return false;
        for (uint32_t cp : codePoints(text))
            if (!TTF_GlyphIsProvided32(f, cp)) return false;
        return true;
    }
    auto b = lookup(s.bitmap, name);
    if (b == s.bitmap.end()) return false;
    for (uint32_t cp : codePoints(text))
        if (!b->second->glyph(cp)) return false;
    return true;
}

BitmapFontPtr Fonts::bitmapFont(const std::string& name) {
    auto it = lookup(state().bitmap, name);
    return it == state().bitmap.end() ? nullptr : it->second;
}

bool Fonts::hasTtf(const std::string& name) { return lookup(state().ttf, name) != state().ttf.end(); }

std::string Fonts::defaultTtfPath() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (std::filesystem::exists(p)) return p;
    return "";
}

TTF_Font* Fonts::ttf(const std::string& name, int size) {
    State& s = state();
    if (size < 1) size = 1;
    auto it = lookup(s.ttf, name);
    if (it == s.ttf.end()) {
        // insert reports true only for a new name, which limits the warning to one per name.
        if (name != DEFAULT && s.warned.insert(name).second)
            Log::warn("Fonts - unknown font " + name + ", the default font is used");
        it = s.ttf.find(DEFAULT);
        if (it == s.ttf.end()) {
            // After one failed search the answer stays null until a font is registered as DEFAULT
            // or reset runs.
            if (s.defaultTried) return nullptr;
            s.defaultTried = true;
            std::string path = defaultTtfPath();
            if (path.empty() || !registerTtfFile(DEFAULT, path)) return nullptr;
            it = s.ttf.find(DEFAULT);
        }
    }
    return open(it->second, size);
}

void Fonts::reset() {
    State& s = state();
    // The handles go before clear() frees the bytes they read from.
    for (auto& [n, d] : s.ttf)
        for (auto& [sz, f] : d.sizes) TTF_CloseFont(f);
    s.ttf.clear();
    s.bitmap.clear();
    s.aliases.clear();
    s.warned.clear();
    s.defaultTried = false;
}

// Hands reset to StaticState while the program's statics are being initialised.
static const StaticState::Join joinReset{"rt::Fonts", &Fonts::reset};

}  // namespace rt
