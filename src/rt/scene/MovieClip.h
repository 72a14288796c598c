#pragma once
// An image that shows a sequence of textures (an atlas's frames by prefix)
// at a frame rate while it is on a frame clock and playing. Dispatches
// "complete" at the end of every pass; a clip that does not loop stops on
// its last frame and leaves its clock. "currentFrame" can be tweened.

#include <vector>

#include "rt/scene/Image.h"
#include "rt/time/Animatable.h"

namespace rt {

class MovieClip;
using MovieClipPtr = std::shared_ptr<MovieClip>;

class MovieClip : public Image, public Animatable {
public:
    // An empty list shows nothing and never completes.
    explicit MovieClip(std::vector<TexturePtr> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // Clamped to the frames; the time runs on from the frame's start.
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    double totalTime() const;

    // A clip that ran to its end starts again from the first frame (add it to a clock again).
    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }

    void advanceTime(double seconds) override;
    bool isComplete() const override;
    void dispose() override;
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

private:
    void show(int frame);

    std::vector<TexturePtr> frames_;
    double fps_;
    double time_ = 0;
    int current_ = 0;
    bool loop_ = true;
    bool playing_ = true;
    bool finished_ = false;
};

}  // namespace rt
