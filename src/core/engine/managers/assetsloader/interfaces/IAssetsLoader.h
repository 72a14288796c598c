#pragma once
// The download queue: assets in batches; "change" after each finished asset,
// "complete" whenever it runs empty.

#include <memory>
#include <vector>

class Asset;
class IAssetsStorage;

class IAssetsLoader {
public:
    virtual ~IAssetsLoader() = default;
    virtual std::shared_ptr<IAssetsStorage> storage() const = 0;
    virtual void setStorage(std::shared_ptr<IAssetsStorage> storage) = 0;
    virtual void load(const std::vector<std::shared_ptr<Asset>>& assets) = 0;
    virtual void dispose() = 0;
};
