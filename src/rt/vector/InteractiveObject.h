#pragma once
// A node that can be the target of mouse events and take the stage's focus.

#include "rt/vector/DisplayObject.h"

namespace rt::vector {

class InteractiveObject : public DisplayObject {
public:
    // Off: the node is transparent to the mouse (what lies beneath gets the events).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    bool isInteractive() const override { return true; }
    // Whether a click gives it the stage's focus.
    virtual bool takesFocus() const { return false; }
    // Its place in the keyboard's focus order (Tab, Shift+Tab); -1 keeps it out.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }

protected:
    const char* kindName() const override { return "rt.vector::InteractiveObject"; }

private:
    bool mouseEnabled_ = true;
    int tabIndex_ = -1;
};

}  // namespace rt::vector
