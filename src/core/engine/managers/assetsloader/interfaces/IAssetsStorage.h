#pragma once
// The store of loaded assets by id, with optional groups.

#include <memory>
#include <string>
#include <vector>

class Asset;

class IAssetsStorage {
public:
    virtual ~IAssetsStorage() = default;
    virtual void setAsset(const std::shared_ptr<Asset>& asset) = 0;
    virtual bool hasAsset(const std::string& id) const = 0;
    virtual std::shared_ptr<Asset> getAsset(const std::string& id) const = 0;
    virtual void removeAsset(const std::string& id) = 0;
    // Null (empty optional) for a missing group.
    virtual const std::vector<std::shared_ptr<Asset>>* getGroup(const std::string& name) const = 0;
    virtual void removeGroup(const std::string& name) = 0;
    virtual void dispose() = 0;
};
