#pragma once
// An open-graph story: an action, a type and an optional subtype, behind the
// publishing permission (asked for only when the story is explicit).

#include <string>

#include "controller/viral/ViralRequest.h"

class ViralStory : public ViralRequest {
public:
    ViralStory(std::string action, std::string type, rt::Value subtype, bool explicitShare, std::string dialog,
               Callback callback);
    void send() override;

    // "story|" + APP_CODE + ":" + action + "|" + type, and "|" + subtype when there is one.
    const std::string& statisticsCode() const { return code_; }

private:
    void fail();
    void publish();

    std::string action_, type_;
    rt::Value subtype_;
    bool explicit_;
    std::string code_;
};
