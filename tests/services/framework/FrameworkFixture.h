#pragma once
// A framework started on a virtual stage and clock: fresh core state, the
// storage in a temporary folder, the design size 854 x 640, the aspect rule
// "any" unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "FrameworkGpu.h"
#include "FrameworkLinks.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "framework/ApplicationDimensions.h"
#include "rt/core/Runtime.h"
#include "rt/engine/RuntimeStage.h"
#include "support/CoreState.h"
#include "support/ServicesLinks.h"
#include "support/TempDir.h"
#include "support/TestApplication.h"
#include "support/VirtualRuntime.h"

using testsupport::TestApplication;

inline void resetFramework() { resetCoreState(); }

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetFramework();
        Debug::setEcho(false);
        dir.useAsStorageRoot();
        MobileUtils::Descriptor d;
        d.aspectRatio = "any";
        MobileUtils::setDescriptor(d);
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        Settings::setSetting("UDID", "");
    }
    void TearDown() override { resetFramework(); }

    // Boot order: the stage, its preparation, then the framework.
    void start(int w, int h, int fullW = 0, int fullH = 0) {
        stage = std::make_shared<rt::RuntimeStage>(w, h, fullW, fullH);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(stage);
        Framework::preinitStage(stage);
        app = std::make_unique<TestApplication>(stage);
        Framework::init(app.get());
    }
    // Runs n frames of the loop.
    void frames(int n) { run.advance(run.frameIntervalMs() * n + 0.001); }

    TempDir dir;
    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<rt::RuntimeStage> stage;
    std::unique_ptr<TestApplication> app;
};
