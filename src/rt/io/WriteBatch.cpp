#include "rt/io/WriteBatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace rt {

namespace {
thread_local WriteBatch* tCurrent = nullptr;

int flush(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}
}  // namespace

WriteBatch::WriteBatch() : outer_(tCurrent) {
    if (!outer_) tCurrent = this;
}

WriteBatch::~WriteBatch() {
    if (outer_) return;
    commit();
    tCurrent = nullptr;
}

WriteBatch* WriteBatch::current() { return tCurrent; }

void WriteBatch::add(std::string temporary, std::string path) {
    // A later write of the same file supersedes the earlier one: only the last is flushed.
    for (File& f : files_)
        if (f.path == path) {
            ::unlink(f.temporary.c_str());
            f.temporary = std::move(temporary);
            return;
        }
    files_.push_back({std::move(temporary), std::move(path)});
}

bool WriteBatch::commit() {
    if (outer_) return true;
    error_ = 0;
    std::vector<File> files = std::move(files_);
    files_.clear();
    std::vector<int> errors(files.size(), 0);
    // Every temporary's bytes first, then the renames: a file in its place is whole.
    for (size_t i = 0; i < files.size(); ++i) errors[i] = flush(files[i].temporary, O_RDONLY);
    std::set<std::string> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        const File& f = files[i];
        int e = errors[i];
        if (!e && ::rename(f.temporary.c_str(), f.path.c_str()) != 0) e = errno;
        if (e) {
            ::unlink(f.temporary.c_str());
            if (!error_) error_ = e;
            continue;
        }
        std::filesystem::path p(f.path);
        folders.insert(p.has_parent_path() ? p.parent_path().string() : std::string("."));
    }
    // The renames live in the folders.
    for (const std::string& folder : folders) flush(folder, O_RDONLY | O_DIRECTORY);
    return error_ == 0;
}

}  // namespace rt
