/*
 * Keeps a machine's panels placed and scaled for the current scene width, holds one skeletal
 * animation in each of three slots, and samples the frame rate while on the stage. The add methods
 * lay out what they receive, and a resize lays all of it out again. Each play method goes through
 * change(), which fades out what a slot holds and lets make() fill it. Callbacks left with the
 * clock, the runtime, the stage or the framework check alive_ first, so they do nothing once the
 * view is gone.
 */
#include "slots/game/GameView.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Stage.h"
#include "slots/animation/AnimationParser.h"
#include "slots/game/gamefield/FieldView.h"
#include "slots/game/panels/control/ControlsPanelView.h"
#include "slots/game/panels/status/StatusBarView.h"
#include "slots/game/panels/tournament/TournamentView.h"

namespace {
// A glass that never comes is looked for this many frames, then given up.
constexpr int kGlassFrames = 120;

rt::SpritePtr layer(const std::string& name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    return s;
}

// The size of a view as laid out at scale 1.
double naturalWidth(const rt::DisplayObject& d) { return d.scaleX() != 0 ? d.width() / std::abs(d.scaleX()) : 0; }
double naturalHeight(const rt::DisplayObject& d) { return d.scaleY() != 0 ? d.height() / std::abs(d.scaleY()) : 0; }
}  // namespace

bool GameView::lobbyFpsCounterStarted = false;
bool GameView::fpsSent = false;

std::set<int>& GameView::slotWithDefaultAnimation() {
    static std::set<int> ids;
    return ids;
}

void GameView::reset() {
    lobbyFpsCounterStarted = false;
    fpsSent = false;
    slotWithDefaultAnimation().clear();
}
static const rt::StaticState::Join joinReset{"GameView", &GameView::reset};

GameView::GameView(const rt::AssetManager& assets, GameModel& model) : assets_(assets), model_(model) {
    setName("GameView");
    back_ = layer("backAnimationLayer");
    field_ = layer("fieldLayer");
    gui_ = layer("guiLayer");
    tournament_ = layer("tournamentLayer");
    animations_ = layer("animationLayer");
    swap_ = layer("swapLayer");
    for (const auto& l : {back_, field_, gui_, tournament_, animations_, swap_}) addChild(l);
    if (rt::Engine* e = rt::Engine::current()) clock_ = e->clockPtr();
    std::weak_ptr<bool> alive = alive_;
    resizeToken_ = Framework::addEventListener("resize", [this, alive](const FwEvent&) {
        if (!alive.expired()) onResize();
    });
    // On the stage now, or as soon as it gets there.
    if (rt::Engine* e = rt::Engine::current(); e && stage()) {
        onStage();
    } else {
        // This listener stays registered until dispose(). Once onStage() has stored the stage, a
        // later add finds stage_ set and does not start a second count.
        addedToken_ = addEventListener(rt::Event::ADDED_TO_STAGE, [this, alive](rt::Event&) {
            if (alive.expired() || stage_ || disposed_ || !stage()) return;
            onStage();
        });
    }
}

// A view dropped without dispose() only stops its timer and listeners here; the frame rate report
// is not sent from the destructor.
GameView::~GameView() {
    if (!disposed_) {
        stopFps();
        if (resizeToken_) Framework::removeEventListener("resize", resizeToken_);
    }
}

// ---- views ----

void GameView::addField(const std::shared_ptr<FieldView>& field) {
    fieldView_ = field;
    if (!field) return;
    field_->addChild(field);
    // Takes effect only if the status bar was added first, because layoutField() returns without
    // one; otherwise the field waits for the next resize.
    layoutField();
    field->addBackAnimationLayer(back_);
}

void GameView::addControlsPanel(const std::shared_ptr<ControlsPanelView>& view) {
    controls_ = view;
    if (!view) return;
    gui_->addChild(view);
    layoutControls();
}

void GameView::addStatusBar(const std::shared_ptr<StatusBarView>& view) {
    statusBar_ = view;
    if (!view) return;
    gui_->addChild(view);
    layoutStatusBar();
}

void GameView::addTournament(const std::shared_ptr<TournamentView>& view) {
    tournamentView_ = view;
    if (!view) return;
    tournament_->addChild(view);
    layoutTournament();
}

// ---- layout ----

double GameView::cappedWidth() { return std::min(Scene::width(), Scene::WIDTH_169); }

double GameView::centredX(double width) {
    double s = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
    // The scene offset is divided by the scale factor to bring it into design units. With a scene
    // 1000 wide, an element of 800, an offset of 30 and a factor of 2, x is 100 - 15 = 85.
    return (Scene::width() - width) / 2 - Scene::offsetX() / s;
}

// The order matters: the field reads the status bar's height, and the tournament panel reads the
// places of the field's glass and of the controls.
void GameView::onResize() {
    layoutStatusBar();
    layoutControls();
    layoutField();
    layoutTournament();
}

void GameView::onResizeStatusBar() { layoutStatusBar(); }

void GameView::layoutStatusBar() {
    if (!statusBar_) return;
    // width() includes the scale set last time, so the factor is taken from the natural width. A
    // bar 500 wide at scale 0.5 is naturally 1000, and a capped width of 800 gives scale 0.8
    // however often this runs.
    double w = naturalWidth(*statusBar_);
    if (w <= 0) return;
    statusBar_->setScale(cappedWidth() / w);
    statusBar_->setPosition(centredX(cappedWidth()), 0);
}

void GameView::layoutControls() {
    if (!controls_) return;
    double w = naturalWidth(*controls_);
    if (w <= 0) return;
    controls_->setScale(cappedWidth() / w);
    // controlsHeight() uses the current scale, so setScale() has to come before it for the panel's
    // bottom to meet the bottom of the design height.
    controls_->setPosition(centredX(cappedWidth()), Settings::APP_HEIGHT() - controlsHeight());
}

// The panel's own height on screen: its background's, never an animation standing out of it.
double GameView::controlsHeight() const { return controls_ ? controls_->panelHeight() * controls_->scaleY() : 0; }

void GameView::layoutField() {
    if (!fieldView_ || !statusBar_) return;
    double w = fieldView_->designWidth();
    if (w <= 0) return;
    double s = cappedWidth() / w;
    double x = centredX(cappedWidth());
    double y =
        (Settings::APP_HEIGHT() - FIELD_DESIGN_HEIGHT * s) / 2 + statusBar_->height() * statusBar_->scaleY() / 2 + 17;
    // The animation and swap layers share the field's scale and origin, so positions inside them
    // are in the field's own units. The tournament layer follows only in x and keeps its scale.
    for (const auto& l : {field_, animations_, swap_}) {
        l->setScale(s);
        l->setPosition(x, y);
    }
    tournament_->setX(x);
}

// Fits the panel between the left edge of its layer and the field's glass. While there is no
// glass, it starts a wait that calls this method again when the glass appears.
void GameView::layoutTournament() {
    if (!tournamentView_ || disposed_) return;
    auto glass = fieldView_ ? fieldView_->getDialogElement("root|glass") : nullptr;
    if (!glass) {
        // The glass comes with the field: look again next frame, a bounded number of times.
        if (layoutPending_) return;
        // Resizes during the wait come through here as well; the flag keeps them from starting a
        // second chain of frame calls.
        layoutPending_ = true;
        auto tries = std::make_shared<int>(0);
        std::weak_ptr<bool> alive = alive_;
        // The pending frame call holds the step; the step holds itself only
        // weakly, so a finished wait leaves nothing behind.
        auto again = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> self = again;
        *again = [this, alive, tries, self] {
            if (alive.expired() || disposed_) return;
            if (fieldView_ && fieldView_->getDialogElement("root|glass")) {
                layoutPending_ = false;
                layoutTournament();
                return;
            }
            if (++*tries >= kGlassFrames) {
                layoutPending_ = false;
                Debug::warn("GameView::layoutTournament - no \"root|glass\" in the field after " +
                            std::to_string(kGlassFrames) + " frames; the tournament panel stays unplaced");
                return;
            }
            if (auto step = self.lock()) NextFrameEvent([step] { (*step)(); });
        };
        NextFrameEvent([again] { (*again)(); });
        return;
    }
    // The glass's corners go through global coordinates into the tournament layer, because the two
    // sit under parents with different scales.
    rt::Rect g = glass->getBounds(glass.get());
    rt::Point tl = tournament_->globalToLocal(glass->localToGlobal({g.x, g.y}));
    rt::Point bl = tournament_->globalToLocal(glass->localToGlobal({g.x, g.y + g.height}));
    double nw = naturalWidth(*tournamentView_), nh = naturalHeight(*tournamentView_);
    if (nw <= 0 || nh <= 0) return;
    double aspect = nh / nw;
    double width = (tl.x - 10) * fieldView_->scaleX();
    if (width <= 0) return;
    double height = width * aspect;
    double sbH = statusBar_ ? statusBar_->height() * statusBar_->scaleY() : 0;
    double ctrlY = controls_ ? controls_->y() : Settings::APP_HEIGHT();
    double ctrlH = controls_ ? controlsHeight() : 0;
    double room = ctrlY - sbH;
    double y;
    // A panel too tall for the space between the bars is limited by height and keeps its
    // proportions: at aspect 2, a width of 300 wants 600, and with room for 500 it becomes 250 by
    // 500.
    if (height > room) {
        height = room;
        width = height / aspect;
        y = (Settings::APP_HEIGHT() - ctrlH - sbH - height) / 2 + sbH - 5;
    } else {
        // Centres the panel on the glass: with the glass from 100 to 700 and a panel 400 high, y
        // is 100 + (600 - 400) / 2 = 200.
        y = tl.y + (bl.y - tl.y - height) / 2;
    }
    tournamentView_->setScale(width / nw);
    tournamentView_->setPosition(0, y);
}

// ---- animations ----

rt::SpritePtr GameView::slotContainer(Slot s) const {
    switch (s) {
        case Background: return back_;
        // Null until the controls panel has been added; make() then leaves the slot empty.
        case Hud: return controls_;
        case Reels: return animations_;
    }
    return nullptr;
}

// Empties a slot at once, without a fade. The delayed calls are keyed by the slot's address, so a
// replacement still waiting for a fade-out is dropped too and cannot appear afterwards.
void GameView::clearSlot(Slot s) {
    SlotState& st = slots_[s];
    if (clock_) clock_->removeDelayedCalls(&st);
    st.fade = 0;
    if (auto a = std::move(st.anim)) {
        if (clock_) clock_->removeTweens(a);
        a->removeFromParent(true);
    }
    st.anim.reset();
    st.name.clear();
    st.repeat = st.seen = 0;
}

// Fills a slot that change() has found or made empty. A repeat of 0 plays until the slot is
// cleared or replaced; a positive one clears the slot after that many completions. If the
// container or the skeleton is missing, the slot stays empty.
void GameView::make(Slot s, const std::string& skeleton, const std::string& animation, int repeat, bool fadeIn) {
    rt::SpritePtr container = slotContainer(s);
    if (!container) return;
    SlotState& st = slots_[s];
    auto anim = AnimationParser::getSkeletal(skeleton, "", container);
    if (!anim) return;
    st.anim = anim;
    st.name = animation;
    st.repeat = repeat;
    st.seen = 0;
    if (s == Hud && controls_) {
        anim->setX(0);
        // Puts the animation's origin at the bottom edge of the panel's background.
        anim->setY(controls_->panelHeight());
    }
    if (repeat > 0) {
        std::weak_ptr<bool> alive = alive_;
        // A strong pointer here would make the animation's own listener keep it alive. The
        // comparison below ignores a completion from an animation the slot no longer holds.
        std::weak_ptr<SkeletalAnimation> weak = anim;
        anim->addEventListener(BaseAnimation::COMPLETE, [this, alive, weak, s](rt::Event&) {
            if (alive.expired()) return;
            SlotState& now = slots_[s];
            auto a = weak.lock();
            if (!a || now.anim != a) return;
            if (++now.seen >= now.repeat) clearSlot(s);
        });
    }
    // Looping is on even for a counted animation; the COMPLETE listener above is what ends it.
    anim->setLoop(true);
    anim->playAnimationByName(animation);
    if (fadeIn && clock_) {
        anim->setAlpha(0);
        clock_->tween(anim, FADE_SECONDS, {{"alpha", 1.0}});
    }
}

// With an empty slot or no clock the new animation starts at once and without a fade. Otherwise
// the old one fades out for FADE_SECONDS and the new one then fades in, so the change takes two
// fades. If two changes come during one fade-out, both calls run and the later one is left in the
// slot.
void GameView::change(Slot s, const std::string& skeleton, const std::string& animation, int repeat) {
    SlotState& st = slots_[s];
    if (!st.anim || !clock_) {
        if (st.anim) clearSlot(s);
        make(s, skeleton, animation, repeat, false);
        return;
    }
    clock_->tween(st.anim, FADE_SECONDS, {{"alpha", 0.0}});
    std::weak_ptr<bool> alive = alive_;
    // Each fade-out replaces what the slot holds when it ends.
    clock_->delayCall(
        FADE_SECONDS,
        [this, alive, s, skeleton, animation, repeat] {
            if (alive.expired() || disposed_) return;
            SlotState& now = slots_[s];
            if (auto a = std::move(now.anim)) {
                clock_->removeTweens(a);
                a->removeFromParent(true);
            }
            now.anim.reset();
            now.name.clear();
            make(s, skeleton, animation, repeat, true);
        },
        &st);
}

// The name is a prefix for the slot plus the event: "win_big" plays "bg_win_big",
// "hud_hotspot_win_big" and "reel_glow_win_big". The reels always take part; the other two slots
// depend on the flags.
void GameView::play(const std::string& skeleton, const std::string& what, int repeat, bool bg, bool hud) {
    if (disposed_) return;
    if (bg) change(Background, skeleton, "bg_" + what, repeat);
    if (hud) change(Hud, skeleton, "hud_hotspot_" + what, repeat);
    change(Reels, skeleton, "reel_glow_" + what, repeat);
}

void GameView::playWinAnimation(const std::string& skeleton, bool big) {
    int id = model_.currentGameId();
    // Plays three rounds and then clears itself. Game 4 gets no animation over the controls panel,
    // here and for the intrigue.
    play(skeleton, big ? "win_big" : "win_small", 3, !slotWithDefaultAnimation().count(id), id != 4);
}

void GameView::playRewindAnimation(const std::string& skeleton) { play(skeleton, "rewind", 1, true, true); }

void GameView::playIntrigueAnimation(const std::string& skeleton) {
    int id = model_.currentGameId();
    play(skeleton, "intrigue", 0, !slotWithDefaultAnimation().count(id), id != 4);
}

void GameView::playStartRespinAnimation(const std::string& skeleton) {
    play(skeleton, "start_freespin", 0, true, true);
}

void GameView::playWinRespinAnimation(const std::string& skeleton) { play(skeleton, "win_freespin", 0, true, true); }

void GameView::stopAnimation() {
    for (Slot s : {Background, Hud, Reels}) clearSlot(s);
}

// ---- frames per second ----

void GameView::onStage() {
    stage_ = stage();
    if (!stage_) return;
    startFps();
}

// Counts only if the lobby's counter has run, nothing was reported yet in this run and no count is
// going. The timer closes a sample each second, and the frame listener adds to the sample in
// progress.
void GameView::startFps() {
    if (!lobbyFpsCounterStarted || fpsSent || fpsTimer_ || !stage_ || !rt::Runtime::hasCurrent()) return;
    fpsCounter_.clear();
    frames_ = 0;
    std::weak_ptr<bool> alive = alive_;
    fpsTimer_ = rt::Runtime::current().setInterval(FPS_INTERVAL_MS, [this, alive] {
        if (!alive.expired()) fpsTick();
    });
    frameToken_ = stage_->addEventListener(rt::Event::ENTER_FRAME, [this, alive](rt::Event&) {
        if (!alive.expired()) ++frames_;
    });
}

void GameView::fpsTick() {
    // Seconds spent with the application inactive are thrown away, yet the frame count is cleared
    // either way so they don't spill into the next sample. The report goes out with sample 61, the
    // first to exceed FPS_SAMPLES.
    if (Framework::appIsActive()) fpsCounter_.push_back(frames_);
    frames_ = 0;
    if (fpsCounter_.size() > FPS_SAMPLES) reportFps();
}

// Samples below 16 are left out of the minimum but count in the average: 10, 30 and 50 give
// minimum 30, maximum 50 and average 30. If no sample reaches 16, the minimum stays at 1000.
rt::Value GameView::fpsReport(const std::vector<int>& samples, const std::string& eid) {
    int minValue = 1000, maxValue = 0;
    double sum = 0;
    for (int v : samples) {
        if (v >= 16) minValue = std::min(minValue, v);
        maxValue = std::max(maxValue, v);
        sum += v;
    }
    // No samples: an average of 0, never 0/0.
    double avg = samples.empty() ? 0 : sum / static_cast<double>(samples.size());
    return rt::Value::object(
        {{"minValue", minValue}, {"maxValue", maxValue}, {"avgValue", avg}, {"type", "game"}, {"eid", eid}});
}

void GameView::reportFps() {
    // Set before anything else, so no other view starts a count or reports again until reset().
    fpsSent = true;
    std::vector<int> samples = fpsCounter_;
    stopFps();
    Statistic::addEventToQueue(fpsReport(samples, Framework::user().externalIDClean()), "send", "user.fps");
}

void GameView::stopFps() {
    if (fpsTimer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(fpsTimer_);
    fpsTimer_ = 0;
    if (frameToken_ && stage_) stage_->removeEventListener(frameToken_);
    frameToken_ = 0;
}

// ---- teardown ----

void GameView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (resizeToken_) Framework::removeEventListener("resize", resizeToken_);
    resizeToken_ = {};
    // A screen closed before the samples are full still reports what it has, even if that is
    // nothing. This has to come before stopFps(), which clears the timer id tested here.
    if (fpsTimer_ && !fpsSent) reportFps();
    stopFps();
    if (addedToken_) removeEventListener(addedToken_);
    addedToken_ = 0;
    if (controls_) controls_->destroy();
    stopAnimation();
    rt::Sprite::dispose();
    // Cleared last, since stopFps() needs the stage to remove its frame listener.
    stage_ = nullptr;
}
