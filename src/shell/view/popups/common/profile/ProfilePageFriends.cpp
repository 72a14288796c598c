/*
 * Shows the player's friends as a scrolling grid of tiles for sending gifts and invitations, with
 * a search field that narrows it. show leads through opening, which waits for permission and data,
 * to loaded and createFriendsList; that fills tiles_ and has the grid call buildTile for its
 * places. Tiles take no mouse input: onTap turns the pointer position into an index into tiles_,
 * so the order of tiles_ and the cell constants must match what the grid was given. Replies to
 * gifts and invitations find their tiles again by user id. The timer and the friends wait run
 * beside this and are ended by stopLoading.
 */
#include "view/popups/common/profile/ProfilePageFriends.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSenderResponse.h"
#include "controller/viral/ViralManager.h"
#include "controller/viral/ViralResponse.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/system/PermissionsJoinFriendsDialog.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfilePageFriends::QUALIFIED_NAME, &ProfilePageFriends::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// Friends who already have the app come first, so their gift tiles precede the invite tiles.
std::vector<std::string> allFriends() {
    std::vector<std::string> out = Friends::inAppFriends();
    const auto& rest = Friends::notInAppFriends();
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

void look(const DisplayObjectPtr& tile, bool selected) {
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(tile.get());
    if (!clip) return;
    if (selected)
        clip->gotoAndStop(std::string("selected"));
    else
        clip->gotoAndStop(1);
}

// Stops the clip when it is hidden, so the animation does not run on unseen. A null object fails
// the cast, but is still passed to DialogArt::show.
void playing(const DisplayObjectPtr& o, bool on) {
    DialogArt::show(o, on);
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get())) {
        if (on)
            clip->play();
        else
            clip->stop();
    }
}

std::string network() { return Settings::getSetting("NETWORK").toString(); }

// The social layer answers with bare ids; the tiles are named by the full ones.
std::string fullId(const rt::Value& id) {
    // "123" becomes "123|" plus the network name, while an id that already has a bar is kept. An
    // empty id stays empty, which markSelected then rejects.
    std::string eid = id.toString();
    if (!eid.empty() && eid.find('|') == std::string::npos) eid += "|" + network();
    return eid;
}
}  // namespace

std::vector<std::string> ProfilePageFriends::tileList(const std::vector<std::string>& friends, bool facebook,
                                                      size_t notInApp) {
    // Puts an invite-all tile at the front and then at every multiple of INVITE_ALL_EVERY, but
    // needs at least three friends to invite and a list that is not empty. Were the interval 10,
    // 25 friends would give 25 / 10 + 1 = 3 such tiles at 0, 10 and 20, and 28 tiles in all.
    // Positions count the tiles already inserted, so ascending order matters.
    std::vector<std::string> tiles = friends;
    if (!facebook || friends.empty() || notInApp < 3) return tiles;
    const size_t blocks = friends.size() / INVITE_ALL_EVERY + 1;
    for (size_t k = 0; k < blocks; ++k)
        tiles.insert(tiles.begin() + static_cast<long>(k * INVITE_ALL_EVERY), INVITE_ALL);
    return tiles;
}

ProfilePageFriends::ProfilePageFriends(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

ProfilePageFriends::~ProfilePageFriends() {
    // Ends the timer and the friends wait before the members go; the callbacks given to the wait
    // hold a bare this.
    stopLoading();
    grid_.clear();
}

DisplayObjectPtr ProfilePageFriends::part(const std::string& name) const { return DialogArt::find(MC.list, name); }

std::string ProfilePageFriends::placeholder() const { return Locale::T("typeHereToSearch"); }

void ProfilePageFriends::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    grid_.clear();
    tiles_.clear();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = whileAlive<ProfilePageFriends>(weak);
    DialogArt::setMouse(part("btnAddFriendsText"), false);
    DialogArt::setMouse(part("noFriends"), false);
    DialogArt::tap(part("btnUp"), with(&ProfilePageFriends::scrollUp));
    DialogArt::tap(part("btnDown"), with(&ProfilePageFriends::scrollDown));
    if (auto* block = dynamic_cast<rt::vector::Sprite*>(part("searchBlock").get())) {
        block->setButtonMode(true);
        block->setUseHandCursor(true);
    }
    // The friends to invite are read at the moment of the tap, because the list may still be empty
    // or change after the page is set up.
    DialogArt::tap(part("btnAddFriends"), [weak] {
        if (auto self = std::static_pointer_cast<ProfilePageFriends>(weak.lock()))
            self->inviteFriends(Friends::notInAppFriends());
    });
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("searchBlockText")))
        Locale::applyText(field, placeholder(), true, false);
    friendart::listenToSearch(MC.list, with(&ProfilePageFriends::clearSearch), with(&ProfilePageFriends::searchClick),
                              with(&ProfilePageFriends::searchFocusOut), with(&ProfilePageFriends::searchKeyUp));
    // Fallback area for artwork without an "lws" placeholder.
    area_ = rt::Rect(0, 0, 440, 250);
    if (auto lws = part("lws")) {
        area_ = rt::Rect(lws->x(), lws->y(), lws->width(), lws->height());
        lws->setVisible(false);
        // The list takes its place; the placeholder only gives the area.
        if (auto* parent = dynamic_cast<Container*>(lws->parent())) parent->removeChild(lws.get());
    }
    playing(part("preloader"), false);
}

void ProfilePageFriends::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    opening();
}

void ProfilePageFriends::opening() {
    DialogArt::show(part("noFriends"), false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // loaded hides the explainer of joining friends itself.
    friendsWait_.openOnPermission(
        weak,
        [this, weak] {
            friendart::hideJoinFriendsExplainer();
            playing(part("preloader"), true);
            // If this step runs again, the timer already counting keeps its deadline instead of
            // starting over.
            if (!timeout_.pending())
                timeout_.once(LOAD_TIMEOUT_MS, [weak] {
                    if (auto s = std::static_pointer_cast<ProfilePageFriends>(weak.lock())) s->failed();
                });
        },
        [this] { loaded(); }, [this] { failed(); });
}

// The common end of waiting, used on success, failure, hiding and destruction. Stopping the timer
// on success keeps a late failed() from reporting an error over a finished list.
void ProfilePageFriends::stopLoading() {
    playing(part("preloader"), false);
    timeout_.stop();
    friendsWait_.stop();
}

void ProfilePageFriends::loaded() {
    stopLoading();
    friendart::hideJoinFriendsExplainer();
    createFriendsList();
    // Photo loading is resumed after the tiles exist; hide pauses it again.
    if (MC.list) FriendsPopupLinks::get().resumePhotos();
}

void ProfilePageFriends::failed() {
    stopLoading();
    friendart::tellFriendsFailed();
}

void ProfilePageFriends::hide(bool fromPopupManager) {
    // Waiting ends first, so neither the timer nor the friends wait reports to a page that is
    // being closed.
    stopLoading();
    UIContainerDisplayList::hide(fromPopupManager);
    FriendsPopupLinks::get().pausePhotos();
    grid_.clear();
}

// A null ids means all friends. A pointer to an empty vector is a search without hits and leads to
// an empty grid with "noFriends" shown. On a hidden page nothing is built, which covers search
// events that arrive after closing.
void ProfilePageFriends::createFriendsList(const std::vector<std::string>* ids) {
    auto page = std::dynamic_pointer_cast<Container>(MC.list);
    if (!page || !isVisible()) return;
    const std::vector<std::string> friends = ids ? *ids : allFriends();
    // The threshold for the invite-all tiles looks at all friends outside the app, not at those
    // among the search hits, since that tile invites them all.
    tiles_ = tileList(friends, SocialNetwork::isFacebook(), Friends::notInAppFriends().size());
    FriendGrid::Geometry g;
    g.cellWidth = CELL_WIDTH;
    g.cellHeight = CELL_HEIGHT;
    g.columns = COLUMNS;
    g.rowsAtOnce = VISIBLE_ROWS;
    g.columnGap = 0;
    g.rowOffset = 0;
    g.photoSize = PHOTO_SIZE;
    g.left = area_.x;
    g.top = area_.y;
    g.width = area_.width;
    g.height = area_.height;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Set before rebuild, together with the photo pause, so the new list starts with both in
    // place.
    grid_.onTap = whileAlive<ProfilePageFriends>(weak)(&ProfilePageFriends::onTap);
    grid_.pausePhotosWhileDragged();
    grid_.rebuild(page, g, tiles_, [this](const FriendGrid::Place& p) { buildTile(p); });
    if (grid_.list) {
        grid_.list->wheelRows = VISIBLE_ROWS;
        const int count = static_cast<int>(tiles_.size());
        // Counts full rows from the last index: with three columns, 7 tiles give 6 / 3 + 1 = 3
        // rows and 6 tiles give 5 / 3 + 1 = 2. Zero tiles are handled apart, as the formula would
        // still yield one row.
        const double height = count == 0 ? 0 : (std::floor((count - 1) / COLUMNS) + 1) * CELL_HEIGHT;
        grid_.list->itemsContainerBounds = rt::Rect(0, 0, g.width, g.height);
        grid_.list->updateContainerHeight(height);
    }
    DialogArt::show(part("noFriends"), tiles_.empty());
    // Adding a child again moves it to the front, so the arrows stay above the list that rebuild
    // has just put on the page.
    for (const char* name : {"btnUp", "btnDown"})
        if (auto o = page->getChildByName(name)) page->addChild(o);
}

void ProfilePageFriends::buildTile(const FriendGrid::Place& p) {
    if (!grid_.content) return;
    auto& resources = ResourceManager::getInstance();
    DisplayObjectPtr tile;
    if (p.uid == INVITE_ALL) {
        tile = resources.getSourceByClass("SnoutItem_Invite50", MOVIE_LIB_NAME());
        if (!tile) return;
        look(tile, false);
        DialogArt::applyText(DialogArt::child(tile, "title"), Locale::T("allFriends"));
        DialogArt::applyText(DialogArt::child(tile, "btnText"), Locale::T("INVITE"));
    } else {
        auto& users = SocialNetwork::Users();
        auto it = users.find(p.uid);
        // An id without a known user leaves its place empty. The place still counts in tiles_, so
        // the tiles after it keep their positions and taps.
        if (it == users.end() || !it->second) return;
        const std::shared_ptr<User> user = it->second;
        if (user->isApp()) {
            // A gift tile already on the grid under this id is reused instead of being made a
            // second time.
            tile = grid_.content->getChildByName(p.uid);
            if (!tile) tile = resources.getSourceByClass("SnoutItem_SendGift", MOVIE_LIB_NAME());
            if (!tile) return;
            look(tile, StringUtils::contains(Friends::giftedFriends(), p.uid));
            DialogArt::applyText(DialogArt::child(tile, "btnText"), Locale::T("sendGift"));
        } else {
            tile = resources.getSourceByClass("SnoutItem_Invite", MOVIE_LIB_NAME());
            if (!tile) return;
            // invited_ belongs to the page and is not cleared by a rebuild, so friends invited
            // earlier are marked again after a search or a new show.
            look(tile, StringUtils::contains(invited_, p.uid));
            DialogArt::applyText(DialogArt::child(tile, "btnText"), Locale::T("INVITE"));
        }
        tile->setName(p.uid);
    }
    tile->setCacheAsBitmap(true);
    // The tile lets the pointer through; taps are resolved by position in onTap.
    DialogArt::setMouse(tile, false);
    tile->setPosition(p.x, p.y);
    grid_.content->addChild(tile);
    // On the grid first: the photo queue finds the tile by its name there.
    if (p.uid != INVITE_ALL) friendart::hookPhoto(tile, SocialNetwork::Users()[p.uid], p.uid);
}

// Zero at the top and negative once scrolled down, which is why the scroll methods negate the
// rounded row.
double ProfilePageFriends::gridY() const { return grid_.list ? grid_.list->itemsContainer->y() : 0; }

void ProfilePageFriends::scrollUp() {
    if (!grid_.list) return;
    // Rounds to whole rows, so a list left between two rows snaps into line. Were two rows
    // visible, row -3 would go up to -1, while -1 is less than a page away from the top and goes
    // to 0.
    const double r = std::round(gridY() / CELL_HEIGHT);
    grid_.list->setPosition(-r >= VISIBLE_ROWS ? (r + VISIBLE_ROWS) * CELL_HEIGHT : 0);
}

void ProfilePageFriends::scrollDown() {
    if (!grid_.list) return;
    // The height of every row, built or not, so the last rows are reached before they exist.
    const int count = static_cast<int>(grid_.usersArray.size());
    const double rows = count == 0 ? 0 : std::floor((count - 1) / COLUMNS) + 1;
    // The topmost row when the list is scrolled fully down; zero or less means that everything
    // fits and the list returns to the top.
    const double last = rows - VISIBLE_ROWS;
    const double r = std::round(gridY() / CELL_HEIGHT);
    if (last <= 0) return grid_.list->setPosition(0);
    // Moves by a page or stops at the end. With two visible rows out of seven, last is 5: from row
    // 3 the page step reaches 5, and from row 4 the test 4 < 4 fails and the end position is used.
    grid_.list->setPosition(-r < last - 1 ? (r - VISIBLE_ROWS) * CELL_HEIGHT : -last * CELL_HEIGHT);
}

void ProfilePageFriends::onTap() {
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
    const rt::Point at = grid_.pointerInContent();
    // Points left of or above the grid would otherwise round to row or column -1.
    if (at.x < 0 || at.y < 0) return;
    const int row = static_cast<int>(std::floor(at.y / CELL_HEIGHT));
    const int column = static_cast<int>(std::floor(at.x / CELL_WIDTH));
    // Without this check a point right of the last column would be taken for a tile at the start
    // of the next row.
    if (column >= COLUMNS) return;
    // Cells are larger than the part that reacts: the remainder of the point inside its cell must
    // lie within TAP_WIDTH and TAP_HEIGHT, so the margins do nothing.
    if (at.x - column * CELL_WIDTH > TAP_WIDTH || at.y - row * CELL_HEIGHT > TAP_HEIGHT) return;
    const size_t place = static_cast<size_t>(row * COLUMNS + column);
    // Covers the unfilled places of the last row and the space below it.
    if (place >= tiles_.size()) return;
    const std::string uid = tiles_[place];
    if (uid == INVITE_ALL) return inviteFriends(Friends::notInAppFriends());
    auto user = SocialNetwork::getUser(uid, network());
    if (!user) return;
    if (user->isApp()) {
        // A friend who already got a gift is skipped, in line with the selected look from
        // buildTile.
        if (!StringUtils::contains(Friends::giftedFriends(), uid)) sendGift(uid);
        return;
    }
    inviteFriends({uid});
}

void ProfilePageFriends::sendGift(const std::string& uid) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    MessageCenter::sendGift(
        friendart::idsValue({uid}), "credits", 1,
        [weak](const MessageSenderResponse& r) {
            if (auto self = std::static_pointer_cast<ProfilePageFriends>(weak.lock())) self->giftDone(r);
        },
        true, true, qualifiedClassName());
}

void ProfilePageFriends::giftDone(const MessageSenderResponse& r) {
    if (!r.succeeded()) return;
    // The receivers may come as an array or as a single value. One gift goes to one friend, so the
    // first entry is enough.
    const rt::Value first = r.receivers.isArray() && r.receivers.size() > 0 ? r.receivers[size_t{0}] : r.receivers;
    if (first.isString()) markSelected(fullId(first));
}

void ProfilePageFriends::markSelected(const std::string& uid) {
    // The answer can arrive after a search has replaced the tiles, so the id must still be on the
    // grid. A tile that is not built yet is passed over too; for invitations buildTile later picks
    // the mark from invited_.
    if (!grid_.content || uid.empty() || !StringUtils::contains(tiles_, uid)) return;
    if (auto tile = grid_.content->getChildByName(uid)) {
        // The cached bitmap is dropped before the frame changes and made again afterwards, so the
        // new look is what gets cached.
        tile->setCacheAsBitmap(false);
        look(tile, true);
        tile->setCacheAsBitmap(true);
    }
}

void ProfilePageFriends::inviteFriends(const std::vector<std::string>& receivers) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    ViralManager::invite(friendart::idsValue(receivers), nullptr, qualifiedClassName(), [weak](const ViralResponse& r) {
        if (auto self = std::static_pointer_cast<ProfilePageFriends>(weak.lock())) self->inviteFriendDone(r);
    });
}

void ProfilePageFriends::inviteFriendDone(const ViralResponse& r) {
    if (!r.success()) return;
    const auto* items = r.receivers.items();
    if (!items) return;
    // Marks those whom the answer names, who may be fewer than were asked; entries that are not
    // strings are skipped.
    for (const auto& id : *items) {
        if (!id.isString()) continue;
        // Recorded before marking, so a friend whose tile is not on the grid now still shows as
        // invited when it is built. Repeated ids do no harm, as the list is just searched.
        invited_.push_back(fullId(id));
        markSelected(invited_.back());
    }
}

void ProfilePageFriends::searchClick() { friendart::searchClicked(MC.list, placeholder()); }

// Rebuilds the full list when searchLeft returns true, and otherwise leaves the grid as it is.
void ProfilePageFriends::searchFocusOut() {
    if (friendart::searchLeft(MC.list, placeholder())) createFriendsList();
}

// Searches all friends and not the tiles on screen, so shortening the text can bring names back.
// The address of found is used during the call alone, since createFriendsList copies the ids.
void ProfilePageFriends::searchKeyUp() {
    friendart::searchEditedAmong(
        MC.list, placeholder(), allFriends(), network(), [this] { clearSearch(); },
        [this](const std::vector<std::string>& found) { createFriendsList(&found); });
}

void ProfilePageFriends::clearSearch() {
    if (!MC.list) return;
    // The field is put back first, then the grid is rebuilt with all friends.
    friendart::searchCleared(MC.list, placeholder());
    createFriendsList();
}
