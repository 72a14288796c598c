#pragma once
// The game's billing endpoint ("api.billing.php") on a TestServer, in its
// test-payment form: {ak, product_id, quantity} credits the product of the
// server's catalogue (fixtures/game/depositData.json) to the player's record
// in SpinResultServer, and answers {status: "success", productCode, quantity}.
// Test payments are refused ({error: {code: "100"}}) unless they are allowed.

#include <atomic>
#include <string>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"

namespace testserver {

class BillingServer {
public:
    static constexpr const char* PATH = "/api.billing.php";

    BillingServer(TestServer& server, SpinResultServer& player,
                  const std::string& fixturesDir = GameApiServer::defaultFixturesDir());
    ~BillingServer();
    BillingServer(const BillingServer&) = delete;
    BillingServer& operator=(const BillingServer&) = delete;

    void allowTestPayments(bool allowed) { testPayments_ = allowed; }
    // Test payments credited so far.
    int credited() const { return credited_; }

private:
    Reply handle(const httplib::Request& req);

    TestServer& server_;
    SpinResultServer& player_;
    rt::Value catalogue_;
    std::atomic<bool> testPayments_{false};
    std::atomic<int> credited_{0};
};

}  // namespace testserver
