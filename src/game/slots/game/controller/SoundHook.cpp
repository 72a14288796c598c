/*
 * Routes the machine's sound calls to an installed player, or to SoundManager when there is none,
 * deciding anew on each call.
 */
#include "slots/game/controller/SoundHook.h"

#include "engine/sound/SoundManager.h"
#include "rt/core/StaticState.h"

SoundHook::Play SoundHook::play_;
SoundHook::Stop SoundHook::stop_;

static const rt::StaticState::Join joinReset{"SoundHook", &SoundHook::reset};

void SoundHook::play(const std::string& sound, const std::string& instance, int loop, bool restart) {
    if (play_)
        play_(COLLECTION, sound, instance, loop, restart);
    else
        SoundManager::play(COLLECTION, sound, instance, loop, restart);
}

void SoundHook::stop(const std::string& sound) {
    if (stop_)
        stop_(COLLECTION, sound);
    else
        SoundManager::stop(COLLECTION, sound, "", false);  // every instance
}

// Play and stop are tested separately, so an empty function given for one leaves that one with
// SoundManager.
void SoundHook::install(Play play, Stop stop) {
    play_ = std::move(play);
    stop_ = std::move(stop);
}

void SoundHook::reset() {
    play_ = nullptr;
    stop_ = nullptr;
}
