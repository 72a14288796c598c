/*
 * Turns each operation into a stored call that can be run later on a provider. The operations
 * build a closure and an argument list and hand them to send, which offers the closure to route
 * and queues it if refused. resume runs the queue from the front through this object's own virtual
 * operations, so a subclass's overrides see replayed calls like new ones. The list exists from the
 * start in a permanent provider and is otherwise made on demand and dropped once emptied.
 */
#include "controller/game/slots/server/PendingRequestProvider.h"

PendingRequestProvider::PendingRequestProvider(bool permanent) : permanent_(permanent) {
    if (permanent_) pending_ = std::make_unique<std::deque<PendingRequest>>();
}

bool PendingRequestProvider::route(const Call&) { return false; }

// A call that route refuses is recorded whether or not the provider is suspended. route sees the
// closure before it is moved into the record.
void PendingRequestProvider::send(const char* name, rt::Value arguments, Call caller) {
    if (route(caller)) return;
    if (!pending_) pending_ = std::make_unique<std::deque<PendingRequest>>();
    PendingRequest r;
    r.name = name;
    r.arguments = std::move(arguments);
    r.caller = std::move(caller);
    pending_->push_back(std::move(r));
}

// The list is made even before a call is postponed, so pendingRequests is not null during a
// suspension.
void PendingRequestProvider::suspend() {
    suspended_ = true;
    if (!pending_) pending_ = std::make_unique<std::deque<PendingRequest>>();
}

// Replays from the front until the list is empty or a replayed call suspends again. If A, B and C
// wait and A suspends, B and C stay queued. The subclass must take replayed calls while not
// suspended; a call recorded again would keep the loop going. pending_ is tested on each pass
// because a replayed call may close the provider.
void PendingRequestProvider::resume() {
    suspended_ = false;
    if (!pending_) return;
    // A replayed call that postpones again (suspended meanwhile) lands at the back.
    while (pending_ && !pending_->empty() && !suspended_) {
        // Taken off the list before it runs, because the call may add to the list or clear it.
        PendingRequest next = std::move(pending_->front());
        pending_->pop_front();
        if (next.caller) next.caller(*this);
    }
    // Calls left by a new suspension keep the list alive.
    if (pending_ && pending_->empty() && !permanent_) pending_.reset();
}

// The closures are released with their callbacks uncalled, so a caller waiting for an answer gets
// none. The suspended flag is left as it is.
void PendingRequestProvider::close() {
    if (pending_) {
        for (auto& r : *pending_) r.empty();
        pending_->clear();
    }
    if (!permanent_) pending_.reset();
}

// Here and in the operations below the closure captures its arguments and callback by value, since
// it may run long after the call has returned.
void PendingRequestProvider::startNoobRound(Callback cb) {
    send("startNoobRound", rt::Value::array(), [cb](IRequestProvider& p) { p.startNoobRound(cb); });
}
void PendingRequestProvider::getUserData(int setUdid, Callback cb) {
    send("getUserData", rt::Value::array({setUdid}), [=](IRequestProvider& p) { p.getUserData(setUdid, cb); });
}
void PendingRequestProvider::updateUserData(int setUdid, Callback cb) {
    send("updateUserData", rt::Value::array({setUdid}), [=](IRequestProvider& p) { p.updateUserData(setUdid, cb); });
}
void PendingRequestProvider::getGameState(Callback cb) {
    send("getGameState", rt::Value::array(), [cb](IRequestProvider& p) { p.getGameState(cb); });
}
void PendingRequestProvider::getRoomState(Callback cb) {
    send("getRoomState", rt::Value::array(), [cb](IRequestProvider& p) { p.getRoomState(cb); });
}
void PendingRequestProvider::getUserAward(int roundId, Callback cb) {
    send("getUserAward", rt::Value::array({roundId}), [=](IRequestProvider& p) { p.getUserAward(roundId, cb); });
}
void PendingRequestProvider::finishNoobRound(int cardsCount, const std::string& places, int coins, int credits,
                                             Callback cb) {
    send("finishNoobRound", rt::Value::array({cardsCount, places, coins, credits}),
         [=](IRequestProvider& p) { p.finishNoobRound(cardsCount, places, coins, credits, cb); });
}
// The list follows the parameter order, and a negative roomId is recorded as given.
void PendingRequestProvider::getCards(int hallId, int cardsCount, int roomId, Callback cb) {
    send("getCards", rt::Value::array({hallId, cardsCount, roomId}),
         [=](IRequestProvider& p) { p.getCards(hallId, cardsCount, roomId, cb); });
}
void PendingRequestProvider::logOut(int force, Callback cb) {
    send("logOut", rt::Value::array({force}), [=](IRequestProvider& p) { p.logOut(force, cb); });
}
void PendingRequestProvider::bingo(int cardId, const rt::Value& fields, Callback cb) {
    send("bingo", rt::Value::array({cardId, fields}), [=](IRequestProvider& p) { p.bingo(cardId, fields, cb); });
}
void PendingRequestProvider::applyPowerUp(const rt::Value& fields, Callback cb) {
    send("applyPowerUp", rt::Value::array({fields}), [=](IRequestProvider& p) { p.applyPowerUp(fields, cb); });
}
void PendingRequestProvider::updateCell(int cardId, int cellId, const rt::Value& fields, int automark, Callback cb) {
    send("updateCell", rt::Value::array({cardId, cellId, fields, automark}),
         [=](IRequestProvider& p) { p.updateCell(cardId, cellId, fields, automark, cb); });
}
