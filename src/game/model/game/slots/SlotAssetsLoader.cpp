/*
 * Asks SourcesManager for a machine's pack and reports the outcome through a single callback.
 * create builds the loader and calls start; a finished download calls start a second time to
 * confirm that the pack is recorded. Every ending goes through complete, which active_ lets take
 * effect once.
 */
#include "model/game/slots/SlotAssetsLoader.h"

#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/SlotOpenServices.h"

std::shared_ptr<SlotAssetsLoader> SlotAssetsLoader::create(const std::string& code, Callback callback,
                                                           bool showPreloader) {
    // The constructor is private, which rules out make_shared. start runs only after the
    // shared_ptr exists, because weak_from_this needs an owner.
    std::shared_ptr<SlotAssetsLoader> loader(new SlotAssetsLoader(code, std::move(callback), showPreloader));
    loader->start();
    return loader;
}

SlotAssetsLoader::SlotAssetsLoader(const std::string& code, Callback callback, bool showPreloader)
    : callback_(std::move(callback)),
      config_(SlotConfigRegistry::getConfigByCode(code)),
      showPreloader_(showPreloader) {}

SlotAssetsLoader::~SlotAssetsLoader() {
    // Covers a loader released in mid-download: the busy sign goes away, but the callback is not
    // told.
    if (busyShown_) SlotOpenServices::get().hideBusy(BUSY_ACTION);
}

std::string SlotAssetsLoader::packName() const { return config_ ? "Slot" + std::to_string(config_->id) : ""; }

void SlotAssetsLoader::start() {
    if (!active_) return;
    if (!config_) {
        Debug::warn("SlotAssetsLoader - no client configuration for the machine");
        complete(false);
        return;
    }
    auto& s = SlotOpenServices::get();
    if (showPreloader_) {
        s.showBusy(BUSY_ACTION);
        busyShown_ = true;
    }
    // The pending request does not keep the loader alive, so the caller must hold the returned
    // pointer until the callback comes.
    std::weak_ptr<SlotAssetsLoader> weak = weak_from_this();
    auto handler = SourcesManager::getInstance().getPack(
        packName(), config_->packVersion,
        [weak](const SourceHandlerPtr&, int status) {
            auto self = weak.lock();
            if (!self || !self->active_) return;
            // First success: downloaded_ is set before the restart, so a second ready status falls
            // through to the failure path instead of looping.
            if (status == SourceHandler::STATUS_READY && !self->downloaded_) {
                // Installed: look again, which now finds it recorded.
                self->downloaded_ = true;
                self->start();
                return;
            }
            if (status == SourceHandler::STATUS_READY)
                Debug::warn("SlotAssetsLoader - pack " + self->packName() + " installed but not recorded");
            auto& s = SlotOpenServices::get();
            s.showMessage(s.loadFailed());
            self->complete(false);
        },
        config_->loadLocally);
    // No handler means there is nothing to fetch, so the pack is ready. active_ is tested in case
    // the request already ended the load.
    if (!handler && active_) complete(true);
}

void SlotAssetsLoader::stop() {
    // Cleared first, so that complete has nobody to tell.
    callback_ = nullptr;
    complete(false);
}

void SlotAssetsLoader::complete(bool ready) {
    if (!active_) return;
    // Set before the callback runs, so a stop or complete called from inside it returns at once.
    active_ = false;
    if (busyShown_) {
        busyShown_ = false;
        SlotOpenServices::get().hideBusy(BUSY_ACTION);
    }
    // Moved to a local and called last: the callback may release the loader, as no member is
    // touched afterwards.
    if (auto cb = std::move(callback_)) cb(ready);
}
