/*
 * Runs the profile popup's five tabs and draws the profile page itself. A click on a tab raises
 * SELECT, which leads to showPage; that lights the tab's area and opens the matching dialog, the
 * coming-soon clip or the profile page. show clears all pages first and then reopens currentPage.
 * The own profile is drawn at once from the user object, while another player's goes through the
 * preloader and showOtherProfile, and showOtherPage draws currentUser. Handlers and callbacks hold
 * the popup weakly and do nothing to it once it is gone.
 */
#include "view/popups/common/profile/ProfileTandrimo.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/controls/ToggleButtonEvent.h"
#include "engine/managers/MouseManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/levels/LevelVO.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/core/Runtime.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/profile/ProfileOtherPage.h"
#include "view/popups/common/profile/ProfilePageChooseAvatar.h"
#include "view/popups/common/profile/ProfilePageCollection.h"
#include "view/popups/common/profile/ProfilePageFriends.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{ProfileTandrimo::QUALIFIED_NAME, &UIContainer::make<ProfileTandrimo>};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// Ties a page's id to the names of its toggle button and of its highlighted area in the art.
struct Tab {
    const char* page;
    const char* button;
    const char* area;
};
// The constructor, initialize, hideAll and tabOf all walk this table, so a new row gets its button
// and area from here. showPage needs its own branch for it, or the new tab ends on the profile
// page.
const Tab kTabs[] = {{Profile::PAGE_PROFILE, "btnProfile", "tabProfileArea"},
                     {Profile::PAGE_COLLECTIONS, "btnCollection", "tabCollectionsArea"},
                     {Profile::PAGE_AVATARS, "btnAvatars", "tabAvatarsArea"},
                     {Profile::PAGE_FRIENDS, "btnFriends", "tabFriendsArea"},
                     {Profile::PAGE_ACHIEVEMENTS, "btnAchievements", "tabAchievementsArea"}};

// An integer state 0, 1 or 2 from a number or an integer text; nothing else.
std::optional<int> stateOf(const rt::Value& v) {
    double n;
    if (v.isNumber()) {
        n = v.toNumber();
    } else if (v.isString()) {
        const std::string s = v.toString();
        // One digit only: "2" gives 2, while an empty text, "02" and "-1" are refused.
        if (s.empty() || s.size() > 1 || s[0] < '0' || s[0] > '9') return std::nullopt;
        n = s[0] - '0';
    } else {
        return std::nullopt;
    }
    // Also refuses fractions such as 1.5 and NaN, which differs from all three values, so the cast
    // below is exact.
    if (n != 0 && n != 1 && n != 2) return std::nullopt;
    return static_cast<int>(n);
}

// Null for a state outside the table; callers then leave the text alone. The pointer goes into the
// static table and stays valid.
const ProfileTandrimo::Visibility* rowOf(int state) {
    for (const auto& row : ProfileTandrimo::visibilityStates())
        if (row.state == state) return &row;
    return nullptr;
}
}  // namespace

// The order of the rows is the order in which the toggle steps, not the order of the numbers. Each
// row holds the state, the key of the button's label and the key of the message shown after a
// change.
const std::vector<ProfileTandrimo::Visibility>& ProfileTandrimo::visibilityStates() {
    static const std::vector<Visibility> rows{{1, "public", "profileVisibilityPublic"},
                                              {2, "friends", "profileVisibilityFriends"},
                                              {0, "onlyMe", "profileVisibilityOnlyMe"}};
    return rows;
}

// Steps to the next row and wraps at the end: 1 gives 2, 2 gives 0, 0 gives 1. A state outside the
// table is treated like the first row and gives 2.
int ProfileTandrimo::nextVisibility(int state) {
    const auto& rows = visibilityStates();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].state == state) return rows[(i + 1) % rows.size()].state;
    return rows[1].state;
}

std::string ProfileTandrimo::formatTotal(double value) { return Locale::formatAmount(value); }

// An unknown page falls back to the profile button, in line with selectTab and showPage.
std::string ProfileTandrimo::tabOf(const std::string& page) {
    for (const auto& t : kTabs)
        if (page == t.page) return t.button;
    return "btnProfile";
}

ProfileTandrimo::ProfileTandrimo(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    for (const char* symbol : {"Profile_dialog_ProfilePageChooseAvatar", "Profile_SnoutItem",
                               "Profile_SnoutItem_SocialPhoto", "Profile_dialog_ProfilePageFriends",
                               "Profile_SnoutItem_SendGift", "Profile_SnoutItem_Invite", "Profile_SnoutItem_Invite50"})
        sourceClasses.push_back(symbol);
    // Keyed by page id, so showPage can light an area without walking the table.
    for (const auto& t : kTabs) areas_[t.page] = t.area;
}

// Walks down from the popup's root by child names, so "pageProfile/visibilityPanel/btn" goes
// through two containers to the button.
DisplayObjectPtr ProfileTandrimo::at(const std::string& path) const { return DialogArt::path(MC.list, path, '/'); }

void ProfileTandrimo::setButtonEnabled(const DisplayObjectPtr& button, bool on) { DialogArt::setEnabled(button, on); }

void ProfileTandrimo::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& custom) {
    // The parent goes first because every lookup below starts from MC.list.
    Profile::initialize(mc, custom);
    tabs_.clear();
    // The handlers live on art that the popup holds; a shared pointer in them would keep the popup
    // alive through its own buttons.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ProfileTandrimo>(weak.lock()); };
    // Skips parts the art lacks. The outer lambda captures by reference and is used only inside
    // this method; the listener copies self and run, since it outlives the call.
    auto onClick = [&](const DisplayObjectPtr& o, std::function<void(ProfileTandrimo&)> run) {
        if (!o) return;
        MouseManager::addDefaultMouseListenersForButton(o, {rt::vector::MouseEvent::CLICK});
        o->addEventListener(rt::vector::MouseEvent::CLICK, [self, run](rt::Event&) {
            if (auto s = self()) run(*s);
        });
    };
    onClick(at("btnClosed"), [](ProfileTandrimo& s) { s.hideProfile(); });
    onClick(at("pageProfile/visibilityPanel/btn"), [](ProfileTandrimo& s) { s.toggleVisibility(); });
    onClick(at("pageProfile/btnChooseCountry"), [](ProfileTandrimo& s) { s.showChooseCountry(); });
    // These two take no mouse events themselves, so they don't catch clicks meant for the controls
    // they belong to.
    for (const char* name : {"pageProfile/visibilityPanel/btnText", "pageProfile/countryFlagHolder"})
        if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(at(name))) io->setMouseEnabled(false);
    for (const auto& t : kTabs) {
        auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(at(t.button));
        // A tab missing from the art gets no entry in tabs_; selectTab copes with that.
        if (!clip) continue;
        clip->setButtonMode(true);
        MouseManager::addDefaultMouseListenersForButton(clip, {rt::vector::MouseEvent::CLICK});
        auto button = std::make_shared<ToggleButton>(clip, std::string(TAB_GROUP));
        const std::string page = t.page;
        button->addEventListener(ToggleButtonEvent::SELECT, [self, page](rt::Event&) {
            if (auto s = self()) s->showPage(page);
        });
        tabs_[t.page] = button;
    }
}

void ProfileTandrimo::show(bool fromPopupManager) {
    Profile::show(fromPopupManager);
    hideAll();
    // Without a chosen player the popup shows the own one. This has to be settled before showPage,
    // which picks its drawing path by currentUser.
    if (!currentUser) currentUser = ownUser();
    if (currentUser)
        for (const char* name : {"pageProfile", "tabProfileArea", "btnProfile"})
            if (auto o = at(name)) currentUser->addUserSprite(o, true);
    showPage(currentPage);
}

// The avatars, album, friends and other-player pages are dialogs of their own, so hiding the
// popup's clips isn't enough. Each is asked to hide only if it exists and is visible.
void ProfileTandrimo::hideAll() {
    if (!MC.list) return;
    for (const char* name : {"pageProfile", "comingSoon"}) DialogArt::show(at(name), false);
    if (auto avatars = ProfilePageChooseAvatar::getInstance(); avatars && avatars->isVisible()) avatars->hide();
    if (auto album = ProfilePageCollection::getInstance(); album && album->isVisible()) album->hide();
    if (auto friends = ProfilePageFriends::getInstance(); friends && friends->isVisible()) friends->hide();
    if (auto other = ProfileOtherPage::getInstance(); other && other->isVisible()) other->hide();
    for (const auto& t : kTabs) DialogArt::show(at(t.area), false);
}

// A page without a button selects the profile tab; if that is missing too, nothing is selected.
void ProfileTandrimo::selectTab(const std::string& page) {
    auto it = tabs_.find(page);
    if (it == tabs_.end()) it = tabs_.find(PAGE_PROFILE);
    if (it != tabs_.end()) it->second->setSelected(true);
}

void ProfileTandrimo::showPage(const std::string& page) {
    // Taken before the parent's call, so that the guest path below still knows which page was open
    // whatever that call does to currentPage.
    const std::string before = currentPage;
    Profile::showPage(page);
    if (auto it = areas_.find(page); it != areas_.end()) DialogArt::show(at(it->second), true);
    // Clears a preloader left by another player's profile; the profile branch shows it again when
    // it needs it.
    hideProfilePreloader();
    if (page == PAGE_COLLECTIONS || page == PAGE_ACHIEVEMENTS) {
        selectTab(page);
        DialogArt::show(at("comingSoon"), true);
    } else if (page == PAGE_AVATARS) {
        selectTab(page);
        ProfilePageChooseAvatar::getInstance()->show();
    } else if (page == PAGE_FRIENDS) {
        if (SocialNetwork::isGuest()) {
            SocialNetwork::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
            // A guest gets the connect prompt and goes back to the page open before: from avatars
            // to avatars. If that page was friends itself, the profile is taken instead, as
            // returning to friends would call this branch without end.
            return showPage(before == PAGE_FRIENDS ? PAGE_PROFILE : before);
        }
        selectTab(page);
        ProfilePageFriends::getInstance()->show();
    } else {
        // Any id not handled above lands here, so currentPage is set to a page that really exists
        // before the next show reads it.
        currentPage = PAGE_PROFILE;
        selectTab(PAGE_PROFILE);
        DialogArt::show(at("pageProfile"), true);
        if (isOwn(currentUser)) {
            drawProfile(currentUser ? currentUser : ownUser());
        } else {
            // Another player's data may not be there yet, so the preloader goes up before the
            // request for the profile starts.
            showProfilePreloader();
            showOtherProfile();
        }
    }
}

void ProfileTandrimo::showOtherPage() {
    if (currentUser) drawProfile(currentUser);
}

// Fills the profile page from one user object, for the own player and others alike; own decides
// only whether the country button is enabled and where the distance to the next level comes from.
void ProfileTandrimo::drawProfile(const std::shared_ptr<User>& user) {
    if (!user || !MC.list) return;
    const bool own = isOwn(user);
    // A state outside the table leaves the label's previous text in place.
    if (const auto* row = rowOf(user->publicProfile()))
        DialogArt::setText(at("pageProfile/visibilityPanel/btnText"), Locale::T(row->label));
    DialogArt::show(at("pageProfile/visibilityPanel"), false);
    auto country = at("pageProfile/btnChooseCountry");
    setButtonEnabled(country, own);
    // One setting governs the country button and the flag together; being the own player only
    // decides whether the shown button can be used.
    const bool countries = Settings::getSetting("USE_COUNTRIES").toBool();
    DialogArt::show(country, countries);
    DialogArt::show(at("pageProfile/countryFlagHolder"), countries);
    DialogArt::show(at("tabProfileArea"), true);
    DialogArt::show(at("pageProfile"), true);
    DialogArt::setText(at("pageProfile/progressXPMC/level"), std::to_string(user->level()));
    DialogArt::setText(at("pageProfile/totalCreditsValue"), formatTotal(user->credits()));
    DialogArt::setText(at("pageProfile/totalWinValue"), formatTotal(user->get("totalWin").toNumber()));
    DialogArt::setText(at("pageProfile/biggestWinValue"), formatTotal(user->get("maxWin").toNumber()));
    const LevelsModel& levels = LevelsModel::getInstance();
    const LevelVO* row = levels.row(user->level());
    if (auto bar = at("pageProfile/progressXPMC/progressXP")) {
        double scale = 0;
        // A missing level row, or one whose limits are equal and would divide by zero, leaves the
        // bar empty.
        if (row && row->ratingUpperLimit() != row->ratingLowerLimit()) {
            const double percent = 100.0 * (user->rating() - row->ratingLowerLimit()) /
                                   (row->ratingUpperLimit() - row->ratingLowerLimit());
            // Rounds down to whole percents: with limits 1000 and 3000 and a rating of 1750, 37.5
            // becomes 37 and the scale 0.37. The bar therefore isn't full before the upper limit
            // is reached.
            scale = std::floor(percent) / 100;
        }
        bar->setScaleX(scale);
    }
    // Another player's distance is that player's own, from the row of that player's level.
    const int distance =
        own ? levels.ratingToNextLevel() : (row ? static_cast<int>(row->ratingUpperLimit() - user->rating()) : 0);
    DialogArt::setText(at("pageProfile/progressXPMC/txtXP"), Locale::T("next_in") + std::to_string(distance));
}

void ProfileTandrimo::toggleVisibility() {
    auto button = at("pageProfile/visibilityPanel/btn");
    // Disabled before the request goes out, so a second click can't ask for another step from the
    // same stored state while the answer is pending.
    setButtonEnabled(button, false);
    // The step starts from the state stored on the own user, which changes only when an answer has
    // been accepted.
    const int next = nextVisibility(Framework::user().publicProfile());
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(
        GameApi::GAME__SET_PROFILE_STATE, rt::Value::object({{"state", next}}), [weak, next](const rt::Value& answer) {
            // Only a state of the table is stored; anything else (the offline
            // empty answer too) leaves the toggle as it was.
            auto state = stateOf(answer);
            if (!state) return;
            // Stored before the popup is looked up, so an accepted state is kept even if the popup
            // has gone in the meantime.
            Framework::user().setPublicProfile(*state);
            auto self = std::static_pointer_cast<ProfileTandrimo>(weak.lock());
            if (!self) return;
            if (const auto* row = rowOf(*state))
                DialogArt::setText(self->at("pageProfile/visibilityPanel/btnText"), Locale::T(row->label));
            if (const auto* row = rowOf(next))
                InformationPopup::getInstance()->showInformationPopup(Locale::T(row->toast));
            // Holds the button back for another second after an accepted change. The popup may go
            // during that second, hence the weak pointer.
            rt::Runtime::current().setTimeout(1000, [weak] {
                if (auto s = std::static_pointer_cast<ProfileTandrimo>(weak.lock()))
                    s->setButtonEnabled(s->at("pageProfile/visibilityPanel/btn"), true);
            });
        });
}
