/*
 * Runs purchases and the conversion of credits to coins, each in two stages. The request is stored
 * in one shared State and the player is refreshed; when USER_DATA_UPDATED arrives, the stored
 * request is checked against the fresh balance and either goes to billing or is sent to the game
 * server. A watchdog on the request timeout drops what waits if the refresh never comes.
 * Everything shown to the player goes through EconomyLinks, and a busy indicator put up for a
 * server call is taken down on success, refusal, failure and when offline.
 */
#include "controller/kassa/KassaController.h"

#include "FWapplication.h"
#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/kassa/EconomyLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/PayResult.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/mobile/StatisticLinks.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Project.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/StaticState.h"

namespace {

// There is one slot for a purchase and one for a conversion, so a newer request overwrites the
// values of one still waiting. A token that is set means that its listener is registered.
struct State {
    ProductPtr requestedProduct;
    int requestedProductQuantity = 1;
    int countConvertCoins = 0;
    int countConvertCredits = 0;
    EventToken buy, conversion, watchdog;
};

State& st() {
    static State s;
    return s;
}

const rt::StaticState::Join joinReset{"KassaController", &KassaController::reset};

// Reads the loose truth values of server and page replies: true, a number other than 0, "true" and
// "1" count as yes. Other text, null, objects and arrays count as no.
bool isTrue(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.toNumber() != 0;
    if (v.isString()) return v.asString() == "true" || v.asString() == "1";
    return false;
}

// A machine is open (the running product is one of those whose boosters are bought there).
bool inAMachine() {
    if (!Project::isA(Project::MIRAVOSS, Project::TOLVIK, Project::TANDRIMO, Project::HESMARK)) return false;
    GameModel* model = GameFacade::model();
    return model && model->state() && *model->state() == GameState::GAME;
}

// Offline the game API answers an empty record at once, which a coin action
// would take for success: such a purchase is not sent at all.
bool online(const char* action) {
    if (HttpChecker::connectionAvailable()) return true;
    Debug::warn(std::string("KassaController: offline, ") + action + " is not sent");
    return false;
}

// Tells the rest of the program about a finished purchase with a record marked completed, the form
// in which a PayResult travels with an event.
void announce(std::string_view event, const ProductPtr& product, int quantity) {
    PayResult result(product, quantity);
    result.status = PayResult::STATUS_COMPLETED;
    EventDispatcherFW::dispatchEventWith(event, result.record());
}

// The next refresh, whatever asks for it, ends in `then`.
void onNextRefresh(std::function<void()> then) {
    EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [then](const FwEvent& e) {
        // Removed before the step runs, so a refresh started by that step cannot run it again.
        e.removeCurrentListener();
        then();
    });
}

void onTransactionSuccess() {
    onNextRefresh([] { EconomyLinks::get().updateStatusBar(); });
}

std::string amountText(int n, const char* token) {
    // The localized text holds the word forms separated by '|', from which the suffix for n is
    // chosen.
    return Locale::applyNumberSuffix(n, StringUtils::split(Locale::T(token), '|'));
}

// "deposit.completed" of a conversion, from the player as the action was sent.
rt::Value conversionRecord(int coins, int credits) {
    User& user = Framework::user();
    const StatisticLinks::FriendCounts friends = StatisticLinks::get().friends();
    // The description joins two settings: with version 12, action type "0" gives "base_12" and
    // action type "3" gives "action_312".
    const std::string actionType = DepositsList::getSetting("ACTION_TYPE").toString();
    const std::string description = (actionType == "0" ? std::string("base_") : "action_" + actionType) +
                                    DepositsList::getSetting("VERSION_DEPOSIT").toString();
    return rt::Value::object({{"eid", user.externalID()},
                              {"sex", user.sex()},
                              {"age", Statistic::Age()},
                              {"level", user.level()},
                              {"rating", user.rating()},
                              {"friends", friends.all},
                              {"friends_in_app", friends.inApp},
                              {"iscua", user.coins()},
                              {"ihcua", user.credits()},
                              {"uia", user.powerUpsCount()},
                              {"type", Statistic::depositRequestElementCode()},
                              {"description", description},
                              {"cost", credits},
                              {"amount", coins},
                              {"code", "converted"},
                              {"subCode", credits}});
}

}  // namespace

const ProductPtr& KassaController::requestedProduct() { return st().requestedProduct; }
int KassaController::requestedProductQuantity() { return st().requestedProductQuantity; }
int KassaController::countConvertCoins() { return st().countConvertCoins; }
int KassaController::countConvertCredits() { return st().countConvertCredits; }
bool KassaController::buyPending() { return static_cast<bool>(st().buy); }
bool KassaController::conversionPending() { return static_cast<bool>(st().conversion); }

// Unregisters the listeners while their tokens are still at hand, then replaces the whole state,
// which also puts the quantity back to 1.
void KassaController::reset() {
    State& s = st();
    EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, s.buy);
    EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, s.conversion);
    EventDispatcherFW::stopListening(IHttpServer::REQUEST_TIMEOUT_COMPLETED, s.watchdog);
    s = State();
}

void KassaController::refreshUser() {
    // A refresh whose answer never comes: the broker's watchdog expires, and
    // what waited for it is dropped, so that no later refresh starts it.
    State& s = st();
    // One watchdog serves both a waiting purchase and a waiting conversion, so a second request
    // adds no other. When it fires it drops whichever of them is waiting and then itself.
    if (!s.watchdog)
        s.watchdog = EventDispatcherFW::addEventListener(IHttpServer::REQUEST_TIMEOUT_COMPLETED, [](const FwEvent&) {
            State& s = st();
            if (s.buy) {
                Debug::warn("KassaController: the player's refresh did not come; the purchase of " +
                            (s.requestedProduct ? s.requestedProduct->code() : std::string("-")) + " is dropped");
                EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, s.buy);
            }
            if (s.conversion) {
                Debug::warn("KassaController: the player's refresh did not come; the conversion of " +
                            std::to_string(s.countConvertCredits) + " credits is dropped");
                EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, s.conversion);
            }
            EventDispatcherFW::stopListening(IHttpServer::REQUEST_TIMEOUT_COMPLETED, s.watchdog);
        });
    reloadUser();
}

// An FWapplication is asked for getUserData(0), any other application for updateUserData(). With
// this product's application the answer ends in gotUserData(), which sends the event that the
// waiting purchase or conversion listens for. Without an application nothing is requested.
void KassaController::reloadUser() {
    IFwApplication* app = Framework::application();
    if (auto* fw = dynamic_cast<FWapplication*>(app))
        fw->getUserData(0);
    else if (app)
        app->updateUserData();
}

void KassaController::updateUserData() {
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}

void KassaController::listenOnceForRefresh(void (*then)()) {
    State& s = st();
    // The function pointer chooses the slot, so a caller other than the purchase shares the
    // conversion's.
    EventToken& token = then == &onBuyProduct ? s.buy : s.conversion;
    // A request that already waits keeps its single listener. Two buyProduct() calls before the
    // answer lead to one purchase, of the second product, because the state was overwritten and
    // the listener was not doubled.
    if (token) return;
    token = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [then](const FwEvent& e) {
        // The listener and its token go before the step runs, so the step finds its slot free and
        // may start a new request.
        e.removeCurrentListener();
        State& s = st();
        (then == &onBuyProduct ? s.buy : s.conversion) = EventToken();
        // The watchdog stays while the other kind of request still waits.
        if (!s.buy && !s.conversion) {
            EventDispatcherFW::stopListening(IHttpServer::REQUEST_TIMEOUT_COMPLETED, s.watchdog);
        }
        then();
    });
}

// The listener is in place before the refresh is asked for, so an answer that comes within the
// call is not missed. The purchase itself goes on in onBuyProduct().
void KassaController::buyProduct(const ProductPtr& product, int quantity) {
    st().requestedProduct = product;
    st().requestedProductQuantity = quantity;
    listenOnceForRefresh(&onBuyProduct);
    refreshUser();
}

// Chooses the route with the refreshed balance. The type "boosters" is tested first, then the
// groups "daubers" and "spotter", and what remains must have a money price. A balance that is too
// small ends the purchase without a message.
void KassaController::onBuyProduct() {
    const ProductPtr product = st().requestedProduct;
    if (!product) return;
    const double coins = Framework::user().coins();
    if (product->type() == "boosters") {
        // The coin price is checked before the money price, so it holds back a booster that has
        // both: at 300 coins, a player with 200 stops here even if the product can be bought for
        // money.
        if (product->priceCoins() > 0 && product->priceCoins() > coins) return;
        // A money price sends the booster to billing; without one it is bought with coins through
        // the game server.
        if (product->price() > 0)
            BillingProcessor::requestBuy(product, 1);
        else
            buyBoosterByCoins(product, 1);
        return;
    }
    if (product->group() == "daubers") {
        if (coins < product->priceCoins()) return;
        buyDauberByCoins(product);
        return;
    }
    if (product->group() == "spotter") {
        if (coins < product->priceCoins()) return;
        buySpotterByCoins(product, st().requestedProductQuantity);
        return;
    }
    if (product->price() > 0) {
        BillingProcessor::requestBuy(product, 1);
        return;
    }
    Debug::error("Not valid product! " + product->code());
    Debug::error("price " + std::to_string(product->price()));
}

// Inside a machine no busy indicator is shown and success is a toast; elsewhere there is an
// indicator and the success dialog.
void KassaController::buyBoosterByCoins(const ProductPtr& product, int quantity) {
    if (!product) return;
    EconomyLinks& links = EconomyLinks::get();
    if (!inAMachine()) links.showBusy(BUSY_BOOSTERS);
    if (!online(GameApi::GAME__BUY_BOOSTER_BY_COINS)) {
        links.hideBusy(BUSY_BOOSTERS);
        return;
    }
    GameApi::callGame(GameApi::GAME__BUY_BOOSTER_BY_COINS, rt::Value::object({{"code", product->code()}}),
                      HttpCallback([product, quantity](const rt::Value& reply) {
                          EconomyLinks& links = EconomyLinks::get();
                          // Any record or text is the server's yes, but its error record is a refusal.
                          const bool answered = reply.isObject() || (reply.isString() && !reply.asString().empty());
                          // The reply is decoded before the check, so an error record that arrives
                          // as text is refused like one that arrives as an object. Empty text and
                          // null are no answer at all.
                          if (answered && !JsonUtil::decodedOrNone(reply).has("error")) {
                              onTransactionSuccess();
                              // Asked again here because the player may have entered or left a
                              // machine while the request was out. For the same reason the
                              // indicator is hidden below without a condition.
                              if (inAMachine())
                                  links.toast(Locale::T("Boosters_successfully_refilled"));
                              else
                                  links.showBuyDone(product, quantity, reply);
                              links.queueStatistic("deposit.buyBoostersByCoins",
                                                   rt::Value::object({{"eid", Framework::user().externalID()},
                                                                      {"amount", product->total()},
                                                                      {"price_coins", product->priceCoins()}}));
                              announce(FwEventType::BUY_BOOSTERS_BY_COINS_DONE, product, quantity);
                          }
                          links.hideBusy(BUSY_BOOSTERS);
                      }),
                      HttpCallback([](const rt::Value&) { EconomyLinks::get().hideBusy(BUSY_BOOSTERS); }));
}

void KassaController::buySpotterByCoins(const ProductPtr& product, int quantity) {
    if (!product) return;
    EconomyLinks::get().showBusy(BUSY_SPOTTER);
    if (!online(GameApi::GAME__BUY_PRODUCT_BY_COINS)) {
        EconomyLinks::get().hideBusy(BUSY_SPOTTER);
        return;
    }
    GameApi::callGame(GameApi::GAME__BUY_PRODUCT_BY_COINS,
                      rt::Value::object({{"product_code", product->code()}, {"quantity", quantity}}),
                      HttpCallback([product, quantity](const rt::Value& reply) {
                          EconomyLinks& links = EconomyLinks::get();
                          const rt::Value answer = JsonUtil::decodedOrNone(reply);
                          // Success needs all three: a record, a true "success" and an account.
                          // Anything else only takes the indicator down.
                          if (answer.isObject() && isTrue(answer.get("success")) && answer.has("account")) {
                              // Registered before the refresh is requested, so the counters are
                              // updated with the player data that this purchase brings in.
                              onNextRefresh([] { EconomyLinks::get().updateSpotterCounters(); });
                              updateUserData();
                              links.showBuyDone(product, quantity, nullptr);
                              announce(FwEventType::BUY_SPOTTERS_BY_COINS_DONE, product, quantity);
                          }
                          links.hideBusy(BUSY_SPOTTER);
                      }),
                      HttpCallback([](const rt::Value&) { EconomyLinks::get().hideBusy(BUSY_SPOTTER); }));
}

void KassaController::buyDauberByCoins(const ProductPtr& product) {
    if (!product) return;
    EconomyLinks::get().showBusy(BUSY_DAUBER);
    if (!online(GameApi::GAME__BUY_DAUBER_BY_COINS)) {
        EconomyLinks::get().hideBusy(BUSY_DAUBER);
        return;
    }
    GameApi::callGame(GameApi::GAME__BUY_DAUBER_BY_COINS, rt::Value::object({{"code", product->code()}}),
                      HttpCallback([product](const rt::Value& reply) {
                          EconomyLinks& links = EconomyLinks::get();
                          const rt::Value answer = JsonUtil::decodedOrNone(reply);
                          // Unlike the spotter's route this one does not ask for an account in the
                          // reply, and it hands the decoded answer on to the dialog.
                          if (answer.isObject() && isTrue(answer.get("success"))) {
                              onTransactionSuccess();
                              updateUserData();
                              links.showBuyDone(product, 1, answer);
                              announce(FwEventType::BUY_DAUBER_BY_COINS_DONE, product, 1);
                          }
                          links.hideBusy(BUSY_DAUBER);
                      }),
                      HttpCallback([](const rt::Value&) { EconomyLinks::get().hideBusy(BUSY_DAUBER); }));
}

// Follows the same path as buyProduct(), with its own slot, so a purchase and a conversion can
// wait for the same refresh.
void KassaController::convertCreditsToCoins(int countCoins, int countCredits) {
    st().countConvertCoins = countCoins;
    st().countConvertCredits = countCredits;
    listenOnceForRefresh(&onConvertCreditsToCoins);
    refreshUser();
}

void KassaController::onConvertCreditsToCoins() {
    EconomyLinks& links = EconomyLinks::get();
    // Copied out of the shared state, because a new conversion may overwrite it before the reply
    // arrives; the toast and the statistics must name the amounts that were sent.
    const int coins = st().countConvertCoins;
    const int credits = st().countConvertCredits;
    // Compared with the refreshed balance: asking for 50 credits with 40 left shows the toast and
    // sends nothing. A request for exactly the balance goes through.
    if (credits > Framework::user().credits()) {
        links.toast(Locale::T("no_credits_for_coins"));
        return;
    }
    links.showBusy(BUSY_CONVERT);
    if (!online(GameApi::GAME__CONVERT_CREDITS_TO_COINS)) {
        links.hideBusy(BUSY_CONVERT);
        return;
    }
    const rt::Value statistics = conversionRecord(coins, credits);
    GameApi::callGame(
        GameApi::GAME__CONVERT_CREDITS_TO_COINS, rt::Value::object({{"credits", credits}}),
        HttpCallback([coins, credits, statistics](const rt::Value& reply) {
            EconomyLinks& links = EconomyLinks::get();
            links.hideBusy(BUSY_CONVERT);
            // Only a conversion the server made is counted as a deposit.
            if (!(reply.isString() ? reply.asString() == "true" : reply.isBool() && reply.asBool())) return;
            // Reached only for the boolean true or the text "true"; "1" does not count here,
            // although isTrue() would take it.
            onTransactionSuccess();
            updateUserData();
            links.toast(Locale::TEx("convert_success", amountText(coins, "coins"), amountText(credits, "credits")));
            links.sendStatistic("deposit.completed", statistics);
        }),
        HttpCallback([](const rt::Value&) { EconomyLinks::get().hideBusy(BUSY_CONVERT); }));
}

bool KassaController::isGiftCardAllowed() { return !Settings::MOBILE && SocialNetwork::isFacebook(); }

bool KassaController::isMobilePaymentsAllowed() {
    if (Settings::MOBILE || !SocialNetwork::isFacebook()) return false;
    const rt::Value points = Framework::user().get("paymentMobilePricepoints");
    // The price points may be an object or an array, and either must have at least one entry. A
    // missing value, {} and [] all mean that mobile payments are not offered.
    return points.isObject() ? !points.keys().empty() : points.isArray() && points.size() > 0;
}

bool KassaController::isOffersAllowed() { return !Settings::MOBILE && SocialNetwork::isFacebook(); }

void KassaController::earnCredits() {
    EconomyLinks& links = EconomyLinks::get();
    const ProductPtr offers = DepositsList::getProductByCode("offers_credits");
    // Without the offers product there is no id to hand to the page, so both cases end in the same
    // message.
    if (!offers || !isOffersAllowed()) {
        links.messageBox("no_offers");
        return;
    }
    // The page may answer with a boolean, a number or text, which isTrue() evens out; no answer
    // counts as no ad blocker.
    if (isTrue(ExternalInterfaceManager::call("isAdblockEnabled"))) {
        links.messageBox("messageAlertAdBlockFound");
        return;
    }
    // Full screen is left before the page is asked to open its offers.
    Framework::fullscreenModeOff();
    ExternalInterfaceManager::call("earnCredits", {rt::Value(offers->id())});
}
