/*
 * Turns two fixed lists of class names into tables of entries that can make their dialogs on
 * demand. Each row passes through entryOf, which picks its maker: one that gives nothing, a
 * placeholder, the joined maker, or the joined maker behind a variant install. That choice is
 * taken once, when a table is first asked for, and building a table makes no dialog. The classes
 * must therefore have joined DialogClasses before the first call of dialogList, popupRegistrations
 * or find. The tables are function statics, so the references and entry pointers handed out stay
 * valid while the program runs.
 */
#include "view/gui/lobby/LobbyDialogs.h"

#include "ProductVariants.h"
#include "engine/display/DialogClasses.h"
#include "view/gui/lobby/PlaceholderDialog.h"

namespace {

enum class Kind {
    dialog,
    // Its product variant is registered before the instance is made.
    withVariant,
    // A room panel that gives no instance in this product: nothing is made, and that is no fault.
    switchedOff,
};

// A bare name in braces fills this aggregate, so a row without a second value is a plain dialog.
// The pointer refers to a string literal, which entryOf copies into a std::string.
struct Row {
    const char* qualifiedName;
    Kind kind = Kind::dialog;
};

// A row's entry: the maker its class joined with (DialogClasses), else a placeholder under its name.
LobbyDialogs::Entry entryOf(const Row& row) {
    const std::string name = row.qualifiedName;
    // Tested before the class lookup, so a room panel gives null even if its class has joined. The
    // last two values are built = false and givesNone = true, which lets a caller tell this null
    // from a failed making.
    if (row.kind == Kind::switchedOff) return {name, [] { return UIContainer::Ptr(); }, false, true};
    // Looked up here and not inside the maker, so a class that joins after the table is built
    // keeps its placeholder for the rest of the run.
    const DialogClasses::Maker* joined = DialogClasses::find(name);
    // Here built stays false. A withVariant row whose class has not joined ends here too, so no
    // variant is installed for a placeholder.
    if (!joined) return {name, [name] { return PlaceholderDialog::getInstance(name); }};
    if (row.kind == Kind::withVariant)
        return {name,
                [name, make = *joined] {
                    // Runs on each call of the entry, not just the first, and ahead of the maker,
                    // because the variant has to be in place when the instance is made.
                    ProductVariants::install(name);
                    return make();
                },
                true};
    return {name, *joined, true};
}

// Keeps the order of the rows and drops no duplicates, so a class listed twice yields two entries
// with the same maker.
std::vector<LobbyDialogs::Entry> entriesOf(std::initializer_list<Row> rows) {
    std::vector<LobbyDialogs::Entry> out;
    for (const Row& row : rows) out.push_back(entryOf(row));
    return out;
}

}  // namespace

const std::vector<LobbyDialogs::Entry>& LobbyDialogs::dialogList() {
    // NotEnoughCreditsDialog stands in this list twice and both entries reach the same class, so
    // code that walks the list must accept an instance it has already met.
    static const std::vector<Entry> list = entriesOf({
        {"view.popups.common::VIPDialog"},
        {"view.popups.common::DownloadSlotDialog"},
        {"view.popups.common.kassa::ShopDialog"},
        {"view.popups.game.slots::SpinTestDialog"},
        {"view.popups.game.slots::SpinResultTestDialog"},
        {"view.popups.common::UnlockNewGameDialog"},
        {"view.popups.common::NewGameUnlockedDialog"},
        {"Dialogs::WheelOfFortuneDialogSB"},
        {"view.popups.common::MoneyBoxDialog"},
        {"view.popups.game.slots::FreespinsStartDialogSB"},
        {"view.popups.game.slots::FreespinsResultDialogSB"},
        {"view.popups.game.slots::GameUnlockedDialogSB"},
        {"view.gui.common::BackgroundEars"},
        {"view.popups.common::WelcomeDialog"},
        {"view.popups.system::ReconnectDialog"},
        {"view.gui.common::AnimationsPrimary"},
        {"view.gui.common::AnimationsPopups"},
        {"view.gui.common::FullScreenBackground"},
        {"view.gui.game::CounterPanel", Kind::switchedOff},
        {"view.gui.game::ChatDialog", Kind::switchedOff},
        {"view.gui.game::WinnersPanel", Kind::switchedOff},
        {"view.popups.common::NotEnoughCreditsDialog"},
        {"view.popups.system::SupportDialog", Kind::withVariant},
        {"view.gui.game::GamePanelsCaller", Kind::switchedOff},
        {"view.popups.common::FriendsPopup"},
        {"view.popups.common::InviteFriends"},
        {"view.popups.common::RewardsDialog"},
        {"view.popups.common::RewardsFirstBuyDialog"},
        {"view.popups.common::UserInfoPopup"},
        {"view.popups.common::GiftCenterDialog", Kind::withVariant},
        {"view.popups.common::BuyRoomDialog"},
        {"view.popups.system::GameUpdatingDialog"},
        {"view.popups.system::GameRequestTimeoutDialog"},
        {"view.popups.common::GotCollectionDialog"},
        {"view.popups.common.kassa::Kassa", Kind::withVariant},
        {"view.popups.common.kassa::KassaGift"},
        {"view.popups.system::PanelSettings"},
        {"view.popups.common::CongratulationDialog"},
        {"view.popups.system::SetupFlagConfirmDialog"},
        {"view.popups.system::MobilePaymentsDialog"},
        {"view.popups.game::NewRoomDialog"},
        {"view.popups.common.profile::Profile"},
        {"view.gui.common.statusbar::HintDialog", Kind::withVariant},
        {"view.popups.common::ChooseCountry"},
        {"view.popups.common.profile::ProfileEditDialog"},
        {"view.gui.common.statusbar::MenuStatusBarDialog"},
        {"view.popups.common::BuyDoneDialog", Kind::withVariant},
        {"view.popups.common::BuyFailedDialog"},
        {"view.popups.common::InformationPopup"},
        {"view.popups.common.profile::ProfilePageBoosters"},
        {"view.popups.common.profile::ProfilePageCollection", Kind::withVariant},
        {"view.popups.common.profile::ProfileOtherPage"},
        {"view.popups.common.profile::ProfilePageSpotters"},
        {"view.popups.common.profile::ProfilePageFriends"},
        {"view.popups.common.profile::ProfileCollectionPuzzle"},
        {"view.popups.common::EpisodeCompleteDialog"},
        {"view.popups.common::ReturnGameDialog"},
        {"view.popups.system::ChooseLanguageDialog"},
        {"view.popups.system::ScreenshotDialog"},
        {"view.popups.common::DownloadRoomPacksPopup"},
        {"view.popups.common::FreeCreditsDialog"},
        {"view.popups.common::BuySpottersDialog"},
        {"view.popups.common::ExcellentDialog"},
        {"view.gui.common::GamePreloader"},
        {"view.popups.system::PermissionsJoinFriendsDialog"},
        {"view.popups.system::PermissionsShareFriendsDialog"},
        {"view.popups.system::PermissionsTimeForUpdateDialog"},
        {"view.popups.common.leaderboard::LeaderBoard"},
        {"view.popups.common.leaderboard::TopNations"},
        {"view.popups.common.leaderboard::TopBingos"},
        {"view.popups.common.leaderboard::LeaguesInfoDialog"},
        {"view.popups.common.leaderboard::FriendsInfoDialog"},
        {"view.popups.common.leaderboard::CountryInfoDialog"},
        {"view.popups.common.leaderboard::NationsInfoDialog"},
        {"view.popups.common.leaderboard::WorldInfoDialog"},
        {"view.popups.common::NotEnoughCreditsDialog"},
    });
    return list;
}

// A class marked withVariant carries the mark in both tables, as SupportDialog, GiftCenterDialog
// and Kassa do: each entry installs the variant by itself, and an unmarked row would make the
// instance without that step. No row here is switchedOff.
const std::vector<LobbyDialogs::Entry>& LobbyDialogs::popupRegistrations() {
    static const std::vector<Entry> list = entriesOf({
        {"view.popups.common::TournamentWinDialog"},
        {"view.popups.common::VIPDialog"},
        {"view.popups.common::DownloadSlotDialog"},
        {"view.popups.common.kassa::ShopDialog"},
        {"view.popups.game.slots::SpinTestDialog"},
        {"view.popups.game.slots::SpinResultTestDialog"},
        {"view.popups.common::UnlockNewGameDialog"},
        {"view.popups.common::NewGameUnlockedDialog"},
        {"view.popups.game.slots::GameUnlockedDialogSB"},
        {"Dialogs::WheelOfFortuneDialogSB"},
        {"view.popups.common::MoneyBoxDialog"},
        {"view.popups.game.slots::FreespinsStartDialogSB"},
        {"view.popups.game.slots::FreespinsResultDialogSB"},
        {"view.popups.common::WelcomeDialog"},
        {"view.popups.system::ReconnectDialog"},
        {"view.popups.common::GiftCenterDialog", Kind::withVariant},
        {"view.popups.system::PanelSettings"},
        {"view.popups.game::Patterns"},
        {"view.popups.game::NewRoomDialog"},
        {"view.popups.common::GotCollectionDialog"},
        {"view.popups.common::NotEnoughCreditsDialog"},
        {"view.popups.system::GameUpdatingDialog"},
        {"view.popups.system::GameRequestTimeoutDialog"},
        {"view.popups.system::SupportDialog", Kind::withVariant},
        {"view.popups.common::FriendsPopup"},
        {"view.popups.common::InviteFriends"},
        {"view.popups.common::CongratulationDialog"},
        {"view.popups.system::SetupFlagConfirmDialog"},
        {"view.popups.common::FreeCreditsDialog"},
        {"view.popups.common::RewardsDialog"},
        {"view.popups.common::RewardsFirstBuyDialog"},
        {"view.popups.common::ChooseCountry"},
        {"view.popups.common.profile::Profile"},
        {"view.gui.common.statusbar::MenuStatusBarDialog"},
        {"view.popups.system::MobilePaymentsDialog"},
        {"view.popups.common.kassa::Kassa", Kind::withVariant},
        {"view.popups.common.kassa::KassaGift"},
        {"view.popups.common.profile::ProfileEditDialog"},
        {"view.popups.common.profile::ProfileCollectionPuzzle"},
        {"view.popups.common::EpisodeCompleteDialog"},
        {"view.popups.system::ChooseLanguageDialog"},
        {"view.popups.common::DownloadRoomPacksPopup"},
        {"view.popups.common::BuyRoomDialog"},
        {"view.popups.common::BuySpottersDialog"},
        {"view.popups.system::DoubleReloadDialog", Kind::withVariant},
        {"view.popups.system::FacebookReloginDialog"},
        {"view.popups.common::ExcellentDialog"},
        {"view.popups.common.leaderboard::LeaderBoard"},
        {"view.popups.common.leaderboard::TopNations"},
        {"view.popups.common.leaderboard::TopBingos"},
        {"view.popups.common.leaderboard::LeaguesInfoDialog"},
        {"view.popups.common.leaderboard::FriendsInfoDialog"},
        {"view.popups.common.leaderboard::CountryInfoDialog"},
        {"view.popups.common.leaderboard::WorldInfoDialog"},
        {"view.popups.common.leaderboard::NationsInfoDialog"},
        {"view.popups.system::ThankYouDialog"},
    });
    return list;
}

// Compares the full name, so "view.popups.common::VIPDialog" is found and "VIPDialog" gives null.
// A name in both tables gives its entry from dialogList, and a name listed twice gives the earlier
// one. TournamentWinDialog, which only the second table has, is found on the second pass.
const LobbyDialogs::Entry* LobbyDialogs::find(const std::string& qualifiedName) {
    // Taking both addresses builds both tables on the first search, even when the first one holds
    // the name.
    for (const auto* table : {&dialogList(), &popupRegistrations()})
        for (const auto& e : *table)
            if (e.qualifiedName == qualifiedName) return &e;
    // Null means the name is in neither table; a switched-off panel does give an entry, and it is
    // that entry's instance that is null.
    return nullptr;
}
