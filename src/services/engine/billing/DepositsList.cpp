/*
 * Keeps the product catalogue current in one process-wide state. init parses the copy saved on the
 * device, asks the server for a fresh one and repeats that request on a timer. An accepted answer
 * passes through parse, which rebuilds the groups, settings and tiers, and is then saved for the
 * next start. The products are looked up in ProductFactory's list, while the groups hold shared
 * pointers for display order. Readiness comes later, when DEPOSITS_LOADED leads to
 * onDepositsLoaded.
 */
#include "engine/billing/DepositsList.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/ProductFactory.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/Settings.h"
#include "rt/core/Numeric.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {

struct State {
    bool started = false;
    DepositGroups groups;
    rt::Value settings;  // undefined until a document brings some
    std::shared_ptr<Tiers> tiers;
    std::string tiersText;  // the tiers as last logged
    bool loaded = false;
    bool currencyListener = false;
    EventToken depositsLoadedToken;
    EventToken currencyToken;
    // Held weakly so that the catalogue does not keep a user alive; reset removes the listener
    // only if the user still exists.
    std::weak_ptr<User> currencyUser;
    // The runtime the two timer ids belong to. It is filled in when a timer is set and needed
    // again to clear it.
    rt::Runtime* run = nullptr;
    rt::TimerId timer = 0;
    rt::TimerId retry = 0;
    // Bumped by reset, so an answer to a request of an earlier run is dropped.
    uint64_t generation = 0;
};

State& st() {
    static State s;
    return s;
}

// reset reaches its data through st(), which builds the state on first use, so joining it here
// does not depend on the order in which files are initialised.
const rt::StaticState::Join joinReset{"DepositsList", &DepositsList::reset};

bool isProductEntry(const rt::Value& v) { return v.isObject() && v.has("type") && v.has("code"); }

// The entries of a list or of an object's values, in their order.
std::vector<rt::Value> entriesOf(const rt::Value& entries) {
    std::vector<rt::Value> out;
    if (const auto* items = entries.items()) out.insert(out.end(), items->begin(), items->end());
    // An array may have named members besides its items. They follow the items, with undefined
    // ones left out, while an object's undefined values are kept.
    if (entries.isObject() || entries.isArray())
        if (const auto* members = entries.members())
            for (const auto& m : *members)
                if (!entries.isArray() || !m.second.isUndefined()) out.push_back(m.second);
    return out;
}

// Compares character by character, not by number: "pack10" comes before "pack9".
bool textBefore(const std::string& a, const std::string& b) { return a < b; }

}  // namespace

// The order of the tests matters. A depositsList key is enough even if its list is empty, an error
// without that key is refused, and otherwise one entry with type and code will do. So
// {"depositsList": []} is accepted while a bare [] is not.
bool DepositsList::isCatalogue(const rt::Value& document) {
    if (!document.isContainer()) return false;
    if (document.isObject() && document.has("depositsList")) return true;
    if (document.isObject() && document.has("error")) return false;
    for (const auto& entry : entriesOf(document))
        if (isProductEntry(entry)) return true;
    return false;
}

void DepositsList::init() {
    State& s = st();
    if (s.started) return;
    s.started = true;
    // The tiers object must exist before the first parse, which fills it.
    s.tiers = std::make_shared<Tiers>();
    Tiers::setCatalogueTable(s.tiers);
    Debug::log("DepositsList: init");
    // The saved copy is read first, so products can be there before the server answers or while
    // the device is offline.
    parse(DeviceSettingsManager::getDeposits());
    request();
    const double period = Settings::MODE() == "PRODUCTION" ? UPDATE_INTERVAL : UPDATE_INTERVAL_DEBUG;
    s.timer = rt::Runtime::setIntervalOnCurrent(s.run, period, [] { request(); });
}

void DepositsList::request() {
    State& s = st();
    User& user = Framework::user();
    // Without a connection or a logged-in user nothing is sent and no error is raised; the
    // interval set in init tries again.
    if (!HttpChecker::connectionAvailable() || user.authKey().empty()) return;
    const std::string currency = user.get("currencyCode").toString();
    rt::Value params = rt::Value::object({{"user_currency", currency}, {"simple_list", true}, {"pv", 2}});
    // Sent only as long as not one product is known.
    if (ProductFactory::list().empty()) params.set("force", true);
    // The version is known only after a document brought settings, so the first request may go
    // without it.
    if (!s.settings.isUndefined()) {
        const rt::Value version = getSetting("VERSION_DEPOSIT");
        params.set("vd", version);
        Debug::log("user_currency = " + currency);
        Debug::log("Version deposits = " + version.toString());
    }
    const uint64_t generation = s.generation;
    GameApi::callGame(
        GameApi::GAME__DEPOSIT_DATA, params, HttpCallback([generation](const rt::Value& answer) {
            // An answer to a request made before a reset carries an older generation and is
            // dropped, so it cannot fill the new state.
            if (st().generation == generation) onComplete(answer);
        }),
        HttpCallback([generation](const rt::Value& failure) {
            if (st().generation != generation) return;
            Debug::warn("DepositsList: request failed " + failure.dump());
            onError({failure.isObject() && failure.get("type").toString() == "ioError", failure.get("errorID")});
        }));
}

void DepositsList::onComplete(const rt::Value& received) {
    // Counted, not written out: the catalogue comes again every few seconds in
    // test mode, and the whole log goes into exception reports.
    const rt::Value document = JsonUtil::decodedOrText(received);
    const rt::Value entries = document.isObject() ? document.get("depositsList") : document;
    Debug::log("DepositsList: onComplete, " + std::to_string(entries.isArray() ? entries.size() : 0) + " entries");
    // Only a document that parse accepted is saved, so a broken answer cannot replace the good
    // copy on the device.
    if (parse(document)) DeviceSettingsManager::saveDeposits(document);
}

bool DepositsList::parse(const rt::Value& document) {
    State& s = st();
    // An error answer, a bare word or entries without one product are no
    // catalogue: the last good one stays, in memory and on the device.
    if (!isCatalogue(document)) {
        Debug::error("DepositsList: parseDeposits - the answer is no catalogue: " + document.dump());
        // The error's own code is passed on when there is one, and 0 otherwise.
        rt::Value code = document.isObject() ? document.get("error").get("code") : rt::Value();
        onError({false, code.isNil() ? rt::Value(0) : code});
        return false;
    }
    // The old groups are gone from here on, which is why the catalogue check has to come first.
    s.groups.clear();
    try {
        const bool wrapped = document.isObject() && document.has("depositsList");
        for (const auto& entry : entriesOf(wrapped ? document.get("depositsList") : document)) {
            ProductPtr product = ProductFactory::createProduct(entry);
            // An entry the factory makes no product of is skipped, and the rest of the list still
            // loads.
            if (!product) continue;
            s.groups[product->group()][product->type()].push_back(product);
        }
        // Sorting waits until all products are in their groups. Without an application they stay
        // in the order received.
        if (IFwApplication* app = Framework::application()) app->sortDeposits(s.groups);
        // The refresh brings the same settings and tiers every few seconds:
        // they are written out when they change, not each time.
        if (wrapped && document.has("depositsSettings")) {
            const rt::Value settings = document.get("depositsSettings");
            // Settings are compared by their dumped text, since only a difference is worth a log
            // line; the new value is stored either way.
            const bool changed = s.settings.isUndefined() || settings.dump() != s.settings.dump();
            s.settings = settings;
            if (changed) {
                Debug::log("DepositsList: parseDeposits = has settings " + s.settings.dump());
                Debug::log("Version deposits = " + getSetting("VERSION_DEPOSIT").toString());
            }
        }
        if (wrapped && document.has("tiers")) {
            std::string text = document.get("tiers").dump();
            if (text != s.tiersText) Debug::log("DepositsList: parseDeposits = has tiers " + text);
            s.tiersText = std::move(text);
            if (s.tiers) s.tiers->parse(document.get("tiers"));
        }
        // The token prevents a second listener while one is waiting. It is added before
        // updateBillingService so that an event raised during that call is heard.
        if (!s.depositsLoadedToken)
            s.depositsLoadedToken = EventDispatcherFW::addEventListener(FwEventType::DEPOSITS_LOADED,
                                                                        [](const FwEvent&) { onDepositsLoaded(); });
        BillingLinks::get().updateBillingService();
    } catch (const std::exception& e) {
        // The false result keeps the caller from saving a document that failed halfway.
        Debug::error(std::string("DepositsList: parseDeposits failed: ") + e.what());
        onError({false, 0});
        return false;
    }
    return true;
}

void DepositsList::onError(const Failure& failure) {
    State& s = st();
    // A quick retry is set only while there are no products and none is pending; otherwise the
    // regular interval is enough.
    if (ProductFactory::list().empty() && !s.retry) {
        s.retry = rt::Runtime::setTimeoutOnCurrent(s.run, RETRY_DELAY, [] {
            // Cleared first, so that a new failure of the request below can set the next retry.
            st().retry = 0;
            // A later answer may have brought products meanwhile; the timer goes on anyway.
            if (ProductFactory::list().empty()) request();
        });
    }
    // Plain connection failures are left out of the reports. The object is constructed for its
    // effect and not thrown.
    if (!failure.io) Exception("deposits", "DepositsList loading error", failure.errorId);
}

// Runs on the DEPOSITS_LOADED event and again directly after a currency change, so each step must
// bear repetition.
void DepositsList::onDepositsLoaded() {
    State& s = st();
    EventDispatcherFW::stopListening(FwEventType::DEPOSITS_LOADED, s.depositsLoadedToken);
    if (IFwApplication* app = Framework::application()) app->onDepositsLoaded();
    // Set before the event below, so a listener that asks loaded() gets true.
    s.loaded = true;
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED_AND_UPDATED);
    Debug::log("DepositsList: onDepositsLoaded");
    // The user listener is added once, although this method runs again on each currency change.
    if (s.currencyListener) return;
    s.currencyListener = true;
    std::shared_ptr<User> user = Framework::sharedUser();
    s.currencyUser = user;
    s.currencyToken = user->addEventListener(UserConsts::EVENT_VALUE_CHANGED, [](const FwEvent& e) {
        if (e.data.get("field").toString() == "currencyCode") onUserCurrencyChanged(e.data.get("value").toString());
    });
}

void DepositsList::onUserCurrencyChanged(const std::string& currency) {
    Debug::log("DepositsList: onUserCurrencyChanged " + currency);
    // Only the currency is set here; prices are not converted. The call at the end then tells the
    // application and the listeners again.
    for (const auto& [code, product] : ProductFactory::list()) {
        product->setCurrency(currency);
        Debug::log("DepositsList: product currency update " + code);
    }
    onDepositsLoaded();
}

bool DepositsList::loaded() { return st().loaded; }

const std::map<std::string, ProductPtr>& DepositsList::list() { return ProductFactory::list(); }

Tiers* DepositsList::tiers() { return st().tiers.get(); }

DepositGroups& DepositsList::groups() { return st().groups; }

// Tries the code as given, then with the first occurrence of the prefix removed: with the prefix
// "game." both "c10" and "game.c10" find "c10". The exact match goes first, so a catalogue code
// that itself contains the prefix is still found. Null means neither form is known.
ProductPtr DepositsList::getProductByCode(const std::string& code) {
    const auto& list = ProductFactory::list();
    if (auto it = list.find(code); it != list.end()) return it->second;
    const std::string prefix = Settings::DEPOSITS_PREFIX();
    if (prefix.empty()) return nullptr;
    const size_t at = code.find(prefix);
    if (at == std::string::npos) return nullptr;
    std::string bare = code;
    bare.erase(at, prefix.size());
    auto it = list.find(bare);
    return it == list.end() ? nullptr : it->second;
}

// Returns a copy, so changes to it do not reach the catalogue. An unknown name gives an empty map
// and, unlike indexing, adds no group.
ProductsByType DepositsList::getGroup(const std::string& name) {
    const auto& groups = st().groups;
    auto it = groups.find(name);
    return it == groups.end() ? ProductsByType() : it->second;
}

ProductList DepositsList::getListByGroupAndType(const std::string& group, const std::string& type) {
    const auto& groups = st().groups;
    auto g = groups.find(group);
    if (g == groups.end()) return {};
    auto t = g->second.find(type);
    return t == g->second.end() ? ProductList() : t->second;
}

// An undefined value stands for both missing settings and a missing key.
rt::Value DepositsList::getSetting(const std::string& key) {
    const rt::Value& settings = st().settings;
    if (!settings.isObject() || !settings.has(key)) return rt::Value();
    return settings.get(key);
}

void DepositsList::sortProducts(DepositGroups& groups) {
    const auto byCode = [](bool ascending) {
        return [ascending](const ProductPtr& a, const ProductPtr& b) {
            return ascending ? textBefore(a->code(), b->code()) : textBefore(b->code(), a->code());
        };
    };
    // Not-a-number prices compare as equal, so the order stays a strict weak one.
    const auto greater = [](double a, double b) { return !std::isnan(a) && (std::isnan(b) || a > b); };
    // Higher price first, and on a tie the higher coin price. A price that is not a number goes
    // after the real ones.
    const auto byPrice = [greater](const ProductPtr& a, const ProductPtr& b) {
        if (greater(a->price(), b->price())) return true;
        if (greater(b->price(), a->price())) return false;
        return a->priceCoins() > b->priceCoins();
    };
    for (auto& [group, types] : groups)
        for (auto& [type, list] : types) {
            // Boosters go by price, credits and coins by code from high to low, and other types by
            // code from low to high. The stable sort keeps equal entries in the order received.
            if (type == Product::TYPE_BOOSTERS)
                std::stable_sort(list.begin(), list.end(), byPrice);
            else if (type == Product::TYPE_CREDITS || type == Product::TYPE_COINS)
                std::stable_sort(list.begin(), list.end(), byCode(false));
            else
                std::stable_sort(list.begin(), list.end(), byCode(true));
        }
}

std::string DepositsList::offerSuffix() {
    return offerSuffix(Framework::user().level(), Time::serverUnixTime(), Time::deviceTimezoneOffsetMinutes());
}

// Picks by level first, then by the player's local weekday. Second 172800 at offset 0 is day 2,
// and (2 + 4) % 7 = 6 is Saturday, so "_h". With an offset of 60 it is still day 1, a Friday, so
// "_w". The added 7 keeps the weekday positive for days before 1970, because % keeps the sign in
// C++.
std::string DepositsList::offerSuffix(int level, double serverUnixSeconds, double timezoneOffsetMinutes) {
    if (level <= 4) return "_s";
    // The offset is UTC minus local time, in minutes.
    const double days = std::floor((serverUnixSeconds - timezoneOffsetMinutes * 60) / 86400);
    // 1 January 1970 was a Thursday; 0 is Sunday.
    const long long weekday = ((rt::integerOf<long long>(days).value_or(0) + 4) % 7 + 7) % 7;
    return weekday == 0 || weekday == 6 ? "_h" : "_w";
}

void DepositsList::reset() {
    State& s = st();
    // Timers and listener are removed while their ids and tokens are still at hand, since the
    // assignment below wipes them.
    rt::Runtime::clearTimerOn(s.run, s.timer);
    rt::Runtime::clearTimerOn(s.run, s.retry);
    if (auto user = s.currencyUser.lock(); user && s.currencyToken)
        user->removeEventListener(UserConsts::EVENT_VALUE_CHANGED, s.currencyToken);
    // The counter is carried over the wipe and raised by one. Starting again from 0 could let an
    // old request match the new state.
    const uint64_t generation = s.generation + 1;
    s = State();
    s.generation = generation;
}
