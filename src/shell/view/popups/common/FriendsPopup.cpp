/*
 * Runs the friends dialog in three modes: browsing all friends, sending gifts and asking for help.
 * An entry point sets the static mode fields, opening gets the permission and the friends, and
 * friendsReady shows or refreshes the window. updateDialog is the central refresh: it sets tabs
 * and panels and calls createList, which refills the grid and empties `receivers`. When browsing,
 * a tap acts on one friend at once; in the other modes it changes `receivers`, which send hands
 * on. Joining a friend's room goes on across broker events, with `hallToJoin` carrying the target.
 */
#include "view/popups/common/FriendsPopup.h"

#include <algorithm>

#include "Framework.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/messages/MessageCenter.h"
#include "controller/viral/ViralManager.h"
#include "controller/viral/ViralResponse.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/StringUtils.h"
#include "framework/LibraryClasses.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/Numeric.h"
#include "rt/core/Random.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Shape.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/common/UserInfoPopup.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PermissionsJoinFriendsDialog.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FriendsPopup::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<FriendsPopup>(); }};

using namespace friendart;

namespace {
const rt::StaticState::Join joinReset{"FriendsPopup", &FriendsPopup::reset};

// The constructor lists these as source classes. Rows are later asked for by the name without the
// library prefix, such as "cl_friendPlaceCheckBox".
const char* const CLASSES[] = {"FriendsPopup_dialog_FriendsPopup",    "FriendsPopup_dialog_UserInfoPopup",
                               "FriendsPopup_dialog_InviteFriends",   "FriendsPopup_cl_friendPlaceInApp",
                               "FriendsPopup_cl_friendPlaceNotInApp", "FriendsPopup_cl_friendPlaceCheckBox",
                               "FriendsPopup_cl_preloader",           "FriendsPopup_cl_friendPlaceNotInAppSmall"};

std::string network() { return Settings::getSetting("NETWORK").toString(); }

// Looks up with find, so asking for an unknown id adds no entry to the shared map.
std::shared_ptr<User> userOf(const std::string& uid) {
    auto& users = SocialNetwork::Users();
    auto it = users.find(uid);
    return it == users.end() ? nullptr : it->second;
}

// In these products a tap sends a random gift straight away; in the others it opens the friend's
// info panel (giftOrInfo).
bool productSendsRandomGift() {
    const std::string p = Settings::getSetting("PNAME").toString();
    return p == "miravoss" || p == "tolvik" || p == "tandrimo" || p == "hesmark";
}

}  // namespace

// The mode fields belong to the class and outlive any one dialog, so they need a reset of their
// own.
void FriendsPopup::reset() {
    dialogType = DIALOG_TYPE_ALL_FRIENDS;
    dialogFormat = DIALOG_FORMAT_SINGLE_TAB;
    usersListType = Friends::FRIENDS_ALL;
}

std::shared_ptr<FriendsPopup> FriendsPopup::getInstance() { return UIContainer::getInstance<FriendsPopup>(); }

FriendsPopup::FriendsPopup(bool flag, std::string qualifiedName) : PopupDisplayList(flag, std::move(qualifiedName)) {
    for (const char* symbol : CLASSES) sourceClasses.push_back(symbol);
    // This listener lasts as long as the dialog, shown or hidden; onStatusUpdated itself ignores
    // events that come at a bad time.
    statusToken_ = EventDispatcherFW::addEventListener(FwEventType::FRIENDS_STATUS_UPDATED,
                                                       [this](const FwEvent&) { onStatusUpdated(); });
}

// The status listener captures the bare `this`, so it must be gone before the dialog is. The
// logout and broker listeners hold the dialog weakly and are dropped so that they do not linger.
FriendsPopup::~FriendsPopup() {
    EventDispatcherFW::stopListening(FwEventType::FRIENDS_STATUS_UPDATED, statusToken_);
    dropFriendsListeners();
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logoutToken_);
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_CHANGED, brokerToken_);
}

std::shared_ptr<rt::vector::Container> FriendsPopup::look() const {
    return std::dynamic_pointer_cast<rt::vector::Container>(MC.list);
}

rt::vector::DisplayObjectPtr FriendsPopup::part(const std::string& name) const {
    return DialogArt::find(MC.list, name);
}

// Browsing has one wide column, the other modes two of 420, which with the default gap of 10 fill
// the width of 850. The window is centred on the background: one at x 50 and 900 wide gives a left
// of 50 + 50 / 2 = 75. Without a background it starts at 0, 0.
FriendGrid::Geometry FriendsPopup::geometry() const {
    FriendGrid::Geometry g;
    if (dialogType == DIALOG_TYPE_ALL_FRIENDS)
        g.cellWidth = 840, g.columns = 1;
    else
        g.cellWidth = 420, g.columns = 2;
    g.cellHeight = 76, g.rowsAtOnce = 6, g.width = 850, g.height = 422;
    if (auto bg = part("background")) {
        g.left = bg->x() + (bg->width() - g.width) / 2;
        g.top = bg->y() + (bg->height() - g.height) / 2;
    }
    return g;
}

std::string FriendsPopup::prompt() const { return Locale::T("typeHereToSearch"); }

void FriendsPopup::initialize(const rt::vector::DisplayObjectPtr& mc,
                              const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (!look()) return;
    // The artwork's handlers hold the dialog weakly, so they neither keep it alive nor call it
    // once it is gone.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = whileAlive<FriendsPopup>(weak);
    DialogArt::tap(part("btnInviteFriends"), with(&FriendsPopup::onInvite));
    // Both panels share one selection: either block toggles everyone, and setMark switches both
    // marks together.
    for (const char* panel : {"panelSend", "panelSendInvites"}) {
        auto block = DialogArt::child(part(panel), "selectBlock");
        DialogArt::tap(block, with(&FriendsPopup::selectAll));
        DialogArt::show(DialogArt::child(block, "selectMark"), false);
    }
    DialogArt::tap(DialogArt::child(part("panelSend"), "sendButton"), with(&FriendsPopup::send));
    // `receivers` is read at the moment of the tap, so the invitation goes to the current
    // selection.
    DialogArt::tap(DialogArt::child(part("panelSendInvites"), "inviteButton"), [weak] {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->inviteFriends(self->receivers);
    });
    DialogArt::tap(part("btnPageGiftCenter1"), [weak] {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->onTab(true);
    });
    DialogArt::tap(part("btnPageGiftCenter2"), [weak] {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->onTab(false);
    });
    // With input off, a tap on a label goes to the button beneath it.
    for (const char* label : {"allFriendsText", "allFriendsTextDark", "friendsInGameText", "friendsInGameTextDark",
                              "acceptText2", "sendText2", "txtInviteFriends"})
        DialogArt::setMouse(part(label), false);
    DialogArt::show(part("btnEdit"), false);
    DialogArt::show(part("txtEdit"), false);
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText")))
        Locale::applyText(field, prompt(), true, false);
    friendart::listenToSearch(MC.list, with(&FriendsPopup::clearSearch), with(&FriendsPopup::searchFocusIn),
                              with(&FriendsPopup::searchFocusOut), with(&FriendsPopup::onSearchKeyUp));
    if (const auto& ring = preloader_.makeRing(MOVIE_LIB_NAME()))
        if (auto bg = part("background")) {
            ring->setX(bg->x() + (bg->width() - ring->width()) / 2);
            ring->setY(bg->y() + (bg->height() - ring->height()) / 2);
        }
}

void FriendsPopup::showSendGift(const std::string& currency, const rt::Value& itemData) {
    openForItem(DIALOG_TYPE_SEND_GIFTS, currency, itemData);
}

void FriendsPopup::showRequestHelp(const std::string& currency, const rt::Value& itemData) {
    openForItem(DIALOG_TYPE_HELP_REQUEST, currency, itemData);
}

// The mode and the item must be set before opening, because the friends may arrive much later and
// friendsReady and send read these fields then. The list type goes back to all friends, so the
// dialog starts on its first tab.
void FriendsPopup::openForItem(int type, const std::string& currency, const rt::Value& itemData) {
    dialogType = type;
    dialogFormat = DIALOG_FORMAT_DOUBLE_TAB;
    usersListType = Friends::FRIENDS_ALL;
    pendingCurrency = currency;
    pendingItemData = itemData;
    opening();
}

void FriendsPopup::showAllFriends() {
    // A guest is asked to connect instead, and the mode fields stay as they were.
    if (SocialNetwork::isGuest()) {
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
        return;
    }
    dialogType = DIALOG_TYPE_ALL_FRIENDS;
    dialogFormat = DIALOG_FORMAT_SINGLE_TAB;
    usersListType = Friends::FRIENDS_ALL;
    opening();
}

// With friends still to load, the dialog is shown first and updateDialog puts the ring over it;
// friendsReady later refreshes that same dialog. With friends known, friendsReady alone does the
// showing.
void FriendsPopup::opening() {
    // friendsReady hides the explainer of joining friends itself.
    friendsWait_.openOnPermission(
        weak_from_this(),
        [this] {
            hideJoinFriendsExplainer();
            PopupManager::showPopup(*this);
        },
        [this] { friendsReady(); }, [this] { friendsFailed(); });
}

void FriendsPopup::dropFriendsListeners() { friendsWait_.stop(); }

void FriendsPopup::friendsReady() {
    dropFriendsListeners();
    hideJoinFriendsExplainer();
    // Tells a player without friends from one whose friends have all been served. With 5 friends,
    // all gifted already, a message replaces the dialog; with none at all the dialog still opens.
    const bool anyFriend = !Friends::allFriends().empty();
    const char* empty = nullptr;
    if (dialogType == DIALOG_TYPE_SEND_GIFTS && Friends::notGiftedFriends().empty() && anyFriend)
        empty = "giftCenterNoUsersToSendGift";
    if (dialogType == DIALOG_TYPE_HELP_REQUEST && Friends::notHelpRequestedFriends().empty() && anyFriend)
        empty = "giftCenterNoUsersToSendHelp";
    if (empty) {
        if (isVisible()) hide();
        Message::showMessage(Locale::T(empty));
        return;
    }
    // The dialog is already up when the player waited under the ring, so it is refreshed in place;
    // otherwise showing it leads to the same refresh through show.
    if (isVisible()) {
        updateTab(true);
        updateDialog();
    } else {
        PopupManager::showPopup(*this);
    }
}

void FriendsPopup::friendsFailed() { friendart::friendsFailed(*this, preloader_, friendsWait_); }

void FriendsPopup::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (!look()) return;
    // The tab follows the stored list type, so a dialog shown again comes back on the tab last
    // chosen.
    updateTab(usersListType == Friends::FRIENDS_ALL);
    updateDialog();
}

// A hide by the popup manager keeps the pending item, so the dialog can come back and still send
// it; any other hide forgets it. The selection and the rows go in both cases, and show builds them
// afresh.
void FriendsPopup::hide(bool fromPopupManager) {
    if (!fromPopupManager) {
        pendingCurrency.clear();
        pendingItemData = nullptr;
    }
    hideUserInfo();
    FriendsPopupLinks::get().pausePhotos();
    hidePreloader();
    receivers.clear();
    allPicked = false;
    grid.clear();
    PopupDisplayList::hide(fromPopupManager);
}

// The timeout counts as a failure only while the ring still shows; friends that came in time have
// hidden it through updateDialog.
void FriendsPopup::showPreloader() {
    preloader_.show(look(), weak_from_this(), LOAD_TIMEOUT_MS, [this] {
        if (preloader_.shown()) friendsFailed();
    });
}

void FriendsPopup::hidePreloader() { preloader_.hide(); }

void FriendsPopup::hideTabs() {
    DialogArt::show(part("btnPageGiftCenter1"), false);
    DialogArt::show(part("btnPageGiftCenter2"), false);
    DialogArt::show(part("line"), false);
}

void FriendsPopup::showTabs() {
    DialogArt::show(part("btnPageGiftCenter1"), true);
    DialogArt::show(part("btnPageGiftCenter2"), true);
    DialogArt::show(part("line"), true);
}

// Changes only the artwork. The list behind the tab is chosen by `usersListType`, so a caller has
// to keep the two in step, as onTab does.
void FriendsPopup::updateTab(bool first) {
    auto one = part("btnPageGiftCenter1"), two = part("btnPageGiftCenter2");
    DialogArt::show(DialogArt::child(one, "light"), first);
    DialogArt::show(DialogArt::child(one, "dark"), !first);
    DialogArt::show(DialogArt::child(one, "allFriendsText"), first);
    DialogArt::show(DialogArt::child(one, "allFriendsTextDark"), !first);
    DialogArt::show(DialogArt::child(two, "light"), !first);
    DialogArt::show(DialogArt::child(two, "dark"), first);
    DialogArt::show(DialogArt::child(two, "friendsInGameText"), !first);
    DialogArt::show(DialogArt::child(two, "friendsInGameTextDark"), first);
    if (!isVariant()) {
        DialogArt::show(DialogArt::child(one, "acceptText2"), first);
        DialogArt::show(DialogArt::child(two, "sendText2"), !first);
    }
}

// The second tab depends on the mode: friends not yet asked when requesting help, friends not yet
// gifted otherwise.
void FriendsPopup::onTab(bool first) {
    updateTab(first);
    usersListType = first ? Friends::FRIENDS_ALL
                          : (dialogType == DIALOG_TYPE_HELP_REQUEST ? Friends::FRIENDS_NOT_HELP_REQUESTED
                                                                    : Friends::FRIENDS_NOT_GIFTED);
    updateDialog();
}

// The order matters: the list is rebuilt first, then a search still in the field narrows it, and
// only then is everyone selected, because selectAll works on the places the grid holds at that
// moment.
void FriendsPopup::updateDialog() {
    if (!look()) return;
    if (Friends::friendsLoaded)
        hidePreloader();
    else
        showPreloader();
    if (dialogFormat == DIALOG_FORMAT_SINGLE_TAB)
        hideTabs();
    else
        showTabs();
    createList(usersListType);
    FriendsPopupLinks::get().resumePhotos();
    grid.scrollToTop();
    const bool sending = dialogType != DIALOG_TYPE_ALL_FRIENDS;
    if (dialogType == DIALOG_TYPE_SEND_GIFTS) DialogArt::applyText(part("txtTitle"), Locale::T(sendGiftTitle()));
    if (dialogType == DIALOG_TYPE_HELP_REQUEST) DialogArt::applyText(part("txtTitle"), Locale::T("askGiftFriends"));
    DialogArt::show(part("panelSend"), sending);
    DialogArt::show(part("panelInvite"), !sending);
    DialogArt::show(part("panelSendInvites"), false);
    if (!isVariant()) {
        auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText"));
        // createList above listed the whole tab, so a search text left in the field has to be
        // applied again.
        if (field && !field->text().empty() && field->text() != prompt()) onSearchKeyUp();
    }
    if (sending) {
        // selectAll toggles, so starting from false makes it pick everyone: the sending modes open
        // with all friends selected.
        allPicked = false;
        selectAll();
    }
}

// An empty name stands for all friends. In the sending modes "all" means those who can still
// receive plus the friends outside the app, so 3 not gifted and 4 outside the app give 7 ids. Any
// other list comes back just as Friends holds it.
std::vector<std::string> FriendsPopup::idsOf(const std::string& listName) const {
    const std::string name = listName.empty() ? Friends::FRIENDS_ALL : listName;
    if (name != Friends::FRIENDS_ALL) return Friends::getList(name);
    if (dialogType == DIALOG_TYPE_ALL_FRIENDS) return Friends::allFriends();
    std::vector<std::string> ids =
        dialogType == DIALOG_TYPE_SEND_GIFTS ? Friends::notGiftedFriends() : Friends::notHelpRequestedFriends();
    for (const auto& id : Friends::getList(Friends::FRIENDS_NOT_IN_APP)) ids.push_back(id);
    return ids;
}

// A custom list, such as the hits of a search, replaces the named one even when it is empty. Every
// call drops the selection, so picks do not survive a change of tab or search.
void FriendsPopup::createList(const std::string& listName, const std::vector<std::string>* customList) {
    auto l = look();
    if (!l) return;
    const std::vector<std::string> ids = customList ? *customList : idsOf(listName);
    // Cleared before the early return below, so an empty list leaves no old rows behind.
    grid.clear();
    receivers.clear();
    setMark(false);
    // Looks that have this text show it in place of an empty list; looks without it get a grid
    // with no places.
    if (part("txtFindFriends")) {
        DialogArt::show(part("txtFindFriends"), ids.empty());
        if (ids.empty()) return updateSendButton();
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    grid.onTap = whileAlive<FriendsPopup>(weak)(&FriendsPopup::onTap);
    // Status updates are held back while the list is dragged, and the info panel closes because
    // its row would move away from under it.
    grid.onDrag = [weak] {
        auto self = std::static_pointer_cast<FriendsPopup>(weak.lock());
        if (!self) return;
        self->rowsMayUpdate = false;
        FriendsPopupLinks::get().pausePhotos();
        self->hideUserInfo();
    };
    grid.onRest = [weak] {
        auto self = std::static_pointer_cast<FriendsPopup>(weak.lock());
        if (!self) return;
        self->rowsMayUpdate = true;
        FriendsPopupLinks::get().resumePhotos();
    };
    // The builder may capture the bare `this`, since the grid is a member and does not outlive the
    // dialog.
    grid.rebuild(l, geometry(), ids, [this](const FriendGrid::Place& p) { buildRow(p); });
    // The search and the close stay above the list.
    for (const char* name : {"searchBlock", "btnClose", "preloader"})
        if (auto o = l->getChildByName(name)) l->addChild(o);
    updateSendButton();
}

// Serves both the first build and a refresh: a row already in the content is found by its uid and
// reused. A friend without a known user gets no row, and the place stays blank.
void FriendsPopup::buildRow(const FriendGrid::Place& p) {
    auto user = userOf(p.uid);
    if (!user || !grid.content) return;
    if (dialogType == DIALOG_TYPE_ALL_FRIENDS) return buildWideRow(p, user);
    auto row = grid.content->getChildByName(p.uid);
    if (!row) row = ResourceManager::getInstance().getSourceByClass("cl_friendPlaceCheckBox", MOVIE_LIB_NAME());
    if (!row) return;
    // The check box follows `receivers`, so a row built late by scrolling still shows a pick made
    // by selectAll before it existed.
    showRowPick(row, picked(p.uid));
    placeRow(row, p, user);
}

void FriendsPopup::buildWideRow(const FriendGrid::Place& p, const std::shared_ptr<User>& user) {
    auto row = grid.content->getChildByName(p.uid);
    if (!row)
        row = ResourceManager::getInstance().getSourceByClass(
            user->isApp() ? "cl_friendPlaceInApp" : "cl_friendPlaceNotInApp", MOVIE_LIB_NAME());
    if (!row) return;
    if (user->isApp()) {
        DialogArt::applyText(DialogArt::child(row, "txtLevel"), std::to_string(user->level()));
        const bool online = user->online() == 1;
        // Room data alone is not enough here, as the friend must also be online. The join block
        // further needs a hall that can be found; otherwise the gift button takes its place.
        const bool inRoom = online && user->roomData().has("roomId");
        rt::Value hall = inRoom ? FriendsPopupLinks::get().getHallById(user->hallId()) : rt::Value();
        const bool joinable = inRoom && hall.isObject();
        DialogArt::show(DialogArt::child(row, "onlineHolder"), online);
        DialogArt::applyText(DialogArt::find(row, "txtOnline"), Locale::T("online"));
        auto joinHolder = DialogArt::child(row, "joinHolder");
        DialogArt::show(joinHolder, joinable);
        DialogArt::show(DialogArt::child(row, "btnGift"), !joinable);
        DialogArt::show(DialogArt::child(row, "txtSendGift"), !joinable);
        DialogArt::applyText(DialogArt::child(row, "txtSendGift"), Locale::T("sendGift"));
        if (joinable) {
            DialogArt::applyText(DialogArt::child(joinHolder, "txtRoomName"), Locale::T(hall.get("name").toString()));
            for (const char* name : {"txtPlay", "txtPlay1", "txtPlay2"})
                DialogArt::applyText(DialogArt::child(joinHolder, name), Locale::T("play"));
            // The limit is inclusive: a hall for level 10 opens at level 10, while at level 9 the
            // row shows the level needed instead of the card price.
            const bool allowed = hall.get("allowed_level").toNumber() <= Framework::user().level();
            auto cost = DialogArt::child(joinHolder, "txtCardCost");
            DialogArt::show(cost, allowed);
            DialogArt::show(DialogArt::child(joinHolder, "txtNeedLevel"), !allowed);
            if (allowed) {
                DialogArt::applyText(DialogArt::child(cost, "cardCost"), Locale::T("Card cost") + ":");
                DialogArt::applyText(DialogArt::child(cost, "priceCard"),
                                     hall.get("settings").get("CARD_BASE_PRICE").toString());
            } else {
                DialogArt::applyText(DialogArt::child(joinHolder, "txtNeedLevel"),
                                     StringUtils::substitute(Locale::T("Need_Level"), {hall.get("allowed_level")}));
            }
            auto play = DialogArt::child(joinHolder, "btnPlay");
            // This only greys the button. Taps are decoded by position and still arrive, so join
            // checks the level again.
            if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(play))
                io->setFilters(allowed ? std::vector<rt::FilterPtr>{}
                                       : std::vector<rt::FilterPtr>{GraphicUtils::filterDesaturation(1, 20)});
        }
        if (productSendsRandomGift() && !joinable) setEnabled(DialogArt::child(row, "btnGift"), user->gift() != 0);
    } else {
        // The artwork comes in two kinds: "txtInvite" is either a text field itself or a holder of
        // two text fields.
        auto invite = DialogArt::child(row, "txtInvite");
        if (std::dynamic_pointer_cast<rt::vector::TextField>(invite))
            DialogArt::applyText(invite, Locale::T("INVITE"));
        else
            for (const char* name : {"txtInvite1", "txtInvite2"})
                DialogArt::applyText(DialogArt::child(invite, name), Locale::T("INVITE"));
    }
    placeRow(row, p, user);
}

// The row's name is what every later getChildByName with a uid relies on. Adding a row that is
// already in the content only brings it to the top. The photo comes last, when the row stands in
// the content under its uid.
void FriendsPopup::placeRow(const rt::vector::DisplayObjectPtr& row, const FriendGrid::Place& p,
                            const std::shared_ptr<User>& user) {
    DialogArt::applyText(DialogArt::child(row, "fullnameHolder"), user->fullName());
    row->setX(p.x);
    row->setY(p.y);
    row->setName(p.uid);
    grid.content->addChild(row);
    hookPhoto(row, user, p.uid);
}

bool FriendsPopup::picked(const std::string& uid) const {
    return std::find(receivers.begin(), receivers.end(), uid) != receivers.end();
}

void FriendsPopup::showRowPick(const rt::vector::DisplayObjectPtr& row, bool on) {
    DialogArt::show(DialogArt::child(row, "checkBoxChecked"), on);
    DialogArt::show(DialogArt::child(row, "checkBoxUnchecked"), !on);
}

// Touches neither `receivers` nor the rows, which lets onTap clear the mark after one friend is
// unpicked and leave the others picked.
void FriendsPopup::setMark(bool on) {
    allPicked = on;
    for (const char* panel : {"panelSend", "panelSendInvites"})
        DialogArt::show(DialogArt::child(DialogArt::child(part(panel), "selectBlock"), "selectMark"), on);
}

// The button does not follow `receivers` by itself, so this has to run after each change of the
// selection.
void FriendsPopup::updateSendButton() {
    setEnabled(DialogArt::child(part("panelSend"), "sendButton"), !receivers.empty());
}

// Toggles between everyone and no one. From a partial selection it completes it: with 3 of 5
// picked and the mark off, only the missing 2 are added, so no id stands twice.
void FriendsPopup::selectAll() {
    setMark(!allPicked);
    // Goes over places, not rows, so friends further down whose rows are not built yet are
    // included.
    for (const auto& p : grid.usersArray) {
        const bool was = picked(p.uid);
        if (allPicked && !was) receivers.push_back(p.uid);
        if (!allPicked && was) receivers.erase(std::find(receivers.begin(), receivers.end(), p.uid));
        if (grid.content)
            if (auto row = grid.content->getChildByName(p.uid)) showRowPick(row, allPicked);
    }
    updateSendButton();
}

void FriendsPopup::onTap() {
    const rt::Point at = grid.pointerInContent();
    const int index = grid.indexAt(at);
    if (index >= 0) {
        const auto& p = grid.usersArray[index];
        // The photo's strip, 54 wide over the full height of the cell, opens the profile and picks
        // nothing. For a place at x 430 it runs from 450 to 504.
        if (at.x >= p.x + 20 && at.x <= p.x + 74) {
            Profile::getInstance()->clickUserPhotoHolder(p.uid);
            return updateSendButton();
        }
        auto user = SocialNetwork::getUser(p.uid, network());
        if (user) {
            if (dialogType == DIALOG_TYPE_ALL_FRIENDS) {
                friendAction(index, at, user);
            } else {
                // Null when the row is not built; the selection changes all the same.
                auto row = grid.content ? grid.content->getChildByName(p.uid) : nullptr;
                if (picked(p.uid)) {
                    receivers.erase(std::find(receivers.begin(), receivers.end(), p.uid));
                    if (row) showRowPick(row, false);
                    setMark(false);
                } else {
                    receivers.push_back(p.uid);
                    if (row) showRowPick(row, true);
                    // Picking the last friend by hand sets the mark as selectAll would, so the
                    // next tap on the block clears the selection.
                    if (receivers.size() == grid.usersArray.size()) setMark(true);
                }
            }
        }
    }
    updateSendButton();
}

void FriendsPopup::friendAction(int index, const rt::Point& at, const std::shared_ptr<User>& user) {
    // A friend outside the app is invited wherever the row is tapped, except on the photo, which
    // onTap has already handled.
    if (!user->isApp()) return inviteFriends({user->externalIDClean()});
    const auto& p = grid.usersArray[index];
    const bool inRoom = user->roomData().has("roomId");
    // The right-hand 160 of the row is the button area: in the 840 wide column it starts at x 680.
    // For a friend in a room only this area reacts; for the others the whole row does.
    const bool joinArea = at.x >= p.x + geometry().cellWidth - 160;
    if (joinArea) {
        if (inRoom)
            join(user);
        else
            giftOrInfo(index, user);
    } else if (!inRoom) {
        giftOrInfo(index, user);
    }
}

void FriendsPopup::giftOrInfo(int index, const std::shared_ptr<User>& user) {
    if (productSendsRandomGift()) {
        // A gift value of 0 means no gift can go to this friend now, so the tap does nothing.
        if (user->gift() != 0) randomGift(user);
        return;
    }
    showUserInfo(index, user);
}

void FriendsPopup::randomGift(const std::shared_ptr<User>& user) {
    const std::string uid = user->externalID();
    auto row = grid.content ? grid.content->getChildByName(uid) : nullptr;
    // Greyed before the request goes out; the answer below restores it only if the friend's gift
    // value is still above 0.
    setEnabled(DialogArt::child(row, "btnGift"), false);
    static const char* const currencies[] = {"credits", "boosters", "coins"};
    // A draw of 0.5 gives 1.5, cut to 1, so "boosters". The min further down keeps the index
    // within the three names even if the draw were exactly 1.
    const auto pick = static_cast<size_t>(rt::Random::shared().uniform() * 3);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    MessageCenter::sendGift(
        idsValue({uid}), currencies[std::min<size_t>(pick, 2)], 1,
        [weak, user, uid](const MessageSenderResponse&) {
            // The answer may come after the dialog was hidden or its list rebuilt, so the content
            // is checked and the row looked up again by uid.
            auto self = std::static_pointer_cast<FriendsPopup>(weak.lock());
            if (!self || !self->grid.content || user->gift() <= 0) return;
            if (auto r = self->grid.content->getChildByName(uid)) setEnabled(DialogArt::child(r, "btnGift"), true);
        },
        true, false, qualifiedClassName());
}

void FriendsPopup::showUserInfo(int index, const std::shared_ptr<User>& user) {
    const auto& g = geometry();
    const auto& p = grid.usersArray[index];
    // Turns the place's position in the content into one in the window: the ninth row of a single
    // column lies at 618, and scrolled by 456 it shows at 162.
    const double top = p.y - grid.scrollOffset();
    // Rows that start too low get no panel. The limit is 5 * 76 = 380, so the unscrolled sixth row
    // at 390 opens none.
    if (top > (g.rowsAtOnce - 1) * g.cellHeight) return;
    auto l = look();
    auto bg = part("background");
    if (!l || !bg) return;
    // A dimming layer over the background that closes the panel when clicked. hideUserInfo finds
    // it again by its name.
    auto modal = std::make_shared<rt::vector::Sprite>();
    modal->setName("modalSprite");
    modal->graphics().beginFill(0x000000, 0.4);
    modal->graphics().drawRect(bg->x(), bg->y(), bg->width(), bg->height());
    modal->graphics().endFill();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    modal->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->hideUserInfo();
    });
    l->addChild(modal);
    auto panel = UserInfoPopup::getInstance();
    panel->updateUserInfo(user, rt::Point(p.x + infoOffsetX(), top + g.top + infoOffsetY()), l, [weak] {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->hideUserInfo();
    });
    panel->show();
}

// Does nothing when no panel is open, so hide and the drag handler call it without checking.
void FriendsPopup::hideUserInfo() {
    if (auto l = look())
        if (auto modal = l->getChildByName("modalSprite")) l->removeChild(modal.get());
    for (const auto& [name, instance] : UIContainer::instances())
        if (auto panel = std::dynamic_pointer_cast<UserInfoPopup>(instance))
            if (panel->isVisible()) panel->hide();
}

void FriendsPopup::join(const std::shared_ptr<User>& user) {
    rt::Value hall = FriendsPopupLinks::get().getHallById(user->hallId());
    if (!hall.isObject()) return;
    // The room and broker are added to the hall's data, because switchServer and the broker
    // listener read everything from `hallToJoin` after this call has returned.
    hall.set("room_id", user->roomData().get("roomId"));
    hall.set("broker_id", user->brokerId());
    hallToJoin = hall;
    if (hall.get("allowed_level").toNumber() > Framework::user().level()) return;
    GameModel* model = GameFacade::model();
    // A missing model or state counts as the lobby, where there is no game to leave and the switch
    // can start at once.
    const bool inLobby = !model || !model->state() || *model->state() == GameState::LOBBY;
    if (inLobby) return switchServer();
    // The player is already in that hall on that broker, so closing the dialog is all that is left
    // to do.
    if (model->currentHallData && model->currentHallData->id() == hall.get("id").toNumber() &&
        Framework::user().brokerId() == hall.get("broker_id").toNumber()) {
        hide();
        return;
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Drops the listener of an earlier join, so that one logout does not start two switches.
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logoutToken_);
    logoutToken_ =
        EventDispatcherFW::addEventListener(ApplicationEventType::BROKER_LOGOUT_COMPLETED, [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->switchServer();
        });
    // Called with the listener already in place; switchServer goes on when the logout is reported.
    if (auto lobby = Lobby::getInstance()) lobby->logOut(true);
}

void FriendsPopup::switchServer() {
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logoutToken_);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_CHANGED, brokerToken_);
    // Registered before the server address changes below, so the event cannot slip by. It serves
    // one event and clears its token, and the destructor and the next switch then find no stale
    // one.
    brokerToken_ = EventDispatcherFW::addEventListener(ApplicationEventType::BROKER_CHANGED, [weak](const FwEvent& e) {
        e.removeCurrentListener();
        auto self = std::static_pointer_cast<FriendsPopup>(weak.lock());
        if (!self) return;
        self->brokerToken_ = EventToken{};
        const rt::Value& hall = self->hallToJoin;
        // A disabled hall ends the join here, after the server has been changed.
        if (!hall.get("enabled").toBool()) return;
        // Only a positive room id is passed on: 42 stays 42, while 0 becomes -1.
        const int room = rt::integerOr(hall.get("room_id"), -1, "FriendsPopup - room id");
        if (auto lobby = Lobby::getInstance())
            lobby->onButtonPlayClick(hall.get("code").toString(), room > 0 ? room : -1);
    });
    Broker::updateGameServerUrl(rt::integerOr(hallToJoin.get("broker_id"), 0, "FriendsPopup - broker id"));
    // Hiding leaves `hallToJoin` alone, so the listener above still finds the target while the
    // dialog object lives.
    hide();
}

void FriendsPopup::send() {
    if (receivers.empty()) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Rebuilds the list, since those just served may have left it, and closes a sending dialog
    // with nobody left in it. SEND_COMPLETED goes out even when the dialog is gone by then.
    auto done = [weak](const MessageSenderResponse&) {
        auto self = std::static_pointer_cast<FriendsPopup>(weak.lock());
        if (self && self->look()) {
            self->createList(usersListType);
            if (dialogType != DIALOG_TYPE_ALL_FRIENDS && self->grid.usersArray.empty()) self->hide();
        }
        EventDispatcherFW::dispatchEventWith(SEND_COMPLETED);
    };
    // A copy of its own, because createList in the answer empties `receivers`.
    const rt::Value to = idsValue(receivers);
    if (dialogType == DIALOG_TYPE_SEND_GIFTS) {
        // The two modes mark a collection item by different constants, and only that item uses the
        // pending data. Any other currency goes out by name with an amount of 1.
        if (pendingCurrency == COLLECTION_ITEM_GIFT)
            MessageCenter::sendGiftCollectionItem(to, pendingItemData, done, true, true, qualifiedClassName());
        else
            MessageCenter::sendGift(to, pendingCurrency, 1, done, true, true, qualifiedClassName());
    } else if (dialogType == DIALOG_TYPE_HELP_REQUEST) {
        if (pendingCurrency == COLLECTION_ITEM)
            MessageCenter::sendHelpRequestCollectionItem(to, pendingItemData, done, true, true, qualifiedClassName());
        else
            MessageCenter::sendHelpRequest(to, pendingCurrency, 1, done, true, true, qualifiedClassName());
    }
}

void FriendsPopup::inviteFriends(const std::vector<std::string>& ids) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    ViralManager::invite(idsValue(ids), nullptr, qualifiedClassName(), [weak](const ViralResponse& r) {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->inviteFriendDone(r);
    });
}

// The response is not looked at: the list is rebuilt whatever the outcome, which also drops the
// selection.
void FriendsPopup::inviteFriendDone(const ViralResponse&) { createList(usersListType); }

// Takes one of three ways: on mobile a promo popup replaces this dialog, on Facebook the app's own
// invite dialog opens, and elsewhere the invitation starts without any chosen ids.
void FriendsPopup::onInvite() {
    if (Settings::MOBILE) {
        PromoManager::showPromoPopup("invite_friends");
        hide();
        return;
    }
    if (SocialNetwork::isFacebook()) return InviteFriends::getInstance()->showAsPopup();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    ViralManager::invite(nullptr, nullptr, qualifiedClassName(), [weak](const ViralResponse& r) {
        if (auto self = std::static_pointer_cast<FriendsPopup>(weak.lock())) self->inviteFriendDone(r);
    });
}

void FriendsPopup::searchFocusIn() { friendart::searchClicked(MC.list, prompt()); }

void FriendsPopup::searchFocusOut() {
    // True only when the field was left empty and took its prompt back; a search still in the
    // field keeps its list.
    if (friendart::searchLeft(MC.list, prompt())) createList(usersListType);
}

void FriendsPopup::onSearchKeyUp() {
    const std::optional<std::string> text = friendart::searchEdited(MC.list, prompt());
    if (!text) return;
    if (text->empty()) return clearSearch();
    // Filters the whole tab and not the rows now shown, so deleting a letter brings friends back.
    // A search without hits passes an empty list, which createList shows as such and does not
    // replace with the full one.
    const std::vector<std::string> found = matching(idsOf(usersListType), network(), *text);
    createList(usersListType, &found);
}

void FriendsPopup::clearSearch() {
    friendart::searchCleared(MC.list, prompt());
    createList(usersListType);
}

void FriendsPopup::onStatusUpdated() {
    // Rows are left alone while the list is dragged; `rowsMayUpdate` comes back when it rests.
    if (!isVisible() || !rowsMayUpdate || !grid.content) return;
    for (const auto& p : grid.usersArray) {
        auto user = userOf(p.uid);
        // Only friends in the app have a level, an online sign and a room on their row, so the
        // others need no refresh.
        if (user && user->isApp()) buildRow(p);
    }
}
