/*
 * Gives each toast its kind before it joins the stack: prepare() wires the close button, hides the
 * optional pictures and the play button, then shows and wires what the kind asks for. The branches
 * exclude each other, so the body gets at most one click handler. Clicks come back through the
 * base's onClick() and mostly end in hideInformationPopup() with the pressed button.
 */
#include "view/popups/common/InformationPopupTandrimo.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/scene/SceneLinks.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/user/User.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{InformationPopupTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<InformationPopupTandrimo>};
// The hook is static and would otherwise survive a reset of the program's state.
static const rt::StaticState::Join joinReset{"InformationPopupTandrimo",
                                             [] { InformationPopupTandrimo::openGiftCenter = nullptr; }};
static const SeamList::Join joinSeam{
    "InformationPopupTandrimo",
    [] { return StaticSeamCheck()("openGiftCenter", InformationPopupTandrimo::openGiftCenter).names(); }};

InformationPopupTandrimo::InformationPopupTandrimo(bool flag) : InformationPopup(flag, QUALIFIED_NAME) {}

void InformationPopupTandrimo::prepare(const std::shared_ptr<rt::vector::Container>& toast, const std::string& typeItem,
                                       const std::string& idUser, bool) {
    // The play button and its caption start hidden for all kinds; the "return_game" branch shows
    // them again.
    DialogArt::show(DialogArt::child(toast, "txtReturnGame"), false);
    DialogArt::show(DialogArt::child(toast, "btnReturnGame"), false);
    onClick(DialogArt::child(toast, "btnClosePopup"),
            [this](rt::vector::DisplayObject* b) { hideInformationPopup(b); });
    auto icon = DialogArt::child(toast, "typeItem");
    auto photo = DialogArt::child(toast, "photoUsers");
    auto body = DialogArt::child(toast, "btnInfoPopup");
    DialogArt::show(icon, false);
    DialogArt::show(photo, false);
    if (typeItem.empty()) {
        onClick(body, [this](rt::vector::DisplayObject* b) { hideInformationPopup(b); });
    } else if (typeItem == "photo") {
        DialogArt::show(photo, true);
        if (photo && !idUser.empty()) {
            // The id is put in the pool before the user is looked up; without a user the toast
            // keeps its photo holder but gets no picture added.
            SocialNetworkPool::addIDToPool(idUser);
            if (auto user = SocialNetworkBase::getUser(idUser, Settings::NETWORK())) user->addUserSprite(photo);
        }
        // The kind is told by comparing the shown text with the localized notice, which works
        // because the base fills in the text before calling prepare().
        if (shownText(toast) == Locale::T("hiddenProfile")) {
            onClick(body, [this](rt::vector::DisplayObject* b) { hideInformationPopup(b); });
        } else {
            onClick(body, [this](rt::vector::DisplayObject* b) {
                // The toast goes first, so it is already off the stack when the gift center opens.
                hideInformationPopup(b);
                if (openGiftCenter) openGiftCenter("CollectGift");
            });
        }
    } else if (typeItem == "return_game") {
        auto play = DialogArt::child(toast, "btnReturnGame");
        auto label = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(toast, "txtReturnGame"));
        DialogArt::show(play, true);
        if (label) {
            label->setVisible(true);
            // The caption must let the tap through to the play button.
            label->setMouseEnabled(false);
            Locale::applyText(label, rt::Value(Locale::T("PLAY_NOW!")));
        }
        onClick(play, [this](rt::vector::DisplayObject*) {
            if (auto hidePopups = SceneLinks::get().lobbyHidePopupsAndMessages) hidePopups();
            // Hides the whole stack rather than one toast, and does so even when the lobby's hook
            // is not set.
            hide();
        });
    } else {
        // The item code is used directly as the frame name; an icon that is not a movie clip stays
        // hidden.
        if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(icon)) {
            clip->setVisible(true);
            clip->gotoAndStop(typeItem);
        }
        onClick(body, [this](rt::vector::DisplayObject* b) { hideInformationPopup(b); });
    }
}
