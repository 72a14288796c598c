#pragma once
// The game's billing endpoint ("api.billing.php") on a TestServer, in its
// test-payment form: {ak, product_id, quantity} credits the product of the
// server's catalogue (fixtures/game/depositData.json) to the record of that
// auth key in SpinResultServer, and answers {status: "success", productCode, quantity}.
// Test payments are refused ({error: {code: "100"}}) unless they are allowed.
// The web build's confirmation (the pay dialog's answer posted as it stands,
// with its "payment_id") is answered {status: "success", payment_id} while
// its status is "completed", else {error: {code: "100"}}; a test may set the
// answer (`answerWebConfirmations`).
//
// A store record ({ak, purchase: the record's JSON, user_currency,
// real_price, native}) is credited when its signature checks: MD5 of
// "productId|transactionId|quantity" followed by the store key the test sets
// (`setStoreKey`; none set: every store record is refused). A transaction id
// is credited once; a repeat answers {error: {code: "106"}, productCode,
// quantity}. The ids credited are kept in the player's record, written with
// the credit, so a server on the same records folder knows them too. A store
// id is the catalogue's code, whole or behind a store prefix ending in "."
// ("com.example.slots.credits_2"); an id that only ends like a code names no
// product.
//
// `serveGameActions` adds the game actions of the shop on a GameApiServer:
// "checkDeposit" ({status: "completed"} once a product of that id was
// credited to the player, else an error record), and the purchases with coins
// from the player's record: "buyBoosterByCoins" {code} (the boosters' coin price; answers the
// boosters and coins left), "buyProductByCoins" {product_code, quantity}
// ({success: true, account}), "buyDauberByCoins" {code} ({success: true}),
// each by the server's catalogue, an unknown code or too few coins an error
// record; "convertCreditsToCoins" {credits}: one coin per CREDITS_PER_COIN
// credits, answered with the text "true", or "false" when the credits are
// not there.

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"

namespace testserver {

class BillingServer {
public:
    static constexpr const char* PATH = "/api.billing.php";
    static constexpr double CREDITS_PER_COIN = 100;
    static constexpr const char* NOT_ENOUGH_COINS = "1201";
    static constexpr const char* UNKNOWN_PRODUCT = "1202";

    BillingServer(TestServer& server, SpinResultServer& player,
                  const std::string& fixturesDir = GameApiServer::defaultFixturesDir());
    ~BillingServer();
    BillingServer(const BillingServer&) = delete;
    BillingServer& operator=(const BillingServer&) = delete;

    // Registers the shop's game actions; `api` must outlive this object's use by the server.
    void serveGameActions(GameApiServer& api);

    void allowTestPayments(bool allowed) { testPayments_ = allowed; }
    // The body of every later web confirmation's answer; "" for the default.
    void answerWebConfirmations(const std::string& body);
    // The web confirmations received, their form fields in order.
    std::vector<std::multimap<std::string, std::string>> webConfirmations() const;
    void setStoreKey(const std::string& key);
    // The store key of the game's phone build, as the fixtures keep it
    // (fixtures/billing.json, "storeKey"); "" when the file does not say.
    static std::string fixtureStoreKey(const std::string& fixturesDir = GameApiServer::defaultFixturesDir());
    // Store records credited so far.
    int storeCredited() const { return storeCredited_; }
    // Test payments credited so far.
    int credited() const { return credited_; }

private:
    Reply handle(const httplib::Request& req);
    // The catalogue entry of a code, or undefined.
    rt::Value entryOf(const std::string& code) const;
    // The catalogue entry a store id names, or undefined.
    rt::Value entryOfStoreId(const std::string& productId) const;
    std::string buyWithCoins(const httplib::Request& req, const std::string& action);
    void noteCredited(const std::string& key, const std::string& id);
    Reply storeRecord(const std::string& key, const std::string& purchase);

    TestServer& server_;
    SpinResultServer& player_;
    rt::Value catalogue_;
    std::atomic<bool> testPayments_{false};
    std::atomic<int> credited_{0};
    mutable std::mutex mu_;
    std::map<std::string, std::set<std::string>> creditedIds_;  // by auth key
    std::string webAnswer_;
    std::vector<std::multimap<std::string, std::string>> web_;
    std::set<std::string> transactions_;  // credited since the start, to any player
    std::string storeKey_;
    std::atomic<int> storeCredited_{0};
};

}  // namespace testserver
