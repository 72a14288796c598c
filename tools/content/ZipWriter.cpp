/*
 * Builds the archive with libzip in a growing memory buffer, then reads that buffer back. A
 * failure on the way releases what was opened and gives an empty result.
 */
#include "content/ZipWriter.h"

#include <zip.h>

#include "rt/core/Log.h"

namespace content {

rt::Bytes ZipWriter::bytes() const {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!src) {
        zip_error_fini(&err);
        return {};
    }
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!za) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive.
        zip_source_free(src);
        return {};
    }
    zip_source_keep(src);  // read back after the archive is closed
    bool ok = true;
    for (const auto& [name, data] : entries_) {
        // The last argument 0 means libzip neither copies nor frees the data. It is read in
        // zip_close, so entries_ must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        zip_int64_t index = s ? zip_file_add(za, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns the source only after a successful add.
            if (s) zip_source_free(s);
            rt::Log::error("ZipWriter - cannot add " + name + ": " + zip_strerror(za));
            ok = false;
            break;
        }
        // A fixed date (1980-01-01 00:00) instead of now, so the same entries
        // always give the same bytes.
        zip_file_set_dostime(za, static_cast<zip_uint64_t>(index), 0, (1 << 5) | 1, 0);
    }
    if (!ok) {
        // Discarding releases the archive's reference to src; the one kept above is freed
        // separately.
        zip_discard(za);
        zip_source_free(src);
        return {};
    }
    if (zip_close(za) != 0) {
        rt::Log::error(std::string("ZipWriter - cannot close the archive: ") + zip_strerror(za));
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(za);
        zip_source_free(src);
        return {};
    }
    rt::Bytes out;
    if (zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            // A short read gives an empty result, not a truncated archive.
            if (zip_source_read(src, out.data(), out.size()) != size) out.clear();
        }
        zip_source_close(src);
    }
    zip_source_free(src);
    return out;
}

}  // namespace content
