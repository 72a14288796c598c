#include "rt/platform/NativeServices.h"

#include "rt/core/StaticState.h"
#include "rt/platform/DesktopAdvertising.h"
#include "rt/platform/DesktopAnalytics.h"
#include "rt/platform/DesktopAttribution.h"
#include "rt/platform/DesktopDeviceId.h"
#include "rt/platform/DesktopGameServices.h"
#include "rt/platform/DesktopLocalNotifications.h"
#include "rt/platform/DesktopPush.h"
#include "rt/platform/DesktopSocialSdk.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/DesktopUsageAnalytics.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

namespace {
// An empty slot means "not made yet", not "unsupported". The slots share ownership with whoever
// installed the service.
struct State {
    std::shared_ptr<DeviceIdService> device;
    std::shared_ptr<AdvertisingService> advertising;
    std::shared_ptr<UsageAnalyticsService> usage;
    std::shared_ptr<PushService> push;
    std::shared_ptr<LocalNotificationService> notifications;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<SocialSdkService> social;
    std::shared_ptr<StoreBillingService> store;
    std::shared_ptr<GameServicesService> games;
    // Empty means that `newAnalytics` makes the desktop core.
    std::function<std::shared_ptr<AnalyticsService>()> analyticsMaker;
    std::shared_ptr<AnalyticsService> lastAnalytics;
};
// Built on first call, so code running during static initialisation of another source file can use
// it without depending on initialisation order.
State& st() {
    static State s;
    return s;
}

// `Desktop` is named by the caller and `Service` is deduced from the slot. The reference belongs
// to the slot: once the service is replaced or reset, it stays valid only if someone else still
// owns the object.
template <class Desktop, class Service>
Service& orDesktop(std::shared_ptr<Service>& slot) {
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}

template <class Desktop, class Service>
Desktop* desktopOf(std::shared_ptr<Service>& slot) {
    orDesktop<Desktop>(slot);
    return dynamic_cast<Desktop*>(slot.get());
}

const StaticState::Join joinReset{"NativeServices", &NativeServices::reset};
}  // namespace

DeviceIdService& NativeServices::device() { return orDesktop<DesktopDeviceId>(st().device); }
AdvertisingService& NativeServices::advertising() { return orDesktop<DesktopAdvertising>(st().advertising); }
UsageAnalyticsService& NativeServices::usageAnalytics() { return orDesktop<DesktopUsageAnalytics>(st().usage); }
PushService& NativeServices::push() { return orDesktop<DesktopPush>(st().push); }
LocalNotificationService& NativeServices::localNotifications() {
    return orDesktop<DesktopLocalNotifications>(st().notifications);
}
AttributionService& NativeServices::attribution() { return orDesktop<DesktopAttribution>(st().attribution); }
SocialSdkService& NativeServices::socialSdk() { return orDesktop<DesktopSocialSdk>(st().social); }
StoreBillingService& NativeServices::storeBilling() { return orDesktop<DesktopStoreBilling>(st().store); }
GameServicesService& NativeServices::gameServices() { return orDesktop<DesktopGameServices>(st().games); }

void NativeServices::setDevice(std::shared_ptr<DeviceIdService> s) { st().device = std::move(s); }
void NativeServices::setAdvertising(std::shared_ptr<AdvertisingService> s) { st().advertising = std::move(s); }
void NativeServices::setUsageAnalytics(std::shared_ptr<UsageAnalyticsService> s) { st().usage = std::move(s); }
void NativeServices::setPush(std::shared_ptr<PushService> s) { st().push = std::move(s); }
void NativeServices::setLocalNotifications(std::shared_ptr<LocalNotificationService> s) {
    st().notifications = std::move(s);
}
void NativeServices::setAttribution(std::shared_ptr<AttributionService> s) { st().attribution = std::move(s); }
void NativeServices::setSocialSdk(std::shared_ptr<SocialSdkService> s) { st().social = std::move(s); }
void NativeServices::setStoreBilling(std::shared_ptr<StoreBillingService> s) { st().store = std::move(s); }
void NativeServices::setGameServices(std::shared_ptr<GameServicesService> s) { st().games = std::move(s); }

DesktopDeviceId* NativeServices::desktopDevice() { return desktopOf<DesktopDeviceId>(st().device); }
DesktopAdvertising* NativeServices::desktopAdvertising() { return desktopOf<DesktopAdvertising>(st().advertising); }
DesktopUsageAnalytics* NativeServices::desktopUsageAnalytics() { return desktopOf<DesktopUsageAnalytics>(st().usage); }
DesktopPush* NativeServices::desktopPush() { return desktopOf<DesktopPush>(st().push); }
DesktopLocalNotifications* NativeServices::desktopLocalNotifications() {
    return desktopOf<DesktopLocalNotifications>(st().notifications);
}
DesktopAttribution* NativeServices::desktopAttribution() { return desktopOf<DesktopAttribution>(st().attribution); }
DesktopSocialSdk* NativeServices::desktopSocialSdk() { return desktopOf<DesktopSocialSdk>(st().social); }
DesktopStoreBilling* NativeServices::desktopStoreBilling() { return desktopOf<DesktopStoreBilling>(st().store); }
DesktopGameServices* NativeServices::desktopGameServices() { return desktopOf<DesktopGameServices>(st().games); }

// Each call replaces `lastAnalytics`; an earlier core lives on only while its caller holds it. An
// installed maker is called every time and its result is returned unchecked, null included.
std::shared_ptr<AnalyticsService> NativeServices::newAnalytics() {
    State& s = st();
    s.lastAnalytics = s.analyticsMaker ? s.analyticsMaker() : std::make_shared<DesktopAnalytics>();
    return s.lastAnalytics;
}
void NativeServices::setAnalyticsMaker(std::function<std::shared_ptr<AnalyticsService>()> maker) {
    st().analyticsMaker = std::move(maker);
}
DesktopAnalytics* NativeServices::desktopAnalytics() {
    return dynamic_cast<DesktopAnalytics*>(st().lastAnalytics.get());
}

const std::vector<std::string>& NativeServices::journal() { return NativeJournal::lines(); }
void NativeServices::note(std::string line) { NativeJournal::note(std::move(line)); }

void NativeServices::reset() {
    // Assigning a fresh state drops the services, the maker and the last core. The journal is
    // cleared second, so lines noted while a service is being destroyed go too.
    st() = State{};
    NativeJournal::clear();
}

}  // namespace rt
