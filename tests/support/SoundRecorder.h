#pragma once
// The sound manager on an output that hears nothing and notes what plays:
// sounds made loaded (silent WAVs) by name, every play as "collection:sound".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundCollection.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundManager.h"
#include "rt/audio/AudioOutput.h"
#include "rt/audio/Sound.h"

// A WAV of 16-bit mono at 8 kHz, `ms` long.
inline rt::Bytes silentWav(uint32_t ms) {
    uint32_t samples = ms * 8;
    auto put32 = [](rt::Bytes& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [](rt::Bytes& b, uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    rt::Bytes b{'R', 'I', 'F', 'F'};
    put32(b, 36 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1), put16(b, 1), put32(b, 8000), put32(b, 16000), put16(b, 2), put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, samples * 2);
    b.resize(b.size() + samples * 2, 0);
    return b;
}

class SoundRecorder : public rt::AudioOutput {
public:
    class Channel : public rt::AudioChannel {
    public:
        void setVolume(double v) override { volume_ = v; }
        double volume() const override { return volume_; }
        void stop() override { playing_ = false; }
        bool playing() const override { return playing_; }
        double volume_ = 1;
        bool playing_ = true;
    };

    // Installs a recorder and starts the sound manager with these collections.
    static std::shared_ptr<SoundRecorder> install(const std::vector<std::string>& collections) {
        auto r = std::make_shared<SoundRecorder>();
        rt::AudioOutput::install(r);
        SoundManager::init(collections);
        return r;
    }
    // Makes each sound loaded, as the sound handler does.
    void loaded(const std::string& collection, const std::vector<std::string>& names) {
        for (const auto& name : names) {
            auto data = SoundManager::sounds()->getCollection(collection)->createSound(name);
            std::string error;
            data->sound = rt::Sound::fromBytes(silentWav(20), error);
            data->state = SoundData::STATE_LOADED;
            names_[data->sound.get()] = collection + ":" + name;
        }
    }
    std::shared_ptr<rt::AudioChannel> play(const rt::SoundPtr& sound, int, double volume) override {
        auto it = names_.find(sound.get());
        played.push_back(it == names_.end() ? "?" : it->second);
        auto c = std::make_shared<Channel>();
        c->volume_ = volume;
        return c;
    }
    std::vector<std::string> played;

private:
    std::map<const rt::Sound*, std::string> names_;
};
