/*
 * Keeps one background picture on screen and swaps it by code. ChangeBackground turns a code into
 * neededCode_ and asks SourcesManager for the picture; the picture itself comes back through the
 * SOURCE_LOADED event, where onSourceLoaded compares it with neededCode_. A match becomes
 * currentCode_ and goes through resizeBackground, which picks the height and width for
 * drawCentred. The request's own callback serves only to report a failure. Resize and full-screen
 * events redraw the kept bitmap without loading it again.
 */
#include "view/gui/common/Background.h"

#include <cmath>
#include <ctime>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "view/gui/common/BackgroundEars.h"

namespace {

// The code is the event's whole data, a plain string.
void raise(std::string_view type, const std::string& code) {
    EventDispatcherFW::dispatchEventWith(type, rt::Value(code));
}

// Stage sizes are divided by this, so a factor of zero or less counts as 1.
double sceneScale() {
    double s = Scene::scaleFactor();
    return s > 0 ? s : 1;
}

}  // namespace

Background::Background(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    enableCommonSounds = false;
    DialogArt::setMouse(dialogList, false);
    auto sprite = std::make_shared<rt::vector::Sprite>();
    sprite->setName("backgroundSprite");
    setBackgroundSprite(sprite);
    // Listens from construction on, before initialize runs. The handler holds a bare this, so the
    // destructor has to end the listening.
    sourceToken_ = EventDispatcherFW::addEventListener(FwEventType::SOURCE_LOADED,
                                                       [this](const FwEvent& e) { onSourceLoaded(e); });
}

Background::~Background() {
    EventDispatcherFW::stopListening(FwEventType::SOURCE_LOADED, sourceToken_);
    // These two tokens are filled only once initialize has run.
    if (listening_) {
        EventDispatcherFW::removeEventListener("resize", resizeToken_);
        EventDispatcherFW::removeEventListener("fullScreen", fullScreenToken_);
    }
}

// Takes the former sprite off its parent first, so that two pictures never lie on the layer
// together. Null leaves no sprite, and drawCentred then does nothing. A new sprite stays undrawn
// until the next resize or picture.
void Background::setBackgroundSprite(std::shared_ptr<rt::vector::Sprite> sprite) {
    if (backgroundSprite_ && backgroundSprite_->parent())
        backgroundSprite_->parent()->removeChild(backgroundSprite_.get());
    backgroundSprite_ = std::move(sprite);
    if (!backgroundSprite_) return;
    backgroundSprite_->setY(0);
    if (dialogList) dialogList->addChild(backgroundSprite_);
}

void Background::initialize(const rt::vector::DisplayObjectPtr&, const std::shared_ptr<rt::vector::Container>&) {
    // A repeated initialize must not register the handlers twice, or each resize would draw twice.
    if (!listening_) {
        listening_ = true;
        resizeToken_ =
            EventDispatcherFW::addEventListener("resize", [this](const FwEvent& e) { resizeBackgroundOnEvent(e); });
        fullScreenToken_ =
            EventDispatcherFW::addEventListener("fullScreen", [this](const FwEvent& e) { resizeBackgroundOnEvent(e); });
    }
    if (currentBitmap_) resizeBackground(currentBitmap_);
    // On mobile neither the day timer nor the first lobby picture is started here.
    if (Settings::MOBILE) return;
    // Must come before ChangeBackground below, as getCode builds the lobby's code from
    // dayOrNight_.
    checkDayOrNight();
    if (!dayTimer_.pending()) {
        // The timer holds the dialog weakly: it does not keep it alive, and a tick after its end
        // does nothing. A tick changes only the word in dayOrNight_; the picture follows at the
        // next ChangeBackground("Lobby").
        std::weak_ptr<UIContainer> weak = weak_from_this();
        dayTimer_.every(CHECK_DAY_OR_NIGHT_MS, [weak] {
            if (auto self = std::static_pointer_cast<Background>(weak.lock())) self->checkDayOrNight();
        });
    }
    ChangeBackground("Lobby");
}

std::string Background::getPath(const std::string& code) { return "Background/" + code + ".jpg"; }

// By night "Lobby" becomes "LobbyNight", and so the file "Background/LobbyNight.jpg"; other codes
// pass unchanged.
std::string Background::getCode(const std::string& code) const { return code == "Lobby" ? code + dayOrNight_ : code; }

void Background::checkDayOrNight() {
    // The wall clock counts milliseconds, time_t seconds.
    time_t t = static_cast<time_t>(rt::Runtime::wallClockMs() / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    checkDayOrNight(tm.tm_hour);
}

// Hours 8 to 20 are day, 21 to 23 and 0 to 7 are night: 20 still gives "Day", 21 gives "Night".
void Background::checkDayOrNight(int hour) {
    if (dayOrNight_ == "Night" && hour >= 8 && hour <= 20)
        dayOrNight_ = "Day";
    else if (dayOrNight_ == "Day" && (hour >= 21 || hour <= 7))
        dayOrNight_ = "Night";
}

void Background::ChangeBackground(const std::string& code) {
    // Set before the request, because both the arrival and the failure are judged against it.
    // Asking for the drawn picture again while another one loads also makes that other one
    // unwanted.
    neededCode_ = getCode(code);
    if (neededCode_ == currentCode_) {
        // Nothing to load, but the caller waiting for an answer still gets one.
        EventDispatcherFW::dispatchEventWith(FwEventType::BACKGROUND_CHANGED);
        return;
    }
    loadBackground(neededCode_);
}

// Does not touch neededCode_: called on its own with another code, it loads a picture that
// onSourceLoaded will not draw as the background.
void Background::loadBackground(const std::string& code) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    SourcesManager::getInstance().getImage(std::string(SOURCE_PREFIX) + code, getPath(code), false, false, false,
                                           [weak, code](const SourceHandlerPtr&, int status) {
                                               if (status != SourceHandler::STATUS_FAILED) return;
                                               if (auto self = std::static_pointer_cast<Background>(weak.lock()))
                                                   self->loadingFailed(code);
                                           });
}

void Background::loadingFailed(const std::string& code) {
    // Only the picture asked for last is awaited by anyone.
    if (code != neededCode_ || code == currentCode_) return;
    Debug::error("Background::loadBackground - " + getPath(code) + " could not be loaded; the former picture stays");
    raise(FwEventType::BACKGROUND_LOADING_ERROR, code);
}

void Background::onSourceLoaded(const FwEvent& event) {
    if (!event.data.isObject()) return;
    const rt::Value& tag = event.data["code"];
    if (!tag.isString()) return;
    std::string text = tag.toString();
    // The prefix marks the pictures asked for by this class and by BackgroundEars;
    // "Background::LobbyDay" yields "LobbyDay". Other announced sources end here.
    auto at = text.find(SOURCE_PREFIX);
    if (at == std::string::npos) return;
    std::string code = text.substr(at + std::string(SOURCE_PREFIX).size());
    rt::vector::BitmapDataPtr bitmap = ImageSourceHandlerDispatcher::bitmapOf(event.data["content"]);
    // Checked before any state changes, so an unusable picture leaves the drawn one and its code
    // in place.
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) {
        Debug::error("Background - the picture " + code + " holds no bitmap");
        // The border is no background: nobody waits for it.
        if (code != EARS_CODE) raise(FwEventType::BACKGROUND_LOADING_ERROR, code);
        return;
    }
    // A picture that arrives after a newer request fails this test and is dropped, and a second
    // announcement of the drawn one is not drawn again.
    if (code == neededCode_ && code != currentCode_) {
        // Code and drawing are both renewed before the event goes out, so its listeners see the
        // new state.
        currentCode_ = neededCode_;
        resizeBackground(bitmap);
        EventDispatcherFW::dispatchEventWith(FwEventType::BACKGROUND_CHANGED);
    } else if (code == EARS_CODE) {
        BackgroundEars::getInstance()->drawMirroredEars(bitmap);
    }
}

void Background::resizeBackgroundOnEvent(const FwEvent&) {
    if (currentBitmap_) resizeBackground(currentBitmap_);
}

void Background::resizeBackground(const rt::vector::BitmapDataPtr& bitmap) {
    // Kept so that later size changes can redraw without a new request.
    currentBitmap_ = bitmap;
    if (!Settings::MOBILE && Framework::isFullscreen())
        resizeBackgroundFullScreen(bitmap);
    else
        resizeBackgroundNormal(bitmap);
}

void Background::resizeBackgroundNormal(const rt::vector::BitmapDataPtr& bitmap) {
    // Small phone screens return before the side borders are touched.
    if (Settings::MOBILE && Settings::SCREEN_TYPE == "screen_type_small") return resizeBackgroundWide(bitmap);
    // The stage width in design units. Only a stage strictly wider than the 16:9 band gets
    // borders; at exactly that width they are hidden.
    double w = Framework::dimensions().stageWidth() / sceneScale();
    if (w > Scene::WIDTH_169) {
        BackgroundEars::getInstance()->update();
        resizeBackgroundWide(bitmap);
    } else {
        BackgroundEars::getInstance()->hide();
        resizeBackgroundCropped(bitmap);
    }
}

// The height decides the scale; the lobby width serves only for centring, so a wider picture hangs
// over on both sides.
void Background::resizeBackgroundWide(const rt::vector::BitmapDataPtr& bitmap) {
    drawCentred(bitmap, Framework::dimensions().stageHeight() / sceneScale(), Settings::LOBBY_WIDTH);
}

// Draws just as the wide case does; the two differ only in what resizeBackgroundNormal does with
// the borders.
void Background::resizeBackgroundCropped(const rt::vector::BitmapDataPtr& bitmap) { resizeBackgroundWide(bitmap); }

void Background::resizeBackgroundFullScreen(const rt::vector::BitmapDataPtr& bitmap) {
    drawCentred(bitmap, Framework::dimensions().fullScreenHeight() / sceneScale(), Settings::APP_WIDTH());
}

void Background::drawCentred(const rt::vector::BitmapDataPtr& bitmap, double height, double width) {
    if (!backgroundSprite_) return;
    // Written as !(height > 0) so that a NaN height is refused too.
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0 || !(height > 0)) {
        Debug::error("Background::resizeBackground - nothing to draw; the drawing is left as it was");
        return;
    }
    // A 2000 x 1000 bitmap with height 600 and width 800 gets scale 0.6, is drawn 1200 x 600 and
    // starts at left = -200.
    double scale = height / bitmap->height();
    double dw = std::floor(bitmap->width() * scale), dh = std::floor(bitmap->height() * scale);
    double left = (width - dw) / 2;
    auto& g = backgroundSprite_->graphics();
    g.clear();
    // The matrix moves the fill by the same left as the rectangle; otherwise the picture would
    // start at the sprite's origin and not at the rectangle's edge.
    g.beginBitmapFill(bitmap, rt::Matrix(scale, 0, 0, scale, left, 0), false, true);
    g.drawRect(left, 0, dw, dh);
    g.endFill();
}
