/*
 * Holds assets in an id index and in group lists, with a listener on each stored asset. Removal
 * started here takes that listener off before disposing the asset, so the asset's own announcement
 * does not edit the id index from within. The two indexes can differ, so group removal checks the
 * id index member by member.
 */
#include "engine/managers/assetsloader/AssetsStorage.h"

// The listeners capture a bare this, so they come off the indexed assets here; the assets are not
// disposed.
AssetsStorage::~AssetsStorage() {
    for (auto& [id, asset] : container_) unsubscribe(asset);
}

void AssetsStorage::setAsset(const AssetPtr& asset) {
    if (!asset) return;
    if (auto old = container_.find(asset->id()); old != container_.end() && old->second != asset)
        unsubscribe(old->second);
    container_[asset->id()] = asset;
    if (!asset->group().empty()) groups_[asset->group()].push_back(asset);
    // The asset holds this callback, so a shared pointer in it would keep the asset alive by
    // itself.
    std::weak_ptr<Asset> weak = asset;
    asset->addEventListener(
        Asset::REMOVED,
        [this, weak](rt::Event&) {
            auto a = weak.lock();
            if (!a) return;
            auto it = container_.find(a->id());
            // Compared by pointer: a newer asset under the same id stays.
            if (it != container_.end() && it->second == a) container_.erase(it);
        },
        static_cast<const void*>(this));
}

AssetPtr AssetsStorage::getAsset(const std::string& id) const {
    auto it = container_.find(id);
    return it == container_.end() ? nullptr : it->second;
}

void AssetsStorage::disposeAsset(const AssetPtr& asset) {
    unsubscribe(asset);
    asset->dispose();
}

void AssetsStorage::removeAsset(const std::string& id) {
    // This reference keeps the asset alive past the erase, since group() is read afterwards.
    AssetPtr asset = getAsset(id);
    if (!asset) return;
    disposeAsset(asset);
    container_.erase(id);
    if (auto g = groups_.find(asset->group()); !asset->group().empty() && g != groups_.end()) {
        auto& list = g->second;
        auto member = std::find_if(list.begin(), list.end(), [&](const AssetPtr& a) { return a->id() == id; });
        if (member != list.end()) list.erase(member);
        // getGroup then answers null, not an empty list.
        if (list.empty()) groups_.erase(g);
    }
}

const std::vector<AssetPtr>* AssetsStorage::getGroup(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

void AssetsStorage::removeGroup(const std::string& name) {
    auto it = groups_.find(name);
    if (it == groups_.end()) return;
    // Copied: removeAsset edits the list; a member that left the id index
    // by itself is disposed here all the same.
    std::vector<AssetPtr> members = it->second;
    groups_.erase(it);
    for (const AssetPtr& a : members) {
        if (getAsset(a->id()) == a) {
            disposeAsset(a);
            container_.erase(a->id());
        } else {
            a->dispose();
        }
    }
}

void AssetsStorage::dispose() {
    // Moved out first, so container_ is already empty while the assets are disposed.
    auto all = std::move(container_);
    container_.clear();
    for (auto& [id, asset] : all) disposeAsset(asset);
    groups_.clear();
}
