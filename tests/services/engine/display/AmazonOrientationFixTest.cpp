/*
 * Drives AmazonOrientationFix against a RuntimeStage on a virtual clock, so the timed poll runs
 * without real waiting. The fixture hands its stage to the code through Scene::applicationStage,
 * and hold() sets the device orientation, advances one poll interval at a time and counts changes
 * of the stage's orientation. The vendor string in CapabilitiesFW decides whether apply() starts a
 * poll at all. A last test checks that a ManualOrientationEvent answers from the source it was
 * given.
 */
#include <gtest/gtest.h>

#include "engine/display/orientation/AmazonOrientationFix.h"
#include "engine/display/orientation/IManualOrientation.h"
#include "engine/display/orientation/ManualOrientationEvent.h"
#include "engine/display/scene/Scene.h"
#include "engine/utils/CapabilitiesFW.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "support/VirtualRuntime.h"

namespace {

class OrientationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        // The function returns the address of a fixture member, so TearDown has to clear it before
        // the fixture goes away.
        Scene::applicationStage = [this] { return &stage; };
    }
    void TearDown() override {
        rt::StaticState::resetAll();
        Scene::applicationStage = nullptr;
    }
    // Counts the stage's turns.
    void hold(const std::string& device, int ticks = 1) {
        stage.setDeviceOrientation(device);
        for (int i = 0; i < ticks; ++i) {
            // Comparing before and after one interval counts changes, not writes: five polls on
            // the same side add one turn.
            const std::string before = stage.orientation();
            run.advance(AmazonOrientationFix::POLL_MS);
            if (stage.orientation() != before) ++turns;
        }
    }

    rt::Runtime run{testsupport::virtualClock()};
    rt::RuntimeStage stage{1138, 640};
    int turns = 0;
};

TEST_F(OrientationTest, AnotherVendorStartsNoPollEvenOnAnAmazonDevice) {
    for (const char* vendor : {"android", "ios", "web"}) {
        CapabilitiesFW::CUSTOM_VENDOR = vendor;
        AmazonOrientationFix::apply();
    }
    // With no vendor set at all, apply() must start nothing either.
    CapabilitiesFW::CUSTOM_VENDOR.reset();
    AmazonOrientationFix::apply();
    EXPECT_EQ(AmazonOrientationFix::polls(), 0);
    hold(rt::RuntimeStage::ORIENTATION_ROTATED_LEFT, 3);
    EXPECT_EQ(stage.orientation(), rt::RuntimeStage::ORIENTATION_DEFAULT);
}

TEST_F(OrientationTest, OnAmazonTheStageTurnsOncePerLandscapeSideAndIgnoresUpright) {
    CapabilitiesFW::CUSTOM_VENDOR = "amazon";
    AmazonOrientationFix::apply();
    EXPECT_EQ(AmazonOrientationFix::polls(), 1);
    // Nothing is recorded until the first poll has read the device.
    EXPECT_FALSE(AmazonOrientationFix::lastOrientation());
    hold(rt::RuntimeStage::ORIENTATION_ROTATED_LEFT, 5);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(stage.orientation(), rt::RuntimeStage::ORIENTATION_ROTATED_LEFT);
    hold(rt::RuntimeStage::ORIENTATION_ROTATED_RIGHT);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(stage.orientation(), rt::RuntimeStage::ORIENTATION_ROTATED_RIGHT);
    // Upright is remembered as the last orientation, yet the stage stays on its landscape side, so
    // turns remains 2.
    hold(rt::RuntimeStage::ORIENTATION_DEFAULT, 2);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(*AmazonOrientationFix::lastOrientation(), rt::RuntimeStage::ORIENTATION_DEFAULT);
    // Back to the former side after upright: that side is set again.
    stage.setOrientation(rt::RuntimeStage::ORIENTATION_DEFAULT);
    hold(rt::RuntimeStage::ORIENTATION_ROTATED_RIGHT);
    EXPECT_EQ(stage.orientation(), rt::RuntimeStage::ORIENTATION_ROTATED_RIGHT);
    CapabilitiesFW::CUSTOM_VENDOR.reset();
}

TEST_F(OrientationTest, TheEventCarriesItsSource) {
    struct Source : IManualOrientation {
        std::string orientation() const override { return "portrait"; }
        void setBefore(std::function<void()>) override {}
        void setAfter(std::function<void()>) override {}
        void rotate() override {}
    } source;
    // The event holds a pointer to the source, and orientation() gives the source's answer,
    // "portrait".
    ManualOrientationEvent e(ManualOrientationEvent::BEFORE_ORIENTATION_CHANGE, &source);
    EXPECT_EQ(e.type(), "BEFORE_ORIENTATION_CHANGE");
    EXPECT_EQ(e.config(), &source);
    EXPECT_EQ(e.orientation(), "portrait");
}

}  // namespace
