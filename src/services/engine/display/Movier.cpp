/*
 * Drives movie clips by frame number or label: it attaches functions to frames through frame
 * scripts and plays a stretch of timeline by tweening the clip's "frame" property. Frame decides
 * whether a value is a number or a label, and the other methods branch on its label() first.
 */
#include "engine/display/Movier.h"

#include <cmath>
#include <cstdlib>

#include "engine/debug/Debug.h"
#include "rt/core/Runtime.h"
#include "rt/tween/Tweens.h"

int Movier::Frame::number() const {
    if (auto* n = std::get_if<int>(&value)) return *n;
    const std::string& s = std::get<std::string>(value);
    if (s.empty()) return -1;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The whole text must be numeric: "12" gives 12, while "12a" stops at the "a" and gives -1.
    return (end && *end == '\0') ? static_cast<int>(v) : -1;
}

const std::string* Movier::Frame::label() const {
    // Numeric text counts as a frame number, so "12" has no label but "intro" does.
    if (number() >= 0) return nullptr;
    return std::get_if<std::string>(&value);
}

void Movier::applyStopsFromFrameLabels(const Clip& clip) {
    if (!clip) return;
    for (const auto& l : clip->currentLabels()) {
        // A prefix test: "stop2" matches, "nonstop" does not. Only the first match gets the
        // script.
        if (l.name.rfind("stop", 0) != 0) continue;
        // The clip stores this script, so capturing the shared pointer would make the clip own
        // itself and never be freed.
        rt::vector::MovieClip* raw = clip.get();
        clip->setFrameScript(l.frame, [raw] { raw->gotoAndStop(raw->currentFrame()); });
        return;
    }
}

void Movier::addFunctionToFrame(const Clip& clip, const Frame& frame, std::function<void()> fn) {
    if (!clip) return;
    if (const std::string* label = frame.label()) {
        // More than one label may share the name, so the function is copied to each; an unknown
        // label adds nothing.
        for (const auto& l : clip->currentLabels())
            if (l.name == *label) clip->setFrameScript(l.frame, fn);
        return;
    }
    clip->setFrameScript(frame.number(), std::move(fn));
}

rt::tween::TweenPtr Movier::playFromTo(const Clip& clip, const Frame& from, const Frame& to,
                                       std::function<void()> completeFunc, double duration) {
    if (!clip) return nullptr;
    // An empty label, or a number of 0 or less, means playing on from the current frame.
    bool jump = from.label() ? !from.label()->empty() : from.number() > 0;
    if (jump) {
        if (const std::string* label = from.label())
            clip->gotoAndStop(*label);
        else
            clip->gotoAndStop(from.number());
    }
    int start = clip->currentFrame();
    int target = 0;
    if (const std::string* label = to.label()) {
        for (const auto& l : clip->currentLabels())
            if (l.name == *label) {
                target = l.frame;
                break;
            }
    } else {
        target = std::max(0, to.number());
    }
    if (duration == -1) {
        // One timeline frame per stage frame.
        double rate = rt::Runtime::hasCurrent() ? 1000.0 / rt::Runtime::current().frameIntervalMs() : 60;
        // Written as a negation so that NaN also falls back to 60.
        if (!(rate > 0)) rate = 60;
        // From frame 10 to 40 at 60 frames a second gives 30 / 60 = 0.5 seconds; the absolute
        // value gives backward play the same length.
        duration = std::abs(target - start) / rate;
    }
    rt::tween::TweenVars vars;
    vars.set("frame", target);
    vars.ease = rt::Easing::linear;
    // The new tween displaces others on this clip, so two calls do not pull its frame in different
    // directions.
    vars.overwrite = rt::tween::Overwrite::All;
    vars.onComplete = completeFunc ? std::move(completeFunc) : [] {};
    return rt::tween::Tweens::to(clip, duration, vars);
}

void Movier::addFramesListener(const Clip& clip, std::function<void()> listener) {
    if (!clip) return;
    if (clip->hasEventListener(EVENT_FRAME_WITH_LABEL)) {
        Debug::error("Movier::addFramesListener - listener to Movier.EVENT_FRAME_WITH_LABEL can be added oly once!");
        return;
    }
    // The mark; the frame scripts call the listener themselves and the event never goes out.
    auto held = std::make_shared<std::function<void()>>(std::move(listener));
    // The event listener and the frame scripts share one function object, so any state inside it
    // is common to them all.
    clip->addEventListener(EVENT_FRAME_WITH_LABEL, [held](rt::Event&) { (*held)(); });
    for (const auto& l : clip->currentLabels()) clip->setFrameScript(l.frame, [held] { (*held)(); });
}

std::vector<std::string> Movier::getLabelsForFrame(const Clip& clip, int frame) {
    std::vector<std::string> out;
    if (!clip) return out;
    // Here -1 stands for the frame the clip is on now.
    if (frame == -1) frame = clip->currentFrame();
    for (const auto& l : clip->currentLabels())
        if (l.frame == frame) out.push_back(l.name);
    return out;
}
