#pragma once
// The product's attribution event names, registered and locked on construction.

#include "engine/mobile/SetupAppsFlyer.h"

class MobileSetupAppsFlyer : public SetupAppsFlyer {
public:
    MobileSetupAppsFlyer();
};
