/*
 * open() reads a store's JSON file once into data_, set() and remove() change it in memory, and
 * flush() writes the whole object back through Storage. Each open() builds a separate object, so
 * two stores opened under one name share the file but not their unsaved changes.
 */
#include "rt/io/SharedObjectStore.h"

#include <cstdio>

#include "rt/core/Json.h"
#include "rt/core/Log.h"
#include "rt/io/Storage.h"
#include "rt/net/UrlEncoding.h"

namespace rt {
namespace {

// One path component from any name: unsafe bytes become %XX, so no name can
// reach outside the folder or collide with another name.
std::string escapeName(const std::string& name) {
    // Neither "/" nor "%" is kept: "a/b" becomes the single component "a%2Fb", and a literal "%2F"
    // in a name cannot be mistaken for an escaped slash.
    auto keep = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    // A leading "." is escaped too: no name becomes a hidden file, "." or "..".
    if (!name.empty() && name[0] == '.') return "%2E" + percentEncode(std::string_view(name).substr(1), keep);
    return percentEncode(name, keep);
}

}  // namespace

std::string SharedObjectStore::fileFor(const std::string& name) {
    return Storage::root() + "/shared/" + escapeName(name) + ".json";
}

SharedObjectStore::OpenResult SharedObjectStore::open(const std::string& name) {
    OpenResult r;
    if (name.empty()) {
        r.error = "empty identifier";
        return r;
    }
    auto store = std::make_shared<SharedObjectStore>();
    store->name_ = name;
    store->path_ = fileFor(name);
    // Text that cannot be read, as on a first run, leaves the error empty and the store without
    // entries.
    if (auto text = Storage::readText(store->path_)) {
        auto parsed = json::parse(*text);
        if (parsed.ok && parsed.value.isObject()) {
            store->data_ = parsed.value;
        } else {
            r.error =
                "corrupt store file " + store->path_ + ": " + (parsed.ok ? std::string("not an object") : parsed.error);
            // Moved aside so that the next flush does not replace the old content.
            std::rename(store->path_.c_str(), (store->path_ + ".corrupt").c_str());
        }
    }
    r.store = std::move(store);
    return r;
}

void SharedObjectStore::set(std::string_view key, Value v) {
    data_.set(key, std::move(v));
    dirty_ = true;
}

bool SharedObjectStore::remove(std::string_view key) {
    bool had = data_.remove(key);
    dirty_ = dirty_ || had;
    return had;
}

bool SharedObjectStore::flush() {
    // A change made directly through data() does not set the flag; without markDirty() it is not
    // written here.
    if (!dirty_) return true;
    auto text = json::stringifyWhole(data_);
    if (!text) {
        Log::error("SharedObjectStore - " + path_ + " would be longer than it can be read back; not written");
        return false;
    }
    if (!Storage::writeFileAtomic(path_, *text, true)) return false;
    // Reached only when the write was accepted; after a failure the flag stays set and the next
    // flush tries again.
    dirty_ = false;
    return true;
}

}  // namespace rt
