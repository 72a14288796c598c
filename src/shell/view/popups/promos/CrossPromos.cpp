/*
 * Sends the player out of the game to an address taken from the promotion's record. The
 * cross-promotions share one play button and one handler, and differ in name, code and artwork;
 * the store window binds one button per store. Both handlers mark the promotion completed and hide
 * the window.
 */
#include "view/popups/promos/CrossPromos.h"

#include "engine/debug/Debug.h"
#include "engine/promo/PromoManager.h"
#include "engine/transport/Http.h"
#include "engine/utils/ObjectUtils.h"
#include "model/common/Settings.h"
#include "model/promos/PromoData.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
// The text is the key for looking up the class, so it must stay equal to the class name the
// scheduler uses.
const PromoClasses::Join joinCrossPdrPromo{"CrossPdrPromo", &promoInstanceOf<CrossPdrPromo>};
const PromoClasses::Join joinCrossVelmaranPromo{"CrossVelmaranPromo", &promoInstanceOf<CrossVelmaranPromo>};
const PromoClasses::Join joinPlayMobilePromo{"PlayMobilePromo", &promoInstanceOf<PlayMobilePromo>};
}  // namespace

namespace {
// The record's setting as an address; "" when missing.
std::string settingOf(const std::shared_ptr<PromoData>& data, const std::string& name) {
    // Covers both a promotion without a record and a record without this setting, so callers need
    // no null check.
    if (!data || !data->hasCustomSetting(name)) return "";
    return ObjectUtils::textOf(data->getCustomSetting(name));
}
}  // namespace

// --- the cross-promotions ---

void CrossPromo::setUp() {
    passPresses({"txtPlay"});
    // The label's inner text fields no longer receive the mouse themselves.
    if (auto* label = dynamic_cast<rt::vector::Container*>(part("txtPlay").get())) label->setMouseChildren(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnPlay", [weak] {
        if (auto self = promoOf<CrossPromo>(weak)) self->play();
    });
}

void CrossPromo::play() {
    const std::string url = settingOf(_promoData, URL);
    Debug::log("CrossPromo - " + code() + ": play " + url);
    Http::navigateToUrl(url);
    PromoManager::setPromoAsCompleted(code());
    hide();
}

CrossPdrPromo::CrossPdrPromo(bool flag) : CrossPromo(flag, QUALIFIED_NAME, {"Promos_dialog_CrossPdrPromo"}) {}

CrossVelmaranPromo::CrossVelmaranPromo(bool flag)
    : CrossPromo(flag, QUALIFIED_NAME, {"Promos_dialog_CrossVelmaranPromo"}) {}

// --- the store links ---

PlayMobilePromo::PlayMobilePromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_PlayMobilePromo"}) {
    armsClosedButton = true;
}

bool PlayMobilePromo::isConditionsFulfilled(const std::string&) { return !Settings::MOBILE; }

void PlayMobilePromo::setUp() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // One name serves as both button and setting: a press on "amazon" opens the address stored
    // under "amazon".
    for (const char* store : STORES)
        onPress(store, [weak, name = std::string(store)] {
            if (auto self = promoOf<PlayMobilePromo>(weak)) self->openStore(name);
        });
}

void PlayMobilePromo::openStore(const std::string& store) {
    // Completion does not depend on the address: a store without one still completes and hides the
    // promotion, only no page opens.
    PromoManager::setPromoAsCompleted(CODE);
    const std::string url = settingOf(_promoData, store);
    if (!url.empty()) Http::navigateToUrl(url);
    hide();
}
