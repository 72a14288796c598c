#pragma once
// The twelve broker operations every game-server provider offers. Each ends
// with an optional completion callback that gets the answer; none has an
// error callback (a failure reaches only the request watchdog).

#include <functional>
#include <string>

#include "rt/core/Value.h"

class IRequestProvider {
public:
    using Callback = std::function<void(const rt::Value& answer)>;

    virtual ~IRequestProvider() = default;

    virtual void startNoobRound(Callback onComplete = {}) = 0;
    virtual void getUserData(int setUdid, Callback onComplete = {}) = 0;
    virtual void updateUserData(int setUdid, Callback onComplete = {}) = 0;
    virtual void getGameState(Callback onComplete = {}) = 0;
    virtual void getRoomState(Callback onComplete = {}) = 0;
    virtual void getUserAward(int roundId, Callback onComplete = {}) = 0;
    virtual void finishNoobRound(int cardsCount, const std::string& places, int coins, int credits,
                                 Callback onComplete = {}) = 0;
    // roomId < 0: none.
    virtual void getCards(int hallId, int cardsCount, int roomId, Callback onComplete = {}) = 0;
    // force 0: a plain log-out; above 0: forced.
    virtual void logOut(int force, Callback onComplete = {}) = 0;
    // fields: card id -> {cell id -> 1, 0 or -1}.
    virtual void bingo(int cardId, const rt::Value& fields, Callback onComplete = {}) = 0;
    virtual void applyPowerUp(const rt::Value& fields, Callback onComplete = {}) = 0;
    // automark 0: marked by the player.
    virtual void updateCell(int cardId, int cellId, const rt::Value& fields, int automark,
                            Callback onComplete = {}) = 0;
};
