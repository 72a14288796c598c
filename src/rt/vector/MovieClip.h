#pragma once
// A sprite with a timeline: numbered frames (from 1) with labels, children
// placed per frame (an instance lives on while consecutive frames keep its
// key, so changes made in code last until a keyframe moves it), frame scripts
// run whenever the playhead enters their frame, and play/stop on stage frames.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rt/vector/Sprite.h"

namespace rt::vector {

class MovieClip;
using MovieClipPtr = std::shared_ptr<MovieClip>;

class MovieClip : public Sprite {
public:
    struct Placement {
        std::string key;                            // the same key on consecutive frames keeps the instance
        std::function<DisplayObjectPtr()> create;   // makes the instance
        std::function<void(DisplayObject&)> apply;  // sets its properties (a keyframe)
        int keyframe = 0;                           // placements of one keyframe share this number
    };
    struct FrameLabel {
        std::string name;
        int frame;
    };

    // Timeline building (the artwork library does it once, before first use).
    void setTotalFrames(int n);
    void addPlacement(int frame, Placement p);
    void addLabel(const std::string& name, int frame);
    // Shows frame 1 (and runs its script); playing when there is more than one frame.
    void initTimeline();

    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // The label of the current frame, else the nearest one before it ("" when none).
    std::string currentLabel() const;
    // The label of exactly this frame, or "".
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    // The frame of the first label of a name, or 0.
    int frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // A frame out of range is clamped; an unknown label logs an error and leaves the clip as it is.
    bool gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();
    // Runs each time the playhead enters the frame; null removes it.
    void setFrameScript(int frame, std::function<void()> script);
    bool hasFrameScript(int frame) const { return scripts_.count(frame) > 0; }

    // One stage frame: a playing clip moves on, looping at the end.
    void advanceFrame();

    // Adds "frame" (the current frame, set as gotoAndStop of the rounded value).
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

protected:
    const char* kindName() const override { return "rt.vector::MovieClip"; }

private:
    void show(int frame);

    std::vector<std::vector<Placement>> frames_{1};
    std::vector<FrameLabel> labels_;
    std::map<int, std::function<void()>> scripts_;
    struct Live {
        DisplayObjectPtr node;
        int keyframe;
    };
    std::map<std::string, Live> live_;
    int current_ = 0;
    bool playing_ = false;
    int scriptDepth_ = 0;
};

}  // namespace rt::vector
