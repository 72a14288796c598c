#pragma once
// What the effect tweens share: a step that runs on the next frame with the
// clip while it lives, and the completion that hands the clip to the end function.

#include <functional>
#include <memory>

#include "engine/events/NextFrameEvent.h"
#include "rt/vector/DisplayObject.h"

namespace effects {

inline void onNextFrame(const rt::vector::DisplayObjectPtr& clip,
                        std::function<void(const rt::vector::DisplayObjectPtr&)> step) {
    std::weak_ptr<rt::vector::DisplayObject> weak = clip;
    NextFrameEvent([weak, step = std::move(step)] {
        if (auto c = weak.lock()) step(c);
    });
}

inline std::function<void()> ending(const rt::vector::DisplayObjectPtr& clip,
                                    std::function<void(const rt::vector::DisplayObjectPtr&)> end) {
    std::weak_ptr<rt::vector::DisplayObject> weak = clip;
    return [weak, end = std::move(end)] {
        if (!end) return;
        if (auto c = weak.lock()) end(c);
    };
}

}  // namespace effects
