#include "controller/game/slots/server/ServerProxy.h"

#include "controller/game/slots/server/HttpServerProvider.h"
#include "controller/game/slots/server/ServerEmulator.h"
#include "controller/game/slots/server/SocketServerProvider.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/game/slots/Game.h"

ServerProxy::ServerProxy() : PendingRequestProvider(false) { attemptToConnect(); }

ServerProxy::~ServerProxy() { removeEventListeners(); }

void ServerProxy::attemptToConnect() {
    suspend();
    addEventListeners();
    socket_ = std::make_unique<SocketServerProvider>();
    socket_->connect();
    // The failed attempt has been heard; the socket provider has no further use.
    if (server_.get() != socket_.get()) socket_.reset();
}

void ServerProxy::addEventListeners() {
    connected_ = EventDispatcherFW::addEventListener(
        SocketServerProvider::CONNECTED, [this](const FwEvent& e) { onSocketServerConnected(e.data); }, this);
    failed_ = EventDispatcherFW::addEventListener(
        SocketServerProvider::CONNECTION_FAILED, [this](const FwEvent&) { onSocketServerConnectionFailed(); }, this);
}

void ServerProxy::removeEventListeners() {
    if (connected_) EventDispatcherFW::removeEventListener(SocketServerProvider::CONNECTED, connected_);
    if (failed_) EventDispatcherFW::removeEventListener(SocketServerProvider::CONNECTION_FAILED, failed_);
    connected_ = {};
    failed_ = {};
}

void ServerProxy::onSocketServerConnected(const rt::Value& payload) {
    removeEventListeners();
    SocketServerProvider* named = SocketServerProvider::fromPayload(payload);
    if (named && named == socket_.get()) {
        assignServer(std::move(socket_));
    } else {
        assignServer();
    }
}

void ServerProxy::onSocketServerConnectionFailed() {
    removeEventListeners();
    assignServer();
}

void ServerProxy::assignServer(std::unique_ptr<IServerProvider> server) {
    if (server_) {
        Debug::warn("ServerProxy::assignServer - game server has already been assigned");
        return;
    }
    server_ = server ? std::move(server) : std::make_unique<HttpServerProvider>();
    emulator_ = std::make_unique<ServerEmulator>(server_.get());
    resume();
}

IServerProvider* ServerProxy::request() const {
    if (Game::isNoobRound() && emulator_) return emulator_.get();
    return server_.get();
}

IServerEmulator* ServerProxy::emulator() const { return emulator_.get(); }

IHttpServer* ServerProxy::httpServer() const { return dynamic_cast<HttpServerProvider*>(server_.get()); }

void ServerProxy::close() {
    PendingRequestProvider::close();
    if (emulator_) emulator_->close();
    if (server_) server_->close();
    emulator_.reset();
    server_.reset();
}

// While suspended a call is postponed by the base; otherwise it goes on to the target.
#define SERVER_PROXY_ROUTE(call, ...)                 \
    if (suspended()) {                                \
        PendingRequestProvider::call(__VA_ARGS__);    \
    } else if (IServerProvider* target = request()) { \
        target->call(__VA_ARGS__);                    \
    }

void ServerProxy::startNoobRound(Callback cb) { SERVER_PROXY_ROUTE(startNoobRound, std::move(cb)) }
void ServerProxy::getUserData(int setUdid, Callback cb) { SERVER_PROXY_ROUTE(getUserData, setUdid, std::move(cb)) }
void ServerProxy::updateUserData(int setUdid, Callback cb) {
    SERVER_PROXY_ROUTE(updateUserData, setUdid, std::move(cb))
}
void ServerProxy::getGameState(Callback cb) { SERVER_PROXY_ROUTE(getGameState, std::move(cb)) }
void ServerProxy::getRoomState(Callback cb) { SERVER_PROXY_ROUTE(getRoomState, std::move(cb)) }
void ServerProxy::getUserAward(int roundId, Callback cb) { SERVER_PROXY_ROUTE(getUserAward, roundId, std::move(cb)) }
void ServerProxy::finishNoobRound(int cardsCount, const std::string& places, int coins, int credits, Callback cb) {
    SERVER_PROXY_ROUTE(finishNoobRound, cardsCount, places, coins, credits, std::move(cb))
}
void ServerProxy::getCards(int hallId, int cardsCount, int roomId, Callback cb) {
    SERVER_PROXY_ROUTE(getCards, hallId, cardsCount, roomId, std::move(cb))
}
void ServerProxy::logOut(int force, Callback cb) { SERVER_PROXY_ROUTE(logOut, force, std::move(cb)) }
void ServerProxy::bingo(int cardId, const rt::Value& fields, Callback cb) {
    SERVER_PROXY_ROUTE(bingo, cardId, fields, std::move(cb))
}
void ServerProxy::applyPowerUp(const rt::Value& fields, Callback cb) {
    SERVER_PROXY_ROUTE(applyPowerUp, fields, std::move(cb))
}
void ServerProxy::updateCell(int cardId, int cellId, const rt::Value& fields, int automark, Callback cb) {
    SERVER_PROXY_ROUTE(updateCell, cardId, cellId, fields, automark, std::move(cb))
}

#undef SERVER_PROXY_ROUTE
