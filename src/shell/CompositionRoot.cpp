#include "CompositionRoot.h"

#include "engine/debug/Debug.h"
#include "framework/SeamList.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/FriendsPopup.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/common/UserInfoPopup.h"
#include "view/popups/common/kassa/Kassa.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/promos/AskForPromos.h"
#include "view/popups/promos/BoosterOffers.h"
#include "view/popups/promos/CrossPromos.h"
#include "view/popups/promos/ExclusiveStarterPackPromo.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"
#include "view/popups/promos/InviteChooseFriendsPromo.h"
#include "view/popups/promos/InvitePromos.h"
#include "view/popups/promos/MoneyBoxPromo.h"
#include "view/popups/promos/MultiPackOffers.h"
#include "view/popups/promos/NoticePromos.h"
#include "view/popups/promos/OutOfCreditsPromo.h"
#include "view/popups/promos/RatingPrompts.h"
#include "view/popups/promos/RewardsCollectFirstBuyPromo.h"
#include "view/popups/promos/SaleOffers.h"
#include "view/popups/promos/SocialPromos.h"
#include "view/popups/promos/SpecialOffers.h"
#include "view/popups/promos/SurveyPromo.h"
#include "view/popups/promos/VideoSpotsPromo.h"
#include "view/popups/promos/VipOffers.h"
#include "view/popups/promos/VipPromo.h"
#include "view/popups/promos/WheelDailyBonusPromo.h"
#include "view/popups/system/ChooseLanguageDialog.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/GameUpdatingDialog.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PermissionsJoinFriendsDialogTandrimo.h"
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"
#include "view/popups/system/SupportDialog.h"
#include "wiring/ApplicationWiring.h"
#include "wiring/BootWiring.h"
#include "wiring/CoreWiring.h"
#include "wiring/EconomyWiring.h"
#include "wiring/LobbyWiring.h"
#include "wiring/MachineWiring.h"
#include "wiring/PromotionsWiring.h"
#include "wiring/SocialWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {
// The product's dialogs, promotions and variants, named here so the program
// keeps them and registers its variants.
void registerClasses() {
    Message::install();
    DoubleReloadDialog::install();
    InformationPopup::install();
    OutOfCreditsPromo::join();
    WheelDailyBonusPromo::join();
    MoneyBoxPromo::join();
    VipPromo::join();
    VideoSpotsPromo::join();
    FirstTimeBuyerSpecialPromo::join();
    RewardsCollectFirstBuyPromo::join();
    ExclusiveStarterPackPromo::join();
    SpecialForAllPromo::join();
    SpecialForNonBuyersPromo::join();
    SpecialOffer30DaysPromo::join();
    SpecialForBuyers2Promo::join();
    ManualComboPackSimplePromo::join();
    LifeTimePromo::join();
    VipBecomePromo::join();
    FacebookOwnPromo::join();
    AskForPromo::join();
    InviteChooseFriendsPromo::join();
    InviteFriendsSlotsPromo::join();
    joinMultiPackOffers();
    joinSaleOffers();
    joinBoosterOffers();
    joinRatingPrompts();
    joinSurveyPromo();
    joinSocialPromos();
    joinCrossPromos();
    joinNoticePromos();
    GameUpdatingDialog::install();
    PermissionsTimeForUpdateDialog::install();
    SupportDialog::install();
    PermissionsJoinFriendsDialogTandrimo::install();
    ChooseLanguageDialog::install();
    Profile::install();
    BuyDoneDialog::install();
    Kassa::install();
    FriendsPopup::install();
    InviteFriends::install();
    UserInfoPopup::install();
    GiftCenterDialog::install();
}
}  // namespace

void CompositionRoot::wire(std::function<void()> createApplication) {
    // Lowest layer first; within the shell, each area after the ones it reaches.
    CoreWiring::wire();
    BootWiring::wire(std::move(createApplication));
    LobbyWiring::wire();
    SystemDialogsWiring::wire();
    MachineWiring::wire();
    ApplicationWiring::wire();
    PromotionsWiring::wire();
    EconomyWiring::wire();
    SocialWiring::wire();
    registerClasses();
}

std::vector<std::string> CompositionRoot::unfilled() { return SeamList::unfilled(); }

void CompositionRoot::reportUnfilled() {
#ifndef NDEBUG
    const std::vector<std::string> names = unfilled();
    if (names.empty()) return;
    std::string line = "CompositionRoot - seams still on their stand-ins:";
    for (const auto& n : names) line += " " + n;
    Debug::log(line);
#endif
}
