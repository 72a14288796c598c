#pragma once
// The install-attribution service: set up once with the developer key and
// the user id, then named events with JSON parameters. Its results (install
// conversion data and failures, app-open attribution) come back by event.

#include <functional>
#include <optional>
#include <string>

namespace rt {

class AttributionService {
public:
    // type, data of one result.
    using Listener = std::function<void(const std::string& type, const std::string& data)>;

    virtual ~AttributionService() = default;
    virtual void setListener(Listener listener) = 0;
    virtual void setDebug(bool on) = 0;
    virtual void setDeveloperKey(const std::string& key, const std::optional<std::string>& appId) = 0;
    virtual void registerConversionListener() = 0;
    virtual void setCurrency(const std::string& currency) = 0;
    virtual void setAppUserId(const std::string& id) = 0;
    virtual void setCollectAndroidId(bool on) = 0;
    virtual void setCollectImei(bool on) = 0;
    virtual void trackAppLaunch() = 0;
    virtual void sendDeepLinkData() = 0;
    virtual void trackEvent(const std::string& name, const std::string& json) = 0;
};

}  // namespace rt
