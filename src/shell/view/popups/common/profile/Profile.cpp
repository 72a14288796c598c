/*
 * Decides whether another player's profile may be shown and brings the popup up through
 * PopupManager. A photo tap sets currentUser, checks the player's privacy value and, where needed,
 * the friends list before the popup is queued. showOtherProfile then fetches a fresh record and
 * judges again, since that value may have changed. The callbacks hold the popup weakly, and those
 * that go on to show a profile look at currentUser again, as the popup may be gone or the player
 * forgotten by then.
 */
#include "view/popups/common/profile/Profile.h"

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/StaticState.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/InformationPopup.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{Profile::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<Profile>(); }};

namespace {
// The shown player is static and outlives any popup, so hiding alone is not enough to clear it on
// a reset.
const rt::StaticState::Join joinReset{"Profile", &Profile::reset};

// Null, false, 0 and the empty text are no answer.
bool present(const rt::Value& v) {
    if (v.isNull()) return false;
    if (v.isBool()) return v.toBool();
    if (v.isNumber()) return v.toNumber() != 0;
    if (v.isString()) return !v.toString().empty();
    return true;
}

// A missing model or state counts as no machine open, which switches the level rule in openFor
// off.
bool machineOpen() {
    GameModel* model = GameFacade::model();
    return model && model->state() && *model->state() != GameState::LOBBY;
}

int allowedLevel() {
    GameModel* model = GameFacade::model();
    return model && model->currentHallData ? model->currentHallData->allowed_level() : 1;
}
}  // namespace

void Profile::reset() { currentUser.reset(); }

std::shared_ptr<Profile> Profile::getInstance() { return UIContainer::getInstance<Profile>(); }

Profile::Profile(bool flag, std::string qualifiedName) : PopupDisplayList(flag, std::move(qualifiedName)) {
    for (const char* symbol :
         {"Profile_dialog_Profile", "Profile_dialog_ProfileEditDialog", "Profile_MCCollectionsSubject"})
        sourceClasses.push_back(symbol);
}

Profile::~Profile() {
    // Only a wait still pending has a listener to remove; one that fired has already removed
    // itself.
    if (waitingForFriends_)
        SocialNetwork::removeEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY, friendsToken_);
}

std::shared_ptr<User> Profile::ownUser() { return SocialNetwork::ownUser(); }

// No user counts as the own player, matching the meaning of an empty currentUser.
bool Profile::isOwn(const std::shared_ptr<User>& user) { return !user || user.get() == &Framework::user(); }

rt::vector::DisplayObjectPtr Profile::part(const std::string& name) const { return DialogArt::child(MC.list, name); }

void Profile::hide(bool fromPopupManager) {
    hideAll();
    PopupDisplayList::hide(fromPopupManager);
    if (fromPopupManager) return;
    currentPage = PAGE_PROFILE;
    // Only the queue's hiding brings the popup back; any other forgets the player.
    currentUser.reset();
}

void Profile::show(bool fromPopupManager) { PopupDisplayList::show(fromPopupManager); }

void Profile::showChooseCountry() { PopupManager::showPopup(CHOOSE_COUNTRY); }

void Profile::copyTextToClipboard() {
    StringUtils::copyTextToClipboard(Framework::user().externalIDClean());
    InformationPopup::getInstance()->showInformationPopup(Locale::T("yourIdCopiedToClipboard"));
}

namespace {
// Not reset: a join made at start.
std::function<void()>& otherPageShower() {
    // Created on first use, so a join that runs during static initialization in another source
    // file finds it ready whatever the order.
    static std::function<void()> show;
    return show;
}
}  // namespace

Profile::OtherPageJoin::OtherPageJoin(std::function<void()> show) { otherPageShower() = std::move(show); }

void Profile::showOtherPage() {
    if (const auto& show = otherPageShower()) show();
}

void Profile::showProfilePage(const std::string& page) {
    currentPage = page;
    PopupManager::showPopup(*this);
}

void Profile::showPage(const std::string& page) {
    hideAll();
    currentPage = page;
}

void Profile::hideProfile() {
    // A refusal can come before the popup was ever visible, and then hide() is not called; the
    // player and page are therefore reset here as well.
    currentUser.reset();
    if (isVisible()) hide();
    currentPage = PAGE_PROFILE;
}

void Profile::showProfilePreloader() {
    if (auto p = part("preloader")) p->setVisible(true);
}

void Profile::hideProfilePreloader() {
    if (auto p = part("preloader")) p->setVisible(false);
}

void Profile::refuse() {
    auto toast = InformationPopup::getInstance();
    // The toast needs the player's id for the photo, so it is filled before hideProfile forgets
    // the player.
    if (currentUser)
        toast->showInformationPopup(Locale::T("hiddenProfile"), "photo", currentUser->externalID());
    else
        toast->showInformationPopup(Locale::T("hiddenProfile"));
    hideProfile();
}

void Profile::afterFriends(std::function<void()> then) {
    // A newer wait replaces the earlier continuation, and the one listener serves whichever is set
    // when the list arrives.
    afterFriends_ = std::move(then);
    if (!waitingForFriends_) {
        waitingForFriends_ = true;
        // Registered before loadFriendsInfo is called, so an answer that comes at once is not
        // missed.
        friendsToken_ = SocialNetwork::addEventListener(
            SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY,
            [ready = whileAlive<Profile>(weak_from_this())(&Profile::onFriendsReady)](const FwEvent& e) {
                e.removeCurrentListener();
                ready();
            });
    }
    Friends::loadFriendsInfo();
}

void Profile::onFriendsReady() {
    // The flag and the stored continuation are cleared before it runs, so it may itself call
    // afterFriends and start a new wait.
    waitingForFriends_ = false;
    auto next = std::move(afterFriends_);
    afterFriends_ = nullptr;
    if (next) next();
}

void Profile::openFor(const std::shared_ptr<User>& user) {
    // Inside a machine the player must reach the hall's level: with level 20 required, a player at
    // 15 is refused. In the lobby no level applies.
    if (machineOpen() && user->level() < allowedLevel()) return refuse();
    PopupManager::showPopup(*this);
}

void Profile::clickUserPhotoHolder(const rt::Value& id) {
    std::string eid = id.isString() ? id.toString() : id.get("uid").toString();
    if (eid.empty()) return;
    const std::string network = Settings::getSetting("NETWORK").toString();
    // An id without a network part gets the current one: "123" with network "ab" becomes "123|ab".
    if (eid.find('|') == std::string::npos) eid += "|" + network;
    std::shared_ptr<User> user = SocialNetwork::getUser(eid, network);
    if (!user || user == currentUser) return;
    // A player without the game has no profile to come back to: not remembered.
    if (!user->isApp()) return;
    // Set before the rules run, because refuse() takes the photo from it and the delayed check
    // below compares against it.
    currentUser = user;
    // A value of 0 refuses everybody, 2 admits friends only, and any other goes straight to the
    // level rule in openFor.
    if (user->externalID().find(SYSTEM_PLAYER_MARK) != std::string::npos || user->publicProfile() == 0) return refuse();
    if (user->publicProfile() != 2) return openFor(user);
    if (Friends::friendsLoaded) {
        if (!Friends::isFriend(user->externalID())) return refuse();
        return openFor(user);
    }
    // Another tap or a hiding during the wait changes currentUser, and the late answer for the
    // earlier player is then dropped.
    afterFriends([weak = std::weak_ptr<UIContainer>(weak_from_this()), user] {
        auto self = std::static_pointer_cast<Profile>(weak.lock());
        if (!self || currentUser != user) return;
        if (!Friends::isFriend(user->externalID())) return self->refuse();
        self->openFor(user);
    });
}

void Profile::showOtherProfile() {
    if (!currentUser) return;
    std::shared_ptr<User> asked = currentUser;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto alive = [weak] { return std::static_pointer_cast<Profile>(weak.lock()); };
    GameApi::callGame(
        GameApi::GAME__GET_USER_PROFILE, rt::Value::object({{"eid", asked->externalID()}}),
        [alive, asked](const rt::Value& answer) {
            auto self = alive();
            if (!self) return;
            if (!present(answer)) return self->refuse();
            if (!currentUser) return;
            // The player's record is refreshed even if the popup was hidden or turned to someone
            // else meanwhile; the check after it only stops the showing. publicProfile is read
            // afterwards so that the fresh value decides.
            User::updateUser(answer, *asked);
            if (currentUser != asked || !self->isVisible()) return;
            const int state = asked->publicProfile();
            if (state == 0) return self->refuse();
            // Reached for values other than 0 and 1, which are shown to friends only.
            auto decide = [self, asked] {
                if (!Friends::isFriend(asked->externalID())) return self->refuse();
                self->showOtherPage();
                self->hideProfilePreloader();
            };
            if (state == 1) {
                self->showOtherPage();
                self->hideProfilePreloader();
                return;
            }
            if (Friends::friendsLoaded) return decide();
            // The friends list may take a while, so the popup's life, its visibility and the
            // presence of a player are checked again before drawing.
            self->afterFriends([alive, asked] {
                auto self = alive();
                if (!self || !currentUser || !self->isVisible()) return;
                if (!Friends::isFriend(asked->externalID())) return self->refuse();
                self->showOtherPage();
                self->hideProfilePreloader();
            });
        },
        [alive](const rt::Value&) {
            if (auto self = alive()) self->refuse();
        });
}
