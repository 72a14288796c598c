/*
 * Serves the two album actions through one method: the constructor registers a lambda per action
 * name, and both lambdas call `answer`, which records the call and builds the AMF reply under one
 * hold of the lock. The setters change what later calls are answered, and the getters hand out
 * copies of the records. The lambdas keep `this`, so the object must live as long as requests can
 * reach it.
 */
#include "testserver/AlbumServer.h"

#include <httplib.h>

#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

AlbumServer::AlbumServer(GameApiServer& api) {
    for (const char* action : {BUY, EXCHANGE}) {
        std::string name = action;
        api.handleAction("game", name, [this, name](const httplib::Request& req) { return answer(name, req); });
    }
}

void AlbumServer::setBuyAnswer(const rt::Value& answer) {
    std::lock_guard<std::mutex> lock(mu_);
    // The deep copy keeps later changes to the caller's value out of the stored answer.
    buyAnswer_ = answer.deepCopy();
}

void AlbumServer::setExchangeAward(double award) {
    std::lock_guard<std::mutex> lock(mu_);
    award_ = award;
}

std::vector<rt::Value> AlbumServer::purchases() const {
    std::lock_guard<std::mutex> lock(mu_);
    return purchases_;
}

std::vector<rt::Value> AlbumServer::exchanges() const {
    std::lock_guard<std::mutex> lock(mu_);
    return exchanges_;
}

std::string AlbumServer::answer(const std::string& action, const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(mu_);
    const std::string code = param(req, "collectionCode");
    if (action == BUY) {
        const std::string item = param(req, "itemIdInCollection");
        // Recorded before the set answer is looked at, so a purchase answered with a test's own
        // record, even an error, is still listed.
        purchases_.push_back(rt::Value::object({{"collectionCode", code}, {"itemIdInCollection", item}}));
        if (!buyAnswer_.isNull()) return amf(buyAnswer_.deepCopy());
        return amf(rt::Value::object({{"collectionCode", code}, {"itemIdInCollection", item}, {"bought", true}}));
    }
    exchanges_.push_back(rt::Value::object({{"collectionCode", code}}));
    return amf(rt::Value::object({{"collectionCode", code}, {"award", award_}}));
}

}  // namespace testserver
