#pragma once
// The shop catalogue: the products grouped by catalogue group and type, the
// catalogue settings and the price tiers. It loads the catalogue with the
// game action "depositData", keeps the last good answer in the device file
// "deposits.amf", asks again on a timer, prices every product again when the
// player's currency changes, and announces a ready catalogue with
// "FwEventType::DEPOSITS_LOADED_AND_UPDATED". All of it is static.

#include <map>
#include <memory>
#include <string>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/Product.h"
#include "engine/billing/Tiers.h"
#include "rt/core/Value.h"

class DepositsList {
public:
    static constexpr double UPDATE_INTERVAL = 300000;
    static constexpr double UPDATE_INTERVAL_DEBUG = 10000;
    static constexpr double RETRY_DELAY = 10000;

    // Reads the device copy, asks the server and starts the refresh timer (once per run).
    static void init();

    static bool loaded();
    static const std::map<std::string, ProductPtr>& list();
    static Tiers* tiers();
    static DepositGroups& groups();

    // By code; else by the code with the store's prefix (DEPOSITS_PREFIX) taken out; else null.
    static ProductPtr getProductByCode(const std::string& code);
    // Type to list, empty when the group is missing.
    static ProductsByType getGroup(const std::string& name);
    // A copy of the group's list of that type, in the catalogue's order (empty when missing).
    static ProductList getListByGroupAndType(const std::string& group, const std::string& type);
    // A catalogue setting, or undefined.
    static rt::Value getSetting(const std::string& key);

    // The shop's order of every list (the product's own sort hook of the
    // application object uses it).
    static void sortProducts(DepositGroups& groups);

    // The suffix the credit shop, the out-of-credits offer and the first-time
    // buyer's offer append to their group: "_s" up to level 4, "_h" when the
    // server's time falls on a Saturday or Sunday in the device's time zone,
    // else "_w".
    static std::string offerSuffix();
    static std::string offerSuffix(int level, double serverUnixSeconds, double timezoneOffsetMinutes);

    // Whether an answer holds a catalogue: a document with "depositsList"
    // (even empty), or entries of which at least one is a product entry.
    static bool isCatalogue(const rt::Value& document);

    static void reset();

private:
    struct Failure {
        bool io = false;
        rt::Value errorId;
    };
    static void request();
    static void onComplete(const rt::Value& received);
    static bool parse(const rt::Value& document);
    static void onError(const Failure& failure);
    static void onDepositsLoaded();
    static void onUserCurrencyChanged(const std::string& currency);
};
