#include "engine/sound/Sounds.h"

std::shared_ptr<SoundCollection> Sounds::createCollection(const std::string& name) {
    if (auto c = getCollection(name)) return c;
    collections_.push_back(std::make_shared<SoundCollection>(name));
    return collections_.back();
}

std::shared_ptr<SoundCollection> Sounds::getCollection(const std::string& name) const {
    for (const auto& c : collections_)
        if (c->name == name) return c;
    return nullptr;
}

void Sounds::cleanCollection(const std::string& name) {
    if (auto c = getCollection(name)) c->clean();
}

std::shared_ptr<SoundData> Sounds::getSound(const std::string& collection, const std::string& sound) const {
    auto c = getCollection(collection);
    return c ? c->getSound(sound) : nullptr;
}

void Sounds::removeSound(const std::string& collection, const std::string& sound) {
    if (auto c = getCollection(collection)) c->removeSound(sound);
}

std::vector<std::string> Sounds::keys() const {
    std::vector<std::string> out;
    for (const auto& c : collections_) out.push_back(c->name);
    return out;
}
