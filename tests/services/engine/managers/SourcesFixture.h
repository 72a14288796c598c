#pragma once
// A fresh content stack per test: temporary storage root and install folder,
// a content server on loopback (primary under /content, alternate under /alt),
// the content settings pointing at it, and the virtual clock.

#include <gtest/gtest.h>
#include <httplib.h>

#include "content/PackWriter.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/managers/CacheManager.h"
#include "engine/managers/DeviceCacheManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "support/ContentServerSettings.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"
#include "testserver/ContentServer.h"
#include "testserver/TestServer.h"

class SourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        root.useAsStorageRoot();
        rt::Storage::setInstallDir(install.path());
        ASSERT_TRUE(server.start());
        contentSettings();
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // Serves bytes at a path under the primary root ("/content/<path>"), or the alternate.
    void serve(const std::string& path, const rt::Bytes& bytes, bool alternate = false) {
        std::string body(bytes.begin(), bytes.end());
        server.on((alternate ? "/alt/" : "/content/") + path, [body](const httplib::Request&) {
            return testserver::Reply{200, body, "application/octet-stream"};
        });
    }
    int hits(const std::string& path, bool alternate = false) {
        return server.hits((alternate ? "/alt/" : "/content/") + path);
    }
    // Waits for a callback; returns its status (-1 when none came).
    int waitStatus(const int& status) {
        pumpUntil(run, [&] { return status >= 0; });
        return status;
    }
    // Lets the loop run on a little, so a second callback would show.
    void settleLoop(int ms = 50) {
        pumpUntil(
            run, [] { return false; }, ms);
    }
    // The next run on the same device: fresh process state, the same files.
    void restart() {
        std::string rootPath = root.path();
        rt::StaticState::resetAll();
        resetCoreState();
        rt::Storage::setRoot(rootPath);
        rt::Storage::setInstallDir(install.path());
        contentSettings();
    }
    void contentSettings() { testsupport::useContentServer(server.port(), "/alt/", "slots"); }

    TempDir root, install;
    testserver::TestServer server;
    rt::Runtime run{testsupport::virtualClock()};
};
