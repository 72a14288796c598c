/*
 * Lists friends who are not in the app, lets the player tick them and sends invitations to those
 * ticked. Friends come from the shared friends store into friendsList; currentList is what the
 * grid shows, either that list or a search result, and _receivers holds the ticked ids.
 * createList() rebuilds the grid and empties the ticks, so it must run before checkAll() ticks
 * anyone. Ticks live in _receivers rather than in the rows, and a row's boxes are drawn from it.
 */
#include "view/popups/common/InviteFriends.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/viral/ViralManager.h"
#include "controller/viral/ViralResponse.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/InformationPopup.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{InviteFriends::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<InviteFriends>(); }};

using namespace friendart;

namespace {
std::string network() { return Settings::getSetting("NETWORK").toString(); }

}  // namespace

std::shared_ptr<InviteFriends> InviteFriends::getInstance() { return UIContainer::getInstance<InviteFriends>(); }

InviteFriends::InviteFriends(bool flag, std::string qualifiedName) : PopupDisplayList(flag, std::move(qualifiedName)) {
    sourceClasses = {"FriendsPopup_dialog_InviteFriends", "FriendsPopup_cl_friendPlaceNotInAppSmall",
                     "FriendsPopup_cl_preloader"};
}

// The wait for friends must not call back into a destroyed dialog.
InviteFriends::~InviteFriends() { dropFriendsListeners(); }

std::shared_ptr<rt::vector::Container> InviteFriends::look() const {
    return std::dynamic_pointer_cast<rt::vector::Container>(MC.list);
}

rt::vector::DisplayObjectPtr InviteFriends::part(const std::string& name) const {
    return DialogArt::find(MC.list, name);
}

// The same text fills the empty search field and is handed to the search helpers, so both sides
// must take it from here.
std::string InviteFriends::prompt() const { return Locale::T("typeHereToSearch"); }

bool InviteFriends::ticked(const std::string& uid) const {
    return std::find(_receivers.begin(), _receivers.end(), uid) != _receivers.end();
}

// Hands over what to do to show the popup, when friends arrive and when loading fails, together
// with a weak pointer to the dialog.
void InviteFriends::showAsPopup() {
    friendsWait_.openOnPermission(
        weak_from_this(), [this] { PopupManager::showPopup(*this); }, [this] { onFriendsLoaded(); },
        [this] { onFriendsLoadFailed(); });
}

void InviteFriends::dropFriendsListeners() { friendsWait_.stop(); }

// Reached by a wait that began before or after the popup opened: an open dialog is refreshed in
// place, a closed one is shown now.
void InviteFriends::onFriendsLoaded() {
    dropFriendsListeners();
    friendsList = Friends::notInAppFriends();
    if (isVisible())
        updateDialog();
    else
        PopupManager::showPopup(*this);
}

void InviteFriends::onFriendsLoadFailed() { friendart::friendsFailed(*this, spinner_, friendsWait_); }

void InviteFriends::initialize(const rt::vector::DisplayObjectPtr& mc,
                               const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    // Without artwork there is nothing to wire.
    if (!look()) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = whileAlive<InviteFriends>(weak);
    DialogArt::tap(DialogArt::child(part("panelSendInvites"), "inviteButton"), [weak] {
        if (auto self = std::static_pointer_cast<InviteFriends>(weak.lock())) self->inviteFriends(self->_receivers);
    });
    auto block = DialogArt::child(part("panelSendInvites"), "selectBlock");
    DialogArt::tap(block, with(&InviteFriends::checkAll));
    // The block's children take no pointer events, so a tap on the mark or the caption counts as a
    // tap on the block.
    if (auto* c = dynamic_cast<rt::vector::Container*>(block.get())) c->setMouseChildren(false);
    DialogArt::show(DialogArt::child(block, "selectMark"), false);
    DialogArt::tap(DialogArt::child(part("backgroundSmall"), "btnClose"), [weak] {
        if (auto self = weak.lock()) self->hide();
    });
    DialogArt::show(part("btnEdit"), false);
    DialogArt::show(part("txtEdit"), false);
    friendart::listenToSearch(MC.list, with(&InviteFriends::onInputFieldClean),
                              with(&InviteFriends::onInputFieldFocusIn), with(&InviteFriends::onInputFieldFocusOut),
                              with(&InviteFriends::onInputFieldKeyUp));
    if (const auto& ring = spinner_.makeRing(MOVIE_LIB_NAME())) {
        const Layout l = layout();
        // Centres the ring in the list's area: with a left edge of 20, a width of 600 and a ring
        // of 40 it stands at 20 + 280 = 300.
        ring->setX(l.left + (l.width - ring->width()) / 2);
        ring->setY(l.top + (l.height - ring->height()) / 2);
    }
}

void InviteFriends::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (look()) updateDialog();
}

// Brings the open dialog to its starting state: full list, scrolled to the top, empty search and
// friends ticked up to the limit. The list is built even while friends are still loading, with the
// preloader shown.
void InviteFriends::updateDialog() {
    if (!look()) return;
    if (Friends::friendsLoaded)
        hidePreloader();
    else
        showPreloader();
    createList();
    FriendsPopupLinks::get().resumePhotos();
    grid.scrollToTop();
    DialogArt::show(part("panelSendInvites"), true);
    DialogArt::show(part("panelInvite"), false);
    DialogArt::show(part("inviteTitle"), true);
    DialogArt::show(part("txtTitle"), true);
    DialogArt::show(part("txtFriends"), false);
    DialogArt::applyText(part("txt30Credits"), Locale::T("creditsAreAwarded"));
    DialogArt::applyText(DialogArt::child(DialogArt::child(part("panelSendInvites"), "selectBlock"), "txtSelect"),
                         Locale::T("selectAll"));
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText")))
        Locale::applyText(field, prompt(), true, false);
    // checkAll() flips this flag, so false here means that it ticks.
    allFriendsChecked = false;
    checkAll();
}

void InviteFriends::hide(bool fromPopupManager) {
    FriendsPopupLinks::get().pausePhotos();
    hidePreloader();
    // The reverse of opening: true makes checkAll() untick. It walks the grid's users, so it has
    // to run before the grid is cleared.
    allFriendsChecked = true;
    checkAll();
    grid.clear();
    PopupDisplayList::hide(fromPopupManager);
}

void InviteFriends::showPreloader() {
    spinner_.show(look(), weak_from_this(), LOAD_TIMEOUT_MS, [this] { onFriendsLoadFailed(); });
}

void InviteFriends::hidePreloader() { spinner_.hide(); }

// Keeps the flag and the visible mark in step; setting the flag alone is right only just before
// checkAll().
void InviteFriends::setMark(bool on) {
    allFriendsChecked = on;
    DialogArt::show(DialogArt::child(DialogArt::child(part("panelSendInvites"), "selectBlock"), "selectMark"), on);
}

// A null list reloads the friends from the store; a given list is a search result and leaves
// friendsList whole for the next search. Either way the ticks are dropped, so a search starts a
// new selection.
void InviteFriends::createList(const std::string&, const std::vector<std::string>* customFriendsList) {
    auto l = look();
    if (!l) return;
    if (!customFriendsList) {
        friendsList = Friends::notInAppFriends();
        currentList = friendsList;
    } else {
        currentList = *customFriendsList;
    }
    grid.clear();
    setMark(false);
    _receivers.clear();
    if (part("txtFindFriends")) {
        // The notice depends on the full list, so a search that finds nobody leaves it hidden.
        DialogArt::show(part("txtFindFriends"), friendsList.empty());
        if (friendsList.empty()) return;
    }
    const Layout lay = layout();
    FriendGrid::Geometry g;
    g.cellWidth = lay.rowWidth;
    g.cellHeight = lay.rowPitch;
    g.columns = 1;
    g.rowsAtOnce = lay.inColumn;
    // The rows begin after the left margin and the background strip, and the width loses both
    // margins and the strip. With left 20, width 600, margins of 10 and a strip of 30, they start
    // at 60 and are 550 wide.
    g.left = lay.left + lay.marginLeft + lay.backgroundWidth;
    g.top = lay.top;
    g.width = lay.width - lay.marginLeft - lay.marginRight - lay.backgroundWidth;
    g.height = lay.height;
    g.rowOffset = 5;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    grid.onTap = whileAlive<InviteFriends>(weak)(&InviteFriends::onClickHandler);
    grid.pausePhotosWhileDragged();
    grid.rebuild(l, g, currentList, [this](const FriendGrid::Place& p) { buildRow(p); });
    // Adding the preloader again puts it over the new rows.
    if (auto spinner = l->getChildByName("preloader")) l->addChild(spinner);
}

// Makes or refreshes the row at one place of the grid. The row is named by the friend's id, which
// is how checkAll() and onClickHandler() find it; an unknown user gets no row.
void InviteFriends::buildRow(const FriendGrid::Place& p) {
    auto user = SocialNetwork::getUser(p.uid, network());
    if (!user || !grid.content) return;
    auto row = grid.content->getChildByName(p.uid);
    if (!row) row = ResourceManager::getInstance().getSourceByClass("cl_friendPlaceNotInAppSmall", MOVIE_LIB_NAME());
    if (!row) return;
    // Takes the tick from _receivers, so a friend ticked while having no row shows the right box
    // once the row is built.
    showTick(row, ticked(p.uid));
    DialogArt::applyText(DialogArt::child(row, "fullnameHolder"), user->fullName());
    row->setName(p.uid);
    row->setX(p.x + 10);
    row->setY(p.y);
    grid.content->addChild(row);
    hookPhoto(row, user, p.uid);
}

// The two boxes are separate pictures, and exactly one of them should show.
void InviteFriends::showTick(const rt::vector::DisplayObjectPtr& row, bool on) {
    DialogArt::show(DialogArt::child(row, "checkBoxChecked"), on);
    DialogArt::show(DialogArt::child(row, "checkBoxUnchecked"), !on);
}

// Flips the mark, then ticks or unticks from the top of the list up to the limit: were the limit
// 50, a list of 80 would have its first 50 handled.
void InviteFriends::checkAll() {
    setMark(!allFriendsChecked);
    const size_t n = std::min<size_t>(currentList.size(), FRIENDS_FACEBOOK_LIMIT);
    for (size_t i = 0; i < n && i < grid.usersArray.size(); ++i) {
        const std::string& uid = grid.usersArray[i].uid;
        // Checked before adding and erasing, so an id is not entered twice and erase() gets a
        // valid position.
        const bool was = ticked(uid);
        if (allFriendsChecked && !was) _receivers.push_back(uid);
        if (!allFriendsChecked && was) _receivers.erase(std::find(_receivers.begin(), _receivers.end(), uid));
        if (grid.content)
            if (auto row = grid.content->getChildByName(uid)) showTick(row, allFriendsChecked);
    }
}

// Finds the tapped row from the pointer's height in the grid's content: at 130 with cells of 60,
// 130 / 60 rounds down to row 2, the third friend.
void InviteFriends::onClickHandler() {
    const rt::Point at = grid.pointerInContent();
    // A negative height would give a negative index, so it is refused before the division; taps
    // beyond TAP_WIDTH do not count either.
    if (at.x <= 0 || at.x >= TAP_WIDTH || at.y < 0) return;
    const int index = static_cast<int>(std::floor(at.y / grid.geometry().cellHeight));
    // The space under the last row belongs to nobody.
    if (index >= static_cast<int>(grid.usersArray.size())) return;
    const std::string& uid = grid.usersArray[index].uid;
    auto row = grid.content ? grid.content->getChildByName(uid) : nullptr;
    if (!row) return;
    if (ticked(uid)) {
        _receivers.erase(std::find(_receivers.begin(), _receivers.end(), uid));
        showTick(row, false);
        // One friend unticked means the list is no longer fully selected, so the next tap on the
        // block ticks again.
        setMark(false);
        return;
    }
    // Checked before adding, so the tap that would pass the limit changes nothing and shows a
    // notice.
    if (_receivers.size() + 1 > static_cast<size_t>(FRIENDS_FACEBOOK_LIMIT)) {
        InformationPopup::getInstance()->showInformationPopup(Locale::T("selectedLimitFriendsFacebook"));
        return;
    }
    _receivers.push_back(uid);
    showTick(row, true);
    // Ticking the last missing friend by hand lights the mark as well.
    if (_receivers.size() == currentList.size()) setMark(true);
}

void InviteFriends::inviteFriends(const std::vector<std::string>& receivers) {
    // The ids are copied before the request goes out, because createList() empties _receivers when
    // the response arrives.
    rt::Value to = rt::Value::array();
    for (const auto& id : receivers) to.push(id);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The dialog may be gone by the time the response comes, so it is held weakly.
    ViralManager::invite(to, nullptr, qualifiedClassName(), [weak](const ViralResponse& r) {
        if (auto self = std::static_pointer_cast<InviteFriends>(weak.lock())) self->inviteFriendDone(r);
    });
}

// Success or not, the list is read again and the ticks are cleared. A failure leaves the dialog
// open for another choice; a success closes it unless it was closed while waiting.
void InviteFriends::inviteFriendDone(const ViralResponse& response) {
    createList();
    if (response.status == ViralResponse::STATUS_SUCCESS && isVisible()) hide();
}

void InviteFriends::onInputFieldFocusIn() { friendart::searchClicked(MC.list, prompt()); }

void InviteFriends::onInputFieldFocusOut() {
    // The full list returns only when the helper reports true; otherwise the search result stays.
    if (friendart::searchLeft(MC.list, prompt())) createList();
}

void InviteFriends::onInputFieldKeyUp() {
    // Searches friendsList, not the rows shown now, so shortening the typed text can bring friends
    // back.
    friendart::searchEditedAmong(
        MC.list, prompt(), friendsList, network(), [this] { onInputFieldClean(); },
        [this](const std::vector<std::string>& found) { createList("friendsAll", &found); });
}

void InviteFriends::onInputFieldClean() {
    // The field is reset first, then the full list replaces the search result.
    friendart::searchCleared(MC.list, prompt());
    createList();
}
