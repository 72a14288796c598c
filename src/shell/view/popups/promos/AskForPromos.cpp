/*
 * Runs the promotions that ask friends for help, all through one shared friends picker. A
 * promotion prepares the picker's lists, hands it a callback for the chosen receivers and puts the
 * picker's look into its own window; the choice then goes out as a help request, whose answer
 * closes the window and may complete the promotion. Because the picker outlives each window, its
 * callbacks hold weak pointers and its close handler is cleared whenever a window opens or closes.
 * Lists must be prepared before friends are counted.
 */
#include "view/popups/promos/AskForPromos.h"

#include "Framework.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSenderResponse.h"
#include "controller/social/PermissionsManager.h"
#include "controller/viral/ViralManager.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/FwUser.h"
#include "model/promos/PromoData.h"
#include "rt/vector/MovieClip.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/promos/GiftRequestInviteDialog.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinAskForCoinsPromo{"AskForCoinsPromo", &promoInstanceOf<AskForCoinsPromo>};
const PromoClasses::Join joinAskForCreditsPromo{"AskForCreditsPromo", &promoInstanceOf<AskForCreditsPromo>};
const PromoClasses::Join joinAskForBoostersPromo{"AskForBoostersPromo", &promoInstanceOf<AskForBoostersPromo>};
}  // namespace

using namespace friendart;

// The picker is the shared instance, so its lists, send callback and close handler are common to
// the promotions using it.
AskForPromo::AskForPromo(bool flag, std::string qualifiedName)
    : PromoPopup(flag, std::move(qualifiedName)), picker_(GiftRequestInviteDialog::getInstance()) {}

void AskForPromo::afterConstruction() {
    PromoPopup::afterConstruction();
    // The picker's look and cell come in the window's own file when the library is not loaded yet.
    sourceClasses.push_back(GiftRequestInviteDialog::SYMBOL);
    sourceClasses.push_back(GiftRequestInviteDialog::CELL_SYMBOL);
}

// The event dispatcher holds the friends listener, not this object, so it has to be taken off
// here.
AskForPromo::~AskForPromo() {
    cancelArming();
    stopWaitingForFriends();
}

// Checking has a side effect: it prepares the picker's list of friends not yet asked. That must
// come first, since ownCondition() may count those friends. The argument is not used.
bool AskForPromo::isConditionsFulfilled(const std::string&) {
    picker_->prepareFriendsLists(GiftRequestInviteDialog::FRIENDS_NOT_HELP_REQUESTED);
    return ownCondition();
}

// Gives the picker its list and the send callback, replacing whichever promotion had them before.
// The callback does nothing once this promotion is gone.
void AskForPromo::handOver() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    picker_->updateDialog(GiftRequestInviteDialog::FRIENDS_NOT_HELP_REQUESTED,
                          [weak](std::vector<std::string>& receivers) {
                              if (auto self = std::static_pointer_cast<AskForPromo>(weak.lock()))
                                  self->doSend(receivers);
                          });
}

// The condition is checked again at the moment of showing, and if it no longer holds nothing
// appears.
void AskForPromo::showPromo() {
    if (!isConditionsFulfilled("")) return;
    handOver();
    PromoPopup::showPromo();
}

// Asks for the friends permission, then waits for the picker's lists, and onFriendsPrepared()
// decides whether the window opens. A refusal ends in a message, and ownCondition() is not
// consulted on the way.
void AskForPromo::showPromoPopup() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    PermissionsManager::requestPermission("user_friends", [weak](bool granted) {
        auto self = std::static_pointer_cast<AskForPromo>(weak.lock());
        if (!self) return;
        if (!granted) {
            InformationPopup::getInstance()->showInformationPopup(Locale::T("giftCenterNoUsersToSendHelp"));
            return;
        }
        // A preparation that fails leaves this waiting for the next one that finishes.
        if (!self->friendsToken_)
            self->friendsToken_ = EventDispatcherFW::addEventListener(
                GiftRequestInviteDialog::EVENT_FRIENDS_LOADED, [weak](const FwEvent&) {
                    if (auto s = std::static_pointer_cast<AskForPromo>(weak.lock())) s->onFriendsPrepared();
                });
        // Starts after the listener is in place, so lists that finish during this call are noticed
        // too. The token check above keeps repeated calls from adding a second listener.
        self->picker_->prepareFriendsLists(GiftRequestInviteDialog::FRIENDS_NOT_HELP_REQUESTED);
    });
}

void AskForPromo::stopWaitingForFriends() {
    EventDispatcherFW::stopListening(GiftRequestInviteDialog::EVENT_FRIENDS_LOADED, friendsToken_);
}

// The listener goes first, so that later preparations of the shared picker do not open the window
// again. With nobody left to ask, a story is published and a message takes the window's place.
void AskForPromo::onFriendsPrepared() {
    stopWaitingForFriends();
    if (picker_->getFriendsCount() > 0) {
        handOver();
        PromoPopup::showPromoPopup();
        return;
    }
    ViralManager::publishStory("need", kind(), nullptr, false, qualifiedClassName());
    InformationPopup::getInstance()->showInformationPopup(Locale::T("giftCenterNoUsersToSendHelp"));
}

void AskForPromo::initialize(const rt::vector::DisplayObjectPtr& mc,
                             const std::shared_ptr<rt::vector::Container>& customSprite) {
    // The base has to run first, as MC.list is read right after it.
    PromoPopup::initialize(mc, customSprite);
    auto window = std::dynamic_pointer_cast<rt::vector::Container>(MC.list);
    auto look = picker_->dataMC();
    if (!window) return;
    if (!look) return Debug::warn("AskForPromo - the friends picker has no look");
    while (window->numChildren() > 0) window->removeChildAt(0);
    // The look is one shared object that other users may have moved, scaled or hidden, so its
    // state is set rather than assumed.
    look->setPosition(0, 0);
    look->setScaleX(1);
    look->setScaleY(1);
    look->setVisible(true);
    window->addChild(look);
    // The look may have come with this window's file, after the picker was handed its lists.
    handOver();
    DialogArt::applyText(picker_->part("txtTitle1"), Locale::T(titleToken()));
    DialogArt::applyText(picker_->part("txtTitle2"), Locale::T(titleToken()));
    if (auto item = std::dynamic_pointer_cast<rt::vector::MovieClip>(picker_->part("item")))
        item->gotoAndStop(itemFrame());
    DialogArt::show(picker_->part("btnPage2"), true);
    // The window starts without a close handler; onShowFunction() installs one after a delay.
    picker_->onClose = nullptr;
}

void AskForPromo::onShowFunction() {
    PromoPopup::onShowFunction();
    Debug::log("AskForPromo - the window of " + code() + " is shown");
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Until the timer fires the picker has no close handler, so a close request in the first
    // moments has no effect. The window may be hidden or gone by then, hence the check inside.
    armTimer_.once(CLOSE_ARMING_MS, [weak] {
        auto self = std::static_pointer_cast<AskForPromo>(weak.lock());
        if (!self || !self->isVisible()) return;
        self->picker_->onClose = [weak] {
            if (auto s = std::static_pointer_cast<AskForPromo>(weak.lock())) s->hidePopup();
        };
    });
}

// A handler alone proves little on a shared picker, so the timer must also have run out and this
// window must be visible.
bool AskForPromo::closeArmed() const { return !armTimer_.pending() && picker_->onClose && isVisible(); }

void AskForPromo::hidePopup() {
    picker_->onClose = nullptr;
    Debug::log("AskForPromo - the window of " + code() + " is closed");
    hide();
}

void AskForPromo::cancelArming() { armTimer_.stop(); }

// The timer is stopped before anything else, or it could install a handler for a window that is
// closing.
void AskForPromo::hide(bool fromPopupManager) {
    cancelArming();
    picker_->onClose = nullptr;
    PromoPopup::hide(fromPopupManager);
}

// The ids are copied before the list is cleared, because `receivers` refers to the caller's own
// list and clearing it empties the selection there.
void AskForPromo::doSend(std::vector<std::string>& receivers) {
    rt::Value to = rt::Value::array();
    for (const auto& id : receivers) to.push(id);
    receivers.clear();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    MessageCenter::sendHelpRequest(
        to, kind(), 1,
        [weak](const MessageSenderResponse& r) {
            if (auto self = std::static_pointer_cast<AskForPromo>(weak.lock())) self->onSent(r);
        },
        true, true, qualifiedClassName());
}

void AskForPromo::onSent(const MessageSenderResponse& result) {
    // The user may have closed the window while the request was on its way. An open one closes
    // whatever the result is.
    if (isVisible()) hide();
    // items() is checked for null before its size is read. A successful answer with an empty list
    // closes the window but leaves the promotion uncompleted.
    const auto* reached = result.receivers.items();
    // Only a request that reached somebody has done what the promotion asked.
    if (!completesAfterSending() || !result.succeeded() || !reached || reached->empty()) return;
    PromoManager::setPromoAsCompleted(code());
}

// The promotion's data can set its own limit; without data the default applies.
int AskForBoostersPromo::maxBoostersCount() const {
    return _promoData ? _promoData->getCustomInteger("maxBoostersCount", MAX_BOOSTERS_DEFAULT) : MAX_BOOSTERS_DEFAULT;
}

// The limit itself is excluded: with a maximum of 3, a player with 2 boosters may ask and one with
// 3 may not. The friend count relies on the lists isConditionsFulfilled() has just prepared.
bool AskForBoostersPromo::ownCondition() {
    return Framework::user().powerUpsCount() < maxBoostersCount() && picker()->getFriendsCount() > 0;
}
