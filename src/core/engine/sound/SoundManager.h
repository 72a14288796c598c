#pragma once
// The sound service: named sounds in collections, each playing sound on a
// channel "collection|sound|instance". A sound loads the first time it is
// asked for, and the play that asked for it runs when it arrives. Volumes
// multiply: the global level, the collection's and the sound's own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundChannels.h"
#include "engine/sound/Sounds.h"

class SoundManager {
public:
    static constexpr const char* PARALLEL_PLAYBACK = "parallel";
    static constexpr const char* SILENCE_PLAYBACK = "silence";
    static constexpr const char* COLLECTION_SOUNDS = "sounds_sound";
    static constexpr const char* COLLECTION_MUSIC = "music_sound";
    static constexpr const char* COLLECTION_VOICE = "voice_sound";
    static constexpr int LOOP_FOREVER = 2147483647;

    static void init(const std::vector<std::string>& collections);
    static bool inited();
    static void play(const std::string& collection, const std::string& sound, const std::string& instance = "",
                     int loop = 0, bool restart = true, int maxParallelSounds = 15, double minDelay = 0,
                     double maxDelay = 0);
    static void stop(const std::string& collection, const std::string& sound, const std::string& instance = "",
                     bool checkInstance = true);
    static void stopAll(const std::string& collection = "");
    // The record the sources fill for that sound: this manager's once it is
    // inited, none before (the sources keep their own then).
    static std::shared_ptr<SoundData> soundRecord(const std::string& collection, const std::string& sound);
    static void onSoundLoaded(const std::string& collection, const std::string& sound, const std::string& instance);
    static rt::SoundPtr getSound(const std::string& collection, const std::string& sound);
    static void loadSound(const std::string& collection, const std::string& sound, const std::string& instance = "");

    static double volumeLevel();
    static void setVolumeLevel(double level);
    static void changeCollectionVolumeLevel(const std::string& collection, double level = 1);
    static void changeSoundVolumeLevel(const std::string& collection, const std::string& sound,
                                       const std::string& instance = "", double level = 1);
    static double getSoundVolumeLevel(const std::string& collection, const std::string& sound,
                                      const std::string& instance = "");
    static void relocalizeSounds();
    static const std::string& soundsLocale();

    // For tests and the settings panel.
    static Sounds* sounds();
    static SoundChannels* channels();
    static bool hasPendingPlay(const std::string& channelName);

    // The application's choice of voice language for the current language.
    static inline std::function<std::string()> determineSoundsLocale;
    // The voice pack did not load (the application's resources are not ready).
    static inline std::function<void()> onVoicePackFailed;

    static void reset();

private:
    static double volumeOf(const std::string& collection, const std::string& sound);
};
