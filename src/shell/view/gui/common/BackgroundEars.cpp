/*
 * Draws one border picture on both sides of the 16:9 band. Background calls update on wide stages,
 * which shows the layer and requests the picture; Background's listener then hands the loaded
 * bitmap to drawMirroredEars. Both drawing methods take their size from fitToStageHeight.
 */
#include "view/gui/common/BackgroundEars.h"

#include <cmath>

#include "Framework.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "view/gui/common/Background.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{BackgroundEars::QUALIFIED_NAME, &BackgroundEars::instance};

namespace {

const rt::StaticState::Join joinReset{"BackgroundEars", &BackgroundEars::reset};

// The drawn size of a picture scaled to the stage height, cut to whole units.
struct Fit {
    // A scale of 0 means there is nothing to draw; callers test for it.
    double scale = 0, width = 0, height = 0;
};
Fit fitToStageHeight(const rt::vector::BitmapData& bitmap) {
    double s = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
    Fit f;
    if (bitmap.height() <= 0) return f;
    // Stage height 1200 at factor 2 and a 100 x 300 bitmap give scale 2 and a drawn size of 200 x
    // 600.
    f.scale = Framework::dimensions().stageHeight() / s / bitmap.height();
    f.width = std::floor(bitmap.width() * f.scale);
    f.height = std::floor(bitmap.height() * f.scale);
    return f;
}

}  // namespace

BackgroundEars::BackgroundEars(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    enableCommonSounds = false;
    DialogArt::setMouse(dialogList, false);
    container = dialogList;
}

void BackgroundEars::update() {
    // Background calls this on every wide resize, so the layer may be up already.
    if (!isVisible()) show();
    // Phones carry the border among the application's own files.
    SourcesManager::getInstance().getImage(std::string(Background::SOURCE_PREFIX) + Background::EARS_CODE,
                                           Background::getPath(BORDER_CODE), false, false, false, nullptr,
                                           Settings::MOBILE);
}

void BackgroundEars::drawMirroredEars(const rt::vector::BitmapDataPtr& bitmap) {
    if (!dialogList || !bitmap || bitmap->width() <= 0) return;
    Fit f = fitToStageHeight(*bitmap);
    if (!(f.scale > 0)) return;
    double appWidth = Settings::APP_WIDTH();
    // With a band of 1000 and a design width of 800 the gap is 100: the right border starts at 900
    // and the left one ends at -100.
    double gap = (Scene::WIDTH_169 - appWidth) / 2;
    auto& g = dialogList->graphics();
    g.clear();
    double right = appWidth + gap;
    // The negative x scale mirrors the picture, and the shift by its width brings it back into the
    // rectangle. The picture's right edge thus touches the band on both sides.
    g.beginBitmapFill(bitmap, rt::Matrix(-f.scale, 0, 0, f.scale, right + f.width, 0), false, true);
    g.drawRect(right, 0, f.width, f.height);
    g.endFill();
    double left = -gap - f.width;
    g.beginBitmapFill(bitmap, rt::Matrix(f.scale, 0, 0, f.scale, left, 0), false, true);
    g.drawRect(left, 0, f.width, f.height);
    g.endFill();
}

void BackgroundEars::drawBackBack(const rt::vector::BitmapDataPtr& bitmap) {
    if (!dialogList || !bitmap || bitmap->width() <= 0) return;
    Fit f = fitToStageHeight(*bitmap);
    if (!(f.scale > 0)) return;
    double left = (Settings::APP_WIDTH() - f.width) / 2;
    auto& g = dialogList->graphics();
    // Drawn without a clear, over what the layer already shows; the next drawMirroredEars wipes
    // it.
    g.beginBitmapFill(bitmap, rt::Matrix(f.scale, 0, 0, f.scale, left, 0), false, true);
    g.drawRect(left, 0, f.width, f.height);
    g.endFill();
}

void BackgroundEars::reset() { container.reset(); }
