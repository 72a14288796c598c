/*
 * Synthesises short mono sounds as 16-bit samples and encodes them to MP3 with LAME. melody and
 * sweep both finish with envelope, which softens the ends; mp3 takes samples at the same RATE.
 */
#include "democontent/SoundMaker.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace democontent {

namespace {
constexpr int RATE = SoundMaker::RATE;

void envelope(std::vector<short>& pcm, size_t from, size_t n) {
    // At most 10 ms, and never over a quarter of the sound, so the two ramps cannot meet. Below
    // four samples fade is 0 and nothing is divided by it.
    const size_t fade = std::min<size_t>(n / 4, RATE / 100);
    for (size_t i = 0; i < fade && i < n; ++i) {
        double t = static_cast<double>(i) / fade;
        pcm[from + i] = static_cast<short>(pcm[from + i] * t);
        pcm[from + n - 1 - i] = static_cast<short>(pcm[from + n - 1 - i] * t);
    }
}
}  // namespace

std::vector<short> SoundMaker::melody(const std::vector<Note>& notes, double volume) {
    std::vector<short> pcm;
    for (const auto& n : notes) {
        size_t count = static_cast<size_t>(n.seconds * RATE), start = pcm.size();
        for (size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / RATE;
            // Falls to e^-3, about 0.05, by the note's end. Notes under 0.05 s fall less far:
            // 0.025 s ends at 0.22.
            double decay = std::exp(-3.0 * t / std::max(0.05, n.seconds));
            // The weights 0.8 and 0.2 add up to 1, so a volume up to 1 stays within a short. A
            // frequency of 0 is a rest that still takes its time.
            double v = n.frequency > 0 ? std::sin(2 * std::numbers::pi * n.frequency * t) * 0.8 +
                                             std::sin(4 * std::numbers::pi * n.frequency * t) * 0.2
                                       : 0;
            pcm.push_back(static_cast<short>(v * decay * volume * 32767));
        }
        envelope(pcm, start, count);
    }
    return pcm;
}

std::vector<short> SoundMaker::sweep(double from, double to, double seconds, double volume) {
    size_t count = static_cast<size_t>(seconds * RATE);
    std::vector<short> pcm(count);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / count;
        // Adds up the phase step by step because the pitch moves. Using sin(2 * pi * f * t) with a
        // changing f from 400 to 800 would end at 1200.
        phase += 2 * std::numbers::pi * (from + (to - from) * t) / RATE;
        pcm[i] = static_cast<short>(std::sin(phase) * (1 - t) * volume * 32767);
    }
    envelope(pcm, 0, count);
    return pcm;
}

rt::Bytes SoundMaker::mp3(const std::vector<short>& pcm) {
    lame_t lame = lame_init();
    if (!lame) return {};
    lame_set_in_samplerate(lame, RATE);
    lame_set_out_samplerate(lame, RATE);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_set_quality(lame, 5);
    // A tag frame would need filling in after encoding, while this code only appends.
    lame_set_bWriteVbrTag(lame, 0);
    rt::Bytes out;
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return {};
    }
    std::vector<unsigned char> buf(pcm.size() * 5 / 4 + 7200 + 8192);
    std::vector<short> samples = pcm;
    int n = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), buf.data(),
                               static_cast<int>(buf.size()));
    if (n >= 0) out.insert(out.end(), buf.begin(), buf.begin() + n);
    // The buffer is reused, its first content being copied out already. After a failed encode the
    // flush is skipped, and the result is empty, not partial.
    int m = n >= 0 ? lame_encode_flush(lame, buf.data(), static_cast<int>(buf.size())) : -1;
    if (m > 0) out.insert(out.end(), buf.begin(), buf.begin() + m);
    lame_close(lame);
    if (n < 0 || m < 0) return {};
    return out;
}

}  // namespace democontent
