#pragma once
// A pressable image: shows its down texture (or shrinks) while pressed and
// dispatches "triggered" when a press ends on it.

#include "rt/scene/Image.h"
#include "rt/scene/Sprite.h"

namespace rt {

class Button;
using ButtonPtr = std::shared_ptr<Button>;

class Button : public Sprite {
public:
    // A press that moves this far outside the button lets it go.
    static constexpr double MAX_DRAG_DISTANCE = 50;

    explicit Button(TexturePtr upState, TexturePtr downState = nullptr, TexturePtr overState = nullptr,
                    TexturePtr disabledState = nullptr);

    enum class State { Up, Down, Over, Disabled };
    State state() const { return state_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Scale while pressed when there is no down texture (0.9 by default).
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double a) { alphaWhenDisabled_ = a; }
    const ImagePtr& body() const { return body_; }

    void setVisible(bool v) override;

private:
    void onTouch(Event& e);
    void setState(State s);

    TexturePtr up_, down_, over_, disabled_;
    ImagePtr body_;
    Sprite* contents_ = nullptr;
    std::shared_ptr<Sprite> contentsPtr_;
    State state_ = State::Up;
    bool enabled_ = true;
    double scaleWhenDown_ = 0.9;
    double alphaWhenDisabled_ = 0.5;
};

}  // namespace rt
