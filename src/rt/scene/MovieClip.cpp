/*
 * Keeps a running time in seconds and derives the frame to show from it, swapping the base image's
 * texture when the frame changes. advanceTime moves the time, wraps or ends it, shows the frame
 * and only then dispatches "complete". Setting a frame or the rate rewrites the time, so the two
 * stay in step.
 */
#include "rt/scene/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "rt/time/NamedProperties.h"

namespace rt {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {
    // The base was given the first entry, which may be null, so the texture is chosen again once
    // nulls are gone.
    std::erase(frames_, nullptr);
    setTexture(frames_.empty() ? nullptr : frames_.front());
}

void MovieClip::show(int frame) {
    current_ = frame;
    setTexture(frames_[frame]);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 0, numFrames() - 1);
    time_ = frame / fps_;
    finished_ = false;
    show(frame);
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    // At 12 fps, 0.5 s is frame 6; at 24 fps it becomes 0.25 s, again frame 6.
    time_ = time_ * fps_ / fps;  // stays on the same frame
    fps_ = fps;
}

double MovieClip::totalTime() const { return numFrames() / fps_; }

void MovieClip::play() {
    if (finished_) setCurrentFrame(0);
    playing_ = true;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || finished_ || isDisposed() || seconds <= 0) return;
    time_ += seconds;
    double total = totalTime();
    int passes = 0;
    if (time_ >= total) {
        if (loop_) {
            // With a total of 1 s, a time of 2.5 s gives two passes and 0.5 s left over.
            passes = static_cast<int>(time_ / total);
            time_ = std::fmod(time_, total);
        } else {
            time_ = total;
            finished_ = true;
            playing_ = false;
            passes = 1;
        }
    }
    // The small addend stops rounding from dropping a frame start to the frame before; the minimum
    // holds the last frame when the time equals the total.
    int frame = std::min(numFrames() - 1, static_cast<int>(std::floor(time_ * fps_ + 1e-9)));
    if (frame != current_) show(frame);
    // A listener may dispose the clip; the clock keeps it alive until the step ends.
    for (int i = 0; i < passes && !isDisposed(); ++i) dispatchEventWith(Event::COMPLETE);
}

bool MovieClip::isComplete() const { return finished_ || isDisposed(); }

void MovieClip::dispose() {
    playing_ = false;
    Image::dispose();
}

bool MovieClip::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    static const NamedProperties<MovieClip> properties{
        {"currentFrame", [](MovieClip& c) { return double(c.current_); },
         [](MovieClip& c, double v) { c.setCurrentFrame(static_cast<int>(std::floor(v))); }},
    };
    return properties.bind(*this, name, get, set) || Image::tweenProperty(name, get, set);
}

}  // namespace rt
