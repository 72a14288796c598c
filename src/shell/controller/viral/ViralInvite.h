#pragma once
// An invitation of friends who do not play yet (none named: the social layer
// offers them), with the texts of the token "invite". The invited ids join
// the invited friends and go to the game server ("saveInvites").

#include <memory>
#include <string>

#include "controller/viral/ViralObject.h"
#include "controller/viral/ViralRequest.h"

class ViralInvite : public ViralRequest {
public:
    ViralInvite(const rt::Value& receivers, rt::Value tokens, std::string dialog, Callback callback);
    void send() override;

    const rt::Value& receivers() const { return receivers_; }

private:
    rt::Value receivers_;
    rt::Value tokens_;
    std::shared_ptr<const ViralObject> viral_;
};
