#pragma once
// The installed package's first object: keeps the device awake, goes full
// screen, shows the splash picture at once, then loads the game module the
// application id selects (the screens' art and the product entry) and puts
// its entry below the splash, which goes one frame after the entry is on the
// stage. One step per frame.

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/Sprite.h"

class android_splash_loader : public rt::vector::Sprite {
public:
    static constexpr uint32_t BACKGROUND_COLOR = 4599189;  // red 70, green 45, blue 149
    static constexpr const char* SPLASH_PICTURE = "artwork/Splash.png";
    static constexpr const char* ART_LIBRARY = "artwork/MobileDialogs.art";
    static constexpr const char* MODULE_RELEASE = "slots_release";
    static constexpr const char* MODULE_DEV = "slots_dev";
    static constexpr const char* MODULE_LOCAL = "slots_local";

    // What a loaded module gives: its entry (the product entry unless a test says otherwise).
    static inline std::function<rt::vector::DisplayObjectPtr(const std::string& module)> makeEntry;

    android_splash_loader();
    ~android_splash_loader() override;

    // The module an application id selects (".local" first, then ".dev").
    static std::string moduleFor(const std::string& appId);

    // The frame steps.
    void doFullscreen();
    void createSplash();
    void loadApp();

    const std::string& loaderUrl() const { return loaderUrl_; }
    const std::shared_ptr<rt::vector::Sprite>& logoSprite() const { return logoSprite_; }
    const rt::vector::DisplayObjectPtr& content() const { return content_; }

    static void reset();

private:
    void onStage();
    void onComplete(rt::vector::DisplayObjectPtr content);
    void addContent();
    void onContentOnStage();
    void nextFrame(std::function<void()> step);

    // The splash picture, read and decoded on a worker from the time the
    // loader is on the stage; taken in when the splash is made.
    struct Splash;
    std::shared_ptr<std::future<Splash>> splashJob_;

    std::string loaderUrl_ = MODULE_RELEASE;
    std::shared_ptr<rt::vector::Sprite> logoSprite_;
    std::shared_ptr<rt::vector::Bitmap> logoBitmap_;
    rt::vector::DisplayObjectPtr content_;
    rt::ListenerId stageListener_ = 0, contentListener_ = 0;
    rt::Subscription sizeWatch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
