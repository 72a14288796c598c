#pragma once
// Makes sure a machine's pack ("Slot" + id) is installed on the device:
// nothing to do when the device records it at the machine's pack version,
// else it is downloaded (or read from the installed application for the
// machines that ship with it) and installed. The callback is told once:
// true when the pack is ready, false otherwise. Starts in the constructor.

#include <functional>
#include <memory>
#include <string>

class SlotConfig;

class SlotAssetsLoader : public std::enable_shared_from_this<SlotAssetsLoader> {
public:
    static constexpr const char* BUSY_ACTION = "LOAD_HALL_DATA";
    using Callback = std::function<void(bool ready)>;

    // A code without a configuration completes as not ready at once.
    static std::shared_ptr<SlotAssetsLoader> create(const std::string& code, Callback callback = nullptr,
                                                    bool showPreloader = false);
    ~SlotAssetsLoader();
    SlotAssetsLoader(const SlotAssetsLoader&) = delete;
    SlotAssetsLoader& operator=(const SlotAssetsLoader&) = delete;

    // Drops the callback and completes as not ready.
    void stop();

    bool active() const { return active_; }
    const SlotConfig* config() const { return config_; }
    std::string packName() const;

private:
    SlotAssetsLoader(const std::string& code, Callback callback, bool showPreloader);
    void start();
    void complete(bool ready);

    Callback callback_;
    const SlotConfig* config_ = nullptr;
    bool showPreloader_ = false;
    bool active_ = true;
    bool busyShown_ = false;
    bool downloaded_ = false;
};
