/*
 * Runs the opening of the tutorial: a room picture that waits for a press, then the entry into a
 * real room and the first ball. make() sets MC and calls init(), which builds the screen and
 * leaves callbacks behind; a press, a scene change or a timer later leads to createNextStep(). The
 * picture, the skip button, the click area and the timers are static in TutorialStep, so step 2
 * works on what step 1 left on the screen. Callbacks that need the step hold it weakly and do
 * nothing once it is gone.
 */
#include "view/tutorial/TutorialSteps.h"

#include "Framework.h"
#include "GameFacade.h"
#include "controller/game/slots/server/IServerEmulator.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/HallData.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/Lobby.h"

namespace {

// The counter field sits inside the shared skip button, so addSkipButton() has to come before the
// first text is set, and step 2 overwrites the field that step 1 filled.
std::shared_ptr<rt::vector::TextField> indicator() {
    return DialogArt::child<rt::vector::TextField>(TutorialStep::skipButton, "indicator");
}

// Alpha drops to 0 at once, not when the tween starts, so the clip stays hidden through the delay.
// With a delay of 0.3 and a length of 0.5 it is fully shown 0.8 after the call.
void fadeIn(const rt::vector::DisplayObjectPtr& clip, double delay) {
    if (!clip) return;
    clip->setAlpha(0);
    rt::tween::TweenVars vars;
    vars.alpha(1).withDelay(delay);
    rt::tween::Tweens::to(clip, 0.5, vars);
}

}  // namespace

// Step 1.

void TutorialStep1::addSkipButton() {
    // The button is static and outlives the step, so one that is already there is kept, whichever
    // form of step 1 made it.
    if (skipButton) return;
    skipButton = std::dynamic_pointer_cast<rt::vector::Container>(
        ResourceManager::getInstance().getSourceByClass("cl_buttonSkip", LIBRARY));
    if (!skipButton) return;
    skipButton->setPosition(630, 500);
    DialogArt::setText(textOf(skipButton, "skipText"), Locale::T("skipTutorial"));
    makeButtonWithStates(
        skipButton, [] { skipTextClicked(); }, false);
}

// The shared picture is replaced even when the symbol is not found: background is then null, an
// error is logged, and the callers skip their work on the parts they cannot find.
void TutorialStep1::addPicture(const std::string& symbol, double x) {
    background = std::dynamic_pointer_cast<rt::vector::MovieClip>(
        ResourceManager::getInstance().getSourceByClass(symbol, LIBRARY));
    if (!background) {
        Debug::error("TutorialStep1 - no picture " + symbol);
        return;
    }
    background->setPosition(x, 0);
    background->setMouseEnabled(true);
    background->setMouseChildren(true);
    background->gotoAndStop("show_room");
    // Index 0 puts the picture beneath whatever MC already holds; make() adds the skip button on
    // top after init().
    if (MC) MC->addChildAt(background, 0);
}

void TutorialStep1::init() {
    addSkipButton();
    addPicture("cl_background", -270);
    if (auto intro = part("mcTootorial")) {
        Locale::localizeContainer(intro, "");
        if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(intro)) io->setMouseEnabled(false);
    }
    // weak_from_this() works here because make() has already put the step in a shared_ptr; in a
    // constructor it would give an empty pointer. A strong capture would let the static picture's
    // buttons keep the step alive.
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    auto next = [weak] {
        if (auto self = weak.lock()) self->createNextStep();
    };
    if (auto play = part("btnPlay")) {
        makeButtonWithStates(play, next);
        rt::tween::TweenVars pulse;
        pulse.scale(1.05).repeating(-1, true);
        rt::tween::Tweens::to(play, 1, pulse);
        DialogArt::setText(textOf(play, "txt"), Locale::T("play"));
    }
    DialogArt::setText(indicator(), "1 / 7");
    DialogArt::setText(textOf(part("txtPlayersOnline"), "txt"), Locale::T("welcome_miravoss"));
    showArrowsDelayed(5000, 264, 531, 233, 1);
    // The click area is a mere 1 by 1 at x = -200, so in this form the play button and the icon
    // move the tutorial on. The touch form lays the area over the icon instead.
    drawNextStepRect(-200, 0, 1, 1);
    makeButtonWithStates(part("icon"), next);
}

// The delay passed in is ignored: the base gets 0.8, which leaves the 0.5 fade of the person time
// to end 0.3 before the change. The click area is switched off first so that a second press during
// the wait does not ask for the next step again.
void TutorialStep1::createNextStep(double) {
    if (currentStepNextRect) currentStepNextRect->setMouseEnabled(false);
    if (auto person = part("person")) {
        rt::tween::TweenVars fade;
        fade.alpha(0);
        rt::tween::Tweens::to(person, 0.5, fade);
    }
    TutorialStep::createNextStep(0.8);
}

void TutorialStep1Touch169::addSkipButton() {
    if (skipButton) return;
    skipButton = std::dynamic_pointer_cast<rt::vector::Container>(
        ResourceManager::getInstance().getSourceByClass("cl_buttonSkipTouch169", LIBRARY));
    if (!skipButton) return;
    // Placed from the right and bottom edges, since the lobby's width varies. With a lobby 1000
    // wide and a button 120 wide, x is 1000 - 120 - 5 = 875.
    skipButton->setPosition(Settings::LOBBY_WIDTH - skipButton->width() - 5,
                            Settings::APP_HEIGHT() - skipButton->height() + 10);
    DialogArt::applyToken(textOf(skipButton, "skipText"), "skipTutorial");
    makeButtonWithStates(
        skipButton, [] { skipTextClicked(); }, false);
}

// Replaces the base form's init() without calling it, so a change there has to be repeated here if
// both forms need it. The id and createNextStep() are still inherited.
void TutorialStep1Touch169::init() {
    addSkipButton();
    // A factor of 0 counts as 1 to keep the division below finite. With a factor of 1.2 the
    // picture stands at -270 / 1.2 = -225.
    const double factor = Settings::LOBBY_WIDTH_FACTOR != 0 ? Settings::LOBBY_WIDTH_FACTOR : 1;
    addPicture("cl_backgroundTouch169", -270 / factor);
    shadow = part("shadow");
    if (auto s = std::dynamic_pointer_cast<rt::vector::Sprite>(shadow)) {
        auto& g = s->graphics();
        g.clear();
        g.beginFill(0x000000, 0.7);
        g.drawRect(0, 0, 1400, 600);
        g.endFill();
    }
    DialogArt::setText(indicator(), "1 / 7");
    DialogArt::applyToken(textOf(part("txtPlayersOnline"), "txt"), "welcome_miravoss");
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    auto next = [weak] {
        if (auto self = weak.lock()) self->createNextStep();
    };
    if (auto play = part("btnPlay")) {
        makeButtonWithStates(play, next);
        DialogArt::applyToken(textOf(play, "txt"), "play");
    }
    if (auto icon = part("icon"); icon && MC) {
        // Bounds are taken in MC's coordinates, which the arrows and the click area share. An icon
        // at x 300, y 100, sized 200 by 80, gets arrows at 300 and 500 on height 140.
        const rt::Rect b = icon->getBounds(MC.get());
        showArrowsDelayed(5000, b.x, b.x + b.width, b.y + b.height / 2, 1.5);
        drawNextStepRect(b.x, b.y, b.width, b.height);
    }
}

// Step 2.

TutorialStep2::~TutorialStep2() { EventDispatcherFW::stopListening(FwEventType::SCENE_CHANGED, sceneToken_); }

// The destructor stops the listener too, which covers a step that is dropped without destroy().
void TutorialStep2::destroy() {
    EventDispatcherFW::stopListening(FwEventType::SCENE_CHANGED, sceneToken_);
    TutorialStep::destroy();
}

void TutorialStep2::init() {
    if (skipButton) {
        rt::tween::TweenVars fade;
        fade.alpha(0);
        rt::tween::Tweens::to(skipButton, 0.5, fade);
        // Input goes off at once, while the fade still shows the button; onRoundStarted() brings
        // both back.
        skipButton->setMouseEnabled(false);
    }
    if (background) background->gotoAndStop("clear");
    DialogArt::setText(std::dynamic_pointer_cast<rt::vector::TextField>(part("txtLoading")), Locale::T("loading..."));
    hideArrows(1);
    removeMC(currentStepNextRect);

    auto hall = Game::getMaxAllowedHallByLevel(Framework::user().level(), "default");
    auto lobby = Lobby::getInstance();
    if (!hall || !lobby) {
        // Waiting here would leave the player with a faded skip button and nothing to play.
        Debug::error("TutorialStep2 - no default hall open at level " + std::to_string(Framework::user().level()) +
                     "; the tutorial ends");
        // Skipped, not completed: the player never played. After this step's making.
        TutorialModel* m = model;
        // The delay is 1 because addTimeout() calls at once for 0 or less, which would end the
        // tutorial while make() is still inside init().
        addTimeout(
            "createStep",
            [m] {
                // The captured pointer is compared with the shared model before it is read, so the
                // timer does nothing once model points elsewhere.
                if (m && m == model && m->finishTutor) m->finishTutor(true);
            },
            1);
        return;
    }
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    // Registered before the play click below, so that a scene change raised during that call is
    // counted as well.
    sceneToken_ = EventDispatcherFW::addEventListener(FwEventType::SCENE_CHANGED, [weak](const FwEvent&) {
        if (auto self = std::static_pointer_cast<TutorialStep2>(weak.lock())) self->onSceneChanged();
    });
    lobby->onButtonPlayClick(hall->code());
}

void TutorialStep2::onSceneChanged() {
    // The first change enters the room; the second one starts the round.
    if (++sceneChanges_ < 2) return;
    // Listening ends before the round starts; a third change would otherwise set the timers and
    // fades going again.
    EventDispatcherFW::stopListening(FwEventType::SCENE_CHANGED, sceneToken_);
    onRoundStarted();
}

// Sets two timers from the same moment: the ball at 1500 ms and the next step at 3000 ms, so the
// player has 1500 ms to see the ball before the tutorial moves on.
void TutorialStep2::onRoundStarted() {
    addTimeout(
        "onBallTimer",
        [] {
            // The emulator is looked up when the timer fires, not when it is set, and without one
            // no ball is dropped.
            if (IServerEmulator* emulator = GameFacade::emulator()) emulator->onBallTimer(true);
        },
        1500);
    if (background) {
        background->gotoAndStop("show_ball");
        background->setMouseEnabled(true);
    }
    if (auto person2 = std::dynamic_pointer_cast<rt::vector::MovieClip>(part("person2"))) {
        person2->gotoAndStop(2);
        fadeIn(person2, 0.3);
    }
    if (auto hint = part("hint")) {
        fadeIn(hint, 0.3);
        Locale::localizeContainer(textOf(hint, "txt"), "");
    }
    if (skipButton) {
        rt::tween::TweenVars fade;
        fade.alpha(1);
        rt::tween::Tweens::to(skipButton, 0.5, fade);
        skipButton->setMouseEnabled(true);
    }
    DialogArt::setText(indicator(), "2 / 7");
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    addTimeout(
        "showHint",
        [weak] {
            // A step can still be alive after another has taken its place, so the lock alone is
            // not enough and isCurrent() is asked too.
            if (auto self = weak.lock(); self && self->isCurrent()) self->createNextStep();
        },
        3000);
}
