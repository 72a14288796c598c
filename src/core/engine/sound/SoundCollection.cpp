#include "engine/sound/SoundCollection.h"

#include <algorithm>

std::shared_ptr<SoundData> SoundCollection::createSound(const std::string& soundName) {
    if (auto s = getSound(soundName)) return s;
    sounds_.push_back(std::make_shared<SoundData>(soundName));
    return sounds_.back();
}

std::shared_ptr<SoundData> SoundCollection::getSound(const std::string& soundName) const {
    for (const auto& s : sounds_)
        if (s->name == soundName) return s;
    return nullptr;
}

void SoundCollection::removeSound(const std::string& soundName) {
    auto it = std::find_if(sounds_.begin(), sounds_.end(), [&](const auto& s) { return s->name == soundName; });
    if (it == sounds_.end()) return;
    (*it)->destruct();
    sounds_.erase(it);
}

void SoundCollection::clean() {
    while (!sounds_.empty()) removeSound(sounds_.front()->name);
}

std::vector<std::string> SoundCollection::keys() const {
    std::vector<std::string> out;
    for (const auto& s : sounds_) out.push_back(s->name);
    return out;
}
