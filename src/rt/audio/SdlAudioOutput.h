#pragma once
// SDL_mixer behind AudioOutput: sounds decoded once into chunks, played on up
// to 32 mixer channels; the mixer's finish callback (on the audio thread) is
// handed to the loop through a poller.

#include <map>
#include <mutex>
#include <vector>

#include "rt/audio/AudioOutput.h"
#include "rt/core/Runtime.h"

namespace rt {

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int CHANNELS = 32;

    explicit SdlAudioOutput(const std::string& driver);
    ~SdlAudioOutput() override;

    std::shared_ptr<AudioChannel> play(const SoundPtr& sound, int loops, double volume) override;
    bool opened() const { return opened_; }

private:
    class Channel;
    static void finished(int channel);
    void drainFinished();

    bool opened_ = false;
    std::map<int, std::weak_ptr<Channel>> playing_;
    Subscription poller_;
};

}  // namespace rt
