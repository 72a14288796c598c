/*
 * Tells the player about updates and failed connections. Update notices go to the application's
 * own dialog through the updateDialog hook once the framework is ready, and before that to a
 * MobileMessage box over a dark fader. Connection errors use the message box in either case, with
 * a retry function behind the button. The fader, the hooks and a generation counter are static and
 * outlive single calls, so reset deals with each of them.
 */
#include "view/gui/mobile/MobilePopups.h"

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/Http.h"
#include "framework/ApplicationDimensions.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Stage.h"
#include "view/gui/mobile/MobileArt.h"
#include "view/gui/mobile/MobileMessage.h"

namespace {
std::shared_ptr<rt::vector::Sprite>& faderRef() {
    static std::shared_ptr<rt::vector::Sprite> f;
    return f;
}
uint64_t gGeneration = 0;  // an offer shown again after a reset never lands
const rt::StaticState::Join joinReset{"MobilePopups", &MobilePopups::reset};
// One list of the replaceable functions serves both the names given to SeamList and the clearing
// in reset, so a new hook belongs here.
StaticSeamCheck hooks() {
    return StaticSeamCheck()("updateDialog", MobilePopups::updateDialog)("onSetupErrorFunction",
                                                                         MobilePopups::onSetupErrorFunction);
}
const SeamList::Join joinSeam{"MobilePopups", [] { return hooks().names(); }};

void openStore() { Http::navigateToUrl(rt::Value(SettingsMobile::MARKET_URL()), "_blank"); }

// The application's own update dialog once it is ready (true); else the fader goes up for the message box (false).
bool inUpdateDialog(bool critical, const std::function<void()>& update, const std::function<void()>& later) {
    // Both are needed: the hook may be set before the application can show a dialog, or be absent
    // when it can.
    if (!Framework::applicationIsReady || !MobilePopups::updateDialog) {
        MobilePopups::faderShow();
        return false;
    }
    MobilePopups::updateDialog(critical, update, later);
    return true;
}
}  // namespace

void MobilePopups::faderShow() {
    auto& f = faderRef();
    if (!f) {
        f = rt::vector::make<rt::vector::Sprite>();
        f->setName("MobilePopupsFader");
        double w = Framework::dimensions().stageWidth(), h = Framework::dimensions().stageHeight();
        // If either size is missing, both are replaced, so width and height come from the same
        // source. The negated test also catches NaN.
        if (!(w > 0) || !(h > 0)) w = MobileArt::fullWidth(), h = MobileArt::fullHeight();
        f->graphics().beginFill(0x000000, 0.7);
        f->graphics().drawRect(0, 0, w, h);
        f->graphics().endFill();
    }
    auto* stage = MobileArt::stage();
    // Without a stage the fader is still built and kept, and a later call adds it; one already on
    // a stage is not added again.
    if (stage && !f->stage()) stage->addChild(f);
}

void MobilePopups::faderHide() {
    auto& f = faderRef();
    if (!f || !f->stage()) return;
    if (f->parent()) f->parent()->removeChild(f.get());
    // Dropped rather than kept, so the next show measures the screen anew.
    f.reset();
}

const std::shared_ptr<rt::vector::Sprite>& MobilePopups::fader() { return faderRef(); }

void MobilePopups::needCriticalUpdate(std::function<void()> callback) {
    Statistic::flurryEvent("updateCritical", rt::Value::object());
    auto update = [callback] {
        Statistic::flurryEvent("updateCriticalYes", rt::Value::object());
        openStore();
        if (callback) callback();
    };
    // No "later" function is passed, because a critical update cannot be put off.
    if (inUpdateDialog(true, update, nullptr)) return;
    // The box has to stay after the press: the player comes back from the store to the same
    // message and can open the store again.
    MobileMessage::hideAfterButtonPressed = false;
    MobileMessage::showMessage("update_n_go", "need_update", "update_now", update);
}

void MobilePopups::clientUpdateAvailable(std::function<void()> callbackOk, std::function<void()> callbackNo) {
    Statistic::flurryEvent("updateAvailable", rt::Value::object());
    uint64_t gen = gGeneration;
    auto update = [callbackOk, callbackNo, gen] {
        Statistic::flurryEvent("updateAvailableYes", rt::Value::object());
        openStore();
        faderHide();
        if (callbackOk) {
            callbackOk();
        } else {
            // Without callbackOk the offer is repeated. It waits for the next frame because
            // MobileMessage removes its boxes and clears its callbacks after this function
            // returns, which would take a box shown here with them. The generation is compared
            // then: an offer made at 3 is dropped if a reset has raised it to 4.
            NextFrameEvent([callbackOk, callbackNo, gen] {
                if (gen == gGeneration) clientUpdateAvailable(callbackOk, callbackNo);
            });
        }
    };
    auto later = [callbackNo] {
        faderHide();
        if (callbackNo) callbackNo();
    };
    if (inUpdateDialog(false, update, later)) return;
    MobileMessage::showMessageYesNo("update_n_go", "need_update", "update_now", update, "continue", later);
}

void MobilePopups::onSetupError() {
    if (suppressConnectionErrorMessage) return;
    MobileMessage::showMessage("message", "connection_problem", "try_again", [] {
        // The hook is read at the press, not when the message appears, so one set in between is
        // used.
        if (onSetupErrorFunction) onSetupErrorFunction();
    });
}

void MobilePopups::onServerNotReachable() {
    // Unlike onSetupError, this message does not heed suppressConnectionErrorMessage.
    MobileMessage::showMessage("message", "menu_faild_connect_msg", "try_again", [] {
        if (onSetupErrorFunction) onSetupErrorFunction();
    });
}

void MobilePopups::onConnectToFacebookError() {
    // The fader covers the screen before the preloader is told to hide, and stays until the player
    // presses "ok".
    faderShow();
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER,
                                         rt::Value::object({{"action", SocialNetwork::PRELOADER_ACTION}}));
    MobileMessage::showMessage("oops", "cannot_connect_to_facebook", "ok", [] { faderHide(); });
}

void MobilePopups::onConnectionError(std::function<void()> tryAgain) {
    if (suppressConnectionErrorMessage) return;
    MobileMessage::showMessage("message", "connection_problem", "try_again", std::move(tryAgain));
}

void MobilePopups::reset() {
    auto& f = faderRef();
    // This also detaches a fader whose parent is off the stage, which faderHide would leave alone.
    if (f && f->parent()) f->parent()->removeChild(f.get());
    f.reset();
    hooks().clear();
    suppressConnectionErrorMessage = false;
    // The counter only ever grows; set back to 0, it could match the number held by an offer from
    // before the reset.
    ++gGeneration;
}
