/*
 * Loads queued assets in batches: loadNext moves some from the queue to the current list, and each
 * asset's "complete" or "fail" takes it off that list and calls loadNext again. Finished assets go
 * to the storage, failed ones are disposed. Nothing loads until start has enabled the loader.
 */
#include "engine/managers/assetsloader/AssetsLoader.h"

#include <algorithm>

#include "engine/debug/Debug.h"

AssetsLoader::~AssetsLoader() {
    for (const auto& a : queue_) unsubscribe(a);
    for (const auto& a : current_) unsubscribe(a);
}

void AssetsLoader::load(const std::vector<AssetPtr>& assets) {
    for (const auto& a : assets)
        if (a) queue_.push_back(a);
    if (enabled_) loadNext();
}

void AssetsLoader::start() {
    enabled_ = true;
    loadNext();
}

AssetPtr AssetsLoader::isAssetNowLoading(const std::string& id) const {
    for (const auto& a : queue_)
        if (a->id() == id) return a;
    for (const auto& a : current_)
        if (a->id() == id) return a;
    return nullptr;
}

void AssetsLoader::loadNext() {
    // A new batch waits until the whole current one is done: with 5 assets queued and a limit of
    // 3, it loads 3 and then 2.
    if (!current_.empty()) return;
    if (queue_.empty()) {
        dispatchEventWith(COMPLETE);
        return;
    }
    size_t n = std::min<size_t>(static_cast<size_t>(maxParallelLoad()), queue_.size());
    current_.assign(queue_.begin(), queue_.begin() + static_cast<long>(n));
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(n));
    // A copy: an asset that finishes inside its own load leaves the batch while
    // this walk goes on, and the last one may start the next batch from inside.
    std::vector<AssetPtr> batch = current_;
    for (const auto& a : batch) {
        subscribe(a);
        a->load();
    }
}

void AssetsLoader::subscribe(const AssetPtr& asset) {
    // Weak links on both sides keep the listeners from prolonging the life of the loader or the
    // asset.
    std::weak_ptr<AssetsLoader> weakSelf = weak_from_this();
    std::weak_ptr<Asset> weakAsset = asset;
    auto on = [weakSelf, weakAsset](bool ok) {
        auto self = weakSelf.lock();
        auto a = weakAsset.lock();
        if (!self || !a) return;
        ok ? self->loadCompleteHandler(a) : self->loadErrorHandler(a);
    };
    asset->addEventListener(
        Asset::COMPLETE, [on](rt::Event&) { on(true); }, static_cast<const void*>(this));
    asset->addEventListener(
        Asset::FAIL, [on](rt::Event&) { on(false); }, static_cast<const void*>(this));
}

void AssetsLoader::finish(const AssetPtr& asset) {
    unsubscribe(asset);
    auto it = std::find(current_.begin(), current_.end(), asset);
    if (it != current_.end()) current_.erase(it);
}

void AssetsLoader::loadCompleteHandler(const AssetPtr& asset) {
    // Holds the asset while finish drops the loader's own reference to it.
    AssetPtr keep = asset;
    finish(keep);
    // A requester may have released it while hearing "complete" (a pack once
    // unpacked, a source switched to its alternate): it is not stored then.
    if (storage_ && !keep->isDisposed()) storage_->setAsset(keep);
    dispatchEventWith(CHANGE);
    loadNext();
}

void AssetsLoader::loadErrorHandler(const AssetPtr& asset) {
    AssetPtr keep = asset;
    // The asset leaves the batch before it is disposed, and a failure does not stop the assets
    // after it.
    finish(keep);
    keep->dispose();
    Debug::error("Error: [" + keep->id() + "]" + "An error occuring loading asset " + keep->url());
    dispatchEventWith(CHANGE);
    loadNext();
}

void AssetsLoader::dispose() {
    // Each asset is off the queue before its dispose announces anything, and the queue is read
    // afresh on every turn. The current batch is left to finish.
    while (!queue_.empty()) {
        AssetPtr a = queue_.back();
        queue_.pop_back();
        unsubscribe(a);
        a->dispose();
    }
    dispatchEventWith(CHANGE);
}

void AssetsLoader::abandon() {
    for (const auto& a : queue_) a->removeEventListeners();
    for (const auto& a : current_) a->removeEventListeners();
    queue_.clear();
    current_.clear();
}
