/*
 * Routes framework, social-network and host-page events to the parts that answer them. The
 * handlers look up the lobby, the links and the dialogs when an event arrives, not at
 * installation, so whatever fills a link later is still reached. Two things are decided at once
 * during installation: whether the Facebook handlers are added, and the request for the invited
 * friends. The page callbacks keep their own copy of the Application functions, either of which
 * may be empty.
 */
#include "ApplicationListeners.h"

#include "ApplicationLinks.h"
#include "Framework.h"
#include "GameApi.h"
#include "SocialNetwork.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/ObjectUtils.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/system/BeSocial.h"
#include "view/popups/system/SupportDialog.h"

namespace {
// Removes itself before anything else, so a repeated load event does not report the start twice,
// even if a later call here throws.
void onExternalUserDataLoaded(const FwEvent& e) {
    e.removeCurrentListener();
    Statistic::sendUserInitialData();
    // Only this call is guarded: whether it succeeds or throws, the loading event below is still
    // queued.
    try {
        Statistic::sendViralReturnedData();
    } catch (const std::exception&) {
        // Without a user record (an offline start) there is nothing to send.
    }
    Statistic::addEventToQueue(80, Statistic::EVENT_TYPE_LOADING);
}
}  // namespace

// Reads the user at the moment of the call. "bonusSpecial" appears twice on purpose of the format:
// as the text under "bonusNameSpecial" and as the key that holds the special bonus itself.
rt::Value ApplicationListeners::welcomeBonusRecord() {
    User& user = Framework::user();
    return rt::Value::object({
        {"bonusName", "welcomeBonus"},
        {"bonusNameSpecial", "bonusSpecial"},
        {"isSpecBonus", user.get("isReceivedSpecialBonus")},
        {"bonus", user.get("firstBonusCount")},
        {"bonusChips", user.get("firstBonusChipsCount")},
        {"bonusBooster", user.get("countBooster")},
        {"bonusSpecial", user.get("specialBonus")},
    });
}

// Nothing here checks for an earlier call, so a second one would install the handlers again and
// answer each event twice.
void ApplicationListeners::addListeners(Application application) {
    // Scene acts on it in desktop and web builds only.
    Framework::addEventListener("fullScreen", [](const FwEvent& e) { Scene::onFullscreenEvent(e.data); });
    Framework::addEventListener(FwEventType::DIALOGS_INITIALIZED,
                                [](const FwEvent&) { Lobby::getInstance()->dialogsInitialiazed = true; });
    // The busy indicator's four show and hide events are its own (`GamePreloader::install`).
    Framework::addEventListener(FwEventType::HIDE_POPUPS_AND_MESSAGES, [](const FwEvent&) {
        PopupManager::clearDisplayList();
        Lobby::getInstance()->hidePopupsAndMessages();
    });
    Framework::addEventListener(FwEventType::MAIN_APP_SHOW_SUPPORT, [](const FwEvent&) {
        PopupManager::showPopup(SupportDialog::QUALIFIED_NAME, nullptr, true);
    });
    // The record is built when the friends' data arrive, so it carries the user's values of that
    // moment, not those at installation.
    SocialNetwork::addEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED,
                                    [](const FwEvent&) { Statistic::setAdditionalInitialData(welcomeBonusRecord()); });
    SocialNetwork::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                    [](const FwEvent&) { BeSocial::getInstance()->showPopup(); });
    Framework::addEventListener(FwEventType::ACCOUNT_CHANGED, [](const FwEvent&) {
        // An account change or a failed login before the application is ready is ignored.
        if (!Framework::applicationIsReady) return;
        auto lobby = Lobby::getInstance();
        // Raised before logOut(), which thus runs with the flag already set.
        lobby->isUserChange = true;
        lobby->logOut(true);
    });
    SocialNetwork::addEventListener(SocialNetworkEvents::LOGIN_FAILED, [](const FwEvent&) {
        if (!Framework::applicationIsReady) return;
        ApplicationLinks::get().busy.hide(SocialNetwork::PRELOADER_ACTION);
        // The texts are tokens, not wording. The last argument becomes an empty std::function, so
        // whatever fills messageBox.show must test `answered` before calling it.
        ApplicationLinks::get().messageBox.show("cannot_connect_to_facebook", "oops", "ok", nullptr);
    });
    // Tested once, here: a network that changes later neither adds nor removes these handlers.
    if (SocialNetwork::isFacebook()) {
        // The web build's offer wall and price points; on phones the page callbacks do nothing.
        ExternalInterfaceManager::addCallback("onTransactTrialpay", [](const std::vector<rt::Value>& args) {
            // The page may pass no argument; the link then gets a nil value and must accept it.
            ApplicationLinks::get().webPayments.onTransactTrialpay(args.empty() ? rt::Value() : args[0]);
            return rt::Value();
        });
        ExternalInterfaceManager::addCallback("onCloseTrialpay", [](const std::vector<rt::Value>&) {
            ApplicationLinks::get().webPayments.onCloseTrialpay();
            return rt::Value();
        });
        Framework::addEventListener(FwEventType::BILLING_MOBILE_PRICEPOINTS_LOADED, [](const FwEvent&) {
            ApplicationLinks::get().webPayments.mobilePricepointsLoaded();
        });
        GameApi::callGame("getInvitedIds", rt::Value(), [](const rt::Value& answer) {
            if (!answer.isObject()) return;
            // Kept in a named variable because items() points into it during the loop. The ids are
            // appended as text to the friends already listed, without a check for duplicates.
            rt::Value ids = ObjectUtils::toArray(answer.get("uids"));
            if (const auto* items = ids.items())
                for (const rt::Value& id : *items) Friends::invitedFriends().push_back(id.toString());
        });
    }
    ExternalInterfaceManager::addCallback("doAuthUser", [application](const std::vector<rt::Value>&) {
        if (application.doAuthUser) application.doAuthUser();
        return rt::Value();
    });
    // Does nothing, but the page's call finds a callback and gets a nil answer.
    ExternalInterfaceManager::addCallback("showSendGift", [](const std::vector<rt::Value>&) { return rt::Value(); });
    ExternalInterfaceManager::addCallback("topMenuClick", [application](const std::vector<rt::Value>& args) {
        const std::string name = args.empty() ? "" : args[0].toString();
        FwUser& own = FwUser::own();
        // Until the player is set up, and during the tutorial, a button is answered with true and
        // not passed on; "support" goes through at any time. inited() is tested first, so the
        // field is read only once the player is set up.
        if (name != "support" && (!own.inited() || own.get("tutorialRunning").toBool())) return rt::Value(true);
        // Without a handler the answer is false.
        return rt::Value(application.menuButtonPressed ? application.menuButtonPressed(name) : false);
    });
    SocialNetwork::addEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, &onExternalUserDataLoaded);
    Framework::addEventListener(UserConsts::EVENT_USER_PHOTO_CLICKED,
                                [](const FwEvent& e) { Profile::getInstance()->clickUserPhotoHolder(e.data); });
}
