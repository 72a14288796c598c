/*
 * Owns the single process-wide cache, built on the first getInstance call and dropped by reset,
 * and keeps a map-backed store whose read, save and remove the device cache overrides with file
 * access.
 */
#include "engine/managers/CacheManager.h"

#include "engine/managers/DeviceCacheManager.h"
#include "rt/codec/Lzma.h"
#include "rt/core/StaticState.h"

namespace {
std::unique_ptr<CacheManager>& instance() {
    static std::unique_ptr<CacheManager> c;
    return c;
}
const rt::StaticState::Join joinReset{"CacheManager", &CacheManager::reset};
}  // namespace

CacheManager& CacheManager::getInstance() {
    auto& c = instance();
    // Built with new because the constructor is private and open only to this class as a friend,
    // which std::make_unique is not.
    if (!c) c.reset(new DeviceCacheManager());
    return *c;
}

void CacheManager::reset() {
    instance().reset();
    DeviceCacheManager::freeSpace = nullptr;
}

std::shared_ptr<rt::Bytes> CacheManager::readFileFromCache(const std::string& fileName, double) {
    auto it = cache.find(fileName);
    if (it == cache.end() || !it->second.isBytes()) return nullptr;
    rt::Bytes* stored = it->second.mutableBytes();
    // The unpacked bytes replace the stored ones, so later reads start from them; the caller gets
    // its own copy.
    if (rt::Decoded d = rt::lzma::decompress(*stored)) *stored = std::move(d.bytes);
    return std::make_shared<rt::Bytes>(*stored);
}

std::string CacheManager::saveFileToCache(const std::string& fileName, const rt::Value& data, bool force) {
    if (force || !cache.count(fileName)) cache[fileName] = data;
    return FILE_SAVED;
}

void CacheManager::removeFilesFromCache(const std::vector<std::string>& fileNames) {
    for (const auto& name : fileNames) {
        auto it = cache.find(name);
        if (it == cache.end()) continue;
        if (rt::Bytes* b = it->second.mutableBytes()) b->clear();
        cache.erase(it);
    }
}
