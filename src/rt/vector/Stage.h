#pragma once
// The root of the vector display list and the engine's vector layer: drawn
// above the GPU tree, it hears the pointer first and turns it into mouse
// events, keeps the keyboard focus and steps the timelines every frame. The
// window's size settings and display state belong to rt::RuntimeStage.

#include <functional>
#include <string>

#include "rt/engine/VectorLayer.h"
#include "rt/res/Texture.h"
#include "rt/vector/Canvas.h"
#include "rt/vector/Container.h"
#include "rt/vector/VectorPainter.h"

namespace rt::vector {

class Stage;
using StagePtr = std::shared_ptr<Stage>;

class Stage : public Container, public VectorLayer {
public:
    Stage(int width = 1138, int height = 640);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Dispatches "resize" when the size changes.
    void setSize(int width, int height);
    // The object with the keyboard focus, or null; a change dispatches "focusOut" then "focusIn".
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* object);
    // Tab and Shift+Tab: the focus to the next (previous) shown object that
    // takes it and has a tab index, in index order and then list order,
    // round from the last to the first; false when no object has one.
    bool moveFocus(bool backward);

    double mouseX() const { return mouse_.x; }
    double mouseY() const { return mouse_.y; }
    // The mouse target under a stage point (null: nothing of the list takes the mouse there).
    InteractiveObject* targetAt(double x, double y);
    // Every drawn node under the point, bottom first.
    std::vector<DisplayObjectPtr> getObjectsUnderPoint(const Point& p);

    // The vector layer.
    bool objectUnderPoint(double x, double y) const override;
    void pointer(const PointerEvent& event) override;
    void wheel(double x, double y, int delta) override;
    // Tab moves the focus (moveFocus); other keys go to a focused text field.
    bool keyDown(uint32_t keyCode, bool ctrl, bool shift) override;
    bool textInput(const std::string& utf8) override;
    // Timelines move on, then "enterFrame" reaches every node that listens for it.
    void advanceTime(double seconds) override;
    void render(Renderer& renderer) override;
    // The list composed at stage size (transparent where nothing is drawn).
    PixelBuffer drawToPixels();
    // How many pictures render() composed, and the rectangles the last one
    // composed again (the whole stage for the first, after a resize and after
    // frames it did not compose: a frame nobody read).
    uint64_t compositions() const override { return compositions_; }
    const std::vector<IntRect>& lastComposed() const { return lastComposed_; }

    // Drops references into a subtree that left the stage (focus, hover, press).
    void forget(const DisplayObject* subtree);

protected:
    const char* kindName() const override { return "rt.vector::Stage"; }

private:
    InteractiveObject* pick(Container& c, const Point& local);
    void hover(InteractiveObject* target);
    void updateCursor(InteractiveObject* target);
    DisplayObjectPtr strong(InteractiveObject* o) { return o ? o->self() : nullptr; }
    // The list composed again into canvas_ where it changed since the last
    // time (kept between frames: a fresh stage-sized canvas each frame cost
    // more in page faults than the drawing); the rectangles composed.
    std::vector<IntRect> compose(bool whole);
    void draw(Canvas& canvas);

    int width_, height_;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> over_;
    std::weak_ptr<DisplayObject> press_;
    Point mouse_;
    bool buttonDown_ = false;
    std::string cursor_;
    TexturePtr texture_;
    uint64_t drawnRevision_ = 0;
    Canvas canvas_;
    // What the picture in texture_ is made of (see VectorPainter::Part).
    std::vector<VectorPainter::Part> drawn_;
    std::vector<IntRect> lastComposed_;
    uint64_t compositions_ = 0;
    // Frames advanced since the picture was last looked at: more than one,
    // and the frames between changed what they would have composed.
    int framesUnseen_ = 0;
};

}  // namespace rt::vector
