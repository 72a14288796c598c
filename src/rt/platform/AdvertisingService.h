#pragma once
// The advertising service: the platforms it can set up and the advertising
// identifier. No adverts are shown through it.

#include <optional>
#include <string>

namespace rt {

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;
    virtual bool isSupported() = 0;
    virtual bool isPlatformSupported(const std::string& platform) = 0;
    virtual void initialisePlatform(const std::string& platform, const std::string& publisherId) = 0;
    // "" while not yet known; nullopt for an answer of null.
    virtual std::optional<std::string> uniqueId(const std::string& kind) = 0;
};

}  // namespace rt
