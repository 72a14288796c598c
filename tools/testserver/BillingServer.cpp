/*
 * Answers payments posted to the billing path and the shop's coin purchases, both from one
 * catalogue read at construction. `handle` sorts a post into a web confirmation, a signed store
 * record or a test payment; the last two credit the player's record and note the product id that
 * "checkDeposit" later looks up. The coin actions work on the same player records but leave no
 * such note. One mutex guards the notes, the store key and the web confirmations, while the
 * catalogue is not changed after the constructor and is read without it.
 */
#include "testserver/BillingServer.h"

#include <httplib.h>

#include <cmath>

#include "rt/codec/Md5.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
// Failures travel as a record in the body; the billing replies that carry one keep HTTP status
// 200, so a client has to read the body to tell them from a success.
std::string error(const char* code, const std::string& message) {
    return rt::json::stringify(
        rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}}));
}
// Credits a product gives: its amount with the bonus share, rounded up.
double creditsOf(const rt::Value& entry) {
    const rt::Value record = entry.get("data").get("credits");
    // A product without a credits record is worth 0 credits but is still a valid purchase: it is
    // counted and its id is noted.
    if (!record.isObject()) return 0;
    const double amount = record.get("amount").toNumber();
    const double percents = record.has("percents") ? record.get("percents").toNumber() : 0;
    if (!std::isfinite(amount) || !std::isfinite(percents)) return 0;
    // Cutting to hundredths first drops floating-point dust that the rounding up would turn into a
    // whole credit. 100 with a share of 0.1 computes to slightly more than 110; the cut gives 110
    // and `ceil` leaves it, where `ceil` alone would give 111. A real fraction still rounds up: 10
    // with 0.25 is 12.5, so 13.
    return std::ceil(std::trunc(amount * (1 + percents) * 100) / 100);
}
}  // namespace

BillingServer::BillingServer(TestServer& server, SpinResultServer& player, const std::string& fixturesDir)
    : server_(server), player_(player) {
    // A file that is missing or does not parse leaves an empty catalogue instead of failing, and
    // every product is then answered as unknown. The handler is registered last, once the
    // catalogue it reads is in place.
    bool ok = false;
    const std::string text = readFile(fixturesDir + "/game/depositData.json", &ok);
    auto parsed = ok ? rt::json::parse(text) : rt::json::ParseResult{};
    catalogue_ = parsed.ok ? parsed.value.get("depositsList") : rt::Value::array();
    server_.on(PATH, [this](const httplib::Request& req) { return handle(req); });
}

// The handler holds `this`, so it is taken off the path before the members it uses go away.
BillingServer::~BillingServer() { server_.off(PATH); }

Reply BillingServer::handle(const httplib::Request& req) {
    const auto param = [&](const char* name) { return testserver::param(req, name); };
    // The order of the cases matters. A web confirmation is told by its "payment_id" and needs no
    // auth key, so it comes before the key check; a store record comes before the test-payment
    // switch, so it can be credited while test payments are off.
    if (req.has_param("payment_id")) {
        std::multimap<std::string, std::string> fields(req.params.begin(), req.params.end());
        std::lock_guard<std::mutex> lock(mu_);
        // Kept before its status is judged, so confirmations that are refused are listed too.
        web_.push_back(fields);
        if (!webAnswer_.empty()) return Reply{200, webAnswer_};
        if (param("status") != "completed") return Reply{200, error("100", "The payment is not completed")};
        return Reply{
            200, rt::json::stringify(rt::Value::object({{"status", "success"}, {"payment_id", param("payment_id")}}))};
    }
    const std::string key = param("ak");
    if (key.empty()) return Reply{200, error("100", "No auth key")};
    if (req.has_param("purchase")) return storeRecord(key, param("purchase"));
    if (!testPayments_) return Reply{200, error("100", "Test payments are not allowed")};
    const std::string id = param("product_id");
    const rt::Value quantityValue(param("quantity"));
    const double q = quantityValue.toNumber();
    // Anything that is not a number from 1 to 1000 counts as one piece: 0 and 5000 both give 1,
    // while 2.9 is cut to 2. The range is checked before the cast because casting NaN or a number
    // too large for an `int` is undefined.
    const int quantity = std::isfinite(q) && q >= 1 && q <= 1000 ? static_cast<int>(q) : 1;
    if (const auto* entries = catalogue_.items())
        for (const auto& entry : *entries) {
            if (entry.get("id").toString() != id || id.empty()) continue;
            player_.addCredits(key, creditsOf(entry) * quantity);
            ++credited_;
            // Locks `mu_` itself, so it must be called without the lock held.
            noteCredited(key, id);
            return Reply{200,
                         rt::json::stringify(rt::Value::object(
                             {{"status", "success"}, {"productCode", entry.get("code")}, {"quantity", quantity}}))};
        }
    return Reply{200, error("100", "Unknown product " + id)};
}

void BillingServer::answerWebConfirmations(const std::string& body) {
    std::lock_guard<std::mutex> lock(mu_);
    webAnswer_ = body;
}

std::vector<std::multimap<std::string, std::string>> BillingServer::webConfirmations() const {
    std::lock_guard<std::mutex> lock(mu_);
    return web_;
}

std::string BillingServer::fixtureStoreKey(const std::string& fixturesDir) {
    auto text = rt::Storage::readText(fixturesDir + "/billing.json");
    rt::json::ParseResult r = text ? rt::json::parse(*text) : rt::json::ParseResult{};
    return r.ok && r.value.isObject() && r.value.get("storeKey").isString() ? r.value.get("storeKey").toString() : "";
}

void BillingServer::setStoreKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    storeKey_ = key;
}

Reply BillingServer::storeRecord(const std::string& ak, const std::string& purchase) {
    // The steps run from parsing through the signature and the product lookup to the credit, so a
    // record refused on the way leaves neither a transaction id nor a credit behind.
    const rt::json::ParseResult parsed = rt::json::parse(purchase);
    const rt::Value record = parsed.ok ? parsed.value : rt::Value();
    if (!record.isObject()) return Reply{200, error("100", "The purchase is no record")};
    const std::string productId = record.get("productId").toString();
    const std::string transaction = record.get("transactionId").toString();
    const double q = record.get("quantity").toNumber();
    const int quantity = std::isfinite(q) && q >= 1 && q <= 1000 ? static_cast<int>(q) : 1;
    std::string key;
    {
        // The key is copied out so that the hashing below runs without the lock.
        std::lock_guard<std::mutex> lock(mu_);
        key = storeKey_;
    }
    // The signature covers the quantity after it was brought into range. Product "credits_2",
    // transaction "T1" and quantity 3 give "credits_2|T1|3", with the key appended for the hash. A
    // record that says 5000 is checked as 1, so a signature made over 5000 does not match.
    const std::string signedText = productId + "|" + transaction + "|" + std::to_string(quantity);
    if (key.empty() || transaction.empty() || record.get("signature").toString() != rt::md5::hex(signedText + key))
        return Reply{200, error("100", "The purchase's signature does not check")};
    const rt::Value entry = entryOfStoreId(productId);
    if (!entry.isObject()) return Reply{200, error("100", "Unknown product " + productId)};
    const double credits = creditsOf(entry) * quantity;
    // The id and the credit go into the player's record in one step, and so in one write.
    const bool credited = player_.book().update(ak, [&](PlayerBook::Account& a) {
        std::lock_guard<std::mutex> lock(mu_);
        // Two memories are asked. The player's own record knows ids from before this server
        // started, and `transactions_` knows ids credited to any player since. The insert tests
        // and claims the id in one go, so of two posts with the same id only one gets past it.
        if (a.transactions.count(transaction) || !transactions_.insert(transaction).second) return false;
        a.transactions.insert(transaction);
        a.player.credits += credits;
        return true;
    });
    if (!credited) {
        rt::Value repeat = rt::Value::object(
            {{"error", rt::Value::object({{"code", "106"}, {"message", "Transaction already credited"}})},
             {"productCode", entry.get("code")},
             {"quantity", quantity}});
        return Reply{200, rt::json::stringify(repeat)};
    }
    ++storeCredited_;
    // The store names a product by code, but "checkDeposit" asks by catalogue id, so the entry's
    // id is noted here and not the product id of the record.
    noteCredited(ak, entry.get("id").toString());
    return Reply{200, rt::json::stringify(rt::Value::object(
                          {{"status", "success"}, {"productCode", entry.get("code")}, {"quantity", quantity}}))};
}

void BillingServer::noteCredited(const std::string& key, const std::string& id) {
    std::lock_guard<std::mutex> lock(mu_);
    creditedIds_[key].insert(id);
}

rt::Value BillingServer::entryOf(const std::string& code) const {
    // The first entry with the code wins. An empty code names nothing, even if an entry's own code
    // reads as empty.
    if (const auto* entries = catalogue_.items())
        for (const auto& entry : *entries)
            if (!code.empty() && entry.get("code").toString() == code) return entry;
    return rt::Value();
}

rt::Value BillingServer::entryOfStoreId(const std::string& productId) const {
    // The whole id is tried first, so a code that contains a dot can still be found. Otherwise
    // only the part after the last dot counts: "com.example.slots.credits_2" becomes "credits_2",
    // while "bigcredits_2" has no dot and finds nothing. An id ending in a dot leaves an empty
    // code, which `entryOf` turns down.
    if (rt::Value entry = entryOf(productId); entry.isObject()) return entry;
    const size_t dot = productId.rfind('.');
    return dot == std::string::npos ? rt::Value() : entryOf(productId.substr(dot + 1));
}

void BillingServer::serveGameActions(GameApiServer& api) {
    api.handleAction("game", "checkDeposit", [this](const httplib::Request& req) {
        const std::string id = param(req, "productId");
        const std::string key = param(req, "ak");
        std::lock_guard<std::mutex> lock(mu_);
        auto mine = creditedIds_.find(key);
        // The note is not used up by the question, so asking again gives the same answer. Notes
        // live in memory only and start empty with each server object, unlike the transaction ids
        // in the player's record.
        if (mine == creditedIds_.end() || !mine->second.count(id)) return error("0", "No deposit of " + id);
        return rt::json::stringify(rt::Value::object({{"status", "completed"}, {"productId", id}}));
    });
    for (const char* action : {"buyBoosterByCoins", "buyProductByCoins", "buyDauberByCoins"}) {
        const std::string name = action;
        api.handleAction("game", name, [this, name](const httplib::Request& req) { return buyWithCoins(req, name); });
    }
    api.handleAction("game", "convertCreditsToCoins", [this](const httplib::Request& req) {
        const double credits = rt::Value(param(req, "credits")).toNumber();
        if (!std::isfinite(credits) || credits <= 0 || credits > 1e12) return std::string("false");
        const std::string key = param(req, "ak");
        // Coins are whole: 250 credits give floor(250 / 100) = 2. The credits to take and the
        // coins to give go to the player's record in one call, whose result becomes the answer's
        // text.
        return std::string(player_.convertCredits(key, credits, std::floor(credits / CREDITS_PER_COIN)) ? "true"
                                                                                                        : "false");
    });
}

std::string BillingServer::buyWithCoins(const httplib::Request& req, const std::string& action) {
    // This action names its product in "product_code" and takes a quantity; the other two use
    // "code" and buy a single piece.
    const bool spotters = action == "buyProductByCoins";
    const std::string code = req.has_param(spotters ? "product_code" : "code")
                                 ? req.get_param_value(spotters ? "product_code" : "code")
                                 : "";
    const rt::Value entry = entryOf(code);
    const double priceCoins = entry.get("priceCoins").toNumber();
    // An entry whose coin price is not a finite number of at least 0 is answered like an unknown
    // code; a price of 0 is allowed.
    if (!entry.isObject() || !std::isfinite(priceCoins) || priceCoins < 0)
        return error(UNKNOWN_PRODUCT, "No product " + code + " for coins");
    const double q = spotters ? rt::Value(param(req, "quantity")).toNumber() : 1;
    const double quantity = std::isfinite(q) && q >= 1 && q <= 1000 ? std::floor(q) : 1;
    double boosters = 0;
    if (action == "buyBoosterByCoins") {
        const rt::Value data = entry.get("data").get("boosters");
        const double amount = data.get("amount").toNumber();
        // A booster product without a usable positive amount gives one booster.
        boosters = std::isfinite(amount) && amount > 0 ? amount : 1;
    }
    const std::string key = param(req, "ak");
    // The price and the boosters go in one call, so a player short of coins gets no boosters. A
    // price of 5 and a quantity of 3 ask for 15 coins. The player is read only afterwards, so the
    // answer shows what is left.
    if (!player_.spendCoins(key, priceCoins * quantity, boosters)) return error(NOT_ENOUGH_COINS, "Not enough coins");
    const SpinResultServer::Player p = player_.player(key);
    if (action == "buyBoosterByCoins")
        return rt::json::stringify(rt::Value::object({{"boosters", p.boosters}, {"coins", p.coins}}));
    if (spotters)
        return rt::json::stringify(rt::Value::object(
            {{"success", true}, {"account", rt::Value::object({{"coins", p.coins}, {"credits", p.credits}})}}));
    return rt::json::stringify(rt::Value::object({{"success", true}}));
}

}  // namespace testserver
