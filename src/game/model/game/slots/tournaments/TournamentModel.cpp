/*
 * Runs the rounds of one tournament as a state machine driven by makeStep, once per tick. During a
 * round every fifth tick calls step, which grows the pool, lets the entrants score and ranks them;
 * the last step schedules complete, which shares out the pool, reports a win of the player and
 * starts the pause. When the pause runs out, resetRound begins the next round. users_ owns the
 * entrants, and player_ points at one of them. The avatar list is separate state shared by all
 * tournaments.
 */
#include "model/game/slots/tournaments/TournamentModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Framework.h"
#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"TournamentModel", &TournamentModel::reset};

namespace {
struct Avatars {
    rt::Value list;
    rt::Runtime* run = nullptr;
    rt::TimerId retry = 0;
    uint64_t generation = 0;
};
Avatars& avatarState() {
    static Avatars a;
    return a;
}
constexpr double AVATARS_RETRY_MS = 10000;

}  // namespace

TournamentModel::TournamentModel(int category, std::vector<double> betsRange, double prizeCoeff)
    : category_(category), betsRange_(std::move(betsRange)), prizeCoeff_(prizeCoeff) {
    random_.seed(static_cast<uint64_t>(category));
    resetRound();
}

TournamentModel::~TournamentModel() { rt::Runtime::clearTimerOn(run_, completionTimer_); }

int TournamentModel::rand(int min, int max) {
    // Rounds to the nearest whole number, both ends included. The ends come up half as often as
    // the values between: in rand(0, 8), 0 needs a draw below 1/16.
    return static_cast<int>(std::floor(min + random_.uniform() * (static_cast<double>(max) - min) + 0.5));
}

void TournamentModel::resetRound() {
    prizePool_ = 0;
    stepsMade_ = 0;
    skippedSteps_ = 0;
    timeLeft_ = DURATION;
    isOnTimeout_ = false;
    double mean = betsRange_.empty() ? 0
                                     : std::accumulate(betsRange_.begin(), betsRange_.end(), 0.0) /
                                           static_cast<double>(betsRange_.size());
    // For bets 50, 100 and 500 with 0.95 the mean is 216.67, so the increment is 205 and the
    // variation 4: a step adds 201 to 209.
    poolIncrementPerStep_ = static_cast<int>(std::trunc(mean * prizeCoeff_));
    poolIncrementVariation_ = static_cast<int>(std::trunc(poolIncrementPerStep_ * PRIZE_STEP_VARIATION));
    for (size_t i = 0; i < users_.size(); ++i) {
        users_[i]->reset();
        users_[i]->setPos(static_cast<int>(i) + 1);
    }
    // Place 100 holds until the next rank(), so isWin() is false at the start of a round. won_ is
    // left alone, as its prize may still be unpaid.
    if (player_) player_->setPos(100);
}

void TournamentModel::fillBots(const rt::Value& rows) {
    size_t count = 0;
    if (const auto* items = rows.items())
        for (const rt::Value& row : *items) {
            if (!row.isObject()) continue;
            users_.push_back(std::make_unique<TournamentUser>(row, avatars(), &random_));
            ++count;
        }
    auto player = std::make_unique<TournamentUser>(rt::Value(), rt::Value(), &random_);
    player->isPlayer = true;
    player->setPos(static_cast<int>(count) + 1);
    // Sorting users_ moves the owning pointers, not the entrants, so player_ stays valid.
    player_ = player.get();
    users_.push_back(std::move(player));
    rank();
}

void TournamentModel::rank() {
    // Stable, so entrants with equal points keep their order; the player, added last, starts
    // behind bots that also have 0.
    std::stable_sort(users_.begin(), users_.end(),
                     [](const auto& a, const auto& b) { return a->points() > b->points(); });
    for (size_t i = 0; i < users_.size(); ++i) users_[i]->setPos(static_cast<int>(i) + 1);
}

void TournamentModel::updatePoints(long long points) {
    if (!player_) return;
    player_->setPoints(player_->points() + points);
    rank();
}

void TournamentModel::makeStep() {
    // A stalled frame clock must not let the next round begin before this one completed.
    if (completionPending_) complete();
    --timeLeft_;
    if (isOnTimeout_) {
        --timeoutTimeLeft_;
        if (timeoutTimeLeft_ > 0) return;
        // The tick that ends the pause goes on below and counts as the first of the five before
        // the new round's first step.
        resetRound();
        Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_UPDATE);
    }
    if (++skippedSteps_ < STEP_FREQUENCY) return;
    step();
}

void TournamentModel::step() {
    prizePool_ += (poolIncrementPerStep_ - poolIncrementVariation_) + rand(0, 2 * poolIncrementVariation_);
    for (auto& u : users_) u->makeStep();
    rank();
    ++stepsMade_;
    skippedSteps_ = 0;
    if (stepsMade_ == TOTAL_STEPS) {
        Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_UPDATE);
        completionPending_ = true;
        // The timer must not keep the model alive, hence the weak pointer, which works only while
        // a shared_ptr owns the model.
        std::weak_ptr<TournamentModel> weak = weak_from_this();
        completionTimer_ = rt::Runtime::setTimeoutOnCurrent(run_, 1000, [weak] {
            if (auto self = weak.lock()) {
                self->completionTimer_ = 0;
                self->complete();
            }
        });
    } else if (TournamentManager::getInstance().currentCategory() == category_) {
        // Tournaments of other categories run on without this event until their last step.
        Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_UPDATE);
    }
}

void TournamentModel::complete() {
    // Both the timer and the next tick may call this; the flag lets only the first through.
    if (!completionPending_) return;
    completionPending_ = false;
    rt::Runtime::clearTimerOn(run_, completionTimer_);
    rank();
    // Each share is cut down on its own: a pool of 12345 gives 8641, 2469 and 1234, one less than
    // the pool.
    for (int i = 0; i < WIN_POSITIONS && i < static_cast<int>(users_.size()); ++i)
        users_[static_cast<size_t>(i)]->setPrize(static_cast<long long>(std::trunc(prizePool_ * PRIZE_SHARES[i])));
    if (isWin()) {
        // Kept as a copy, since points that arrive during the pause can still move the player's
        // place.
        won_ = Result{player_->pos(), player_->prize()};
        if (HttpChecker::connectionAvailable()) {
            report(*won_);
        } else {
            TournamentServices& s = TournamentServices::get();
            s.showMessage(s.T("menu_faild_connect_msg"), "");
        }
    }
    isOnTimeout_ = true;
    timeoutTimeLeft_ = TIMEOUT;
    Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_COMPLETE);
}

// Sends the result as Base64 of a JSON text. The answer may come after the model is gone and is
// then dropped. Otherwise tournamentCategory decides whether the error message is shown, and
// credits whether the win event is sent.
void TournamentModel::report(const Result& result) {
    rt::Value body = rt::Value::object({{"points", player_->points()},
                                        {"pos", result.place},
                                        {"prize", result.prize},
                                        {"pool", static_cast<long long>(std::trunc(prizePool_))},
                                        {"category", category_}});
    std::weak_ptr<TournamentModel> weak = weak_from_this();
    GameApi::callGame(GameApi::GAME__PROCESS_TOURNAMENT_RESULT,
                      rt::Value::object({{"data", StringUtils::B64Encode(JsonUtil::encode(body))}}),
                      HttpCallback([weak](const rt::Value& received) {
                          rt::Value answer = JsonUtil::decodedOrText(received);
                          auto self = weak.lock();
                          if (!self) return;
                          if (!answer.isObject() || !answer.has("tournamentCategory")) {
                              TournamentServices& s = TournamentServices::get();
                              s.showMessage(s.T("something_wrong_press_ok"), s.T("connection_problem"));
                              Debug::error("process tournament result error " + JsonUtil::encode(answer));
                          }
                          if (answer.isObject() && answer.has("credits"))
                              Framework::dispatchEventWith(ApplicationEventType::TOURNAMENT_WIN,
                                                           rt::Value::object({{"tournamentModel", self->category_}}));
                      }));
}

long long TournamentModel::takeWonPrize() {
    if (!won_) return 0;
    long long prize = won_->prize;
    won_.reset();
    return prize;
}

// With users_ ranked, place p sits at index p - 1: a player at 5 is shown between 4 and 6, at 1
// before 2 and 3, and at the last place after the two above. The pointers stay owned by the model.
std::vector<const TournamentUser*> TournamentModel::getUsersToDisplay() const {
    std::vector<const TournamentUser*> out;
    if (!player_ || users_.size() < 3) return out;
    const int place = player_->pos();
    const int last = static_cast<int>(users_.size());
    auto at = [&](int i) { return users_[static_cast<size_t>(std::clamp(i, 0, last - 1))].get(); };
    if (place <= 1)
        out = {player_, at(1), at(2)};
    else if (place >= last)
        out = {at(last - 3), at(last - 2), player_};
    else
        out = {at(place - 2), player_, at(place)};
    return out;
}

const rt::Value& TournamentModel::avatars() { return avatarState().list; }

void TournamentModel::loadAvatars() {
    Avatars& a = avatarState();
    // Cancels a waiting retry first, so that repeated calls do not build up parallel retry chains.
    rt::Runtime::clearTimerOn(a.run, a.retry);
    if (HttpChecker::connectionAvailable() && Framework::appIsActive()) {
        uint64_t generation = a.generation;
        auto take = [generation](const rt::Value& received) {
            rt::Value answer = JsonUtil::decodedOrText(received);
            Avatars& s = avatarState();
            if (s.generation != generation) return;
            // Anything else leaves the list as it is. Entrants pick their photo when built, so a
            // list that arrives later changes nothing for bots already made.
            if (answer.isObject() && answer.get("avatars").isArray()) s.list = answer.get("avatars");
        };
        GameApi::callGame(GameApi::GAME__TOURNAMENT_AVATARS, rt::Value::object(), HttpCallback(take),
                          HttpCallback(take));
        return;
    }
    a.retry = rt::Runtime::setTimeoutOnCurrent(a.run, AVATARS_RETRY_MS, [] {
        avatarState().retry = 0;
        loadAvatars();
    });
}

void TournamentModel::reset() {
    Avatars& a = avatarState();
    rt::Runtime::clearTimerOn(a.run, a.retry);
    // The counter outlives the wipe and moves on by one; starting again at 0 could let an answer
    // to an old request match.
    uint64_t generation = a.generation + 1;
    a = Avatars();
    a.generation = generation;
}
