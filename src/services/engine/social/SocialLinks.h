#pragma once
// What the social layer needs of parts above it. The top level
// (`SocialNetwork::installLinks`, run by `Framework` and by the facade) wires
// the own player, the game API and full screen; the Facebook processors are
// `SNProcessorFB` (web, standalone) and `SNProcessorFBMobile` (phones); the
// message box installs its own hook, whose default records the texts.
// reset() restores the defaults.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/transport/HttpCallback.h"
#include "rt/core/Value.h"

class User;
class SNProcessor;

class SocialLinks {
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
    // The Facebook processor: web (true) or phone (false); tests replace it.
    std::function<std::shared_ptr<SNProcessor>(bool web)> makeFacebookProcessor;
    // `showMessage` of `Message`; the default records the texts.
    std::function<void(const std::string& text)> showMessage;

    static SocialLinks& get();
    static void reset();
    // The top level's wiring, applied now and after every reset.
    static void setInstaller(void (*installer)(SocialLinks&));

    // What the default hooks recorded (tests read it).
    struct Record {
        std::vector<std::string> messages;
        std::vector<std::string> gameCalls;  // actions sent while no game API was wired
        std::vector<std::string> generalCalls;
    };
    static Record& record();

private:
    SocialLinks();
};
