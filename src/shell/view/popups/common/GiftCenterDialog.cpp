/*
 * Runs a popup with a page of received messages, a page for sending gifts or asking for credits,
 * and an empty state. Opening stores the wanted tab, and show then chooses the page from that tab
 * and the gift counter. The accept page turns the message list into grouped rows, and a row's name
 * carries its message ids to the tap handlers. Confirmed replies remove those messages and
 * dispatch MESSAGES_UPDATED, which brings control back to the list rebuild. Receivers set in
 * advance serve one send or request and are then cleared.
 */
#include "view/popups/common/GiftCenterDialog.h"

#include <algorithm>
#include <map>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/core/Numeric.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/FriendsPopup.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{GiftCenterDialog::QUALIFIED_NAME,
                                            [] { return GiftCenterDialog::getInstance(); }};

using namespace friendart;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {
const char* const CURRENCIES[] = {"boosters", "coins", "credits"};
const char* const TEXT_FIELDS[] = {"acceptText1",       "acceptText2",  "acceptText",   "acceptTextDark", "sendText1",
                                   "sendText2",         "sendText",     "sendTextDark", "sendTitle",      "requestText",
                                   "inviteFriendsText", "sendGiftText", "txtCountGift"};

std::string network() { return Settings::getSetting("NETWORK").toString(); }

int64_t integer(const rt::Value& v) { return rt::integerOr<int64_t>(v, 0, "GiftCenterDialog - gift amount"); }

// Reads back the comma-joined ids that fillSeveral and fillOne put in a row's name. Parts that
// aren't whole numbers are dropped: "12,x,34" gives 12 and 34, and an empty name gives an empty
// list, on which the handlers return.
std::vector<int32_t> idsOf(const std::string& rowName) {
    std::vector<int32_t> out;
    for (const auto& part : StringUtils::split(rowName, ',')) {
        char* end = nullptr;
        const long v = std::strtol(part.c_str(), &end, 10);
        // strtol stops at the terminator for an empty part too, so without the empty() test such a
        // part would pass as id 0.
        if (end && *end == '\0' && !part.empty()) out.push_back(static_cast<int32_t>(v));
    }
    return out;
}

// The first sender of a row: a group names its senders in order.
std::string senderOf(const rt::Value& group) {
    if (const auto* users = group.get("users").items())
        if (!users->empty()) return (*users)[0].toString();
    // Messages that sortMessages leaves ungrouped get no "users" list from it, so their own "from"
    // names the sender.
    return group.get("from").toString();
}

// The id joins the pool before the lookup, so a sender is registered there even when no record
// comes back yet. Callers must check for null.
std::shared_ptr<User> recordOf(const std::string& uid) {
    if (uid.empty()) return nullptr;
    SocialNetworkPool::addIDToPool(uid);
    return SocialNetwork::getUser(uid, network());
}

// Ungrouped messages get no "messageCount" from sortMessages and count as one, which gives them
// the single-message row.
int countOf(const rt::Value& group) { return group.has("messageCount") ? group.get("messageCount").toInt() : 1; }

std::string currencyOf(const rt::Value& record) { return record.get("actions").get("currency").toString(); }

// Divides messages that bring something from those that ask or tell. The same test decides the
// group type, the picture, the button label and whether a tap goes to onCollect or onAccept, so a
// new type has to fit in all four.
bool collects(const std::string& type) { return type == "gift" || type == "help_response"; }

void queueStatistic(const char* method, const rt::Value& data) { Statistic::addEventToQueue(data, "send", method); }

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Adds the object again to the parent it already has, so that it ends up last among its siblings
// and is drawn over them.
void bringToFront(const DisplayObjectPtr& o) {
    if (!o) return;
    if (auto* parent = dynamic_cast<Container*>(o->parent())) parent->addChild(o);
}

void setTapped(const DisplayObjectPtr& o, bool on) {
    if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(o)) io->setMouseEnabled(on);
}
}  // namespace

std::shared_ptr<GiftCenterDialog> GiftCenterDialog::getInstance() {
    return UIContainer::getInstance<GiftCenterDialog>();
}

void GiftCenterDialog::open(const std::string& tab) { getInstance()->openTab(tab); }

// Receivers and callback are stored before openTab, which may show the popup at once. The same
// callback also goes with the return gifts of onCollect.
void GiftCenterDialog::openFor(const rt::Value& receivers, std::function<void()> onSent, const std::string& tab) {
    auto center = getInstance();
    center->setReceivers(receivers);
    center->sendGiftCallback = [onSent = std::move(onSent)](const MessageSenderResponse&) {
        if (onSent) onSent();
    };
    center->openTab(tab);
}

GiftCenterDialog::GiftCenterDialog(bool flag, std::string qualifiedName)
    : PopupDisplayList(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL, "Popup_mcMessageLine", "Popup_mcMessageLine2", "Popup_mc_avatar", "Popup_mc_gift"};
}

GiftCenterDialog::~GiftCenterDialog() {
    // The listener belongs to the dialog and not to one display tree, so it outlasts hide and is
    // dropped only here.
    EventDispatcherFW::stopListening(FwEventType::MESSAGES_UPDATED, messagesToken_);
}

// The layout numbers are one default-built set, made on first use and handed out by reference.
const GiftCenterDialog::Params& GiftCenterDialog::params() const {
    static const Params p;
    return p;
}

std::shared_ptr<Container> GiftCenterDialog::view() const { return std::dynamic_pointer_cast<Container>(MC.list); }

// The lookup goes through the current tree on every call, so code that asks here never keeps a
// part of a tree that has been replaced.
DisplayObjectPtr GiftCenterDialog::part(const std::string& name) const { return DialogArt::find(MC.list, name); }

// Gives a copy of the row pointers, which stays usable while the list is rebuilt. It is empty
// without a tree.
std::vector<DisplayObjectPtr> GiftCenterDialog::rows() const {
    std::vector<DisplayObjectPtr> out;
    if (container_ && view())
        for (const auto& c : container_->children()) out.push_back(c);
    return out;
}

void GiftCenterDialog::playClick() const { SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click"); }

// The tap holds only a weak reference, so a button doesn't keep its dialog alive, and a tap after
// the dialog is gone does nothing.
void GiftCenterDialog::wire(const DisplayObjectPtr& o, void (GiftCenterDialog::*handler)()) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    DialogArt::tap(o, [weak, handler] {
        if (auto self = std::static_pointer_cast<GiftCenterDialog>(weak.lock())) ((*self).*handler)();
    });
}

// A true result means the connect prompt has been requested and the caller must stop there.
bool GiftCenterDialog::guestMustConnect() {
    if (!SocialNetwork::isGuest()) return false;
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
    return true;
}

void GiftCenterDialog::openTab(const std::string& tabName) {
    // A guest collects what waits; sending and asking need the network's friends.
    const bool collecting = tabName != SEND_GIFT && MessageCenter::getCounter("gift") > 0;
    // The waiting gifts are tested first, so a guest with 3 gifts opens the accept page without a
    // prompt. With 0 gifts, or on the send tab, the guest gets the prompt and the popup stays
    // closed.
    if (!collecting && guestMustConnect()) return;
    // The tab has to be set before the popup goes up, because show reads it to choose the page.
    currentTab = tabName;
    PopupManager::showPopup(*this);
}

// A value that isn't an array becomes an empty one, which sendToReceivers takes as the sign to let
// the player pick friends.
void GiftCenterDialog::setReceivers(const rt::Value& receivers) {
    _receivers = receivers.isArray() ? receivers : rt::Value::array();
}

// Tries each field name in each holder, since the labels are spread over them. With the mouse off,
// a label lying on a button doesn't take the tap. Labels inside rows are handled in
// createLineSprite.
void GiftCenterDialog::disableTextFields() {
    for (const char* name : TEXT_FIELDS)
        for (const char* holder :
             {"btnPageGiftCenter1", "btnPageGiftCenter2", "SendGiftDialog", "NoGiftDialog", "mcBackCounter"})
            DialogArt::setMouse(DialogArt::find(part(holder), name), false);
    DialogArt::setMouse(part("mcBackCounter"), false);
}

void GiftCenterDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    // The tree is checked after the base call, and without one nothing below is wired.
    if (!view()) return;
    disableTextFields();
    // This is only a starting state with one page up; show picks the real page afterwards.
    DialogArt::show(part("SendGiftDialog"), true);
    DialogArt::show(part("CollectGiftDialog"), false);
    DialogArt::show(part("NoGiftDialog"), false);
    DialogArt::show(part("mcBackCounter"), false);
    DialogArt::applyText(DialogArt::find(part("SendGiftDialog"), "sendTitle"), Locale::T("send_credits_title"));

    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The tab asks for a rebuild because updateGiftList skips the rows while the send page is up,
    // so they may be out of date by now.
    DialogArt::tap(part("btnPageGiftCenter1"), [weak] {
        if (auto self = std::static_pointer_cast<GiftCenterDialog>(weak.lock())) self->updateCollectGiftDialog(true);
    });
    wire(part("btnPageGiftCenter2"), &GiftCenterDialog::updateSendGiftDialog);
    auto send = part("SendGiftDialog");
    wire(DialogArt::find(send, "btnSend"), &GiftCenterDialog::onClickBtnSend);
    DialogArt::tap(DialogArt::find(send, "btnRequest"), [weak] {
        auto self = std::static_pointer_cast<GiftCenterDialog>(weak.lock());
        if (!self) return;
        self->playClick();
        self->requestHelp("credits");
    });
    auto empty = part("NoGiftDialog");
    DialogArt::tap(DialogArt::find(empty, "btnInviteAll"), [] { InviteFriends::getInstance()->showAsPopup(); });
    wire(DialogArt::find(empty, "btnSendGift"), &GiftCenterDialog::onClickBtnSendGift);

    // Setup can run again for a new tree, but the listener is added once. A second one would
    // rebuild the rows twice for each event.
    if (!messagesToken_)
        messagesToken_ = EventDispatcherFW::addEventListener(FwEventType::MESSAGES_UPDATED, [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<GiftCenterDialog>(weak.lock())) self->updateGiftList();
        });

    // A new list and row container with every tree.
    container_ = std::make_shared<rt::vector::Sprite>();
    list_.reset();
    // Without a "CollectGiftDialog" container there is no scrolling list, so later code checks
    // list_ before using it.
    if (auto area = std::dynamic_pointer_cast<Container>(part("CollectGiftDialog"))) {
        const Params& p = params();
        list_ = ListWithScrolling::create(area, 0, 0, p.listWidth, p.listHeight);
        list_->rowHeight = p.rowHeight;
        list_->isMouseEnabled = true;
        list_->useScrollBar = false;
        list_->initialize();
        // Rows live in their own container inside the list's, so updateGiftList can throw them out
        // without touching what else the list holds.
        list_->itemsContainer->addChild(container_);
    }
}

void GiftCenterDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (!view()) return;
    // The send page wins when it was asked for or when no gifts wait. The accept page is put up
    // without a rebuild, as onShowFunction fills the rows.
    if (currentTab == SEND_GIFT || MessageCenter::getCounter("gift") == 0)
        updateSendGiftDialog();
    else
        updateCollectGiftDialog(false);
}

void GiftCenterDialog::onShowFunction() {
    PopupDisplayList::onShowFunction();
    // With the send page up, this refreshes only the counter.
    updateGiftList();
}

void GiftCenterDialog::hide(bool fromPopupManager) {
    // Receivers hold for one opening; left in place, they would be used by a later send that was
    // meant to ask for friends.
    _receivers = rt::Value::array();
    // Taken before the base call, which may drop the tree. A hide on a dialog that is already
    // closed then writes no log line.
    const bool shown = view() != nullptr;
    PopupDisplayList::hide(fromPopupManager);
    // The row container and list go only when the tree is really gone; while it still stands they
    // remain in use.
    if (!view()) {
        container_.reset();
        list_.reset();
        if (shown) Debug::log("GiftCenterDialog - closed");
    }
}

// True lights the accept tab and darkens the send tab, false the reverse. The tab labels come from
// the params, one name for each state.
void GiftCenterDialog::showVisibleLight(bool value) {
    const Params& p = params();
    auto accept = part("btnPageGiftCenter1"), send = part("btnPageGiftCenter2");
    auto look = [](const DisplayObjectPtr& tab, bool lit, const char* litLabel, const char* darkLabel) {
        DialogArt::show(DialogArt::child(tab, "light"), lit);
        DialogArt::show(DialogArt::child(tab, "dark"), !lit);
        DialogArt::show(DialogArt::child(tab, litLabel), lit);
        DialogArt::show(DialogArt::child(tab, darkLabel), !lit);
        // The lit tab's page is already open, so it stops taking taps until the other tab is
        // chosen.
        setTapped(tab, !lit);
    };
    look(accept, value, p.acceptLit, p.acceptDark);
    look(send, !value, p.sendLit, p.sendDark);
    bringToFront(value ? accept : send);
}

void GiftCenterDialog::updateCollectGiftDialog(bool rebuild) {
    if (!view()) return;
    showVisibleLight(true);
    DialogArt::show(part("CollectGiftDialog"), true);
    DialogArt::show(part("SendGiftDialog"), false);
    DialogArt::show(part("NoGiftDialog"), false);
    // This must follow the hiding of the send page, because updateGiftList returns early while
    // that page is visible. It also follows the hiding of the empty state, which prepareDialogView
    // puts back when there are no rows.
    if (rebuild) updateGiftList();
    // showVisibleLight has just raised a tab, so the close button and then the counter are raised
    // again above it.
    bringToFront(part("btnClose"));
    bringToFront(part("mcBackCounter"));
    queueStatistic("user.giftDialog", rt::Value::object({{"eventId", "acceptWindow"}}));
}

// The rows stay in their hidden container and aren't refreshed until the accept page is up again.
void GiftCenterDialog::updateSendGiftDialog() {
    if (!view()) return;
    showVisibleLight(false);
    DialogArt::show(part("SendGiftDialog"), true);
    DialogArt::show(part("CollectGiftDialog"), false);
    DialogArt::show(part("NoGiftDialog"), false);
    bringToFront(part("btnClose"));
    bringToFront(part("mcBackCounter"));
    queueStatistic("user.giftDialog", rt::Value::object({{"eventId", "sendWindow"}}));
}

void GiftCenterDialog::updateGiftCounter() {
    if (!view()) return;
    const int count = MessageCenter::getCounter("gift");
    auto badge = part("mcBackCounter");
    // At zero the badge is hidden and its old text left alone; the text is written again before a
    // count is next shown.
    DialogArt::show(badge, count != 0);
    if (count != 0) DialogArt::applyText(DialogArt::child(badge, "txtCountGift"), std::to_string(count));
}

// Builds the row data: messages of one kind and currency merge into groups of at most GROUP_LIMIT.
// Three gifts of 5, 10 and 5 coins become one group with messageCount 3 and amount 20, provided
// the limit allows three. One message more than the limit starts another group.
std::vector<rt::Value> GiftCenterDialog::sortMessages() {
    // Buckets by group type and currency, in list order; the other bucket apart.
    std::map<std::pair<int, std::string>, std::vector<rt::Value>> buckets;
    std::vector<rt::Value> other;
    for (const auto& m : MessageCenter::list()) {
        // Null entries and plain "message" types get no row.
        if (!m || m->type() == "message") continue;
        rt::Value copy = m->getObject();
        const std::string currency = currencyOf(copy);
        const bool known = std::find(std::begin(CURRENCIES), std::end(CURRENCIES), currency) != std::end(CURRENCIES);
        // A currency outside CURRENCIES can't be summed with others, so such a message keeps a row
        // of its own.
        if (!known) {
            other.push_back(copy);
            continue;
        }
        // Gifts and help responses in the same currency share a bucket, so a group may hold both
        // types. Its "type" is that of its first message.
        buckets[{collects(m->type()) ? TYPE_GIFT : TYPE_HELP, currency}].push_back(copy);
    }
    std::vector<rt::Value> groups;
    for (const auto& [key, messages] : buckets) {
        rt::Value group;
        for (const auto& m : messages) {
            const std::string from = m.get("from").toString();
            const int64_t amount = integer(m.get("tokensValues").get("amount"));
            // A group that isn't an object yet marks the start of a bucket. A full group is stored
            // before the next one replaces it.
            if (!group.isObject() || group.get("messageCount").toInt() >= GROUP_LIMIT) {
                if (group.isObject()) groups.push_back(group);
                // The lines below write into nested values, so the copy is deep and the message's
                // own data keeps its amount.
                group = m.deepCopy();
                group.set("groupType", key.first);
                group.set("messageCount", 1);
                group.set("users", rt::Value::array({from}));
                group.set("messageIds", rt::Value::array({m.get("id")}));
                rt::Value tokens =
                    group.get("tokensValues").isObject() ? group.get("tokensValues") : rt::Value::object();
                // The amount is written even when the first message had no "tokensValues", so that
                // later messages have a number to add to.
                tokens.set("amount", static_cast<double>(amount));
                group.set("tokensValues", tokens);
                continue;
            }
            group.set("messageCount", group.get("messageCount").toInt() + 1);
            rt::Value users = group.get("users");
            // Nothing is set back after the push, so this relies on get returning a value that
            // shares its contents with the group. The same goes for the ids and the tokens.
            users.push(from);
            rt::Value ids = group.get("messageIds");
            ids.push(m.get("id"));
            rt::Value tokens = group.get("tokensValues");
            // The sum stops at the integer limit instead of wrapping round to a negative amount.
            tokens.set("amount", static_cast<double>(rt::saturatingAdd(integer(tokens.get("amount")), amount)));
        }
        // The last group of a bucket is still open when the loop ends and is stored here.
        if (group.isObject()) groups.push_back(group);
    }
    // The lower group type comes first, and within a type the bigger group: counts 1, 4 and 2 end
    // up as 4, 2, 1. The stable sort leaves equal groups in bucket order, which is by currency
    // name and then by list order.
    std::stable_sort(groups.begin(), groups.end(), [](const rt::Value& a, const rt::Value& b) {
        const double ta = a.get("groupType").toNumber(), tb = b.get("groupType").toNumber();
        if (ta != tb) return ta < tb;
        return a.get("messageCount").toNumber() > b.get("messageCount").toNumber();
    });
    // Ungrouped messages are added after the sort, so they stay at the end in list order and need
    // no "groupType".
    for (auto& m : other) groups.push_back(std::move(m));
    return groups;
}

void GiftCenterDialog::updateGiftList() {
    if (!view()) return;
    // The counter comes before the early returns, so the badge is right on the send page too.
    updateGiftCounter();
    if (auto send = part("SendGiftDialog"); send && send->visible()) return;
    if (!container_) return;
    // Rows aren't updated in place: each refresh removes them and builds new ones from the current
    // messages.
    container_->removeChildren();
    if (list_) list_->clearContainerGraphics();
    const auto groups = sortMessages();
    for (size_t i = 0; i < groups.size(); ++i) setLineMessageData(groups[i], static_cast<int>(i));
    prepareDialogView(static_cast<int>(groups.size()));
    Debug::log("GiftCenterDialog - the accept page shows " + std::to_string(groups.size()) + " row" +
               (groups.size() == 1 ? "" : "s"));
}

void GiftCenterDialog::setLineMessageData(const rt::Value& group, int index) {
    auto row = createLineSprite(group);
    if (!row || !container_) return;
    const Params& p = params();
    row->setScaleX(p.rowScale);
    row->setScaleY(p.rowScale);
    // The place follows from the index alone, with 10 as the top margin. With a row height of 50,
    // the third row (index 2) would stand at 110.
    row->setPosition(p.leftMargin, index * p.rowHeight + 10);
    container_->addChild(row);
}

DisplayObjectPtr GiftCenterDialog::createLineSprite(const rt::Value& group) {
    const int count = countOf(group);
    auto row = ResourceManager::getInstance().getSourceByClass(count > 1 ? "mcMessageLine2" : "mcMessageLine",
                                                               MOVIE_LIB_NAME());
    if (!row) return nullptr;
    // The library hands its symbols out inert; a row's buttons take taps.
    if (auto* c = dynamic_cast<Container*>(row.get())) {
        c->setMouseEnabled(true);
        c->setMouseChildren(true);
    }
    // The fill step gives the row its name and decides whether Ignore is visible. wireRow reads
    // both, so it has to come later.
    if (count > 1)
        fillSeveral(row, group);
    else
        fillOne(row, group);
    if (auto user = recordOf(senderOf(group))) user->addUserSprite(row);
    DialogArt::setMouse(DialogArt::child(row, "fullnameHolder"), false);
    DialogArt::setMouse(DialogArt::child(row, "txtMessage"), false);
    DialogArt::setMouse(DialogArt::child(row, "additionalText"), false);

    const std::string type = group.get("type").toString();
    // Help requests and other types that bring nothing get no picture.
    if (params().giftPicture && collects(type)) {
        auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(row, "mcContainerImage"));
        const rt::Value actions = group.get("actions");
        // A collection item shows its own image, with the path joined from two fields: code "a"
        // and item 3 give "collection/a3.png". Other currencies share the "mc_gift" symbol.
        if (holder && currencyOf(group) == FriendsPopup::COLLECTION_ITEM) {
            SourcesManager::getInstance().getImage(holder, "collection/" + actions.get("collection_code").toString() +
                                                               actions.get("item_id_in_collection").toString() +
                                                               ".png");
        } else if (holder) {
            if (auto gift = ResourceManager::getInstance().getSourceByClass("mc_gift", MOVIE_LIB_NAME())) {
                // The holder is measured before the gift goes in, since a container's size can
                // grow with its children.
                const double w = holder->width(), h = holder->height();
                // The smaller ratio fits the gift inside the holder without distortion: a 60 by 40
                // holder and a 30 by 40 gift give min(2, 1) = 1. A zero size skips the scaling and
                // so the division.
                if (gift->width() > 0 && gift->height() > 0 && w > 0 && h > 0)
                    gift->setScale(std::min(w / gift->width(), h / gift->height()));
                DialogArt::setMouse(gift, false);
                holder->addChild(gift);
            }
        }
    }
    // The button reads Accept for what can be collected, Help for a help request and Read for the
    // rest.
    const char* label = collects(type) ? "messageBtnTextAccept"
                                       : (type == "help_request" ? "messageBtnTextHelp" : "messageBtnTextRead");
    auto accept = DialogArt::child(row, "btnAccept");
    for (const char* name : params().acceptLabels) {
        DialogArt::applyText(DialogArt::child(accept, name), Locale::T(label));
        DialogArt::setMouse(DialogArt::child(accept, name), false);
    }
    wireRow(row, group);
    return row;
}

void GiftCenterDialog::fillSeveral(const DisplayObjectPtr& row, const rt::Value& group) {
    const Params& p = params();
    std::string name;
    // Joins the ids into a name such as "12,15,18". This name is the only link from the row back
    // to its messages, so idsOf must be able to parse it.
    if (const auto* ids = group.get("messageIds").items())
        for (const auto& id : *ids) name += (name.empty() ? "" : ",") + id.toString();
    row->setName(name);
    auto* box = dynamic_cast<Container*>(row.get());
    if (const auto* users = group.get("users").items()) {
        // One avatar is drawn for each message, not each person: a friend who sent two messages in
        // the group appears twice.
        for (size_t i = 0; i < users->size(); ++i) {
            auto avatar = ResourceManager::getInstance().getSourceByClass("mc_avatar", MOVIE_LIB_NAME());
            // Without the avatar symbol, or with a row that can't hold children, the avatars stop
            // but the text is still filled in.
            if (!avatar || !box) break;
            avatar->setName("setAvatar" + std::to_string(i));
            // Scales to the wanted width: a symbol 100 wide with avatarWidth 50 gets 0.5.
            if (avatar->width() > 0) avatar->setScale(p.avatarWidth / avatar->width());
            // The step is width plus gap, so with 50 and 5 the avatars start 0, 55 and 110 after
            // avatarsX.
            avatar->setPosition(p.avatarsX + static_cast<double>(i) * (p.avatarWidth + p.avatarGap), p.avatarsY);
            DialogArt::setMouse(avatar, false);
            box->addChild(avatar);
            if (auto user = recordOf((*users)[i].toString())) user->addUserSprite(avatar);
        }
    }
    const int count = countOf(group);
    const bool help = group.get("type").toString() == "help_request";
    // Gives text keys such as "messageHelpTwo" or "messagegiftMany". The small g is part of the
    // key, so changing its case would look up another text.
    const std::string token = std::string("message") + (help ? "Help" : "gift") + (count == 2 ? "Two" : "Many");
    std::string text;
    if (count == 2) {
        text = Locale::T(token);
    } else {
        // The count is at least 3 here. The text speaks of the others beside the first sender, so
        // 5 messages give 4, and the word for friend is chosen to agree with that number.
        const int others = count - 1;
        text = Locale::TEx(token, others, Locale::declOfNum(others, StringUtils::split(Locale::T("friend"), '|')));
    }
    DialogArt::applyText(DialogArt::child(row, "additionalText"),
                         Locale::replaceTokens(text, group.get("tokensValues")));
}

void GiftCenterDialog::fillOne(const DisplayObjectPtr& row, const rt::Value& group) {
    const Params& p = params();
    // The name is the bare message id, which idsOf reads as a list of one.
    row->setName(group.get("id").toString());
    const std::string type = group.get("type").toString();
    const bool collectionItem = currencyOf(group) == FriendsPopup::COLLECTION_ITEM;
    auto ignore = DialogArt::child(row, "btnIgnore");
    // Only a request for a collection item can be ignored. In other rows the button is hidden and
    // Accept moves into the gap.
    if (type == "help_request" && collectionItem) {
        DialogArt::show(ignore, true);
    } else {
        DialogArt::show(ignore, false);
        // A negative ignoreShift means the width of the hidden button: with -1 and a button 80
        // wide, Accept moves by 80. Zero keeps it where it is.
        const double shift = p.ignoreShift >= 0 ? p.ignoreShift : (ignore ? ignore->width() : 0);
        std::vector<DisplayObjectPtr> moved = {DialogArt::child(row, "btnAccept")};
        if (p.shiftPicture) moved.push_back(DialogArt::child(row, "mcContainerImage"));
        for (const auto& o : moved)
            if (o) o->setX(o->x() + shift);
    }
    std::string text;
    // A gift of a collection item has a fixed text without amounts. Otherwise the message's own
    // tokenId names the text and its values fill it.
    if (collects(type) && type == "gift" && collectionItem)
        text = Locale::T("messageGiftSimple");
    else
        text = Locale::replaceTokens(Locale::T(group.get("tokenId").toString()), group.get("tokensValues"));
    DialogArt::applyText(DialogArt::child(row, "txtMessage"), text);
}

void GiftCenterDialog::wireRow(const DisplayObjectPtr& row, const rt::Value& group) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The name is copied now, so a tap acts on the ids this row was built from, even if the
    // message list has changed since.
    const std::string name = row->name();
    auto accept = collects(group.get("type").toString()) ? &GiftCenterDialog::onCollect : &GiftCenterDialog::onAccept;
    DialogArt::tap(DialogArt::child(row, "btnAccept"), whileAlive<GiftCenterDialog>(weak, accept, name));
    // Relies on fillOne having set the button's visibility; a hidden Ignore gets no handler.
    if (auto ignore = DialogArt::child(row, "btnIgnore"); ignore && ignore->visible())
        DialogArt::tap(ignore, whileAlive<GiftCenterDialog>(weak, &GiftCenterDialog::onIgnore, name));
}

void GiftCenterDialog::prepareDialogView(int linesCounter) {
    const Params& p = params();
    // The scroll height is set even for zero lines, so that an emptied list has no old height
    // left.
    if (list_) list_->updateContainerHeight(linesCounter * p.rowHeight);
    auto empty = part("NoGiftDialog");
    if (linesCounter > 0) {
        // Rows found while the empty state is up bring the accept page back.
        if (empty && empty->visible()) {
            DialogArt::show(empty, false);
            DialogArt::show(part("CollectGiftDialog"), true);
        }
        return;
    }
    DialogArt::show(part("CollectGiftDialog"), false);
    DialogArt::show(empty, true);
    // The two offers are independent: each button and its text appear only while there are friends
    // to invite or to send a gift to.
    const bool invite = !Friends::notInAppFriends().empty();
    const bool gift = !Friends::notGiftedFriends().empty();
    DialogArt::show(DialogArt::find(empty, "btnInviteAll"), invite);
    DialogArt::show(DialogArt::find(empty, "inviteFriendsText"), invite);
    DialogArt::show(DialogArt::find(empty, "btnSendGift"), gift);
    DialogArt::show(DialogArt::find(empty, "sendGiftText"), gift);
}

// Only collection items depend on what the player owns. At least two are needed, so that one
// remains after giving: a count of 1 gives false and 2 gives true. An unknown collection or item
// also gives false.
bool GiftCenterDialog::helpPossible(const MessageObject& message) const {
    const rt::Value actions = message.actions();
    if (actions.get("currency").toString() != FriendsPopup::COLLECTION_ITEM) return true;
    const rt::Value collection = Framework::user().collections().get(actions.get("collection_code").toString());
    const rt::Value item = collection.get("items").get(actions.get("item_id_in_collection").toString());
    return item.isObject() && item.get("count").toNumber() > 1;
}

void GiftCenterDialog::onAccept(const std::string& rowName) {
    const auto ids = idsOf(rowName);
    if (ids.empty()) return;
    // Only a row with a single id is checked beforehand; a group goes straight to the request.
    if (ids.size() == 1) {
        auto message = MessageCenter::getMessage(ids[0]);
        if (message && message->type() == "help_request" && !helpPossible(*message)) {
            auto& users = SocialNetwork::Users();
            auto it = users.find(message->from());
            // The refusal names the friend, so without a record the tap ends here with neither a
            // notice nor a request.
            if (it == users.end() || !it->second) return;
            Message::showMessage(Locale::replaceTokens(Locale::T("messageHelpResponseNotAllowed"),
                                                       rt::Value::object({{"username", it->second->firstName()}})));
            return;
        }
    }
    // The reply holds an answer under each id: with 12 true and 15 false only 12 is removed. The
    // callback uses nothing of the dialog, so it does its work even if the dialog has gone
    // meanwhile.
    MessageCenter::handleMessages(ids, [ids](const rt::Value& reply) {
        bool removed = false;
        for (int32_t id : ids) {
            const rt::Value answer = reply.get(std::to_string(id));
            // Only a real boolean true counts. The message is looked up again because it may have
            // been removed while the request was under way.
            if (answer.isBool() && answer.toBool() && MessageCenter::getMessage(id)) {
                MessageCenter::removeMessage(id);
                removed = true;
            }
        }
        // One event follows the whole loop, so listeners rebuild once and not for each message.
        if (removed) EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
    });
}

void GiftCenterDialog::onCollect(const std::string& rowName) {
    const auto ids = idsOf(rowName);
    if (ids.empty()) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The dialog is held weakly, because the reply may come after it has gone. The credits, return
    // gifts and removals go ahead either way.
    MessageCenter::handleMessages(ids, [weak, ids](const rt::Value& reply) {
        std::string currency;
        int64_t amount = 0;
        std::vector<std::string> back;
        std::vector<int32_t> confirmed;
        for (int32_t id : ids) {
            const rt::Value answer = reply.get(std::to_string(id));
            if (!answer.isBool() || !answer.toBool()) continue;
            auto message = MessageCenter::getMessage(id);
            if (!message) continue;
            confirmed.push_back(id);
            // The last confirmed message sets the currency. That is enough for a group, whose
            // messages share one.
            currency = message->actions().get("currency").toString();
            amount = rt::saturatingAdd(amount, integer(message->actions().get("amount")));
            const std::string from = message->from();
            auto& users = SocialNetwork::Users();
            auto it = users.find(from);
            // A sender gets a return gift only when known, with a non-zero gift(), and not already
            // gifted or listed as asked for help. The check against the list being built means two
            // gifts from one friend bring one return.
            const bool eligible = !from.empty() && !listed(back, from) && !listed(Friends::giftedFriends(), from) &&
                                  !listed(Friends::helpRequestedFriends(), from) && it != users.end() && it->second &&
                                  it->second->gift() != 0;
            if (eligible) {
                back.push_back(from);
                // A collection item isn't returned in kind; the return gift is made in boosters.
                if (currency == FriendsPopup::COLLECTION_ITEM) currency = "boosters";
            }
        }
        if (!currency.empty() && amount > 0) {
            User& own = Framework::user();
            // Only credits are added to the player's record here. Other currencies are logged and
            // reported without changing a balance at this point.
            if (currency == "credits") own.setCredits(own.credits() + static_cast<double>(amount));
            Debug::log("GiftCenterDialog - collected " + std::to_string(amount) + " " + currency);
            queueStatistic("bonus.messages", rt::Value::object({{"eid", own.externalID()},
                                                                {"bonusName", "messages"},
                                                                {"bonus", static_cast<double>(amount)},
                                                                {"currency", currency}}));
        }
        auto self = std::static_pointer_cast<GiftCenterDialog>(weak.lock());
        if (!back.empty()) {
            rt::Value to = rt::Value::array();
            for (const auto& id : back) to.push(id);
            // If the dialog has gone, the gift is still sent, but without a callback and under the
            // static class name.
            MessageCenter::sendGift(to, currency, 1, self ? self->sendGiftCallback : nullptr, true, true,
                                    self ? self->qualifiedClassName() : QUALIFIED_NAME);
        }
        // Removal waits until the loop above has read currency, amount and sender from the
        // messages. The event comes last, so listeners see the shortened list.
        for (int32_t id : confirmed) MessageCenter::removeMessage(id);
        if (!confirmed.empty()) EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
    });
}

void GiftCenterDialog::onIgnore(const std::string& rowName) {
    const auto ids = idsOf(rowName);
    // Ignore belongs to single-message rows, so a name with several ids, or with none, does
    // nothing.
    if (ids.size() != 1) return;
    const int32_t id = ids[0];
    MessageCenter::ignoreMessage(id, [id](const rt::Value& reply) {
        // Accepts two forms of reply, a bare true or an object whose "result" is true. Anything
        // else leaves the message in the list.
        const bool ok =
            (reply.isBool() && reply.toBool()) || (reply.get("result").isBool() && reply.get("result").toBool());
        if (!ok || !MessageCenter::getMessage(id)) return;
        MessageCenter::removeMessage(id);
        EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
    });
}

void GiftCenterDialog::onClickBtnSend() {
    playClick();
    if (guestMustConnect()) return;
    giftCurrency = "credits";
    // giftCurrency is set beforehand because both lambdas read it through this. sendToReceivers
    // calls one of them before it returns, so unlike the tap handlers they need no weak reference.
    sendToReceivers([this] { FriendsPopup::getInstance()->showSendGift(giftCurrency); },
                    [this](const rt::Value& to) {
                        MessageCenter::sendGift(to, giftCurrency, 1, sendGiftCallback, true, true,
                                                qualifiedClassName());
                    });
}

void GiftCenterDialog::requestHelp(const std::string& currency) {
    // Every use asks for credits, whatever the caller named.
    (void)currency;
    helpCurrency = "credits";
    if (guestMustConnect()) return;
    // Works as the gift button does: preset receivers are asked directly, otherwise the friends
    // popup opens to choose them.
    sendToReceivers([this] { FriendsPopup::getInstance()->showRequestHelp(helpCurrency); },
                    [this](const rt::Value& to) {
                        MessageCenter::sendHelpRequest(to, helpCurrency, 1, sendHelpCallback, true, true,
                                                       qualifiedClassName());
                    });
}

void GiftCenterDialog::sendToReceivers(const std::function<void()>& pickFriends,
                                       const std::function<void(const rt::Value&)>& send) {
    // The list is taken over and the member replaced before anything is sent, so a second click
    // can't reach the same receivers again.
    rt::Value to = _receivers;
    _receivers = rt::Value::array();
    // With nobody preset, the tab is set to the send page, so that a later show returns there, and
    // the dialog isn't hidden here. With receivers, the send goes out first and the dialog then
    // closes.
    if (to.size() == 0) {
        currentTab = SEND_GIFT;
        pickFriends();
    } else {
        send(to);
        hide();
    }
    // The click is counted on both paths, whether or not something was sent.
    queueStatistic("user.giftDialog", rt::Value::object({{"eventId", "click"}}));
}

void GiftCenterDialog::onClickBtnSendGift() { updateSendGiftDialog(); }
