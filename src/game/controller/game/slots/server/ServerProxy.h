#pragma once
// The game-server client that callers hold (`GameFacade::request`). It tries
// a socket connection first (which always fails at once), keeps the calls
// that arrive before a provider is chosen, then settles on the HTTP provider
// with the offline round emulator around it and replays the kept calls. Each
// call then goes to the emulator while Game::isNoobRound holds, else to the
// HTTP provider; the test is made at each call.

#include <memory>

#include "controller/game/slots/server/PendingRequestProvider.h"
#include "engine/events/EventDispatcher.h"

class IHttpServer;
class IServerEmulator;
class ServerEmulator;
class SocketServerProvider;

class ServerProxy : public PendingRequestProvider {
public:
    ServerProxy();
    ~ServerProxy() override;
    ServerProxy(const ServerProxy&) = delete;
    ServerProxy& operator=(const ServerProxy&) = delete;

    void close() override;

    IServerEmulator* emulator() const;
    // The server provider as the watchdog's control; null unless it is the HTTP provider.
    IHttpServer* httpServer() const;
    bool isSuspended() const { return suspended(); }

private:
    // While suspended a call is recorded by the base; otherwise it goes on to the target.
    bool route(const Call& call) override;
    // The current target: the emulator during introductory rounds, else the server provider.
    IServerProvider* request() const;
    void attemptToConnect();
    void addEventListeners();
    void removeEventListeners();
    void onSocketServerConnected(const rt::Value& payload);
    void onSocketServerConnectionFailed();
    void assignServer(std::unique_ptr<IServerProvider> server = nullptr);

    std::unique_ptr<ServerEmulator> emulator_;
    std::unique_ptr<IServerProvider> server_;
    std::unique_ptr<SocketServerProvider> socket_;
    EventToken connected_, failed_;
};
