/*
 * Shows a short-lived bubble for a status-bar button by looking up its name in a table of hint
 * tokens. A request runs in a fixed order: prepare fills messageTxt and the kind, show empties the
 * layer, and initHint places one bubble, fades it in and restarts the hide timer. The timer ends
 * in hide, which clears the stored hint and kind. When the artwork is not loaded yet, construction
 * waits for its movie and finishes in the load callback.
 */
#include "view/gui/common/statusbar/HintDialog.h"

#include <map>
#include <utility>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{HintDialog::QUALIFIED_NAME, [] { return HintDialog::getInstance(); }};

namespace {

// The kind a row gives: nullopt leaves the one in place.
struct Row {
    // Passed to Locale with "t|" in front, unless ifTxtMessage says that the stored message is
    // plain text.
    const char* token;
    // Appended to "cl_hintStatusBar" to pick the bubble's class, so "_small" gives
    // cl_hintStatusBar_small. A new kind needs its symbol in symbols() too.
    std::optional<const char*> kind;
};

// Built on the first call and shared by later ones. Several button names lead to the same token,
// since the same hint serves differently named buttons.
const std::map<std::string, Row>& rows() {
    static const std::map<std::string, Row> table{
        {"buttonAddCredits", {"credits_hint", std::nullopt}},
        {"btnCredits", {"credits_hint", std::nullopt}},
        {"profileBuyCredits", {"credits_hint", std::nullopt}},
        {"buttonAddMoney", {"coins_hint", std::nullopt}},
        {"btnCoins", {"coins_hint", std::nullopt}},
        {"profileBuyCoins", {"coins_hint", std::nullopt}},
        {"buttonAddPowerUps", {"booster_hint", std::nullopt}},
        {"btnBoosters", {"booster_hint", std::nullopt}},
        {"profileBuyBoosters", {"booster_hint", std::nullopt}},
        {"btnSoundOff", {"soundOff_hint", std::nullopt}},
        {"btnSoundOn", {"soundOn_hint", std::nullopt}},
        {"buttonFullscreen", {"fullscreen_hint", "_small"}},
        {"btnFullscreenOn", {"fullscreen_hint", "_small"}},
        {"normalScreen", {"normalScreen_hint", "_small"}},
        {"btnFullscreenOff", {"normalScreen_hint", "_small"}},
        {"buttonOptions", {"settings_hint", "_small"}},
        {"btnSettings", {"settings_hint", "_small"}},
    };
    return table;
}

}  // namespace

std::shared_ptr<HintDialog> HintDialog::getInstance() { return UIContainer::getInstance<HintDialog>(); }

// The first name has to stay the layer's own symbol: afterConstruction tests only that one to
// decide whether the artwork is present.
const std::vector<std::string>& HintDialog::symbols() {
    static const std::vector<std::string> names{"StatusBar_dialog_HintDialog", "StatusBar_cl_hintStatusBar",
                                                "StatusBar_cl_hintStatusBar_small", "StatusBar_cl_hintStatusBarUp",
                                                "StatusBar_cl_hintStatusBarUp_small"};
    return names;
}

// Takes one of two paths. With the layer's symbol in the library the base builds at once;
// otherwise the movie is requested and startInitialize runs when it is ready.
void HintDialog::afterConstruction() {
    if (Framework::libraryClasses().getClassByName(symbols().front())) {
        UIContainerDisplayList::afterConstruction();
        return;
    }
    if (dialogList) Scene::hideChild(dialogList->name());
    // The load can outlast the dialog, so the callback holds a weak pointer and does nothing once
    // the dialog is gone.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    SourcesManager::getInstance().getMovie(
        "popups/HintDialog", symbols(),
        [weak](const SourceHandlerPtr&, int status) {
            // Only a ready movie builds the dialog, and only while MC.list is still empty, so a
            // repeated callback cannot build it twice.
            auto self = std::static_pointer_cast<HintDialog>(weak.lock());
            if (self && status == SourceHandler::STATUS_READY && !self->MC.list) self->startInitialize();
        },
        Settings::OFFLINE_BEHAVIOR);
}

HintDialog::HintDialog(bool flag, std::string qualifiedName) : UIContainerDisplayList(flag, std::move(qualifiedName)) {}

void HintDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                            const std::shared_ptr<rt::vector::Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    DialogArt::setMouse(MC.list, false);
    if (dialogList) {
        dialogList->setMouseEnabled(false);
        dialogList->setMouseChildren(false);
    }
}

// Turns the button's name into messageTxt and the kind. A null button changes neither, and an
// unknown name leaves both as they were; the caller then checks messageTxt.
void HintDialog::prepare(const rt::vector::DisplayObjectPtr& button) {
    // Reset on every request: after a questProgressIcon hint, a btnCoins request must translate
    // "coins_hint" and not print it as plain text.
    ifTxtMessage = false;
    if (!button) return;
    const std::string& name = button->name();
    if (name == "questProgressIcon") {
        // The caller's own text, put in place before the request.
        ifTxtMessage = true;
        return;
    }
    auto it = rows().find(name);
    if (it == rows().end()) return;
    messageTxt = it->second.token;
    if (it->second.kind) typeDialogPrefix_ = *it->second.kind;
}

void HintDialog::showMessageHintDialog(const rt::vector::DisplayObjectPtr& button) {
    prepare(button);
    // An unknown name with no hint pending ends here, before show, so no empty layer is opened.
    if (!messageTxt) return;
    // show must come before initHint, because it removes the layer's children and would take the
    // new bubble away too.
    show();
    initHint(typeDialogPrefix_, *messageTxt, button);
}

void HintDialog::showMessageHintDialog(const std::string& name, const rt::Rect& stageBounds) {
    // prepare reads only a name from its button here, so a bare sprite carrying that name stands
    // in. It has no parent, which matters to overrides that look at the button's place in the
    // tree.
    auto named = rt::vector::make<rt::vector::Sprite>();
    named->setName(name);
    prepare(named);
    if (!messageTxt) return;
    show();
    auto* art = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!art) return;
    // Both corners are converted, not just the origin, so the size is in layer units as well. In
    // an unrotated layer drawn at scale 2, a stage width of 100 becomes 50.
    const rt::Point a = art->globalToLocal({stageBounds.x, stageBounds.y});
    const rt::Point z = art->globalToLocal({stageBounds.x + stageBounds.width, stageBounds.y + stageBounds.height});
    initHint(typeDialogPrefix_, *messageTxt, rt::Rect(a.x, a.y, z.x - a.x, z.y - a.y));
}

void HintDialog::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    // Removes the bubble of the request before, so at most one stands in the layer.
    if (auto* art = dynamic_cast<rt::vector::Container*>(MC.list.get())) art->removeChildren();
}

void HintDialog::initHint(const std::string& kind, const std::string& message,
                          const rt::vector::DisplayObjectPtr& button) {
    auto* art = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!art || !button) return;
    // Bounds are taken in the layer's coordinates because the bubble becomes the layer's child and
    // is placed with them directly.
    initHint(kind, message, button->getBounds(art));
}

// Creates the bubble, centres it on the button, fills in the text and starts the fade. Without
// layer or bubble artwork it returns early and leaves the timer alone.
void HintDialog::initHint(const std::string& kind, const std::string& message, const rt::Rect& b) {
    auto* art = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!art) return;
    auto bubble = ResourceManager::getInstance().getSourceByClass("cl_hintStatusBar" + kind, MOVIE_LIB_NAME());
    if (!bubble) return;
    DialogArt::setMouse(bubble, false);
    bubble->setName(BUBBLE_NAME);
    // Centres the bubble on the button: for a button at 100 with width 40 and a bubble of width
    // 60, x is 100 + (40 - 60) / 2 = 90.
    const double x = b.x + (b.width - bubble->width()) / 2;
    // Tests whether the kind starts with "Up": "Up" and "Up_small" take the button's top edge,
    // while an empty kind and "_small" take its bottom edge.
    const double y = kind.rfind("Up", 0) == 0 ? b.y : b.y + b.height;
    if (auto pointer = DialogArt::child(bubble, "piptikMC")) pointer->setX(bubble->width() / 2);
    if (auto text = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(bubble, "txtHintStatusBar"))) {
        if (ifTxtMessage)
            text->setText(message);
        else
            Locale::applyText(text, rt::Value::array({"t|" + message}));
        // Done after the text is set, since the text's height may depend on it. With bg at 0 and
        // height 40 and a text height of 19, y becomes (40 - 19 - 7) / 2 = 7.
        if (auto bg = DialogArt::child(bubble, "bg")) text->setY(bg->y() + (bg->height() - text->height() - 7) / 2);
    }
    // Starts 20 below its final place and fully transparent; the tween moves it up to y while it
    // fades in.
    bubble->setPosition(x, y + 20);
    bubble->setAlpha(0);
    rt::tween::TweenVars vars;
    vars.set("y", y).alpha(1).withDelay(0.2);
    rt::tween::Tweens::to(bubble, 0.2, vars);
    art->addChild(bubble);
    starHideTimeout();
}

void HintDialog::starHideTimeout() {
    // A weak pointer keeps the pending timer from holding the dialog alive.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    hideHintTimeout_.once(HIDE_MS, [weak] {
        if (auto self = std::static_pointer_cast<HintDialog>(weak.lock())) self->hide();
    });
}

void HintDialog::clearHideTimeout() { hideHintTimeout_.stop(); }

// The base hide runs only for a visible dialog, but the timer and the stored request are cleared
// either way, so the next unknown name finds no old hint.
void HintDialog::hide(bool fromPopupManager) {
    if (isVisible()) UIContainerDisplayList::hide(fromPopupManager);
    clearHideTimeout();
    messageTxt.reset();
    ifTxtMessage = false;
    typeDialogPrefix_.clear();
}
