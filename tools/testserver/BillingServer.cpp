#include "testserver/BillingServer.h"

#include <httplib.h>

#include <cmath>

#include "rt/core/Json.h"
#include "testserver/Encoding.h"

namespace testserver {

namespace {
std::string error(const char* code, const std::string& message) {
    return rt::json::stringify(
        rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}}));
}
// Credits a product gives: its amount with the bonus share, rounded up.
double creditsOf(const rt::Value& entry) {
    const rt::Value record = entry.get("data").get("credits");
    if (!record.isObject()) return 0;
    const double amount = record.get("amount").toNumber();
    const double percents = record.has("percents") ? record.get("percents").toNumber() : 0;
    if (!std::isfinite(amount) || !std::isfinite(percents)) return 0;
    return std::ceil(std::trunc(amount * (1 + percents) * 100) / 100);
}
}  // namespace

BillingServer::BillingServer(TestServer& server, SpinResultServer& player, const std::string& fixturesDir)
    : server_(server), player_(player) {
    bool ok = false;
    const std::string text = readFile(fixturesDir + "/game/depositData.json", &ok);
    auto parsed = ok ? rt::json::parse(text) : rt::json::ParseResult{};
    catalogue_ = parsed.ok ? parsed.value.get("depositsList") : rt::Value::array();
    server_.on(PATH, [this](const httplib::Request& req) { return handle(req); });
}

BillingServer::~BillingServer() { server_.off(PATH); }

Reply BillingServer::handle(const httplib::Request& req) {
    const auto param = [&](const char* name) {
        return req.has_param(name) ? req.get_param_value(name) : std::string();
    };
    if (param("ak").empty()) return Reply{200, error("100", "No auth key")};
    if (!testPayments_) return Reply{200, error("100", "Test payments are not allowed")};
    const std::string id = param("product_id");
    const rt::Value quantityValue(param("quantity"));
    const double q = quantityValue.toNumber();
    const int quantity = std::isfinite(q) && q >= 1 && q <= 1000 ? static_cast<int>(q) : 1;
    if (const auto* entries = catalogue_.items())
        for (const auto& entry : *entries) {
            if (entry.get("id").toString() != id || id.empty()) continue;
            player_.addCredits(creditsOf(entry) * quantity);
            ++credited_;
            return Reply{200,
                         rt::json::stringify(rt::Value::object(
                             {{"status", "success"}, {"productCode", entry.get("code")}, {"quantity", quantity}}))};
        }
    return Reply{200, error("100", "Unknown product " + id)};
}

}  // namespace testserver
