/*
 * Lays out the machine tiles in a sideways list, fits it to the stage and counts frames for a
 * single report. The constructor builds the background, the list and the tiles, restores the
 * static scroll position and ends with onResize, which goes on to updatePadding; banner events
 * call updatePadding directly. Sampling runs from startFps through onFpsTick to endFps, and the
 * static fpsSent then stops later views from sampling until reset. Callbacks hold this together
 * with a weak pointer to alive_, which covers destruction, while disposed_ covers a view that was
 * disposed but is still held.
 */
#include "slots/lobby/LobbyChooseGameView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/game/slots/HallManager.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/input/Keyboard.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/res/AssetManager.h"
#include "rt/scene/Stage.h"
#include "rt/time/FrameClock.h"
#include "slots/game/GameView.h"
#include "slots/lobby/ChooserLinks.h"

namespace {
// Two rows of tiles between the status bar (78 high) and the buttons panel
// (from 540 down): the tiles at 0.8 of their art, 12 apart, so neither row
// overlaps the other or hides under a bar.
constexpr double kTopPadding = 84;
constexpr double kVerticalGap = 12;
constexpr double kHorizontalGap = 24;
constexpr double kTileScale = 0.8;
constexpr double kPaddingTweenStep = 20;
constexpr double kPaddingTweenSeconds = 1;
constexpr double kFpsIntervalMs = 1000;
// Samples below this don't lower the reported minimum; they still count towards the maximum and
// the average.
constexpr int kFpsFloor = 16;

std::shared_ptr<rt::FrameClock> engineClock() {
    if (auto* e = FrameworkGpu::fGpu()) return e->clockPtr();
    if (auto* e = rt::Engine::current()) return e->clockPtr();
    // Static, so a tween added without an engine and its later removal meet on the same clock.
    static std::shared_ptr<rt::FrameClock> idle = std::make_shared<rt::FrameClock>();
    return idle;
}
}  // namespace

LobbyChooseGameView::LobbyChooseGameView(HallManager* halls) {
    setName("LobbyChooseGameView");
    if (!halls) halls = GameFacade::halls();
    if (auto tex = FrameworkGpu::assetManager ? FrameworkGpu::assetManager->getTexture("back_lobby") : nullptr) {
        bg_ = rt::make<rt::Image>(tex);
        bg_->setY(0);
        addChild(bg_);
    }
    layout_ = std::make_shared<rt::TiledColumnsLayout>();
    layout_->setRequestedRowCount(2);
    layout_->setPaddingTop(kTopPadding);
    layout_->setVerticalGap(kVerticalGap);
    layout_->setHorizontalGap(kHorizontalGap);
    layout_->setHorizontalAlign("left");

    slider_ = rt::make<rt::List>(engineClock());
    slider_->setName("slider");
    slider_->setSize(MAX_WIDTH, LIST_HEIGHT);
    slider_->setLayout(layout_);
    slider_->setVerticalScrollPolicy(rt::Scroller::POLICY_OFF);
    std::vector<rt::DisplayObjectPtr> items;
    // Orders start at 1 and stop below the registry's size: with 10 entries the tiles are 1 to 9,
    // with 40 they end at ITEMS, 21. A missing hall is skipped and leaves no gap.
    if (halls)
        // One tile a machine: past the list's end the registry repeats the first.
        for (size_t order = 1; order <= static_cast<size_t>(ITEMS) && order < halls->hallsByOrder().size(); ++order) {
            auto hall = halls->getHallByOrder(order);
            if (!hall) continue;
            auto item = rt::make<LobbyChooseGameItem>(std::move(hall));
            item->setScaleX(kTileScale);
            item->setScaleY(kTileScale);
            rooms_.push_back(item);
            items.push_back(item);
        }
    slider_->setDataProvider(std::move(items));
    addChild(slider_);
    roomsCreated_ = true;
    // The list is laid out now, so the saved scroll position lands on content that is already
    // measured.
    slider_->validate();
    slider_->setHorizontalScrollPosition(HORIZONTAL_SCROLL_POS);
    Debug::log("LobbyChooseGameView - scroll position " + std::to_string(HORIZONTAL_SCROLL_POS));

    std::weak_ptr<bool> alive = alive_;
    if (Framework::user().get("registration").asBool() && !fpsSent) {
        if (stage()) {
            startFps();
        } else {
            // The conditions are tested again inside because the event can come much later, or
            // more than once: another view may have sent the report by then.
            addEventListener(rt::Event::ADDED_TO_STAGE, [this, alive](rt::Event&) {
                if (!alive.expired() && !fpsRunning_ && !fpsSent && !disposed_) startFps();
            });
        }
    }
    auto pad = [this, alive](const FwEvent&) {
        if (!alive.expired()) updatePadding();
    };
    bannerAddedToken_ = Framework::addEventListener(FwEventType::EVENT_BANNER_ADDED_ON_STAGE, pad);
    bannerRemovedToken_ = Framework::addEventListener(FwEventType::EVENT_BANNER_REMOVED_FROM_STAGE, pad);
    resizeToken_ = Framework::addEventListener("resize", [this, alive](const FwEvent&) {
        if (!alive.expired()) onResize();
    });
    // On a desktop the arrow keys move the tiles as the wheel does.
    if (rt::Stage* gpuStage = FrameworkGpu::stageGpu())
        gpuStage->addEventListener(
            rt::KeyboardEvent::KEY_DOWN,
            [this, alive](rt::Event& e) {
                auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
                if (alive.expired() || disposed_ || !key || !slider_ || !stage()) return;
                if (key->keyCode() == rt::Keyboard::LEFT) slider_->wheel(1);
                if (key->keyCode() == rt::Keyboard::RIGHT) slider_->wheel(-1);
            },
            alive_);
    onResize();
}

LobbyChooseGameView::~LobbyChooseGameView() {
    if (!disposed_) {
        // Reached without dispose, so only what could still call in is taken down; no report goes
        // out and the scroll position isn't kept. hasCurrent is asked because the view can outlive
        // the runtime.
        if (timer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timer_);
        if (resizeToken_) Framework::removeEventListener("resize", resizeToken_);
        if (bannerAddedToken_)
            Framework::removeEventListener(FwEventType::EVENT_BANNER_ADDED_ON_STAGE, bannerAddedToken_);
        if (bannerRemovedToken_)
            Framework::removeEventListener(FwEventType::EVENT_BANNER_REMOVED_FROM_STAGE, bannerRemovedToken_);
    }
}

void LobbyChooseGameView::update() {
    if (!roomsCreated_) return;
    for (auto& r : rooms_) r->update();
}

void LobbyChooseGameView::onResize() {
    if (disposed_) return;
    const double scale = SceneGpu::scaleFactor() > 0 ? SceneGpu::scaleFactor() : 1;
    const double stageW = Scene::width(), stageH = Scene::height();
    const double listW = std::min(stageW, MAX_WIDTH);
    slider_->setSize(listW, LIST_HEIGHT);
    if (bg_ && bg_->texture() && bg_->texture()->height() > 0) {
        // Fits the picture to the stage's height and centres it on the list: a 2000 by 1000
        // texture on a stage 600 high gets k 0.6, becomes 1200 wide and, over a list of 1138,
        // starts at -31.
        const double k = stageH / bg_->texture()->height();
        bg_->setScaleX(k);
        bg_->setScaleY(k);
        bg_->setX((listW - bg_->texture()->width() * k) / 2);
    }
    const double offset = SceneGpu::offsetX() / scale;
    double x = 0;
    if (offset != 0) {
        // With a stage 1300 wide, offsetX 40 and scale 2, offset is 20 and x is (1300 - 1138) / 2
        // - 20 = 61. On a stage no wider than MAX_WIDTH the list fills it and x is -offset.
        x = (stageW - listW) / 2 - offset;
        if (x < -offset && stageW <= MAX_WIDTH) x = -offset;
    }
    setX(x);
    setY(0);
    updatePadding();
}

void LobbyChooseGameView::updatePadding() {
    if (disposed_ || !layout_) return;
    auto width = ChooserLinks::get().eventCenterWidth();
    if (!width) return;
    const double scale = SceneGpu::scaleFactor() > 0 ? SceneGpu::scaleFactor() : 1;
    // A width of 300 at scale 2 with the slider at 0 gives a padding of 150. Without a width the
    // padding stays as it was.
    const double target = slider_->x() + *width / scale;
    auto clock = engineClock();
    // The running tween must go first, or it would keep writing paddingLeft towards the old
    // target.
    if (paddingTween_) {
        clock->removeByID(static_cast<uint32_t>(paddingTween_));
        paddingTween_ = 0;
    }
    // A shift below kPaddingTweenStep is made at once: 150 to 165 jumps, 150 to 180 glides for a
    // second. On mobile any shift jumps.
    if (Settings::MOBILE || std::abs(target - layout_->paddingLeft()) < kPaddingTweenStep) {
        layout_->setPaddingLeft(target);
        return;
    }
    paddingTween_ = clock->tween(layout_, kPaddingTweenSeconds, {{"paddingLeft", target}});
}

void LobbyChooseGameView::startFps() {
    fpsCounterInishialized = true;
    GameView::lobbyFpsCounterStarted = true;
    fpsRunning_ = true;
    fps_ = 0;
    fpsCounter_.clear();
    std::weak_ptr<bool> alive = alive_;
    addEventListener(rt::Event::ENTER_FRAME, [this, alive](rt::Event&) {
        if (!alive.expired() && fpsRunning_) ++fps_;
    });
    timer_ = rt::Runtime::current().setInterval(kFpsIntervalMs, [this, alive] {
        if (!alive.expired()) onFpsTick();
    });
}

void LobbyChooseGameView::onFpsTick() {
    if (!fpsRunning_) return;
    // Seconds with the app inactive give no sample, yet the count is cleared below so their frames
    // don't leak into the next one.
    if (Framework::appIsActive()) fpsCounter_.push_back(fps_);
    fps_ = 0;
    // The test is greater than, so 60 samples go on and the 61st ends the run.
    if (static_cast<int>(fpsCounter_.size()) > FPS_SAMPLES) endFps();
}

// Without samples the minimum is 1000, the maximum and the average 0.
void LobbyChooseGameView::endFps() {
    if (!fpsRunning_) return;
    fpsRunning_ = false;
    removeEventListeners(rt::Event::ENTER_FRAME);
    if (timer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timer_);
    timer_ = 0;
    fpsSent = true;
    int minValue = INT_MAX, maxValue = 0;
    double sum = 0;
    for (int v : fpsCounter_) {
        // Samples 10, 58 and 60 give minimum 58, maximum 60 and average 42.67. If all lie below
        // the floor, the minimum becomes 1000 while the other two keep their real values.
        if (v >= kFpsFloor) minValue = std::min(minValue, v);
        maxValue = std::max(maxValue, v);
        sum += v;
    }
    if (minValue == INT_MAX) minValue = 1000;
    const double avg = fpsCounter_.empty() ? 0.0 : sum / static_cast<double>(fpsCounter_.size());
    Statistic::addEventToQueue(rt::Value::object({{"minValue", minValue},
                                                  {"maxValue", maxValue},
                                                  {"avgValue", avg},
                                                  {"type", "lobby"},
                                                  {"eid", Framework::user().externalIDClean()}}),
                               Statistic::EVENT_TYPE_SEND, "user.fps");
}

void LobbyChooseGameView::dispose() {
    if (disposed_) return;
    if (resizeToken_) Framework::removeEventListener("resize", resizeToken_);
    if (bannerAddedToken_) Framework::removeEventListener(FwEventType::EVENT_BANNER_ADDED_ON_STAGE, bannerAddedToken_);
    if (bannerRemovedToken_)
        Framework::removeEventListener(FwEventType::EVENT_BANNER_REMOVED_FROM_STAGE, bannerRemovedToken_);
    resizeToken_ = bannerAddedToken_ = bannerRemovedToken_ = {};
    if (paddingTween_) engineClock()->removeByID(static_cast<uint32_t>(paddingTween_));
    paddingTween_ = 0;
    // Leaving the lobby early still reports the samples taken so far. This has to come before
    // fpsRunning_ is lowered, as endFps returns at once without it.
    if (fpsRunning_ && !fpsSent && Framework::user().get("registration").asBool()) endFps();
    fpsRunning_ = false;
    if (timer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timer_);
    timer_ = 0;
    // Read while the slider is still whole; the next view's constructor scrolls to this value.
    HORIZONTAL_SCROLL_POS = static_cast<int>(std::lround(slider_->horizontalScrollPosition()));
    Debug::log("LobbyChooseGameView - left at scroll position " + std::to_string(HORIZONTAL_SCROLL_POS));
    disposed_ = true;
    roomsCreated_ = false;
    for (auto& r : rooms_) r->dispose();
    rooms_.clear();
    slider_->dispose();
    if (bg_) bg_->dispose();
    rt::Sprite::dispose();
}

void LobbyChooseGameView::onShowGame() {
    onResize();
    setVisible(false);
}

void LobbyChooseGameView::onCloseGame() {
    onResize();
    setVisible(true);
}

void LobbyChooseGameView::reset() {
    HORIZONTAL_SCROLL_POS = 0;
    fpsSent = false;
    fpsCounterInishialized = false;
}

// Hands reset to StaticState during static initialisation; the variable itself is never read.
static const rt::StaticState::Join joinReset{"LobbyChooseGameView", &LobbyChooseGameView::reset};
