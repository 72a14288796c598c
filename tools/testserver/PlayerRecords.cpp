/*
 * Stores each player's record as a JSON file and keeps a folder to one server at a time through a
 * file lock. The calls go in order: claim() takes the lock, announce() then writes server.json,
 * and release() or the destructor takes both back; holder() is for a process whose claim failed.
 * load() and save() do not check the lock, so keeping to one writer is up to the caller.
 */
#include "testserver/PlayerRecords.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "rt/core/Json.h"
#include "rt/io/Storage.h"

namespace testserver {

namespace {
// A player's key as a file name: letters, digits, "-" and "_" only.
std::string fileNameOf(const std::string& player) {
    // "1001|fb" becomes "1001_fb"; a slash or dot turns into "_" too, so the name stays a single
    // file under players/. The cast matters because isalnum is undefined for negative char values.
    std::string name;
    for (char c : player) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return name.empty() ? std::string("_") : name;
}
}  // namespace

PlayerRecords::PlayerRecords(std::string dir, Log log) : dir_(std::move(dir)), log_(std::move(log)) {
    if (!log_) log_ = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

PlayerRecords::~PlayerRecords() { release(); }

std::string PlayerRecords::pathOf(const std::string& player) const {
    return dir_ + "/players/" + fileNameOf(player) + ".json";
}

std::string PlayerRecords::aside(const std::string& path) const {
    // Looks for a free name, ".unreadable", then ".unreadable.2" and so on, because rename would
    // replace an earlier file kept there.
    std::string target = path + ".unreadable";
    for (int n = 2; rt::Storage::exists(target); ++n) target = path + ".unreadable." + std::to_string(n);
    return target;
}

std::optional<rt::Value> PlayerRecords::load(const std::string& player,
                                             const std::function<bool(const rt::Value&, std::string&)>& accept,
                                             bool setAside) {
    const std::string path = pathOf(player);
    if (!rt::Storage::exists(path)) return std::nullopt;
    std::string why;
    auto text = rt::Storage::readText(path);
    if (!text) {
        why = "it cannot be read";
    } else {
        auto parsed = rt::json::parse(*text);
        if (!parsed.ok || !parsed.value.isObject())
            why = "it is not a JSON object";
        else if (accept(parsed.value, why))
            return parsed.value;
    }
    if (!setAside) return std::nullopt;
    const std::string target = aside(path);
    if (::rename(path.c_str(), target.c_str()) == 0)
        log_("slots-testserver: the record " + path + " does not read back (" + why + "); kept as " + target +
             ", the player starts afresh");
    else
        log_("slots-testserver: the record " + path + " does not read back (" + why +
             ") and cannot be moved aside; the player starts afresh and the next save replaces it");
    return std::nullopt;
}

bool PlayerRecords::save(const std::string& player, const rt::Value& record) {
    return rt::Storage::writeFileAtomic(pathOf(player), rt::json::stringify(record) + "\n");
}

bool PlayerRecords::claim() {
    // Needed for a repeated call: flock ties the lock to the open file, so a second open would be
    // refused even in this process.
    if (lockFd_ >= 0) return true;
    rt::Storage::makeDirs(dir_);
    int fd = ::open((dir_ + "/server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The lock goes with the process, however it ends: no stale lock to clear.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The lock comes before the removal below: without it, this would delete the file of a server
    // still running.
    lockFd_ = fd;
    // A holder killed before it could take its name back left this behind.
    rt::Storage::remove(dir_ + "/server.json");
    return true;
}

bool PlayerRecords::announce(const std::string& deployment) {
    if (lockFd_ < 0) return false;
    auto parsed = rt::json::parse(deployment);
    if (!parsed.ok || !parsed.value.isObject()) return false;
    rt::Value file = parsed.value.shallowCopy();
    file.set("pid", static_cast<double>(::getpid()));
    announced_ = rt::Storage::writeFileAtomic(dir_ + "/server.json", rt::json::stringify(file) + "\n");
    return announced_;
}

std::optional<rt::Value> PlayerRecords::holder(int waitMs) const {
    // A holder has the lock for a moment before its file is written, hence the wait. The file is
    // tried before the clock: 0 reads once, and 120 reads at about 0, 50, 100 and 150 ms.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (auto text = rt::Storage::readText(dir_ + "/server.json")) {
            auto parsed = rt::json::parse(*text);
            if (parsed.ok && parsed.value.isObject()) return parsed.value;
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void PlayerRecords::release() {
    if (lockFd_ < 0) return;
    // Removed while the lock is still held; after the close another server could have claimed the
    // folder and written its own file.
    if (announced_) rt::Storage::remove(dir_ + "/server.json");
    announced_ = false;
    ::close(lockFd_);
    lockFd_ = -1;
}

}  // namespace testserver
