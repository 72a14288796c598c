#pragma once
// The cache on the device: <cache>/<PNAME>/<VERSION_SRC>/<first char>/<name>.
// A change of the source version throws the old version's folder away.

#include <functional>

#include "engine/managers/CacheManager.h"

class DeviceCacheManager : public CacheManager {
public:
    // Bytes of headroom every save keeps on the volume.
    static constexpr long long FREE_SPACE_MARGIN = 2048;

    std::shared_ptr<rt::Bytes> readFileFromCache(const std::string& fileName, double mTimeDelta = 0) override;
    std::string saveFileToCache(const std::string& fileName, const rt::Value& data, bool force = false) override;
    void removeFilesFromCache(const std::vector<std::string>& fileNames) override;

    // The current version folder, ending in "/".
    std::string cacheDir;

    // Free bytes of the volume holding a folder (tests set it).
    static inline std::function<long long(const std::string& dir)> freeSpace;

private:
    friend class CacheManager;
    DeviceCacheManager();
    void removeDirectory(const std::string& dir);
    std::shared_ptr<rt::Bytes> readFile(const std::string& path, double mTimeDelta);
    std::string saveFile(const std::string& dir, const std::string& path, const rt::Bytes& bytes, bool force);
    std::string folderOf(const std::string& fileName) const;
};
