#pragma once
// The device's native services as the program reaches them: identity,
// advertising id, usage analytics, remote push, local notifications,
// install attribution, the social network's SDK, the game services and the analytics library. Each is a desktop
// stand-in until something else is installed; the stand-ins note every call in one journal, in call order, so a test
// can read back what the program asked of them and when.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DeviceIdService;
class AdvertisingService;
class UsageAnalyticsService;
class PushService;
class LocalNotificationService;
class AttributionService;
class SocialSdkService;
class AnalyticsService;
class GameServicesService;
class DesktopDeviceId;
class DesktopAdvertising;
class DesktopUsageAnalytics;
class DesktopPush;
class DesktopLocalNotifications;
class DesktopAttribution;
class DesktopSocialSdk;
class StoreBillingService;
class DesktopStoreBilling;
class DesktopAnalytics;
class DesktopGameServices;

class NativeServices {
public:
    static DeviceIdService& device();
    static AdvertisingService& advertising();
    static UsageAnalyticsService& usageAnalytics();
    static PushService& push();
    static LocalNotificationService& localNotifications();
    static AttributionService& attribution();
    static SocialSdkService& socialSdk();
    static StoreBillingService& storeBilling();
    static GameServicesService& gameServices();

    static void setDevice(std::shared_ptr<DeviceIdService> s);
    static void setAdvertising(std::shared_ptr<AdvertisingService> s);
    static void setUsageAnalytics(std::shared_ptr<UsageAnalyticsService> s);
    static void setPush(std::shared_ptr<PushService> s);
    static void setLocalNotifications(std::shared_ptr<LocalNotificationService> s);
    static void setAttribution(std::shared_ptr<AttributionService> s);
    static void setSocialSdk(std::shared_ptr<SocialSdkService> s);
    static void setStoreBilling(std::shared_ptr<StoreBillingService> s);
    static void setGameServices(std::shared_ptr<GameServicesService> s);

    // The analytics library: each `newAnalytics` makes a new core (a desktop
    // stand-in unless a maker is installed).
    static std::shared_ptr<AnalyticsService> newAnalytics();
    static void setAnalyticsMaker(std::function<std::shared_ptr<AnalyticsService>()> maker);

    // The stand-ins in use (each made on first use); null once replaced.
    static DesktopDeviceId* desktopDevice();
    static DesktopAdvertising* desktopAdvertising();
    static DesktopUsageAnalytics* desktopUsageAnalytics();
    static DesktopPush* desktopPush();
    static DesktopLocalNotifications* desktopLocalNotifications();
    static DesktopAttribution* desktopAttribution();
    static DesktopSocialSdk* desktopSocialSdk();
    static DesktopStoreBilling* desktopStoreBilling();
    static DesktopGameServices* desktopGameServices();
    // The last analytics core made, when it is the desktop stand-in.
    static DesktopAnalytics* desktopAnalytics();

    // "service.operation[ argument]" lines of the stand-ins, oldest first.
    static const std::vector<std::string>& journal();
    static void note(std::string line);

    static void reset();
};

}  // namespace rt
