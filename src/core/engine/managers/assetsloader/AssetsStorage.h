#pragma once
// Loaded assets by id, with optional groups. An asset that announces
// "removed" by itself leaves the id index (its group list keeps it).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/managers/assetsloader/Asset.h"
#include "engine/managers/assetsloader/interfaces/IAssetsStorage.h"

class AssetsStorage : public IAssetsStorage {
public:
    AssetsStorage() = default;
    ~AssetsStorage() override;
    AssetsStorage(const AssetsStorage&) = delete;
    AssetsStorage& operator=(const AssetsStorage&) = delete;

    void setAsset(const AssetPtr& asset) override;
    bool hasAsset(const std::string& id) const override { return container_.count(id) > 0; }
    AssetPtr getAsset(const std::string& id) const override;
    void removeAsset(const std::string& id) override;
    const std::vector<AssetPtr>* getGroup(const std::string& name) const override;
    void removeGroup(const std::string& name) override;
    void dispose() override;
    size_t size() const { return container_.size(); }

protected:
    void disposeAsset(const AssetPtr& asset);

private:
    void unsubscribe(const AssetPtr& asset) { asset->removeListenersOf(this); }

    std::map<std::string, AssetPtr> container_;
    std::map<std::string, std::vector<AssetPtr>> groups_;
};
