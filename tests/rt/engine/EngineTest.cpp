// The engine headless on the virtual clock: frames advance the clock and are
// drawn off screen; screenshots; filters; a lost device.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "HeadlessEngine.h"
#include "rt/engine/Engine.h"
#include "rt/filter/ColorMatrixFilter.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Image.h"
#include "rt/scene/Quad.h"
#include "rt/scene/RenderTexture.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

using namespace rt;

TEST(Engine, ATweenHalfwayThroughOnTheVirtualClock) {
    Headless h;
    auto q = make<Quad>(10, 10, 0xffffff);
    h.engine.stage().addChild(q);
    h.engine.start();
    h.engine.clock().tween(q, 1.0, {{"x", 80}});
    h.runtime.advance(500);
    EXPECT_NEAR(q->x(), 40, 1.5);  // frames fall on 1/60 s steps
    PixelBuffer px = h.engine.drawToPixels();
    int x = static_cast<int>(q->x());
    EXPECT_EQ(px.pixel(x + 5, 5), 0xffffffffu);
    EXPECT_EQ(px.pixel(x - 3, 5), 0xff000000u);
    EXPECT_GE(h.engine.framesDrawn(), 29u);
    h.engine.stop();
    h.runtime.advance(500);
    EXPECT_NEAR(q->x(), 40, 1.5);  // a stopped engine neither moves nor draws
}

// While the frames are read, a frame whose commands are the last one's is
// not rasterised again; a change of either tree is, and shows.
TEST(Engine, AStillSceneIsPaintedOnceAndAChangeAgain) {
    Headless h;
    auto reading = h.engine.readFrames();
    auto q = make<Quad>(10, 10, 0xffffff);
    h.engine.stage().addChild(q);
    auto layer = vector::make<vector::Stage>(100, 50);
    auto dot = vector::make<vector::Sprite>();
    dot->graphics().beginFill(0xff0000);
    dot->graphics().drawRect(0, 0, 4, 4);
    dot->graphics().endFill();
    dot->setPosition(80, 40);
    layer->addChild(dot);
    h.engine.setVectorLayer(layer.get());
    h.engine.start();
    h.runtime.advance(20);
    const uint64_t painted = h.engine.framesPainted(), composed = layer->compositions();
    ASSERT_GE(painted, 1u);
    uint64_t drawn = h.engine.framesDrawn();
    h.runtime.advance(100 * 1000 / 60);
    EXPECT_GE(h.engine.framesDrawn(), drawn + 99);
    EXPECT_EQ(h.engine.framesPainted(), painted);
    EXPECT_EQ(layer->compositions(), composed);

    struct Step {
        const char* what;
        std::function<void()> change;
        int x, y;
        uint32_t pixel;
    };
    const Step steps[] = {
        {"the GPU tree", [&] { q->setX(30); }, 35, 5, 0xffffffffu},
        {"the vector layer", [&] { dot->setX(60); }, 61, 41, 0xffff0000u},
    };
    for (const Step& s : steps) {
        uint64_t before = h.engine.framesPainted();
        s.change();
        h.runtime.advance(20);
        EXPECT_GT(h.engine.framesPainted(), before) << s.what;
        PixelBuffer px;
        ASSERT_TRUE(h.engine.renderer().readPixels(px));
        EXPECT_EQ(px.pixel(s.x, s.y), s.pixel) << s.what;
    }
    EXPECT_EQ(layer->compositions(), composed + 1);
    h.engine.setVectorLayer(nullptr);
}

namespace {
bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width() == b.width() && a.height() == b.height() && a.byteSize() == b.byteSize() &&
           std::equal(a.data(), a.data() + a.byteSize(), b.data());
}

// Both trees with something moving every frame: a GPU quad, vector sprites
// crossing one another and a glowing one, so that what a frame composes
// again depends on the frame before.
struct MovingScene {
    std::shared_ptr<Quad> quad = make<Quad>(10, 10, 0x00ff00);
    std::shared_ptr<vector::Stage> layer = vector::make<vector::Stage>(100, 50);
    std::shared_ptr<vector::Sprite> runner = box(0xff0000, 8), still = box(0x0000ff, 20), glow = box(0xffff00, 6);
    Subscription mover;
    bool moving = true;

    static std::shared_ptr<vector::Sprite> box(uint32_t colour, double side) {
        auto s = vector::make<vector::Sprite>();
        s->graphics().beginFill(colour, 0.75);
        s->graphics().drawRect(0, 0, side, side);
        s->graphics().endFill();
        return s;
    }
    explicit MovingScene(Headless& h) {
        quad->setTouchable(true);
        h.engine.stage().addChild(quad);
        still->setPosition(40, 15);
        glow->setFilters({std::make_shared<vector::GlowFilter>()});
        for (const auto& s : {still, runner, glow}) layer->addChild(s);
        h.engine.setVectorLayer(layer.get());
        // Before the engine's own frame, so each frame draws the step just made.
        mover = h.runtime.onFrame([this, &h](double) {
            if (!moving) return;
            double f = static_cast<double>(h.runtime.frameCount());
            quad->setX(std::fmod(f * 3, 90));
            runner->setPosition(std::fmod(f * 2.5, 92), 20 + std::fmod(f, 7));
            glow->setPosition(80 - std::fmod(f * 1.5, 70), 8);
        });
        h.engine.start();
    }
};
}  // namespace

// Off screen with nobody reading, frames are walked: the clock, the tweens and
// the hit areas go on, nothing is rasterised or composed; a reader's handle
// makes each frame painted again, and a picture taken then is the frame.
TEST(Engine, OffScreenOnlyTheFramesSomeoneReadsArePainted) {
    Headless h;
    MovingScene scene(h);
    h.runtime.advance(500);
    EXPECT_GE(h.engine.framesDrawn(), 29u);
    EXPECT_EQ(h.engine.framesPainted(), 0u);
    EXPECT_EQ(scene.layer->compositions(), 0u);
    Point atQuad(scene.quad->x() + 5, 5), atRunner(scene.runner->x() + 4, scene.runner->y() + 4);
    EXPECT_EQ(h.engine.stage().hitTest(atQuad), scene.quad.get());
    EXPECT_EQ(scene.layer->getObjectsUnderPoint(atRunner).back(), scene.runner);

    auto reading = h.engine.readFrames();
    h.runtime.advance(20);
    EXPECT_GE(h.engine.framesPainted(), 1u);
    PixelBuffer painted;
    ASSERT_TRUE(h.engine.renderer().readPixels(painted));
    EXPECT_TRUE(samePixels(h.engine.drawToPixels(), painted));

    // Walked frames leave the target's picture as the record it was painted from:
    // a reader after them, with the scene still by then, gets the scene as it is.
    reading.reset();
    const uint64_t before = h.engine.framesPainted();
    h.runtime.advance(100);
    EXPECT_EQ(h.engine.framesPainted(), before);
    scene.moving = false;
    h.runtime.advance(20);
    reading = h.engine.readFrames();
    h.runtime.advance(20);
    EXPECT_GT(h.engine.framesPainted(), before);
    ASSERT_TRUE(h.engine.renderer().readPixels(painted));
    EXPECT_TRUE(samePixels(h.engine.drawToPixels(), painted));
}

// A frame read after frames nobody read is the frame of a run that painted
// every frame: no damage is carried over from a frame that was not composed.
TEST(Engine, AFrameReadAfterWalkedFramesIsTheFramePaintedEveryFrame) {
    const uint64_t reads[] = {3, 4, 17, 40, 41, 75};
    std::vector<PixelBuffer> everyFrame, onlyRead;
    {
        Headless h;
        auto reading = h.engine.readFrames();
        MovingScene scene(h);
        Subscription look = h.runtime.onFrame([&](double) {
            if (std::find(std::begin(reads), std::end(reads), h.runtime.frameCount()) == std::end(reads)) return;
            PixelBuffer px;
            ASSERT_TRUE(h.engine.renderer().readPixels(px));
            everyFrame.push_back(px);
        });
        h.runtime.advance(80 * 1000.0 / 60);
    }
    {
        Headless h;
        MovingScene scene(h);
        Subscription look = h.runtime.onFrame([&](double) {
            if (std::find(std::begin(reads), std::end(reads), h.runtime.frameCount()) != std::end(reads))
                onlyRead.push_back(h.engine.drawToPixels());
        });
        h.runtime.advance(80 * 1000.0 / 60);
        EXPECT_EQ(h.engine.framesPainted(), 0u);
    }
    ASSERT_EQ(everyFrame.size(), std::size(reads));
    ASSERT_EQ(onlyRead.size(), std::size(reads));
    for (size_t i = 0; i < std::size(reads); ++i)
        EXPECT_TRUE(samePixels(everyFrame[i], onlyRead[i])) << "frame " << reads[i];
}

TEST(Engine, RootOnTheFirstFrameAndScreenshots) {
    Headless h;
    bool created = false;
    h.engine.addEventListener(Event::ROOT_CREATED, [&](Event&) { created = true; });
    h.engine.setRoot([] {
        auto q = make<Quad>(20, 20, 0x00ff00);
        return q;
    });
    h.engine.start();
    h.runtime.advance(20);
    EXPECT_TRUE(created);
    ASSERT_TRUE(h.engine.root());
    TempDir dir;
    ASSERT_TRUE(h.engine.writeScreenshot(dir.file("shot.png")));
    PixelBuffer half = h.engine.drawToPixels(0.5);
    EXPECT_EQ(half.width(), 50);
    EXPECT_EQ(half.pixel(5, 5), 0xff00ff00u);
    EXPECT_EQ(half.pixel(15, 5), 0xff000000u);
}

TEST(Engine, ADeviceResetTellsTheStageAndDrawsAgain) {
    Headless h;
    auto q = make<Quad>(10, 10, 0xff0000);
    h.engine.stage().addChild(q);
    int restored = 0;
    h.engine.stage().addEventListener(Event::CONTEXT_RESTORED, [&](Event&) { ++restored; });
    h.engine.render();
    h.engine.deviceReset();
    h.engine.render();
    EXPECT_EQ(restored, 1);
    PixelBuffer px;
    ASSERT_TRUE(h.engine.renderer().readPixels(px));
    EXPECT_EQ(px.pixel(5, 5), 0xffff0000u);
}

TEST(Filters, ADesaturatedNodeIsDrawnGrey) {
    Headless h;
    auto q = make<Quad>(10, 10, 0xff0000);
    q->setPosition(5, 5);
    auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    q->setFilter(grey);
    h.engine.stage().addChild(q);
    PixelBuffer px = h.engine.drawToPixels();
    uint32_t p = px.pixel(10, 10);
    int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    EXPECT_NEAR(r, 76, 2);  // 0.299 of full red
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_EQ(px.pixel(2, 2), 0xff000000u);
    // Half desaturated (the disabled-button look is -0.8).
    auto partial = std::make_shared<ColorMatrixFilter>();
    partial->adjustSaturation(-0.8);
    q->setFilter(partial);
    px = h.engine.drawToPixels();
    p = px.pixel(10, 10);
    EXPECT_GT(int((p >> 16) & 0xff), int((p >> 8) & 0xff));
    q->setFilter(nullptr);
    px = h.engine.drawToPixels();
    EXPECT_EQ(px.pixel(10, 10), 0xffff0000u);
}

namespace {
SDL_Event fingerEvent(uint32_t type, int64_t finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST(Engine, FingersBecomeTouchesOfTheirOwnAndTheMouseCopiesAreIgnored) {
    Headless h;
    auto left = make<Quad>(50, 50, 0xff0000);
    auto right = make<Quad>(50, 50, 0x0000ff);
    right->setX(50);
    h.engine.stage().addChild(left);
    h.engine.stage().addChild(right);
    std::vector<std::pair<int, TouchPhase>> seenLeft, seenRight;
    auto record = [](DisplayObject* node, std::vector<std::pair<int, TouchPhase>>& out) {
        node->addEventListener(TouchEvent::TOUCH, [node, &out](Event& e) {
            for (Touch* t : static_cast<TouchEvent&>(e).getTouches(node))
                if (t->phase() != TouchPhase::Stationary) out.push_back({t->id(), t->phase()});
        });
    };
    record(left.get(), seenLeft);
    record(right.get(), seenRight);

    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 7001, 0.1f, 0.5f));  // (10, 25)
    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 7002, 0.9f, 0.5f));  // (90, 25)
    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERMOTION, 7002, 0.8f, 0.5f));
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    copy.button.x = 10;
    copy.button.y = 25;
    h.engine.handleSdlEvent(copy);
    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERUP, 7001, 0.1f, 0.5f));
    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERUP, 7002, 0.8f, 0.5f));
    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERUP, 7003, 0.5f, 0.5f));  // never went down

    using P = std::vector<std::pair<int, TouchPhase>>;
    EXPECT_EQ(seenLeft, (P{{1, TouchPhase::Began}, {1, TouchPhase::Ended}}));
    EXPECT_EQ(seenRight, (P{{2, TouchPhase::Began}, {2, TouchPhase::Moved}, {2, TouchPhase::Ended}}));
    EXPECT_EQ(h.engine.touches().touchCount(), 0u);

    // Ids are reused once their fingers are lifted.
    h.engine.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 9, 0.1f, 0.5f));
    EXPECT_EQ(seenLeft.back(), std::make_pair(1, TouchPhase::Began));
}

TEST(Engine, TheStageTextureIsAReducedSmoothCopy) {
    Headless h;
    auto green = make<Quad>(20, 20, 0x00ff00);
    h.engine.stage().addChild(green);
    // One-pixel white columns at odd x: a smooth reduction greys them.
    for (int x = 41; x < 61; x += 2) {
        auto line = make<Quad>(1, 20, 0xffffff);
        line->setX(x);
        h.engine.stage().addChild(line);
    }
    auto shot = h.engine.stageTexture(0.5);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 50);
    EXPECT_EQ(shot->height(), 25);
    const PixelBuffer& px = shot->data()->pixels;
    EXPECT_EQ(px.pixel(5, 5), 0xff00ff00u);
    EXPECT_EQ(px.pixel(40, 5), 0xff000000u);
    uint32_t grey = px.pixel(25, 5);
    EXPECT_NEAR(int(grey & 0xff), 128, 2);
    EXPECT_EQ(grey >> 24, 0xffu);
    // Shown at scale 2 it covers the stage again.
    auto img = make<Image>(shot);
    img->setScale(2);
    EXPECT_EQ(img->width(), 100);
}

TEST(Engine, ADeviceResetRedrawsRenderTextures) {
    Headless h;
    auto rtex = RenderTexture::create(10, 10);
    int redrawn = 0;
    rtex->setRestore([&](RenderTexture& t) {
        ++redrawn;
        auto q = make<Quad>(10, 10, 0x00ffff);
        t.draw(*q);
    });
    auto img = make<Image>(rtex->texture());
    h.engine.stage().addChild(img);
    h.engine.deviceReset();
    EXPECT_EQ(redrawn, 1);
    PixelBuffer px = h.engine.drawToPixels();
    EXPECT_EQ(px.pixel(5, 5), 0xff00ffffu);
}

namespace {
SDL_Event mouseButton(uint32_t type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
}  // namespace

// The stage (1000 x 500) drawn at 0.4 into a viewport at (100, 50): a press
// reaches the GPU node drawn under it, the vector layer hears renderer pixels.
TEST(Engine, PressesReachWhatIsDrawnUnderThemThroughTheViewport) {
    Runtime runtime{testsupport::virtualClock()};
    Engine engine{runtime, [] {
                      Engine::Options o;
                      o.width = 1000;
                      o.height = 500;
                      return o;
                  }()};
    engine.setViewport(Rect(100, 50, 400, 200));
    // Drawn at (340, 170)-(420, 210).
    auto target = make<Quad>(200, 100, 0xff0000);
    target->setPosition(600, 300);
    // Where the press would land if window pixels were taken as stage units.
    auto decoy = make<Quad>(100, 100, 0x0000ff);
    decoy->setPosition(350, 150);
    // Drawn at (200, 100)-(240, 140), under the vector dialog.
    auto covered = make<Quad>(100, 100, 0x00ff00);
    covered->setPosition(250, 125);
    std::vector<std::string> log;
    for (auto entry : {std::pair{target.get(), "target"}, {decoy.get(), "decoy"}, {covered.get(), "covered"}}) {
        auto* node = entry.first;  // plain names: clang 14 cannot capture structured bindings
        const char* name = entry.second;
        engine.stage().addChild(node->self());
        node->addEventListener(TouchEvent::TOUCH, [node, name, &log](Event& e) {
            for (Touch* t : static_cast<TouchEvent&>(e).getTouches(node))
                if (t->phase() == TouchPhase::Began || t->phase() == TouchPhase::Ended)
                    log.push_back(std::string(name) + ":" + std::to_string(t->id()) +
                                  (t->phase() == TouchPhase::Began ? ":began" : ":ended"));
        });
    }
    auto vstage = make<vector::Stage>(1000, 500);
    auto dialog = make<vector::Sprite>();
    dialog->setPosition(200, 100);
    dialog->graphics().beginFill(0x808080);
    dialog->graphics().drawRect(0, 0, 40, 40);
    dialog->graphics().endFill();
    int dialogDowns = 0;
    dialog->addEventListener(vector::MouseEvent::MOUSE_DOWN, [&](Event&) { ++dialogDowns; });
    vstage->addChild(dialog);
    engine.setVectorLayer(vstage.get());
    engine.input().setShieldActive(true);
    std::vector<Value> downs;
    engine.addEventListener(Engine::POINTER_DOWN, [&](Event& e) { downs.push_back(e.data()); });

    engine.render();
    PixelBuffer px;
    ASSERT_TRUE(engine.renderer().readPixels(px));
    EXPECT_EQ(px.pixel(380, 190), 0xffff0000u) << "the target is drawn there";

    engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 380, 190));
    engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 380, 190));
    EXPECT_EQ(log, (std::vector<std::string>{"target:0:began", "target:0:ended"}));
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].get("x").toNumber(), 380);
    EXPECT_EQ(downs[0].get("y").toNumber(), 190);
    EXPECT_FALSE(downs[0].get("onObject").toBool());

    // A finger on the vector dialog: the dialog hears it, the node drawn below does not.
    log.clear();
    engine.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 11, 0.22f, 0.24f));  // (220, 120)
    engine.handleSdlEvent(fingerEvent(SDL_FINGERUP, 11, 0.22f, 0.24f));
    EXPECT_EQ(dialogDowns, 1);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_NEAR(downs[1].get("x").toNumber(), 220, 1e-3);
    EXPECT_TRUE(downs[1].get("onObject").toBool());

    // A finger on the target, as parts of the window.
    engine.handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 12, 0.38f, 0.38f));  // (380, 190)
    engine.handleSdlEvent(fingerEvent(SDL_FINGERUP, 12, 0.38f, 0.38f));
    EXPECT_EQ(log, (std::vector<std::string>{"target:1:began", "target:1:ended"}));

    // Without a viewport the stage is drawn unscaled and presses meet it there.
    engine.setViewport(Rect());
    log.clear();
    engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 380, 190));
    engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 380, 190));
    EXPECT_EQ(log, (std::vector<std::string>{"decoy:0:began", "decoy:0:ended"}));
    engine.setVectorLayer(nullptr);
}

TEST(Engine, TheCurrentEngineIsTheNewestStillAliveWhateverTheOrderEnginesGoIn) {
    struct Case {
        const char* name;
        std::vector<int> order;  // which of the three made engines goes next
    } cases[] = {
        {"newest first", {2, 1, 0}},
        {"oldest first", {0, 1, 2}},
        {"middle first", {1, 0, 2}},
        {"oldest, then newest", {0, 2, 1}},
    };
    Runtime runtime{testsupport::virtualClock()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Engine>> engines;
        for (int i = 0; i < 3; ++i) {
            Engine::Options o;
            o.width = 8;
            o.height = 8;
            engines.push_back(std::make_unique<Engine>(runtime, o));
            EXPECT_EQ(Engine::current(), engines.back().get());
        }
        for (int gone : c.order) {
            engines[gone].reset();
            Engine* newest = nullptr;
            for (const auto& e : engines)
                if (e) newest = e.get();
            EXPECT_EQ(Engine::current(), newest) << "after engine " << gone;
        }
        EXPECT_EQ(Engine::current(), nullptr);
    }
}
