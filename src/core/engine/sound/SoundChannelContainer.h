#pragma once
// One playing sound: its collection, sound and instance, the channel name
// "C|S|I" and the runtime's channel. On completion it leaves the registry.

#include <functional>
#include <memory>
#include <string>

#include "rt/audio/AudioOutput.h"

class SoundChannelContainer {
public:
    SoundChannelContainer(std::string collection, std::string sound, std::string instance)
        : collection(std::move(collection)),
          sound(std::move(sound)),
          instance(std::move(instance)),
          name(getChannelName(this->collection, this->sound, this->instance)) {}
    ~SoundChannelContainer();

    static std::string getChannelName(const std::string& c, const std::string& s, const std::string& i) {
        return c + "|" + s + "|" + i;
    }

    // Takes the channel; `onComplete` runs once when it has played out.
    void setChannel(std::shared_ptr<rt::AudioChannel> channel, std::function<void()> onComplete);
    const std::shared_ptr<rt::AudioChannel>& channel() const { return channel_; }
    void stop();

    const std::string collection, sound, instance, name;

private:
    std::shared_ptr<rt::AudioChannel> channel_;
};
