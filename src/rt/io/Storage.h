#pragma once
// File storage under one root: application storage, documents and the
// installation folder. The root comes from --data-dir, SLOTS_DATA_DIR or the
// user's data folder; tests point it at a temporary folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/core/Value.h"

namespace rt {

class Storage {
public:
    // Sets the root of all folders; empty picks the default.
    static void setRoot(const std::string& root);
    static const std::string& root();
    // The application's installation folder (read-only assets shipped with it).
    static void setInstallDir(const std::string& dir);
    static std::string installDir();
    // The default root and installation folder again.
    static void reset();

    static std::string applicationStorageDir();  // <root>/storage
    static std::string documentsDir();           // <root>/documents
    static std::string cacheDir();               // <root>/cache

    // Joins a relative path onto a folder; refuses paths that would leave it
    // (absolute paths, ".." parts). Returns nullopt when refused.
    static std::optional<std::string> resolveInside(const std::string& dir, std::string_view relative);

    static std::optional<Bytes> readFile(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);
    // Writes through a temporary file, flush and rename, so a crash or a full
    // disk leaves the old file whole; the folder is flushed after the rename, so
    // a finished save survives a power loss. ownerOnly creates it readable by
    // the owner only. Under an open WriteBatch the flush and rename wait for its commit.
    static bool writeFileAtomic(const std::string& path, const void* data, size_t size, bool ownerOnly = false);
    static bool writeFileAtomic(const std::string& path, std::string_view text, bool ownerOnly = false) {
        return writeFileAtomic(path, text.data(), text.size(), ownerOnly);
    }
    static bool writeFileAtomic(const std::string& path, const Bytes& data, bool ownerOnly = false) {
        return writeFileAtomic(path, data.data(), data.size(), ownerOnly);
    }
    // Why the last failed write of this thread failed (an errno value; 0 after
    // a write that succeeded): ENOSPC or EDQUOT when the volume is full.
    static int lastWriteError();
    static bool isNoSpaceError(int error);
    // Makes every later write fail with that errno value, as a full or
    // read-only volume does (tests); 0 ends it, and so does reset().
    static void setWriteFault(int error);
    static bool exists(const std::string& path);
    static bool remove(const std::string& path);
    static bool makeDirs(const std::string& dir);
    static std::vector<std::string> list(const std::string& dir);
    static long long freeSpace(const std::string& dir);
    // Removes, in dir and below, the temporaries of atomic writes that never
    // reached their rename (a killed save) and are older than minAgeSeconds, so
    // a save under way in another instance keeps its own. Returns how many went.
    static size_t removeStaleTemporaries(const std::string& dir, int minAgeSeconds = 60);
    // Whether a file name is that of such a temporary ("<name>.tmp<digits>").
    static bool isTemporaryName(std::string_view fileName);
};

}  // namespace rt
