/*
 * Gives the hooks empty bodies, so callers can invoke them without testing the build.
 */
#include "engine/setup/SetupApiOnlineBehavior.h"

void SetupApiOnlineBehavior::loadOfflineSettings(bool) {}
void SetupApiOnlineBehavior::saveOfflineData(const rt::Value&) {}
void SetupApiOnlineBehavior::saveDataOnDevice(const rt::Value&) {}
void SetupApiOnlineBehavior::loadUserAuthData() {}
