/*
 * Passes requests for a sound on to its collection. A lookup, clean or removal naming an unknown
 * collection has no effect and creates nothing; only createCollection adds one.
 */
#include "engine/sound/Sounds.h"

#include "engine/sound/NamedList.h"

std::shared_ptr<SoundCollection> Sounds::createCollection(const std::string& name) {
    return NamedList::findOrAdd(collections_, name);
}

std::shared_ptr<SoundCollection> Sounds::getCollection(const std::string& name) const {
    return NamedList::find(collections_, name);
}

void Sounds::cleanCollection(const std::string& name) {
    if (auto c = getCollection(name)) c->clean();
}

// A null result covers both an unknown collection and a sound not yet created in it.
std::shared_ptr<SoundData> Sounds::getSound(const std::string& collection, const std::string& sound) const {
    auto c = getCollection(collection);
    return c ? c->getSound(sound) : nullptr;
}

void Sounds::removeSound(const std::string& collection, const std::string& sound) {
    if (auto c = getCollection(collection)) c->removeSound(sound);
}

std::vector<std::string> Sounds::keys() const { return NamedList::names(collections_); }
