/*
 * Wires the three tiles to their boards, writes their labels and, with the leaderboards enabled,
 * loads the popups a tile may open. A click goes through a weakly held handler to openPlayers or
 * onNations, which shows the board first and then runs askForFlag. The players board serves two
 * tiles and learns which one was used from the subtype set on its shared instance.
 */
#include "view/popups/common/leaderboard/LeaderBoard.h"

#include "Framework.h"
#include "engine/classes/Countries.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/Friends.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/TopBingos.h"
#include "view/popups/common/leaderboard/TopNations.h"
#include "view/popups/system/SetupFlagConfirmDialog.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{LeaderBoard::QUALIFIED_NAME, &LeaderBoard::instance};

void LeaderBoard::initialize(const rt::vector::DisplayObjectPtr& mc,
                             const std::shared_ptr<rt::vector::Container>& customSprite) {
    LeaderboardPopup::initialize(mc, customSprite);
    if (!MC.list) return;
    // Administrators get working tiles even with the setting off; the same flag hides "soon" and
    // decides whether a tile gets its click handler.
    const bool open = Settings::LEADERBOARD_ENABLED || FwUser::own().isAdmin();
    // The order must match the tile numbers: index 1 is "top2" and so nations. The label names
    // further down follow the same order.
    void (LeaderBoard::*handlers[])() = {&LeaderBoard::onWinnings, &LeaderBoard::onNations, &LeaderBoard::onBingos};
    for (int i = 0; i < 3; ++i) {
        const std::string tile = "top" + std::to_string(i + 1);
        if (auto soon = part(tile + "/soon")) soon->setVisible(!open);
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(part(tile).get())) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
            // Makes the tile itself the target of a tap instead of the labels inside it.
            s->setMouseChildren(false);
        }
        if (open) button(tile, bound(handlers[i]));
    }
    if (auto closed = part("btnClosed"))
        MouseManager::addDefaultMouseListenersForButton(closed, {rt::vector::MouseEvent::CLICK});

    twin("title", Locale::T("leaderboard"));
    const char* names[] = {"winnings", "nations", "bingos"};
    for (int i = 0; i < 3; ++i) {
        const auto tile = part("top" + std::to_string(i + 1));
        twin(tile, "txt", Locale::T(names[i]));
        twin(tile, "top", Locale::T("top"));
    }
    // Tests the setting alone, not open, so an administrator gets no early loading while the
    // boards are switched off.
    if (Settings::LEADERBOARD_ENABLED) {
        TopBingos::getInstance()->load();
        TopNations::getInstance()->load();
        SetupFlagConfirmDialog::getInstance()->load();
    }
}

void LeaderBoard::openPlayers(const char* subtype) {
    // The friends circle's request lists the ids of these friends, so they are asked for before
    // the players board is shown.
    if (!Friends::friendsLoaded) Friends::loadFriendsInfo();
    // Has to be set before showPopup, as the same instance shows either credits or bingos.
    TopBingos::getInstance()->subtype = subtype;
    PopupManager::showPopup(TopBingos::QUALIFIED_NAME);
    askForFlag();
}

void LeaderBoard::onWinnings() { openPlayers(TopBingos::CREDITS); }
void LeaderBoard::onBingos() { openPlayers(TopBingos::BINGOS); }

void LeaderBoard::onNations() {
    PopupManager::showPopup(TopNations::QUALIFIED_NAME);
    askForFlag();
}

void LeaderBoard::askForFlag() {
    if (Framework::user().gameCountry() == Countries::defaultCountry() || LeaderboardsController::simulation())
        PopupManager::showPopup(SetupFlagConfirmDialog::QUALIFIED_NAME);
}
