#pragma once
// Secrets and switches of a deployment, kept out of the program: the statistics
// salt, the analytics keys, the developer build's social access token and the
// switch that lets that token answer logins. They come from a JSON file
// (--deployment FILE, SLOTS_DEPLOYMENT, else <install>/deployment.json); a
// missing or broken file leaves every value null, so those features stay off.

#include <string>

#include "rt/core/Value.h"

class DeploymentSettings {
public:
    static void setPath(const std::string& path);
    static std::string path();
    // Reads the file on first use; null for a missing key.
    static rt::Value get(const std::string& key);
    static std::string text(const std::string& key);
    // The deployment's own setup server (SETUP_SERVER) ending in exactly one
    // "/"; "" when there is none or it is no usable http(s) address (that one
    // is refused with an error line naming the setting).
    static std::string setupServer();

    // The statistics keys the application writes at framework start in mode
    // "PRODUCTION": endpoint, client id, salt and the analytics keys.
    static rt::Value statisticKeys();
    static void reset();
};
