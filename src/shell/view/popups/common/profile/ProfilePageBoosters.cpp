/*
 * Shows a player's boosters on a page inside the profile popup and leads to the cashier for more.
 * initialize hangs the clip into the popup and wires the buy button, and show decides whether that
 * button appears. createProfilePowerUps is a separate step that fills the counts, so it has to be
 * called again when the shown player or the amounts change.
 */
#include "view/popups/common/profile/ProfilePageBoosters.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/FwUserBingoBooster.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/SetupTables.h"
#include "rt/vector/Container.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileLinks.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfilePageBoosters::QUALIFIED_NAME, &ProfilePageBoosters::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// No current user means the own one. The comparison is by object, not by id, so a second User
// object for the same player would count as somebody else.
bool showsOwnPlayer() { return !Profile::currentUser || Profile::currentUser == Framework::sharedUser(); }
}  // namespace

ProfilePageBoosters::ProfilePageBoosters(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

DisplayObjectPtr ProfilePageBoosters::part(const std::string& name) const { return DialogArt::find(MC.list, name); }

void ProfilePageBoosters::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    auto profile = Profile::getInstance();
    if (auto* root = profile ? dynamic_cast<Container*>(profile->MC.list.get()) : nullptr) root->addChild(MC.list);
    // The captions let taps through to the buy button.
    DialogArt::setMouse(part("txtBuyBoosters"), false);
    DialogArt::setMouse(part("txtBuyBoostersColor"), false);
    // Held weakly, so the button's handler doesn't keep the page alive.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    DialogArt::tap(part("btnBuyBoosters"), [weak] {
        if (auto self = std::static_pointer_cast<ProfilePageBoosters>(weak.lock())) self->buyBoosters();
    });
}

void ProfilePageBoosters::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    DialogArt::show(part("pageBoosters"), true);
    // Read again at each show, as the same page serves different players.
    const bool own = showsOwnPlayer();
    for (const char* name : {"btnBuyBoosters", "txtBuyBoosters", "txtBuyBoostersColor"})
        DialogArt::show(part(name), own);
}

void ProfilePageBoosters::buyBoosters() {
    ProfileLinks::get().updateKassa("boosters");
    Statistic::registerDepositRequestElementCode(DEPOSIT_ORIGIN);
}

// Works in two passes: the first sets each kind's counter to 0, the second writes the amounts the
// player has. Kinds the player has none of therefore show 0 and not the previous player's number.
void ProfilePageBoosters::createProfilePowerUps() {
    powerUps_.clear();
    auto page = part("pageBoosters");
    if (!page) return;
    for (const rt::Value& kind : SetupTables::rows(CommonVariables::PowerUps)) {
        if (!kind.isObject()) continue;
        // Clips are found by id: the kind with id 3 belongs to "mcPowerUp3". A kind without a clip
        // is skipped and gets no entry in powerUps_.
        auto clip = DialogArt::child(page, "mcPowerUp" + kind.get("id").toString());
        if (!clip) continue;
        const std::string code = kind.get("code").toString();
        powerUps_.push_back({clip, code, clip->x(), clip->y()});
        DialogArt::applyText(DialogArt::child(DialogArt::child(clip, "countMC"), "counter"), "0");
        DialogArt::applyText(DialogArt::child(clip, "txt_name"), Locale::T("powerup_" + code + "_title"));
        DialogArt::show(DialogArt::child(clip, "chance"), false);
    }
    // Falls back to the own player, in line with showsOwnPlayer.
    const std::shared_ptr<User> shown = Profile::currentUser ? Profile::currentUser : Framework::sharedUser();
    if (!shown) return;
    for (const auto& booster : shown->bingoBoosters().list) {
        if (!booster) continue;
        // Matched by the same clip name as above; a booster the page has no clip for is passed
        // over.
        auto clip = DialogArt::child(page, "mcPowerUp" + std::to_string(booster->id()));
        if (clip)
            DialogArt::applyText(DialogArt::child(DialogArt::child(clip, "countMC"), "counter"),
                                 std::to_string(booster->amount()));
    }
}
