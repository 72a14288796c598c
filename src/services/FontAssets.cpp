#include "FontAssets.h"

#include <map>
#include <memory>

#include "Font_BigNoodleTitling.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "rt/io/Storage.h"
#include "rt/text/Fonts.h"

namespace {
const char* const SYSTEM_DIRS[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/"};
}

rt::Bytes FontAssets::readFace(const std::string& file) {
    if (auto installed = rt::Storage::resolveInside(rt::Storage::installDir(), "fonts/" + file))
        if (auto bytes = rt::Storage::readFile(*installed); bytes && !bytes->empty()) {
            if (rt::Fonts::describeTtf(*bytes)) return std::move(*bytes);
            Debug::error("FontAssets - the installed font " + *installed + " does not load; the system's copy is used");
        }
    for (const char* dir : SYSTEM_DIRS)
        if (auto bytes = rt::Storage::readFile(dir + file); bytes && !bytes->empty()) return std::move(*bytes);
    return {};
}

void FontAssets::init() {
    std::vector<std::string> registered;
    if (FontManager::registerApplicationFont(Font_BigNoodleTitling::font(), Font_BigNoodleTitling::ALIAS))
        registered.push_back(Font_BigNoodleTitling::ALIAS);
    // Each file is read once, however many names share its face.
    std::map<std::string, std::shared_ptr<const rt::Bytes>> faces;
    for (const auto& d : DESIGN_FONTS) {
        auto& bytes = faces[d.file];
        if (!bytes) bytes = std::make_shared<const rt::Bytes>(readFace(d.file));
        FontManager::FontClass cls{[bytes] { return *bytes; }, nullptr};
        if (FontManager::registerApplicationFont(cls, d.name)) registered.push_back(d.name);
    }
    faces.clear();

    // Every name a field may carry as its design font (the aliases and, for fields given a font by
    // applyFont first, the faces' own names) keeps its face and size in every language.
    // Japanese draws every design font with the face of its font movie.
    rt::Value references = rt::Value::object();
    auto refer = [&](const std::string& design, const std::string& font) {
        rt::Value byLanguage = rt::Value::object();
        for (const auto& language : Locale::LOCALES)
            byLanguage.set(language,
                           rt::Value::object({{"name", language == Locale::JP ? JAPANESE_FONT : font}, {"scale", 1}}));
        references.set(design, byLanguage);
    };
    for (const auto& name : registered) {
        refer(name, name);
        const std::string own = FontManager::getFontName(name);
        if (!references.has(own)) refer(own, own);
    }
    Locale::setFontsReferences(references);
    Locale::setLanguageRelatedFonts(rt::Value::object({{Locale::JP, rt::Value::array({JAPANESE_FONT})}}));
}
