#pragma once
// The provider that really talks to the game server: each broker operation is
// one GET of the broker address followed by the request name, with the auth
// key ("CSID", which the server reads from the query; the request log and
// the debug log leave its value out), a unique stamp "r", the screen type and
// protocol version 3. Queued request types go through the synchronous queue.
//
// One 20 s watchdog watches all traffic: the first request sent while it is
// disarmed arms it, and later requests neither restart nor replace it, so an
// expiry carries the request that armed it, even when a later request is the
// one that went unanswered. Only answers handed to Game::clearRequestTimeout
// disarm it. An expiry sends a "request_timeout" report and raises
// REQUEST_TIMEOUT_COMPLETED with {func, args}; `repeat` sends that request again.

#include <map>
#include <string>
#include <string_view>

#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/IServerProvider.h"
#include "rt/core/Runtime.h"

class HttpServerProvider : public IServerProvider, public IHttpServer {
public:
    static constexpr int PROTOCOL_VERSION = 3;
    static constexpr double TIMEOUT_INTERVAL = 20000;
    static constexpr const char* EXCEPTION_TYPE = "request_timeout";
    static constexpr int USER_DATA_RETRIES = 10;

    HttpServerProvider() = default;
    ~HttpServerProvider() override;
    HttpServerProvider(const HttpServerProvider&) = delete;
    HttpServerProvider& operator=(const HttpServerProvider&) = delete;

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

    void stopRequestTimeout() override;
    void forceToStopRequestTimeout() override;
    bool isRequestTimeoutSet() const override { return isRequestTimeoutSet_; }
    void close() override;

    // Sends again the request of an expiry's payload {func, args} (a fresh
    // stamp; it may arm the watchdog anew). False when `func` is none or
    // unknown. Each expiry can be repeated once.
    static bool repeat(const rt::Value& payload);

    // The object packed as JSON in standard base64 (every "=" removed when asked).
    static std::string getB64EncodeData(const rt::Value& data, bool compress = false, bool removeEquals = false);
    // The stamp "r": epoch milliseconds followed by the digits of a random fraction.
    static std::string stamp();

    static void reset();

private:
    void request(const std::string& requestName, rt::Value fields, Callback onComplete, int retryCount = 0);
    void onRequestTimeoutComplete(const std::string& requestName, const rt::Value& fields, Callback onComplete,
                                  int retryCount, bool withRequest);

    bool isRequestTimeoutSet_ = false;
    rt::TimerId requestTimeout_ = 0;
    rt::Runtime* runtime_ = nullptr;
};
