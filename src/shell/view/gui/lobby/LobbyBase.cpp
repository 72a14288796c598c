/*
 * Builds the lobby's dialogs from a queue without blocking the screen, then announces that they
 * are ready. initializeDialogs() records the queue's length and schedules the first batch; each
 * batch schedules the next through framedDialogsInitialization() until the queue is empty, when
 * the finishing step is scheduled instead. Callbacks that act on the lobby hold it weakly, so one
 * that fires after the lobby has gone does nothing.
 */
#include "view/gui/lobby/LobbyBase.h"

#include <exception>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/PopupManager.h"
#include "model/common/LoadingProgress.h"
#include "rt/core/Runtime.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/common/AnimationsPrimary.h"
#include "view/gui/lobby/LobbyLinks.h"

LobbyBase::LobbyBase(bool flag, std::string qualifiedName)
    : EmptyUIContainerDisplayList(flag, std::move(qualifiedName)) {
    enableCommonSounds = false;
}

LobbyBase::~LobbyBase() {
    EventDispatcherFW::stopListening(FwEventType::BACK_KEY_PRESSED, backKeyToken_);
    EventDispatcherFW::stopListening(FwEventType::FRAMEWORK_DOUBLE_WINDOW, doubleWindowToken_);
}

// Needs the lobby to be owned by a shared_ptr already, so it cannot be called from the constructor
// or the destructor.
std::weak_ptr<LobbyBase> LobbyBase::weakSelf() { return std::static_pointer_cast<LobbyBase>(shared_from_this()); }

void LobbyBase::initializeDialogs() {
    // The count is fixed here because the queue shrinks as dialogs are made, and the progress is
    // measured against the starting length. With an empty list the finishing step comes on the
    // next frame and the progress is not touched.
    dialogsForInitializationCount = static_cast<int>(dialogsForInitialization.size());
    framedDialogsInitialization();
    init();
}

void LobbyBase::init() {
    // A token already held means the listener stands, so a repeated call does not add a second
    // one.
    if (backKeyToken_) return;
    std::weak_ptr<LobbyBase> weak = weakSelf();
    backKeyToken_ = EventDispatcherFW::addEventListener(FwEventType::BACK_KEY_PRESSED, [weak](const FwEvent& e) {
        if (auto self = weak.lock()) self->onBackKeyPressed(e);
    });
}

void LobbyBase::onBackKeyPressed(const FwEvent&) {}

void LobbyBase::framedDialogsInitialization() {
    if (makingDialogs_) return;  // the frame's batch takes the next one itself
    std::weak_ptr<LobbyBase> weak = weakSelf();
    if (!dialogsForInitialization.empty()) {
        NextFrameEvent([weak] {
            if (auto self = weak.lock()) self->makeDialogsForAFrame();
        });
    } else {
        NextFrameEvent([weak] {
            if (auto self = weak.lock()) self->initializeDialogsFinish();
        });
    }
}

// One dialog a frame made the start wait about a second: a frame makes as many as fit its budget.
void LobbyBase::makeDialogsForAFrame() {
    const rt::Runtime& run = rt::Runtime::current();
    const double from = run.now();
    makingDialogs_ = true;
    while (!dialogsForInitialization.empty()) {
        // The entry is copied and erased before it is made, so the queue's size already counts it
        // as done when the progress is worked out.
        LobbyDialogs::Entry next = dialogsForInitialization.front();
        dialogsForInitialization.erase(dialogsForInitialization.begin());
        deferredDialogInitialization(next);
        // The time is checked after a dialog is made, so a frame makes at least one even when that
        // one alone exceeds the budget.
        if (run.now() - from >= DIALOGS_MS_A_FRAME) break;
    }
    // The flag must drop before the call below, which would otherwise return at once and leave the
    // remaining dialogs, or the finish, unscheduled.
    makingDialogs_ = false;
    framedDialogsInitialization();
}

void LobbyBase::deferredDialogInitialization(const LobbyDialogs::Entry& dialog) {
    if (made_.count(dialog.qualifiedName)) {
        // A class standing twice is made once; the second entry only moves the bar.
        if (toldTwice_.insert(dialog.qualifiedName).second)
            Debug::log("Lobby::deferredDialogInitialization - " + dialog.qualifiedName +
                       " is already made; its second entry makes nothing");
    } else {
        // The name is recorded before the attempt, so a dialog that fails is not tried again by a
        // second entry and still appears in madeDialogs().
        made_.insert(dialog.qualifiedName);
        madeOrder_.push_back(dialog.qualifiedName);
        try {
            if ((!dialog.instance || !dialog.instance()) && !dialog.givesNone)
                Debug::error("Lobby::deferredDialogInitialization - " + dialog.qualifiedName + " was not made");
        } catch (const std::exception& e) {
            // One dialog that cannot be made does not stop the start.
            Debug::error("Lobby::deferredDialogInitialization - " + dialog.qualifiedName +
                         " could not be made: " + e.what());
        }
    }
    int total = dialogsForInitializationCount;
    // With 40 entries at the start and 10 left, 30 are done and the bar stands three quarters of
    // the way from g to h, cut to a whole number.
    int madeCount = total - static_cast<int>(dialogsForInitialization.size());
    if (total > 0) {
        double g = LoadingProgress::g_PACKS_LOAD_FINISH, h = LoadingProgress::h_DIALOG_INITIALIZED;
        Framework::setLoadingProgress(static_cast<int>(g + (h - g) * madeCount / total));
    }
    framedDialogsInitialization();
}

void LobbyBase::initializeDialogsFinish() {
    AnimationsPrimary::getInstance()->show();
    AnimationsPopups::getInstance()->show();
    LobbyLinks::get().startDeposits();
    if (!doubleWindowToken_) {
        std::weak_ptr<LobbyBase> weak = weakSelf();
        doubleWindowToken_ =
            EventDispatcherFW::addEventListener(FwEventType::FRAMEWORK_DOUBLE_WINDOW, [weak](const FwEvent& e) {
                if (auto self = weak.lock()) self->onFrameworkDoubleWindow(e);
            });
    }
    // This callback captures nothing, so the event goes out even if the lobby is destroyed before
    // the next frame.
    NextFrameEvent([] { EventDispatcherFW::dispatchEventWith(FwEventType::DIALOGS_INITIALIZED); });
}

void LobbyBase::userDataUpdated(const FwEvent&) {}

void LobbyBase::displayLobby() { show(); }

void LobbyBase::hidePopupsAndMessages() { PopupManager::hideAllPopups(); }

void LobbyBase::logOut(bool) {}
void LobbyBase::forceLogOut(std::function<void()>) {}
void LobbyBase::onFrameworkDoubleWindow(const FwEvent&) {}
