#pragma once
// A timeline clip of the vector display list as a button: the frame labels
// "up", "over", "down" and "disabled" are its looks. Code listens on the
// button, which passes the clip's pointer events on (all but "mouseOver").
// The button holds its clip and listens on it only while it lives.

#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"

class Button : public rt::EventDispatcher {
public:
    explicit Button(rt::vector::MovieClipPtr mc);
    ~Button() override;

    const rt::vector::MovieClipPtr& mc() const { return mc_; }
    const std::string& name() const { return mc_->name(); }
    bool disabled() const { return disabled_; }
    void setDisabled(bool on);
    bool visible() const { return mc_->visible(); }
    void setVisible(bool on) { mc_->setVisible(on); }
    double alpha() const { return mc_->alpha(); }
    void setAlpha(double a) { mc_->setAlpha(a); }
    bool isOver() const { return isOver_; }
    // The last label asked for.
    const std::string& label() const { return label_; }

protected:
    // Remembers the label and stops the clip on its frame.
    virtual void showFrame(const std::string& label);
    virtual void onClick(rt::vector::MouseEvent& e) { passOn(e); }
    void passOn(const rt::vector::MouseEvent& e);
    std::string label_;

private:
    void listenForClicks();
    void onPointer(rt::vector::MouseEvent& e);

    rt::vector::MovieClipPtr mc_;
    bool disabled_ = false;
    bool isOver_ = false;
    rt::ListenerId clickId_ = 0;
};
