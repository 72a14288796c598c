#pragma once
// A sound held as its encoded bytes (MP3 or WAV), ready for the mixer, with the
// length read from its frames or header. Bytes that are neither give an error.

#include <memory>
#include <string>

#include "rt/core/LiveCount.h"
#include "rt/core/Value.h"

namespace rt {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

class Sound {
public:
    // Compressed sounds larger than this are refused (the longest music track is a few MB).
    static constexpr size_t MAX_BYTES = 32u << 20;

    // Null with the reason in error when the bytes are not a sound we can play.
    static SoundPtr fromBytes(Bytes bytes, std::string& error);

    const Bytes& bytes() const { return bytes_; }
    size_t bytesTotal() const { return bytes_.size(); }
    // Milliseconds; 0 when the data holds no audio frames.
    double length() const { return lengthMs_; }
    const std::string& format() const { return format_; }  // "mp3" or "wav"
    // Drops the bytes (a closed stream).
    void close() { bytes_.clear(); }
    // Sounds alive now.
    static size_t liveCount() { return LiveCount<Sound>::count(); }

private:
    Bytes bytes_;
    double lengthMs_ = 0;
    std::string format_;
    LiveCount<Sound> live_;
};

}  // namespace rt
