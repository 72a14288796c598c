#include "rt/platform/DesktopSocialSdk.h"

#include <algorithm>

#include "rt/core/Log.h"
#include "rt/core/Runtime.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

bool DesktopSocialSdk::isSupported() { return NativeJournal::answer("social.isSupported", supported_); }

bool DesktopSocialSdk::setUpApplication(const std::string& appId) {
    NativeJournal::note("social.setUpApplication " + appId);
    appId_ = appId;
    return supported_;
}

bool DesktopSocialSdk::isOwnAppInstalled() { return ownApp_; }
bool DesktopSocialSdk::isSessionOpen() { return open_; }

void DesktopSocialSdk::logInAs(std::string userId, std::string token, std::vector<std::string> permissions) {
    script_ = Script::LogIn;
    userId_ = std::move(userId);
    token_ = std::move(token);
    scriptedPermissions_ = std::move(permissions);
}

void DesktopSocialSdk::refuse(SessionEvent how, std::string message) {
    script_ = Script::Refuse;
    refusal_ = how;
    refusalMessage_ = std::move(message);
}

void DesktopSocialSdk::timeOut() { script_ = Script::TimeOut; }

void DesktopSocialSdk::grantOnly(std::vector<std::string> names) {
    grantAll_ = false;
    grantable_ = std::move(names);
}

void DesktopSocialSdk::answer(SessionEvent event, const std::string& message) {
    bool posted = loop_.post([this, event, message] {
        if (listener_) listener_(event, message);
    });
    if (!posted) Log::warn("DesktopSocialSdk: no loop to answer on");
}

bool DesktopSocialSdk::openSession(const std::vector<std::string>& permissions, bool, const std::string&) {
    NativeJournal::note("social.openSession");
    if (!supported_ || failToStart_) return false;
    ++openings_;
    switch (script_) {
        case Script::TimeOut: ++pending_; return true;
        case Script::Refuse: answer(refusal_, refusalMessage_); return true;
        case Script::LogIn: {
            std::vector<std::string> granted = scriptedPermissions_;
            for (const auto& p : permissions)
                if (std::find(granted.begin(), granted.end(), p) == granted.end()) granted.push_back(p);
            return loop_.post([this, granted] {
                open_ = true;
                permissions_ = granted;
                if (listener_) listener_(SessionEvent::Opened, "");
            });
        }
    }
    return false;
}

void DesktopSocialSdk::closeSession() {
    NativeJournal::note("social.closeSession");
    if (!open_) return;
    open_ = false;
    permissions_.clear();
    answer(SessionEvent::Closed, "");
}

SocialSdkService::AccessToken DesktopSocialSdk::accessToken() {
    if (!open_) return {};
    return {token_, userId_, 0, permissions_};
}

std::string DesktopSocialSdk::currentUserId() { return open_ ? userId_ : std::string(); }

void DesktopSocialSdk::requestPermissions(const std::vector<std::string>& names, bool read) {
    NativeJournal::note(std::string("social.requestPermissions ") + (read ? "read" : "publish"));
    if (!open_) return answer(SessionEvent::PermissionError, "no session");
    for (const auto& name : names) {
        bool grant = grantAll_ || std::find(grantable_.begin(), grantable_.end(), name) != grantable_.end();
        if (grant && std::find(permissions_.begin(), permissions_.end(), name) == permissions_.end())
            permissions_.push_back(name);
    }
    answer(SessionEvent::PermissionCompleted, "");
}

void DesktopSocialSdk::setListener(Listener listener) {
    NativeJournal::note("social.setListener");
    listener_ = std::move(listener);
}

}  // namespace rt

namespace rt {

bool DesktopSocialSdk::canShowGameRequestDialog() { return supported_ && dialogAvailable_; }

void DesktopSocialSdk::answerDialog(DialogOutcome outcome, std::vector<std::string> recipients, std::string requestId) {
    dialogOutcome_ = outcome;
    dialogRecipients_ = std::move(recipients);
    dialogRequestId_ = std::move(requestId);
}

void DesktopSocialSdk::showGameRequestDialog(const GameRequest& content, DialogListener listener) {
    NativeJournal::note("social.showGameRequestDialog");
    dialogs_.push_back(content);
    DialogOutcome outcome = dialogOutcome_;
    std::vector<std::string> recipients = dialogRecipients_;
    std::string requestId = dialogRequestId_;
    loop_.post([listener, outcome, recipients, requestId] {
        if (listener) listener(outcome, recipients, requestId);
    });
}

}  // namespace rt
