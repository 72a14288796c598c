/*
 * Creates sounds on request and returns the same shared record for a repeated name.
 */
#include "engine/sound/SoundCollection.h"

#include "engine/sound/NamedList.h"

std::shared_ptr<SoundData> SoundCollection::createSound(const std::string& soundName) {
    return NamedList::findOrAdd(sounds_, soundName);
}

std::shared_ptr<SoundData> SoundCollection::getSound(const std::string& soundName) const {
    return NamedList::find(sounds_, soundName);
}

// Unloads the record before dropping it: whoever still holds the shared pointer then sees
// STATE_DEFAULT and no decoded sound. An unknown name is ignored.
void SoundCollection::removeSound(const std::string& soundName) {
    auto it = NamedList::position(sounds_, soundName);
    if (it == sounds_.end()) return;
    (*it)->destruct();
    sounds_.erase(it);
}

void SoundCollection::clean() {
    while (!sounds_.empty()) removeSound(sounds_.front()->name);
}

std::vector<std::string> SoundCollection::keys() const { return NamedList::names(sounds_); }
