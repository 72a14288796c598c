#pragma once
// The phone build's start-up messages: update offers, setup and connection
// errors, the unreachable server and the failed social login. Before the
// application is ready they are the boxes of `MobileMessage` over a darkening
// fader; once it is ready the two update offers go to the update dialog when
// one is installed. A product switch silences the setup and connection errors.

#include <functional>
#include <memory>

#include "rt/vector/Sprite.h"

class MobilePopups {
public:
    // What "try_again" of the setup-error and unreachable-server messages calls (the boot sets it).
    static inline std::function<void()> onSetupErrorFunction;
    // On: onSetupError and onConnectionError show nothing.
    static inline bool suppressConnectionErrorMessage = false;
    // The update dialog of the system dialogs, once the application is ready
    // (critical: no close button; update: its OK; close: its close).
    static inline std::function<void(bool critical, std::function<void()> update, std::function<void()> close)>
        updateDialog;

    static void faderShow();
    static void faderHide();
    static const std::shared_ptr<rt::vector::Sprite>& fader();

    static void needCriticalUpdate(std::function<void()> callback = nullptr);
    static void clientUpdateAvailable(std::function<void()> callbackOk = nullptr,
                                      std::function<void()> callbackNo = nullptr);
    static void onSetupError();
    static void onServerNotReachable();
    static void onConnectToFacebookError();
    // tryAgain is what the event's data named as its function and arguments.
    static void onConnectionError(std::function<void()> tryAgain = nullptr);

    static void reset();
};
