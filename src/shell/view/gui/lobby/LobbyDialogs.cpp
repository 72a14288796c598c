#include "view/gui/lobby/LobbyDialogs.h"

#include <type_traits>

#include "Dialogs/WheelOfFortuneDialogSB.h"
#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/common/AnimationsPrimary.h"
#include "view/gui/common/BackgroundEars.h"
#include "view/gui/common/FullScreenBackground.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/common/statusbar/HintDialog.h"
#include "view/gui/common/statusbar/MenuStatusBarDialog.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/BuyFailedDialog.h"
#include "view/popups/common/BuyRoomDialog.h"
#include "view/popups/common/BuySpottersDialog.h"
#include "view/popups/common/ChooseCountry.h"
#include "view/popups/common/CongratulationDialog.h"
#include "view/popups/common/DownloadRoomPacksPopup.h"
#include "view/popups/common/DownloadSlotDialog.h"
#include "view/popups/common/EpisodeCompleteDialog.h"
#include "view/popups/common/ExcellentDialog.h"
#include "view/popups/common/FreeCreditsDialog.h"
#include "view/popups/common/FriendsPopup.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/common/GotCollectionDialog.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/common/MoneyBoxDialog.h"
#include "view/popups/common/NewGameUnlockedDialog.h"
#include "view/popups/common/NotEnoughCreditsDialog.h"
#include "view/popups/common/ReturnGameDialog.h"
#include "view/popups/common/RewardsFirstBuyDialog.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "view/popups/common/UnlockNewGameDialog.h"
#include "view/popups/common/UserInfoPopup.h"
#include "view/popups/common/VIPDialog.h"
#include "view/popups/common/WelcomeDialog.h"
#include "view/popups/common/kassa/Kassa.h"
#include "view/popups/common/kassa/KassaGift.h"
#include "view/popups/common/kassa/ShopDialog.h"
#include "view/popups/common/leaderboard/CountryInfoDialog.h"
#include "view/popups/common/leaderboard/FriendsInfoDialog.h"
#include "view/popups/common/leaderboard/LeaderBoard.h"
#include "view/popups/common/leaderboard/LeaguesInfoDialog.h"
#include "view/popups/common/leaderboard/NationsInfoDialog.h"
#include "view/popups/common/leaderboard/TopBingos.h"
#include "view/popups/common/leaderboard/TopNations.h"
#include "view/popups/common/leaderboard/WorldInfoDialog.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"
#include "view/popups/common/profile/ProfileEditDialog.h"
#include "view/popups/common/profile/ProfileOtherPage.h"
#include "view/popups/common/profile/ProfilePageBoosters.h"
#include "view/popups/common/profile/ProfilePageCollection.h"
#include "view/popups/common/profile/ProfilePageFriends.h"
#include "view/popups/common/profile/ProfilePageSpotters.h"
#include "view/popups/game/slots/FreespinsResultDialogSB.h"
#include "view/popups/game/slots/FreespinsStartDialogSB.h"
#include "view/popups/game/slots/GameUnlockedDialogSB.h"
#include "view/popups/game/slots/NewRoomDialog.h"
#include "view/popups/game/slots/Patterns.h"
#include "view/popups/game/slots/RewardsDialog.h"
#include "view/popups/game/slots/SpinResultTestDialog.h"
#include "view/popups/game/slots/SpinTestDialog.h"
#include "view/popups/system/ChooseLanguageDialog.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/FacebookReloginDialog.h"
#include "view/popups/system/GameRequestTimeoutDialog.h"
#include "view/popups/system/GameUpdatingDialog.h"
#include "view/popups/system/MobilePaymentsDialog.h"
#include "view/popups/system/PanelSettings.h"
#include "view/popups/system/PermissionsJoinFriendsDialog.h"
#include "view/popups/system/PermissionsShareFriendsDialog.h"
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"
#include "view/popups/system/ReconnectDialog.h"
#include "view/popups/system/ScreenshotDialog.h"
#include "view/popups/system/SetupFlagConfirmDialog.h"
#include "view/popups/system/SupportDialog.h"
#include "view/popups/system/ThankYouDialog.h"

namespace {

template <class T>
LobbyDialogs::Entry real() {
    if constexpr (std::is_base_of_v<UIContainerSB, T>)
        return {T::QUALIFIED_NAME, [] { return UIContainer::Ptr(UIContainerSB::getInstance<T>()); }, true};
    else
        return {T::QUALIFIED_NAME, [] { return UIContainer::Ptr(UIContainer::getInstance<T>()); }, true};
}

// A dialog whose product variant comes with its class.
template <class T>
LobbyDialogs::Entry withVariant() {
    return {T::QUALIFIED_NAME,
            [] {
                T::install();
                return UIContainer::Ptr(T::getInstance());
            },
            true};
}

// The menu is registered under its base's name; the touch variant is the instance.
LobbyDialogs::Entry menu() {
    return {MenuStatusBarDialog::QUALIFIED_NAME, [] { return UIContainer::Ptr(MenuStatusBarDialog::getInstance()); },
            true};
}

// A room panel that gives no instance in this product: nothing is made, and that is no fault.
LobbyDialogs::Entry switchedOff(const char* qualifiedName) {
    return {qualifiedName, [] { return UIContainer::Ptr(); }, false, true};
}

}  // namespace

const std::vector<LobbyDialogs::Entry>& LobbyDialogs::dialogList() {
    static const std::vector<Entry> list{
        real<VIPDialog>(),
        real<DownloadSlotDialog>(),
        real<ShopDialog>(),
        real<SpinTestDialog>(),
        real<SpinResultTestDialog>(),
        real<UnlockNewGameDialog>(),
        real<NewGameUnlockedDialog>(),
        real<WheelOfFortuneDialogSB>(),
        real<MoneyBoxDialog>(),
        real<FreespinsStartDialogSB>(),
        real<FreespinsResultDialogSB>(),
        real<GameUnlockedDialogSB>(),
        real<BackgroundEars>(),
        real<WelcomeDialog>(),
        real<ReconnectDialog>(),
        real<AnimationsPrimary>(),
        real<AnimationsPopups>(),
        real<FullScreenBackground>(),
        switchedOff("view.gui.game::CounterPanel"),
        switchedOff("view.gui.game::ChatDialog"),
        switchedOff("view.gui.game::WinnersPanel"),
        real<NotEnoughCreditsDialog>(),
        withVariant<SupportDialog>(),
        switchedOff("view.gui.game::GamePanelsCaller"),
        real<FriendsPopup>(),
        real<InviteFriends>(),
        real<RewardsDialog>(),
        real<RewardsFirstBuyDialog>(),
        real<UserInfoPopup>(),
        withVariant<GiftCenterDialog>(),
        real<BuyRoomDialog>(),
        real<GameUpdatingDialog>(),
        real<GameRequestTimeoutDialog>(),
        real<GotCollectionDialog>(),
        withVariant<Kassa>(),
        real<KassaGift>(),
        real<PanelSettings>(),
        real<CongratulationDialog>(),
        real<SetupFlagConfirmDialog>(),
        real<MobilePaymentsDialog>(),
        real<NewRoomDialog>(),
        real<Profile>(),
        withVariant<HintDialog>(),
        real<ChooseCountry>(),
        real<ProfileEditDialog>(),
        menu(),
        withVariant<BuyDoneDialog>(),
        real<BuyFailedDialog>(),
        real<InformationPopup>(),
        real<ProfilePageBoosters>(),
        withVariant<ProfilePageCollection>(),
        real<ProfileOtherPage>(),
        real<ProfilePageSpotters>(),
        real<ProfilePageFriends>(),
        real<ProfileCollectionPuzzle>(),
        real<EpisodeCompleteDialog>(),
        real<ReturnGameDialog>(),
        real<ChooseLanguageDialog>(),
        real<ScreenshotDialog>(),
        real<DownloadRoomPacksPopup>(),
        real<FreeCreditsDialog>(),
        real<BuySpottersDialog>(),
        real<ExcellentDialog>(),
        real<GamePreloader>(),
        real<PermissionsJoinFriendsDialog>(),
        real<PermissionsShareFriendsDialog>(),
        real<PermissionsTimeForUpdateDialog>(),
        real<LeaderBoard>(),
        real<TopNations>(),
        real<TopBingos>(),
        real<LeaguesInfoDialog>(),
        real<FriendsInfoDialog>(),
        real<CountryInfoDialog>(),
        real<NationsInfoDialog>(),
        real<WorldInfoDialog>(),
        real<NotEnoughCreditsDialog>(),
    };
    return list;
}

const std::vector<LobbyDialogs::Entry>& LobbyDialogs::popupRegistrations() {
    static const std::vector<Entry> list{
        real<TournamentWinDialog>(),
        real<VIPDialog>(),
        real<DownloadSlotDialog>(),
        real<ShopDialog>(),
        real<SpinTestDialog>(),
        real<SpinResultTestDialog>(),
        real<UnlockNewGameDialog>(),
        real<NewGameUnlockedDialog>(),
        real<GameUnlockedDialogSB>(),
        real<WheelOfFortuneDialogSB>(),
        real<MoneyBoxDialog>(),
        real<FreespinsStartDialogSB>(),
        real<FreespinsResultDialogSB>(),
        real<WelcomeDialog>(),
        real<ReconnectDialog>(),
        withVariant<GiftCenterDialog>(),
        real<PanelSettings>(),
        real<Patterns>(),
        real<NewRoomDialog>(),
        real<GotCollectionDialog>(),
        real<NotEnoughCreditsDialog>(),
        real<GameUpdatingDialog>(),
        real<GameRequestTimeoutDialog>(),
        withVariant<SupportDialog>(),
        real<FriendsPopup>(),
        real<InviteFriends>(),
        real<CongratulationDialog>(),
        real<SetupFlagConfirmDialog>(),
        real<FreeCreditsDialog>(),
        real<RewardsDialog>(),
        real<RewardsFirstBuyDialog>(),
        real<ChooseCountry>(),
        real<Profile>(),
        menu(),
        real<MobilePaymentsDialog>(),
        withVariant<Kassa>(),
        real<KassaGift>(),
        real<ProfileEditDialog>(),
        real<ProfileCollectionPuzzle>(),
        real<EpisodeCompleteDialog>(),
        real<ChooseLanguageDialog>(),
        real<DownloadRoomPacksPopup>(),
        real<BuyRoomDialog>(),
        real<BuySpottersDialog>(),
        // Its product variant comes with its class.
        {DoubleReloadDialog::QUALIFIED_NAME,
         [] {
             DoubleReloadDialog::install();
             return UIContainer::Ptr(DoubleReloadDialog::getInstance());
         },
         true},
        real<FacebookReloginDialog>(),
        real<ExcellentDialog>(),
        real<LeaderBoard>(),
        real<TopNations>(),
        real<TopBingos>(),
        real<LeaguesInfoDialog>(),
        real<FriendsInfoDialog>(),
        real<CountryInfoDialog>(),
        real<WorldInfoDialog>(),
        real<NationsInfoDialog>(),
        real<ThankYouDialog>(),
    };
    return list;
}

const LobbyDialogs::Entry* LobbyDialogs::find(const std::string& qualifiedName) {
    for (const auto* table : {&dialogList(), &popupRegistrations()})
        for (const auto& e : *table)
            if (e.qualifiedName == qualifiedName) return &e;
    return nullptr;
}
