#pragma once
// Both layer roots on a headless engine: a vector stage and the GPU root of
// the given size, the design size 854 x 640, the virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkLinks.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        Debug::setEcho(false);
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
    }
    void TearDown() override {
        engine.reset();
        rt::StaticState::resetAll();
        resetCoreState();
    }

    // The two trees at w x h stage pixels, scaled by the design height.
    void stageOf(int w, int h) {
        rt::Engine::Options o;
        o.width = w;
        o.height = h;
        o.headless = true;
        engine = std::make_unique<rt::Engine>(run, o);
        engine->stage().addChild(SceneGpu::createRoot());
        list = std::make_shared<rt::vector::Stage>(w, h);
        Scene::setStage(list);
        engine->setVectorLayer(list.get());
        double scale = h / 640.0;
        for (auto set : {&Scene::setScaleFactor, &SceneGpu::setScaleFactor}) set(scale);
        Scene::setOffsetX((w - 854 * scale) / 2);
        SceneGpu::setOffsetX((w - 854 * scale) / 2);
        Scene::alignChildren();
        SceneGpu::alignChildren();
    }

    // A shown element with a filled box of design units.
    SceneElementPtr box(const std::string& name, const std::string& layer, int index, uint32_t rgb = 0x808080,
                        double x = 0, double y = 0, double w = 100, double h = 100) {
        auto e = SceneElement::create(name, layer, index);
        e->graphics().beginFill(rgb);
        e->graphics().drawRect(x, y, w, h);
        Scene::showChild(name);
        return e;
    }

    // Names of the vector stage's children, bottom first.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& c : list->children()) out.push_back(c->name());
        return out;
    }
    std::vector<std::string> orderGpu() const {
        std::vector<std::string> out;
        for (const auto& c : SceneGpu::scene()->children()) out.push_back(c->name());
        return out;
    }

    void frames(int n) { run.advance(run.frameIntervalMs() * n + 0.001); }

    rt::Runtime run{testsupport::virtualClock()};
    std::unique_ptr<rt::Engine> engine;
    rt::vector::StagePtr list;
};
