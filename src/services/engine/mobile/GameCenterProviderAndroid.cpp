/*
 * Tries to start Google Play game services while the provider is being constructed. On either
 * warning path `init` is not called, so `initialized()` stays false, `setup()` stays null and the
 * base class's calls do nothing.
 */
#include "engine/mobile/GameCenterProviderAndroid.h"

#include "engine/debug/Debug.h"
#include "engine/mobile/MobileSetupGameCenterAndroid.h"
#include "model/common/SettingsMobile.h"
#include "rt/platform/NativeServices.h"

GameCenterProviderAndroid::GameCenterProviderAndroid() {
    auto& games = rt::NativeServices::gameServices();
    if (!games.isSupported()) {
        Debug::warn("GameServices is not supported for current platform");
        return;
    }
    if (games.isServiceSupported(rt::GameServicesService::Kind::GooglePlay)) {
        init(rt::GameServicesService::Kind::GooglePlay, SettingsMobile::GOOGLE_PLAY_CLIENT_ID(),
             std::make_unique<MobileSetupGameCenterAndroid>());
        return;
    }
    Debug::warn("GameCenterProviderAndroid is not supported on this platform");
}
