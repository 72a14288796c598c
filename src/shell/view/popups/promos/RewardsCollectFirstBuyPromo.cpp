/*
 * Collects the first-purchase reward and plays its flight to the status bar. A press on either
 * button sends the request, and onReply decides between flights, a plain close and completion.
 * After a granted reward the first flight to land calls endStep, which waits for fresh player data
 * before it completes the promotion and hides. The flag showedFlyAnimation_ marks that stretch: it
 * blocks a second start and lets only one end through.
 */
#include "view/popups/promos/RewardsCollectFirstBuyPromo.h"

#include "Framework.h"
#include "GameApi.h"
#include "controller/kassa/KassaController.h"
#include "engine//billing/DepositsList.h"
#include "engine/debug/Debug.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/promos/PromoData.h"
#include "rt/core/Numeric.h"
#include "rt/vector/TextField.h"
#include "view/gui/common/FlyCoins.h"
#include "view/popups/promos/BonusAnswer.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinRewardsCollectFirstBuyPromo{"RewardsCollectFirstBuyPromo",
                                                         &promoInstanceOf<RewardsCollectFirstBuyPromo>};
}  // namespace

namespace {

// An amount that does not convert to a 32-bit integer counts as 0, which later means no flight for
// that kind.
int32_t amountOf(const rt::Value& bonus, const char* key) {
    return rt::integerOf<int32_t>(bonus[key].toNumber()).value_or(0);
}
}  // namespace

RewardsCollectFirstBuyPromo::RewardsCollectFirstBuyPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {SYMBOL}) {}

// Offered only once the deposits list is loaded and while the player's base status still reads
// "not_payer".
bool RewardsCollectFirstBuyPromo::isConditionsFulfilled(const std::string&) {
    return DepositsList::loaded() && Framework::user().get("payerStatusBase").toString() == "not_payer";
}

void RewardsCollectFirstBuyPromo::setUp() {
    if (_promoData && _promoData->hasCustomSetting("bonus")) {
        const rt::Value bonus = _promoData->getCustomSetting("bonus");
        // A "bonus" that is not an object leaves the three amounts as they were, at first the
        // defaults of 11, 800 and 10. When it is an object all three are overwritten.
        if (bonus.isObject()) {
            creditsReward = amountOf(bonus, "credits");
            coinsReward = amountOf(bonus, "coins");
            boostersReward = amountOf(bonus, "boosters");
        }
    }
    auto container = part("container");
    const std::pair<const char*, int32_t> rows[] = {
        {"credits", creditsReward}, {"coins", coinsReward}, {"boosters", boostersReward}};
    for (const auto& [name, amount] : rows)
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(find(container, name), "value")))
            t->setText(std::to_string(amount));
    passPresses({"txtCollectReward", "txtCollectRewardColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto collect = [weak] {
        if (auto self = std::static_pointer_cast<RewardsCollectFirstBuyPromo>(weak.lock())) self->collectRewards();
    };
    onPress("btnCollectReward", collect);
    // No way out without collecting: the close button collects too.
    onPress("btnClosed", collect);
}

void RewardsCollectFirstBuyPromo::hide(bool fromPopupManager) {
    // Clearing the flag makes endStep ignore a flight that lands after the window has closed.
    showedFlyAnimation_ = false;
    OfferPromo::hide(fromPopupManager);
}

void RewardsCollectFirstBuyPromo::collectRewards() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The weak handle lets the window go while the request is out; the reply is then dropped.
    GameApi::callGame(ACTION, rt::Value::object(), HttpCallback([weak](const rt::Value& reply) {
                          if (auto self = std::static_pointer_cast<RewardsCollectFirstBuyPromo>(weak.lock()))
                              self->onReply(reply);
                      }));
}

// Sorts the reply three ways: true starts the flights, an object with "error" closes without
// completing, and anything else completes the promotion and closes at once.
void RewardsCollectFirstBuyPromo::onReply(const rt::Value& answer) {
    const rt::Value reply = JsonUtil::decodedOrText(answer);
    if (reply.isBool() && reply.toBool()) {
        // A second true while flights are running, as after a double press, must not start them
        // again.
        if (!showedFlyAnimation_) startFlights();
        return;
    }
    if (reply.isObject() && reply.has("error")) {
        // A refusal grants nothing: the reward stays on offer.
        Debug::warn("RewardsCollectFirstBuyPromo: rewards_first_buy refused");
        hide();
        return;
    }
    PromoManager::setPromoAsCompleted(CODE);
    hide();
}

void RewardsCollectFirstBuyPromo::startFlights() {
    // Set before any path can call end, because endStep returns at once while the flag is clear.
    showedFlyAnimation_ = true;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto end = [weak] {
        if (auto self = std::static_pointer_cast<RewardsCollectFirstBuyPromo>(weak.lock())) self->endStep();
    };
    // With nothing to fly or no visible window, the final step runs directly.
    if (!isVisible() || (creditsReward <= 0 && coinsReward <= 0 && boostersReward <= 0)) return end();
    auto container = part("container");
    bool started = false;
    try {
        const std::pair<const char*, int32_t> kinds[] = {
            {"credits", creditsReward}, {"coins", coinsReward}, {"boosters", boostersReward}};
        for (const auto& [kind, amount] : kinds) {
            if (amount <= 0 || !isVisible()) continue;
            auto child = find(container, kind);
            if (!child) continue;
            // The flight starts from the middle of the picture's bounds: x 100 and width 40 give
            // 120.
            const rt::Rect b = child->getBounds(nullptr);
            FlyCoins::flyFrom(kind, {b.x + b.width / 2, b.y + b.height / 2}, 1, end);
            started = true;
        }
    } catch (const std::exception& e) {
        Debug::warn(std::string("RewardsCollectFirstBuyPromo: the flights failed: ") + e.what());
        // Flights begun before the exception may still land; their calls find the flag cleared and
        // do nothing.
        return end();
    }
    // If the artwork had no matching picture, no flight will call end, so it is called here or the
    // window would stay open.
    if (!started) end();
}

void RewardsCollectFirstBuyPromo::endStep() {
    // Of up to three flights only the first to land counts.
    if (!showedFlyAnimation_) return;
    showedFlyAnimation_ = false;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The subscription comes before the request for new data, so the update cannot be missed.
    // Completion and hiding wait for it.
    onceUserUpdated([weak] {
        auto self = std::static_pointer_cast<RewardsCollectFirstBuyPromo>(weak.lock());
        if (!self) return;
        PromoManager::setPromoAsCompleted(CODE);
        self->hide();
    });
    KassaController::updateUserData();
}
