/*
 * Opens a zip archive from bytes in memory with libzip and reads entries by index. The constructor
 * records a failure instead of throwing; after one, count gives 0, stat false and read CannotOpen.
 */
#include "rt/codec/Zip.h"

#include <zip.h>

namespace rt {

ZipArchive::ZipArchive(const Bytes& bytes) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) {
        failure_ = Failure::Buffer;
        why_ = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return;
    }
    za_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za_) {
        failure_ = Failure::Archive;
        why_ = zip_error_strerror(&zerr);
        // An opened archive owns its source; after a failed open it is still ours to free.
        zip_source_free(src);
    }
    zip_error_fini(&zerr);
}

ZipArchive::~ZipArchive() {
    // Closes without writing anything back.
    if (za_) zip_discard(za_);
}

int64_t ZipArchive::count() const { return za_ ? zip_get_num_entries(za_, 0) : 0; }

bool ZipArchive::stat(int64_t index, std::string& name, uint64_t& size) const {
    zip_stat_t st;
    if (!za_ || zip_stat_index(za_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
        return false;
    name = st.name;
    size = st.size;
    return true;
}

ZipArchive::Read ZipArchive::read(int64_t index, uint64_t size, Bytes& out) {
    zip_file_t* f = za_ ? zip_fopen_index(za_, index, 0) : nullptr;
    if (!f) return Read::CannotOpen;
    // The buffer is allocated from the caller's size before any data is read, so that size must be
    // bounded beforehand.
    out.assign(static_cast<size_t>(size), 0);
    zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
    zip_fclose(f);
    return got < 0 || static_cast<size_t>(got) != out.size() ? Read::Truncated : Read::Ok;
}

std::string ZipArchive::lastError() const { return za_ ? zip_strerror(za_) : ""; }

}  // namespace rt
