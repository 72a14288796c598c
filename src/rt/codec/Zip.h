#pragma once
// Reading a zip archive held in memory. The only place that talks to libzip.

#include <cstdint>
#include <string>

#include "rt/core/Value.h"

struct zip;  // libzip's archive

namespace rt {

class ZipArchive {
public:
    enum class Failure {
        None,
        Buffer,   // the bytes could not be taken as a source
        Archive,  // the bytes are no consistent archive
    };
    enum class Read { Ok, CannotOpen, Truncated };

    // The bytes are read in place: they must outlive the archive.
    explicit ZipArchive(const Bytes& bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool ok() const { return za_ != nullptr; }
    Failure failure() const { return failure_; }
    // The library's reason for a failure to open; may be empty.
    const std::string& why() const { return why_; }

    int64_t count() const;
    // False when the entry's name or size cannot be read.
    bool stat(int64_t index, std::string& name, uint64_t& size) const;
    // The entry's size bytes into out.
    Read read(int64_t index, uint64_t size, Bytes& out);
    // The library's text for the archive's last error.
    std::string lastError() const;

private:
    ::zip* za_ = nullptr;
    Failure failure_ = Failure::None;
    std::string why_;
};

}  // namespace rt
