#pragma once
// The download queue: batches of five (one with `sync`); the next batch starts
// when the whole running one has finished; a failed asset is logged, disposed
// and passed over. "change" after every finished asset, "complete" whenever the
// queue runs empty.

#include <deque>
#include <memory>
#include <vector>

#include "engine/managers/assetsloader/AssetsStorage.h"
#include "engine/managers/assetsloader/interfaces/IAssetsLoader.h"
#include "rt/event/EventDispatcher.h"

class AssetsLoader : public rt::EventDispatcher,
                     public IAssetsLoader,
                     public std::enable_shared_from_this<AssetsLoader> {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* COMPLETE = "complete";

    explicit AssetsLoader(std::shared_ptr<IAssetsStorage> storage) : storage_(std::move(storage)) {}
    ~AssetsLoader() override;

    bool sync = false;

    std::shared_ptr<IAssetsStorage> storage() const override { return storage_; }
    void setStorage(std::shared_ptr<IAssetsStorage> storage) override { storage_ = std::move(storage); }
    void load(const std::vector<AssetPtr>& assets) override;
    void start();
    void stop() { enabled_ = false; }
    size_t queueSize() const { return queue_.size() + current_.size(); }
    // The queued or running asset with the id, or null.
    AssetPtr isAssetNowLoading(const std::string& id) const;
    void dispose() override;
    // Lets go of every queued and running asset without a word to anyone (the
    // end of a run): their listeners go, so nothing waiting on them is kept alive.
    void abandon();

protected:
    int maxParallelLoad() const { return sync ? 1 : 5; }
    void loadNext();
    void subscribe(const AssetPtr& asset);
    void unsubscribe(const AssetPtr& asset) { asset->removeListenersOf(this); }
    void loadCompleteHandler(const AssetPtr& asset);
    void loadErrorHandler(const AssetPtr& asset);

private:
    void finish(const AssetPtr& asset);

    std::deque<AssetPtr> queue_;
    std::vector<AssetPtr> current_;
    bool enabled_ = true;
    std::shared_ptr<IAssetsStorage> storage_;
};
