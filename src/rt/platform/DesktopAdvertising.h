#pragma once
// The desktop's advertising service: no adverts; the identifier is "" until a
// test (or nothing, on a desktop) makes it known.

#include <optional>
#include <set>
#include <string>

#include "rt/platform/AdvertisingService.h"

namespace rt {

class DesktopAdvertising : public AdvertisingService {
public:
    bool isSupported() override;
    bool isPlatformSupported(const std::string& platform) override;
    void initialisePlatform(const std::string& platform, const std::string& publisherId) override;
    std::optional<std::string> uniqueId(const std::string& kind) override;

    void setSupported(bool on) { supported_ = on; }
    void setPlatformSupported(bool on) { platformSupported_ = on; }
    // What the next reads of the identifier answer (nullopt: null).
    void setIdentifier(std::optional<std::string> id) { id_ = std::move(id); }
    int reads() const { return reads_; }
    const std::string& initialisedPlatform() const { return platform_; }
    const std::string& publisherId() const { return publisher_; }

private:
    bool supported_ = true;
    bool platformSupported_ = true;
    std::optional<std::string> id_ = std::string();
    int reads_ = 0;
    bool askedSupported_ = false;
    std::set<std::string> askedKinds_;
    std::string platform_, publisher_;
};

}  // namespace rt
