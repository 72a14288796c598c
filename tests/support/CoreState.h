#pragma once
// The one reset (support/StaticReset.h) with the headers of the framework
// core that the tests of the framework use.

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
#include "support/StaticReset.h"
