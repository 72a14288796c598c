#include "rt/audio/AudioOutput.h"

#include "rt/audio/SdlAudioOutput.h"
#include "rt/core/StaticState.h"

namespace rt {
namespace {

struct State {
    std::shared_ptr<AudioOutput> installed;
    std::shared_ptr<AudioOutput> sdl;
    std::string driver;
};

State& st() {
    static State s;
    return s;
}

const StaticState::Join joinReset{"rt::AudioOutput", &AudioOutput::reset};

}  // namespace

AudioOutput& AudioOutput::current() {
    State& s = st();
    if (s.installed) return *s.installed;
    // The device stays open for the run: opening it again per test would be slow.
    if (!s.sdl) s.sdl = std::make_shared<SdlAudioOutput>(s.driver);
    return *s.sdl;
}

void AudioOutput::install(std::shared_ptr<AudioOutput> output) { st().installed = std::move(output); }
void AudioOutput::setDriver(const std::string& driver) { st().driver = driver; }
void AudioOutput::reset() { st().installed.reset(); }

}  // namespace rt
