#pragma once
// The built-in mobile settings (vendor -> mode -> name -> text) and the
// developer settings merged over them in mode "LOCAL". Secrets are not here:
// the developer access token and the attribution and usage-analytics keys
// come from the deployment settings.

#include "rt/core/Value.h"

class MobileSettingsData {
public:
    static rt::Value mobileSettings();
    static rt::Value developerSettings();
};
