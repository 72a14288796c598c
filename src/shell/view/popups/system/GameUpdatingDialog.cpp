/*
 * Keeps the message as stored state (title, body, button and spinner flags, callback) and draws it
 * on the artwork. Both public messages fill that state and go through showForm(), which redraws an
 * open dialog in place and passes a closed one to PopupManager. refresh() copies the state to the
 * parts after the build, when the dialog is shown and when the message changes while it is open.
 * press() answers the updated form.
 */
#include "view/popups/system/GameUpdatingDialog.h"

#include <algorithm>

#include "ApplicationLinks.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/PopupManager.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{GameUpdatingDialog::QUALIFIED_NAME, &GameUpdatingDialog::instance};

namespace {
void noTouch(const rt::vector::DisplayObjectPtr& o) {
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) i->setMouseEnabled(false);
}
}  // namespace

// The name is a parameter so that a derived variant can pass its own; FullScreenFitted inherits
// this constructor for that.
GameUpdatingDialog::GameUpdatingDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {
    // Open popups are darkened behind it as well.
    castSceneLayers = {"BACKGROUND", "BACKGROUND_OVER", "PRIMARY", "PRIMARY_OVER", "POPUPS", "POPUPS_OVER"};
}

void GameUpdatingDialog::showGameUpdatingMessage() {
    buttonShown = false;
    spinnerShown = true;
    // Drops the callback of an earlier updated form that was never pressed, so that it cannot run
    // later.
    customClickFunction = nullptr;
    showForm(Locale::T("systemdialog_game_updating_title"), Locale::T("systemdialog_game_updating_description"));
}

void GameUpdatingDialog::showGameUpdatedMessage(std::function<void()> callback) {
    buttonShown = true;
    spinnerShown = false;
    customClickFunction = std::move(callback);
    // On a phone the key becomes systemdialog_game_updated_description_mobile, as the button there
    // closes the dialog instead of reloading.
    const std::string bodyToken =
        std::string("systemdialog_game_updated_description") + (Settings::MOBILE ? "_mobile" : "");
    showForm(Locale::T("systemdialog_game_updated_title"), Locale::T(bodyToken));
}

void GameUpdatingDialog::showForm(const std::string& titleText, const std::string& bodyText) {
    title.clear();
    body.clear();
    // Only the title has a fallback; an empty body stays empty.
    title = titleText.empty() ? Locale::T("Message") : titleText;
    body = bodyText;
    if (isVisible()) {
        refresh();
        return;
    }
    // Registered by the lobby; a start without it still gets the dialog.
    PopupManager::addPopup<GameUpdatingDialog>(false);
    PopupManager::start();
    PopupManager::showPopup(*this, nullptr, true);
}

rt::vector::DisplayObjectPtr GameUpdatingDialog::part(const char* name) const {
    return DialogArt::child(MC.list, name);
}

void GameUpdatingDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                    const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    auto reloadText = look->getChildByName("reloadText");
    noTouch(reloadText);
    noTouch(look->getChildByName("txtBasic"));
    if (Settings::MOBILE)
        Locale::applyText(std::dynamic_pointer_cast<rt::vector::TextField>(reloadText),
                          rt::Value(Locale::T("CONTINUE")));
    pressButton(look->getChildByName("buttonAction"), &GameUpdatingDialog::press);
    // The message can be set before the artwork exists, so the stored state is drawn as soon as
    // there are parts to draw it on.
    refresh();
}

void GameUpdatingDialog::show(bool fromPopupManager) {
    // An open popup's cast leaves the popups bright: it is taken again over them too.
    const auto& cast = Scene::castLayers();
    // A cast over BACKGROUND and PRIMARY alone has no POPUPS, so find gives end() and the cast is
    // undone; one that names POPUPS is kept.
    if (Scene::inCast() && std::find(cast.begin(), cast.end(), "POPUPS") == cast.end()) Scene::castUndo();
    PopupDisplayList::show(fromPopupManager);
}

void GameUpdatingDialog::onShowFunction() {
    PopupDisplayList::onShowFunction();
    refresh();
}

void GameUpdatingDialog::refresh() {
    for (const char* name : {"buttonAction", "reloadText"})
        if (auto o = part(name)) o->setVisible(buttonShown);
    if (auto spinner = part("preloader")) spinner->setVisible(spinnerShown);
    // A title drawn as a picture is left as it is.
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(part("txtTitle")))
        Locale::applyText(t, rt::Value(title));
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(part("txtBasic")))
        Locale::applyText(t, rt::Value(body));
    // The mouse follows the same flag as visibility, so going from updating to updated makes the
    // button clickable again.
    if (auto* button = dynamic_cast<rt::vector::InteractiveObject*>(part("buttonAction").get()))
        button->setMouseEnabled(buttonShown);
}

void GameUpdatingDialog::press() {
    // Hiding or the callback may drop the last other reference; this one keeps the object alive
    // until press() returns.
    auto keep = shared_from_this();
    if (!DialogArt::takePress(part("buttonAction"))) return;
    if (Settings::MOBILE)
        hide();
    else
        ExternalInterfaceManager::call("reloadApp");
    if (customClickFunction) {
        // Moved out and cleared before the call: the callback runs once, and if it shows another
        // updated message, the function stored by that message is not wiped here.
        auto callback = std::move(customClickFunction);
        customClickFunction = nullptr;
        callback();
    }
}
