#pragma once
// The analytics library's device adapter on phones: the device id (the
// device's udid, fixed when the adapter is made) and the initial user record
// the library sends as its "user" event.

#include <string>

#include "rt/platform/AnalyticsService.h"

class GADeviceUtilMobile : public rt::AnalyticsDevice {
public:
    explicit GADeviceUtilMobile(bool useIDFVinsteadOfIDFA = false);

    std::string getDeviceId() override { return deviceId_; }
    bool isMobileDevice() override { return true; }
    rt::Value createInitialUserObject(const std::string& userId, const std::string& sessionId, const std::string& build,
                                      const std::string& sdkVersion) override;

private:
    bool useIDFV_;
    std::string deviceId_;
};
