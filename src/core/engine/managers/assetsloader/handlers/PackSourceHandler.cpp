#include "engine/managers/assetsloader/handlers/PackSourceHandler.h"

#include "engine/debug/Debug.h"
#include "engine/managers/CacheManager.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Lzma.h"
#include "rt/codec/Md5.h"
#include "rt/core/Runtime.h"

namespace {
// A pack is at most the cap of an answer body; what it unpacks to is bounded too.
constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;
}  // namespace

rt::Value PackSourceHandler::parseBites(const std::shared_ptr<rt::Bytes>& bytes) const {
    if (!bytes || bytes->empty()) {
        Debug::error("Pack [" + packName + "] error. Empty byteArray loaded!");
        return rt::Value::null();
    }
    rt::Decoded unpacked = rt::lzma::decompress(*bytes, kMaxUnpackedBytes);
    bytes->clear();
    bytes->shrink_to_fit();
    rt::amf3::ReadResult read;
    if (unpacked) read = rt::amf3::read(unpacked.bytes);
    if (!unpacked || !read.ok || !read.value.isObject()) {
        Debug::error("Pack [" + packName + "] error. Can't read object!");
        return rt::Value::null();
    }
    return read.value;
}

bool PackSourceHandler::saveToCache(const rt::Value& pack) const {
    CacheManager& cache = CacheManager::getInstance();
    rt::Value loaded = rt::Value::array();
    if (const auto* members = pack.members()) {
        for (const auto& [path, entry] : *members) {
            if (!entry.isBytes()) {
                Debug::error("Pack [" + packName + "] error. Entry " + path + " holds no bytes");
                return false;
            }
            std::string id = rt::md5::hex(path);
            std::string result = cache.saveFileToCache(id, entry);
            if (result == CacheManager::FILE_NOT_SAVED_IO_ERROR ||
                result == CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE) {
                Debug::error("Pack [" + packName + "] error. Entry " + path + " cannot be kept in the device cache: " +
                             (result == CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE ? "the device storage is full"
                                                                                   : "the write failed"));
                return false;
            }
            loaded.push(id);
        }
    }
    SourcesManager::getInstance().setPackLoaded(packName, version, loaded);
    return true;
}

void PackSourceHandler::processSource(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    SourcesManager& sources = SourcesManager::getInstance();
    // A second request that shared this pack's download hears the first one's outcome.
    if (sources.isPackLoaded(packName, version)) {
        sourceReady();
        return;
    }
    auto raw = std::dynamic_pointer_cast<RawDataAsset>(loaded);
    rt::Value pack = parseBites(raw ? raw->data() : nullptr);
    // Its bytes are gone either way: a retry after a failure fetches the pack again.
    release(loaded);
    if (pack.isNull() || !saveToCache(pack)) {
        sourceFailed();
        return;
    }
    sourceReady();
}

void PackSourceHandler::release(const AssetPtr& loaded) {
    // On the next turn, after every request sharing it has heard its outcome.
    rt::Runtime::current().post([loaded] {
        SourcesManager& s = SourcesManager::getInstance();
        if (s.assetsStorage()->getAsset(loaded->id()) == loaded)
            s.assetsStorage()->removeAsset(loaded->id());
        else
            loaded->dispose();
    });
}
