#pragma once
// The one front for every content file not compiled in: it turns a relative
// name into the addresses on the content server, its alternate and the
// installed application ("app:/"), makes one source handler per request (by
// the makers the handlers' registry fills, SourceHandlerMakers) and keeps the
// installed-packs record "packsInfo.json".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/managers/assetsloader/AssetsLoader.h"
#include "engine/managers/assetsloader/AssetsStorage.h"
#include "engine/managers/assetsloader/SourceHandlerMakers.h"
#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "engine/sound/SoundData.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/scene/Sprite.h"
#include "rt/vector/Container.h"

class SourcesManager {
public:
    static constexpr const char* _SOURCES_URI = "sources/";
    static constexpr const char* _SOUNDS_URI = "sounds/";
    static constexpr const char* _PACKS_URI = "packs/";
    // Artwork libraries: zip archives of a symbol table and images (data only).
    static constexpr const char* _MOVIE_URI = "artwork/";
    static constexpr const char* _FONT_MOVIE_URI = "artwork/fonts/";
    static constexpr const char* MOVIE_EXTENSION = ".art";
    static constexpr const char* _PACKS_INFO = "packsInfo.json";
    // Pack versions are written with three digits in the file name.
    static constexpr int MAX_PACK_VERSION = 999;

    static SourcesManager& getInstance();

    static const std::string& BASE_URI();
    static const std::string& ALT_URI();
    static const std::string& LOCAL_URI();
    static const std::string& VERSION();
    // The setup answer's sources-length list ({"src": {path: length}}); null until stored.
    static rt::Value assetsList;
    static bool checkSource(const std::string& name, double length);

    const std::shared_ptr<AssetsStorage>& assetsStorage() const { return storage_; }
    const std::shared_ptr<AssetsLoader>& assetsLoader() const { return loader_; }

    std::string getUrl(const std::string& path, bool local = false) const;
    std::string getUrlAlt(const std::string& path) const;

    // Where a picture goes: a code announced with it, a vector container, a GPU container.
    using ImageTarget =
        std::variant<std::monostate, std::string, std::shared_ptr<rt::vector::Container>, rt::SpritePtr>;
    SourceHandlerPtr getImage(const ImageTarget& container, const std::string& path, bool centered = false,
                              bool fill = false, bool raw = false, SourceHandler::Callback callback = nullptr,
                              bool loadLocally = false);
    SourceHandlerPtr getAtf(const std::string& atfName, SourceHandler::Callback callback = nullptr,
                            bool loadLocally = false);
    SourceHandlerPtr getZip(const std::string& zipName, SourceHandler::Callback callback = nullptr,
                            bool loadLocally = false);
    SourceHandlerPtr getXML(const std::string& xmlName, SourceHandler::Callback callback = nullptr,
                            bool loadLocally = false);
    SourceHandlerPtr getFNT(const std::string& fntName, SourceHandler::Callback callback = nullptr,
                            bool loadLocally = false);
    SourceHandlerPtr getSound(const std::string& collectionName, const std::string& soundName,
                              const std::string& instanceName = "", SourceHandler::Callback callback = nullptr,
                              bool loadLocally = false);
    // Null, with nothing requested, when the pack is installed at that version
    // or newer. A version outside 0..999 is refused (logged, status 0).
    SourceHandlerPtr getPack(const std::string& packName, int packVersion, SourceHandler::Callback callback = nullptr,
                             bool loadLocally = false);
    SourceHandlerPtr getMovie(const std::string& movieName, const std::vector<std::string>& classes,
                              SourceHandler::Callback callback = nullptr, bool loadLocally = false);
    SourceHandlerPtr getMovieFont(const std::string& fontName, SourceHandler::Callback callback = nullptr,
                                  bool loadLocally = false);
    void addSource(const ImageTarget& container, const std::string& path, const std::string& sourceName,
                   const std::string* customUri = nullptr, bool centered = false, bool fill = false, bool cache = true);

    bool isPackLoaded(const std::string& packName, int version) const;
    // Records the pack and rewrites the record; the device cache's result of that write.
    std::string setPackLoaded(const std::string& packName, int version, const rt::Value& loadedObjects);
    void unloadPack(const std::string& packName, int packVersion, bool gc = true);
    void unloadImage(const std::string& path);
    // "Lobby" gives "packs/Lobby_v001.pack".
    static std::string packPath(const std::string& packName, int version);

    // What the sources reach of parts above them, installed at start; each
    // defaults to the narrowest working thing.
    // A class of a loaded library joins the framework's class library.
    static inline std::function<void(const std::string& name, const rt::library::ClassRef& cls)> registerLibraryClass;
    // A font carried by a library (the font manager's registration).
    static inline std::function<void(const rt::library::ArtworkLibraryPtr& library, const std::string& fontName)>
        registerApplicationFont;
    // A collection's sound record, made when new (the sound manager's collections); with none
    // the sources keep their own.
    static inline std::function<std::shared_ptr<SoundData>(const std::string& collection, const std::string& sound)>
        soundRecord;
    // A sound arrived: a play that waited for it runs (the sound manager).
    static inline std::function<void(const std::string& collection, const std::string& sound,
                                     const std::string& instance)>
        onSoundLoaded;
    // The application's resources are ready (the application object).
    static inline std::function<void()> onResourcesReady;
    // A forced clean of the memory watchdog, when it exists.
    static inline std::function<void()> forcedClean;

    static void reset();

private:
    SourcesManager();
    void loadPacksInfo();
    SourceHandlerPtr start(const SourceHandlerPtr& handler, SourceHandler::Callback callback);
    // A file of the sources folder by a maker that takes its name; `kind` is
    // also the extension it gains.
    SourceHandlerPtr getNamed(const SourceHandlerMakers::Named& maker, const char* kind, const std::string& name,
                              SourceHandler::Callback cb, bool local);
    static std::string withExtension(const std::string& name, const std::string& ext);

    std::shared_ptr<AssetsStorage> storage_;
    std::shared_ptr<AssetsLoader> loader_;
    std::map<std::string, rt::Value> packs_;
};
