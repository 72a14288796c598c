/*
 * Downloads packs through a queue, holds them by name and turns their entries into textures,
 * fonts, objects or cache files. loadPacks fills the queue, whose handlers store the bytes in one
 * shared State and announce the outcome on the event bus. Readers decode a pack on demand and
 * replace entries by their decoded form, so what an entry holds depends on earlier calls. Two
 * layouts are read: groups by type with suffixed keys (getObject, the ToAssetManager methods,
 * saveLoadedPackToCache) and flat items that carry their own type (loadPack). Errors in pack data
 * are caught, logged and answered with null, a status text or a placeholder picture.
 */
#include "engine/managers/AssetsPacksManager.h"

#include <cstdlib>
#include <set>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/CacheManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/transport/AmfUtil.h"
#include "engine/utils/JsonUtil.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Lzma.h"
#include "rt/codec/Md5.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "rt/res/TextureAtlas.h"
#include "rt/text/Fonts.h"

namespace {

// Everything the class remembers between calls, kept in one struct so that reset can replace it as
// a whole.
struct State {
    bool initialized = false;
    std::string src, srcAlt;
    std::shared_ptr<DownloadQueue> queue;
    bool hiddenLoad = false;
    // Pack name to content: the downloaded bytes at first, the decoded object once a reader has
    // stored it back.
    std::map<std::string, rt::Value> loadedPacks;
    // 0 while a pack is requested, 1 after its download failed; the entry is erased when the pack
    // arrives.
    std::map<std::string, int> loadInProgress;
    std::set<std::string> completePackLoad;
    // Pictures decoded from entries, by "pack|type|entry".
    std::map<std::string, rt::PixelBuffer> bitmaps;
};
// Built on first use, so code running during static initialisation can reach it in any order.
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"AssetsPacksManager", &AssetsPacksManager::reset};
const SeamList::Join joinSeam{
    "AssetsPacksManager",
    [] { return StaticSeamCheck()("addLoadingStep", AssetsPacksManager::addLoadingStep).names(); }};

constexpr const char* kPrefix = "AssetsPacksManager::";

// Payload shared by the show and hide preloader events, so both name the same action.
rt::Value action() { return rt::Value::object({{"action", AssetsPacksManager::LOAD_PACKS}}); }

void step(int n) {
    if (AssetsPacksManager::addLoadingStep) AssetsPacksManager::addLoadingStep(n);
}

// Null when no hook is set or the hook has no store. Callers test for this: they may still decode,
// but then add nothing to a store.
std::shared_ptr<rt::AssetManager> store() {
    return GpuInputLinks::textureStore ? GpuInputLinks::textureStore() : nullptr;
}

std::string textOf(const rt::Bytes& b) { return std::string(b.begin(), b.end()); }

// LZMA undone; a failure is the decompressor's error.
rt::Bytes unpack(const rt::Value& entry) {
    const rt::Bytes* bytes = entry.bytesData();
    // Also reached when an entry was already replaced by its decoded form, such as the size record
    // pictureOf leaves behind.
    if (!bytes) throw std::runtime_error("not a byte array");
    rt::Decoded d = rt::lzma::decompress(*bytes);
    if (!d) throw std::runtime_error(d.error.empty() ? "cannot decompress" : d.error);
    return std::move(d.bytes);
}

// Whole packs and their entries: bytes are decompressed and read as one AMF 3
// value when they hold one; other values are used as they are.
rt::Value checkByteArray(const rt::Value& value) {
    // Values that are not bytes come back unchanged, which makes a repeated call on a decoded pack
    // cheap. For bytes the input itself is altered: emptied when a decoded value is returned,
    // otherwise overwritten with the unpacked bytes.
    const rt::Bytes* bytes = value.bytesData();
    if (!value.isBytes() || !bytes) return value;
    if (bytes->empty()) throw std::runtime_error("Empty byteArray loaded");
    rt::Bytes unpacked = unpack(value);
    rt::amf3::ReadResult read = rt::amf3::read(unpacked);
    // Text and other bytes can start like a value: only a value filling them all counts.
    if (read.ok && read.consumed == unpacked.size()) {
        // Frees the compressed copy, since the decoded value takes its place. Example: 40 unpacked
        // bytes whose first value ends after 3 do not get here, because 3 is not 40, and stay
        // bytes.
        value.mutableBytes()->clear();
        return read.value;
    }
    *value.mutableBytes() = std::move(unpacked);
    return value;
}

void missed(const char* op, const char* what, const std::string& pack, const std::string& type,
            const std::string& name) {
    Debug::error(std::string(kPrefix) + op + " - " + what + pack + "|" + type + "|" + name);
}

// The decoded pack object, stored back in place of its bytes; null (logged) when missing or unreadable.
rt::Value decodedPack(const char* op, const std::string& pack, const std::string& type, const std::string& name) {
    auto it = st().loadedPacks.find(pack);
    if (it == st().loadedPacks.end()) {
        missed(op, "pack is missed for: ", pack, type, name);
        return rt::Value::null();
    }
    // The result goes back into the map, so the pack is decompressed by the first reader only.
    // When checkByteArray throws, the assignment does not happen.
    try {
        it->second = checkByteArray(it->second);
    } catch (const std::exception& e) {
        Debug::error(std::string(kPrefix) + op + " - pack " + pack + " cannot be read: " + e.what());
        return rt::Value::null();
    }
    if (!it->second.isObject()) {
        Debug::error(std::string(kPrefix) + op + " - pack " + pack + " holds no object");
        return rt::Value::null();
    }
    return it->second;
}

std::optional<std::string> firstKey(const rt::Value& members, const std::string& name,
                                    std::initializer_list<const char*> suffixes) {
    // The order of the suffixes is the priority, and an empty suffix tries the bare name. Example:
    // for "door" with {"", "_json"}, a member "door" wins over "door_json".
    for (const char* s : suffixes)
        if (members.has(name + s)) return name + s;
    return std::nullopt;
}

// The picture of an entry: a pixel record, decoded once and kept.
rt::PixelBuffer pictureOf(rt::Value& group, const std::string& key, const std::string& cacheKey) {
    auto& bitmaps = st().bitmaps;
    // The cache has to be asked first: after the first decoding the group holds only a width and
    // height record, and unpacking that would throw. Callers must therefore pass the same cacheKey
    // for the same entry each time.
    if (auto it = bitmaps.find(cacheKey); it != bitmaps.end()) return it->second;
    rt::PixelBuffer picture = AssetsPacksManager::getBitmapDataFromByteArray(unpack(group.get(key)));
    // The compressed bytes are given up only after decoding has returned, so an entry that fails
    // to unpack is left as it was. From here on the pixels live in the bitmaps cache.
    group.set(key, rt::Value::object({{"width", picture.width()}, {"height", picture.height()}}));
    bitmaps[cacheKey] = picture;
    return picture;
}

// A description entry as text: decompressed once and kept as text.
std::string descriptionOf(rt::Value& group, const std::string& key) {
    rt::Value entry = group.get(key);
    // A string is either plain text from the pack or the result of an earlier call; both are ready
    // to use.
    if (entry.isString()) return entry.toString();
    std::string text = textOf(unpack(entry));
    group.set(key, text);
    return text;
}

void unsupportedAtf(const char* op, const std::string& pack, const std::string& type, const std::string& name) {
    missed(op, "compressed GPU textures cannot be drawn here: ", pack, type, name);
}

// A picture of a pack's group (an atlas or a font) with its description
// (name + suffix), handed to `use`; logged when either is missing or unreadable.
template <class Use>
void loadDescribed(const char* op, const std::string& packName, const char* type, const std::string& name,
                   const char* suffix, const char* noDescription, Use use) {
    // The checks run from the outside in, pack, group, picture, description, and the first one
    // that fails is logged and ends the call. Nothing in the group is changed before all of them
    // pass.
    rt::Value pack = decodedPack(op, packName, type, name);
    if (pack.isNull()) return;
    rt::Value group = pack.get(type);
    if (!group.isObject()) return missed(op, "type is missed for: ", packName, type, name);
    std::optional<std::string> key = firstKey(group, name, {"_atf", "_png", "_jpg"});
    if (!key) return missed(op, "object is missed for: ", packName, type, name);
    if (!group.has(name + suffix)) return missed(op, noDescription, packName, type, name);
    if (*key == name + "_atf") return unsupportedAtf(op, packName, type, name);
    try {
        rt::PixelBuffer picture = pictureOf(group, *key, packName + "|" + type + "|" + *key);
        std::string description = descriptionOf(group, name + suffix);
        // Runs inside the try, so an exception raised while building the atlas or font is logged
        // here as well and does not reach the caller.
        use(picture, description);
    } catch (const std::exception& e) {
        Debug::error(std::string(kPrefix) + op + " - " + packName + "|" + type + "|" + name + ": " + e.what());
    }
}

// Reads the leading decimal digits; text without a number or outside 0 to 1000000 gives 0.
// Examples: "12" and "12b" give 12, "" and "-3" give 0, "1000001" gives 0. The upper limit also
// keeps the cast to int in range.
int versionOf(const std::string& text) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || v < 0 || v > 1000000) return 0;
    return static_cast<int>(v);
}

// After this loadPacks no longer skips the pack, so it can be downloaded again.
void dropPack(const std::string& pack) { st().loadedPacks.erase(pack); }

// Runs when the queue finishes and also straight from loadPacks when there is nothing to fetch.
// The queue may not exist in that second case, so it must not be used here.
void completeHandler() {
    Debug::log("AssetsPacksManager::completeHandler - all packs loaded.");
    EventDispatcherFW::dispatchEventWith(FwEventType::ASSETS_PACKS_LOADING_COMPLETE);
    step(68);
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER, action());
}

// Sends the same hide event as completeHandler, after the error has been announced and logged, so
// the preloader is told to close on failure too.
void errorHandler() {
    EventDispatcherFW::dispatchEventWith(FwEventType::ASSETS_PACKS_LOADING_ERROR);
    step(67);
    Debug::fatal(" " + (st().queue ? st().queue->toString() : std::string()));
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER, action());
}

}  // namespace

void AssetsPacksManager::reset() {
    // The queue is emptied before the state lets go of it, as another holder of the shared pointer
    // could keep it alive.
    if (st().queue) st().queue->removeAll();
    st() = State{};
    // A static member outside State, so it needs clearing on its own.
    addLoadingStep = nullptr;
}

bool AssetsPacksManager::hiddenLoad() { return st().hiddenLoad; }
bool AssetsPacksManager::initialized() { return st().initialized; }
const std::shared_ptr<DownloadQueue>& AssetsPacksManager::queue() { return st().queue; }

void AssetsPacksManager::init() {
    // A second call keeps the existing queue along with its handlers and pending downloads.
    if (st().initialized) return;
    auto queue = std::make_shared<DownloadQueue>("mainQueue", MAX_CONNECTIONS, false);
    DownloadQueue::Handlers h;
    // The handlers capture nothing and reach the state through st(), so the queue does not hold a
    // reference to itself and can be freed by reset.
    h.progress = [](double p) {
        EventDispatcherFW::dispatchEventWith(FwEventType::ASSETS_PACKS_LOADING_PROGRESS,
                                             rt::Value::object({{"progress", p}}));
    };
    h.childComplete = [](const std::string& name, rt::Bytes bytes) {
        // Both maps are updated before the event goes out, so a listener that asks hasPackIsLoaded
        // or reads the pack already finds it.
        st().loadedPacks[name] = rt::Value::bytes(std::move(bytes));
        st().loadInProgress.erase(name);
        EventDispatcherFW::dispatchEventWith(FwEventType::ASSETS_PACK_LOADING_COMPLETE,
                                             rt::Value::object({{"pack", name}}));
        Debug::log("AssetsPacksManager::onChildCompleteHandler - loaded pack " + name);
    };
    h.childFail = [](const std::string& name, const std::string&) {
        // The failure mark stays in the map so that checkLoadPack can report the error later, to a
        // caller who was not listening at the time. A new loadPacks for the pack sets it back to
        // 0.
        st().loadInProgress[name] = 1;
        EventDispatcherFW::dispatchEventWith(FwEventType::ASSETS_PACK_LOADING_ERROR,
                                             rt::Value::object({{"pack", name}}));
        Debug::error("AssetsPacksManager::childFailHandler - loaded pack " + name);
    };
    h.complete = &completeHandler;
    h.error = [](const std::string&) { errorHandler(); };
    queue->setHandlers(std::move(h));
    st().queue = std::move(queue);
    st().initialized = true;
}

void AssetsPacksManager::loadPacks(const std::map<std::string, std::string>& pack, bool hidden) {
    State& s = st();
    s.hiddenLoad = hidden;
    struct Request {
        std::string name, url, urlAlt;
    };
    std::vector<Request> requests;
    std::string version = Settings::VERSION_SRC();
    // Packs already in memory are left out. With address "room.bin" and version "7", the request
    // is src followed by "room.bin?7"; the alternative differs only in its prefix, srcAlt.
    for (const auto& [name, address] : pack) {
        if (s.loadedPacks.count(name)) continue;
        requests.push_back({name, s.src + address + "?" + version, s.srcAlt + address + "?" + version});
        s.loadInProgress[name] = 0;
    }
    // Completion is announced before loadPacks returns, so listeners have to be added before the
    // call. No queue is created on this path.
    if (requests.empty()) {
        completeHandler();
        return;
    }
    // Creates the queue on the first real request. The reference s stays good, because init fills
    // in the same State object.
    init();
    for (const auto& r : requests) s.queue->add(r.url, r.name, r.urlAlt);
    s.queue->start();
    if (!hidden) EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_SHOW_PRELOADER, action());
}

void AssetsPacksManager::stopLoading() {
    // Does nothing before the first real request. The queue object is kept, and the next loadPacks
    // adds to it and calls start again.
    if (!st().queue) return;
    st().queue->pause();
    st().queue->removeAll();
}

bool AssetsPacksManager::checkLoadPack(const std::string& pack) {
    State& s = st();
    auto it = s.loadInProgress.find(pack);
    // True means there is nothing to wait for, which covers a name that was never requested as
    // well as a pack in memory. It does not prove that the pack can be read.
    if (it == s.loadInProgress.end() || s.loadedPacks.count(pack)) return true;
    // Someone is now waiting for this pack, so a load begun as hidden stops being hidden and the
    // preloader is asked for below, unless the download has already failed.
    s.hiddenLoad = false;
    if (it->second == 1) {
        EventDispatcherFW::dispatchEventWith(FwEventType::ASSETS_PACK_LOADING_ERROR,
                                             rt::Value::object({{"pack", pack}}));
        Debug::log("AssetsPacksManager::checkStatusLoadPack - filed to load " + pack);
    } else {
        EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_SHOW_PRELOADER, action());
        Debug::log("AssetsPacksManager::checkStatusLoadPack - load in process " + pack);
    }
    return false;
}

bool AssetsPacksManager::hasPackLoadInProcess(const std::string& pack) { return st().loadInProgress.count(pack) > 0; }
// Looks at the packs in memory only; isPackLoaded asks the installed record instead.
bool AssetsPacksManager::hasPackIsLoaded(const std::string& pack) { return st().loadedPacks.count(pack) > 0; }

rt::PixelBuffer AssetsPacksManager::getBitmapDataFromByteArray(const rt::Bytes& src) {
    rt::amf3::ReadResult read = rt::amf3::read(src);
    rt::Value record = read.value;
    auto w = rt::integerOf<int>(record.get("width").toNumber());
    auto h = rt::integerOf<int>(record.get("height").toNumber());
    const rt::Bytes* data = record.get("data").bytesData();
    constexpr int kMax = rt::PixelBuffer::kMaxSide;
    // The sides are checked before they are multiplied and before any buffer is made, so zero,
    // negative or oversized values end here with the placeholder.
    if (!read.ok || !w || !h || *w <= 0 || *h <= 0 || *w > kMax || *h > kMax || !data) {
        Debug::error("AssetsPacksManager::getBitmapDataFromByteArray - unreadable pixel record");
        return rt::PixelBuffer(1, 1, 0);
    }
    // Four bytes per pixel, so 2 x 3 pixels need 24. The casts come before the multiplication, so
    // it is done in size_t and not in int. The record's data is compressed separately from the
    // record around it, hence the second decompression.
    const size_t expected = static_cast<size_t>(*w) * static_cast<size_t>(*h) * 4;
    rt::Decoded pixels = rt::lzma::decompress(*data, expected);
    // An exact match is required, because the loop below reads precisely this many bytes without
    // checking again.
    if (!pixels || pixels.bytes.size() != expected) {
        Debug::error("AssetsPacksManager::getBitmapDataFromByteArray - the pixel record's data does not match " +
                     std::to_string(*w) + " x " + std::to_string(*h));
        return rt::PixelBuffer(1, 1, 0);
    }
    rt::PixelBuffer out(*w, *h, 0);
    const uint8_t* p = pixels.bytes.data();
    // Pixels are stored row by row without padding, the first byte becoming the highest. Example:
    // bytes 255, 16, 32, 48 give 0xFF102030.
    for (int y = 0; y < *h; ++y)
        for (int x = 0; x < *w; ++x, p += 4)
            out.setPixel(x, y, uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    return out;
}

rt::Value AssetsPacksManager::getObject(const std::string& packName, const std::string& type,
                                        const std::string& objectName) {
    rt::Value pack = decodedPack("getObject", packName, type, objectName);
    if (pack.isNull()) return rt::Value::null();
    rt::Value group = pack.get(type);
    if (!group.isObject()) {
        missed("getObject", "type is missed for: ", packName, type, objectName);
        return rt::Value::null();
    }
    // The bare name comes first because a converted entry is stored under it: after one call
    // "menu_json" has become "menu", and the next call finds the finished value without parsing
    // again.
    std::optional<std::string> key = firstKey(group, objectName, {"", "_json", "_amf"});
    if (!key) {
        missed("getObject", "object is missed for: ", packName, type, objectName);
        return rt::Value::null();
    }
    try {
        rt::Value decoded = checkByteArray(group.get(*key));
        if (*key == objectName + "_json") {
            // The text arrives as raw bytes when it was not an AMF value, and as a string value
            // when it was.
            const rt::Bytes* b = decoded.bytesData();
            std::string text = b ? textOf(*b) : decoded.toString();
            // Decoding finishes before the new key is set and the old one removed, so a parse
            // error does not cost the group its "_json" key.
            group.set(objectName, JsonUtil::decode(text));
            group.remove(*key);
        } else if (*key == objectName + "_amf") {
            group.set(objectName, AmfUtil::deserializeCompressed(decoded));
            group.remove(*key);
        } else {
            group.set(*key, decoded);
        }
    } catch (const std::exception& e) {
        Debug::error(std::string(kPrefix) + "getObject - " + packName + "|" + type + "|" + objectName +
                     " cannot be read: " + e.what());
        return rt::Value::null();
    }
    return group.get(objectName);
}

void AssetsPacksManager::loadAtlasToAssetManager(const std::string& packName, const std::string& atlasName) {
    auto assets = store();
    // An atlas already in the store is kept, and the pack is not even looked up. Without a store
    // the entry is still decoded and cached, but nothing is registered.
    if (assets && assets->getTextureAtlas(atlasName)) return;
    loadDescribed("loadAtlasToAssetManager", packName, "atlas", atlasName, "_xml",
                  "XML is missed for: ", [&](const rt::PixelBuffer& picture, const std::string& xml) {
                      if (!assets) return;
                      assets->addTextureAtlas(
                          atlasName, std::make_shared<rt::TextureAtlas>(rt::Texture::fromPixels(picture), xml));
                  });
}

void AssetsPacksManager::loadTextureToAssetManager(const std::string& packName, const std::string& textureName) {
    auto assets = store();
    if (assets && assets->getTexture(textureName)) return;
    const char* op = "loadTextureToAssetManager";
    rt::Value pack = decodedPack(op, packName, "texture", textureName);
    if (pack.isNull()) return;
    rt::Value group = pack.get("texture");
    if (!group.isObject()) return missed(op, "type is missed for: ", packName, "texture", textureName);
    std::optional<std::string> key = firstKey(group, textureName, {"", "_atf", "_png", "_jpg"});
    if (!key) return missed(op, "object is missed for: ", packName, "texture", textureName);
    // Already taken once: the bare name adds nothing.
    if (*key == textureName) return;
    if (*key == textureName + "_atf") {
        // The bare name takes the entry's place, so the missing support is logged once and later
        // calls return at the check above.
        group.remove(*key);
        group.set(textureName, true);
        return unsupportedAtf(op, packName, "texture", textureName);
    }
    try {
        // The cache key uses the bare name here, while loadDescribed keeps the suffix in its key.
        rt::PixelBuffer picture = pictureOf(group, *key, packName + "|texture|" + textureName);
        // pictureOf has already put the size record under the suffixed key; it moves to the bare
        // name, which marks the texture as taken. An exception while unpacking skips this, so the
        // entry keeps its key.
        group.set(textureName, group.get(*key));
        group.remove(*key);
        if (assets) assets->addTexture(textureName, rt::Texture::fromPixels(picture));
    } catch (const std::exception& e) {
        Debug::error(std::string(kPrefix) + op + " - " + packName + "|texture|" + textureName + ": " + e.what());
    }
}

void AssetsPacksManager::loadFontToAssetManager(const std::string& packName, const std::string& fontName) {
    // Fonts go to the global font registry and not to the store, so this works without a store and
    // the name must be unique across packs.
    if (rt::Fonts::bitmapFont(fontName)) return;
    loadDescribed("loadFontToAssetManager", packName, "font", fontName, "_fnt",
                  "FNT is missed for: ", [&](const rt::PixelBuffer& picture, const std::string& fnt) {
                      rt::Fonts::registerBitmapFont(fontName, fnt, rt::Texture::fromPixels(picture));
                  });
}

namespace {
// Handles one flat item, whose kind is in its own "type" member; kinds other than skeleton, atlas
// and font are ignored. Exceptions are left to loadPack, which logs them with the item's name.
void parse(const std::string& packName, const std::string& itemName, const rt::Value& item) {
    std::string type = item.get("type").toString();
    auto assets = store();
    if (type == "skeleton") {
        rt::Value json = JsonUtil::decode(textOf(unpack(item.get("json"))));
        // getObject2 looks the object up under this same "pack/item" key, so both must be changed
        // together.
        if (assets) assets->addObject(packName + "/" + itemName, json);
        return;
    }
    if (type != "atlas" && type != "font") return;
    if (item.has("atf")) {
        unsupportedAtf("parse", packName, type, itemName);
        return;
    }
    rt::PixelBuffer picture = AssetsPacksManager::getBitmapDataFromByteArray(unpack(item.get("png")));
    // A "fnt" description is preferred over "xml". Whichever was used is then written back as
    // plain text under "xml".
    rt::Value description = item.has("fnt") ? item.get("fnt") : item.get("xml");
    std::string text = description.isString() ? description.toString() : textOf(unpack(description));
    item.set("xml", text);
    rt::TexturePtr texture = rt::Texture::fromPixels(picture);
    if (type == "font")
        rt::Fonts::registerBitmapFont(itemName, text, texture);
    else if (assets)
        assets->addTextureAtlas(itemName, std::make_shared<rt::TextureAtlas>(texture, text));
}
}  // namespace

void AssetsPacksManager::loadPack(const std::string& packName, const std::string& filterFileLoad) {
    State& s = st();
    auto it = s.loadedPacks.find(packName);
    if (it == s.loadedPacks.end()) {
        Debug::error("AssetsPacksManager::loadPack - pack is missed for: " + packName);
        return;
    }
    if (s.completePackLoad.count(packName)) return;
    rt::Value pack;
    try {
        pack = checkByteArray(it->second);
    } catch (const std::exception& e) {
        Debug::error("AssetsPacksManager::loadPack - pack " + packName + " cannot be read: " + e.what());
        return;
    }
    // Marked after the pack was read but before its items are parsed: an unreadable pack can be
    // tried again, while a broken item is not parsed on each call.
    s.completePackLoad.insert(packName);
    const auto* members = pack.members();
    if (!members) return;
    for (const auto& [name, item] : *members) {
        if (name == "hase" || !item.isObject()) continue;
        if (!filterFileLoad.empty() && name != filterFileLoad) continue;
        // Each item has its own try, so one broken item is logged and the rest are still
        // registered.
        try {
            parse(packName, name, item);
        } catch (const std::exception& e) {
            Debug::error("AssetsPacksManager::parse - " + packName + "|" + name + ": " + e.what());
        }
    }
}

rt::Value AssetsPacksManager::getObject2(const std::string& packName, const std::string& objectName) {
    if (!st().completePackLoad.count(packName)) loadPack(packName, objectName);
    auto assets = store();
    // Null without a store, since the decoded objects are kept nowhere else.
    return assets ? assets->getObject(packName + "/" + objectName) : rt::Value::null();
}

rt::Value AssetsPacksManager::getItemPack(const std::string& packName, const std::string& key) {
    State& s = st();
    auto it = s.loadedPacks.find(packName);
    // A missing pack gives null without a log entry, unlike in decodedPack.
    if (it == s.loadedPacks.end()) return rt::Value::null();
    if (!s.completePackLoad.count(packName)) {
        try {
            it->second = checkByteArray(it->second);
        } catch (const std::exception& e) {
            Debug::error("AssetsPacksManager::getItemPack - pack " + packName + " cannot be read: " + e.what());
            return rt::Value::null();
        }
        s.completePackLoad.insert(packName);
    }
    return it->second.isObject() ? it->second.get(key) : rt::Value::null();
}

// Unpacks the pack's pictures and sounds into the device cache and then records the pack as
// installed. Every failure after the pack is found drops it from memory, so that a later loadPacks
// downloads it again. A success leaves it in memory.
std::string AssetsPacksManager::saveLoadedPackToCache(const std::string& packName, const std::string& packVersion) {
    State& s = st();
    int version = versionOf(packVersion);
    auto it = s.loadedPacks.find(packName);
    if (it == s.loadedPacks.end()) {
        Debug::error("AssetsPacksManager::saveLoadedPackToCache - pack is missed for: " + packName);
        return PACK_NOT_EXISTS;
    }
    try {
        it->second = checkByteArray(it->second);
        // Makes sure there are members to walk in the loop below, which dereferences them without
        // a check.
        if (!it->second.isObject()) throw std::runtime_error("the pack holds no object");
    } catch (const std::exception& e) {
        Debug::error("AssetsPacksManager::saveLoadedPackToCache - pack " + packName + ": " + e.what());
        dropPack(packName);
        return CHECK_BYTE_ARRAY_FAIL;
    }
    rt::Value pack = it->second;
    rt::Value loaded = rt::Value::array();
    CacheManager& cache = CacheManager::getInstance();
    try {
        for (const auto& [type, group] : *pack.members()) {
            const auto* entries = group.members();
            if (!entries) continue;
            for (const auto& [key, entry] : *entries) {
                // A named copy: a structured binding cannot be captured by every compiler.
                const std::string& name = key;
                auto ends = [&name](const char* s) {
                    std::string suffix = s;
                    return name.size() >= suffix.size() &&
                           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
                };
                // Only these three kinds become files; any other entry is logged and skipped, and
                // the pack can still be saved.
                if (!ends("_png") && !ends("_jpg") && !ends("_mp3")) {
                    Debug::error("AssetsPacksManager::saveLoadedPackToCache - object is missed for: " + packName + "|" +
                                 type + "|" + key);
                    continue;
                }
                std::string file = key;
                // All suffixes and replacements are four characters long, which is what the fixed
                // 4 relies on. Example: "door_png" becomes "door.png".
                for (const auto& [from, to] : {std::pair{"_png", ".png"}, {"_jpg", ".jpg"}, {"_mp3", ".mp3"}})
                    if (size_t at = file.find(from); at != std::string::npos) file.replace(at, 4, to);
                // The id comes from the file name alone, not from the content, type or pack, so
                // the same name always maps to the same cache file.
                std::string id = rt::md5::hex(file);
                std::string result = cache.saveFileToCache(id, rt::Value::bytes(unpack(entry)));
                // Only these two results stop the save; any other one counts as stored. Files
                // written before the stop are not removed here.
                if (result == CacheManager::FILE_NOT_SAVED_IO_ERROR ||
                    result == CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE) {
                    dropPack(packName);
                    return result;
                }
                loaded.push(id);
            }
        }
    } catch (const std::exception& e) {
        Debug::error("AssetsPacksManager::saveLoadedPackToCache - pack " + packName + ": " + e.what());
        dropPack(packName);
        return CANT_UNPACK_LOADED_DATA;
    }
    // Comes last on purpose: a pack that failed halfway is never recorded as installed. The list
    // of ids tells the record which cache files belong to the pack.
    std::string result = SourcesManager::getInstance().setPackLoaded(packName, version, loaded);
    if (result == CacheManager::FILE_NOT_SAVED_IO_ERROR || result == CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE) {
        dropPack(packName);
        return result;
    }
    return PACK_SAVED;
}

// The version goes through versionOf just as it does when saving, so "12" and "12b" ask for the
// same record.
bool AssetsPacksManager::isPackLoaded(const std::string& packName, const std::string& packVersion) {
    return SourcesManager::getInstance().isPackLoaded(packName, versionOf(packVersion));
}
