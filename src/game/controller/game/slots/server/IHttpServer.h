#pragma once
// The control of the HTTP provider's request watchdog, and the event its
// expiry raises (payload {func, args}).

#include <string_view>

class IHttpServer {
public:
    static constexpr std::string_view REQUEST_TIMEOUT_COMPLETED = "ServerEmulatorBase::REQUEST_TIMEOUT_COMPLETED";

    virtual ~IHttpServer() = default;
    // Disarms the watchdog if it is armed; nothing else happens.
    virtual void stopRequestTimeout() = 0;
    // Ends the watchdog at once as if it had expired, with no request to repeat.
    virtual void forceToStopRequestTimeout() = 0;
    virtual bool isRequestTimeoutSet() const = 0;
};
