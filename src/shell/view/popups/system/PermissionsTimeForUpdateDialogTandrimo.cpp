/*
 * Keeps the update prompt's background and icon aligned with the stage and the title. Showing
 * starts a follower that refits the background through a callback and places the icon once; hiding
 * stops the follower before the base class finishes. Both layout steps look their parts up by name
 * and do nothing when one is absent.
 */
#include "view/popups/system/PermissionsTimeForUpdateDialogTandrimo.h"

#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/common/Settings.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{PermissionsTimeForUpdateDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<PermissionsTimeForUpdateDialogTandrimo>};

PermissionsTimeForUpdateDialogTandrimo::PermissionsTimeForUpdateDialogTandrimo(bool flag)
    : PermissionsTimeForUpdateDialog(flag, QUALIFIED_NAME) {}

PermissionsTimeForUpdateDialogTandrimo::~PermissionsTimeForUpdateDialogTandrimo() = default;

void PermissionsTimeForUpdateDialogTandrimo::onShowFunction() {
    PermissionsTimeForUpdateDialog::onShowFunction();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The callback holds the dialog weakly, so following the stage neither keeps it alive nor
    // touches it once it is gone.
    fit_.follow([weak] {
        if (auto self = std::static_pointer_cast<PermissionsTimeForUpdateDialogTandrimo>(weak.lock()))
            self->fitBackground();
    });
    placeIcon();
}

void PermissionsTimeForUpdateDialogTandrimo::onHide(bool fromPopupManager) {
    fit_.stop();
    PermissionsTimeForUpdateDialog::onHide(fromPopupManager);
}

void PermissionsTimeForUpdateDialogTandrimo::fitBackground() {
    auto bg = part("bg");
    if (!bg || !MC.list) return;
    // A scale of zero or below is replaced by 1, because both results are divided by it.
    const double scaleX = MC.list->scaleX() > 0 ? MC.list->scaleX() : 1;
    const double appWidth = Settings::APP_WIDTH();
    rt::RuntimeStage* stage = Scene::applicationStage ? Scene::applicationStage() : nullptr;
    const bool windowed = !Settings::MOBILE && stage && stage->displayState() == rt::RuntimeStage::NORMAL;
    const double width = windowed ? appWidth : FULL_SCREEN_WIDTH;
    const double left = windowed ? 0 : (appWidth - FULL_SCREEN_WIDTH) / 2;
    // Converts stage units into the artwork's own. With an application width of 1000 in full
    // screen, left is -50; artwork at x 100 with scale 0.5 gives a width of 2200 and an x of -300.
    bg->setWidth(width / scaleX);
    bg->setX((left - MC.list->x()) / scaleX);
}

void PermissionsTimeForUpdateDialogTandrimo::placeIcon() {
    auto icon = part("icon");
    auto title = std::dynamic_pointer_cast<rt::vector::TextField>(part("title"));
    if (!icon || !title) return;
    // The text's width is scaled to match the field's outer width. A title at x 100, 400 wide,
    // with 200 of text at scale 1 starts its text at 200, so an icon 50 wide goes to x 130.
    const double textStart = title->x() + (title->width() - title->textWidth() * title->scaleX()) / 2;
    icon->setX(textStart - ICON_GAP - icon->width());
}
