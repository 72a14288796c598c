/*
 * Turns requests for images, sounds, packs, movies and other named files into running handlers: it
 * builds a main and an alternate address, has the maker for that kind create the handler, and
 * starts it. The single instance is created by the first getInstance(), which also fills the
 * address record that the static getters read. Assets lie in a storage shared with the loader, and
 * unloading goes through it by id. Loaded packs are recorded in packs_ and saved to the cache,
 * where the next instance reads them back.
 */
#include "engine/managers/assetsloader/SourcesManager.h"

#include <cstdio>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/managers/CacheManager.h"
#include "engine/managers/assetsloader/SourceHandlerMakers.h"
#include "engine/utils/JsonUtil.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/library/ClassRegistry.h"

// Only its "src" member is read here, by checkSource: a file name leads to the expected length.
rt::Value SourcesManager::assetsList;

namespace {

// The first three are prefixes that a path is added to; version is the query put after the path.
struct Addresses {
    std::string base, alt, local, version;
};

// Built on first call, like the two statics below, so use during static initialisation does not
// depend on the order of source files.
Addresses& addresses() {
    static Addresses a;
    return a;
}

std::unique_ptr<SourcesManager>& instance() {
    static std::unique_ptr<SourcesManager> s;
    return s;
}

// Sound records of their own until the sound manager installs its collections.
std::map<std::string, std::shared_ptr<SoundData>>& localSounds() {
    static std::map<std::string, std::shared_ptr<SoundData>> m;
    return m;
}

const rt::StaticState::Join joinReset{"SourcesManager", &SourcesManager::reset};
// One list serves both reset(), which clears the hooks, and the seam list, which takes their
// names; a new static hook has to be added here to get both.
StaticSeamCheck hooks() {
    using S = SourcesManager;
    return StaticSeamCheck()("registerLibraryClass", S::registerLibraryClass)(
        "registerApplicationFont", S::registerApplicationFont)("onResourcesReady", S::onResourcesReady)(
        "forcedClean", S::forcedClean)("soundRecord", S::soundRecord)("onSoundLoaded", S::onSoundLoaded);
}
const SeamList::Join joinSeam{"SourcesManager", [] { return hooks().names(); }};
// A list apart from hooks(), because reset() clears that one and the makers have to outlast it.
const SeamList::Join joinSeam2{"SourceHandlerMakers", [] {
                                   const SourceHandlerMakers& m = SourceHandlerMakers::get();
                                   return StaticSeamCheck()("imageByCode", m.imageByCode)(
                                              "imageInVector", m.imageInVector)("imageOnGpu", m.imageOnGpu)(
                                              "atf", m.atf)("zip", m.zip)("xml", m.xml)("fnt", m.fnt)("sound", m.sound)(
                                              "pack", m.pack)("movie", m.movie)("movieFont", m.movieFont)
                                       .names();
                               }};

// A kind the handlers' registry has not filled is a wiring fault: logged, and no request.
template <class Maker, class... Args>
SourceHandlerPtr make(const Maker& maker, const char* kind, Args&&... args) {
    if (!maker) {
        Debug::error(std::string("SourcesManager - no maker of ") + kind + " handlers installed");
        return nullptr;
    }
    return maker(std::forward<Args>(args)...);
}

// rfind from position 0 can match only at the start, so this is a case-sensitive prefix test:
// "img/app:/x" is not absolute.
bool isAbsolute(const std::string& path) {
    return path.rfind("http://", 0) == 0 || path.rfind("https://", 0) == 0 || path.rfind("app:/", 0) == 0;
}

}  // namespace

void SourcesManager::reset() {
    // Requests still under way hold their handlers through their assets.
    if (instance()) instance()->loader_->abandon();
    instance().reset();
    // Emptied so that the next getInstance() works them out again from the settings of that
    // moment.
    addresses() = Addresses{};
    assetsList = rt::Value();
    localSounds().clear();
    hooks().clear();
}

SourcesManager& SourcesManager::getInstance() {
    auto& s = instance();
    if (!s) {
        // The constructor runs before the addresses below are filled, so nothing in it may build a
        // URL. The settings are read just this once; later changes to them show only after a
        // reset().
        s.reset(new SourcesManager());
        Addresses& a = addresses();
        a.version = "?v=" + Settings::VERSION_SRC();
        a.base = Settings::PROTO() + Settings::STATIC_SERVER_SRC() + Settings::STATIC_SERVER_SRC_PATH();
        a.alt = Settings::PROTO() + Settings::STATIC_SERVER_SRC_ALT() + Settings::STATIC_SERVER_SRC_PATH_ALT();
        // Taken before the LOCAL branch rewrites base, so local keeps the value set here.
        a.local = Settings::MOBILE && !Settings::STANDALONE ? "app:/" : a.base;
        if (Settings::MODE() == "LOCAL") {
            std::string release = SettingsMobile::INITIAL_SERVER_RELEASE();
            std::string cut = "/" + Settings::PNAME() + "/";
            // Both slashes go with the name: with PNAME "game", "srv/game/" becomes "srv", and the
            // path added next has to bring its own slash. Main and alternate address are then the
            // same.
            if (size_t p = release.find(cut); p != std::string::npos) release.erase(p, cut.size());
            a.base = a.alt = release + Settings::STATIC_SERVER_SRC_PATH();
        }
    }
    return *s;
}

// The loader works on the very storage that unloading uses. Members are built in the order of
// their declaration, so storage_ has to be declared before loader_.
SourcesManager::SourcesManager()
    : storage_(std::make_shared<AssetsStorage>()), loader_(std::make_shared<AssetsLoader>(storage_)) {
    loader_->sync = false;
    loadPacksInfo();
}

// These four give empty strings until getInstance() has run, and again after reset(). The
// references stay valid, but the text behind them changes.
const std::string& SourcesManager::BASE_URI() { return addresses().base; }
const std::string& SourcesManager::ALT_URI() { return addresses().alt; }
const std::string& SourcesManager::LOCAL_URI() { return addresses().local; }
const std::string& SourcesManager::VERSION() { return addresses().version; }

// True only when the list names the file with exactly this length, as a number or as text; an
// unlisted name gives false.
bool SourcesManager::checkSource(const std::string& name, double length) {
    rt::Value listed = assetsList["src"][name];
    if (listed.isNumber()) return listed.toNumber() == length;
    if (listed.isString() && !listed.asString().empty()) {
        char* end = nullptr;
        double v = std::strtod(listed.asString().c_str(), &end);
        // The whole text has to be a number: "1024" equals 1024, while "1024b" stops at the b and
        // fails.
        return end && *end == '\0' && v == length;
    }
    return false;
}

std::string SourcesManager::getUrl(const std::string& path, bool local) const {
    // On mobile a local address has no version: with version "12", "a.png" gives "app:/a.png"
    // where the local prefix is "app:/", but base + "a.png?v=12" when it is not local.
    if (local) return LOCAL_URI() + path + (Settings::MOBILE ? "" : VERSION());
    return BASE_URI() + path + VERSION();
}

std::string SourcesManager::getUrlAlt(const std::string& path) const { return ALT_URI() + path + VERSION(); }

// ext has to begin with its dot: substr(1) drops that first character, and throws on an empty
// string.
std::string SourcesManager::withExtension(const std::string& name, const std::string& ext) {
    // The letters anywhere in the name count ("xmlfeed" stays, "Slot/Slot" gains ".xml").
    return name.find(ext.substr(1)) == std::string::npos ? name + ext : name;
}

// A null handler passes straight through and the callback is not called, so callers have to check
// the result as well as wait for the callback.
SourceHandlerPtr SourcesManager::start(const SourceHandlerPtr& handler, SourceHandler::Callback callback) {
    if (handler) handler->load(std::move(callback));
    return handler;
}

SourceHandlerPtr SourcesManager::getImage(const ImageTarget& container, const std::string& path, bool centered,
                                          bool fill, bool raw, SourceHandler::Callback callback, bool loadLocally) {
    std::string uri, alt;
    if (isAbsolute(path)) {
        // A full address is used as it stands: no version is added, loadLocally has no effect, and
        // the alternate is the same address.
        uri = alt = path;
    } else {
        uri = getUrl(_SOURCES_URI + path, loadLocally);
        alt = getUrlAlt(_SOURCES_URI + path);
    }
    const auto& makers = SourceHandlerMakers::get();
    SourceHandlerPtr handler;
    // The kind of target picks the maker: text goes by code, even when empty, then a vector
    // container, then a GPU sprite. A null container pointer fails its own test and those after
    // it, so the result is null with no callback.
    if (auto* code = std::get_if<std::string>(&container))
        handler = make(makers.imageByCode, "image", uri, alt, *code, centered, fill, raw);
    else if (auto* vec = std::get_if<std::shared_ptr<rt::vector::Container>>(&container); vec && *vec)
        handler = make(makers.imageInVector, "image", uri, alt, *vec, centered, fill, raw);
    else if (auto* gpu = std::get_if<rt::SpritePtr>(&container); gpu && *gpu)
        handler = make(makers.imageOnGpu, "image", uri, alt, *gpu, centered, fill, raw);
    else
        return nullptr;
    return start(handler, std::move(callback));
}

SourceHandlerPtr SourcesManager::getNamed(const SourceHandlerMakers::Named& maker, const char* kind,
                                          const std::string& given, SourceHandler::Callback cb, bool local) {
    // kind is both the word for the log and the extension: "xml" turns "Slot/Slot" into
    // "Slot/Slot.xml". The handler is given the name in this completed form.
    std::string name = withExtension(given, std::string(".") + kind);
    return start(make(maker, kind, getUrl(_SOURCES_URI + name, local), getUrlAlt(_SOURCES_URI + name), name),
                 std::move(cb));
}

SourceHandlerPtr SourcesManager::getAtf(const std::string& atfName, SourceHandler::Callback cb, bool local) {
    return getNamed(SourceHandlerMakers::get().atf, "atf", atfName, std::move(cb), local);
}

SourceHandlerPtr SourcesManager::getZip(const std::string& zipName, SourceHandler::Callback cb, bool local) {
    return getNamed(SourceHandlerMakers::get().zip, "zip", zipName, std::move(cb), local);
}

SourceHandlerPtr SourcesManager::getXML(const std::string& xmlName, SourceHandler::Callback cb, bool local) {
    return getNamed(SourceHandlerMakers::get().xml, "xml", xmlName, std::move(cb), local);
}

SourceHandlerPtr SourcesManager::getFNT(const std::string& fntName, SourceHandler::Callback cb, bool local) {
    return getNamed(SourceHandlerMakers::get().fnt, "fnt", fntName, std::move(cb), local);
}

SourceHandlerPtr SourcesManager::getSound(const std::string& collection, const std::string& soundName,
                                          const std::string& instanceName, SourceHandler::Callback cb, bool local) {
    // The installed hook is asked first; with no hook, or a null answer from it, a record kept
    // here stands in.
    std::shared_ptr<SoundData> record = soundRecord ? soundRecord(collection, soundName) : nullptr;
    if (!record) {
        // The pair is the key, "ui" and "click" giving "ui|click", so repeated requests share one
        // record until reset().
        auto& slot = localSounds()[collection + "|" + soundName];
        if (!slot) slot = std::make_shared<SoundData>(soundName);
        record = slot;
    }
    // The extension is added whatever the name holds, unlike in withExtension, so soundName has to
    // come without it.
    std::string path = _SOUNDS_URI + collection + "/" + soundName + ".mp3";
    return start(make(SourceHandlerMakers::get().sound, "sound", getUrl(path, local), getUrlAlt(path), record,
                      collection, instanceName),
                 std::move(cb));
}

std::string SourcesManager::packPath(const std::string& packName, int version) {
    char digits[8];
    // Folds the version into 0 to 999, since % keeps the sign in C++: 7 gives "007", 1007 gives
    // "007" too, and -1 gives 999. getPack therefore checks the range itself before loading.
    std::snprintf(digits, sizeof digits, "%03d", ((version % 1000) + 1000) % 1000);
    return std::string(_PACKS_URI) + packName + "_v" + digits + ".pack";
}

SourceHandlerPtr SourcesManager::getPack(const std::string& packName, int packVersion, SourceHandler::Callback cb,
                                         bool local) {
    // Null here means there is nothing to fetch, and the callback is not called; a missing maker
    // gives null as well.
    if (isPackLoaded(packName, packVersion)) return nullptr;
    std::string path = packPath(packName, packVersion);
    auto handler =
        make(SourceHandlerMakers::get().pack, "pack", getUrl(path, local), getUrlAlt(path), packName, packVersion);
    if (!handler) return nullptr;
    // Checked after the handler is made, because the callback needs one to report the failure
    // with. The handler is returned without its load having been started.
    if (packVersion < 0 || packVersion > MAX_PACK_VERSION) {
        // Three digits cannot name it: another version's file would be fetched and recorded.
        Debug::error("SourcesManager::getPack - pack " + packName + " version " + std::to_string(packVersion) +
                     " is out of range");
        if (cb) cb(handler, SourceHandler::STATUS_FAILED);
        return handler;
    }
    return start(handler, std::move(cb));
}

SourceHandlerPtr SourcesManager::getMovie(const std::string& movieName, const std::vector<std::string>& classes,
                                          SourceHandler::Callback cb, bool local) {
    std::string name = withExtension(movieName, MOVIE_EXTENSION);
    std::string path = _MOVIE_URI + name;
    return start(make(SourceHandlerMakers::get().movie, "movie", getUrl(path, local), getUrlAlt(path), name, classes),
                 std::move(cb));
}

SourceHandlerPtr SourcesManager::getMovieFont(const std::string& fontName, SourceHandler::Callback cb, bool local) {
    // The extension is added unconditionally, so fontName has to come bare. The handler gets both
    // forms: the file name and the font name.
    std::string movie = fontName + MOVIE_EXTENSION;
    std::string path = _FONT_MOVIE_URI + movie;
    return start(
        make(SourceHandlerMakers::get().movieFont, "font movie", getUrl(path, local), getUrlAlt(path), movie, fontName),
        std::move(cb));
}

// The handler is dropped and no callback is passed, so the caller learns nothing of the outcome. A
// custom address replaces path and sourceName together, and the unnamed last flag is ignored.
void SourcesManager::addSource(const ImageTarget& container, const std::string& path, const std::string& sourceName,
                               const std::string* customUri, bool centered, bool fill, bool) {
    getImage(container, customUri ? *customUri : path + sourceName, centered, fill);
}

// A newer pack covers older requests: with version 5 recorded, 3 and 5 count as loaded and 6 does
// not.
bool SourcesManager::isPackLoaded(const std::string& packName, int version) const {
    auto it = packs_.find(packName);
    return it != packs_.end() && version <= it->second["version"].toNumber();
}

std::string SourcesManager::setPackLoaded(const std::string& packName, int version, const rt::Value& loadedObjects) {
    // Replaces the earlier record of this pack, its object ids included.
    packs_[packName] = rt::Value::object({{"version", version}, {"loadedObjects", loadedObjects}});
    rt::Value record = rt::Value::object();
    // The cache file holds the whole table, so each change writes every pack again.
    for (const auto& [name, entry] : packs_) record.set(name, entry);
    std::string text = rt::json::stringify(record);
    return CacheManager::getInstance().saveFileToCache(_PACKS_INFO,
                                                       rt::Value::bytes(rt::Bytes(text.begin(), text.end())), true);
}

void SourcesManager::loadPacksInfo() {
    std::shared_ptr<rt::Bytes> bytes = CacheManager::getInstance().readFileFromCache(_PACKS_INFO);
    // With no saved file the table stays empty and every pack counts as not loaded.
    if (!bytes) return;
    try {
        rt::Value parsed = JsonUtil::decode(std::string(bytes->begin(), bytes->end()));
        if (const auto* members = parsed.members())
            for (const auto& [name, entry] : *members)
                if (!packs_.count(name) && entry.isObject()) packs_[name] = entry;
    } catch (const JsonUtil::ParseError&) {
        // Not fatal: nothing is taken from the broken file, so its packs are simply requested
        // again.
        Debug::error("SourcesManager::init - cannot parse packsInfo.json");
    }
}

// Removes the assets whose ids the pack's record lists, whatever version is passed. The record
// itself stays, so isPackLoaded still answers as before.
void SourcesManager::unloadPack(const std::string& packName, int, bool gc) {
    if (auto it = packs_.find(packName); it != packs_.end()) {
        rt::Value objects = it->second["loadedObjects"];
        for (size_t i = 0; i < objects.size(); ++i) {
            std::string id = objects[i].toString();
            // Ids whose asset has already gone are passed over; for the others removeAsset also
            // disposes the asset.
            if (storage_->hasAsset(id)) storage_->removeAsset(id);
        }
    }
    if (gc && forcedClean) forcedClean();
}

void SourcesManager::unloadImage(const std::string& path) {
    if (path.empty()) return;
    // Assets are looked up by an id made from the full address, so a relative path is first
    // completed with the sources prefix, as in getImage.
    std::string id = SourceHandler::identifierOf(isAbsolute(path) ? path : getUrl(_SOURCES_URI + path));
    if (storage_->hasAsset(id)) storage_->removeAsset(id);
}
