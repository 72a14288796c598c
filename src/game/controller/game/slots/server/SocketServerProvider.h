#pragma once
// A socket connection to the game server that never connects: `connect`
// raises CONNECTION_FAILED at once, and every operation does nothing.

#include <string_view>

#include "controller/game/slots/server/IServerProvider.h"

class SocketServerProvider : public IServerProvider {
public:
    static constexpr std::string_view CONNECTED = "SocketServerProvider::CONNECTED";
    static constexpr std::string_view CONNECTION_FAILED = "SocketServerProvider::CONNECTION_FAILED";

    SocketServerProvider();
    ~SocketServerProvider() override;
    SocketServerProvider(const SocketServerProvider&) = delete;
    SocketServerProvider& operator=(const SocketServerProvider&) = delete;

    // Raises CONNECTION_FAILED before it returns; the payload's "server"
    // names this provider (see fromPayload).
    void connect();
    // The provider a CONNECTED or CONNECTION_FAILED payload names (null when none).
    static SocketServerProvider* fromPayload(const rt::Value& payload);

    void startNoobRound(Callback = {}) override {}
    void getUserData(int, Callback = {}) override {}
    void updateUserData(int, Callback = {}) override {}
    void getGameState(Callback = {}) override {}
    void getRoomState(Callback = {}) override {}
    void getUserAward(int, Callback = {}) override {}
    void finishNoobRound(int, const std::string&, int, int, Callback = {}) override {}
    void getCards(int, int, int, Callback = {}) override {}
    void logOut(int, Callback = {}) override {}
    void bingo(int, const rt::Value&, Callback = {}) override {}
    void applyPowerUp(const rt::Value&, Callback = {}) override {}
    void updateCell(int, int, const rt::Value&, int, Callback = {}) override {}
    void close() override {}

    static void reset();

private:
    int id_;
};
