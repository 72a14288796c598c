#pragma once
// A viewport onto a larger content: dragged by a touch, thrown on release
// and slowed down, pulled past an end against a rubber band and sent back,
// optionally snapped to whole pages. Motion runs on the frame clock handed
// in. Made with make<>(), like every node.
//
// Events: "beginInteraction" and "endInteraction" (a press and its release),
// "scrollStart" (a drag or an animated move begins), "scroll" (the position
// changed), "scrollComplete" (a move has come to rest).

#include <memory>
#include <string>
#include <vector>

#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"
#include "rt/ui/Layout.h"

namespace rt {

class FrameClock;
class TouchEvent;

class Scroller : public Sprite {
public:
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* BEGIN_INTERACTION = "beginInteraction";
    static constexpr const char* END_INTERACTION = "endInteraction";
    // Scroll policies: "auto" scrolls when the content is larger than the viewport.
    static constexpr const char* POLICY_AUTO = "auto";
    static constexpr const char* POLICY_ON = "on";
    static constexpr const char* POLICY_OFF = "off";

    explicit Scroller(std::shared_ptr<FrameClock> clock);
    ~Scroller() override;

    // The viewport's size (not a scale, unlike other nodes).
    void setSize(double width, double height);
    void setWidth(double w) override;
    void setHeight(double h) override;
    double viewportWidth() const { return axes_[0].viewport; }
    double viewportHeight() const { return axes_[1].viewport; }

    // Places the items; null keeps them where their owner put them.
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> l);

    const std::string& horizontalScrollPolicy() const { return axes_[0].policy; }
    const std::string& verticalScrollPolicy() const { return axes_[1].policy; }
    void setHorizontalScrollPolicy(std::string p) { axes_[0].policy = std::move(p); }
    void setVerticalScrollPolicy(std::string p) { axes_[1].policy = std::move(p); }

    // Not limited to the ends: a position beyond them goes back at the next release.
    double horizontalScrollPosition() const { return axes_[0].pos; }
    double verticalScrollPosition() const { return axes_[1].pos; }
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    double maxHorizontalScrollPosition();
    double maxVerticalScrollPosition();

    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool s) { snapToPages_ = s; }
    // 0: the viewport's size.
    void setPageWidth(double w) { axes_[0].page = w; }
    void setPageHeight(double h) { axes_[1].page = h; }
    double pageWidth() const { return pageSize(0); }
    double pageHeight() const { return pageSize(1); }
    int horizontalPageIndex();
    int verticalPageIndex();
    int horizontalPageCount();
    int verticalPageCount();

    // Animated over `seconds` with "easeOut" (at once for 0); "scrollComplete" at the end.
    // A negative page index keeps that axis where it is.
    void scrollToPageIndex(int horizontalPage, int verticalPage, double seconds = 0);
    void scrollToPosition(double horizontal, double vertical, double seconds = 0);
    void stopScrolling();
    // A turn of the mouse wheel (positive: away from the player) moves the
    // content back by a quarter of the viewport, or a page when it snaps to
    // pages; a scroller that moves only sideways takes the wheel sideways.
    // False when there is nothing to move.
    bool wheel(int delta);
    static constexpr double WHEEL_SECONDS = 0.25;
    bool isScrolling() const { return tweenId_ != 0 || dragging_; }
    bool isDragging() const { return dragging_; }

    // Travel of a press, in stage units, before it counts as a drag.
    double minimumDragDistance() const { return minDrag_; }
    void setMinimumDragDistance(double d) { minDrag_ = d; }
    // Share of the finger's travel followed beyond an end.
    double elasticity() const { return elasticity_; }
    void setElasticity(double e) { elasticity_ = e; }
    // Speed kept per millisecond of a throw (the friction).
    double decelerationRate() const { return deceleration_; }
    void setDecelerationRate(double r) { deceleration_ = r; }
    // Time of the trip to a page after a release, and back from beyond an end.
    double pageThrowDuration() const { return pageThrowDuration_; }
    void setPageThrowDuration(double s) { pageThrowDuration_ = s; }
    double elasticSnapDuration() const { return elasticSnapDuration_; }
    void setElasticSnapDuration(double s) { elasticSnapDuration_ = s; }

    // The container of the items; its origin is the content's top left.
    const SpritePtr& viewPort() const { return content_; }
    // Places the items and measures the content now.
    void validate();

    DisplayObject* hitTest(const Point& local) override;
    Rect boundsUnder(const Matrix& m) const override;
    void render(Painter& painter, const Matrix& m, double alpha) override;
    void dispose() override;
    // Also "horizontalScrollPosition" and "verticalScrollPosition".
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

private:
    struct Axis {
        double pos = 0;
        double viewport = 0;
        double content = 0;
        double page = 0;
        std::string policy = POLICY_AUTO;
        double startPos = 0;    // position at the press
        double startTouch = 0;  // the touch's stage coordinate at the press
    };
    struct Sample {
        double time, x, y;
    };

    double pageSize(int a) const { return axes_[a].page > 0 ? axes_[a].page : axes_[a].viewport; }
    double maxPos(int a);
    bool canScroll(int a);
    int pageIndex(int a);
    int pageCount(int a);
    double now() const;
    void setPos(int a, double v);
    void onTouch(TouchEvent& e);
    void press(double x, double y);
    void drag(double x, double y);
    void release(double x, double y);
    double releaseTarget(int a, double velocity);
    void animateTo(double h, double v, double seconds);
    void finishScroll();
    void updateMask();

    std::weak_ptr<FrameClock> clock_;
    SpritePtr content_;
    QuadPtr maskQuad_;
    std::shared_ptr<Layout> layout_;
    Axis axes_[2];
    bool snapToPages_ = false;
    double minDrag_ = 6;
    double elasticity_ = 0.33;
    double deceleration_ = 0.998;
    double pageThrowDuration_ = 0.5;
    double elasticSnapDuration_ = 0.5;

    int touchId_ = -1;
    bool dragging_ = false;
    bool moved_ = false;  // a drag or an animation changed the position since the last rest
    std::vector<Sample> samples_;
    uint32_t tweenId_ = 0;
    double tweenTarget_[2] = {0, 0};  // where the running move ends
};

using ScrollerPtr = std::shared_ptr<Scroller>;

}  // namespace rt
