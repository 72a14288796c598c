#pragma once
// The product's system dialogs' background "bg" fitted to the screen: across
// the application's width from its left edge when shown and on "fullScreen",
// and across the stage's width in design units (at most Scene::WIDTH_169),
// centred where it first stood, on "resize".

#include <functional>

#include "engine/events/EventDispatcherFW.h"
#include "rt/vector/DisplayObject.h"

class UIContainer;

class BackgroundFit {
public:
    BackgroundFit() = default;
    BackgroundFit(const BackgroundFit&) = delete;
    BackgroundFit& operator=(const BackgroundFit&) = delete;
    ~BackgroundFit() { stop(); }

    // Fits the dialog to the application now and on each "fullScreen" until stop().
    void follow(UIContainer& dialog);
    // The same with a fitting of the dialog's own.
    void follow(std::function<void()> fit);
    void stop();

    // The dialog realigned, its "bg" from the application's left edge across its width.
    static void toApplication(UIContainer& dialog);
    // "bg" across the stage's width in design units, centred where it stood at the first call.
    void toStage(const rt::vector::DisplayObjectPtr& look);
    // The next toStage takes the place it finds as the first.
    void forget() { width0_ = -1; }

private:
    EventToken token_;
    bool listening_ = false;
    double width0_ = -1, x0_ = 0;
};
