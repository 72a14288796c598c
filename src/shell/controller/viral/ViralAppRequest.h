#pragma once
// A game request to chosen friends (at most one chunk), with the token's
// title and description and the tracking id in its actions.

#include <memory>
#include <string>
#include <vector>

#include "controller/viral/ViralObject.h"
#include "controller/viral/ViralRequest.h"

class ViralAppRequest : public ViralRequest {
public:
    ViralAppRequest(const rt::Value& receivers, rt::Value excludedIds, std::vector<std::string> type, rt::Value tokens,
                    rt::Value actions, std::string dialog, Callback callback);
    void send() override;

    const rt::Value& receivers() const { return receivers_; }

    // Each id without "|" and the network gets that suffix.
    static rt::Value completeIds(const rt::Value& ids);

private:
    void request(const std::string& pid);

    rt::Value receivers_;  // clean ids of the current network
    rt::Value excluded_;
    std::vector<std::string> type_;
    rt::Value tokens_, actions_;
    std::shared_ptr<const ViralObject> viral_;
};
