/*
 * Shows and hides popups whose artwork may still have to be downloaded. show takes the scene's
 * cast if none is active and goes on in onCastDone, which either hands the popup to PopupManager's
 * queue or puts it on screen with its effect. startMovieLoading and onMovieLoaded fetch the movie,
 * count attempts and come back into show through onSourceLoaded once the library holds the class.
 * showAfterLoading and _fromPopupManager carry the caller's wish across these asynchronous steps.
 * The callbacks hold weak pointers, so a popup destroyed in the meantime is skipped.
 */
#include "engine/display/PopupDisplayList.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/effects/FwEffects.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"PopupDisplayList", &PopupDisplayList::reset};
const SeamList::Join joinSeam{"PopupDisplayList", &PopupDisplayList::unfilled};
}  // namespace

// Callers test lookMissing before using it, so after a reset a failed show is logged but not
// passed on to the player.
void PopupDisplayList::reset() { lookMissing = nullptr; }

std::vector<std::string> PopupDisplayList::unfilled() { return StaticSeamCheck()("lookMissing", lookMissing).names(); }

PopupDisplayList::PopupDisplayList(bool flag, std::string qualifiedName, bool doCast, std::string showEffect,
                                   std::string hideEffect)
    : UIContainerDisplayList(flag, std::move(qualifiedName)) {
    castSceneLayers = {"BACKGROUND", "BACKGROUND_OVER", "PRIMARY", "PRIMARY_OVER"};
    doCastOnShow = doCast;
    if (Settings::GPU) addModalSprite(0.5);
    soundShow = "usual_popup_open";
    // On mobile the hide effect passed in is dropped: onHideEffect stays empty, and hide goes
    // straight to onHide.
    if (Settings::MOBILE) {
        useBlurForCast = false;
        useBlackoutForCast = true;
        onShowEffect = std::move(showEffect);
    } else {
        useBlurForCast = true;
        useBlackoutForCast = true;
        onShowEffect = std::move(showEffect);
        onHideEffect = std::move(hideEffect);
    }
    // A virtual call inside a constructor does not reach a subclass's override, so this name is
    // provisional until afterConstruction.
    classReference = MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME;
    sourceClasses = {classReference};
    movieName = INSTANCE_NAME;
}

PopupDisplayList::~PopupDisplayList() {
    // Needed when the popup dies between asking for the cast and hearing of it; otherwise the
    // dispatcher would keep a dead listener.
    if (waitingForCast_) EventDispatcherFW::removeEventListener(FwEventType::CAST_DONE, castToken_);
}

void PopupDisplayList::afterConstruction() {
    // The subclass's MOVIE_LIB_NAME is reachable only now: its name takes the
    // early one's place, and the classes a subclass added to the list stay.
    const std::string early = classReference;
    classReference = MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME;
    // For example {early, "Extra"} becomes {classReference, "Extra"}. If the name did not change,
    // it is erased and put back at the front.
    std::erase(sourceClasses, early);
    if (std::find(sourceClasses.begin(), sourceClasses.end(), classReference) == sourceClasses.end())
        sourceClasses.insert(sourceClasses.begin(), classReference);
    // A popup built at once whose artwork is not loaded yet fetches it now and
    // is built when it arrives: its class missing until then is no fault.
    if (persistent() && !getSkinnedClassReference(classReference, SKIN_MODIFIER())) {
        // The base's second phase is skipped on this path; onMovieLoaded makes up for it with
        // startInitialize.
        startMovieLoading(false);
        return;
    }
    UIContainerDisplayList::afterConstruction();
    if (persistent() && !MC.list) startMovieLoading(false);
}

void PopupDisplayList::setSKIN_MODIFIER(const std::string& skin) {
    if (skin == SKIN_MODIFIER()) return;
    // With the current class dropped, the lookup cannot settle for a plain class already loaded
    // when the skinned one is wanted, so the new movie gets fetched.
    dropClass(classReference);
    UIContainerDisplayList::setSKIN_MODIFIER(skin);
    std::string suffix = skin.empty() ? "" : "_" + skin;
    // The unskinned name is kept once, so suffixes do not pile up: "Shop" with skin "red" gives
    // "Shop_red", then with "blue" gives "Shop_blue", and an empty skin returns to "Shop".
    if (baseMovieName.empty()) baseMovieName = movieName;
    movieName = baseMovieName + suffix;
    classReference = MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME + suffix;
    sourceClasses.push_back(classReference);
}

void PopupDisplayList::hide(bool fromPopupManager) {
    if (!fromPopupManager && PopupManager::check(*this)) PopupManager::removePopupFromDisplayList(*this);
    // A popup that is not on screen leaves the queue above but plays no effect and does not reach
    // onHide.
    if (!isVisible()) return;
    if (onHideEffect.empty()) return onHide(fromPopupManager);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    applyEffect(onHideEffect, [weak, fromPopupManager] {
        if (auto self = std::static_pointer_cast<PopupDisplayList>(weak.lock())) self->onHide(fromPopupManager);
    });
}

void PopupDisplayList::onHide(bool fromPopupManager) {
    UIContainerDisplayList::onHide(fromPopupManager);
    onHideFunction();
}

void PopupDisplayList::show(bool fromPopupManager) {
    // Taken before anything changes, so that onCastDone can tell a first appearance from a
    // repeated show and play the effect just for the former.
    _isCurrentlyVisible = isVisible();
    _fromPopupManager = fromPopupManager;
    if (doCastOnShow && !Scene::inCast()) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        // Flag and listener must be in place before castDo, or the announcement would pass unheard
        // and the show would stop here.
        waitingForCast_ = true;
        castToken_ = EventDispatcherFW::addEventListener(FwEventType::CAST_DONE, [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<PopupDisplayList>(weak.lock())) self->onCastDone();
        });
        // The cast is taken and announced before castDo returns.
        Scene::castDo(castSceneLayers, {}, useBlurForCast, useBlackoutForCast);
        return;
    }
    onCastDone();
}

// Reached through the CAST_DONE listener or directly from show when no cast is needed. The
// listener is removed first, so a later cast taken by another popup does not show this one again.
void PopupDisplayList::onCastDone() {
    if (waitingForCast_) {
        EventDispatcherFW::removeEventListener(FwEventType::CAST_DONE, castToken_);
        waitingForCast_ = false;
    }
    // Copied before the base show: if the queue shows the popup at once, show(true) runs inside
    // that call and overwrites both members.
    bool wasVisible = _isCurrentlyVisible;
    // Handed to the queue: its own show(true), now or at its turn, runs the effect.
    bool handed = !_fromPopupManager && PopupManager::check(*this);
    UIContainerDisplayList::show(_fromPopupManager);
    if (handed) return;
    // While a download is still running, a missing look is no reason to give up, since
    // onMovieLoaded will settle the matter.
    if (!MC.list && !loadingInProgress) return giveUpShowing();
    if (!wasVisible && !onShowEffect.empty()) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        applyEffect(onShowEffect, [weak] {
            if (auto self = std::static_pointer_cast<PopupDisplayList>(weak.lock())) self->onShowFunction();
        });
        return;
    }
    onShowFunction();
}

void PopupDisplayList::showSceneChild() {
    if (!dialogList) return;
    // Placed invisible; the end of the show (or the fade's start) makes it visible.
    dialogList->setVisible(false);
    Scene::showChild(dialogList->name());
}

void PopupDisplayList::onShowFunction() {
    if (dialogList) dialogList->setVisible(true);
}

void PopupDisplayList::onHideFunction() { PopupManager::checkIsDisplayListEmpty(); }

void PopupDisplayList::showPopup(int type) {
    showType = type;
    loadAndShow();
}

void PopupDisplayList::load() { startMovieLoading(false); }
void PopupDisplayList::loadAndShow() { startMovieLoading(true); }

std::string PopupDisplayList::movieFile() const {
    // Used for log messages; getMovie is given the same path without the extension.
    return rootFolder + "/" + movieName + SourcesManager::MOVIE_EXTENSION;
}

void PopupDisplayList::startMovieLoading(bool show) {
    // Set before the lookup because onSourceLoaded reads it: if the class is already in the
    // library, the popup is shown from there and no download starts.
    showAfterLoading = show;
    if (onSourceLoaded()) return;
    // Attempts 0 to 4 may start a download; at 5 none starts until an arrival with the class sets
    // the count back to 0. During a running download a second call starts no other, but its
    // showAfterLoading is what onMovieLoaded will find.
    if (loadingAttempts < MAX_LOADING_ATTEMPTS && !loadingInProgress) {
        ++loadingAttempts;
        // Raised before the request, so that a callback arriving at once would clear it rather
        // than have it set again afterwards.
        loadingInProgress = true;
        std::weak_ptr<UIContainer> weak = weak_from_this();
        SourcesManager::getInstance().getMovie(
            rootFolder + "/" + movieName, sourceClasses,
            [weak](const SourceHandlerPtr& handler, int status) {
                if (auto self = std::static_pointer_cast<PopupDisplayList>(weak.lock()))
                    self->onMovieLoaded(handler, status);
            },
            Settings::OFFLINE_BEHAVIOR);
        return;
    }
    Debug::error("Can`t load " + movieFile());
    // With no download left to wait for, a popup that wanted the screen gives its turn up.
    if (!loadingInProgress && show) onSourceNotLoaded();
}

void PopupDisplayList::onMovieLoaded(const SourceHandlerPtr&, int status) {
    loadingInProgress = false;
    bool arrived = false;
    if (status == SourceHandler::STATUS_READY) {
        // With the flag off, onSourceLoaded merely looks the class up. The show waits until the
        // attempts are reset, a persistent look is built and the preloader is told to go.
        bool wanted = showAfterLoading;
        showAfterLoading = false;  // looked up first, shown below
        arrived = onSourceLoaded();
        showAfterLoading = wanted;
        if (arrived) {
            loadingAttempts = 0;
            if (persistent() && !MC.list) startInitialize();
        } else {
            Debug::error("PopupDisplayList::onMovieLoaded - " + movieFile() + " holds no " + classReference);
        }
    }
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER,
                                         rt::Value::object({{"action", "LOAD_POPUP_MOVIE"}}));
    if (arrived) {
        onSourceLoaded();
        return;
    }
    // Tried again while attempts remain; then the error and the queue goes on.
    if (showAfterLoading && loadingAttempts < MAX_LOADING_ATTEMPTS) {
        // From the next loop turn: the finished download is still winding up.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        rt::Runtime::current().post([weak] {
            // Checked again because the wish to show may have been withdrawn, or another download
            // started, before this turn came.
            if (auto self = std::static_pointer_cast<PopupDisplayList>(weak.lock()))
                if (self->showAfterLoading && !self->loadingInProgress) self->startMovieLoading(true);
        });
        return;
    }
    if (loadingAttempts >= MAX_LOADING_ATTEMPTS) Debug::error("Can`t load " + movieFile());
    // A load that did not ask for a show ends here after one failed attempt, without a retry.
    onSourceNotLoaded();
}

// Tells whether the library holds the class, possibly under a less specific skin name, and shows
// the popup if that was asked for. A show that came from the queue is repeated only if the popup
// still has a place there (index not -1).
bool PopupDisplayList::onSourceLoaded() {
    LibraryClassPtr cls = getSkinnedClassReference(MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME, SKIN_MODIFIER());
    if (!cls) return false;
    if (showAfterLoading && (!_fromPopupManager || PopupManager::getIndex(*this) != -1))
        show(PopupManager::check(*this));
    return true;
}

void PopupDisplayList::onSourceNotLoaded() {
    Debug::error("Can't show " + qualifiedClassName() + ". Movie not loaded.");
    PopupManager::removePopupFromDisplayList(*this);
    // The player hears of a failure just when a show was wanted; a failed preload stays in the
    // log.
    if (showAfterLoading && lookMissing) lookMissing(qualifiedClassName());
}

void PopupDisplayList::giveUpShowing() {
    // The missing class has been reported (once per popup) by the look's making.
    if (dialogList) {
        dialogList->setVisible(false);
        Scene::hideChild(dialogList->name());
    }
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER,
                                         rt::Value::object({{"action", "LOAD_POPUP_MOVIE"}}));
    // Out of the queue, the hide announced (the queue goes on), and the cast let go once the queue is empty.
    PopupManager::removePopupFromDisplayList(*this);
    // The base version is called by name because this class's hide returns early for an invisible
    // popup, which would leave the hide event unsent and the resize listener attached. Passing
    // true avoids a second removal from the queue.
    UIContainer::hide(true);
    onHideFunction();
    if (lookMissing) lookMissing(qualifiedClassName());
}

void PopupDisplayList::onResize() {
    if (Settings::GPU && dialogList) {
        // The old modal sprite goes first, so repeated resizes do not stack backdrops; the new one
        // keeps the same alpha.
        if (auto modal = dialogList->getChildByName(MODAL_SPRITE)) dialogList->removeChild(modal.get());
        addModalSprite(_modalAlpha);
    }
    UIContainerDisplayList::onResize();
}

void PopupDisplayList::applyEffect(const std::string& effect, std::function<void()> done) {
    FwEffects::applyEffect(effect, *this, std::move(done));
}
