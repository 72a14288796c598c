#pragma once
// Where sounds are heard. The default output is SDL_mixer (SDL's "dummy"
// driver in headless runs and tests: nothing is heard, channels still play
// out and complete); tests may install an output of their own. Completions
// arrive on the loop.

#include <functional>
#include <memory>
#include <string>

#include "rt/audio/Sound.h"

namespace rt {

class AudioChannel {
public:
    virtual ~AudioChannel() = default;
    // 0..1.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Stops at once; no completion follows.
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    // Called once on the loop when the sound has played out (with its loops);
    // an output takes it out of the channel before calling it.
    std::function<void()> onComplete;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Plays from the start, `loops` more times after the first; null when no
    // channel can be had (logged by the caller) or the sound cannot be decoded.
    virtual std::shared_ptr<AudioChannel> play(const SoundPtr& sound, int loops, double volume) = 0;

    // The output in use (SDL_mixer unless one was installed).
    static AudioOutput& current();
    static void install(std::shared_ptr<AudioOutput> output);
    // The SDL audio driver to open ("dummy" for headless runs); before first use.
    static void setDriver(const std::string& driver);
    static void reset();
};

}  // namespace rt
