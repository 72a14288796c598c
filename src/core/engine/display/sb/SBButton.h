#pragma once
// A button behaviour for any object of the GPU tree (most often an element of
// a layout file): it shrinks the object while pressed, raises "mouseDown" and
// "click" on itself, greys the object out when disabled, and ends when the
// object is removed from its parent.

#include "rt/event/EventDispatcher.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/DisplayObject.h"

class SBButton : public rt::EventDispatcher, public std::enable_shared_from_this<SBButton> {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* CLICK = "click";
    static constexpr double DOWN_SCALE = 0.1;

    // A later behaviour on the same object replaces an earlier one.
    static std::shared_ptr<SBButton> attach(const rt::DisplayObjectPtr& object, bool scaleOnPress = true);
    ~SBButton() override;

    rt::DisplayObjectPtr container() const { return container_.lock(); }
    bool enable() const { return enable_; }
    void setEnable(bool on);
    void setUseHandCursor(bool on) { useHandCursor_ = on; }
    void dispose();

private:
    SBButton(const rt::DisplayObjectPtr& object, bool scaleOnPress);
    void onTouch(rt::TouchEvent& e);

    std::weak_ptr<rt::DisplayObject> container_;
    bool scaleOnPress_;
    double normalScale_ = 1;
    bool enable_ = true;
    bool useHandCursor_ = true;
    rt::ListenerId touchListener_ = 0, removedListener_ = 0;
};
