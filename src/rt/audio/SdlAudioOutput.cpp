/*
 * Plays sounds on mixer channels and brings their completion from the audio thread to the loop.
 * The mixer's callback only queues a channel number under a mutex; drainFinished, run by the
 * poller and by play, empties the queue and finishes the matching channel. Both playing_ and the
 * chunk cache hold weak references, so the channel given to the caller is what keeps its decoded
 * data alive.
 */
#include "rt/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "rt/core/Log.h"

namespace rt {
namespace {

// Channels the mixer finished, filled on the audio thread.
std::mutex finishedMu;
std::vector<int> finishedChannels;

// A decoded sound, kept as long as any channel plays it.
struct Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// An expired entry makes play decode the sound again.
std::map<const Sound*, std::weak_ptr<Chunk>>& chunks() {
    static std::map<const Sound*, std::weak_ptr<Chunk>> m;
    return m;
}

// Clamped before scaling: 0.5 gives 64 of 128, and 1.5 gives 128.
int mixVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

class SdlAudioOutput::Channel : public AudioChannel {
public:
    Channel(int id, std::shared_ptr<Chunk> chunk, double volume) : id_(id), chunk_(std::move(chunk)), volume_(volume) {}
    void setVolume(double v) override {
        volume_ = v;
        // Once this sound has ended, the mixer may have given the same number to another one, so
        // only the stored value changes.
        if (playing_) Mix_Volume(id_, mixVolume(v));
    }
    double volume() const override { return volume_; }
    void stop() override {
        if (!playing_) return;
        // Cleared before the halt, because halting also reports the channel as finished; finish()
        // then returns early and no completion is called.
        playing_ = false;
        Mix_HaltChannel(id_);
    }
    bool playing() const override { return playing_; }
    void finish() {
        if (!playing_) return;
        playing_ = false;
        // Taken out first: the callback may drop whoever holds this channel.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        if (done) done();
    }
    int id() const { return id_; }

private:
    int id_;
    std::shared_ptr<Chunk> chunk_;
    double volume_;
    bool playing_ = true;
};

SdlAudioOutput::SdlAudioOutput(const std::string& driver) {
    // SDL reads this variable during initialization, so it has to be set first.
    if (!driver.empty()) SDL_setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(std::string("Audio: no audio device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warn(std::string("Audio: the mixer cannot open: ") + Mix_GetError());
        // Undone here because the destructor returns early while opened_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ChannelFinished(&SdlAudioOutput::finished);
    opened_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
    // The poller's callback captures this object, so it goes first.
    poller_.cancel();
    if (!opened_) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    playing_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(finishedMu);
    finishedChannels.clear();
}

void SdlAudioOutput::finished(int channel) {
    std::lock_guard<std::mutex> lock(finishedMu);
    finishedChannels.push_back(channel);
}

void SdlAudioOutput::drainFinished() {
    std::vector<int> done;
    {
        std::lock_guard<std::mutex> lock(finishedMu);
        // Swapped out so that callbacks run without the lock: one that plays a sound comes back
        // into this method and would lock the mutex twice.
        done.swap(finishedChannels);
    }
    for (int id : done) {
        auto it = playing_.find(id);
        if (it == playing_.end()) continue;
        auto channel = it->second.lock();
        // Erased before finishing, so a callback that starts a sound on the same channel keeps its
        // new entry.
        playing_.erase(it);
        if (channel) channel->finish();
    }
}

std::shared_ptr<AudioChannel> SdlAudioOutput::play(const SoundPtr& sound, int loops, double volume) {
    if (!opened_ || !sound || sound->bytes().empty()) return nullptr;
    // One poller in each runtime that plays (its service marks it: it goes with the runtime).
    if (Runtime::hasCurrent() && !Runtime::current().service("rt::SdlAudioOutput")) {
        poller_ = Runtime::current().addPoller([this] { drainFinished(); });
        Runtime::current().setService("rt::SdlAudioOutput", std::make_shared<int>(0));
    }
    auto& cache = chunks();
    std::shared_ptr<Chunk> chunk = cache[sound.get()].lock();
    if (!chunk) {
        SDL_RWops* rw = SDL_RWFromConstMem(sound->bytes().data(), static_cast<int>(sound->bytes().size()));
        Mix_Chunk* decoded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!decoded) {
            Log::warn(std::string("Audio: cannot decode a sound: ") + Mix_GetError());
            return nullptr;
        }
        chunk = std::make_shared<Chunk>();
        chunk->chunk = decoded;
        cache[sound.get()] = chunk;
    }
    // The mixer takes repeats after the first play and treats -1 as endless, so a negative count
    // plays once.
    int id = Mix_PlayChannel(-1, chunk->chunk, loops < 0 ? 0 : loops);
    if (id < 0) return nullptr;
    // A stale completion of this mixer channel must not reach the new sound.
    drainFinished();
    Mix_Volume(id, mixVolume(volume));
    auto channel = std::make_shared<Channel>(id, chunk, volume);
    playing_[id] = channel;
    return channel;
}

}  // namespace rt
