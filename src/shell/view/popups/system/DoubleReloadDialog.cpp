/*
 * Shows the second-window message and carries out its one button. onDoubleWindow() sets reboot and
 * calls showMessage(), which loads the texts and queues the dialog; initialize() then writes them
 * into the look. press() either has the page reload or asks for the user data through a static
 * hook, and onUserDataUpdated() finishes with the other hook once they arrive.
 */
#include "view/popups/system/DoubleReloadDialog.h"

#include "GameFacade.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/vector/TextField.h"
#include "view/popups/WhileAlive.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{DoubleReloadDialog::QUALIFIED_NAME,
                                            [] { return DoubleReloadDialog::getInstance(); }};

namespace {
// The one list of the static hooks, used both to clear them on a reset and to report their names,
// so a hook added here is covered by both.
StaticSeamCheck hooks() {
    return StaticSeamCheck()("requestUserData", DoubleReloadDialog::requestUserData)("afterTakeOver",
                                                                                     DoubleReloadDialog::afterTakeOver);
}
static const rt::StaticState::Join joinReset{"DoubleReloadDialog", [] { hooks().clear(); }};
static const SeamList::Join joinSeam{"DoubleReloadDialog", [] { return hooks().names(); }};

void noTouch(rt::vector::Container& look, const char* name) {
    if (auto* o = dynamic_cast<rt::vector::InteractiveObject*>(look.getChildByName(name).get()))
        o->setMouseEnabled(false);
}
}  // namespace

void DoubleReloadDialog::onDoubleWindow() {
    auto dialog = getInstance();
    // A repeated event while the dialog is on screen changes nothing: no second message and no new
    // texts.
    if (dialog->isVisible()) return;
    // Set before the dialog opens, as press() reads it to choose between reloading and taking the
    // session back.
    dialog->reboot = true;
    dialog->showMessage();
    if (IHttpServer* http = GameFacade::httpServer()) http->stopRequestTimeout();
}

DoubleReloadDialog::DoubleReloadDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {}

// A dialog destroyed while still waiting takes its listener with it.
DoubleReloadDialog::~DoubleReloadDialog() {
    if (waitingForUserData_) EventDispatcherFW::removeEventListener(FwEventType::USER_DATA_UPDATED, userDataToken_);
}

void DoubleReloadDialog::showMessage() {
    title.clear(), basic1.clear(), basic2.clear();
    // The texts must be loaded before showPopup(), because initialize() copies them into the look.
    title = Locale::T("txtTitleReloadDialog");
    basic1 = Locale::T("txtBasic1_reloadDialog");
    basic2 = Locale::T("txtBasic2_reloadDialog");
    PopupManager::addPopup<DoubleReloadDialog>(false);
    PopupManager::showPopup(*this);
}

void DoubleReloadDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                    const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto look = std::dynamic_pointer_cast<rt::vector::Container>(mc);
    if (!look) return;
    for (const char* name : {"txtBasic1", "txtBasic2", "reloadText"}) noTouch(*look, name);
    if (auto close = look->getChildByName("btnClose")) close->setVisible(false);
    auto text = [&](const char* name, const std::string& value) {
        Locale::applyText(std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName(name)),
                          rt::Value(value));
    };
    text("txtTitle", title);
    text("txtTitleColor", title);
    text("txtBasic1", basic1);
    text("txtBasic2", basic2);
    pressButton(look->getChildByName("buttonReload"), &DoubleReloadDialog::press);
}

void DoubleReloadDialog::press() {
    auto button = DialogArt::child(MC.list, "buttonReload");
    // Stops here unless the press is accepted, so one press leads to one reload or one request.
    if (!DialogArt::takePress(button)) return;
    DialogArt::setMouse(button, false);
    // On mobile the session is taken back even with reboot set, since there is no host page to
    // reload.
    if (reboot && !Settings::MOBILE) {
        ExternalInterfaceManager::call("reloadApp");
    } else {
        // One listener at a time: if the dialog is shown and pressed again before the data arrive,
        // the request is repeated but afterTakeOver runs once.
        if (!waitingForUserData_) {
            waitingForUserData_ = true;
            // Listening starts before the request, so an answer given during the call is not
            // missed. The callback is tied to the dialog's lifetime and the listener removes
            // itself on the first event.
            userDataToken_ = EventDispatcherFW::addEventListener(
                FwEventType::USER_DATA_UPDATED, [updated = whileAlive<DoubleReloadDialog>(weak_from_this())(
                                                     &DoubleReloadDialog::onUserDataUpdated)](const FwEvent& e) {
                    e.removeCurrentListener();
                    updated();
                });
        }
        if (requestUserData)
            requestUserData(1);
        else
            Debug::warn("DoubleReloadDialog::press - no application to ask for the user data");
    }
    hide();
}

void DoubleReloadDialog::onUserDataUpdated() {
    // Cleared before the hook runs, because the listener is already gone: a press made from the
    // hook can register a new one, and the destructor has nothing to remove.
    waitingForUserData_ = false;
    if (afterTakeOver) afterTakeOver();
}
