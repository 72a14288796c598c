#pragma once
// A post on a wall: the own one behind the publishing permission, or a
// friend's. On Facebook each token allows MAX_FEEDS_COUNT_PER_DAY posts in a
// window of FEEDS_INTERVAL seconds from its first post, counted on the device
// ("feedsCounter"); a post past the limit is not made and answers "failed".

#include <memory>
#include <string>
#include <vector>

#include "controller/viral/ViralObject.h"
#include "controller/viral/ViralRequest.h"

class ViralFeed : public ViralRequest {
public:
    static constexpr const char* FEEDS_COUNTER = "feedsCounter";

    ViralFeed(std::vector<std::string> type, rt::Value tokens, rt::Value actions, std::string dialog,
              std::string externalIDClean, Callback callback);
    void send() override;

    // Whether the daily limit blocks the token now, and counting a post of it.
    static bool blocked(const std::string& tokenId);
    static void count(const std::string& tokenId);

private:
    void fail();
    void post(const std::string& pid);

    std::vector<std::string> type_;
    rt::Value tokens_, actions_;
    std::string externalIDClean_;
    std::shared_ptr<const ViralObject> viral_;
    std::string pid_;
};
