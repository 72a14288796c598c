#pragma once
// Downloadable room packs: a download queue of its own (five connections),
// the downloaded packs kept compressed in memory for the run and decoded on
// demand into the GPU tree's shared store (atlases, textures, bitmap fonts,
// skeleton data) or unpacked into the device cache. The installed-packs
// record belongs to the sources manager; this class reads and writes it there.
// Compressed GPU texture entries are not drawn by our renderer: such an entry
// is logged and registers nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/managers/assetsloader/loaders/DownloadQueue.h"
#include "rt/core/Value.h"
#include "rt/render/PixelBuffer.h"

class AssetsPacksManager {
public:
    static constexpr const char* CANT_UNPACK_LOADED_DATA = "CANT_UNPACK_LOADED_DATA";
    static constexpr const char* CHECK_BYTE_ARRAY_FAIL = "CHECK_BYTE_ARRAY_FAIL";
    static constexpr const char* PACK_NOT_EXISTS = "PACK_NOT_EXISTS";
    static constexpr const char* PACK_SAVED = "PACK_SAVED";
    static constexpr const char* LOAD_PACKS = "LOAD_PACKS";
    static constexpr int MAX_CONNECTIONS = 5;

    // A loading step for the statistics hub (68 done, 67 failed); unset, none is queued.
    static inline std::function<void(int step)> addLoadingStep;

    static bool hiddenLoad();
    static void init();
    // Pack name -> pack address.
    static void loadPacks(const std::map<std::string, std::string>& pack, bool hiddenLoad = false);
    static void stopLoading();
    static bool checkLoadPack(const std::string& pack);
    static bool hasPackLoadInProcess(const std::string& pack);
    static bool hasPackIsLoaded(const std::string& pack);
    // A pixel record; an unreadable one gives a 1 x 1 transparent bitmap.
    static rt::PixelBuffer getBitmapDataFromByteArray(const rt::Bytes& src);
    static rt::Value getObject2(const std::string& packName, const std::string& objectName);
    static rt::Value getItemPack(const std::string& packName, const std::string& key);
    static rt::Value getObject(const std::string& packName, const std::string& type, const std::string& objectName);
    static void loadAtlasToAssetManager(const std::string& packName, const std::string& atlasName);
    static void loadTextureToAssetManager(const std::string& packName, const std::string& textureName);
    static void loadPack(const std::string& packName, const std::string& filterFileLoad = "");
    static void loadFontToAssetManager(const std::string& packName, const std::string& fontName);
    static std::string saveLoadedPackToCache(const std::string& packName, const std::string& packVersion);
    static bool isPackLoaded(const std::string& packName, const std::string& packVersion);

    // Whether the queue exists (made by the first loadPacks with something to fetch).
    static bool initialized();
    static const std::shared_ptr<DownloadQueue>& queue();

    static void reset();
};
