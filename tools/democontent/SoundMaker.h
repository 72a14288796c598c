#pragma once
// Short, quiet sounds made from tones and encoded as MP3 (libmp3lame), the
// format the content addresses of sounds name.

#include <string>
#include <vector>

#include "rt/core/Value.h"

namespace democontent {

class SoundMaker {
public:
    static constexpr int RATE = 22050;

    struct Note {
        double frequency;  // Hz; 0 is a rest
        double seconds;
    };
    // A melody of soft sine notes with short fades (peak a fifth of full scale).
    static std::vector<short> melody(const std::vector<Note>& notes, double volume = 0.2);
    // A falling or rising sweep, for clicks and whooshes.
    static std::vector<short> sweep(double from, double to, double seconds, double volume = 0.15);
    // MP3 at 64 kbit/s mono; empty when the encoder fails.
    static rt::Bytes mp3(const std::vector<short>& pcm);
};

}  // namespace democontent
