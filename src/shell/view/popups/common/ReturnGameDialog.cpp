/*
 * Shows a one-button dialog and, outside mobile, animates its entrance. The button is wired when
 * the look is initialized; each show enables it again, since a click disables it. The entrance
 * hides the texts, shrinks the look to the centre of the application area and tweens it back to
 * its resting place, where the texts return.
 */
#include "view/popups/common/ReturnGameDialog.h"

#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/scene/SceneLinks.h"
#include "model/common/Settings.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/InteractiveObject.h"
#include "rt/vector/MouseEvent.h"
#include "view/gui/lobby/Lobby.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ReturnGameDialog::QUALIFIED_NAME, &ReturnGameDialog::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

}  // namespace

const std::vector<std::string>& ReturnGameDialog::hiddenDuringEntrance() {
    static const std::vector<std::string> names{"txtTitle", "txt1"};
    return names;
}

void ReturnGameDialog::open() {
    if (auto dialog = getInstance()) dialog->show();
}

ReturnGameDialog::ReturnGameDialog(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    soundShow = "usual_popup_open";
}

void ReturnGameDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    auto btn = DialogArt::child(MC.list, "buttonAction");
    // Artwork without the button still gives a working dialog, just with nothing to click.
    if (!btn) return;
    MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
    std::weak_ptr<rt::vector::DisplayObject> weakBtn = btn;
    btn->addEventListener(rt::vector::MouseEvent::CLICK, [weakBtn](rt::Event&) {
        // Disabled before the popups are hidden, so a second click cannot repeat the call.
        DialogArt::setMouse(weakBtn.lock(), false);
        if (auto lobby = Lobby::getInstance()) lobby->hidePopupsAndMessages();
    });
}

void ReturnGameDialog::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    DialogArt::setMouse(DialogArt::child(MC.list, "buttonAction"), true);
    if (!Settings::MOBILE) playEntrance();
}

void ReturnGameDialog::playEntrance() {
    auto look = MC.list;
    if (!look) return;
    for (const auto& name : hiddenDuringEntrance())
        if (auto t = DialogArt::child(look, name)) t->setVisible(false);
    // The resting placement has to be read before the starting one is written over it, because the
    // tween ends on these values.
    const double x = look->x(), y = look->y(), sx = look->scaleX(), sy = look->scaleY();
    const rt::Rect b = look->getBounds(look.get());
    const double appW = Settings::getSetting("APP_WIDTH").toNumber(),
                 appH = Settings::getSetting("APP_HEIGHT").toNumber();
    // Starts small in the middle of the application area and grows into its place.
    look->setScaleX(sx * ENTRANCE_SCALE);
    look->setScaleY(sy * ENTRANCE_SCALE);
    // The bounds are in the look's own coordinates, so both size and offset are scaled. With appW
    // 1000, b.width 400, b.x -200 and sx 1, the scaled width is 280 and x becomes 360 + 140 = 500,
    // which centres the drawing even though its origin is not at its left edge.
    look->setX((appW - b.width * sx * ENTRANCE_SCALE) / 2 - b.x * sx * ENTRANCE_SCALE);
    look->setY((appH - b.height * sy * ENTRANCE_SCALE) / 2 - b.y * sy * ENTRANCE_SCALE);
    std::weak_ptr<rt::vector::DisplayObject> weak = look;
    rt::tween::Tweens::to(
        look, ENTRANCE_SECONDS,
        rt::tween::TweenVars().x(x).y(y).scaleX(sx).scaleY(sy).withEase(rt::Easing::easeOutBack).then([weak] {
            // The look may be gone by the time the tween ends.
            auto l = weak.lock();
            if (!l) return;
            for (const auto& name : hiddenDuringEntrance())
                if (auto t = DialogArt::child(l, name)) t->setVisible(true);
        }));
}
