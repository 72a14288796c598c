#pragma once
// Puts every class's static state back to a fresh run, so tests run in any
// order: the one reset that each class with statics joins from its source
// (rt::StaticState). The shared main also calls it before every test; a
// fixture calls it where its own set-up must come after it.
//
// The headers of the framework core stay included for the tests that use them.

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
#include "rt/core/StaticState.h"
#include "rt/platform/BuildProperties.h"
#include "rt/platform/Capabilities.h"

inline void resetCoreState() { rt::StaticState::resetAll(); }
