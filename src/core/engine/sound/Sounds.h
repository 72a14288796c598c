/*
 * Owns the sound collections and reaches single sounds by a pair of names, collection first.
 */
#pragma once
// The collections, in order of creation, unique by name.

#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundCollection.h"

class Sounds {
public:
    // Returns the existing collection when the name is taken, with its volume and sounds
    // unchanged.
    std::shared_ptr<SoundCollection> createCollection(const std::string& name);
    std::shared_ptr<SoundCollection> getCollection(const std::string& name) const;
    void cleanCollection(const std::string& name);
    std::shared_ptr<SoundData> getSound(const std::string& collection, const std::string& sound) const;
    void removeSound(const std::string& collection, const std::string& sound);
    std::vector<std::string> keys() const;

private:
    std::vector<std::shared_ptr<SoundCollection>> collections_;
};
