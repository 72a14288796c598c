#pragma once
// Helpers for timeline clips of the vector list: stops and scripts on
// labelled frames, playing from one frame or label to another as a tween of
// the current frame, and the labels of a frame. Frames count from 1.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "rt/tween/TweenEngine.h"
#include "rt/vector/MovieClip.h"

class Movier {
public:
    static constexpr const char* EVENT_FRAME_WITH_LABEL = "Movier::EVENT_FRAME_WITH_LABEL";

    // A frame by number or by label; a text that reads as a number is that number.
    struct Frame {
        std::variant<int, std::string> value;
        Frame(int n) : value(n) {}
        Frame(const char* s) : value(std::string(s)) {}
        Frame(std::string s) : value(std::move(s)) {}
        // The number a number or numeric text gives, or -1 for a label.
        int number() const;
        const std::string* label() const;
    };
    using Clip = std::shared_ptr<rt::vector::MovieClip>;

    static void applyStopsFromFrameLabels(const Clip& clip);
    static void addFunctionToFrame(const Clip& clip, const Frame& frame, std::function<void()> fn);
    // from 0 or "" starts from the current frame; duration -1 is one timeline frame per stage frame.
    static rt::tween::TweenPtr playFromTo(const Clip& clip, const Frame& from, const Frame& to,
                                          std::function<void()> completeFunc = nullptr, double duration = -1);
    static void addFramesListener(const Clip& clip, std::function<void()> listener);
    static std::vector<std::string> getLabelsForFrame(const Clip& clip, int frame = -1);
};
