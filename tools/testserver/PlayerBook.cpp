/*
 * Maps auth keys to account records and makes or loads a record the first time its key is used,
 * even by a read. Reads return copies and changes run as callbacks, both under one mutex. The
 * change listener runs after the mutex is released, so it may read the book; loader and change
 * callbacks run with it held and must not call back.
 */
#include "testserver/PlayerBook.h"

namespace testserver {

void PlayerBook::setLoader(Loader loader) {
    std::lock_guard<std::mutex> lock(mu_);
    loader_ = std::move(loader);
}

void PlayerBook::setOnChange(Listener listener) {
    std::lock_guard<std::mutex> lock(mu_);
    listener_ = std::move(listener);
}

void PlayerBook::setOwnKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    if (ownKey_ == key) return;
    if (!records_.count(key)) {
        std::optional<Account> kept = loader_ ? loader_(key) : std::nullopt;
        // unbound_ is handed over to the first key alone; a later own key with nothing kept starts
        // from a fresh account.
        records_[key] = kept ? *kept : ownKey_ ? Account{} : unbound_;
    }
    ownKey_ = key;
}

std::string PlayerBook::ownKey() const {
    std::lock_guard<std::mutex> lock(mu_);
    return ownKey_.value_or("");
}

// The caller must hold mu_ and use the reference only while it does.
PlayerBook::Account& PlayerBook::recordOf(const std::string& key, std::string& resolved) const {
    if (key.empty()) {
        if (!ownKey_) {
            resolved.clear();
            return unbound_;
        }
        resolved = *ownKey_;
        return records_[*ownKey_];
    }
    resolved = key;
    if (auto it = records_.find(key); it != records_.end()) return it->second;
    std::optional<Account> kept = loader_ ? loader_(key) : std::nullopt;
    if (!ownKey_) {
        // The first key takes the record the book started with, unless one was kept for it.
        ownKey_ = key;
        return records_[key] = kept ? *kept : unbound_;
    }
    return records_[key] = kept ? *kept : Account{};
}

PlayerBook::Account PlayerBook::read(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mu_);
    std::string resolved;
    return recordOf(key, resolved);
}

bool PlayerBook::update(const std::string& key, const Change& change) {
    std::string resolved;
    Listener listener;
    {
        std::lock_guard<std::mutex> lock(mu_);
        // A false answer skips the listener but undoes nothing, so a change must decide before it
        // edits.
        if (!change(recordOf(key, resolved))) return false;
        listener = listener_;
    }
    if (listener) listener(resolved);
    return true;
}

std::vector<std::string> PlayerBook::keys() const {
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<std::string> out;
    for (const auto& [key, account] : records_) out.push_back(key);
    return out;
}

}  // namespace testserver
