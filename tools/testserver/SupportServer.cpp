/*
 * Takes compressed support reports from the game API, keeps the latest ones and gives a scripted
 * answer. The handler set up in the constructor decodes a report before locking, then stores its
 * raw text and its value together under mu_, which the accessors and answerWith() also take.
 * Decoding is static and touches no member, so other inboxes can share it.
 */
#include "testserver/SupportServer.h"

#include <httplib.h>

#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "testserver/RequestParams.h"

namespace testserver {

SupportServer::SupportServer(GameApiServer& api) {
    api.handleAction("general", "helpscout", [this](const httplib::Request& req) {
        const std::string p = param(req, "p");
        bool tooLarge = false;
        rt::Value report = decode(p, tooLarge);
        std::lock_guard<std::mutex> lock(mu_);
        raw_.push_back(p);
        reports_.push_back(report);
        // Both deques grow and shrink together, so one index means the same request in each; the
        // 257th report pushes out the first.
        if (reports_.size() > KEPT_REPORTS) {
            raw_.pop_front();
            reports_.pop_front();
        }
        // The size refusal wins over the scripted answer, after the report was kept as null.
        if (tooLarge)
            return std::string(R"({"error":{"code":")") + TOO_LARGE + R"(","message":"the report is too large"}})";
        switch (answer_) {
            case Answer::Error: return std::string("{\"error\":{\"code\":\"1\",\"message\":\"refused\"}}");
            case Answer::Empty: return std::string();
            case Answer::Success: break;
        }
        return std::string("{\"result\":true}");
    });
}

rt::Value SupportServer::decode(const std::string& p) {
    bool tooLarge = false;
    return decode(p, tooLarge);
}

rt::Value SupportServer::decode(const std::string& p, bool& tooLarge) {
    tooLarge = false;
    auto bytes = rt::base64::decode(p);
    if (!bytes) return nullptr;
    auto inflated = rt::zlib::inflate(*bytes, MAX_REPORT_BYTES);
    if (!inflated) {
        // Depends on the wording of the inflate error: with other words an oversized report would
        // get the ordinary answer.
        tooLarge = inflated.error.find("larger than") != std::string::npos;
        return nullptr;
    }
    auto parsed = rt::json::parse(std::string(inflated.bytes.begin(), inflated.bytes.end()));
    return parsed.ok ? parsed.value : rt::Value(nullptr);
}

std::vector<rt::Value> SupportServer::reports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return {reports_.begin(), reports_.end()};
}

std::vector<std::string> SupportServer::rawReports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return {raw_.begin(), raw_.end()};
}

void SupportServer::answerWith(Answer a) {
    std::lock_guard<std::mutex> lock(mu_);
    answer_ = a;
}

}  // namespace testserver
