#pragma once
// The social network's phone SDK as the program reaches it: the login
// session (open, close, its access token and user id), permission
// requests and the game-request dialog. Outcomes arrive later as session events through the listener,
// never from inside the call that asked.

#include <functional>
#include <string>
#include <vector>

namespace rt {

class SocialSdkService {
public:
    enum class SessionEvent {
        Opened,
        Information,
        OpenError,
        OpenDisabled,
        OpenCancelled,
        PermissionCompleted,
        PermissionCancelled,
        PermissionError,
        Closed,
        CloseError,
    };
    struct AccessToken {
        std::string token;
        std::string userId;
        double expiresMs = 0;
        std::vector<std::string> permissions;
    };
    // (event, message: an error text or the profile's name; empty otherwise)
    using Listener = std::function<void(SessionEvent event, const std::string& message)>;

    // A game-request dialog's content: recipients, or none and the filter of
    // players who do not use the game yet.
    struct GameRequest {
        std::string title, message;
        std::vector<std::string> recipients;
        bool appNonUsers = false;  // "FilterTypeAppNonUsers"
    };
    enum class DialogOutcome { Completed, Cancelled, Error };
    // (outcome, the recipient ids and the request id of a completed dialog)
    using DialogListener = std::function<void(DialogOutcome outcome, const std::vector<std::string>& recipients,
                                              const std::string& requestId)>;

    virtual ~SocialSdkService() = default;
    virtual bool isSupported() = 0;
    virtual bool setUpApplication(const std::string& appId) = 0;
    virtual bool isOwnAppInstalled() = 0;
    virtual bool isSessionOpen() = 0;
    // False when the attempt could not start; otherwise one session event follows.
    virtual bool openSession(const std::vector<std::string>& permissions, bool allowLoginUi,
                             const std::string& loginBehaviour) = 0;
    virtual void closeSession() = 0;
    // Empty while no session is open.
    virtual AccessToken accessToken() = 0;
    virtual std::string currentUserId() = 0;
    virtual void requestPermissions(const std::vector<std::string>& permissions, bool read) = 0;
    virtual void setListener(Listener listener) = 0;
    virtual bool canShowGameRequestDialog() = 0;
    // One outcome follows on a later loop turn, to this listener only.
    virtual void showGameRequestDialog(const GameRequest& content, DialogListener listener) = 0;
};

}  // namespace rt
