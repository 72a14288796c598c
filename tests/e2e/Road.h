#pragma once
// The player's road through the built slots program: a run is one process on
// a storage folder with a scripted input, and what it logged.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rt/io/Storage.h"
#include "support/SlotsProcess.h"
#include "support/TempDir.h"

namespace e2e {

// The window of every road run: the design's wide screen at scale 1.
inline const std::vector<std::string> SCREEN = {"--screen", "1138x640"};
// The connect screen's guest button at that size.
constexpr int GUEST_X = 558, GUEST_Y = 596;

// The steps each screen logs, in the order a player meets them.
inline const char* const SPLASH = "android_splash_loader::loadApp - module slots_release";
inline const char* const INITIAL_DATA = "mobile_boot - waiting for initial data";
inline const char* const AUTHORISING = "mobile_boot - authorising";
inline const char* const VERSION_CHECK = "mobile_boot - checking the version";  // online only
inline const char* const CONNECT_OFFLINE = "mobile_boot::showSNConnect - the connect screen is shown (offline)";
inline const char* const CONNECT_ONLINE = "mobile_boot::showSNConnect - the connect screen is shown\n";
inline const char* const STARTED = "mobile_boot - started";
inline const char* const FRAMEWORK = "slots - framework initialized";

// The files a first start seeds in the device's documents folder.
inline const std::vector<std::string> SEEDED = {"game_config.json", "game_data.json", "user_auth_data.json", "user.vo",
                                                "settings.xml"};

struct RoadRun {
    int exitCode = -1;
    std::string output;
};

// Where `steps` appear in order in the output; the first one missing or out of order, else "".
inline std::string missingInOrder(const std::string& output, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const auto& s : steps) {
        size_t found = output.find(s, at);
        if (found == std::string::npos) return s;
        at = found + s.size();
    }
    return "";
}

// A file's identity and last change: an atomic rewrite changes both.
struct FileStamp {
    bool exists = false;
    uint64_t inode = 0;
    int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

inline FileStamp stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

inline std::string documentsOf(const TempDir& data) { return data.path() + "/storage/Tandrimo Slots/documents"; }

}  // namespace e2e
