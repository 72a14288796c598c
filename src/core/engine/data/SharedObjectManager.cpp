/*
 * Holds one open key/value store and passes reads and writes to it, so init has to succeed before
 * the other calls have an effect. Writes and reads of existing keys go through flushStore, which
 * turns failing flushes into a warning; a store that fails to open goes through report, which
 * logs, keeps the error and calls the listeners.
 */
#include "engine/data/SharedObjectManager.h"

#include "engine/debug/Debug.h"
#include "rt/core/StaticState.h"
#include "rt/io/SharedObjectStore.h"

namespace {
std::shared_ptr<rt::SharedObjectStore> gStore;
rt::Value gEventData;
std::vector<std::function<void(const rt::Value&)>> gListeners;
bool gFlushFailedLogged = false;
}  // namespace

void SharedObjectManager::init(const std::string& identifier) {
    // The old store is let go first, so a failed init leaves the manager disabled instead of
    // writing on under the former identifier.
    gStore.reset();
    if (identifier.empty()) {
        report("init", "empty identifier");
        return;
    }
    auto opened = rt::SharedObjectStore::open(identifier);
    if (!opened.store) {
        report("init", opened.error);
        return;
    }
    gStore = opened.store;
    // A corrupt file leaves an empty, usable store; the next flush writes it whole.
    if (!opened.error.empty()) report("init", opened.error);
    Debug::log("SharedObjectManager inited");
}

bool SharedObjectManager::enabled() { return gStore != nullptr; }

bool SharedObjectManager::flushStore() {
    if (gStore->flush()) {
        gFlushFailedLogged = false;
        return true;
    }
    // Logged once per failing stretch: the log line itself may need this store.
    if (!gFlushFailedLogged) {
        // Set before the warning goes out: that line can reach the device log, which may call
        // setData and come back here while the flush still fails.
        gFlushFailedLogged = true;
        Debug::warn("SharedObjectManager::onStatus: SharedObject.Flush.Failed");
    }
    return false;
}

void SharedObjectManager::setData(const std::string& key, const rt::Value& value) {
    if (!gStore) return;
    gStore->set(key, value);
    flushStore();
}

bool SharedObjectManager::hasData(const std::string& key) { return gStore && gStore->has(key); }

rt::Value SharedObjectManager::getData(const std::string& key) {
    if (!gStore) return rt::Value::null();
    if (!gStore->has(key)) {
        Debug::warn("SharedObjectManager::getData - shared object has not contains data with key " + key);
        return rt::Value::null();
    }
    // The result is not checked, so a failed flush still hands out what the store holds.
    flushStore();
    return gStore->get(key);
}

bool SharedObjectManager::flush() { return gStore && flushStore(); }

const rt::Value& SharedObjectManager::eventData() { return gEventData; }

void SharedObjectManager::addExceptionListener(std::function<void(const rt::Value&)> fn) {
    gListeners.push_back(std::move(fn));
}

void SharedObjectManager::report(const std::string& operation, const std::string& message) {
    Debug::error("SharedObjectManager::" + operation + " - " + message);
    gEventData = rt::Value::object({{"operation", operation}, {"message", message}});
    // The loop runs over a copy, since a listener that adds another one or calls reset would
    // invalidate iterators into gListeners.
    auto listeners = gListeners;
    for (auto& fn : listeners) fn(gEventData);
}

void SharedObjectManager::reset() {
    gStore.reset();
    gEventData = rt::Value();
    gListeners.clear();
    gFlushFailedLogged = false;
}

static const rt::StaticState::Join joinReset{"SharedObjectManager", &SharedObjectManager::reset};
