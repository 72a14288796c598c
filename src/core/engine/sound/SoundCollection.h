#pragma once
// One collection of named sounds ("sounds_sound", "music_sound"), with its level.

#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundData.h"

class SoundCollection {
public:
    explicit SoundCollection(std::string name, double volume = 1) : name(std::move(name)), volume(volume) {}

    std::string name;
    double volume;

    // The sound of that name, made when new.
    std::shared_ptr<SoundData> createSound(const std::string& soundName);
    std::shared_ptr<SoundData> getSound(const std::string& soundName) const;
    void removeSound(const std::string& soundName);
    void clean();
    std::vector<std::string> keys() const;

private:
    std::vector<std::shared_ptr<SoundData>> sounds_;
};
