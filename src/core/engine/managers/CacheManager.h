#pragma once
// The content cache: one file per source identifier. `getInstance` gives the
// device cache (DeviceCacheManager); this base is also the in-memory variant,
// which the product never creates.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class CacheManager {
public:
    static constexpr const char* FILE_SAVED = "FILE_SAVED";
    static constexpr const char* FILE_NOT_SAVED_NO_FREE_SPACE = "FILE_NOT_SAVED_NO_FREE_SPACE";
    static constexpr const char* FILE_NOT_SAVED_IO_ERROR = "FILE_NOT_SAVED_IO_ERROR";
    static constexpr const char* FILE_NOT_SAVED_ALREADY_EXISTS = "FILE_NOT_SAVED_ALREADY_EXISTS";

    virtual ~CacheManager() = default;
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

    // The one cache of the process: the device cache, made on the first call.
    static CacheManager& getInstance();

    // The file's bytes (LZMA undone when they are LZMA), or null when missing.
    // A file dated less than mTimeDelta ms ago, or in the future, counts as
    // missing; -1 turns the test off.
    virtual std::shared_ptr<rt::Bytes> readFileFromCache(const std::string& fileName, double mTimeDelta = 0);
    // Bytes are stored as they are, any other value as its AMF 3 encoding.
    virtual std::string saveFileToCache(const std::string& fileName, const rt::Value& data, bool force = false);
    virtual void removeFilesFromCache(const std::vector<std::string>& fileNames);
    // Whether the last save that reached the volume found it full.
    bool outOfSpace() const { return outOfSpace_; }

    static void reset();

protected:
    CacheManager() = default;
    // The in-memory variant's store.
    std::map<std::string, rt::Value> cache;
    bool outOfSpace_ = false;
};
