/*
 * Plays the scenes as a linked chain of states that share one content clip and one award object.
 * startShowing queues the first scene, the next user data update appends those the round earned,
 * and a later event may append the achievements, so the chain can grow while it plays. A finished
 * scene calls onComplete, which goes through nextState to advance; if the popup is not visible,
 * isPaused holds that step back until resume. The chain ends when advance finds no next scene, and
 * whatever arrives afterwards adds nothing.
 */
#include "view/popups/game/slots/RewardsDialog.h"

#include <cmath>

#include "Framework.h"
#include "GameFacade.h"
#include "controller/common/AchievementsManagerSlots.h"
#include "engine/classes/achievements/Achievement.h"
#include "engine/classes/achievements/AchievementCounter.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "model/common/Project.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "model/game/slots/model/data/vo/GameUserVO.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "view/popups/game/slots/rewards/RewardStates.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{RewardsDialog::QUALIFIED_NAME, &RewardsDialog::instance};

using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {
// Creates the award on first use and stores it in the model, so that the scenes and this dialog
// write to and read from the same object. Without a model each call returns a fresh, empty award
// that no later call sees.
std::shared_ptr<CurrentAwardData> theAward() {
    GameModel* model = GameFacade::model();
    if (!model) return std::make_shared<CurrentAwardData>();
    if (!model->currentAward) model->currentAward = std::make_shared<CurrentAwardData>();
    return model->currentAward;
}

// Rewinds every clip at any depth to frame 1 but hides only the direct children; deeper parts keep
// their own visibility and reappear with their parent.
void stopClipsAndHide(const std::shared_ptr<Container>& content) {
    // The function captures itself by reference to be able to recurse, which holds because it is
    // used only inside this call.
    std::function<void(const DisplayObjectPtr&)> stop = [&stop](const DisplayObjectPtr& at) {
        if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(at.get())) clip->gotoAndStop(1);
        if (auto* c = dynamic_cast<Container*>(at.get()))
            for (int i = 0; i < c->numChildren(); ++i) stop(c->getChildAt(i));
    };
    stop(content);
    for (int i = 0; i < content->numChildren(); ++i) content->getChildAt(i)->setVisible(false);
}

void showPart(const DisplayObjectPtr& o, bool on) {
    if (o) o->setVisible(on);
}
}  // namespace

RewardsDialog::RewardsDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    sourceClasses = {SYMBOL,
                     "Popup_cl_rewardsContent",
                     "Popup_cl_rewardsWinBingo1",
                     "Popup_cl_rewardsWinBingo2",
                     "Popup_cl_rewardsWinBingo3",
                     "Popup_cl_rewardsWinBingo4",
                     "Popup_cl_rewardsCollectionItem",
                     "Popup_cl_rewardsLevelUp",
                     "Popup_cl_rewardsCard1",
                     "Popup_cl_rewardsCard2",
                     "Popup_cl_rewardsCard3",
                     "Popup_cl_rewardsCard4",
                     "Popup_cl_rewardsStatusBar",
                     "Popup_cl_rewardsCompleteCollection"};
}

RewardsDialog::~RewardsDialog() { removeListeners(); }

// Also runs before a new showing registers its listener: once a token is overwritten, the listener
// it stood for can no longer be stopped.
void RewardsDialog::removeListeners() {
    EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, userDataToken_);
    EventDispatcherFW::stopListening(FwEventType::GAME_CENTER_EVENT, gameCenterToken_);
}

void RewardsDialog::bind(const std::string& name, void (RewardsDialog::*fn)()) {
    auto b = BaseState::child(MC.list, name);
    if (!b) return;
    MouseManager::addDefaultMouseListenersForButton(b, {rt::vector::MouseEvent::CLICK});
    // The button belongs to the dialog's look, so its handler must not own the dialog; a click
    // after the dialog is gone does nothing.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    b->addEventListener(rt::vector::MouseEvent::CLICK, [weak, fn](rt::Event&) {
        if (auto self = std::static_pointer_cast<RewardsDialog>(weak.lock())) (self.get()->*fn)();
    });
}

void RewardsDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    // With the mouse switched off, the labels do not take clicks meant for btnNext.
    for (const char* name : {"txtNext", "txtNextColor"})
        if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(BaseState::child(MC.list, name).get()))
            io->setMouseEnabled(false);
    bind("btnNext", &RewardsDialog::onClickSkip);
    // Tells show that starting or resuming has been dealt with here, so it does not resume a
    // second time.
    handled_ = true;
    // A showing still in progress is carried over to the new look with its current scene; only a
    // completed one, which is also the initial state, starts afresh.
    if (!isComplete) return resume();
    startShowing();
}

void RewardsDialog::show(bool fromPopupManager) {
    // Cleared before the base call, because initialize may run inside it and set the flag again.
    handled_ = false;
    PopupDisplayList::show(fromPopupManager);
    // A look kept from the last showing is not initialized again.
    if (!handled_ && MC.list && !isComplete) resume();
}

// Closing ends the whole showing instead of merely hiding it, so the next initialize starts a new
// chain.
void RewardsDialog::closeBtnHandler(rt::Event&) { completeShowRewards(); }

void RewardsDialog::resume() {
    auto root = std::dynamic_pointer_cast<Container>(MC.list);
    // The running showing's content goes on top of the look.
    if (root && content) root->addChild(content);
    updateButtons();
    // A scene ended while the popup was covered, and its step is made up for now. This calls
    // advance directly, since nextState would test the visibility again and could pause once more.
    if (isPaused) {
        isPaused = false;
        advance();
    }
}

void RewardsDialog::startShowing() {
    auto root = std::dynamic_pointer_cast<Container>(MC.list);
    content = BaseState::symbol("cl_rewardsContent");
    // Leaves before any flag is touched, so without a look or content isComplete stays true and no
    // showing counts as running.
    if (!root || !content) return;
    isComplete = false;
    isLastStateComplete = false;
    isPaused = false;
    firstState = lastState = curState = nullptr;
    showPart(BaseState::child(MC.list, "btnClose"), false);
    for (const char* name : {"btnNext", "txtNext", "txtNextColor", "txtNextArrow"})
        showPart(BaseState::child(MC.list, name), true);
    showPart(BaseState::child(MC.list, "txtNextArrowColor"), false);
    content->setMouseChildren(true);
    stopClipsAndHide(content);
    collectionItemsContainer = std::dynamic_pointer_cast<Container>(content->getChildByName("collectionItems"));
    root->addChild(content);
    rewardCollection.reset();
    auto first = std::make_shared<RewardsState>(content);
    std::weak_ptr<UIContainer> weakSelf = weak_from_this();
    // The first scene hands over the album panel through this callback; addOtherStates later
    // passes it on to the sticker scenes.
    first->onPanel = [weakSelf](std::shared_ptr<RewardCollection> panel) {
        if (auto self = std::static_pointer_cast<RewardsDialog>(weakSelf.lock()))
            self->rewardCollection = std::move(panel);
    };
    addStateToQueue(first);
    removeListeners();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Registered before the first scene is shown, so an update that comes during its show is not
    // lost.
    userDataToken_ = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [weak](const FwEvent&) {
        auto self = std::static_pointer_cast<RewardsDialog>(weak.lock());
        if (!self) return;
        // One update is enough: a second one would append the same scenes to the chain again.
        EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, self->userDataToken_);
        self->addOtherStates();
    });
    curState->show();
}

// Gives the scene all it needs before it can be shown, then links it in. The first one becomes
// firstState, lastState and curState at once; adding B after A sets A's nextState to B, B's
// prevState to A and lastState to B.
void RewardsDialog::addStateToQueue(const BaseStatePtr& state) {
    state->MC = content;
    state->award = theAward();
    // The dialog owns the chain, so a strong reference in onComplete would form a cycle and
    // neither would be freed.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    state->onComplete = [weak] {
        if (auto self = std::static_pointer_cast<RewardsDialog>(weak.lock())) self->nextState();
    };
    if (!firstState) {
        firstState = lastState = curState = state;
        return;
    }
    lastState->nextState = state;
    state->prevState = lastState;
    lastState = state;
}

void RewardsDialog::nextState() {
    // A scene that reports its end after the popup was closed is ignored.
    if (isComplete || !curState) return;
    if (!isVisible()) {
        isPaused = true;
        return;
    }
    advance();
}

void RewardsDialog::advance() {
    if (!curState) return;
    if (curState->nextState) {
        // The old scene hides before the new one shows, as both use the same content clip.
        curState->hide();
        curState = curState->nextState;
        curState->show();
        // onClickSkip switched the button off; switching it on here means that one click hurries
        // only one scene.
        if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(BaseState::child(MC.list, "btnNext").get()))
            io->setMouseEnabled(true);
        return;
    }
    // From now on addOtherStates and onGameCenterEvent add nothing, so a late scene cannot follow
    // once Close is offered.
    isLastStateComplete = true;
    updateButtons();
}

void RewardsDialog::updateButtons() {
    const bool done = isLastStateComplete;
    showPart(BaseState::child(MC.list, "btnClose"), done);
    for (const char* name : {"btnNext", "txtNext", "txtNextArrow", "txtNextColor", "txtNextArrowColor"})
        showPart(BaseState::child(MC.list, name), !done);
    // The arrow's twin stays hidden as at the start of a showing.
    if (!done) showPart(BaseState::child(MC.list, "txtNextArrowColor"), false);
}

void RewardsDialog::addOtherStates() {
    // The chain of this showing has finished: nothing more is shown.
    if (isLastStateComplete || isComplete) return;
    GameModel* model = GameFacade::model();
    auto award = theAward();
    if (model) {
        const int level = model->userData ? model->userData->level() : Framework::user().level();
        // A previous level of NaN means it is not known and gives no level-up. Otherwise the level
        // must have risen: from 4 to 5 sets levelReached to 5, while 5 to 5 sets nothing.
        if (!std::isnan(model->levelPrevious) && level > model->levelPrevious) {
            award->levelReached = level;
            if (const LevelVO* row = LevelsModel::getInstance().row(level)) award->levelReachedCredits = row->bonus();
        }
        const std::string own = Framework::user().externalID();
        // One player can win several places: if entries 1 and 3 carry the user's own id, both of
        // their places are collected for a single scene.
        if (model->winners.isObject() || model->winners.isArray())
            for (const auto& key : model->winners.keys()) {
                const rt::Value entry = model->winners.get(key);
                if (entry.get("user").toString() == own) award->places.push_back(entry.get("place").toInt());
            }
    }
    // The order of these calls is the order on screen: level, places, sticker, and the completed
    // album only after the sticker that goes with it.
    if (award->levelReached > 0) addStateToQueue(std::make_shared<LevelUpState>(content));
    if (!award->places.empty()) addStateToQueue(std::make_shared<WinBingoState>(content));
    if (award->collectionItemId != 0) {
        addStateToQueue(std::make_shared<GotCollectionItemState>(content, rewardCollection));
        if (award->completeCollection)
            addStateToQueue(std::make_shared<CompleteCollectionState>(content, rewardCollection));
    }
    const int level = model && model->userData ? model->userData->level() : Framework::user().level();
    AchievementsManagerSlots* achievements = GameFacade::achievementsManager();
    if (level > 1 && Settings::NEW_ACHIEVEMENS_ENABLED() && Project::isA(Project::VELMARAN) && achievements && model) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        // Must be registered before updateCounters below, whose result is awaited through this
        // event.
        gameCenterToken_ =
            EventDispatcherFW::addEventListener(FwEventType::GAME_CENTER_EVENT, [weak](const FwEvent& e) {
                auto self = std::static_pointer_cast<RewardsDialog>(weak.lock());
                if (!self) return;
                EventDispatcherFW::stopListening(FwEventType::GAME_CENTER_EVENT, self->gameCenterToken_);
                self->onGameCenterEvent(e.data);
            });
        const rt::Value increases = model->achievementsData;
        // Emptied before the increases are used, so that another showing does not count them
        // again.
        model->achievementsData = rt::Value::object();
        achievements->updateCounters(increases);
    }
}

void RewardsDialog::onGameCenterEvent(const rt::Value& list) {
    // Achievements that arrive after the chain has ended are not shown.
    if (isComplete || isLastStateComplete || !list.isArray() || list.size() == 0) return;
    auto award = theAward();
    award->achievements.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value record = list.at(i);
        auto a = std::make_shared<Achievement>(record);
        const std::string field = record.get("field").toString();
        // Without a field name the achievement keeps no related counter.
        if (!field.empty()) a->relatedCounter = std::make_shared<AchievementCounter>(field, 0, 0);
        award->achievements.push_back(a);
    }
    addStateToQueue(std::make_shared<AchievementsState>(content));
}

void RewardsDialog::onClickSkip() {
    // Off until advance moves to the next scene, so repeated clicks do not skip the same scene
    // again.
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(BaseState::child(MC.list, "btnNext").get()))
        io->setMouseEnabled(false);
    if (curState) curState->skip();
}

void RewardsDialog::completeShowRewards() {
    hide();
    // Set before the teardown, so a scene that still reports its end during it gets no further
    // than the check in nextState.
    isComplete = true;
    removeListeners();
    // Timers are stopped while the chain can still be walked; once firstState is cleared, the
    // scenes can no longer be reached from here.
    for (auto s = firstState; s; s = s->nextState) s->stopTimers();
    firstState = lastState = curState = nullptr;
    if (rewardCollection) rewardCollection->stopTweens();
    rewardCollection.reset();
    if (content) {
        // Tweens inside the content are ended before it leaves the stage, so none goes on moving
        // parts that are about to be released.
        rt::tween::Tweens::killTweensInside(content.get());
        if (auto* p = content->parent()) p->removeChild(content.get());
    }
    content.reset();
}

// Writes into the shared award, so scenes queued afterwards show these values. The collection code
// is built from the hall code: "sky" gives "sky_episode1".
void RewardsDialog::generateDebugData() {
    auto award = theAward();
    award->userBingos = 4;
    award->cardsCount = 4;
    award->rewardsCredits = 40;
    award->rewardsCoins = 250;
    const bool miravoss = Project::isA(Project::MIRAVOSS);
    award->collectionItemId = miravoss ? 14 : 2;
    award->hallCode = miravoss ? "rio" : "sky";
    award->collectionCode = award->hallCode + "_episode1";
    award->completeCollection = true;
    award->levelReached = 15;
    award->levelReachedCredits = 25;
    award->places = {1, 2, 3, 4};
    award->achievements.clear();
    for (const char* code : {"four_in_a_row", "frequenter_bronze", "bingo_bronze", "discoverer_bronze"})
        award->achievements.push_back(std::make_shared<Achievement>(rt::Value::object({{"code", code}})));
}
