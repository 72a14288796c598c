/*
 * Captures the screen at each show, fits the picture into a frame of the dialog's artwork and
 * publishes it to the photo album on request. Initialization fills in the captions and wires the
 * button; showing takes the picture and then fits it. The same picture object is both displayed
 * and published, so publishing depends on a show that captured something.
 */
#include "view/popups/system/ScreenshotDialog.h"

#include <algorithm>

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/social/PhotoAlbum.h"
#include "model/common/Settings.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/FriendGrid.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ScreenshotDialog::QUALIFIED_NAME, &ScreenshotDialog::instance};

using namespace friendart;

ScreenshotDialog::ScreenshotDialog(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL};
}

rt::vector::DisplayObjectPtr ScreenshotDialog::part(const std::string& name) const {
    return DialogArt::find(MC.list, name);
}

void ScreenshotDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                  const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    for (const char* name : {"txtTitle", "txtTitle2"}) DialogArt::applyText(part(name), Locale::T("publishScreenshot"));
    for (const char* name : {"txtPublish", "txtPublish2"}) {
        DialogArt::applyText(part(name), Locale::T("publish"));
        // The captions lie with the button, so they are made transparent to the mouse and a tap on
        // the words is not caught by them.
        DialogArt::setMouse(part(name), false);
    }
    DialogArt::applyText(part("txtPromt"), Locale::T("publishScreenshotDescription"));
    auto holder = part("btnPublish");
    // Only the holder itself stops reacting; its child "btn" still receives the tap registered
    // below.
    if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(holder)) io->setMouseEnabled(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The handler holds the dialog weakly and does nothing once it is gone.
    DialogArt::tap(DialogArt::child(holder, "btn"), [weak] {
        if (auto self = std::static_pointer_cast<ScreenshotDialog>(weak.lock())) self->publish();
    });
}

void ScreenshotDialog::show(bool fromPopupManager) {
    addModalSprite(0.5);
    if (dialogList)
        if (auto modal = dialogList->getChildByName(MODAL_SPRITE)) modal->setAlpha(0.5);
    // Taken before this dialog and the darkening behind it are drawn.
    picture = Scene::makeScreenShot();
    PopupDisplayList::show(fromPopupManager);
    fitPicture();
}

void ScreenshotDialog::fitPicture() {
    auto frame = part("screenSize");
    // On top of the artwork, in the frame's own space.
    auto* look = frame ? dynamic_cast<rt::vector::Container*>(frame->parent()) : nullptr;
    if (!picture || !look) return;
    const auto& data = picture->bitmapData();
    if (!data) return;
    // Measured at the picture's current scale.
    const double w = data->width() * picture->scaleX(), h = data->height() * picture->scaleY();
    if (w <= 0 || h <= 0) return;
    // The smaller ratio keeps the whole picture inside the frame without distortion. A 2000 by
    // 1000 picture in a 500 by 300 frame gives 0.25 and 0.3, so it becomes 500 by 250 and stands
    // 25 below the frame's top.
    const double k = std::min(frame->width() / w, frame->height() / h);
    // The factor multiplies the present scale because w and h were measured with that scale
    // included.
    picture->setScaleX(picture->scaleX() * k);
    picture->setScaleY(picture->scaleY() * k);
    picture->setX(frame->x() + (frame->width() - w * k) / 2);
    picture->setY(frame->y() + (frame->height() - h * k) / 2);
    picture->setSmoothing(true);
    look->addChild(picture);
}

void ScreenshotDialog::publish() {
    // Without a picture nothing is published, but the dialog still closes.
    if (picture) {
        auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("txtPromt"));
        // Reads the description back from the field, so the published words are those on display;
        // a missing field leaves only the separator and the address.
        const std::string text = field ? field->text() : "";
        PhotoAlbum::getInstance().publish(picture->bitmapData(), text + " - " + Settings::APPLICATION_WEB());
    }
    hide();
}
