#pragma once
// The root of an open machine's screen: six layers, bottom to top (back
// animations, field, panels, tournament, animations, swap), the layout of
// the status bar, controls panel, reel field and tournament panel for the
// screen's width (design units, at most the 16:9 width), three animation
// slots that cross-fade the machine's skeletal animations (background, the
// hot spot over the controls panel, the glow over the reels), and the
// frames-per-second report sent once per run. (The administrators' key
// shortcuts hear the GPU stage through the game controller.)

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/event/EventDispatcher.h"
#include "rt/res/AssetManager.h"
#include "rt/scene/Sprite.h"
#include "rt/time/FrameClock.h"
#include "slots/animation/skeletal/SkeletalAnimation.h"

class FieldView;
class GameModel;
class ControlsPanelView;
class StatusBarView;
class TournamentView;

class GameView : public rt::Sprite {
public:
    static constexpr double FADE_SECONDS = 0.15;
    static constexpr double FIELD_DESIGN_HEIGHT = 747;
    static constexpr double FPS_INTERVAL_MS = 1000;
    static constexpr size_t FPS_SAMPLES = 60;

    enum Slot { Background = 0, Hud = 1, Reels = 2 };

    GameView(const rt::AssetManager& assets, GameModel& model);
    ~GameView() override;

    const rt::SpritePtr& backAnimationLayer() const { return back_; }
    const rt::SpritePtr& fieldLayer() const { return field_; }
    const rt::SpritePtr& guiLayer() const { return gui_; }
    const rt::SpritePtr& tournamentLayer() const { return tournament_; }
    const rt::SpritePtr& animationLayer() const { return animations_; }
    const rt::SpritePtr& swapLayer() const { return swap_; }

    void addField(const std::shared_ptr<FieldView>& field);
    void addControlsPanel(const std::shared_ptr<ControlsPanelView>& view);
    void addStatusBar(const std::shared_ptr<StatusBarView>& view);
    void addTournament(const std::shared_ptr<TournamentView>& view);
    const std::shared_ptr<ControlsPanelView>& controlsPanelView() const { return controls_; }
    const std::shared_ptr<StatusBarView>& statusBarView() const { return statusBar_; }
    const std::shared_ptr<TournamentView>& tournamentView() const { return tournamentView_; }
    const std::shared_ptr<FieldView>& fieldView() const { return fieldView_; }

    void playWinAnimation(const std::string& skeleton, bool big);
    void playRewindAnimation(const std::string& skeleton);
    void playIntrigueAnimation(const std::string& skeleton);
    void playStartRespinAnimation(const std::string& skeleton);
    void playWinRespinAnimation(const std::string& skeleton);
    void stopAnimation();
    // What a slot holds (null when empty).
    const SkeletalAnimationPtr& slotAnimation(Slot s) const { return slots_[s].anim; }
    // The animation name the slot plays ("" when empty).
    const std::string& slotAnimationName(Slot s) const { return slots_[s].name; }

    void onResize();
    void onResizeStatusBar();
    // The capped design width and the centred x of an element of a width.
    static double cappedWidth();
    static double centredX(double width);

    void dispose() override;
    bool disposed() const { return disposed_; }

    // Machines whose background win and anticipation animations are not played (none in this product).
    static std::set<int>& slotWithDefaultAnimation();
    // Whether the lobby's own frame counter has run in this run (the lobby sets it).
    static bool lobbyFpsCounterStarted;
    static bool fpsSent;
    bool fpsCounting() const { return fpsTimer_ != 0; }
    const std::vector<int>& fpsSamples() const { return fpsCounter_; }
    // The "user.fps" row of a set of samples.
    static rt::Value fpsReport(const std::vector<int>& samples, const std::string& eid);

    static void reset();

private:
    struct SlotState {
        SkeletalAnimationPtr anim;
        uint32_t fade = 0;
        int repeat = 0;
        int seen = 0;
        std::string name;
    };
    void change(Slot s, const std::string& skeleton, const std::string& animation, int repeat);
    void make(Slot s, const std::string& skeleton, const std::string& animation, int repeat, bool fadeIn);
    void clearSlot(Slot s);
    rt::SpritePtr slotContainer(Slot s) const;
    void play(const std::string& skeleton, const std::string& what, int repeat, bool bg, bool hud);
    void onStage();
    void startFps();
    void fpsTick();
    void reportFps();
    void stopFps();
    double controlsHeight() const;
    void layoutStatusBar();
    void layoutControls();
    void layoutField();
    void layoutTournament();

    const rt::AssetManager& assets_;
    GameModel& model_;
    rt::SpritePtr back_, field_, gui_, tournament_, animations_, swap_;
    std::shared_ptr<FieldView> fieldView_;
    std::shared_ptr<ControlsPanelView> controls_;
    std::shared_ptr<StatusBarView> statusBar_;
    std::shared_ptr<TournamentView> tournamentView_;
    std::shared_ptr<rt::FrameClock> clock_;
    SlotState slots_[3];
    std::vector<int> fpsCounter_;
    int frames_ = 0;
    rt::TimerId fpsTimer_ = 0;
    rt::Stage* stage_ = nullptr;
    rt::ListenerId frameToken_ = 0, addedToken_ = 0;
    EventToken resizeToken_{};
    bool disposed_ = false;
    bool layoutPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
