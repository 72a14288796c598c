#pragma once
// One named sound of a collection: its decoded sound once loaded, its own
// volume, and its state (-1 not loaded, 0 loading, 1 loaded).

#include <string>

#include "rt/audio/Sound.h"

class SoundData {
public:
    static constexpr int STATE_DEFAULT = -1;
    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_LOADED = 1;

    explicit SoundData(std::string name = "") : name(std::move(name)) {}

    std::string name;
    std::string uri;  // no operation fills it
    rt::SoundPtr sound;
    double volume = 1;
    int state = STATE_DEFAULT;

    void destruct() {
        state = STATE_DEFAULT;
        sound.reset();
    }
};
