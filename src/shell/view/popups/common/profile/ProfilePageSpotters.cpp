/*
 * Fills the spotters page with the own player's daub and bingo counts, wires its two buy buttons
 * and swaps the page for an unlock notice while the player's level is too low. initialize moves
 * the art into the Profile popup's root, when there is one, and sets the labels and counts. show
 * comes after it: it sets the button look, wires the taps, reads the counts again and applies the
 * lock.
 */
#include "view/popups/common/profile/ProfilePageSpotters.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/user/FwUserItem.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/vector/Container.h"
#include "rt/vector/Sprite.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileLinks.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfilePageSpotters::QUALIFIED_NAME, &ProfilePageSpotters::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;
}  // namespace

// Reads the inventory of Framework::user(), not of Profile::currentUser, so the counts don't
// depend on whose profile is open.
int ProfilePageSpotters::spotters(const std::string& kind) {
    const FwUserItem* item = Framework::user().items().getItemByCodeAndSubcode("spotter", kind);
    return item ? static_cast<int>(item->amount()) : 0;
}

ProfilePageSpotters::ProfilePageSpotters(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

DisplayObjectPtr ProfilePageSpotters::part(const std::string& name) const { return DialogArt::find(MC.list, name); }

void ProfilePageSpotters::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    // initialize may bring new art whose buttons have no tap handlers yet, so the next show has to
    // wire them.
    wired_ = false;
    if (!MC.list) return;
    auto profile = Profile::getInstance();
    if (auto* root = profile ? dynamic_cast<Container*>(profile->MC.list.get()) : nullptr) root->addChild(MC.list);
    DialogArt::setMouse(part("countDaub"), false);
    DialogArt::setMouse(part("countBingo"), false);
    for (const char* name : {"txtDaub", "txtDaubColor"}) DialogArt::applyText(part(name), Locale::T("daubSpotters"));
    for (const char* name : {"txtBingo", "txtBingoColor"}) DialogArt::applyText(part(name), Locale::T("bingoSpotters"));
    updateCounters();
}

void ProfilePageSpotters::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    DialogArt::show(part("pageSpotters"), true);
    // No current user counts as the own profile. On another player's profile the buttons lose
    // their hand cursor and button look.
    const bool own = !Profile::currentUser || Profile::currentUser == Framework::sharedUser();
    for (const char* name : {"btnDaub", "btnBingo"}) {
        auto* button = dynamic_cast<rt::vector::Sprite*>(part(name).get());
        if (!button) continue;
        button->setUseHandCursor(own);
        button->setButtonMode(own);
    }
    // The flag keeps repeated shows from adding a second handler, which would open the purchase
    // twice for one tap.
    if (own && !wired_) {
        wired_ = true;
        for (const char* kind : {"daub", "bingo"}) {
            const std::string item = kind;
            DialogArt::tap(part(item == "daub" ? "btnDaub" : "btnBingo"),
                           [item] { ProfileLinks::get().showBuySpotters(item); });
        }
    }
    updateCounters();
    applyLock();
}

// Sets both groups of parts on each call, the page's content and the unlock notice, so a level
// gained between two shows flips the page without a rebuild.
void ProfilePageSpotters::applyLock() {
    const rt::Value setting = Settings::getSetting("UNLOCK_LEVEL_SPOTTERS");
    // The bound is strict: with a setting of 10, level 9 is locked and level 10 is open. A setting
    // that is neither a number nor a string locks nothing.
    const bool locked =
        setting.isNumber() || setting.isString() ? setting.toNumber() > Framework::user().level() : false;
    for (const char* name : {"otherMC", "txtDaub", "txtDaubColor", "txtBingo", "txtBingoColor", "txtBaubSpottersNotify",
                             "txtBingoSpottersNotify", "countDaub", "countBingo", "btnDaub", "btnBingo"})
        DialogArt::show(part(name), !locked);
    for (const char* name : {"txtUnlockFromLevel", "txtUnlockFromLevelColor"}) {
        DialogArt::show(part(name), locked);
        if (locked) DialogArt::applyText(part(name), StringUtils::substitute(Locale::T("unlockFromLevel"), {setting}));
    }
}

void ProfilePageSpotters::updateCounters() {
    if (!MC.list) return;
    DialogArt::applyText(part("countDaub"), std::to_string(spotters("daub")));
    DialogArt::applyText(part("countBingo"), std::to_string(spotters("bingo")));
}
