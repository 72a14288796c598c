#pragma once
// What the social layer needs of parts above it. The top level
// (`CoreWiring::social`, run by the composition root) wires the own
// player, the game API, full screen and the Facebook processors
// (`SNProcessorFB` on the web and standalone, `SNProcessorFBMobile` on
// phones), the message box its own hook. Until then the own player is a lone
// one, calls are logged and dropped, Facebook answers as the inert base
// processor and no message shows.
// reset() restores the defaults.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/transport/HttpCallback.h"
#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class User;
class SNProcessor;

class SocialLinks : public SeamInstance<SocialLinks> {
public:
    // `user` of `Framework`: the own player.
    std::function<std::shared_ptr<User>()> ownUser;
    // `callGame` of `GameApi`.
    std::function<void(const std::string& action, rt::Value params, HttpCallback callback, HttpCallback error)>
        callGame;
    // `callGeneral` of `GameApi` (the Graph proxy and the social failure reports).
    std::function<void(const std::string& action, rt::Value params, HttpCallback callback, HttpCallback error)>
        callGeneral;
    // `applicationIsReady` of `Framework`.
    std::function<bool()> applicationIsReady;
    // `fullscreenModeOff` of `Framework`.
    std::function<void()> fullscreenModeOff;
    // The Facebook processor: web (true) or phone (false); null for the inert base one.
    std::function<std::shared_ptr<SNProcessor>(bool web)> makeFacebookProcessor;
    // `showMessage` of `Message`; the default records the texts.
    std::function<void(const std::string& text)> showMessage;

    static void reset();
    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<SocialLinks>;
    SocialLinks();
};
