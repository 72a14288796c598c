#pragma once
// The stage's sizes in the orientation the application is laid out for: when
// the screen's orientation contradicts the aspect rule, width and height are
// swapped. Reads 0 for every size until a stage is captured.

#include <cstdint>
#include <memory>

#include "rt/event/EventDispatcher.h"

namespace rt {
class RuntimeStage;
}

class ApplicationDimensions {
public:
    static constexpr unsigned LANDSCAPE = 0;
    static constexpr unsigned PORTRAIT = 1;
    static constexpr unsigned ANY = 2;

    explicit ApplicationDimensions(rt::RuntimeStage* stage = nullptr);
    ~ApplicationDimensions();
    ApplicationDimensions(const ApplicationDimensions&) = delete;
    ApplicationDimensions& operator=(const ApplicationDimensions&) = delete;

    // Keeps the stage, follows its resizes (listening once), recalculates.
    ApplicationDimensions& capture(rt::RuntimeStage* stage);
    // Applies the rule for modes up to ANY; larger values are ignored.
    void switchAspectRatio(unsigned mode);
    void rulesLandscape() { switchAspectRatio(LANDSCAPE); }
    void rulesPortrait() { switchAspectRatio(PORTRAIT); }
    void rulesAny() { switchAspectRatio(ANY); }

    uint32_t fullScreenHeight() const { return fullScreenHeight_; }
    uint32_t fullScreenWidth() const { return fullScreenWidth_; }
    uint32_t stageHeight() const { return height_; }
    uint32_t stageWidth() const { return width_; }
    unsigned aspect() const { return aspect_; }

private:
    void recalculate();

    rt::RuntimeStage* stage_ = nullptr;
    uint32_t fullScreenHeight_ = 0;
    uint32_t fullScreenWidth_ = 0;
    uint32_t height_ = 0;
    uint32_t width_ = 0;
    bool listenerAdded_ = false;
    rt::ListenerId listener_ = 0;
    // Either side may go first: the stage's listener checks that the tracker lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    unsigned aspect_ = ANY;
};
