#pragma once
// A phone start on the desktop: fresh static state, a temporary storage root,
// a deployment file with the service keys, the mobile settings loaded and a
// runtime on the virtual clock. The native services are the desktop stand-ins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcherFW.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/NativeServices.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

class MobileFixture : public ::testing::Test {
protected:
    static constexpr const char* kKeys =
        R"({"APPSFLYER_DEVELOPER_KEY": "af-key", "FLURRY_API_KEY_ANDROID": "fl-android", "FLURRY_API_KEY_IOS": "fl-ios"})";

    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        dir.useAsStorageRoot();
        run = std::make_unique<rt::Runtime>(testsupport::virtualClock(1700000000000));
        install("Test Slots", kKeys);
    }
    void TearDown() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        run.reset();
    }

    // The descriptor (its name carries the mode) and the deployment file.
    void install(const std::string& appName, const std::string& deploymentJson) {
        MobileUtils::setDescriptor({"air.test.slots", appName, "landscape"});
        rt::Storage::writeFileAtomic(dir.file("deployment.json"), deploymentJson);
        DeploymentSettings::setPath(dir.file("deployment.json"));
        SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());
    }

    // The journal lines of one service ("push", "usage", ...), in order.
    static std::vector<std::string> journalOf(const std::string& service) {
        std::vector<std::string> out;
        for (const auto& line : rt::NativeServices::journal())
            if (line.rfind(service + ".", 0) == 0) out.push_back(line);
        return out;
    }
    static size_t logged(const std::string& text) {
        std::string all = Debug::getAllLog();
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++n;
        return n;
    }

    TempDir dir;
    std::unique_ptr<rt::Runtime> run;
};
