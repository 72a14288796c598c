#pragma once
// Atomic writes made as one durable step. While a batch is open on a thread,
// Storage::writeFileAtomic there writes its temporary and leaves the rest to
// the batch: commit() flushes every temporary, renames each into place and
// flushes each folder once. n files so cost n flushes back to back and one a
// folder, instead of two each between the writes; every file still reaches its
// place whole or not at all, and a file written again in the batch is flushed
// once, as last written. A batch that ends uncommitted commits, so what
// was written is kept; a batch opened inside another joins the outer one.

#include <string>
#include <vector>

namespace rt {

class WriteBatch {
public:
    WriteBatch();
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // False when some file did not reach its place (error() says why; the
    // others did). A joined batch commits with its outer one and answers true.
    bool commit();
    // The errno value of the first failure of the last commit, 0 after one that succeeded.
    int error() const { return error_; }
    size_t pending() const { return files_.size(); }

    // The batch open on this thread, or null.
    static WriteBatch* current();
    // A temporary written whole, to be flushed and renamed to path.
    void add(std::string temporary, std::string path);

private:
    struct File {
        std::string temporary, path;
    };
    std::vector<File> files_;
    WriteBatch* outer_ = nullptr;
    int error_ = 0;
};

}  // namespace rt
