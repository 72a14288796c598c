/*
 * Gives the tutorial steps their common tools: a clickable area that leads on, a pointing hand,
 * pairs of arrows, buttons with states and named timers. The clips, the timers and the model
 * pointer are shared, so they outlast a single step, and delayed work checks that its step or
 * model is still the current one before it draws or moves on. Each timer has a text code, by which
 * it is replaced or cancelled. reset drops the shared state.
 */
#include "view/tutorial/TutorialStep.h"

#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/ResourceManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/Lobby.h"

namespace {

const rt::StaticState::Join joinReset{"TutorialStep", &TutorialStep::reset};

}  // namespace

bool TutorialStep::smallScreen() { return Settings::SCREEN_TYPE == CapabilitiesFW::SCREEN_TYPE_SMALL; }

rt::vector::DisplayObjectPtr TutorialStep::part(const std::string& name) { return DialogArt::child(background, name); }

// Gives null when the clip is no container or the named child is no text field.
std::shared_ptr<rt::vector::TextField> TutorialStep::textOf(const rt::vector::DisplayObjectPtr& clip,
                                                            const std::string& name) {
    auto c = std::dynamic_pointer_cast<rt::vector::Container>(clip);
    return c ? std::dynamic_pointer_cast<rt::vector::TextField>(c->getChildByName(name)) : nullptr;
}

bool TutorialStep::isCurrent() const { return model && model->currentStep.get() == this; }

void TutorialStep::destroy() { removeMC(currentStepNextRect); }

// Turns the click area off first, so a second click during the delay can't ask for another step.
// drawNextStepRect turns it on again.
void TutorialStep::createNextStep(double delaySeconds) {
    if (currentStepNextRect) currentStepNextRect->setMouseEnabled(false);
    TutorialModel* m = model;
    addTimeout(
        "createStep",
        [m] {
            // The captured pointer is only used if it is still the shared model, so a timer left
            // from an ended tutorial does nothing.
            if (m && m == model && m->createStep) m->createStep();
        },
        delaySeconds * 1000);
}

void TutorialStep::drawNextStepRect(double x, double y, double width, double height) {
    // One area is shared by the steps and gets its listener once. The listener looks up the
    // current step at the time of the click, so it doesn't depend on the step that made the area.
    if (!currentStepNextRect) {
        currentStepNextRect = std::make_shared<rt::vector::Sprite>();
        currentStepNextRect->setName(NEXT_RECT_NAME);
        currentStepNextRect->setButtonMode(true);
        currentStepNextRect->setUseHandCursor(true);
        currentStepNextRect->addEventListener(rt::vector::MouseEvent::CLICK, [](rt::Event&) {
            if (model && model->currentStep) model->currentStep->createNextStep();
        });
    }
    currentStepNextRect->setMouseEnabled(true);
    auto& g = currentStepNextRect->graphics();
    g.clear();
    // An almost clear fill gives the area a shape to click without covering the picture.
    g.beginFill(0xFFFFFF, 0.01);
    g.drawRect(x, y, width, height);
    g.endFill();
    if (MC) MC->addChild(currentStepNextRect);
}

void TutorialStep::showHandDelayed(double ms, double x, double y, double startAlpha) {
    // Needed although addTimeout also cancels: with a delay of 0 or less addTimeout runs the
    // function at once and leaves an older "hand" timer pending.
    resetTimeout("hand");
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    addTimeout(
        "hand",
        [weak, x, y, startAlpha] {
            // The weak pointer keeps the timer from holding the step alive; showHand then checks
            // that the step is still current.
            if (auto self = weak.lock()) self->showHand(x, y, startAlpha);
        },
        ms);
}

void TutorialStep::showHand(double x, double y, double startAlpha) {
    if (!isCurrent() || !MC) return;
    // A hand still on the layer is reused; after hideHand took it off, a new one is made.
    if (!MC->getChildByName("hand") || !hand) {
        hand = std::dynamic_pointer_cast<rt::vector::MovieClip>(ResourceManager::getInstance().getSourceByClass(
            smallScreen() ? "cl_finger_touch169" : "cl_finger", LIBRARY));
        if (!hand) return;
        hand->setName("hand");
        hand->setMouseEnabled(false);
        hand->setMouseChildren(false);
    }
    hand->gotoAndStop(1);
    // Large screens shift the hand by 50: an x of 300 puts it at 350, on a small screen at 300.
    hand->setPosition(smallScreen() ? x : x + 50, y);
    MC->addChild(hand);
    // A start alpha of 1 shows the hand at once; another value fades from there to 1.
    if (startAlpha != 1) {
        hand->setAlpha(startAlpha);
        rt::tween::TweenVars vars;
        vars.alpha(1);
        rt::tween::Tweens::to(hand, 0.5, vars);
    }
    hand->gotoAndPlay(1);
}

// Cancels the delayed hand as well, which would otherwise appear after the hiding.
void TutorialStep::hideHand() {
    resetTimeout("hand");
    removeMC(hand);
}

void TutorialStep::showArrowsDelayed(double ms, double leftX, double rightX, double y, double scale, int set) {
    const std::string code = "arrows" + std::to_string(set);
    resetTimeout(code);
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    addTimeout(
        code,
        [weak, leftX, rightX, y, scale, set] {
            if (auto self = weak.lock()) self->showArrows(leftX, rightX, y, scale, set);
        },
        ms);
}

// Shows a pair of arrows on either side of a target. The set number is part of the names, so set 2
// uses "arrowLeft2" and "arrowRight2" and can be hidden without touching another set.
void TutorialStep::showArrows(double leftX, double rightX, double y, double scale, int set) {
    if (!isCurrent() || !MC) return;
    const std::string n = std::to_string(set);
    // Returns the arrow already on the layer or makes one at alpha 0 for the fade below; null if
    // the art isn't there.
    auto arrow = [&](const std::string& name) {
        auto a = MC->getChildByName(name);
        if (!a) {
            a = ResourceManager::getInstance().getSourceByClass("cl_arrow", LIBRARY);
            if (!a) return a;
            a->setName(name);
            if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(a)) io->setMouseEnabled(false);
            a->setAlpha(0);
            MC->addChild(a);
        }
        return a;
    };
    auto left = arrow("arrowLeft" + n);
    auto right = arrow("arrowRight" + n);
    if (!left || !right) return;
    left->setScaleX(scale);
    left->setScaleY(scale);
    // The negative scale mirrors the same art for the right side.
    right->setScaleX(-scale);
    right->setScaleY(scale);
    // Measured after scaling. With leftX 200, rightX 400 and a width of 40 the arrows are placed
    // at 160 and 440; each is centred on y by half its height.
    const double lx = leftX - left->width();
    const double rx = rightX + right->width();
    left->setPosition(lx, y - left->height() / 2);
    right->setPosition(rx, y - right->height() / 2);
    for (const auto& [a, dx] : {std::pair{left, -25.0}, std::pair{right, 25.0}}) {
        rt::tween::TweenVars fade;
        fade.alpha(1);
        rt::tween::Tweens::to(a, 0.3, fade);
        rt::tween::TweenVars swing;
        // Swings outward from the place just set: from 160 to 135 on the left and from 440 to 465
        // on the right.
        swing.x(a->x() + dx).repeating(-1, true);
        rt::tween::Tweens::to(a, 0.7, swing);
    }
}

void TutorialStep::hideArrows(int set) {
    const std::string n = std::to_string(set);
    // Done before the check of the layer, so a delayed pair is cancelled even when there is no
    // layer.
    resetTimeout("arrows" + n);
    if (!MC) return;
    removeMC(MC->getChildByName("arrowLeft" + n));
    removeMC(MC->getChildByName("arrowRight" + n));
}

// Accepts null and a clip without a parent. It only detaches the clip; pointers held elsewhere
// keep it.
void TutorialStep::removeMC(const rt::vector::DisplayObjectPtr& clip) {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

void TutorialStep::makeButtonWithStates(const rt::vector::DisplayObjectPtr& clip, std::function<void()> fn,
                                        bool inactiveAfterUse) {
    auto button = std::dynamic_pointer_cast<rt::vector::MovieClip>(clip);
    if (!button) return;
    button->setMouseEnabled(true);
    button->setMouseChildren(false);
    button->setButtonMode(true);
    button->setUseHandCursor(true);
    button->gotoAndStop("up");
    // The handlers are stored on the button itself, so a shared pointer in them would keep it
    // alive forever.
    rt::vector::MovieClip* b = button.get();
    // Shared because the MOUSE_UP handler is created before its own id is in the list, yet has to
    // remove that one too.
    auto ids = std::make_shared<std::vector<rt::ListenerId>>();
    ids->push_back(
        button->addEventListener(rt::vector::MouseEvent::ROLL_OUT, [b](rt::Event&) { b->gotoAndStop("up"); }));
    ids->push_back(
        button->addEventListener(rt::vector::MouseEvent::ROLL_OVER, [b](rt::Event&) { b->gotoAndStop("over"); }));
    ids->push_back(button->addEventListener(rt::vector::MouseEvent::MOUSE_DOWN, [b](rt::Event&) {
        SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
        b->gotoAndStop("down");
    }));
    ids->push_back(button->addEventListener(rt::vector::MouseEvent::MOUSE_UP,
                                            [b, ids, fn = std::move(fn), inactiveAfterUse](rt::Event&) {
                                                auto call = fn;  // the handlers may go below
                                                if (inactiveAfterUse) {
                                                    b->gotoAndStop("inactive");
                                                    // With the roll handlers gone as well, moving the
                                                    // mouse can't change the "inactive" frame back to
                                                    // "up" or "over".
                                                    for (auto id : *ids) b->removeEventListener(id);
                                                }
                                                if (call) call();
                                            }));
}

// Only asks the lobby to show its skip prompt; the tutorial isn't ended here.
void TutorialStep::skipTextClicked() {
    if (auto lobby = Lobby::getInstance()) lobby->showSkipTutorial();
}

void TutorialStep::addTimeout(const std::string& code, std::function<void()> fn, double ms) {
    // Without a delay the function runs inside this call and no timer is recorded.
    if (ms <= 0) {
        if (fn) fn();
        return;
    }
    // A replaced timer is cancelled: it would otherwise fire unowned.
    resetTimeout(code);
    const auto id = rt::Runtime::current().setTimeout(ms, [code, fn = std::move(fn)] {
        // Erased before the call, so the function may start a timer under the same code; erasing
        // afterwards would lose that new entry.
        timeouts.erase(code);
        if (fn) fn();
    });
    timeouts[code] = id;
}

// A code with no pending timer is ignored.
void TutorialStep::resetTimeout(const std::string& code) {
    auto it = timeouts.find(code);
    if (it == timeouts.end()) return;
    rt::Runtime::current().clearTimer(it->second);
    timeouts.erase(it);
}

void TutorialStep::clearAllTimeouts() {
    for (const auto& [code, id] : timeouts) rt::Runtime::current().clearTimer(id);
    timeouts.clear();
}

void TutorialStep::reset() {
    // Timers go first, while the model and the clips they may use are still set.
    clearAllTimeouts();
    model = nullptr;
    background.reset();
    currentStepNextRect.reset();
    hand.reset();
    skipButton.reset();
    shadow.reset();
}
