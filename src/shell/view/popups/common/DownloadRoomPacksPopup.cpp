/*
 * Runs a download of the packs in a shared map, with the window switching between its buttons and
 * a progress bar. A press on Download swaps the two views, subscribes to the loading events and
 * only then starts the load. Progress events stretch the bar, completion closes the window, and
 * either kind of error puts the buttons back for another try. The subscriptions last only from the
 * start of a load until its end, its failure or the destruction of the popup.
 */
#include "view/popups/common/DownloadRoomPacksPopup.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/AssetsPacksManager.h"
#include "engine/managers/MouseManager.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{DownloadRoomPacksPopup::QUALIFIED_NAME, &DownloadRoomPacksPopup::instance};

namespace {
// Shared by all instances and kept after a popup closes, so the list has to be filled before
// Download is pressed; reset() empties it.
std::map<std::string, std::string> gPacks;
const rt::StaticState::Join joinReset{"DownloadRoomPacksPopup", &DownloadRoomPacksPopup::reset};
}  // namespace

std::map<std::string, std::string>& DownloadRoomPacksPopup::packsToLoad() { return gPacks; }

void DownloadRoomPacksPopup::reset() { gPacks.clear(); }

DownloadRoomPacksPopup::DownloadRoomPacksPopup(bool flag) : DialogOf(flag, QUALIFIED_NAME) { sourceClasses = {SYMBOL}; }

DownloadRoomPacksPopup::~DownloadRoomPacksPopup() { unsubscribe(); }

// Looks among the look's own children first, then inside "buttons", so callers need not know which
// level holds a name. The result is null when neither has it.
rt::vector::DisplayObjectPtr DownloadRoomPacksPopup::part(const char* name) const {
    if (auto direct = DialogArt::child(MC.list, name)) return direct;
    return DialogArt::child(DialogArt::child(MC.list, "buttons"), name);
}

rt::vector::DisplayObjectPtr DownloadRoomPacksPopup::progressBar() const {
    auto loading = std::dynamic_pointer_cast<rt::vector::Container>(part("loadingProgress"));
    return loading ? loading->getChildByName("progressBar") : nullptr;
}

void DownloadRoomPacksPopup::initialize(const rt::vector::DisplayObjectPtr& mc,
                                        const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (auto loading = part("loadingProgress")) loading->setVisible(false);
    if (auto buttons = std::dynamic_pointer_cast<rt::vector::Container>(part("buttons"))) {
        buttons->setVisible(true);
        buttons->setMouseEnabled(true);
        buttons->setMouseChildren(true);
    }
    // The labels give up the mouse so that a press on the words is not taken by the text instead
    // of the button.
    for (const char* label : {"txtLater", "txtDownload", "txtLaterColor", "txtDownloadColor"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(part(label).get())) t->setMouseEnabled(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = whileAlive<DownloadRoomPacksPopup>(weak);
    DialogArt::tap(part("btnLater"), with(&DownloadRoomPacksPopup::btnLaterClick));
    DialogArt::tap(part("btnDownload"), with(&DownloadRoomPacksPopup::btnDownloadClick));
}

void DownloadRoomPacksPopup::resetProgress() {
    if (auto bar = progressBar()) bar->setScaleX(0);
}

void DownloadRoomPacksPopup::btnLaterClick() { hide(); }

// The bar goes back to zero before loading starts; otherwise a retry would open with the width
// left by the failed attempt.
void DownloadRoomPacksPopup::btnDownloadClick() {
    if (auto loading = part("loadingProgress")) loading->setVisible(true);
    if (auto buttons = part("buttons")) buttons->setVisible(false);
    resetProgress();
    startLoadPacks();
}

void DownloadRoomPacksPopup::startLoadPacks() {
    // Clears the subscriptions of an earlier start, so that a repeated call does not handle each
    // event twice.
    unsubscribe();
    auto on = [this](std::string_view type, void (DownloadRoomPacksPopup::*handler)(const FwEvent&)) {
        // The handlers hold a bare this, which is why the destructor must unsubscribe too. The
        // last argument names the owner by which unsubscribe() finds them.
        EventDispatcherFW::addEventListener(
            type, [this, handler](const FwEvent& e) { (this->*handler)(e); }, this);
    };
    on(FwEventType::ASSETS_PACKS_LOADING_COMPLETE, &DownloadRoomPacksPopup::onLoadingComplete);
    on(FwEventType::ASSETS_PACKS_LOADING_ERROR, &DownloadRoomPacksPopup::onLoadingError);
    on(FwEventType::ASSETS_PACKS_LOADING_PROGRESS, &DownloadRoomPacksPopup::onLoadingUpdate);
    on(FwEventType::ASSETS_PACK_LOADING_COMPLETE, &DownloadRoomPacksPopup::onPackLoaded);
    on(FwEventType::ASSETS_PACK_LOADING_ERROR, &DownloadRoomPacksPopup::onPackError);
    AssetsPacksManager::loadPacks(packsToLoad(), true);
}

void DownloadRoomPacksPopup::unsubscribe() { EventDispatcherFW::removeEventListeners(this); }

void DownloadRoomPacksPopup::onLoadingUpdate(const FwEvent& e) {
    // The progress is used directly as the horizontal scale: 0.25 draws the bar at a quarter of
    // its full width.
    if (auto bar = progressBar()) bar->setScaleX(e.data.get("progress").toNumber());
}

void DownloadRoomPacksPopup::onLoadingComplete(const FwEvent&) {
    unsubscribe();
    hide();
}

// One finished pack changes nothing here; the window closes only on the event for the whole set.
void DownloadRoomPacksPopup::onPackLoaded(const FwEvent&) {}

void DownloadRoomPacksPopup::onPackError(const FwEvent&) { onError(); }

void DownloadRoomPacksPopup::onLoadingError(const FwEvent&) { onError(); }

// A failed pack ends the whole attempt. Unsubscribing comes first, so that further error events,
// including any raised by stopLoading(), do not bring up a second message.
void DownloadRoomPacksPopup::onError() {
    unsubscribe();
    Message::showMessage(Locale::T("failedToLoadData"), Locale::T("error"));
    if (auto loading = part("loadingProgress")) loading->setVisible(false);
    if (auto buttons = part("buttons")) buttons->setVisible(true);
    AssetsPacksManager::stopLoading();
}
