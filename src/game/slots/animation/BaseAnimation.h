#pragma once
// An animation wrapper, whatever kind of animation it holds: the display
// object placed in a container, its display properties (so tweens can move
// and fade the wrapper itself), play operations for the kinds to fill in and
// the "complete" event. Once disposed it holds nothing: reads give 0 and
// writes and plays do nothing.

#include <memory>
#include <optional>
#include <string>

#include "rt/core/Value.h"
#include "rt/event/EventDispatcher.h"
#include "rt/scene/Sprite.h"
#include "rt/time/Tweenable.h"
#include "slots/animation/AnimationData.h"

class BaseAnimation;
using BaseAnimationPtr = std::shared_ptr<BaseAnimation>;

class BaseAnimation : public rt::EventDispatcher,
                      public rt::Tweenable,
                      public std::enable_shared_from_this<BaseAnimation> {
public:
    static constexpr const char* COMPLETE = "complete";

    ~BaseAnimation() override = default;

    virtual void setNewContainer(const rt::SpritePtr& container, int index = -1);
    virtual void alignPivot(const std::string& horizontal = "center", const std::string& vertical = "center");
    virtual rt::DisplayObjectPtr getMC() const { return mc_; }
    virtual rt::Sprite* parent() const;

    virtual double x() const;
    virtual double y() const;
    virtual double rotation() const;
    virtual double width() const;
    virtual double height() const;
    virtual double alpha() const;
    virtual bool visible() const;
    virtual rt::FilterPtr filter() const;
    virtual double scale() const;
    virtual bool loop() const { return loop_; }
    virtual double fps() const { return 60; }
    virtual void setX(double v);
    virtual void setY(double v);
    virtual void setScaleX(double v);
    virtual void setScaleY(double v);
    virtual void setRotation(double v);
    virtual void setAlpha(double v);
    virtual void setVisible(bool v);
    virtual void setFilter(rt::FilterPtr f);
    virtual void setWidth(double v);
    virtual void setHeight(double v);
    virtual void setScale(double v);
    // Animations run on the frame clock's time; a frame rate is not theirs to change.
    virtual void setFps(double) {}
    virtual void setLoop(bool v) { loop_ = v; }

    virtual void play() {}
    virtual void stop() {}
    virtual void gotoAndPlay(int frame) {}
    virtual void gotoAndStop(int frame) {}
    virtual void playAnimationByName(const std::string& name, std::optional<rt::Value> loop = std::nullopt) {}
    virtual void dispose();
    virtual void removeFromParent(bool dispose = false);

    bool isDisposed() const { return !mc_; }
    const std::string& animationName() const { return animationName_; }
    bool selfDestroy() const { return selfDestroy_; }

    // "x", "y", "alpha", "rotation", "width", "height", "scale", "scaleX", "scaleY".
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

protected:
    BaseAnimation() = default;
    // Kinds make their display object first, then call this.
    virtual void initialize(const AnimationData& data, const rt::SpritePtr& container, int index);
    virtual void onComplete();
    virtual rt::SpritePtr container() const { return container_.lock(); }
    virtual void setMC(rt::DisplayObjectPtr mc) { mc_ = std::move(mc); }
    std::shared_ptr<const void> keepAlive() const override { return weak_from_this().lock(); }

    std::string animationName_;
    bool loop_ = false;
    bool selfDestroy_ = false;

private:
    double displayScaleX() const { return mc_ ? mc_->scaleX() : 0; }
    double displayScaleY() const { return mc_ ? mc_->scaleY() : 0; }

    rt::DisplayObjectPtr mc_;
    std::weak_ptr<rt::Sprite> container_;
};
