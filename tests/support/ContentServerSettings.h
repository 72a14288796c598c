#pragma once
// Points the device settings and the content addresses at a content server on
// loopback: the primary under /content/, the alternate under `altPath`.

#include <string>

#include "engine/data/DeviceSettingsManager.h"
#include "model/common/Settings.h"

namespace testsupport {

inline void useContentServer(int port, const std::string& altPath, const std::string& productName) {
    DeviceSettingsManager::init();
    const std::string host = "127.0.0.1:" + std::to_string(port);
    Settings::setSetting("MODE", "PRODUCTION");
    Settings::setSetting("PROTO", "http://");
    Settings::setSetting("STATIC_SERVER_SRC", host);
    Settings::setSetting("STATIC_SERVER_SRC_PATH", "/content/");
    Settings::setSetting("STATIC_SERVER_SRC_ALT", host);
    Settings::setSetting("STATIC_SERVER_SRC_PATH_ALT", altPath);
    Settings::setSetting("VERSION_SRC", "7");
    Settings::setSetting("PNAME", productName);
}

}  // namespace testsupport
