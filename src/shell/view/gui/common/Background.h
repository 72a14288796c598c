#pragma once
// The full-height background picture of a screen on the layer "BACKGROUND":
// a code ("Lobby", with a day and a night picture, or a machine's code)
// names the picture "Background/<code>.jpg" of the content server. Asked
// for a code, it loads the picture unless it is the one drawn, draws it
// scaled to the stage height and centred on the lobby width, and answers
// "FwEventType::BACKGROUND_CHANGED"; a picture that cannot be loaded or is
// no picture answers "FwEventType::BACKGROUND_LOADING_ERROR" {code} instead
// and the former picture stays. Its listener of announced pictures also
// hands the side-border picture to BackgroundEars. No pointer input.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/Sprite.h"
#include "view/popups/PopupTimer.h"

class Background : public DialogOf<Background, EmptyUIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::Background";
    static constexpr const char* LIBRARY = "Background";
    static constexpr const char* SOURCE_PREFIX = "Background::";
    static constexpr const char* EARS_CODE = "mirroredEars";
    static constexpr double CHECK_DAY_OR_NIGHT_MS = 60000;

    explicit Background(bool flag);
    ~Background() override;

    bool interactive() const override { return false; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    static std::string getPath(const std::string& code);
    void ChangeBackground(const std::string& code);
    void loadBackground(const std::string& code);
    std::string getCode(const std::string& code) const;
    // By the device's local hour; checkDayOrNight(hour) is the rule itself.
    void checkDayOrNight();
    void checkDayOrNight(int hour);

    void resizeBackground(const rt::vector::BitmapDataPtr& bitmap);
    void resizeBackgroundNormal(const rt::vector::BitmapDataPtr& bitmap);
    void resizeBackgroundWide(const rt::vector::BitmapDataPtr& bitmap);
    void resizeBackgroundCropped(const rt::vector::BitmapDataPtr& bitmap);
    void resizeBackgroundFullScreen(const rt::vector::BitmapDataPtr& bitmap);
    void resizeBackgroundOnEvent(const FwEvent& event);

    const std::shared_ptr<rt::vector::Sprite>& backgroundSprite() const { return backgroundSprite_; }
    void setBackgroundSprite(std::shared_ptr<rt::vector::Sprite> sprite);
    const std::string& currentCode() const { return currentCode_; }
    const std::string& neededCode() const { return neededCode_; }
    const rt::vector::BitmapDataPtr& currentBitmap() const { return currentBitmap_; }
    const std::string& dayOrNight() const { return dayOrNight_; }

private:
    void onSourceLoaded(const FwEvent& event);
    void loadingFailed(const std::string& code);
    // Scale to the height, cut to whole pixels, centred on `width`.
    void drawCentred(const rt::vector::BitmapDataPtr& bitmap, double height, double width);

    std::shared_ptr<rt::vector::Sprite> backgroundSprite_;
    std::string currentCode_, neededCode_;
    rt::vector::BitmapDataPtr currentBitmap_;
    std::string dayOrNight_ = "Day";
    EventToken sourceToken_, resizeToken_, fullScreenToken_;
    bool listening_ = false;
    PopupTimer dayTimer_;
};
