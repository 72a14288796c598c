/*
 * Opens the shared invitation dialog for two promotions and completes them through a
 * social-network event rather than through the dialog itself. The token marks a promotion that is
 * already waiting, so showing it again opens the dialog without a second listener. The wait ends
 * with a successful invitation or with the object's destruction.
 */
#include "view/popups/promos/InvitePromos.h"

#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/viral/ViralResponse.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/promo/PromoManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/FwUser.h"
#include "model/promos/PromoData.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinInviteFriendsSlotsPromo{"InviteFriendsSlotsPromo",
                                                     &promoInstanceOf<InviteFriendsSlotsPromo>};
const PromoClasses::Join joinInvitePromo{"InvitePromo", &promoInstanceOf<InvitePromo>};
}  // namespace

InviteListeningPromo::~InviteListeningPromo() { stopListening(); }

void InviteListeningPromo::stopListening() {
    EventDispatcherFW::stopListening(SocialNetworkEvents::FRIENDS_INVITE_DONE, token_);
}

void InviteListeningPromo::listenAndOpen() {
    // A second listener would complete the promotion twice for one invitation.
    if (!token_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        token_ =
            EventDispatcherFW::addEventListener(SocialNetworkEvents::FRIENDS_INVITE_DONE, [weak](const FwEvent& e) {
                auto self = std::static_pointer_cast<InviteListeningPromo>(weak.lock());
                // A failed or cancelled invitation invited nobody: keep waiting for one that did.
                if (!self || !ViralResponse::fromSocial(e.data).success()) return;
                // Listening stops before the completion is reported, so an event raised during
                // that call is not taken for another success.
                self->stopListening();
                PromoManager::setPromoAsCompleted(self->code());
            });
    }
    InviteFriends::getInstance()->showAsPopup();
}

void InviteFriendsSlotsPromo::showPromo() {
    listenAndOpen();
    EmptyPromo::showPromo();
}

int InvitePromo::minBingoCount() const {
    // The default serves both when there is no record and when the record lacks the key.
    return _promoData ? _promoData->getCustomInteger("minBingoCount", MIN_BINGO_DEFAULT) : MIN_BINGO_DEFAULT;
}

bool InvitePromo::isConditionsFulfilled(const std::string&) {
    // The count must exceed the minimum: with the default of 6, a player needs at least 7 bingos.
    return SocialNetwork::hasPermission("user_friends") && Framework::user().bingoCount() > minBingoCount() &&
           !Friends::notInAppFriends().empty();
}

void InvitePromo::showPromo() {
    EmptyPromo::showPromo();
    // The conditions are checked again at the moment of showing; when they fail, the base showing
    // has run but no dialog opens. The place is ignored, so an empty one will do.
    if (isConditionsFulfilled("")) listenAndOpen();
}
