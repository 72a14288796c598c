/*
 * Runs the promotions that lead the player out of the game's own windows: to the network
 * connection, the host page's like prompt, the community page and the gift center. Where a
 * promotion waits for an outside event, it registers a listener before it triggers the action,
 * keeps the token in a member so that a repeated show or press adds no second listener, and
 * removes it both in the handler and in the destructor. Handlers hold weak pointers, so an event
 * that arrives after the promotion is gone does nothing. Completion is reported to PromoManager
 * under the class's CODE.
 */
#include "view/popups/promos/SocialPromos.h"

#include "Framework.h"
#include "GameApi.h"
#include "SocialNetwork.h"
#include "controller/kassa/KassaController.h"
#include "controller/messages/MessageCenter.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/Http.h"
#include "engine/user/FwUser.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "model/promos/PromoData.h"
#include "rt/vector/Container.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/promos/BonusAnswer.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
// The string key is the class name; completion uses the separate CODE, so the two must not be
// swapped.
const PromoClasses::Join joinConnectToFacebookRewardPromo{"ConnectToFacebookRewardPromo",
                                                          &promoInstanceOf<ConnectToFacebookRewardPromo>};
const PromoClasses::Join joinConnectToFacebookPromo{"ConnectToFacebookPromo", &promoInstanceOf<ConnectToFacebookPromo>};
const PromoClasses::Join joinLikePromo{"LikePromo", &promoInstanceOf<LikePromo>};
const PromoClasses::Join joinCommunityPromo{"CommunityPromo", &promoInstanceOf<CommunityPromo>};
const PromoClasses::Join joinGiftCenterPromo{"GiftCenterPromo", &promoInstanceOf<GiftCenterPromo>};
const PromoClasses::Join joinReceivedGiftPromo{"ReceivedGiftPromo", &promoInstanceOf<ReceivedGiftPromo>};
}  // namespace

namespace {
// The form for the amount of a token whose text holds three forms split by "|".
std::string pluralWord(const char* token, int amount) {
    // For "a|b|c" the loop finds bars at 1 and 3 and stores "a" and "b", and the push after it
    // stores the tail "c". A text without bars still yields one form, so front() always has an
    // element, and that text is returned whatever the amount is.
    const std::string text = Locale::T(token);
    std::vector<std::string> forms;
    size_t from = 0;
    for (size_t bar; (bar = text.find('|', from)) != std::string::npos; from = bar + 1)
        forms.push_back(text.substr(from, bar - from));
    forms.push_back(text.substr(from));
    if (forms.size() != 3) return forms.front();
    return Locale::declOfNum(amount, {forms[0], forms[1], forms[2]});
}

}  // namespace

// --- the connect reward ---

ConnectToFacebookRewardPromo::ConnectToFacebookRewardPromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {SYMBOL}) {
    armsClosedButton = true;
}

ConnectToFacebookRewardPromo::~ConnectToFacebookRewardPromo() { stopListening(); }

bool ConnectToFacebookRewardPromo::isConditionsFulfilled(const std::string&) { return SocialNetwork::isGuest(); }

// Without promo data the totals keep their earlier values, which are 0 on a new instance. setUp
// writes these members into the labels, so a later change to them does not reach the labels by
// itself.
void ConnectToFacebookRewardPromo::show(bool fromPopupManager) {
    // Read before the look is built, which may happen inside the base show.
    if (_promoData) {
        totalCredits_ = _promoData->getCustomInteger("credits", totalCredits_);
        totalBoosters_ = _promoData->getCustomInteger("boosters", totalBoosters_);
    }
    OfferPromo::show(fromPopupManager);
}

void ConnectToFacebookRewardPromo::setUp() {
    setLabel("countCredits", std::to_string(totalCredits_));
    setLabel("txtCredits", pluralWord("credits", totalCredits_));
    setLabel("countBoosters", std::to_string(totalBoosters_));
    setLabel("txtBoosters", pluralWord("boosters", totalBoosters_));
    setLabel("logo", Locale::T("loginFacebookAndGet"));
    passPresses({"logo", "logoColor", "txtClaim"});
    // Keeps the objects nested in the label from becoming mouse targets of their own. The cast
    // gives null for an absent part or one that is no container, and the step is then skipped.
    if (auto* label = dynamic_cast<rt::vector::Container*>(part("txtClaim").get())) label->setMouseChildren(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnClaim", [weak] {
        if (auto self = promoOf<ConnectToFacebookRewardPromo>(weak)) self->onClaimClicked();
    });
}

// The listener is in place before changeNetwork is called, so a change announced during that very
// call is still heard. A second press while waiting asks for the network again but does not
// register twice.
void ConnectToFacebookRewardPromo::onClaimClicked() {
    Debug::log("ConnectToFacebookRewardPromo::onClaimClicked");
    if (!changed_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        changed_ = SocialNetwork::addEventListener(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, [weak](const FwEvent&) {
            if (auto self = promoOf<ConnectToFacebookRewardPromo>(weak)) self->onNetworkChanged();
        });
    }
    SocialNetwork::changeNetwork("fb");
}

// The promotion is completed as soon as the network changes, before the server answers, so a
// refused or failed bonus does not reopen it here. Listening stops before the request, which keeps
// a further change event from asking for the bonus again.
void ConnectToFacebookRewardPromo::onNetworkChanged() {
    PromoManager::setPromoAsCompleted(CODE);
    stopListening();
    // The amounts are copied into the callback because the answer can arrive after the window has
    // been hidden or destroyed; onBonusAnswer is static for the same need.
    const int credits = totalCredits_, boosters = totalBoosters_;
    GameApi::callGame(ACTION, rt::Value::object(), HttpCallback([credits, boosters](const rt::Value& answer) {
                          onBonusAnswer(answer, credits, boosters);
                      }));
    hide();
}

void ConnectToFacebookRewardPromo::stopListening() {
    EventDispatcherFW::stopListening(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, changed_);
}

void ConnectToFacebookRewardPromo::onBonusAnswer(const rt::Value& answer, int credits, int boosters) {
    const BonusAnswer reply = readBonusAnswer(answer);
    if (reply == BonusAnswer::Granted) {
        // The same refresh is handed over for both of the message's callbacks, so either one reads
        // the player's data again.
        const auto refresh = [] {
            Debug::log(RELOAD_LOG);
            KassaController::updateUserData();
        };
        Message::showMessage(Locale::TEx("awardedCreditBooster", credits, boosters), "", refresh, refresh);
        return;
    }
    // A failed request says nothing about the bonus, so it is logged and the player is not told
    // that the bonus was already taken.
    if (reply == BonusAnswer::Failed) {
        Debug::warn(std::string("ConnectToFacebookRewardPromo: ") + ACTION + " failed");
        return;
    }
    Message::showMessage(Locale::T("alreadyHaveBonus"), Locale::T("sorry"));
}

// --- the connect invitation ---

ConnectToFacebookPromo::~ConnectToFacebookPromo() {
    EventDispatcherFW::stopListening(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, changed_);
}

bool ConnectToFacebookPromo::isConditionsFulfilled(const std::string&) { return SocialNetwork::isGuest(); }

// The order matters: the listener must exist before the invitation is requested, or a change made
// at once would leave the promotion uncompleted. This class shows no window and depends on a
// listener of the dispatched event to open the invitation.
void ConnectToFacebookPromo::showPromo() {
    EmptyPromo::showPromo();
    if (!changed_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        changed_ = SocialNetwork::addEventListener(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, [weak](const FwEvent&) {
            auto self = promoOf<ConnectToFacebookPromo>(weak);
            if (!self) return;
            PromoManager::setPromoAsCompleted(CODE);
            EventDispatcherFW::stopListening(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, self->changed_);
        });
    }
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
}

// --- the like prompt ---

bool LikePromo::isConditionsFulfilled(const std::string&) {
    const rt::Value counters = Framework::user().get("achievementsCounters");
    // Missing counters or a missing "like" entry count as not liked. With "like" at 1 the
    // promotion is refused; at 0 the answer depends on pushAllPopups alone.
    if (counters.isObject() && counters.has("like") && counters.get("like").toNumber() > 0) return false;
    return !PopupManager::pushAllPopups;
}

void LikePromo::showPromo() {
    if (!Settings::MOBILE) Framework::fullscreenModeOff();
    // The flag stands in for a window, since the prompt belongs to the host page; isVisible
    // reports it until hide clears it.
    _visible = true;
    EmptyPromo::showPromo();
    ExternalInterfaceManager::call(HOST_CALL);
}

void LikePromo::hide(bool fromPopupManager) {
    Framework::fullscreenModeOff();
    _visible = false;
    (void)fromPopupManager;  // nothing of its own is on screen
}

void LikePromo::completePromo() {
    rt::Value counters = Framework::user().get("achievementsCounters");
    if (counters.isObject() && counters.has("like")) {
        // The change is made on a deep copy and stored through set, so the user's counters are
        // replaced in one step. The value is set to 1 rather than increased, which is enough for
        // isConditionsFulfilled to refuse the promotion afterwards. Without a "like" entry nothing
        // is recorded, yet the promotion still completes.
        counters = counters.deepCopy();
        counters.set("like", 1);
        Framework::user().set("achievementsCounters", counters);
    }
    PromoManager::setPromoAsCompleted(CODE);
}

// --- the community page ---

void CommunityPromo::onBannerClicked() {
    const std::string address = Settings::COMMUNITY();
    // Without an address the promotion stays uncompleted. With one, opening the page is what
    // completes it, whatever the player does there.
    if (address.empty()) {
        Debug::log("CommunityPromo - no community address");
        return;
    }
    Http::navigateToUrl(address, "_blank");
    PromoManager::setPromoAsCompleted(CODE);
}

// --- the gift center ---

GiftCenterPromo::~GiftCenterPromo() { EventDispatcherFW::stopListening(FwEventType::MESSAGES_UPDATED, updated_); }

// The first mail update after the show completes the promotion; the handler does not look at what
// caused it. Listening begins before the tab opens, so an update set off by opening it counts too.
void GiftCenterPromo::showPromo() {
    if (!updated_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        updated_ = EventDispatcherFW::addEventListener(FwEventType::MESSAGES_UPDATED, [weak](const FwEvent&) {
            auto self = promoOf<GiftCenterPromo>(weak);
            if (!self) return;
            EventDispatcherFW::stopListening(FwEventType::MESSAGES_UPDATED, self->updated_);
            PromoManager::setPromoAsCompleted(CODE);
        });
    }
    GiftCenterDialog::getInstance()->openTab(GiftCenterDialog::SEND_GIFT);
    EmptyPromo::showPromo();
}

bool ReceivedGiftPromo::isConditionsFulfilled(const std::string&) { return MessageCenter::getCounter("gift") > 0; }

void ReceivedGiftPromo::showPromo() {
    EmptyPromo::showPromo();
    // Checked again because the mail may have been collected between scheduling and showing. The
    // base show runs in either case, and the place argument is ignored, so an empty one will do.
    if (isConditionsFulfilled("")) GiftCenterDialog::getInstance()->openTab(GiftCenterDialog::COLLECT_GIFT);
}
