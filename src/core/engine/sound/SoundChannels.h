#pragma once
// The playing channels, in order of addition, unique by channel name.

#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundChannelContainer.h"

class SoundChannels {
public:
    // Ignored when the name is registered already.
    void addSoundChannel(const std::shared_ptr<SoundChannelContainer>& container);
    std::shared_ptr<SoundChannelContainer> getSoundChannel(const std::string& c, const std::string& s,
                                                           const std::string& i) const;
    void removeSoundChannel(const std::string& c, const std::string& s, const std::string& i);
    std::shared_ptr<SoundChannelContainer> getSoundChannelByName(const std::string& name) const;
    // Stops the channel and removes it.
    void removeSoundChannelByName(const std::string& name);
    // A copy, so callers may remove while they walk it.
    std::vector<std::string> keys() const;
    // Drops a name without stopping (a channel that played out).
    void forget(const std::string& name);

private:
    std::vector<std::shared_ptr<SoundChannelContainer>> containers_;
};
