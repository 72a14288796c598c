#pragma once
// The phone build's loading screen on the vector display list: the
// background art at the wide design size, scaled to the full screen's height
// and centred, with the loading bar (`indicator`, one frame per percent) and
// its percentage text. The boot makes it the framework's loader; the connect
// screen is shown as its child. One instance per run.

#include <functional>
#include <memory>
#include <string>

#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

class MobilePreloader : public rt::vector::Sprite {
    struct Key {};

public:
    static constexpr const char* ART = "MobileDialogs_background";
    static constexpr double FAKE_PROGRESS_SECONDS = 5;

    explicit MobilePreloader(Key);
    static const std::shared_ptr<MobilePreloader>& getInstance();
    // Whether the instance has been made (getInstance makes it).
    static bool exists();

    // Above 100 shows 100; the text is the value and "%", the bar its frame.
    void setProgress(int value);
    // Tweens the fake progress over 5 s (quadratic ease-out); only whole values are shown.
    void showFakeProgress(double from, double to);
    void stopFakeProgress();
    void showProgressMc(const std::function<void()>& callback = nullptr);
    void hideProgressMc();
    void addShadow();
    void removeShadow();
    // Takes the preloader off its parent; the instance stays for later use.
    void removePreloader();

    double fakeProgress() const { return fakeProgress_; }
    // What the bar shows now (tests and the start-up's log read it).
    int shownFrame() const;
    std::string shownText() const;
    bool progressVisible() const;

    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;

    static void reset();

private:
    rt::vector::MovieClipPtr indicator() const;
    std::shared_ptr<rt::vector::TextField> txtLoading() const;

    rt::vector::DisplayObjectPtr art_;
    double fakeProgress_ = 0;
};
