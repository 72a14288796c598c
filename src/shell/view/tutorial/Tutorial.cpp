/*
 * Runs the tutorial from its first step to the return to the lobby. The constructor fills the
 * model with step factories for the screen type, and show starts the first; steps then call back
 * through the model's createStep and finishTutor. Progress is kept in the user's "tutorialState"
 * record and saved as steps begin and at the end. While it runs, some panels take no input and the
 * server emulator is told to hold its balls; onTutorialEnd undoes both.
 */
#include "view/tutorial/Tutorial.h"

#include "Framework.h"
#include "GameFacade.h"
#include "controller/game/slots/server/IServerEmulator.h"
#include "controller/game/slots/server/ServerEmulatorBase.h"
#include "engine/debug/Debug.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticAppsFlyer.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/tween/Tweens.h"
#include "view/gui/lobby/Lobby.h"
#include "view/tutorial/TutorialSaver.h"
#include "view/tutorial/TutorialSteps.h"

Tutorial::Tutorial(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    model = std::make_shared<TutorialModel>();
    if (Settings::SCREEN_TYPE == CapabilitiesFW::SCREEN_TYPE_SMALL)
        model->steps = {&TutorialStep::make<TutorialStep1Touch169>, &TutorialStep::make<TutorialStep2Touch169>};
    else
        model->steps = {&TutorialStep::make<TutorialStep1>, &TutorialStep::make<TutorialStep2>};
    // The steps find the model through this shared raw pointer, which the destructor has to clear.
    TutorialStep::model = model.get();
    model->createStep = [this] { createStep(); };
    model->finishTutor = [this](bool skipped) { finishTutor(skipped); };
}

Tutorial::~Tutorial() {
    stopListening();
    // Cleared only if it still points to this object's model, so a tutorial created in the
    // meantime keeps its own.
    if (TutorialStep::model == model.get()) TutorialStep::model = nullptr;
}

void Tutorial::initialize(const rt::vector::DisplayObjectPtr& mc,
                          const std::shared_ptr<rt::vector::Container>& customSprite) {
    EmptyUIContainerDisplayList::initialize(mc, customSprite);
    if (dialogList) {
        dialogList->setMouseEnabled(true);
        dialogList->setMouseChildren(true);
    }
    auto sprite = std::dynamic_pointer_cast<rt::vector::Sprite>(customSprite);
    if (!sprite) sprite = std::make_shared<rt::vector::Sprite>();
    initMC(sprite);
    model->MC = sprite;
    // The token check keeps a second initialize from adding a second listener. The weak pointer
    // lets the tutorial be destroyed while the listener is registered.
    if (!ballToken_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        ballToken_ = EventDispatcherFW::addEventListener(ServerEmulatorBase::BALL_DROPPED, [weak](const FwEvent& e) {
            if (auto self = std::static_pointer_cast<Tutorial>(weak.lock())) self->onBallDropped(e);
        });
    }
    setPanelsInteraction(false);
}

void Tutorial::show(bool fromPopupManager) {
    EmptyUIContainerDisplayList::show(fromPopupManager);
    if (GameModel* m = GameFacade::model()) m->setState(GameState::LOBBY);
    createStep();
}

void Tutorial::onBallDropped(const FwEvent&) {
    // A ball that drops when the tutorial isn't running changes nothing.
    if (!Framework::user().get("tutorialRunning").toBool()) return;
    Framework::user().set("assistantEnabled", rt::Value(false));
    if (IServerEmulator* emulator = GameFacade::emulator()) emulator->dropNextBall(false);
}

// Ends the current step and starts the next one in the list. With two steps, show starts the
// first, the next call the second, and the third call finds the list empty and finishes as not
// skipped.
void Tutorial::createStep() {
    if (model->currentStep) {
        model->currentStep->destroy();
        model->currentStep.reset();
        model->currentStepId = 0;
    }
    if (model->steps.empty()) {
        finishTutor(false);
        return;
    }
    // Copied out before the erase, which destroys the list's own element.
    auto factory = model->steps.front();
    model->steps.erase(model->steps.begin());
    // Current before init: its timers check that their step still runs.
    auto step = factory();
    model->currentStep = step;
    model->currentStepId = step ? step->id() : 0;
    rt::Value state = tutorialState();
    // The id is padded to two digits, so step 1 uses the key "step01". Only an entry that reads
    // "0" is changed to "1" and saved, so a step already marked isn't saved again.
    const std::string key = "step" + model->currentStepString();
    if (state.get(key).toString() == "0") {
        state.set(key, rt::Value("1"));
        saveTutorialState();
    }
}

// Tweens and pending timers are stopped first, so no delayed hand, arrow or next step turns up
// during the closing work.
void Tutorial::finishTutor(bool skipped) {
    if (model->MC) rt::tween::Tweens::killTweensInside(model->MC.get());
    TutorialStep::clearAllTimeouts();
    onTutorialEnd(skipped);
}

// The order matters: the listener is gone and "tutorialRunning" is false before balls are allowed
// again, so the next ball isn't answered by stopping the emulator. The skipped flag is set before
// the save so that it is part of it, and leaving the room comes last.
void Tutorial::onTutorialEnd(bool skipped) {
    if (skipped) tutorialState().set("skipped", rt::Value("1"));
    StatisticAppsFlyer::TrackEvent(StatisticAppsFlyer::SETUP().event_token_tutorial_complete,
                                   rt::Value::object({{"reason", rt::Value(skipped ? "skipped" : "completed")}}));
    stopListening();
    setPanelsInteraction(true);
    Framework::user().set("tutorialRunning", rt::Value(false));
    if (IServerEmulator* emulator = GameFacade::emulator()) emulator->dropNextBall(true);
    Framework::user().set("assistantEnabled", rt::Value(true));
    saveTutorialState();
    SocialNetworkBase::loadFriendsList();
    if (auto lobby = Lobby::getInstance()) lobby->logOut(true);
}

// Sends the record to the server and queues a statistics event. After a normal end createStep has
// already set the id to 0, so that event carries step 0; a finish called during step 2 carries 2.
void Tutorial::saveTutorialState() {
    TutorialSaver::save(tutorialState());
    Statistic::addEventToQueue(rt::Value::object({{"eid", rt::Value(Framework::user().externalID())},
                                                  {"step", rt::Value(model->currentStepId)},
                                                  {"type", rt::Value(0)},
                                                  {"skip", rt::Value(model->skipped)}}),
                               "send", "user.tutorialSteps");
}

// Callers write into the returned value and later read the record again from the user, so this
// relies on both being the same object. A new record is therefore stored on the user before it is
// returned.
rt::Value Tutorial::tutorialState() {
    rt::Value state = Framework::user().get("tutorialState");
    if (!state.isObject()) {
        state = rt::Value::object();
        Framework::user().set("tutorialState", state);
    }
    return state;
}

// Panels are matched by INSTANCE_NAME, not by the key of the instance map; a name with no live
// panel is passed over.
void Tutorial::setPanelsInteraction(bool on) {
    for (const char* name : PANELS)
        for (auto& [key, dialog] : UIContainer::instances()) {
            if (!dialog || dialog->INSTANCE_NAME != name) continue;
            if (on)
                dialog->interactionTurnOn();
            else
                dialog->interactionTurnOff();
        }
}

void Tutorial::stopListening() { EventDispatcherFW::stopListening(ServerEmulatorBase::BALL_DROPPED, ballToken_); }
