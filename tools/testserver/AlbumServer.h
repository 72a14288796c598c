#pragma once
// The game server's side of the sticker album on a GameApiServer, answered in
// AMF 3 like the game server:
//
//   buyCollectionItemByCoins  {"collectionCode", "itemIdInCollection", "bought": true}; or what setBuyAnswer set
//   exchangeCollection        {"collectionCode", "award": the award set (1000 by default)}
//
// Each call's fields are kept in order.

#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class AlbumServer {
public:
    static constexpr const char* BUY = "buyCollectionItemByCoins";
    static constexpr const char* EXCHANGE = "exchangeCollection";

    explicit AlbumServer(GameApiServer& api);

    // Null: the usual answer.
    void setBuyAnswer(const rt::Value& answer);
    void setExchangeAward(double award);
    // {"collectionCode", "itemIdInCollection"} of each purchase, {"collectionCode"} of each exchange.
    std::vector<rt::Value> purchases() const;
    std::vector<rt::Value> exchanges() const;

private:
    std::string answer(const std::string& action, const httplib::Request& req);

    mutable std::mutex mu_;
    rt::Value buyAnswer_;
    double award_ = 1000;
    std::vector<rt::Value> purchases_, exchanges_;
};

}  // namespace testserver
