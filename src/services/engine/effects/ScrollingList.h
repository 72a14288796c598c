#pragma once
// The kinetic list of the vector display list along one axis: a viewport
// clipping a content sprite that the player drags, flings against friction and
// pulls past either end against a rubber band; a fling that dies out between
// the ends settles on a multiple of the row size. A press that does not travel
// is a click. Motion steps on the runtime's frame event (one step per frame);
// only the fling's start speed reads the millisecond clock. The list calls its
// owner's callbacks and dispatches nothing. ListWithScrolling (y) and
// ListWithScrollingHorisontal (x) name the fields of their axis.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/event/EventDispatcher.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/Rect.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"

class ScrollingList : public rt::vector::Sprite {
public:
    enum class Axis { Vertical, Horizontal };
    using Callback = std::function<void()>;

    ~ScrollingList() override;

    // Settings the owner sets between construction and initialize.
    rt::Rect itemsContainerBounds;
    double speedRatio = 30;
    double speedFriction = 0.92;
    double stopRatio = 10;
    double tweensDuration = 0.7;
    bool isCanClick = false;
    rt::vector::SpritePtr itemsContainer;
    rt::vector::SpritePtr sideIndicator;
    rt::vector::SpritePtr mainMask;
    rt::vector::SpritePtr sideIndicatorRollOverListener;
    uint32_t sideIndicatorRollOverColor;
    uint32_t sideIndicatorColor;
    bool isMouseEnabled = false;
    bool isMovable = true;
    bool useScrollBar;
    bool useCache = false;
    double wheelRows = 1;
    Callback onClickHandler = [] {};
    Callback onDragHandler = [] {};
    Callback onMovingUpdateHandler = [] {};
    Callback onMovingCompleteHandler = [] {};

    const rt::Rect& itemsBounds() const { return itemsBounds_; }
    void initialize();
    void clearContainerGraphics();
    void removeFromParent();
    void setPosition(double pos, bool animation = true, Callback onCompleteHandler = nullptr);
    void setMinPosition() { setPosition(0); }
    void setMaxPosition() { setPosition(getMaxPosition()); }
    double getMaxPosition() const;
    void moveTo(double index, bool animation = true, Callback onCompleteHandler = nullptr);
    void resetPosition();
    void setCache(bool on);

    // Input handlers (the runtime's input and frame events call them).
    void mouseDownHandler();
    void mouseUpHandler();
    void dragPanel();
    void throwPanel();
    void sideIndicatorOver();
    void sideIndicatorDown();
    void sideIndicatorUp();
    void sideIndicatorDrag();
    // Indicator steps.
    void _indicatorHandler();
    void _indicatorFadeIn(double seconds = 0.4);
    void _indicatorFadeOut();

    // The fling speed in units per millisecond (positive: towards the start).
    double velocity() const { return velocity_; }
    // The bar's travel and length along the axis (0 without an indicator).
    double indicatorMaxDistance() const { return indicatorMaxDistance_; }
    double indicatorLength() const { return indicatorLength_; }
    bool flinging() const { return static_cast<bool>(flingStep_); }

protected:
    ScrollingList(Axis axis, const std::shared_ptr<rt::vector::Container>& parent, double x, double y, double width,
                  double height, const char* name);
    // The axis' row size and bar thickness (rowHeight/rowWidth, indicatorWidth/indicatorHeight).
    double rowSize = 10;
    double indicatorSize;
    // Gap between the viewport and the bar, across the axis.
    double indicatorGap = 3;
    // Drag steps inside the ends, horizontal list only: towards +x, otherwise.
    Callback towardsEnd, towardsStart;

    void updateContainerSize(double containerSize);
    void attachToParent();
    bool parentHoldsList() const;
    const char* kindName() const override { return "ScrollingList"; }

private:
    double along(double x, double y) const { return axis_ == Axis::Vertical ? y : x; }
    // Sets the coordinate of `o` along the list's axis.
    void moveAlong(rt::vector::DisplayObject& o, double v) const;
    double pos() const;
    void setPos(double v);
    double visible() const { return axis_ == Axis::Vertical ? height_ : width_; }
    double contentSize() const;
    // H - h: how far the content can travel.
    double overflow() const { return contentSize() - visible(); }
    rt::Point pointerIn(const rt::vector::DisplayObject& space) const;
    void buildIndicator();
    void drawBar(double length);
    double barPos() const;
    void setBarPos(double v);
    void updateSteps();
    void completionSteps();
    void settle(double target);
    // Eases the content to `target`, then completes the steps and calls `done`.
    void slideTo(double target, Callback done);
    void setContentMouse(bool on);
    void stopFling() { flingStep_.cancel(); }
    void startFling();
    void onWheel(int delta);
    void releaseListeners();
    std::weak_ptr<ScrollingList> weakSelf();

    Axis axis_;
    std::string name_;
    std::weak_ptr<rt::vector::Container> parent_;
    double width_, height_;
    rt::Rect itemsBounds_;
    double indicatorMaxDistance_ = 0, indicatorLength_ = 0;
    rt::vector::ShapePtr indicatorMask_, indicatorShape_;
    std::vector<std::optional<rt::Matrix>> cache_;
    bool cached_ = false;
    double downX_ = 0, downY_ = 0;
    uint32_t downTimer_ = 0;
    bool stepped_ = false;  // a drag step has run since the press
    double velocity_ = 0;
    double offset_ = 0;
    rt::Subscription dragStep_, flingStep_, barStep_;
    rt::ListenerId upId_ = 0, outId_ = 0, barPressId_ = 0, parentUpId_ = 0, parentOutId_ = 0;
};
