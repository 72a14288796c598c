#pragma once
// Puts the framework core's static state (configuration, logging, device
// storage, platform answers) back to a fresh run, so tests run in any order.

#include "Framework.h"
#include "FrameworkLinks.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/debug/DeviceLoggingService.h"
#include "engine/debug/Exception.h"
#include "engine/debug/TracerExtended.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/MobileUtils.h"
#include "engine/utils/Time.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "rt/platform/BuildProperties.h"
#include "rt/platform/Capabilities.h"

inline void resetCoreState() {
    Framework::reset();
    FrameworkLinks::reset();
    Statistic::reset();
    StatisticLinks::reset();
    Exception::reset();
    Time::reset();
    GameData::reset();
    Debug::reset();
    DeviceLoggingService::reset();
    TracerExtended::reset();
    SharedObjectManager::reset();
    DeviceSettingsManager::reset();
    Settings::reset();
    SettingsMobile::reset();
    DeploymentSettings::reset();
    MobileUtils::reset();
    CapabilitiesFW::reset();
    rt::Capabilities::reset();
    rt::BuildProperties::reset();
}
