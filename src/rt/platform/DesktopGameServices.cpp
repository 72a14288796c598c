/*
 * Plays a game service from a script. Calls are checked and answered at once, while their outcomes
 * (initialised, signed in, signed out) are posted to the loop and change the state or call the
 * listener on a later turn. The score, leaderboard and achievement calls leave a journal note and
 * nothing else.
 */
#include "rt/platform/DesktopGameServices.h"

#include "rt/core/Log.h"
#include "rt/core/Runtime.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

namespace {
const char* kindName(GameServicesService::Kind kind) {
    return kind == GameServicesService::Kind::GooglePlay ? "googlePlay" : "gameCenter";
}
}  // namespace

// When the loop does not take the call, it is dropped with a warning, so its event never arrives.
void DesktopGameServices::later(std::function<void()> call) {
    if (!loop_.post(std::move(call))) Log::warn("DesktopGameServices: no loop to answer on");
}

bool DesktopGameServices::isSupported() { return NativeJournal::answer("games.isSupported", supported_); }

bool DesktopGameServices::isServiceSupported(Kind kind) {
    return NativeJournal::answer(std::string("games.isServiceSupported ") + kindName(kind),
                                 supported_ && kinds_.count(kind) > 0);
}

void DesktopGameServices::initialiseService(Kind kind, const std::string& clientId) {
    NativeJournal::note(std::string("games.initialiseService ") + kindName(kind) + " " + clientId);
    // An unsupported kind gets no event at all, and the client id keeps its former value.
    if (!supported_ || !kinds_.count(kind)) return;
    clientId_ = clientId;
    later([this] {
        // The listener is looked up when the call runs, so one set after initialiseService() but
        // before that turn still hears the event.
        if (listener_.initialised) listener_.initialised();
    });
}

bool DesktopGameServices::isSignedIn() { return NativeJournal::answer("games.isSignedIn", player_.has_value()); }

std::string DesktopGameServices::signIn(bool silently) {
    NativeJournal::note(std::string("games.signIn ") + (silently ? "silently" : "with ui"));
    if (!scripted_) return "refused";
    std::optional<Player> who = scripted_;
    // The player is copied now: a refuseSignIn() or another signInAs() before the turn does not
    // change this sign-in. Until then isSignedIn() still answers false if nobody was signed in.
    later([this, who] {
        player_ = who;
        if (listener_.signedIn) listener_.signedIn();
    });
    return "started";
}

std::optional<GameServicesService::Player> DesktopGameServices::player() { return player_; }

void DesktopGameServices::registerPlayer() { NativeJournal::note("games.register"); }

void DesktopGameServices::submitScore(const std::string& leaderboard, int value) {
    NativeJournal::note("games.submitScore " + leaderboard + " " + std::to_string(value));
}

void DesktopGameServices::showLeaderboard(const std::string& leaderboard) {
    NativeJournal::note("games.showLeaderboard " + leaderboard);
}

void DesktopGameServices::unlockAchievement(const std::string& achievement) {
    NativeJournal::note("games.unlockAchievement " + achievement);
}

void DesktopGameServices::showAchievements() { NativeJournal::note("games.showAchievements"); }

void DesktopGameServices::setListener(Listener listener) { listener_ = std::move(listener); }

// Sets the script alone; somebody already signed in stays so until a later signIn() completes.
void DesktopGameServices::signInAs(std::string id, std::string displayName) {
    scripted_ = Player{std::move(id), std::move(displayName)};
}

void DesktopGameServices::signOut() {
    NativeJournal::note("games.signOut");
    // The player remains visible until the turn comes, and the event is sent even if nobody was
    // signed in.
    later([this] {
        player_.reset();
        if (listener_.signedOut) listener_.signedOut();
    });
}

}  // namespace rt
