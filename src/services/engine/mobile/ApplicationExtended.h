#pragma once
// The device identity of the phone build: full-screen display mode and the
// device id `udid`, the MD5 of the device's own id ("simulator" on a desktop
// developer build). The id is computed once; while the device gives none,
// every read logs an error and asks again (never a made-up or "null" id).

#include <optional>
#include <string>

#include "rt/core/Singleton.h"

class ApplicationExtended : public rt::Singleton<ApplicationExtended> {
public:
    // nullopt while the device has given no id.
    std::optional<std::string> udid();
    const std::optional<std::string>& nativeId() const { return nativeId_; }

private:
    friend class rt::Singleton<ApplicationExtended>;
    ApplicationExtended();
    std::optional<std::string> nativeId_, udid_;
};
