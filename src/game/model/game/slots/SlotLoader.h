#pragma once
// Loads one machine's content in three stages: its pack (SlotAssetsLoader),
// then its binaries all at once (skeletal archives registered by name, atlas
// descriptions kept), then its pictures all at once (atlases or plain
// textures in the shared GPU texture store). Each stage counts its files
// down, failed ones included, so a stage always ends.
//
// Events on the loader: LOAD_COMPLETE when the machine is ready;
// LOAD_FAILED when a load ends without it (its pack failed, or a file of
// the later stages; the player has been told); LOAD_RETRY when the player
// asks to load the failed files again (binaries and pictures; the pack stage
// is not repeated). A newer load, or a retry of a load that is no longer the
// last, makes the older one's answers void.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"
#include "rt/vector/BitmapData.h"

class SlotAssetsLoader;
class SlotConfig;

class SlotLoader : public EventDispatcher {
public:
    static constexpr std::string_view LOAD_COMPLETE = "SlotLoaderEvent::LOAD_COMPLETE";
    static constexpr std::string_view LOAD_FAILED = "SlotLoaderEvent::LOAD_FAILED";
    static constexpr std::string_view LOAD_RETRY = "SlotLoaderEvent::LOAD_RETRY";
    static constexpr const char* BUSY_ACTION = "LOAD_SLOT_DATA";

    SlotLoader();
    ~SlotLoader();

    void loadSlot(const SlotConfig& config);

    // The binaries and pictures again, after a failure (the retry message's buttons).
    void retry();

    const SlotConfig* loadingSlotConfig() const { return config_; }
    const std::shared_ptr<SlotAssetsLoader>& slotAssetsLoader() const { return assetsLoader_; }
    int prepareCounter() const { return counter_; }
    // Whether a load is under way (not yet complete or failed).
    bool loading() const { return loading_; }

private:
    enum class Stage { None, Pack, Binaries, Images };

    void onPackReady(bool ready);
    void loadBinaries();
    void onBinary(const std::string& path, const std::shared_ptr<rt::Bytes>& bytes,
                  const std::optional<std::string>& xml);
    void loadImages();
    void onImageLoaded(const std::string& code, const rt::vector::BitmapDataPtr& bitmap);
    void onImageFailed(const std::string& code);
    void countDown();
    void checkComplete();
    void fail();
    void listenSources(bool on);
    // Whether an answer still belongs to this load and stage: a newer load,
    // a later stage or the loader's end makes it void.
    std::function<bool()> stillIn(Stage stage) const;

    const SlotConfig* config_ = nullptr;
    std::shared_ptr<SlotAssetsLoader> assetsLoader_;
    Stage stage_ = Stage::None;
    int counter_ = 0;
    bool loading_ = false;
    uint64_t generation_ = 0;
    uint64_t failedGeneration_ = 0;                      // the load whose files may be tried again
    std::map<std::string, std::string> preparedAssets_;  // atlas code -> description
    std::set<std::string> pendingImages_;                // codes of the pictures on their way
    EventToken sourceToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
