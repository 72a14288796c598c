/*
 * Turns the built-in JSON configuration into typed tables and keeps them in one static record. The
 * first call of a table accessor reads the file, and later calls answer from the record until
 * reset() empties it. The constructor walks the class table, registers a drawing for each
 * compiled-in symbol and pushes each class to the program's library, then sets up the fonts and
 * the blend mode. The default avatars share the record but load apart from the JSON, each on its
 * own first request.
 */
#include "model/common/ResourcesConfig.h"

#include <cmath>

#include "FontAssets.h"
#include "engine/debug/Debug.h"
#include "framework/LibraryClasses.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/filter/DropShadowFilter.h"
#include "rt/filter/FilterChain.h"
#include "rt/library/ClassRegistry.h"
#include "rt/render/BlendMode.h"
#include "rt/vector/Sprite.h"

namespace {

struct Tables {
    bool loaded = false;
    std::map<std::string, UIParametersPtr> dialogs;
    std::vector<ResourcesConfig::StartPack> packs;
    std::vector<ResourcesConfig::RegisteredClass> classes;
    rt::Value fontStyles = rt::Value::object();
    rt::TexturePtr male, female;
};

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are set up.
Tables& tables() {
    static Tables t;
    return t;
}

static const rt::StaticState::Join joinReset{"ResourcesConfig", &ResourcesConfig::reset};

// Scene and index are set for each row; the rest only where the row has the key, so UIParameters'
// own defaults stand for absent ones.
UIParametersPtr placement(const rt::Value& row) {
    auto p = std::make_shared<UIParameters>();
    p->setScene(row["scene"].toString()).setIndex(row["index"].toInt());
    if (row.has("width")) p->setWidth(row["width"].toNumber());
    if (row.has("height")) p->setHeight(row["height"].toNumber());
    if (row.has("centered")) p->setCentered(row["centered"].toBool());
    if (row.has("scale")) p->setScale(row["scale"].toNumber());
    if (row.has("scaleSmall")) p->setScaleSmall(row["scaleSmall"].toNumber());
    if (row.has("persistent")) p->setPersistent(row["persistent"].toBool());
    if (row.has("useOffset")) p->setUseOffset(row["useOffset"].toBool());
    if (row.has("custom")) p->setCustom(row["custom"]);
    return p;
}

Tables& loaded() {
    Tables& t = tables();
    if (t.loaded) return t;
    // Set before the read, so a file that is absent or does not parse is reported once and leaves
    // the tables empty, instead of being tried again by each accessor.
    t.loaded = true;
    auto text = builtinFile("resources_config.json");
    auto parsed = text ? rt::json::parse(*text) : rt::json::ParseResult{};
    if (!text || !parsed.ok || !parsed.value.isObject()) {
        Debug::error("ResourcesConfig - the built-in resource configuration does not parse");
        return t;
    }
    const rt::Value& data = parsed.value;
    // Of two rows with the same key the later one wins.
    if (const auto* rows = data["dialogsParameters"].items())
        for (const auto& row : *rows) t.dialogs[row["key"].toString()] = placement(row);
    if (const auto* rows = data["resourcesForLoading"].items())
        for (const auto& row : *rows)
            t.packs.push_back({row[0].toString(), row[1].toString(), row[2].toInt(), row[3].toBool()});
    if (const auto* rows = data["libraryClasses"].items())
        for (const auto& row : *rows) {
            std::string name = row["name"].toString();
            // A row without a package is an artwork symbol under its bare name; package "a.b" with
            // name "C" gives "a.b::C".
            bool symbol = row["package"].isNil();
            t.classes.push_back({symbol ? name : row["package"].toString() + "::" + name, symbol});
        }
    // Replaced only by an object, so fontStyles() is an object even when the file lacks the
    // styles.
    if (data["fontStyles"].isObject()) t.fontStyles = data["fontStyles"];
    return t;
}

constexpr double DEG = M_PI / 180;

std::shared_ptr<rt::FragmentFilter> chainOf(std::shared_ptr<rt::FragmentFilter> f) {
    return std::make_shared<rt::FilterChain>(std::vector<std::shared_ptr<rt::FragmentFilter>>{std::move(f)});
}

// The compiled-in symbols are plain drawings: the photo holder's frame and
// the event-centre banners.
rt::vector::DisplayObjectPtr drawSymbol(const std::string& name) {
    auto s = std::make_shared<rt::vector::Sprite>();
    auto& g = s->graphics();
    if (name == "Dialogs_PhotoHolderSprite") {
        g.lineStyle(3, 0xFFFFFF);
        g.drawRect(0, 0, 100, 100);
        // The picture loaded into the frame takes this size in the frame's own
        // units, so it fits however far the frame is scaled to its holder.
        auto stretcher = std::make_shared<rt::vector::Sprite>();
        // Filled at alpha 0: nothing shows, yet the child has a size.
        stretcher->graphics().beginFill(0x000000, 0);
        stretcher->graphics().drawRect(0, 0, 100, 100);
        stretcher->graphics().endFill();
        stretcher->setName("stretcher");
        s->addChild(stretcher);
    } else {
        // A name that is neither of the two tested here gets the third colour, so a new symbol
        // shows as a plain banner until it has a branch.
        g.beginFill(name == "Promos_banner_Vip" ? 0x7A2A9E : name == "Promos_banner_RateUs" ? 0xD98A1C : 0x2A5CA8);
        g.drawRect(0, 0, 300, 120);
        g.endFill();
    }
    return s;
}

// A file that is not built in gives the placeholder, which the callers then keep like a real
// picture.
rt::TexturePtr picture(const char* file) {
    auto bytes = builtinFile(file);
    if (!bytes) return rt::Texture::placeholder();
    return rt::Texture::fromBytes(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), file);
}

}  // namespace

ResourcesConfig::ResourcesConfig() {
    for (const auto& cls : registeredClasses()) {
        if (cls.symbol) {
            std::string name = cls.qualifiedName;
            // The name is captured by value because the factory is kept after the loop; each call
            // draws a new sprite.
            rt::library::ClassRegistry::add(name, [name] { return drawSymbol(name); });
        }
        LibraryClasses::program().push(LibraryClass::define(cls.qualifiedName));
    }
    registerClientClassesAliases();
    FontAssets::init();
    rt::BlendMode::registerMode("overlay", rt::BlendFactor::DstColor, rt::BlendFactor::DstAlpha);
}

const std::map<std::string, UIParametersPtr>& ResourcesConfig::dialogsParameters() { return loaded().dialogs; }
const std::vector<ResourcesConfig::StartPack>& ResourcesConfig::resourcesForLoading() { return loaded().packs; }
const std::vector<ResourcesConfig::RegisteredClass>& ResourcesConfig::registeredClasses() { return loaded().classes; }
const rt::Value& ResourcesConfig::fontStyles() { return loaded().fontStyles; }

// These styles are fixed in code and do not consult the fontStyles() table; a key added to the
// JSON alone still gives null here.
std::shared_ptr<rt::FragmentFilter> ResourcesConfig::getFontStyle(const std::string& key) {
    if (key == "vezeve_glow_shadow")
        return chainOf(std::make_shared<rt::DropShadowFilter>(2, 60 * DEG, 0x000000, 0.3, 0.3, 1));
    if (key == "red_glow") return chainOf(std::make_shared<rt::DropShadowFilter>(3, 120 * DEG, 0x000000, 0.2, 0.3, 1));
    if (key == "shadow") return std::make_shared<rt::DropShadowFilter>(2, 120 * DEG, 0x000000, 0.8, 0.2, 0.5);
    return nullptr;
}

// Goes to tables(), not loaded(), so asking for a picture does not read the JSON.
rt::TexturePtr ResourcesConfig::avaMale() {
    auto& t = tables();
    if (!t.male) t.male = picture("male.png");
    return t.male;
}

rt::TexturePtr ResourcesConfig::avaFemale() {
    auto& t = tables();
    if (!t.female) t.female = picture("female.png");
    return t.female;
}

// Clears the loaded flag with the rest, so the next accessor reads the file again. References from
// the accessors then see emptied tables, and iterators into them are invalid. What the constructor
// registered elsewhere stays.
void ResourcesConfig::reset() { tables() = Tables(); }
