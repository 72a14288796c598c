/*
 * Stretches a built-in picture to the stage width and keeps its proportions. The constructor
 * registers makeArtwork's clip and follows both size events; these and each show lead to
 * resizeBackground, which finds the picture by its child name.
 */
#include "view/gui/common/FullScreenBackground.h"

#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "view/gui/common/BuiltInArtwork.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FullScreenBackground::QUALIFIED_NAME, &FullScreenBackground::instance};

namespace {

// The built-in artwork: a night-blue field with a lighter band, 800 x 600.
std::shared_ptr<void> makeArtwork() {
    auto content = std::make_shared<rt::vector::MovieClip>();
    auto background = std::make_shared<rt::vector::MovieClip>();
    // resizeBackground looks the picture up by this name; without it nothing is stretched.
    background->setName("background");
    auto field = std::make_shared<rt::vector::Sprite>();
    field->graphics().beginFill(0x14213d);
    field->graphics().drawRect(0, 0, 800, 600);
    field->graphics().beginFill(0x1f3a68);
    field->graphics().drawRect(0, 200, 800, 200);
    field->graphics().endFill();
    background->addChild(field);
    content->addChild(background);
    // A void pointer may be cast back only to the type it was made from, here DisplayObject and
    // not MovieClip.
    return std::static_pointer_cast<void>(std::static_pointer_cast<rt::vector::DisplayObject>(content));
}

}  // namespace

FullScreenBackground::FullScreenBackground(bool flag)
    : DialogOf(flag, builtInArtwork<FullScreenBackground>(&makeArtwork)) {
    for (auto* token : {&resizeToken_, &fullScreenToken_}) {
        const char* type = token == &resizeToken_ ? "resize" : "fullScreen";
        *token = EventDispatcherFW::addEventListener(type, [this](const FwEvent&) { resizeBackground(); });
    }
}

FullScreenBackground::~FullScreenBackground() {
    // The handlers hold a bare this and must not outlive the dialog.
    EventDispatcherFW::stopListening("resize", resizeToken_);
    EventDispatcherFW::stopListening("fullScreen", fullScreenToken_);
}

void FullScreenBackground::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    resizeBackground();
}

void FullScreenBackground::resizeBackground() {
    auto* content = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!content) return;
    auto background = content->getChildByName("background");
    // A width of zero would make the ratio below a division by zero.
    if (!background || !(background->width() > 0)) return;
    double f = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
    // Read before setWidth changes the width. The 800 x 600 artwork has ratio 0.75, so a stage
    // 1000 units wide makes it 750 high.
    double ratio = background->height() / background->width();
    double w = Scene::width();  // the stage width in design units
    background->setWidth(w);
    background->setHeight(w * ratio);
    // Moves the picture left by the scene's offset, turned into design units.
    background->setX(-Scene::offsetX() / f);
}
