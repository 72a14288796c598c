/*
 * Runs the prompts that ask for a rating or carry a bonus-link text. Each setUp binds the buttons
 * to member functions through weak handles, so a press after the window is gone does nothing. The
 * two prompts with a numbered choice keep it in rating_, where 0 means none, and redraw after each
 * change. The rating prompts share one saved version string: a vote in either of them makes
 * ratedThisVersion true, which keeps the bonus-link rating prompt from being offered.
 */
#include "view/popups/promos/RatingPrompts.h"

#include "GameApi.h"
#include "GameFacade.h"
#include "controller/kassa/KassaController.h"
#include "engine/classes/Locale.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/transport/Http.h"
#include "engine/utils/GraphicUtils.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/common/Versions.h"
#include "model/game/slots/GameModel.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/BonusAnswer.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/ThankYouDialog.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinRateUsPromo{"RateUsPromo", &promoInstanceOf<RateUsPromo>};
const PromoClasses::Join joinSlotFunPromo{"SlotFunPromo", &promoInstanceOf<SlotFunPromo>};
const PromoClasses::Join joinBonusLinkRateUsPromo{"BonusLinkRateUsPromo", &promoInstanceOf<BonusLinkRateUsPromo>};
const PromoClasses::Join joinBonusLinkSharePromo{"BonusLinkSharePromo", &promoInstanceOf<BonusLinkSharePromo>};
}  // namespace

namespace {
// Changes the look only: a greyed button still takes presses, so vote and confirm check the rating
// themselves.
void greyed(const rt::vector::DisplayObjectPtr& button, bool grey) {
    if (!button) return;
    if (grey)
        button->setFilters({GraphicUtils::filterDesaturation(1, 20)});
    else
        button->setFilters({});
}

// Compares the saved version with the running one, so a vote counts until the version changes and
// the prompt may be offered again.
bool ratedThisVersion() {
    return SharedObjectManager::getData(RateUsPromo::RATED_VERSION).toString() == Versions::getVersion();
}

void storeRatedVersion() { SharedObjectManager::setData(RateUsPromo::RATED_VERSION, Versions::getVersion()); }

void openStorePage() { Http::navigateToUrl(SettingsMobile::MARKET_URL(), "_blank"); }

}  // namespace

// --- the rating prompt ---

RateUsPromo::RateUsPromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_RateUsPromo"}) {}

bool RateUsPromo::isConditionsFulfilled(const std::string&) { return Settings::MOBILE; }

void RateUsPromo::setUp() {
    // The window can be set up again, so an earlier choice is cleared before the stars are drawn.
    rating_ = 0;
    onPressNumbered("star_", 5, &RateUsPromo::setRating);
    passPresses({"btnTf"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btn", [weak] {
        if (auto self = promoOf<RateUsPromo>(weak)) self->vote();
    });
    showStars();
}

void RateUsPromo::setRating(int rating) {
    // Keeps the rating within 0 to 5: 7 becomes 5 and -2 becomes 0.
    rating_ = rating < 0 ? 0 : rating > 5 ? 5 : rating;
    Debug::log("RateUsPromo - rating " + std::to_string(rating_));
    showStars();
}

// Lights the stars up to the rating and greys the rest: with a rating of 3, stars 1 to 3 show
// "light" and stars 4 and 5 show "grey". A star or layer absent from the artwork is passed over.
void RateUsPromo::showStars() const {
    for (int i = 1; i <= 5; ++i) {
        auto star = part("star_" + std::to_string(i));
        if (!star) continue;
        if (auto light = find(star, "light")) light->setVisible(i <= rating_);
        if (auto grey = find(star, "grey")) grey->setVisible(i > rating_);
    }
    greyed(part("btn"), rating_ == 0);
}

// Records the vote before anything else opens, then branches on it: 4 or 5 stars go to the store
// page, 1 to 3 queue the thank-you dialog with the rating in its data. The bonus is requested in
// both cases.
void RateUsPromo::vote() {
    if (rating_ == 0) return;
    const int rating = rating_;
    Debug::log("RateUsPromo::vote - " + std::to_string(rating) + " stars");
    storeRatedVersion();
    PromoManager::setPromoAsCompleted(CODE);
    if (rating > 3) {
        openStorePage();
    } else {
        auto data = std::make_shared<UIContainerData>();
        data->object = rt::Value::object({{"rate", rating}});
        PopupManager::pushPopup(ThankYouDialog::QUALIFIED_NAME, data);
    }
    // The callback captures nothing of the prompt, so the answer is handled even though the prompt
    // is hidden right after the request.
    GameApi::callGame(ACTION, rt::Value::object(),
                      HttpCallback([](const rt::Value& answer) { onBonusAnswer(answer); }));
    hide();
}

// Granted reads the player again, since the bonus was added on the server. A failure is only
// logged. What remains is a refusal, and the player is told the bonus was already taken.
void RateUsPromo::onBonusAnswer(const rt::Value& answer) {
    const BonusAnswer reply = readBonusAnswer(answer);
    if (reply == BonusAnswer::Granted) {
        KassaController::updateUserData();
        return;
    }
    if (reply == BonusAnswer::Failed) {
        Debug::warn(std::string("RateUsPromo: ") + ACTION + " failed");
        return;
    }
    Message::showMessage(Locale::T("alreadyHaveBonus"), Locale::T("sorry"));
}

// --- the slot-fun prompt ---

SlotFunPromo::SlotFunPromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_SlotFunPromo"}) {}

void SlotFunPromo::setUp() {
    rating_ = 0;
    onPressNumbered("fun_", 5, &SlotFunPromo::setRating);
    passPresses({"btnTf"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    setLabel("btnTf", Locale::TEx("SlotFunPromo_btn", 500));
    onPress("btn", [weak] {
        if (auto self = promoOf<SlotFunPromo>(weak)) self->confirm();
    });
    // The clip's frame number is the current game's id; without a game model it rests on frame 1.
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(part("slotContainer"))) {
        GameModel* model = GameFacade::model();
        clip->gotoAndStop(model ? model->currentGameId() : 1);
    }
    showChoices();
}

void SlotFunPromo::setRating(int rating) {
    rating_ = rating < 0 ? 0 : rating > 5 ? 5 : rating;
    showChoices();
}

// Shows the one chosen face: a rating of 2 gives "fun_2" full alpha and the other four none, and a
// rating of 0 leaves all five transparent.
void SlotFunPromo::showChoices() const {
    // Transparent, not hidden: an unchosen face still takes its click.
    for (int i = 1; i <= 5; ++i)
        if (auto choice = part("fun_" + std::to_string(i))) choice->setAlpha(i == rating_ ? 1.0 : 0.0);
    greyed(part("btn"), rating_ == 0);
}

void SlotFunPromo::confirm() {
    // Without a choice the press is ignored and the prompt stays open.
    if (rating_ == 0) return;
    hide();
}

// --- the bonus-link prompts ---

void BonusLinkPromo::setUp() {
    setLabel("txtBasic", txtBasic);
    passPresses({"txtBasic", "txtBasicColor"});
}

void BonusLinkPromo::hide(bool fromPopupManager) {
    // The text belongs to one showing. Clearing it also makes the share prompt ineligible until a
    // caller supplies a new one.
    txtBasic.clear();
    OfferPromo::hide(fromPopupManager);
}

BonusLinkRateUsPromo::BonusLinkRateUsPromo(bool flag)
    : BonusLinkPromo(flag, QUALIFIED_NAME, {"Promos_dialog_BonusLinkRateUsPromo"}) {}

// Being on a phone with no vote for this version is required at every place. After a decline,
// "round_end" still gives true, while any other place gives false.
bool BonusLinkRateUsPromo::isConditionsFulfilled(const std::string& place) {
    if (!Settings::MOBILE || ratedThisVersion()) return false;
    // A decline holds everywhere but at a round's end, where only a vote of this version stops it.
    const bool declined = SharedObjectManager::getData(DONT_SHOW_AGAIN).toString() == "true";
    return place == "round_end" || !declined;
}

void BonusLinkRateUsPromo::setUp() {
    BonusLinkPromo::setUp();
    passPresses({"txtRate", "txtRateColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnRate", [weak] {
        if (auto self = promoOf<BonusLinkRateUsPromo>(weak)) self->rate();
    });
    onPress("btnClosed", [weak] {
        if (auto self = promoOf<BonusLinkRateUsPromo>(weak)) self->hide();
    });
}

// Stores the version first, so isConditionsFulfilled turns false from here until the version
// changes, then completes the promotion and leaves for the store page.
void BonusLinkRateUsPromo::rate() {
    storeRatedVersion();
    PromoManager::setPromoAsCompleted(CODE);
    openStorePage();
    hide();
}

BonusLinkSharePromo::BonusLinkSharePromo(bool flag)
    : BonusLinkPromo(flag, QUALIFIED_NAME, {"Promos_dialog_BonusLinkSharePromo"}) {}

// The text has to be set before showPromo, which returns at once when it is empty.
void BonusLinkSharePromo::showPromoBonusLinkShare(const std::string& message) {
    txtBasic = message;
    showPromo();
}

void BonusLinkSharePromo::showPromo() {
    // A direct call can bypass isConditionsFulfilled, so the empty text is tested here as well.
    if (txtBasic.empty()) return;
    OfferPromo::showPromo();
}

void BonusLinkSharePromo::setUp() {
    BonusLinkPromo::setUp();
    passPresses({"txtShare", "txtShareColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Nothing to share through here: the button closes the prompt.
    for (const char* name : {"btnShare", "btnClosed"})
        onPress(name, [weak] {
            if (auto self = promoOf<BonusLinkSharePromo>(weak)) self->hide();
        });
}
