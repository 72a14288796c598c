/*
 * Plays a timeline by turning each frame's list of placements into children. Every move, from
 * advanceFrame(), the gotos or a tween, ends in show(), which compares the placements with live_,
 * the instances made so far by key, and then runs the frame's script. Frames count from 1, so 0
 * can mean no frame. Placements and labels must be in before initTimeline() for the first frame to
 * show them.
 */
#include "rt/vector/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Log.h"
#include "rt/time/NamedProperties.h"

namespace rt::vector {

namespace {
constexpr int kMaxScriptDepth = 16;

// The frame of a label; 0, logged, when the clip has no such label.
int labelledFrame(const MovieClip& clip, const std::string& label) {
    int f = clip.frameOfLabel(label);
    if (f == 0) Log::error("MovieClip - frame label " + label + " not found in " + clip.name());
    return f;
}
}  // namespace

// At least one frame remains, so the clamps to 1..totalFrames() in the gotos have a valid range.
void MovieClip::setTotalFrames(int n) { frames_.resize(std::max(1, n)); }

void MovieClip::addPlacement(int frame, Placement p) {
    if (frame < 1) return;
    if (frame > totalFrames()) setTotalFrames(frame);
    frames_[frame - 1].push_back(std::move(p));
}

void MovieClip::addLabel(const std::string& name, int frame) {
    if (frame < 1) return;
    if (frame > totalFrames()) setTotalFrames(frame);
    labels_.push_back({name, frame});
    // Sorting by frame lets currentLabel() take the last match. Labels sharing a frame keep the
    // order they were added in: currentLabel() gives the latest of them, currentFrameLabel() the
    // first.
    std::stable_sort(labels_.begin(), labels_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
}

void MovieClip::initTimeline() {
    // With 0 as the current frame, show(1) sees a change and places the children even if the clip
    // already stood on frame 1.
    current_ = 0;
    show(1);
    playing_ = totalFrames() > 1;
}

std::string MovieClip::currentLabel() const {
    std::string out;
    for (auto& l : labels_)
        if (l.frame <= current_) out = l.name;
    return out;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& l : labels_)
        if (l.frame == current_) return l.name;
    return "";
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (auto& l : labels_)
        if (l.name == label) return l.frame;
    return 0;
}

void MovieClip::play() { playing_ = totalFrames() > 1; }
void MovieClip::stop() { playing_ = false; }

bool MovieClip::gotoAndStop(int frame) {
    // Stopped before the frame is shown, so a script on that frame can start the clip again.
    playing_ = false;
    show(std::clamp(frame, 1, totalFrames()));
    return true;
}

bool MovieClip::gotoAndStop(const std::string& label) {
    int f = labelledFrame(*this, label);
    return f != 0 && gotoAndStop(f);
}

bool MovieClip::gotoAndPlay(int frame) {
    show(std::clamp(frame, 1, totalFrames()));
    playing_ = totalFrames() > 1;
    return true;
}

bool MovieClip::gotoAndPlay(const std::string& label) {
    int f = labelledFrame(*this, label);
    return f != 0 && gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (current_ < totalFrames()) show(current_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (current_ > 1) show(current_ - 1);
}

void MovieClip::setFrameScript(int frame, std::function<void()> script) {
    // An empty function removes the script. A new one waits for the next time its frame is shown,
    // even if the clip is on it now.
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void MovieClip::advanceFrame() {
    if (!playing_ || totalFrames() <= 1) return;
    show(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::show(int frame) {
    if (frame == current_) {
        // Entering the same frame again still runs its script (a goto to it).
    } else {
        current_ = frame;
        const auto& placements = frames_[frame - 1];
        // Instances whose key the new frame does not hold leave.
        for (auto it = live_.begin(); it != live_.end();) {
            bool kept = std::any_of(placements.begin(), placements.end(), [&](auto& p) { return p.key == it->first; });
            if (!kept) {
                // A node that code has moved to another parent is only forgotten, not removed from
                // there.
                if (it->second.node->parent() == this) removeChild(it->second.node.get());
                it = live_.erase(it);
            } else {
                ++it;
            }
        }
        int below = -1;  // index of the previous timeline child
        for (const auto& p : placements) {
            auto it = live_.find(p.key);
            // A node that has left this clip counts as missing, so a new instance replaces it
            // under the same key.
            bool fresh = it == live_.end() || it->second.node->parent() != this;
            if (fresh) {
                DisplayObjectPtr n = p.create ? p.create() : nullptr;
                if (!n) continue;
                if (p.apply) p.apply(*n);
                live_[p.key] = {n, p.keyframe};
                addChildAt(n, below + 1);
                below = getChildIndex(n.get());
                continue;
            }
            Live& l = it->second;
            // Within one keyframe the placement is not applied again, so changes made by code to
            // the node last until the next keyframe.
            if (l.keyframe != p.keyframe) {
                if (p.apply) p.apply(*l.node);
                l.keyframe = p.keyframe;
            }
            int idx = getChildIndex(l.node.get());
            // Placements run from back to front, so each child must lie above the previous one.
            // Children added by code are not in the list and stay where they fit. The index is
            // read again because the move shifts the siblings.
            if (idx <= below) {
                setChildIndex(l.node.get(), below + 1);
                idx = getChildIndex(l.node.get());
            }
            below = idx;
        }
    }
    auto it = scripts_.find(frame);
    // Scripts may call gotos and so nest. Two frames that send the clip to each other stop after
    // 16 levels; beyond that the frame still changes, but its script is not run.
    if (it != scripts_.end() && scriptDepth_ < kMaxScriptDepth) {
        auto script = it->second;  // a script may replace itself
        // The script may drop the last other reference to this clip, and scriptDepth_ is still
        // needed afterwards.
        auto keep = self();
        ++scriptDepth_;
        script();
        --scriptDepth_;
    }
}

bool MovieClip::tweenProperty(const std::string& n, Getter& get, Setter& set) {
    auto frame = [](MovieClip& c) { return double(c.currentFrame()); };
    // Rounds to the nearest frame, 2.6 to 3, and stops the clip. Tween steps that round to the
    // same frame run its script each time.
    auto goTo = [](MovieClip& c, double v) { c.gotoAndStop(static_cast<int>(std::lround(v))); };
    static const NamedProperties<MovieClip> properties{{"frame", frame, goTo}, {"currentFrame", frame, goTo}};
    return properties.bind(*this, n, get, set) || Sprite::tweenProperty(n, get, set);
}

}  // namespace rt::vector
