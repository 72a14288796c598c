/*
 * Three ways out of the popup, each ending in hide(): a plain close, an exchange of the stored
 * collection code through the profile's collection page, and a share that sends a guest to the
 * connect prompt instead of publishing.
 */
#include "view/popups/common/GotCollectionDialog.h"

#include "controller/viral/Virality.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "view/popups/common/profile/ProfilePageCollection.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{GotCollectionDialog::QUALIFIED_NAME, &GotCollectionDialog::instance};

void GotCollectionDialog::onContinueClick() { hide(); }

void GotCollectionDialog::onExchangeClick() {
    // Without a page nothing is exchanged, yet the popup still closes.
    if (auto page = ProfilePageCollection::getInstance()) page->exchangeCollection(_collectionCode);
    hide();
}

void GotCollectionDialog::onShareClick() {
    if (SocialNetworkBase::isGuest()) {
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
    } else {
        Virality::publishCompleteCollection(_collectionCode, QUALIFIED_NAME);
    }
    hide();
}
