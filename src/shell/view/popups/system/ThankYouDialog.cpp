/*
 * Shows the thanks after a rating and decides which way the rating is reported. The done and close
 * buttons both run clickClose, which posts a report and hides; the send button hands the same
 * dialog data to the support dialog and posts nothing here. The vote is read from dialogData at
 * each use, so no copy is kept.
 */
#include "view/popups/system/ThankYouDialog.h"

#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/UIContainerData.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/system/SupportReport.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ThankYouDialog::QUALIFIED_NAME, &ThankYouDialog::instance};

namespace {
constexpr const char* SYMBOL = "Popup_dialog_ThankYouDialog";
}

ThankYouDialog::ThankYouDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME, false, "", "") { sourceClasses = {SYMBOL}; }

// Without dialog data the vote counts as 0.
int ThankYouDialog::rate() const {
    return dialogData ? static_cast<int>(dialogData->object.get("rate").toNumber()) : 0;
}

void ThankYouDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    // The button handlers get a weak reference, so they don't keep the dialog alive.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = whileAlive<ThankYouDialog>(weak);
    DialogArt::tap(look->getChildByName("doneBtn"), with(&ThankYouDialog::clickClose));
    DialogArt::tap(look->getChildByName("closeBtn"), with(&ThankYouDialog::clickClose));
    DialogArt::tap(look->getChildByName("sendBtn"), with(&ThankYouDialog::openSuppClick));
    // The captions take no mouse input of their own.
    for (const char* label : {"doneTf", "sendTf"})
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName(label).get()))
            t->setMouseEnabled(false);
}

// A vote of 3 gives the message "Player rated 3 stars" and the field rate 3; no e-mail is sent.
void ThankYouDialog::send() {
    const int vote = rate();
    SupportReport::post(SupportReport::make("Player rated " + std::to_string(vote) + " stars", std::nullopt, vote));
}

void ThankYouDialog::clickClose() {
    send();
    hide();
}

void ThankYouDialog::openSuppClick() {
    PopupManager::showPopup(SUPPORT_DIALOG, dialogData, true);
    hide();
}
