#pragma once
// The processor of players without a social account: ready from the next
// frame, a generated identity kept in the device settings, and viral
// operations that wait for the player to connect.

#include <memory>

#include "engine/social/SNProcessor.h"

class SNProcessorGuest : public SNProcessor {
public:
    static std::shared_ptr<SNProcessorGuest> getInstance();
    static void reset();

    void loadInfo() override;
    void feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
              const rt::Value& externalIDClean, unsigned callId) override;
    void appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds, const rt::Value& viralObject,
                    const rt::Value& tokens, const rt::Value& actions, unsigned callId) override;
    void invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                unsigned callId) override;
    void publishStory(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&, unsigned) override {}

    SNProcessorGuest();
};
