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

    void startNoobRound(Callback onComplete = {}) override;
    void getUserData(int setUdid, Callback onComplete = {}) override;
    void updateUserData(int setUdid, Callback onComplete = {}) override;
    void getGameState(Callback onComplete = {}) override;
    void getRoomState(Callback onComplete = {}) override;
    void getUserAward(int roundId, Callback onComplete = {}) override;
    void finishNoobRound(int cardsCount, const std::string& places, int coins, int credits,
                         Callback onComplete = {}) override;
    void getCards(int hallId, int cardsCount, int roomId, Callback onComplete = {}) override;
    void logOut(int force, Callback onComplete = {}) override;
    void bingo(int cardId, const rt::Value& fields, Callback onComplete = {}) override;
    void applyPowerUp(const rt::Value& fields, Callback onComplete = {}) override;
    void updateCell(int cardId, int cellId, const rt::Value& fields, int automark, Callback onComplete = {}) override;

    void close() override;

    IServerEmulator* emulator() const;
    // The server provider as the watchdog's control; null unless it is the HTTP provider.
    IHttpServer* httpServer() const;
    bool isSuspended() const { return suspended(); }

private:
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
