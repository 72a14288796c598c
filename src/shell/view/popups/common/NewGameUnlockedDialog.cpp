/*
 * Fills the popup for a newly unlocked machine and carries out the player's choice. The machine is
 * not passed in: both the picture and the Yes button read it from the hall registry at the moment
 * they need it, so it must be set there before the popup is initialized and still be there at the
 * click.
 */
#include "view/popups/common/NewGameUnlockedDialog.h"

#include <string_view>

#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "model/game/slots/HallManager.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{NewGameUnlockedDialog::QUALIFIED_NAME, &NewGameUnlockedDialog::instance};

// The hall registry asks the popup queue for this dialog by that name.
static_assert(std::string_view(HallManager::UNLOCKED_DIALOG) == NewGameUnlockedDialog::QUALIFIED_NAME);

namespace {
// An injected registry wins over the facade's. The result may be null, so the callers check it.
HallManager* registry() { return NewGameUnlockedDialog::halls ? NewGameUnlockedDialog::halls : GameFacade::halls(); }

void resetHalls() { NewGameUnlockedDialog::halls = nullptr; }
// Ties the static pointer to the shared reset, so that an injected registry does not outlive it.
const rt::StaticState::Join joinReset{"NewGameUnlockedDialog", &resetHalls};

void noTouch(rt::vector::Container& look, const char* name) {
    if (auto* o = dynamic_cast<rt::vector::InteractiveObject*>(look.getChildByName(name).get()))
        o->setMouseEnabled(false);
}
}  // namespace

NewGameUnlockedDialog::NewGameUnlockedDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {}

void NewGameUnlockedDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                       const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto look = std::dynamic_pointer_cast<rt::vector::Container>(mc);
    if (!look) return;
    auto text = [&](const char* name, const std::string& token) {
        Locale::applyText(std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName(name)),
                          rt::Value(Locale::T(token)));
    };
    text("title", "slot_unlocked_title");
    text("text", "slot_unlocked_description");
    for (const char* name : {"yesText", "noText"}) noTouch(*look, name);
    // The clip is first stopped on frame 1, which remains when no machine is noted. Otherwise the
    // id is the frame number: id 7 shows frame 7.
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(look->getChildByName("slotContainer"))) {
        clip->gotoAndStop(1);
        HallManager* h = registry();
        if (h && h->lastUnlockedSlotForDialog) clip->gotoAndStop(h->lastUnlockedSlotForDialog->id());
    }
    pressButton(look->getChildByName("yesBtn"), &NewGameUnlockedDialog::yes);
    pressButton(look->getChildByName("noBtn"), &NewGameUnlockedDialog::no);
}

void NewGameUnlockedDialog::yes() {
    HallManager* h = registry();
    if (h && h->lastUnlockedSlotForDialog) {
        // tryToOpenSlot takes no argument, so the id has to be in openHallId before the call. With
        // no machine noted, Yes only closes the popup, as No does.
        HallManager::openHallId = h->lastUnlockedSlotForDialog->id();
        HallManager::tryToOpenSlot();
    }
    hide();
}

void NewGameUnlockedDialog::no() { hide(); }
