/*
 * Accepts encoded bytes as a sound when a length can be worked out from their headers, without
 * decoding any audio. fromBytes tries the WAV reader, then the MP3 one, and records the format of
 * the reader that succeeds; the bytes are moved into the sound only after that.
 */
#include "rt/audio/Sound.h"

#include <cstring>

namespace rt {
namespace {

// Little-endian; the top byte is widened first because shifting it as a signed int could overflow.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// RIFF/WAVE: the length from the format's byte rate and the data chunk's size.
bool wavLength(const Bytes& b, double& ms) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t byteRate = 0;
    size_t pos = 12;
    // Each chunk is a 4-byte name, a 4-byte size and a body.
    while (pos + 8 <= b.size()) {
        uint32_t size = le32(b.data() + pos + 4);
        const uint8_t* body = b.data() + pos + 8;
        size_t left = b.size() - pos - 8;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && size >= 16 && left >= 16) {
            byteRate = le32(body + 8);
            if (le16(body) == 0) return false;
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            // The format chunk has to come before the data, or there is no rate to divide by.
            if (byteRate == 0) return false;
            // A declared size beyond the end counts only the bytes present. With 88200 bytes at
            // 176400 per second the length is 500 ms.
            uint64_t dataBytes = std::min<uint64_t>(size, left);
            ms = double(dataBytes) * 1000.0 / byteRate;
            return true;
        }
        if (size > left) return false;
        // Bodies are padded to an even size: one of 5 bytes moves on by 14.
        pos += 8 + size + (size & 1);
    }
    return false;
}

// MPEG audio layer III: walks the frame headers (after an ID3v2 tag) and adds
// up their samples.
bool mp3Length(const Bytes& b, double& ms) {
    // Kilobits per second by header index: the first row for MPEG1, the second for MPEG2 and 2.5.
    static const int bitrates[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
    static const int rates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    size_t pos = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // The tag size has 7 bits per byte: 0, 0, 2, 1 is 257, so the scan starts at 267.
        pos = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    }
    double seconds = 0;
    int frames = 0;
    while (pos + 4 <= b.size()) {
        const uint8_t* h = b.data() + pos;
        if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) {
            if (frames > 0) break;  // trailing tags
            ++pos;                  // junk before the first frame
            if (pos > 4096) return false;
            continue;
        }
        int version = (h[1] >> 3) & 3;  // 3: MPEG1, 2: MPEG2, 0: MPEG2.5
        int layer = (h[1] >> 1) & 3;    // 1: layer III
        int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            if (frames > 0) break;
            ++pos;
            continue;
        }
        bool mpeg1 = version == 3;
        int bitrate = bitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
        int rate = rates[mpeg1 ? 0 : (version == 2 ? 1 : 2)][rateIndex];
        int samples = mpeg1 ? 1152 : 576;
        // For MPEG1 at 128000 bits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, plus the
        // padding byte if flagged.
        size_t frameBytes = size_t(samples / 8) * bitrate / rate + padding;
        if (frameBytes < 4) return false;
        // Added frame by frame, so a varying bitrate does not distort the length.
        seconds += double(samples) / rate;
        ++frames;
        pos += frameBytes;
    }
    if (frames == 0) return false;
    ms = seconds * 1000;
    return true;
}

}  // namespace

SoundPtr Sound::fromBytes(Bytes bytes, std::string& error) {
    if (bytes.size() > MAX_BYTES) {
        error = "sound of " + std::to_string(bytes.size()) + " bytes is over the limit";
        return nullptr;
    }
    auto s = std::make_shared<Sound>();
    // WAV goes first because its signature is exact, while the MP3 scan skips over junk looking
    // for a header.
    if (wavLength(bytes, s->lengthMs_)) {
        s->format_ = "wav";
    } else if (mp3Length(bytes, s->lengthMs_)) {
        s->format_ = "mp3";
    } else {
        error = "not an MP3 or WAV sound";
        return nullptr;
    }
    s->bytes_ = std::move(bytes);
    return s;
}

}  // namespace rt
