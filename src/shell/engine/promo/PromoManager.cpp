/*
 * Keeps one promotion object per code of the stored promo list and decides which one a place in
 * the game gets to see. The path runs from loadPromos through updatePromos, which rebuilds the
 * objects, to showNextPromo, getNextPromoCode and conditionsOf, and ends in runShow, which shows
 * the pick and stamps it for the frequency check. Apart from the last place and the started flag,
 * the data sits in one State. initPromos has to come first: until then showNextPromo refuses and a
 * login request is just remembered.
 */
#include "engine/promo/PromoManager.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoLinks.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/FwUser.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/promos/PromoData.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "view/popups/promos/IPromo.h"
#include "view/popups/promos/PromoClasses.h"

namespace {

const rt::StaticState::Join joinReset{"PromoManager", &PromoManager::reset};

constexpr unsigned ALL_BITS = 1023;
// The bits left without the frequency bit: a promotion shown a moment ago fails ALL_BITS but can
// still pass this mask, so its banner stays up.
constexpr unsigned BITS_BUT_FREQUENCY = 511;
// The named show ignores the place and the frequency.
constexpr unsigned NAMED_SHOW_BITS = ALL_BITS & ~PromoData::CONDITION_PLACE_TO_SHOW & ~PromoData::CONDITION_FREQUENCY;

struct State {
    // The promotions of the current list, in the order their codes first came.
    std::vector<std::pair<std::string, std::shared_ptr<IPromo>>> instances;
    std::map<std::string, double> showed;
    std::unique_ptr<rt::Random> random;
    rt::Runtime* run = nullptr;
    rt::TimerId reloadTimer = 0;
    rt::TimerId loginTimer = 0;
    // Codes waiting through the lobby delay, with their timers.
    std::map<std::string, rt::TimerId> lobbyWaiting;
    bool loginPending = false;
    bool waitingForDeposits = false;
    std::vector<std::pair<std::string, EventToken>> busTokens;
};

State& state() {
    static State s;
    return s;
}

void clearTimer(rt::TimerId& id) { rt::Runtime::clearTimerOn(state().run, id); }

rt::TimerId startTimer(double ms, bool repeat, std::function<void()> fn) {
    State& s = state();
    return repeat ? rt::Runtime::setIntervalOnCurrent(s.run, ms, std::move(fn))
                  : rt::Runtime::setTimeoutOnCurrent(s.run, ms, std::move(fn));
}

void listen(std::string_view type, EventListener fn) {
    state().busTokens.emplace_back(std::string(type), EventDispatcherFW::addEventListener(type, std::move(fn)));
}

// A reply is taken when it is an object (even an empty one) or another true
// value; an object carrying an error is a refusal and stores nothing.
bool taken(const rt::Value& reply) {
    if (reply.isObject()) return !reply.has("error");
    if (reply.isString()) {
        const std::string& s = reply.asString();
        return !s.empty() && s != "null" && s != "false" && s != "0";
    }
    return reply.toBool();
}

bool online() { return HttpChecker::connectionAvailable(); }

bool isPurchasePlace(const std::string& place) {
    return place == PromoManager::PLACE_PURCHASE_FAILED || place == PromoManager::PLACE_PURCHASE_SUCCESS ||
           place == PromoManager::PLACE_PURCHASE_DISMISSED;
}

std::string externalId() { return Framework::user().externalID(); }

}  // namespace

rt::Random& PromoManager::random() {
    State& s = state();
    if (!s.random) s.random = std::make_unique<rt::Random>();
    return *s.random;
}

// Timers and bus listeners are released first, because State{} throws away the ids and tokens
// needed to reach them; a timer left running would call into the emptied scheduler.
void PromoManager::reset() {
    State& s = state();
    clearTimer(s.reloadTimer);
    clearTimer(s.loginTimer);
    for (auto& [code, timer] : s.lobbyWaiting) clearTimer(timer);
    for (auto& [type, token] : s.busTokens) EventDispatcherFW::stopListening(type, token);
    s = State{};
    PLACE_.clear();
    inited_ = false;
}

bool PromoManager::isActiveById(int32_t id) {
    auto other = getPromoInstanceById(id);
    return other && isPromoActive(other->code());
}

// The first list comes from what CommonVariables::Promo already holds, without a request; the
// timer's first reload follows one full period later.
void PromoManager::initPromos() {
    if (inited_) return;
    inited_ = true;
    updatePromos();
    PromoLinks::get().eventCenterInit();
    listen(FwEventType::BILLING_REQUEST_BUY_FAILED,
           [](const FwEvent& e) { onPurchaseEvent(PLACE_PURCHASE_FAILED, e.data); });
    listen(FwEventType::BILLING_REQUEST_BUY_DISMISSED,
           [](const FwEvent& e) { onPurchaseEvent(PLACE_PURCHASE_DISMISSED, e.data); });
    listen(FwEventType::BILLING_REQUEST_BUY_DONE, [](const FwEvent&) { showNextPromo(PLACE_PURCHASE_SUCCESS); });
    State& s = state();
    const double period = Settings::MODE() == "PRODUCTION" ? UPDATE_INTERVAL : UPDATE_INTERVAL_DEBUG;
    s.reloadTimer = startTimer(period, true, [] { loadPromos(); });
    // A login request made before the start runs now, unless the starter asks
    // for "login" itself right away (the welcome dialog does).
    if (s.loginPending) {
        s.loginPending = false;
        s.loginTimer = startTimer(0, false, [] {
            state().loginTimer = 0;
            runLoginRequest();
        });
    }
}

// The product's code and its tier, sent as the price, go out on the bus before the place is
// scanned. A result without a product object sends nothing but still counts as a visit to the
// place.
void PromoManager::onPurchaseEvent(const std::string& place, const rt::Value& result) {
    rt::Value product = result.isObject() ? result["product"] : rt::Value();
    if (product.isObject())
        EventDispatcherFW::dispatchEventWith(
            EVENT_INFO_OF_PRODUCT, rt::Value::object({{"product", product["code"]}, {"price", product["tier"]}}));
    showNextPromo(place);
}

void PromoManager::loadPromos() {
    if (!online()) return;
    GameApi::callGame(GameApi::GAME__LOAD_PROMOS, rt::Value::object(), [](const rt::Value& reply) {
        if (taken(reply)) CommonVariables::Promo = reply;
        // Runs even when the reply was refused: the objects are then rebuilt from the list stored
        // before.
        updatePromos();
        // PLACE_ is read when the reply comes, so it is the place reached by then. At places other
        // than these three the new list waits for the next showNextPromo.
        if (PLACE_ == PLACE_LOGIN || PLACE_ == PLACE_LOBBY || PLACE_ == PLACE_CHOOSE_CARDS) showNextPromo(PLACE_);
    });
}

// Makes new objects for the listed codes on every call, then drops the codes that have gone. A
// known code keeps its slot, show stamp and lobby timer, because those are held by code. A list
// that is not an object counts as empty.
void PromoManager::updatePromos() {
    State& s = state();
    const rt::Value list = CommonVariables::Promo;
    std::vector<std::string> active;
    if (list.isObject()) {
        for (const auto& code : list.keys()) {
            const PromoClasses::Maker* make = PromoClasses::find(PromoClasses::classNameOf(code));
            if (!make) continue;  // no promotion class of that name: skipped
            std::shared_ptr<IPromo> promo;
            // A promotion whose making throws is logged and left out of active, so an older object
            // under the same code is dropped below as well.
            try {
                promo = (*make)();
            } catch (const std::exception& e) {
                Debug::error("PromoManager.updatePromos [" + code + "] " + e.what());
                continue;
            }
            if (!promo) continue;
            rt::Value entry = list[code];
            if (auto data = promo->promoData()) {
                data->update(entry);
            } else {
                promo->setPromoData(std::make_shared<PromoData>(entry));
            }
            if (dynamic_cast<IPromoPopup*>(promo.get())) {
                if (auto dialog = std::dynamic_pointer_cast<UIContainer>(promo)) {
                    // PopupManager gets a weak pointer, so the registration does not keep a
                    // promotion alive; once the object has gone, the function returns null.
                    std::weak_ptr<UIContainer> weak = dialog;
                    PopupManager::addPopup(dialog->qualifiedClassName(), [weak] { return weak.lock(); });
                }
            }
            auto at =
                std::find_if(s.instances.begin(), s.instances.end(), [&](const auto& p) { return p.first == code; });
            if (at == s.instances.end()) {
                s.instances.emplace_back(code, promo);
            } else {
                at->second = promo;
            }
            active.push_back(code);
        }
    }
    std::vector<std::shared_ptr<IPromo>> left;
    // Dropped promotions are gathered and destroyed after the loop, so destruct meets a finished
    // list whatever it calls. The show stamp goes with the code, so a code that returns later is
    // not held back by its earlier show.
    std::erase_if(s.instances, [&](const auto& p) {
        if (std::find(active.begin(), active.end(), p.first) != active.end()) return false;
        left.push_back(p.second);
        s.showed.erase(p.first);
        if (auto w = s.lobbyWaiting.find(p.first); w != s.lobbyWaiting.end()) {
            clearTimer(w->second);
            s.lobbyWaiting.erase(w);
        }
        return true;
    });
    for (auto& promo : left) promo->destruct();
}

bool PromoManager::isPromoActive(const std::string& code) {
    const auto& list = state().instances;
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.first == code; });
}

bool PromoManager::isPromoExists(const std::string& code) { return getPromoInstanceByCode(code) != nullptr; }

std::shared_ptr<IPromo> PromoManager::getPromoInstanceByCode(const std::string& code) {
    for (const auto& [c, promo] : state().instances)
        if (c == code) return promo;
    return nullptr;
}

std::shared_ptr<IPromo> PromoManager::getPromoInstanceById(int32_t id) {
    for (const auto& [c, promo] : state().instances)
        if (promo->promoData() && promo->promoData()->id == id) return promo;
    return nullptr;
}

std::vector<std::string> PromoManager::activeCodes() {
    std::vector<std::string> out;
    for (const auto& [c, promo] : state().instances) out.push_back(c);
    return out;
}

// Adds up the promotion's own check, the data's checks for the place and the frequency. The parts
// have to be distinct bits, since they are added and not or-ed. A monetized promotion scores 0
// until the shop catalogue is loaded, and so gets no banner either.
unsigned PromoManager::conditionsOf(const std::string& code, const std::string& place) {
    auto promo = getPromoInstanceByCode(code);
    if (!promo || !promo->promoData()) return 0;
    PromoData& data = *promo->promoData();
    if (data.type == PromoData::TYPE_MONETIZED && !PromoLinks::get().depositsLoaded()) return 0;
    unsigned sum = promo->isConditionsFulfilled(place) ? PromoData::CONDITION_CUSTOM : 0;
    sum += data.getShowConditions(place);
    const auto& showed = state().showed;
    auto stamp = showed.find(code);
    // A code without a stamp passes. With the limit of 900, a show stamped 1000 withholds the bit
    // at 1899 (899 passed) and gives it at 1900.
    if (stamp == showed.end() || PromoData::now() - stamp->second >= SHOW_FREQUENCY)
        sum += PromoData::CONDITION_FREQUENCY;
    return sum;
}

// Does two jobs in one scan: refreshes the event center's banners and groups the fully eligible
// codes by priority. It therefore changes the banners even when it returns no code.
std::optional<std::string> PromoManager::getNextPromoCode(const std::string& place) {
    auto& links = PromoLinks::get();
    if (!isPurchasePlace(place)) links.eventCenterClear();
    std::map<int32_t, std::vector<std::string>> groups;
    bool timedRunning = false;
    // A copy: a banner or a check may call back into the scheduler.
    auto instances = state().instances;
    for (const auto& [listCode, promo] : instances) {
        const std::string code = promo->code();
        const unsigned sum = conditionsOf(code, place);
        auto data = promo->promoData();
        if (sum == ALL_BITS && data) groups[data->priority].push_back(code);
        if ((sum & BITS_BUT_FREQUENCY) == BITS_BUT_FREQUENCY && data) {
            // The banner is made once and kept in the data, where later scans and checkBanner find
            // the same object.
            if (!data->eventBannerSourceName.isNil() && !data->eventBanner)
                data->eventBanner = links.getEventBanner(data->eventBannerSourceName.toString(), promo);
            if (data->eventBanner) links.addEvent(data->eventBanner);
        }
        if (data && data->active_interval > 0 && data->time_left > 0) timedRunning = true;
    }
    // One promotion with a running timed offer blocks the pick, whichever code it belongs to. The
    // test waits until after the loop so that the banners of the remaining promotions are still
    // added.
    if (timedRunning) return std::nullopt;
    for (int32_t priority = 3; priority >= 0; --priority) {
        auto group = groups.find(priority);
        if (group == groups.end() || group->second.empty()) continue;
        const auto& codes = group->second;
        const double r = random().uniform();
        // Rounds to the nearest index. With three codes, r = 0.2 gives floor(0.4 + 0.5) = 0, 0.5
        // gives floor(1.5) = 1 and 0.8 gives floor(2.1) = 2, so the middle code covers half of the
        // range.
        const size_t index = static_cast<size_t>(std::floor(r * static_cast<double>(codes.size() - 1) + 0.5));
        return codes[std::min(index, codes.size() - 1)];
    }
    return std::nullopt;
}

bool PromoManager::isPromoCanShow(const std::string& code, const std::string& place,
                                  const std::optional<std::vector<unsigned>>& conditions) {
    const unsigned sum = conditionsOf(code, place);
    if (!conditions) return sum == ALL_BITS;
    // An empty list holds no bit to fail, so the answer is true even for an unknown code; leaving
    // the list out is the strict form.
    return std::all_of(conditions->begin(), conditions->end(), [sum](unsigned bit) { return (sum & bit) == bit; });
}

// The returned code is the pick and no proof of a show: in the lobby the show follows 2000 ms
// later, and it is left out if the promotion has gone by then.
std::optional<std::string> PromoManager::showNextPromo(const std::string& place) {
    if (!inited_) {
        Debug::error("PromoManager.showNextPromo called before PromoManager initialized!");
        return std::nullopt;
    }
    State& s = state();
    PLACE_ = place;
    // Whoever asks for "login" now stands for a login request kept from before the start.
    if (place == PLACE_LOGIN) clearTimer(s.loginTimer);
    if (Framework::user().get("tutorialRunning").toBool()) return std::nullopt;
    std::optional<std::string> code = getNextPromoCode(place);
    if (!code || !getPromoInstanceByCode(*code)) return code;
    if (place == PLACE_LOBBY) {
        // Leaving a machine asks twice within the delay: the promotion waiting is the one shown.
        if (!s.lobbyWaiting.empty()) return s.lobbyWaiting.begin()->first;
        const std::string picked = *code;
        s.lobbyWaiting[picked] = startTimer(LOBBY_DELAY_MS, false, [picked, place] {
            state().lobbyWaiting.erase(picked);
            runShow(picked, place);
        });
        return code;
    }
    runShow(*code, place);
    return code;
}

void PromoManager::runShow(const std::string& code, const std::string& place) {
    auto promo = getPromoInstanceByCode(code);
    // The code is looked up afresh, because a reload during the lobby delay may have replaced or
    // dropped the object.
    if (!promo) return;
    promo->showPromo();
    promo->setPlaceFromPopupShowed(place);
    setPromoAsShowed(code);
}

void PromoManager::replaceHistory(const rt::Value& reply) {
    if (taken(reply)) Framework::user().set("promosHistory", reply);
}

// The stamp and the statistic are set even offline, so the frequency rule holds without a server;
// the callback waits for a reply and is not called offline.
void PromoManager::setPromoAsShowed(const std::string& code, HttpCallback callback) {
    state().showed[code] = PromoData::now();
    Statistic::addEventToQueue(rt::Value::object({{"eid", externalId()}, {"code", code}}), Statistic::EVENT_TYPE_SEND,
                               "promo.show");
    if (!online()) return;
    GameApi::callGame(GameApi::GAME__PROMO_FOR_USER_SHOWED, rt::Value::object({{"promoCode", code}}),
                      [callback](const rt::Value& reply) {
                          replaceHistory(reply);
                          if (callback) callback(reply, rt::Value());
                      });
}

// Offline nothing is reported, no event is sent and the callback is not called. Online the event
// goes out without waiting for the server's reply.
void PromoManager::setPromoAsCompleted(const std::string& code, HttpCallback callback,
                                       const rt::Value& additionalData) {
    if (!online()) return;
    askAndCheckBanner(GameApi::GAME__PROMO_FOR_USER_COMPLETED, code, callback);
    sendCompleteStatistic(code, additionalData);
    EventDispatcherFW::dispatchEventWith(EVENT_COMPLETE_PROMO, rt::Value(code));
}

void PromoManager::sendCompleteStatistic(const std::string& code, const rt::Value& additionalData) {
    std::string data;
    if (!additionalData.isNil()) {
        rt::Value kept = rt::Value::object();
        // Other keys are left out: {"price": 5, "note": 1} is encoded as {"price": 5}. Nil data
        // skips this and sends an empty text.
        for (const char* key : {"currency", "price", "priceCoins"})
            if (additionalData.isObject() && additionalData.has(key)) kept.set(key, additionalData[key]);
        data = StringUtils::B64Encode(JsonUtil::encode(kept), false, true);
    }
    Statistic::addEventToQueue(rt::Value::object({{"eid", externalId()}, {"code", code}, {"data", data}}),
                               Statistic::EVENT_TYPE_SEND, "promo.complit");
}

void PromoManager::setPromoDontShowAgain(const std::string& code, HttpCallback callback) {
    if (!online()) return;
    askAndCheckBanner(GameApi::GAME__PROMO_DONT_SHOW_AGAIN, code, callback);
}

void PromoManager::askAndCheckBanner(const char* action, const std::string& code, HttpCallback callback) {
    GameApi::callGame(action, rt::Value::object({{"promoCode", code}}), [code, callback](const rt::Value& reply) {
        // The history is replaced first, so the banner check runs with the server's answer already
        // stored.
        replaceHistory(reply);
        checkBanner(code);
        if (callback) callback(reply, rt::Value());
    });
}

void PromoManager::checkBanner(const std::string& code) {
    auto promo = getPromoInstanceByCode(code);
    if (!promo || !promo->promoData()) return;
    PromoData& data = *promo->promoData();
    const bool fails =
        !data.checkCompleteCountCondition() || !data.checkPeriodCondition() || !data.checkDontShowAgainCondition();
    if (fails && data.eventBanner) PromoLinks::get().removeEvent(data.eventBanner);
}

void PromoManager::tryToShowPromosOnLogin() {
    // Kept until the start: the application may report itself ready after the lobby asked.
    if (!inited_) {
        state().loginPending = true;
        return;
    }
    runLoginRequest();
}

// Without the catalogue the request waits for its event, since monetized promotions score 0 until
// then. The lobby is tested when the request runs, so a player who has left it meanwhile gets
// nothing.
void PromoManager::runLoginRequest() {
    auto loginNow = [] {
        GameModel* model = GameFacade::model();
        if (model && model->state() && *model->state() == "Lobby") showNextPromo(PLACE_LOGIN);
    };
    if (PromoLinks::get().depositsLoaded()) return loginNow();
    State& s = state();
    if (s.waitingForDeposits) return;
    s.waitingForDeposits = true;
    listen(FwEventType::DEPOSITS_LOADED_AND_UPDATED, [loginNow](const FwEvent& e) {
        // The listener goes before the show, so a later catalogue update does not ask for the
        // login place again.
        e.removeCurrentListener();
        state().waitingForDeposits = false;
        loginNow();
    });
}

// Works on a newly made object outside the list: no conditions are checked, no data is set here,
// and the show is neither stamped nor reported by this method.
void PromoManager::showPromoPopup(const std::string& code) {
    const PromoClasses::Maker* make = PromoClasses::find(PromoClasses::classNameOf(code));
    if (!make) {
        Debug::error("PromoManager.showPromoPopup [" + code + "] no promotion class " +
                     PromoClasses::classNameOf(code));
        return;
    }
    try {
        auto promo = (*make)();
        if (auto* window = dynamic_cast<IPromoPopup*>(promo.get())) window->showPromoPopup();
    } catch (const std::exception& e) {
        Debug::error("PromoManager.showPromoPopup [" + code + "] " + e.what());
    }
}

bool PromoManager::showPromo(const std::string& code) {
    // The empty place will do because the place bit is masked out, as is the frequency bit; the
    // other eight have to hold. An unknown code has the sum 0 and fails.
    if ((conditionsOf(code, "") & NAMED_SHOW_BITS) != NAMED_SHOW_BITS) return false;
    auto promo = getPromoInstanceByCode(code);
    if (!promo) return false;
    // A popup promotion is refused before the show is stamped; otherwise a show that popups being
    // off prevented would start the 900 limit.
    if (dynamic_cast<IPromoPopup*>(promo.get()) && !PopupManager::isEnabled()) return false;
    promo->showPromo();
    setPromoAsShowed(code);
    return true;
}
