/*
 * Adds the Android leaderboard code after the base constructor has run makeCodes(), then locks.
 */
#include "engine/mobile/MobileSetupGameCenterAndroid.h"

#include "model/common/SettingsMobile.h"

MobileSetupGameCenterAndroid::MobileSetupGameCenterAndroid() {
    registerType(leaderboard_rating, SettingsMobile::GOOGLE_PLAY_LEADERBOARD_RATING());
    lock();
}
