#pragma once
// The message-like opening and closing of a clip, beginning on the next
// frame: opening stretches it vertically from 0.6 to 1 about its centre with
// the ease "defMessageEase" (registered with the tweening library when an
// opening starts); closing fades it to 0 with an elastic ease-in-out. Either
// replaces any tween running on the clip. The end function gets the clip.

#include "engine/effects/FadeIn.h"

class DefaultMessageAnimation {
public:
    using EndFunction = FadeIn::EndFunction;
    static constexpr const char* EASE_NAME = "defMessageEase";

    explicit DefaultMessageAnimation(bool isFadeIn) : isFadeIn_(isFadeIn) {}
    void play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction = nullptr, double duration = 0.4);

    // Progress over three equal thirds, each a quadratic Bezier curve:
    // (0, 0.645, 0.892), (0.892, 1.139, 0.988), (0.988, 0.837, 1).
    static double defMessageEase(double t);

private:
    bool isFadeIn_;
};
