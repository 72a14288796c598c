/*
 * Locates the data folders and reads, writes, lists and tidies files. writeFileAtomic() fills a
 * temporary beside its target, then renames it or hands it to the current WriteBatch.
 * isTemporaryName() recognises the names it makes, and removeStaleTemporaries() uses that to clear
 * leftovers of interrupted writes. The folder settings and the write fault are shared by the whole
 * process, while the last write error is kept per thread.
 */
#include "rt/io/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "rt/core/StaticState.h"
#include "rt/io/WriteBatch.h"

namespace fs = std::filesystem;

namespace rt {
namespace {
std::string gRoot;
std::string gInstall;
int gWriteFault = 0;
thread_local int tLastWriteError = 0;

bool failWrite(int error) {
    tLastWriteError = error;
    return false;
}

// A variable that is set but empty counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/slots; with none of them it is relative to the working directory.
std::string defaultRoot() {
    if (const char* env = std::getenv("SLOTS_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slots";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slots";
    return "./slots-data";
}
}  // namespace

void Storage::setRoot(const std::string& root) { gRoot = root; }
const std::string& Storage::root() {
    // Worked out on first use and then kept, so a later change of the environment has no effect
    // until the root is cleared.
    if (gRoot.empty()) gRoot = defaultRoot();
    return gRoot;
}
void Storage::setInstallDir(const std::string& dir) { gInstall = dir; }
void Storage::reset() {
    gRoot.clear();
    gInstall.clear();
    gWriteFault = 0;
}

int Storage::lastWriteError() { return tLastWriteError; }
bool Storage::isNoSpaceError(int error) { return error == ENOSPC || error == EDQUOT; }
void Storage::setWriteFault(int error) { gWriteFault = error; }

static const StaticState::Join joinReset{"rt::Storage", &Storage::reset};
std::string Storage::installDir() {
    // Not cached: the default follows the root, which tests change.
    if (!gInstall.empty()) return gInstall;
    if (const char* env = std::getenv("SLOTS_INSTALL_DIR"); env && *env) return env;
    return root() + "/install";
}

std::string Storage::applicationStorageDir() { return root() + "/storage"; }
std::string Storage::documentsDir() { return root() + "/documents"; }
std::string Storage::cacheDir() { return root() + "/cache"; }

// Works on the text of the path alone, so nothing has to exist. With dir "/d", "a/./b" gives
// "/d/a/b", while "../x", "/x" and "" give nullopt.
std::optional<std::string> Storage::resolveInside(const std::string& dir, std::string_view relative) {
    if (relative.empty()) return std::nullopt;
    fs::path rel(std::string{relative});
    // Joining with operator/ drops the left side when the right one is absolute: "/d" / "/x" is
    // "/x".
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    for (const auto& part : rel) {
        auto s = part.string();
        // Any ".." is refused, even one that would stay inside, as in "a/../b".
        if (s == ".." || s.find('\\') != std::string::npos) return std::nullopt;
    }
    return (fs::path(dir) / rel).lexically_normal().string();
}

std::optional<Bytes> Storage::readFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;  // opens, but reads as nothing
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in blocks: byte by byte through a stream iterator cost more than the decoding after it.
    Bytes data;
    // The size only reserves memory; the length of the result comes from what is actually read.
    auto size = fs::file_size(path, ec);
    if (!ec) data.reserve(static_cast<size_t>(size));
    // A block that comes up short makes read() fail although gcount() still holds its bytes, hence
    // both tests: 70000 bytes arrive as 65536 and then 4464.
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) data.insert(data.end(), block, block + in.gcount());
    // Reaching the end sets the eof and fail bits but not bad, so only a real read error ends
    // here.
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<std::string> Storage::readText(const std::string& path) {
    auto b = readFile(path);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

// The temporary lies in the target's folder, so the rename replaces the old content in one step
// and a reader sees either the old file or the whole new one. Inside a WriteBatch, true means only
// that the temporary is written and queued; path itself is not yet touched.
bool Storage::writeFileAtomic(const std::string& path, const void* data, size_t size, bool ownerOnly) {
    if (gWriteFault) return failWrite(gWriteFault);
    std::error_code ec;
    fs::path p(path);
    // The error is not looked at: if the folder could not be made, the open below fails and its
    // errno is reported.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    // The suffix has one to six digits, the form isTemporaryName() tests for; the two must change
    // together.
    std::string tmp = path + ".tmp" + std::to_string(rng() % 1000000);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) return failWrite(errno);
    const char* p8 = static_cast<const char*>(data);
    size_t left = size;
    int error = 0;  // the first that came, kept for lastWriteError
    while (left > 0) {
        // write() may take fewer bytes than asked, so the loop advances by n; an interrupted call
        // is simply repeated.
        ssize_t n = ::write(fd, p8, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        p8 += n;
        left -= static_cast<size_t>(n);
    }
    WriteBatch* batch = WriteBatch::current();
    // The data has to reach the disk before the rename, or a crash could leave the final name on
    // incomplete content. Within a batch this sync is skipped.
    if (!error && !batch && ::fsync(fd) != 0) error = errno;
    // close() can report a delayed write error, but it does not replace an earlier one.
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && batch) {
        batch->add(std::move(tmp), path);
        tLastWriteError = 0;
        return true;
    }
    if (!error && ::rename(tmp.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(tmp.c_str());
        return failWrite(error);
    }
    // The rename lives in the folder: flush it too.
    std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    // The new file is already in place, so failing to open or sync the folder does not change the
    // result.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    tLastWriteError = 0;
    return true;
}

bool Storage::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Storage::remove(const std::string& path) {
    std::error_code ec;
    // False covers both an error and a path that did not exist.
    return fs::remove(path, ec);
}

bool Storage::makeDirs(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories() also returns false for a folder that already exists, so the answer is
    // taken from the disk afterwards.
    return fs::is_directory(dir, ec);
}

std::vector<std::string> Storage::list(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway keeps the names
    // found so far. The order is unspecified.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    return out;
}

bool Storage::isTemporaryName(std::string_view name) {
    size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - digits]))) ++digits;
    if (digits == 0 || digits > 6) return false;
    std::string_view rest = name.substr(0, name.size() - digits);
    constexpr std::string_view kTmp = ".tmp";
    // "a.json.tmp42917" has five digits and leaves "a.json.tmp", which passes; ".tmp5" fails
    // because something must stand before ".tmp".
    return rest.size() > kTmp.size() && rest.substr(rest.size() - kTmp.size()) == kTmp;
}

size_t Storage::removeStaleTemporaries(const std::string& dir, int minAgeSeconds) {
    std::error_code ec;
    size_t removed = 0;
    auto now = fs::file_time_type::clock::now();
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !isTemporaryName(it->path().filename().string())) continue;
        auto written = it->last_write_time(ec);
        // A young temporary may belong to a write still under way, so it is left alone, as is one
        // whose time cannot be read. The error is cleared because the loop condition would
        // otherwise end the walk.
        if (ec || now - written < std::chrono::seconds(minAgeSeconds)) {
            ec.clear();
            continue;
        }
        if (fs::remove(it->path(), ec)) ++removed;
        ec.clear();
    }
    return removed;
}

long long Storage::freeSpace(const std::string& dir) {
    std::error_code ec;
    auto info = fs::space(dir, ec);
    // available counts what an unprivileged process may use, which can be less than all free
    // blocks; -1 tells a failed query from a full disk.
    return ec ? -1 : static_cast<long long>(info.available);
}

}  // namespace rt
