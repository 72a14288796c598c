#include "engine/managers/DeviceCacheManager.h"

#include <chrono>
#include <filesystem>

#include "engine/data/DeviceSettingsManager.h"
#include "model/common/Settings.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Lzma.h"
#include "rt/io/Storage.h"

namespace fs = std::filesystem;

DeviceCacheManager::DeviceCacheManager() {
    std::string root = rt::Storage::cacheDir();
    std::string product = root + "/" + Settings::PNAME() + "/";
    if (!rt::Storage::exists(product)) {
        // Folders of the cache's older layout.
        for (const char* legacy : {"ETC", "SRC", "PACKS", "DEPOSITS"}) {
            std::error_code ec;
            if (fs::is_directory(root + "/" + legacy, ec)) removeDirectory(root + "/" + legacy);
        }
    } else if (Settings::STANDALONE) {
        // Desktop standalone builds start every run with an empty cache.
        removeDirectory(product);
    }
    std::string version = Settings::VERSION_SRC();
    std::string current = DeviceSettingsManager::getSetting("VERSION_SRC");
    if (!current.empty() && current != version) removeDirectory(product + current);
    cacheDir = product + version + "/";
    DeviceSettingsManager::setSetting("VERSION_SRC", version);
    rt::Storage::makeDirs(cacheDir);
}

// The platform deletes such folders in the background; here they go at once,
// which is the same for the only folders it is asked for (never the one in use).
void DeviceCacheManager::removeDirectory(const std::string& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
}

std::string DeviceCacheManager::folderOf(const std::string& fileName) const {
    return cacheDir + (fileName.empty() ? std::string("_") : fileName.substr(0, 1)) + "/";
}

std::shared_ptr<rt::Bytes> DeviceCacheManager::readFileFromCache(const std::string& fileName, double mTimeDelta) {
    // Identifiers are hex digests and "packsInfo.json": nothing may name a path.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.find("..") != std::string::npos)
        return nullptr;
    return readFile(folderOf(fileName) + fileName, mTimeDelta);
}

std::shared_ptr<rt::Bytes> DeviceCacheManager::readFile(const std::string& path, double mTimeDelta) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    if (mTimeDelta != -1) {
        auto written = fs::last_write_time(path, ec);
        if (ec) return nullptr;
        auto age = std::chrono::duration<double, std::milli>(fs::file_time_type::clock::now() - written).count();
        if (age < 0 || age < mTimeDelta) return nullptr;
    }
    std::optional<rt::Bytes> bytes = rt::Storage::readFile(path);
    if (!bytes) return nullptr;
    if (rt::Decoded d = rt::lzma::decompress(*bytes)) return std::make_shared<rt::Bytes>(std::move(d.bytes));
    return std::make_shared<rt::Bytes>(std::move(*bytes));
}

std::string DeviceCacheManager::saveFileToCache(const std::string& fileName, const rt::Value& data, bool force) {
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.find("..") != std::string::npos)
        return FILE_NOT_SAVED_IO_ERROR;
    std::string dir = folderOf(fileName);
    rt::Storage::makeDirs(dir);
    if (const rt::Bytes* b = data.bytesData()) return saveFile(dir, dir + fileName, *b, force);
    rt::amf3::WriteResult encoded = rt::amf3::write(data);
    if (!encoded.ok) return FILE_NOT_SAVED_IO_ERROR;
    return saveFile(dir, dir + fileName, encoded.bytes, force);
}

std::string DeviceCacheManager::saveFile(const std::string& dir, const std::string& path, const rt::Bytes& bytes,
                                         bool force) {
    if (!force && rt::Storage::exists(path)) return FILE_NOT_SAVED_ALREADY_EXISTS;
    long long free = freeSpace ? freeSpace(dir) : rt::Storage::freeSpace(dir);
    outOfSpace_ = free < static_cast<long long>(bytes.size()) + FREE_SPACE_MARGIN;
    if (outOfSpace_) return FILE_NOT_SAVED_NO_FREE_SPACE;
    // Atomic: a save cut short never leaves half a file that a later run would read.
    if (!rt::Storage::writeFileAtomic(path, bytes)) {
        // The volume can fill up between the question and the write.
        outOfSpace_ = rt::Storage::isNoSpaceError(rt::Storage::lastWriteError());
        return outOfSpace_ ? FILE_NOT_SAVED_NO_FREE_SPACE : FILE_NOT_SAVED_IO_ERROR;
    }
    return FILE_SAVED;
}

void DeviceCacheManager::removeFilesFromCache(const std::vector<std::string>& fileNames) {
    for (const auto& name : fileNames) {
        if (name.empty() || name.find('/') != std::string::npos) continue;
        rt::Storage::remove(folderOf(name) + name);
    }
}
