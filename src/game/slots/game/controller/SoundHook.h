#pragma once
// The sound calls of the open machine, on "sounds_sound": the sound manager's
// unless another player is installed (tests record the calls).

#include <functional>
#include <string>

class SoundHook {
public:
    static constexpr const char* COLLECTION = "sounds_sound";
    static constexpr const char* PARALLEL = "parallel";
    static constexpr int LOOP_FOREVER = 2147483647;

    using Play = std::function<void(const std::string& collection, const std::string& sound,
                                    const std::string& instance, int loop, bool restart)>;
    using Stop = std::function<void(const std::string& collection, const std::string& sound)>;

    static void play(const std::string& sound, const std::string& instance = PARALLEL, int loop = 0,
                     bool restart = true);
    // Stops every playing instance of the sound.
    static void stop(const std::string& sound);

    static void install(Play play, Stop stop);
    static void reset();

private:
    static Play play_;
    static Stop stop_;
};
