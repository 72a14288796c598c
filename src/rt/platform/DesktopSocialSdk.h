#pragma once
// The desktop's social SDK: no network of its own, a login a test scripts.
// An opening answers on the next loop turn as the script says: logged in as a
// given id (with its token and permissions), refused (cancelled, disabled or
// an error), or never (a login that times out). Unscripted, logins are
// cancelled. A device where the kit is not supported: `setSupported(false)`. Calls are noted in the native services'
// journal; tokens never.

#include <memory>
#include <string>
#include <vector>

#include "rt/platform/SocialSdkService.h"
#include "rt/platform/StandInLoop.h"

namespace rt {

class DesktopSocialSdk : public SocialSdkService {
public:
    bool isSupported() override;
    bool setUpApplication(const std::string& appId) override;
    bool isOwnAppInstalled() override;
    bool isSessionOpen() override;
    bool openSession(const std::vector<std::string>& permissions, bool allowLoginUi,
                     const std::string& loginBehaviour) override;
    void closeSession() override;
    AccessToken accessToken() override;
    std::string currentUserId() override;
    void requestPermissions(const std::vector<std::string>& permissions, bool read) override;
    void setListener(Listener listener) override;
    bool canShowGameRequestDialog() override;
    void showGameRequestDialog(const GameRequest& content, DialogListener listener) override;

    // The script of the next openings.
    void logInAs(std::string userId, std::string token, std::vector<std::string> permissions = {"public_profile"});
    void refuse(SessionEvent how = SessionEvent::OpenCancelled, std::string message = "cancelled");
    void timeOut();
    // Openings that cannot start at all (openSession answers false).
    void failToStart(bool on) { failToStart_ = on; }
    void setSupported(bool on) { supported_ = on; }
    void setOwnAppInstalled(bool on) { ownApp_ = on; }
    // Names a permission request grants (all asked for unless set).
    void grantOnly(std::vector<std::string> names);
    // The game-request dialog: whether it can show, and how the next one ends
    // (unscripted: cancelled).
    void setDialogAvailable(bool on) { dialogAvailable_ = on; }
    void answerDialog(DialogOutcome outcome, std::vector<std::string> recipients = {}, std::string requestId = "");
    // The dialogs shown, oldest first.
    const std::vector<GameRequest>& dialogsShown() const { return dialogs_; }

    int openings() const { return openings_; }
    // Openings still waiting for their outcome (a timed-out login stays here).
    int pendingOpenings() const { return pending_; }
    const std::string& appId() const { return appId_; }

private:
    enum class Script { LogIn, Refuse, TimeOut };
    void answer(SessionEvent event, const std::string& message);

    bool supported_ = true, ownApp_ = false, failToStart_ = false, open_ = false, dialogAvailable_ = true;
    DialogOutcome dialogOutcome_ = DialogOutcome::Cancelled;
    std::vector<std::string> dialogRecipients_;
    std::string dialogRequestId_;
    std::vector<GameRequest> dialogs_;
    Script script_ = Script::Refuse;
    SessionEvent refusal_ = SessionEvent::OpenCancelled;
    std::string refusalMessage_ = "cancelled";
    std::string userId_, token_, appId_;
    std::vector<std::string> scriptedPermissions_, permissions_;
    std::vector<std::string> grantable_;
    bool grantAll_ = true;
    int openings_ = 0, pending_ = 0;
    Listener listener_;
    StandInLoop loop_;
};

}  // namespace rt
