#pragma once
// The desktop's device identity: an id made once per storage folder (random,
// kept owner-only in "<root>/device/id") and read back on every start, so one
// folder is one device. Tests can make it unsupported or silent.

#include <optional>
#include <string>

#include "rt/platform/DeviceIdService.h"

namespace rt {

class DesktopDeviceId : public DeviceIdService {
public:
    bool isSupported() override;
    void setDisplayMode(const std::string& mode) override;
    std::optional<std::string> deviceUniqueId(const std::string& kind = "", bool persist = false) override;

    const std::string& displayMode() const { return displayMode_; }
    void setSupported(bool on) { supported_ = on; }
    // false: the device gives no id, as a broken identity service would.
    void setAnswering(bool on) { answering_ = on; }
    static std::string idFile();

private:
    bool supported_ = true;
    bool answering_ = true;
    std::string displayMode_;
    std::optional<std::string> id_;
};

}  // namespace rt
