/*
 * Lets the player tick friends in a grid and hands the ticked ids to a send operation.
 * prepareFriendsLists fills friendsListAll and friendsListInApp, at once or when the friends data
 * arrives, and then dispatches EVENT_FRIENDS_LOADED. updateDialog draws the lists as they stand,
 * so it belongs after that event. currentList is what the grid shows and receivers is what is
 * ticked; the cells, the select-all mark and send() work from these two.
 */
#include "view/popups/promos/GiftRequestInviteDialog.h"

#include <algorithm>
#include <cmath>

#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/InformationPopup.h"

using namespace friendart;

namespace {
const rt::StaticState::Join joinReset{"GiftRequestInviteDialog", &GiftRequestInviteDialog::reset};

std::unique_ptr<rt::Random>& source() {
    // A local static is made at its first use, so this does not depend on the order in which
    // static objects of different sources are initialised.
    static std::unique_ptr<rt::Random> r;
    return r;
}

std::string network() { return Settings::getSetting("NETWORK").toString(); }

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

rt::Random& GiftRequestInviteDialog::random() {
    // After reset() the next call makes a new generator, so a reference obtained earlier must not
    // be kept across a reset.
    if (!source()) source() = std::make_unique<rt::Random>();
    return *source();
}

void GiftRequestInviteDialog::reset() { source().reset(); }

GiftRequestInviteDialog::GiftRequestInviteDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    if (UIParametersPtr p = dialogParameters()) {
        auto number = [&](const char* key, double fallback) {
            const rt::Value v = p->custom.get(key);
            // Only a positive number replaces the default; zero, a negative value or a non-number
            // leaves it. The column count is also cut to an integer, so 2.9 gives 2 and 0.5 gives
            // 0, which createFriensList raises to 1.
            return v.isNumber() && v.toNumber() > 0 ? v.toNumber() : fallback;
        };
        FRIEND_PLACE_WIDTH = number("FRIEND_PLACE_WIDTH", FRIEND_PLACE_WIDTH);
        FRIEND_PLACE_HEIGHT = number("FRIEND_PLACE_HEIGHT", FRIEND_PLACE_HEIGHT);
        listElemRoomWidth = static_cast<int>(number("listElemRoomWidth", listElemRoomWidth));
    }
}

GiftRequestInviteDialog::~GiftRequestInviteDialog() { dropFriendsListeners(); }

void GiftRequestInviteDialog::makeButton(const rt::vector::DisplayObjectPtr& mc, bool hideDialog) {
    // The base class does not wire the close button; initialize gives it a tap that runs onClose.
    if (mc && mc->name() == "btnClose") return;
    UIContainerDisplayList::makeButton(mc, hideDialog);
}

void GiftRequestInviteDialog::startInitialize() {
    // Made before its library arrived, the picker waits for it without an error report.
    if (!getSkinnedClassReference(SYMBOL, SKIN_MODIFIER())) return;
    UIContainerDisplayList::startInitialize();
}

rt::vector::DisplayObjectPtr GiftRequestInviteDialog::dataMC() {
    // A start made before the library was there leaves the look null, so each call tries again
    // until it exists.
    if (!MC.list) startInitialize();
    return MC.list;
}

rt::vector::DisplayObjectPtr GiftRequestInviteDialog::part(const std::string& name) const {
    return DialogArt::find(MC.list, name);
}

void GiftRequestInviteDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                         const std::shared_ptr<rt::vector::Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    // wired_ keeps a second initialize from adding the taps twice. It is set only once a look
    // exists, so an early call without one does not block the later wiring.
    if (!MC.list || wired_) return;
    wired_ = true;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Wraps a handler so that it holds the picker weakly: the buttons do not keep it alive, and a
    // tap after its destruction does nothing.
    auto with = [weak](std::function<void(GiftRequestInviteDialog&)> run) {
        return [weak, run = std::move(run)] {
            if (auto self = std::static_pointer_cast<GiftRequestInviteDialog>(weak.lock())) run(*self);
        };
    };
    DialogArt::applyText(part("txtSelectAll1"), Locale::T("selectAll"));
    auto box = part("checkbox");
    if (auto* c = dynamic_cast<rt::vector::Container*>(box.get())) c->setMouseChildren(false);
    DialogArt::tap(box, with([](GiftRequestInviteDialog& d) { d.onCheckAll(true); }));
    for (const char* label : {"txtSend1", "txtSend2"}) {
        DialogArt::applyText(part(label), Locale::T("SEND"));
        // The captions ignore the mouse, so they cannot catch a press meant for the button.
        DialogArt::setMouse(part(label), false);
    }
    DialogArt::tap(part("btnSend"), with([](GiftRequestInviteDialog& d) { d.send(); }));
    const std::pair<const char*, const char*> tabs[] = {{"btnPage1", "allFriends"}, {"btnPage2", "friendsInGame"}};
    for (const auto& [tab, token] : tabs) {
        auto button = part(tab);
        if (auto* c = dynamic_cast<rt::vector::Container*>(button.get())) c->setMouseChildren(false);
        DialogArt::applyText(DialogArt::child(button, "txtMessages1"), Locale::T(token));
        DialogArt::applyText(DialogArt::child(button, "txtMessages3"), Locale::T(token));
    }
    DialogArt::tap(part("btnPage1"), with([](GiftRequestInviteDialog& d) {
                       d.selectTab(1);
                       // The grid is rebuilt only when the filter really changes, because
                       // createFriensList ticks everyone again and would discard the player's
                       // choice. currentTab holds the list kind, not the page number, so it is
                       // passed on unchanged.
                       if (d.isOnlyInAppFriends) d.createFriensList(d.currentTab, false);
                       d.onCheckAll();
                   }));
    DialogArt::tap(part("btnPage2"), with([](GiftRequestInviteDialog& d) {
                       d.selectTab(2);
                       if (!d.isOnlyInAppFriends) d.createFriensList(d.currentTab, true);
                       d.onCheckAll();
                   }));
    DialogArt::tap(part("btnClose"), with([](GiftRequestInviteDialog& d) {
                       if (d.onClose) d.onClose();
                   }));
}

void GiftRequestInviteDialog::cutToLimit(std::vector<std::string>& list) {
    // A list of up to 50 ids keeps its order; only a longer one is shuffled.
    if (list.size() <= static_cast<size_t>(FRIENDS_FACEBOOK_LIMIT)) return;
    // Fisher-Yates: every order equally likely, so every friend equally likely among the first 50.
    rt::Random& r = random();
    for (size_t i = list.size() - 1; i > 0; --i) {
        // With 60 ids the first round has i = 59, and a draw of 0.5 gives j = 30, so places 59 and
        // 30 swap. The min below keeps j in range should the product round up to i + 1.
        const size_t j = static_cast<size_t>(r.uniform() * static_cast<double>(i + 1));
        std::swap(list[i], list[std::min(j, i)]);
    }
    list.resize(FRIENDS_FACEBOOK_LIMIT);
}

void GiftRequestInviteDialog::prepareLists(const std::string& kind) {
    // A kind that matches no branch leaves both lists empty. For friends outside the game the
    // in-app list also stays empty, so the second tab then has nobody to show.
    friendsListAll.clear();
    friendsListInApp.clear();
    if (kind == FRIENDS_NOT_IN_APP) {
        const auto& invited = Friends::invitedFriends();
        for (const auto& id : Friends::notInAppFriends())
            if (std::find(invited.begin(), invited.end(), id) == invited.end()) friendsListAll.push_back(id);
    } else if (kind == FRIENDS_NOT_GIFTED || kind == FRIENDS_NOT_HELP_REQUESTED) {
        friendsListInApp =
            kind == FRIENDS_NOT_GIFTED ? Friends::notGiftedFriends() : Friends::notHelpRequestedFriends();
        // Friends in the game come first, followed by those outside it; this order survives only
        // if the list needs no cut.
        friendsListAll = friendsListInApp;
        append(friendsListAll, Friends::notInAppFriends());
    }
    // Each list is cut by its own draw. With 60 friends in the game and 40 outside, the first
    // keeps 50 of 100 and the second 50 of 60, so the second can hold ids that the first lost.
    cutToLimit(friendsListAll);
    cutToLimit(friendsListInApp);
}

void GiftRequestInviteDialog::dropFriendsListeners() {
    // The tokens are valid only while listening_ is set, which makes a repeated call harmless,
    // including the one from the destructor.
    if (!listening_) return;
    listening_ = false;
    EventDispatcherFW::removeEventListener(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY, readyToken_);
    EventDispatcherFW::removeEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED, failedToken_);
}

void GiftRequestInviteDialog::prepareFriendsLists(const std::string& listKind) {
    currentTab = listKind;
    if (Friends::friendsLoaded) {
        prepareLists(listKind);
        EventDispatcherFW::dispatchEventWith(EVENT_FRIENDS_LOADED);
        return;
    }
    // A second request during the wait adds no listeners. It only changes currentTab, which the
    // ready handler reads when it runs, so the latest kind wins.
    if (!listening_) {
        listening_ = true;
        std::weak_ptr<UIContainer> weak = weak_from_this();
        readyToken_ = EventDispatcherFW::addEventListener(
            SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY, [weak](const FwEvent&) {
                auto self = std::static_pointer_cast<GiftRequestInviteDialog>(weak.lock());
                if (!self) return;
                self->dropFriendsListeners();
                self->prepareLists(self->currentTab);
                EventDispatcherFW::dispatchEventWith(EVENT_FRIENDS_LOADED);
            });
        failedToken_ = EventDispatcherFW::addEventListener(
            SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED, [weak](const FwEvent&) {
                // A failed load prepares no lists and dispatches no event. Dropping the listeners
                // lets the next request register again.
                if (auto self = std::static_pointer_cast<GiftRequestInviteDialog>(weak.lock()))
                    self->dropFriendsListeners();
            });
    }
    // The load starts after the listeners are in place, so an answer that comes at once is not
    // missed.
    Friends::loadFriendsInfo();
}

void GiftRequestInviteDialog::updateDialog(const std::string& listKind, SendOperation send) {
    doSend = std::move(send);
    // The look must exist before selectTab, which finds the tabs inside it. The mark is refreshed
    // last because it compares the receivers that createFriensList has just set.
    dataMC();
    selectTab(1);
    createFriensList(listKind, false);
    onCheckAll();
}

void GiftRequestInviteDialog::selectTab(int page) {
    auto selected = part(page == 1 ? "btnPage1" : "btnPage2");
    auto other = part(page == 1 ? "btnPage2" : "btnPage1");
    auto look = [](const rt::vector::DisplayObjectPtr& tab, bool on) {
        DialogArt::show(DialogArt::child(tab, "light"), on);
        DialogArt::show(DialogArt::child(tab, "txtMessages1"), on);
        DialogArt::show(DialogArt::child(tab, "dark"), !on);
        DialogArt::show(DialogArt::child(tab, "txtMessages3"), !on);
        // The selected tab takes no mouse, so pressing it again does nothing.
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(tab.get())) t->setMouseEnabled(!on);
    };
    look(selected, true);
    look(other, false);
    if (!selected || !other) return;
    // The selected tab is raised only when it lies below the other under the same parent. At index
    // 3 with the other at 5, it is given index 5; a tab already on top stays where it is.
    if (auto* parent = dynamic_cast<rt::vector::Container*>(selected->parent()))
        if (parent == other->parent() && parent->getChildIndex(selected.get()) < parent->getChildIndex(other.get()))
            parent->setChildIndex(selected.get(), parent->getChildIndex(other.get()));
}

void GiftRequestInviteDialog::createFriensList(const std::string& listKind, bool onlyInApp) {
    currentTab = listKind;
    isOnlyInAppFriends = onlyInApp;
    currentList = onlyInApp ? friendsListInApp : friendsListAll;
    // Everyone shown starts ticked. This has to precede the rebuild, because buildCell reads
    // receivers to draw each tick.
    receivers = currentList;
    auto root = std::dynamic_pointer_cast<rt::vector::Container>(dataMC());
    if (!root) return;
    FriendGrid::Geometry g;
    g.cellWidth = FRIEND_PLACE_WIDTH;
    g.cellHeight = FRIEND_PLACE_HEIGHT;
    // At least one column is kept, as the next line divides by this number. Rounding up gives 25
    // rows for 2 columns and 17 rows for 3.
    g.columns = std::max(1, listElemRoomWidth);
    g.rowsAtOnce = (FRIENDS_FACEBOOK_LIMIT + g.columns - 1) / g.columns;  // every cell at once: 50 at most
    g.columnGap = 0;
    g.rowOffset = 0;
    if (auto area = part("friendsContainer")) {
        g.left = area->x();
        g.top = area->y();
        g.width = std::max(0.0, area->width() - LIST_NARROWER);
        g.height = area->height();
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    grid.onTap = whileAlive<GiftRequestInviteDialog>(weak)(&GiftRequestInviteDialog::onTap);
    grid.rebuild(root, g, currentList, [this](const FriendGrid::Place& p) { buildCell(p); });
    grid.scrollToTop();
}

void GiftRequestInviteDialog::buildCell(const FriendGrid::Place& p) {
    if (!grid.content) return;
    auto cell = ResourceManager::getInstance().getSourceByClass("cl_friendSprite", MOVIE_LIB_NAME());
    if (!cell) return;
    // The cell is named by the friend's id so that showTick can find it later.
    cell->setName(p.uid);
    cell->setX(CELL_LEFT + p.x);
    cell->setY(p.y);
    if (auto* c = dynamic_cast<rt::vector::Container*>(cell.get())) c->setMouseChildren(false);
    DialogArt::show(DialogArt::child(cell, "checkbox"), ticked(p.uid));
    grid.content->addChild(cell);
    SocialNetworkPool::addIDToPool(p.uid);
    if (auto user = SocialNetwork::getUser(p.uid, network())) user->addUserSprite(cell);
}

bool GiftRequestInviteDialog::ticked(const std::string& uid) const {
    return std::find(receivers.begin(), receivers.end(), uid) != receivers.end();
}

void GiftRequestInviteDialog::showTick(const std::string& uid, bool on) {
    if (grid.content)
        if (auto cell = grid.content->getChildByName(uid)) DialogArt::show(DialogArt::child(cell, "checkbox"), on);
}

void GiftRequestInviteDialog::onTap() {
    rt::Point at = grid.pointerInContent();
    // Cells are drawn CELL_LEFT to the right of their grid places, so the pointer is moved back by
    // the same amount: a tap at x 12 is looked up at x 2.
    at.x -= CELL_LEFT;
    const int index = grid.indexAt(at);
    if (index < 0) return;
    onCheckFriend(grid.usersArray[index].uid);
}

void GiftRequestInviteDialog::onCheckFriend(const std::string& uid) {
    if (ticked(uid)) {
        receivers.erase(std::find(receivers.begin(), receivers.end(), uid));
        showTick(uid, false);
    } else if (receivers.size() >= static_cast<size_t>(FRIENDS_FACEBOOK_LIMIT)) {
        // At the limit the tick is refused with a message; receivers did not change, so the mark
        // needs no refresh.
        InformationPopup::getInstance()->showInformationPopup(Locale::T("selectedLimitFriendsFacebook"));
        return;
    } else {
        receivers.push_back(uid);
        showTick(uid, true);
    }
    onCheckAll();
}

void GiftRequestInviteDialog::onCheckAll(bool click) {
    auto mark = DialogArt::child(part("checkbox"), "checked");
    // The mark shows when the counts agree: 50 ticked of 50 shows it and 49 hides it. An empty
    // list has 0 of 0 and shows it as well.
    if (!click) return DialogArt::show(mark, receivers.size() == currentList.size());
    // A click goes by the mark, not by the count. With 20 of 50 ticked the mark is hidden, so the
    // click adds the other 30; the next click clears all. If the mark is absent, a click ticks.
    const bool tick = !(mark && mark->visible());
    if (tick) {
        for (const auto& uid : currentList) {
            if (receivers.size() >= static_cast<size_t>(FRIENDS_FACEBOOK_LIMIT)) break;
            if (ticked(uid)) continue;
            receivers.push_back(uid);
            showTick(uid, true);
        }
    } else {
        // The ticks are hidden before the list is cleared, since the loop needs the ids.
        for (const auto& uid : receivers) showTick(uid, false);
        receivers.clear();
    }
    DialogArt::show(mark, tick);
}

void GiftRequestInviteDialog::send() {
    // The operation receives receivers by reference, so its changes to the list stay in the
    // picker. Without an operation the press does nothing.
    if (doSend) doSend(receivers);
}
