/*
 * Fills each hook of the social layer with a harmless default, so code below can call them before
 * the upper layers are wired. unfilled() compares the live hooks with a freshly built set to name
 * those still at their default.
 */
#include "engine/social/SocialLinks.h"

#include "engine/debug/Debug.h"
#include "engine/social/SNProcessor.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"SocialLinks", &SocialLinks::reset};
const SeamList::Join joinSeam{"SocialLinks", &SocialLinks::unfilled};

// The own player while nothing above has handed in its own (one per reset).
std::shared_ptr<User>& loneOwnUser() {
    static std::shared_ptr<User> user;
    return user;
}
}  // namespace

// A new hook needs a default here, as calling an empty std::function throws, and an entry in
// unfilled(). The default game calls run neither callback, so a caller gets no answer from them.
SocialLinks::SocialLinks() {
    ownUser = [] {
        auto& user = loneOwnUser();
        // Made on first request and then shared, so callers see the same player until reset()
        // drops it.
        if (!user) user = std::make_shared<User>(std::make_shared<FwUserVO>(), true);
        return user;
    };
    callGame = [](const std::string& action, rt::Value, HttpCallback, HttpCallback) {
        Debug::warn("SocialLinks: no game API for " + action);
    };
    callGeneral = [](const std::string& action, rt::Value, HttpCallback, HttpCallback) {
        Debug::warn("SocialLinks: no game API for " + action);
    };
    applicationIsReady = [] { return false; };
    fullscreenModeOff = [] {};
    makeFacebookProcessor = [](bool) { return std::shared_ptr<SNProcessor>(); };
    showMessage = [](const std::string&) {};
}

void SocialLinks::reset() {
    SeamInstance<SocialLinks>::reset();
    loneOwnUser().reset();
}

std::vector<std::string> SocialLinks::unfilled() {
    const SocialLinks standIn;
    return SeamCheck<SocialLinks>(get(), standIn)("ownUser", &SocialLinks::ownUser)("callGame", &SocialLinks::callGame)(
               "callGeneral", &SocialLinks::callGeneral)("applicationIsReady", &SocialLinks::applicationIsReady)(
               "fullscreenModeOff", &SocialLinks::fullscreenModeOff)(
               "makeFacebookProcessor", &SocialLinks::makeFacebookProcessor)("showMessage", &SocialLinks::showMessage)
        .names();
}
