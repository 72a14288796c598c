#pragma once
// A named local store of keys to values that outlives the run (the platform's
// local shared object). Each store is one JSON file of its entries under
// <root>/shared; every flush rewrites it atomically, owner-readable only, since
// it holds the device identity. Dates and byte arrays do not keep their type.

#include <memory>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

namespace rt {

class SharedObjectStore {
public:
    struct OpenResult {
        std::shared_ptr<SharedObjectStore> store;  // null only when the name is refused
        std::string error;                         // why the old content was not read
    };

    // Opens or creates the store. A file that does not parse gives an empty
    // store and an error; the bad file is kept beside as "<file>.corrupt".
    static OpenResult open(const std::string& name);
    // The file that holds the store of that name (names are escaped).
    static std::string fileFor(const std::string& name);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    bool has(std::string_view key) const { return data_.has(key); }
    Value get(std::string_view key) const { return data_.get(key); }
    void set(std::string_view key, Value v);
    bool remove(std::string_view key);
    // The live object of all entries; changing it needs a flush to persist.
    Value data() const { return data_; }
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    // Writes the whole store when it changed; false when the disk refused.
    bool flush();

private:
    std::string name_;
    std::string path_;
    Value data_ = Value::object();
    bool dirty_ = false;
};

}  // namespace rt
