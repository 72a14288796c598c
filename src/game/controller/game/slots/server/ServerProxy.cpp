/*
 * Settles on a provider during construction and routes calls to it afterwards. Either outcome of
 * the connection attempt ends in assignServer, which builds the emulator around the chosen
 * provider and resumes the proxy. server_ owns the provider while the emulator holds only a raw
 * pointer to it, so close lets the emulator go first.
 */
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
    // Must precede connect: an outcome raised inside that call would otherwise be missed and the
    // proxy would stay suspended.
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
    EventDispatcherFW::stopListening(SocketServerProvider::CONNECTED, connected_);
    EventDispatcherFW::stopListening(SocketServerProvider::CONNECTION_FAILED, failed_);
}

void ServerProxy::onSocketServerConnected(const rt::Value& payload) {
    removeEventListeners();
    SocketServerProvider* named = SocketServerProvider::fromPayload(payload);
    // Ownership moves only if the payload names this proxy's own socket; null or another provider
    // leads to HTTP.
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
    // The first choice stands, because the emulator points into it; a provider passed in later is
    // destroyed on return.
    if (server_) {
        Debug::warn("ServerProxy::assignServer - game server has already been assigned");
        return;
    }
    server_ = server ? std::move(server) : std::make_unique<HttpServerProvider>();
    emulator_ = std::make_unique<ServerEmulator>(server_.get());
    // Comes last, since replayed calls need server_ and emulator_ in place.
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

bool ServerProxy::route(const Call& call) {
    if (suspended()) return false;
    // Without a target the call is dropped, yet true is returned so that it counts as handled.
    if (IServerProvider* target = request()) call(*target);
    return true;
}
