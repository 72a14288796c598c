/*
 * Keeps one playing entry per track, moves its clock and turns that clock into a pose. update adds
 * time and dispatches the completions; apply resets the skeleton to its setup pose and lays the
 * tracks over it, so a later track overwrites an earlier one where both drive the same property.
 * Each set or clear raises changes_, which is how update notices after a dispatch that its entry
 * may no longer exist.
 */
#include "rt/skeletal/AnimationState.h"

#include <cmath>
#include <stdexcept>

#include "rt/skeletal/Skeleton.h"

namespace rt::skeletal {

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

TrackEntry& AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    auto animation = data_->findAnimation(name);
    if (!animation || track < 0) throw std::runtime_error("Animation not found: " + name);
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    ++changes_;
    if (tracks_[track]) dispatchEventWith(END, false, Value(track));
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = std::move(animation);
    entry->loop = loop;
    tracks_[track] = std::move(entry);
    TrackEntry& out = *tracks_[track];
    dispatchEventWith(START, false, Value(track));
    return out;
}

TrackEntry* AnimationState::current(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].get();
}

void AnimationState::clearTracks() {
    ++changes_;
    // Moving the tracks out first means END listeners start from an empty list, and an animation
    // they set there is not wiped by this call.
    auto old = std::move(tracks_);
    tracks_.clear();
    for (size_t i = 0; i < old.size(); ++i)
        if (old[i]) dispatchEventWith(END, false, Value(static_cast<int>(i)));
}

void AnimationState::update(double seconds) {
    if (seconds < 0 || !std::isfinite(seconds)) return;
    uint64_t before = changes_;
    for (size_t t = 0; t < tracks_.size(); ++t) {
        TrackEntry* e = tracks_[t].get();
        if (!e) continue;
        double d = e->animation->duration();
        double from = e->time;
        e->time += seconds;
        int passes = 0;
        if (e->loop) {
            if (d > 0) {
                // Counts the pass ends crossed: with d = 2, going from 1.5 s to 6.5 s gives 3 - 0
                // = 3. The cap is applied before the cast to int.
                double n = std::floor(e->time / d) - std::floor(from / d);
                passes = n > MAX_PASSES_PER_UPDATE ? MAX_PASSES_PER_UPDATE : static_cast<int>(n);
            } else if (!e->completed) {
                passes = 1;  // an empty animation completes once, not every frame
                e->completed = true;
            }
        } else if (!e->completed) {
            // A loop switched off mid-pass still runs that pass to its end.
            double end = d > 0 ? d * (std::floor(from / d) + 1) : 0;
            // With d = 2 and the loop switched off at 5 s, end is 2 * (2 + 1) = 6; an entry that
            // never looped ends at 2.
            if (e->time >= end) {
                e->completed = true;
                passes = 1;
            }
        }
        for (int i = 0; i < passes; ++i) {
            dispatchEventWith(COMPLETE, false, Value(static_cast<int>(t)));
            // A listener changed the tracks: the old entry is gone, stop here.
            if (changes_ != before) return;
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    if (!skeleton.valid()) return;
    skeleton.setToSetupPose();
    for (const auto& e : tracks_) {
        if (!e) continue;
        double d = e->animation->duration();
        double t = e->time;
        // Wrapping also applies to an unfinished entry whose loop was switched off, since it may
        // be past its first pass: 5 s of a 2 s animation poses at 1 s.
        if (d <= 0)
            t = 0;
        else if (!e->loop && e->completed)
            t = d;  // held on the last pose
        else
            t = std::fmod(t, d);
        e->animation->apply(skeleton, t);
    }
}

}  // namespace rt::skeletal
