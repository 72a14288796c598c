/*
 * Keeps the registry of playing sounds, looked up by the joined name that SoundChannelContainer
 * builds from collection, sound and instance. An entry leaves either by a stop or, when the sound
 * has played out, by name alone.
 */
#include "engine/sound/SoundChannels.h"

#include "engine/sound/NamedList.h"

void SoundChannels::addSoundChannel(const std::shared_ptr<SoundChannelContainer>& container) {
    if (!container || getSoundChannelByName(container->name)) return;
    containers_.push_back(container);
}

std::shared_ptr<SoundChannelContainer> SoundChannels::getSoundChannel(const std::string& c, const std::string& s,
                                                                      const std::string& i) const {
    return getSoundChannelByName(SoundChannelContainer::getChannelName(c, s, i));
}

void SoundChannels::removeSoundChannel(const std::string& c, const std::string& s, const std::string& i) {
    removeSoundChannelByName(SoundChannelContainer::getChannelName(c, s, i));
}

std::shared_ptr<SoundChannelContainer> SoundChannels::getSoundChannelByName(const std::string& name) const {
    return NamedList::find(containers_, name);
}

void SoundChannels::removeSoundChannelByName(const std::string& name) {
    auto it = NamedList::position(containers_, name);
    if (it == containers_.end()) return;
    // This copy keeps the container alive after the erase. The entry leaves the list before the
    // stop, so a lookup made during the stop no longer finds it.
    auto container = *it;
    containers_.erase(it);
    container->stop();
}

void SoundChannels::forget(const std::string& name) {
    std::erase_if(containers_, [&](const auto& c) { return c->name == name; });
}

std::vector<std::string> SoundChannels::keys() const { return NamedList::names(containers_); }
