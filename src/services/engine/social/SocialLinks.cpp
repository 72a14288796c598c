#include "engine/social/SocialLinks.h"

#include "engine/debug/Debug.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/social/SNProcessorFBMobile.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"SocialLinks", &SocialLinks::reset};

// The own player while nothing above has handed in its own (one per reset).
std::shared_ptr<User>& loneOwnUser() {
    static std::shared_ptr<User> user;
    return user;
}

void (*&installer())(SocialLinks&) {
    static void (*f)(SocialLinks&) = nullptr;
    return f;
}
}  // namespace

SocialLinks::SocialLinks() {
    ownUser = [] {
        auto& user = loneOwnUser();
        if (!user) user = std::make_shared<User>(std::make_shared<FwUserVO>(), true);
        return user;
    };
    callGame = [](const std::string& action, rt::Value, HttpCallback, HttpCallback) {
        Debug::warn("SocialLinks: no game API for " + action);
        record().gameCalls.push_back(action);
    };
    callGeneral = [](const std::string& action, rt::Value, HttpCallback, HttpCallback) {
        Debug::warn("SocialLinks: no game API for " + action);
        record().generalCalls.push_back(action);
    };
    applicationIsReady = [] { return false; };
    fullscreenModeOff = [] {};
    makeFacebookProcessor = [](bool web) -> std::shared_ptr<SNProcessor> {
        if (web) return SNProcessorFB::getInstance();
        return SNProcessorFBMobile::getInstance();
    };
    showMessage = [](const std::string& text) { record().messages.push_back(text); };
    if (installer()) installer()(*this);
}

void SocialLinks::setInstaller(void (*f)(SocialLinks&)) {
    installer() = f;
    if (f) f(get());
}

SocialLinks& SocialLinks::get() {
    static SocialLinks links;
    return links;
}

SocialLinks::Record& SocialLinks::record() {
    static Record r;
    return r;
}

void SocialLinks::reset() {
    get() = SocialLinks();
    record() = Record();
    loneOwnUser().reset();
}
