#pragma once
// This product's application object: its design sizes and loading
// percentages, the production statistics keys, the start packs, the sounds it
// preloads, the GPU context renewal before the ready state on Android and
// Amazon, background downloads of machine packs, the shop's order, the user
// record through the game server, the purchase dialogs, the game facade and
// the welcome dialog for a new player.
//
// A background pack's completion cancels only its own scheduled request
// (each request keeps its own timer), never another machine's.

#include <map>
#include <memory>
#include <string>

#include "FWapplication.h"

class application : public FWapplication {
public:
    static constexpr double DOWNLOAD_SLOTS_MS = 50000;
    // The sounds requested when the sounds start, in order.
    static const std::vector<std::string>& preloadedSounds();

    explicit application(std::shared_ptr<rt::RuntimeStage> stage);
    ~application() override;

    // Makes the application and puts it on the stage (the boot's last step).
    static std::shared_ptr<application> create(std::shared_ptr<rt::RuntimeStage> stage);

    void onFrameWorkInitialized() override;
    void setApplicationIsReady() override;
    void startSounds() override;
    std::string determineSoundsLocale() override;
    void startDownloadSlots() override;
    void downloadSlots();
    void sortDeposits(DepositGroups& groups) override;
    void updateUserData(int setUdid) override;
    void getUserData(int setUdid = 0) override;
    void gotUserData(const rt::Value& answer) override;
    void userDataUpdated() override;
    void updateUser(const rt::Value& data, User& player) override;
    void onUserChanged() override;
    void requestBuyDoneCustom(const PayResult& payResult) override;
    void requestBuyFailed(const PayResult& payResult) override;
    void onTransactionSuccessCustom() override;
    void initializeApplication() override;
    void onDialogsInitializedCustom() override;
    // The idle message; its timer is never started in this product.
    void onSleepTimer() override;
    void onSleepClick();
    void cleanupAndSaveInitialData() override;
    void onGpuContextRestored();

    bool slotsDownloadStarted() const { return slotsDownloadStarted_; }
    // Machine packs with a request scheduled and not yet completed.
    size_t scheduledPackRequests() const { return packTimers_.size(); }

protected:
    void loadResources() override;

private:
    void debugGpuScene();
    void onBackgroundPackDone(const std::string& pack, int status);

    rt::TimerId downloadSlotsTimeout_ = 0;
    std::map<std::string, rt::TimerId> packTimers_;
    bool slotsDownloadStarted_ = false;
    uint64_t contextListener_ = 0;
};
