#pragma once
// The social network's processor on phones: the login session, the own id,
// relogin, disconnect, permissions and the game-request dialogs go through the
// phone kit (`rt::NativeServices::socialSdk()`); the profile, friends, other
// players, feed posts and the rest are the web processor's Graph requests
// with the session's token.
//
// It is ready from set-up on. Where the kit is not supported, or its set-up
// fails, every login fails at once with "SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED"
// and "SocialNetworkEvents::LOGIN_FAILED", so a caller can offer guest play.
// No permission counts as granted before a session has granted it.

#include <functional>
#include <memory>
#include <string>

#include "engine/social/SNProcessorFB.h"
#include "rt/platform/SocialSdkService.h"

class SNProcessorFBMobile : public SNProcessorFB {
public:
    using Operation = std::function<void(SNProcessorFBMobile&, const rt::Value& args)>;

    static std::shared_ptr<SNProcessorFBMobile> getInstance();
    static void reset();

    std::string ACCESS_TOKEN() const override;
    // Makes sure a login session is open, then runs the operation once.
    void checkConnect(Operation callback, const rt::Value& callbackArgs = nullptr);
    void applyAfterConnectFunction();

    void relogin() override;
    void getUserId() override;
    void getUserIdProcessing();
    void disconnect() override;
    void loadInfo() override;
    void feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
              const rt::Value& externalIDClean, unsigned callId) override;
    void appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds, const rt::Value& viralObject,
                    const rt::Value& tokens, const rt::Value& actions, unsigned callId) override;
    void appRequestProcessing(const rt::Value& userIds, const rt::Value& viralObject, unsigned callId = 0);
    void invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                unsigned callId) override;
    void inviteProcessing(const rt::Value& userIds, const rt::Value& viralObject, unsigned callId = 0);
    void requestPermission(const rt::Value& permissions) override;

    bool supported() const { return supported_; }
    bool hasWaitingOperation() const { return static_cast<bool>(callback_); }

    explicit SNProcessorFBMobile(Key key);

protected:
    void initialize() override;
    void loadPermissions() override {}
    void onPermissionsLoaded(const rt::Value& response, const rt::Value& params = nullptr) override;

private:
    using Answer = void (SNProcessor::*)(const rt::Value&, unsigned);
    // The network's game-request dialog to `ids` (or, with `appNonUsers`, to friends not
    // yet playing); a completed one with receivers answers `success`, any other `failure`.
    void showGameRequest(const rt::Value& viralObject, std::vector<std::string> ids, bool appNonUsers, Answer success,
                         Answer failure, unsigned callId);
    void onSessionEvent(rt::SocialSdkService::SessionEvent event, const std::string& message);
    void loginFailed();
    void clearAfterConnectRecord();
    void tokenPermissions();

    Operation callback_;
    rt::Value callbackArgs_;
    bool isFacebookAppInstalled_ = false;
    bool supported_ = false;
};
