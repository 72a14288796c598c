#pragma once
// Google Play game services: started with the mobile settings' client id and
// the Android id table when the device has them; otherwise a warning and a
// provider that stays unstarted, without a table.

#include "engine/mobile/GameCenterProviderNative.h"

class GameCenterProviderAndroid : public GameCenterProviderNative {
public:
    GameCenterProviderAndroid();

protected:
    const char* className() const override { return "GameCenterProviderAndroid"; }
};
