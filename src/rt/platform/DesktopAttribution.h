/*
 * Declares a recording attribution service: the overridden methods store what they are given, and
 * the const accessors below them read it back. report() plays the service's part in the other
 * direction, towards the listener.
 */
#pragma once
// The desktop's attribution service: keeps its set-up and every tracked event;
// a test can make it report a result.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/platform/AttributionService.h"

namespace rt {

class DesktopAttribution : public AttributionService {
public:
    void setListener(Listener listener) override;
    void setDebug(bool on) override;
    void setDeveloperKey(const std::string& key, const std::optional<std::string>& appId) override;
    void registerConversionListener() override;
    void setCurrency(const std::string& currency) override;
    void setAppUserId(const std::string& id) override;
    void setCollectAndroidId(bool on) override;
    void setCollectImei(bool on) override;
    void trackAppLaunch() override;
    void sendDeepLinkData() override;
    void trackEvent(const std::string& name, const std::string& json) override;

    // The service reports a result (conversion data, a failure, app-open attribution).
    void report(const std::string& type, const std::string& data);

    bool debug() const { return debug_; }
    const std::string& developerKey() const { return key_; }
    // nullopt both before the key is set and when it was set without an app id.
    const std::optional<std::string>& appId() const { return appId_; }
    const std::string& currency() const { return currency_; }
    const std::string& appUserId() const { return userId_; }
    bool collectAndroidId() const { return androidId_; }
    bool collectImei() const { return imei_; }
    // Counts calls since construction; nothing sets it back, and the same holds for deepLinks().
    int launches() const { return launches_; }
    int deepLinks() const { return deepLinks_; }
    bool conversionListener() const { return conversionListener_; }
    // Pairs of name and JSON text in call order, repeats included. The reference is to the live
    // list, so later events show up in it.
    const std::vector<std::pair<std::string, std::string>>& events() const { return events_; }

private:
    Listener listener_;
    // Both collection flags start on, so they read true until a caller turns them off.
    bool debug_ = false, androidId_ = true, imei_ = true, conversionListener_ = false;
    std::string key_, currency_, userId_;
    std::optional<std::string> appId_;
    int launches_ = 0, deepLinks_ = 0;
    std::vector<std::pair<std::string, std::string>> events_;
};

}  // namespace rt
