/*
 * Starts, stops and mixes sounds for the whole program through one shared State. A play passes
 * through up to three stages: an optional random delay, a wait for the sound to load, and the
 * start on a runtime channel, which is then registered until it ends. Both waits come back through
 * play, so its checks run again against the state of that moment. init must come first, since play
 * drops a request while its collection does not exist.
 */
#include "engine/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {

struct PendingPlay {
    std::string collection, sound, instance;
    int loop;
    bool restart;
    int maxParallel;
};

// init creates sounds and channels together and reset drops them together, so a check on either
// one, or on inited, covers both.
struct State {
    std::unique_ptr<Sounds> sounds;
    std::unique_ptr<SoundChannels> channels;
    std::string soundsLocale = "en";
    bool inited = false;
    double level = 1;
    std::map<std::string, PendingPlay> pending;
    int generation = 0;  // delayed plays of an earlier run are dropped
};

State& st() {
    static State s;
    return s;
}

const rt::StaticState::Join joinReset{"SoundManager", &SoundManager::reset};
StaticSeamCheck hooks() {
    return StaticSeamCheck()("determineSoundsLocale", SoundManager::determineSoundsLocale)(
        "onVoicePackFailed", SoundManager::onVoicePackFailed);
}
const SeamList::Join joinSeam{"SoundManager", [] { return hooks().names(); }};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string defaultSoundsLocale() {
    std::string language = Settings::LANGUAGE();
    for (const char* keep : {"fr", "de", "it", "es", "jp"})
        if (language == keep) return language;
    return "en";
}

}  // namespace

void SoundManager::reset() {
    State& s = st();
    // The sounds are stopped explicitly, because destroying a container clears its callback but
    // does not call stop on the channel.
    if (s.channels)
        for (const auto& name : s.channels->keys()) s.channels->removeSoundChannelByName(name);
    // The counter has to survive the fresh State. A delayed play that captured 3 finds 4 after the
    // reset and does nothing; starting again from 0 could let an old timer match.
    int generation = s.generation + 1;
    s = State{};
    s.generation = generation;
    hooks().clear();
}

void SoundManager::init(const std::vector<std::string>& collections) {
    State& s = st();
    if (s.inited) {
        Debug::warn("SoundManager already inited");
        return;
    }
    s.sounds = std::make_unique<Sounds>();
    s.channels = std::make_unique<SoundChannels>();
    for (const auto& c : collections) s.sounds->createCollection(c);
    s.inited = true;
}

std::shared_ptr<SoundData> SoundManager::soundRecord(const std::string& collection, const std::string& sound) {
    if (!st().inited) return nullptr;
    auto c = st().sounds ? st().sounds->getCollection(collection) : nullptr;
    // An unknown collection yields a detached record that no list holds, so a second call for the
    // same sound returns a different one.
    return c ? c->createSound(sound) : std::make_shared<SoundData>(sound);
}

bool SoundManager::inited() { return st().inited; }
Sounds* SoundManager::sounds() { return st().sounds.get(); }
SoundChannels* SoundManager::channels() { return st().channels.get(); }
const std::string& SoundManager::soundsLocale() { return st().soundsLocale; }
bool SoundManager::hasPendingPlay(const std::string& name) { return st().pending.count(name) > 0; }

// With level 0.5, collection 0.8 and sound 0.5 the result is 0.2. A factor whose collection or
// sound is unknown is left out.
double SoundManager::volumeOf(const std::string& collection, const std::string& sound) {
    State& s = st();
    double v = s.level;
    if (!s.sounds) return v;
    if (auto c = s.sounds->getCollection(collection)) {
        v *= c->volume;
        if (auto snd = c->getSound(sound)) v *= snd->volume;
    }
    return v;
}

void SoundManager::play(const std::string& collection, const std::string& sound, const std::string& instance, int loop,
                        bool restart, int maxParallelSounds, double minDelay, double maxDelay) {
    if (sound.empty() || sound == SILENCE_PLAYBACK) return;
    State& s = st();
    if (minDelay > 0 || maxDelay > 0) {
        // Negative bounds count as 0 and a maximum below the minimum is raised to it: 200 and 100
        // give a fixed 200. For 100 and 300 a random draw of 0.25 gives 100 + 0.25 * 200 = 150.
        double lo = std::max(0.0, minDelay), hi = std::max(lo, maxDelay);
        double delay = lo == hi ? lo : std::round(lo + rt::Random::shared().uniform() * (hi - lo));
        int generation = s.generation;
        rt::Runtime::current().setTimeout(delay, [=] {
            if (st().generation == generation) play(collection, sound, instance, loop, restart, maxParallelSounds);
        });
        return;
    }
    if (!s.inited || !s.sounds->getCollection(collection)) return;
    std::string inst = instance;
    // A parallel instance that is already playing gets a numbered name. With maxParallelSounds 4,
    // "parallel", "parallel2" and "parallel3" can be in use; the next request is dropped.
    if (instance.find(PARALLEL_PLAYBACK) != std::string::npos &&
        s.channels->getSoundChannel(collection, sound, instance)) {
        bool found = false;
        for (int n = 2; n < maxParallelSounds; ++n) {
            if (!s.channels->getSoundChannel(collection, sound, instance + std::to_string(n))) {
                inst = instance + std::to_string(n);
                found = true;
                break;
            }
        }
        if (!found) return;
    }
    // With checkInstance false this ends every registered instance of the sound, so copies overlap
    // only when restart is false.
    if (restart) stop(collection, sound, inst, false);
    double volume = volumeOf(collection, sound);
    std::shared_ptr<SoundData> data = s.sounds->getSound(collection, sound);
    std::string channelName = SoundChannelContainer::getChannelName(collection, sound, inst);
    if (!data || !data->sound) {
        // Filed under the name that loadSound passes on, and before that call, so a load reporting
        // back at once finds it. The value keeps the original instance, which lets the replay
        // choose a free parallel name anew. A second request under the same name replaces the
        // first.
        s.pending[channelName] = PendingPlay{collection, sound, instance, loop, restart, maxParallelSounds};
        loadSound(collection, sound, inst);
        return;
    }
    auto container = std::make_shared<SoundChannelContainer>(collection, sound, inst);
    std::shared_ptr<rt::AudioChannel> channel = rt::AudioOutput::current().play(data->sound, loop, volume);
    if (!channel) {
        Debug::warn("SoundManager::play - Can't play sound " + sound + " from collection " + collection);
        if (!s.channels->keys().empty())
            Debug::warn("SoundManager::play - reached maximum number of sound channels: " + collection + " " + sound +
                        " " + inst);
        return;
    }
    int generation = s.generation;
    // The callback captures the name, not the container: the container holds the channel and the
    // channel holds the callback, so a shared pointer here would form a cycle. The generation
    // check keeps an old sound from removing an entry of a later run.
    container->setChannel(channel, [channelName, generation] {
        if (st().generation == generation && st().channels) st().channels->forget(channelName);
    });
    s.channels->addSoundChannel(container);
}

void SoundManager::stop(const std::string& collection, const std::string& sound, const std::string& instance,
                        bool checkInstance) {
    State& s = st();
    if (!s.channels) return;
    if (instance.find(PARALLEL_PLAYBACK) != std::string::npos) checkInstance = false;
    if (checkInstance) {
        s.channels->removeSoundChannel(collection, sound, instance);
        return;
    }
    // A parallel instance comes here even with checkInstance true, which also ends its numbered
    // copies. The closing bar keeps "click" from matching "click2".
    std::string prefix = collection + "|" + sound + "|";
    for (const auto& name : s.channels->keys())
        if (startsWith(name, prefix)) s.channels->removeSoundChannelByName(name);
}

void SoundManager::stopAll(const std::string& collection) {
    State& s = st();
    // Without this a load that finishes later would start its waiting sound after the stop.
    s.pending.clear();
    if (!s.channels) return;
    for (const auto& name : s.channels->keys())
        if (collection.empty() || startsWith(name, collection + "|")) s.channels->removeSoundChannelByName(name);
}

void SoundManager::onSoundLoaded(const std::string& collection, const std::string& sound, const std::string& instance) {
    State& s = st();
    auto it = s.pending.find(SoundChannelContainer::getChannelName(collection, sound, instance));
    if (it == s.pending.end()) return;
    // The play belongs to the load it waited for: once played it is gone, so a
    // later load of the same sound does not replay it.
    PendingPlay p = it->second;
    // Erased before the replay, since play may file a new request under the same name.
    s.pending.erase(it);
    play(p.collection, p.sound, p.instance, p.loop, p.restart, p.maxParallel);
}

rt::SoundPtr SoundManager::getSound(const std::string& collection, const std::string& sound) {
    State& s = st();
    if (!s.sounds) return nullptr;
    auto data = s.sounds->getSound(collection, sound);
    return data ? data->sound : nullptr;
}

void SoundManager::loadSound(const std::string& collection, const std::string& sound, const std::string& instance) {
    SourcesManager::getInstance().getSound(collection, sound, instance);
}

double SoundManager::volumeLevel() { return st().level; }

void SoundManager::setVolumeLevel(double level) {
    State& s = st();
    s.level = std::clamp(level, 0.0, 1.0);
    // Playing channels are updated after the new level is stored, because volumeOf reads it from
    // there.
    if (s.inited) {
        for (const auto& name : s.channels->keys()) {
            auto c = s.channels->getSoundChannelByName(name);
            if (c && c->channel() && s.sounds->getSound(c->collection, c->sound))
                c->channel()->setVolume(volumeOf(c->collection, c->sound));
        }
    }
    Settings::setSetting("soundLevel", s.level * 100);
}

void SoundManager::changeCollectionVolumeLevel(const std::string& collection, double level) {
    State& s = st();
    auto c = s.sounds ? s.sounds->getCollection(collection) : nullptr;
    if (!c) return;
    c->volume = level;
    for (const auto& name : s.channels->keys())
        if (startsWith(name, collection + "|"))
            if (auto ch = s.channels->getSoundChannelByName(name); ch && ch->channel())
                ch->channel()->setVolume(s.level * level);
}

void SoundManager::changeSoundVolumeLevel(const std::string& collection, const std::string& sound,
                                          const std::string& instance, double level) {
    State& s = st();
    if (!s.sounds) return;
    if (auto ch = s.channels->getSoundChannel(collection, sound, instance);
        ch && ch->channel() && ch->channel()->playing())
        ch->channel()->setVolume(s.level * level);
    if (auto data = s.sounds->getSound(collection, sound)) data->volume = level;
}

// An unknown sound gives 0, the same as a muted one.
double SoundManager::getSoundVolumeLevel(const std::string& collection, const std::string& sound, const std::string&) {
    auto data = st().sounds ? st().sounds->getSound(collection, sound) : nullptr;
    return data ? data->volume : 0;
}

void SoundManager::relocalizeSounds() {
    State& s = st();
    // Dropping the voice records forces the next play of each voice to load it again.
    if (s.sounds) s.sounds->cleanCollection(COLLECTION_VOICE);
    SourcesManager& sources = SourcesManager::getInstance();
    // Runs before soundsLocale changes, as the pack to unload is named by the old value.
    sources.unloadPack("voices_" + s.soundsLocale, 1);
    s.soundsLocale = determineSoundsLocale ? determineSoundsLocale() : defaultSoundsLocale();
    sources.getPack("voices_" + s.soundsLocale, 1, [](const SourceHandlerPtr&, int status) {
        if (status == SourceHandler::STATUS_FAILED && onVoicePackFailed) onVoicePackFailed();
    });
}
