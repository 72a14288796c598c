/*
 * Finds artwork classes by trying a list of names against the class registry, then builds display
 * objects from them. Both public ways of building share one path: look the class up, create the
 * instance, localize it. getSourceByClass then returns the object to the caller, while
 * AddSourceByClass sizes and places it inside a parent. The localizer is static state that reset
 * clears together with the instance.
 */
#include "engine/managers/ResourceManager.h"

#include <stdexcept>

#include "engine/debug/Exception.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Bitmap.h"

namespace {

std::unique_ptr<ResourceManager>& instance() {
    static std::unique_ptr<ResourceManager> one;
    return one;
}

static const rt::StaticState::Join joinReset{"ResourceManager", &ResourceManager::reset};

// Changes the first occurrence only and returns the text as it is when there is none.
std::string replaceFirst(const std::string& text, const std::string& find, const std::string& with) {
    size_t at = text.find(find);
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, find.size(), with);
    return out;
}

}  // namespace

ResourceManager::ResourceManager(bool fromGetInstance) {
    if (!fromGetInstance) throw std::logic_error("Class can't be created directly. Use getInstance() function");
}

ResourceManager& ResourceManager::getInstance() {
    if (!instance()) instance() = std::make_unique<ResourceManager>(true);
    return *instance();
}

std::vector<std::string> ResourceManager::candidateNames(const std::string& L, const std::string& C,
                                                         const std::string& S) {
    // With language "de", library "ui", symbol "btn_de" and skin "big" the order is ui_btn_de_big,
    // ui_btn_big, ui_btn_en_big, ui_btn_de, ui_btn, ui_btn_en, btn_de, btn, btn_en. A symbol
    // without the language mark yields the same name three times in each group, which only repeats
    // a lookup.
    const std::string X = "_" + Settings::LANGUAGE();
    const std::string plain = replaceFirst(C, X, "");
    const std::string en = replaceFirst(C, X, "_en");
    return {L + "_" + C + "_" + S,
            L + "_" + plain + "_" + S,
            L + "_" + en + "_" + S,
            L + "_" + C,
            L + "_" + plain,
            L + "_" + en,
            C,
            plain,
            en};
}

rt::library::ClassRef ResourceManager::getSkinnedClassReference(const std::string& library, const std::string& symbol,
                                                                const std::string& skin,
                                                                const std::string& reportHeader) {
    auto names = candidateNames(library, symbol, skin);
    for (const auto& name : names)
        if (auto cls = rt::library::ClassRegistry::get(name)) return cls;
    if (!reportHeader.empty()) {
        std::string joined;
        // The report lists the names in the order tried, parted by "|".
        for (size_t i = 0; i < names.size(); ++i) joined += (i ? "|" : "") + names[i];
        Exception("general", reportHeader + " " + joined);
    }
    return nullptr;
}

rt::vector::DisplayObjectPtr ResourceManager::create(const rt::library::ClassRef& cls, const std::string& describeName,
                                                     const std::string& skin) {
    rt::library::Instance made = cls->create();
    rt::vector::DisplayObjectPtr object = made.object;
    // Bitmap data take precedence over an object the class may also have made.
    if (made.bitmapData) object = std::make_shared<rt::vector::Bitmap>(made.bitmapData, false);
    // Localizing happens before the callers measure or configure the object, so fitting and
    // centring work with the localized size.
    if (object && localizeContainer) localizeContainer(object, describeName, skin);
    return object;
}

rt::vector::DisplayObjectPtr ResourceManager::getSourceByClass(const std::string& symbol, const std::string& library,
                                                               const std::string& skin, bool cacheAsBitmap,
                                                               bool reportOnError) {
    auto cls = getSkinnedClassReference(library, symbol, skin,
                                        reportOnError ? "ResourceManager::getSourceByClass - class not found" : "");
    if (!cls) return nullptr;
    auto object = create(cls, library + "_" + symbol, skin);
    // The cast gives null for a missing object and for one that is not a container, such as a
    // wrapped bitmap; those skip these settings.
    if (auto container = std::dynamic_pointer_cast<rt::vector::Container>(object)) {
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
        container->setCacheAsBitmap(cacheAsBitmap);
    }
    return object;
}

bool ResourceManager::AddSourceByClass(const std::shared_ptr<rt::vector::Container>& parent, const std::string& library,
                                       const std::string& symbol, const std::string& skin, bool fit, bool centre) {
    auto cls = getSkinnedClassReference(library, symbol, skin, "ResourceManager::processaAddSource - class not found");
    // The lookup runs before the parent is tested, so a missing symbol is reported even when there
    // is no parent.
    if (!cls || !parent) return false;
    auto object = create(cls, library + "_" + symbol, skin);
    if (!object) return false;
    double w = object->width(), h = object->height();
    // An object without width or height keeps its size, which also avoids dividing by zero.
    if (fit && w > 0 && h > 0) {
        // For a 400x100 parent and a 100x50 object the ratios are 4 and 2; the smaller makes it
        // 200x100, and centring then puts it at (100, 0).
        double kw = parent->width() / w, kh = parent->height() / h;
        double k = kw <= kh ? kw : kh;
        w *= k;
        h *= k;
        object->setWidth(w);
        object->setHeight(h);
    }
    if (centre)
        object->setPosition((parent->width() - w) / 2, (parent->height() - h) / 2);
    else
        object->setPosition(0, 0);
    parent->addChild(object);
    return true;
}

void ResourceManager::reset() {
    instance().reset();
    // The localizer has to be set again after a reset, or new instances stay unlocalized.
    localizeContainer = nullptr;
}
