#pragma once
// A provider that keeps calls while suspended and replays them, in arrival
// order, on resume. Each operation is first offered to route(); what it
// does not take is recorded. A subclass either routes, or overrides an
// operation and calls the base one while suspended. A permanent provider
// keeps its (empty) list after a replay.

#include <deque>
#include <memory>

#include "controller/game/slots/server/IServerProvider.h"
#include "controller/game/slots/server/PendingRequest.h"

class PendingRequestProvider : public IServerProvider {
public:
    explicit PendingRequestProvider(bool permanent);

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

    // Drops the postponed calls without running them.
    void close() override;

    // The postponed calls (null when there is no list).
    const std::deque<PendingRequest>* pendingRequests() const { return pending_.get(); }

protected:
    using Call = std::function<void(IRequestProvider&)>;

    // Takes the call (runs it on a target, or drops it) or leaves it to be
    // recorded. By default every call is recorded.
    virtual bool route(const Call& call);

    bool suspended() const { return suspended_; }
    void suspend();
    // Replays the postponed calls through this provider's operations.
    void resume();

private:
    void send(const char* name, rt::Value arguments, Call caller);

    bool permanent_;
    bool suspended_ = false;
    std::unique_ptr<std::deque<PendingRequest>> pending_;
};
