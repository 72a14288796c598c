#pragma once
// The device's identity service: whether it is there, the display mode, and
// the device's own unique id (the same text on every start on that device).

#include <optional>
#include <string>

namespace rt {

class DeviceIdService {
public:
    virtual ~DeviceIdService() = default;
    virtual bool isSupported() = 0;
    virtual void setDisplayMode(const std::string& mode) = 0;
    // nullopt when the device cannot tell its id (now). iOS asks for the kind
    // "vendor" with persist true; elsewhere both are left empty.
    virtual std::optional<std::string> deviceUniqueId(const std::string& kind = "", bool persist = false) = 0;
};

}  // namespace rt
