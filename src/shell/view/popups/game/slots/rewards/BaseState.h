#pragma once
// One scene of the end-of-round rewards popup. The dialog links the scenes in
// a chain, shows them one by one and asks the current one to skip; a scene
// calls onComplete when it has ended. The base holds the popup's status bar
// and the flight of a currency picture into it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/game/slots/CurrentAwardData.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Container.h"

class BaseState : public std::enable_shared_from_this<BaseState> {
public:
    static constexpr double PAUSE_BETWEEN_STATES = 2;

    explicit BaseState(std::shared_ptr<rt::vector::Container> content);
    virtual ~BaseState();

    std::shared_ptr<rt::vector::Container> MC;
    std::function<void()> onComplete;
    std::weak_ptr<BaseState> prevState;
    std::shared_ptr<BaseState> nextState;
    std::shared_ptr<rt::vector::Container> xp;
    bool skipped = false;
    std::shared_ptr<CurrentAwardData> award;

    virtual void show() {}
    virtual void hide() {}
    virtual void skip() { skipped = true; }
    // Stops every timer the scene still holds (the popup closes).
    void stopTimers();

    // A named child of a container, or a path "a/b" below it.
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& from, const std::string& path);
    static void setText(const rt::vector::DisplayObjectPtr& from, const std::string& path, const std::string& text);
    // A symbol of the "Popup" or "Dialogs" library, its timelines at their first frames.
    static std::shared_ptr<rt::vector::Container> symbol(const std::string& name, const std::string& library = "Popup");
    static std::string amount(double value);

protected:
    virtual void hideComplete() {}
    virtual void updateXP();
    virtual void updateMoney();
    // currency: "credits", "coins" or "rating"; from: a display object or, without one, the point.
    virtual void flyObject(const std::string& currency, const rt::vector::DisplayObjectPtr& from, rt::Point at,
                           std::function<void()> done = nullptr);
    void complete();
    // The win titles come in (the places scene, and the sticker scene after another scene).
    void winTitlesInto(const rt::tween::TimelinePtr& titles);
    // Timers the scene owns: skip and hide stop the ones they name.
    rt::tween::TweenPtr later(double seconds, std::function<void()> fn);
    rt::tween::TimelinePtr timeline(std::function<void()> onComplete = nullptr);
    std::function<void()> guarded(std::function<void()> fn);
    std::shared_ptr<rt::vector::Container> statusBar() const;

    std::vector<rt::tween::TweenPtr> tweens_;
    std::vector<rt::tween::TimelinePtr> timelines_;
    bool completed_ = false;
};

using BaseStatePtr = std::shared_ptr<BaseState>;
