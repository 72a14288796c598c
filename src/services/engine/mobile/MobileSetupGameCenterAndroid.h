#pragma once
// The Android codes: the rating leaderboard's code from the mobile settings;
// the other ids keep no code. Locked once built.

#include "engine/mobile/MobileSetupGameCenter.h"

class MobileSetupGameCenterAndroid : public MobileSetupGameCenter {
public:
    MobileSetupGameCenterAndroid();
};
