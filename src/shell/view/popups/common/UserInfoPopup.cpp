/*
 * Shows a small gift panel inside another popup's artwork, for one friend at a time. The caller
 * first hands over the friend, the position, the host artwork and a callback through
 * updateUserInfo(); initialization then moves the look into the host and wires the buttons. A send
 * or a buy acts on the current friend and then closes the panel, telling the caller first.
 */
#include "view/popups/common/UserInfoPopup.h"

#include "controller/messages/MessageCenter.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/FriendsPopupLinks.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{UserInfoPopup::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<UserInfoPopup>(); }};

using namespace friendart;

namespace {
const char* const SENDS[] = {"btnSendCredits", "btnSendCoins", "btnSendBoosters"};
const char* const BUYS[] = {"btnBuyCredits", "btnBuyCoins", "btnBuyBoosters"};
}  // namespace

std::shared_ptr<UserInfoPopup> UserInfoPopup::getInstance() { return UIContainer::getInstance<UserInfoPopup>(); }

// Matches a part of the name, so send and buy buttons share it: "btnSendCoins" and "btnBuyCoins"
// both give "coins". A name with neither word falls back to "credits".
std::string UserInfoPopup::currencyOf(const std::string& name) {
    if (name.find("Boosters") != std::string::npos) return "boosters";
    if (name.find("Coins") != std::string::npos) return "coins";
    return "credits";
}

UserInfoPopup::UserInfoPopup(bool flag, std::string qualifiedName)
    : UIContainerDisplayList(flag, std::move(qualifiedName)) {}

rt::vector::DisplayObjectPtr UserInfoPopup::part(const std::string& name) const {
    return DialogArt::find(MC.list, name);
}

// Has to run before the panel is initialized, as the host and the point are read there.
void UserInfoPopup::updateUserInfo(const std::shared_ptr<User>& user, const rt::Point& point,
                                   const std::shared_ptr<rt::vector::Container>& host, std::function<void()> closed) {
    currentUser = user;
    currentPoint = point;
    host_ = host;
    closed_ = std::move(closed);
}

void UserInfoPopup::initialize(const rt::vector::DisplayObjectPtr& mc,
                               const std::shared_ptr<rt::vector::Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    // Drawn inside the friends popup's artwork, over the row it is for.
    if (auto popupLook = host_.lock()) {
        // Taken out of its present parent first, then added to the host. Without a living host the
        // look stays where it is.
        if (auto* parent = MC.list->parent()) parent->removeChild(MC.list.get());
        popupLook->addChild(MC.list);
    }
    MC.list->setX(currentPoint.x);
    MC.list->setY(currentPoint.y);
    DialogArt::setMouse(part("txtSendGift"), false);
    // Buying needs both the network and the setting; otherwise the buy buttons are hidden and get
    // no listener.
    const bool buying =
        Settings::getSetting("NETWORK").toString() == "fb" && Settings::getSetting("BUY_GIFTS_ENABLED").toBool();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (const char* name : BUYS) {
        DialogArt::show(part(name), buying);
        if (buying)
            DialogArt::tap(part(name), [weak, currency = currencyOf(name)] {
                if (auto self = std::static_pointer_cast<UserInfoPopup>(weak.lock())) self->onBuy(currency);
            });
    }
    DialogArt::show(part("txtBuyGift"), buying);
    DialogArt::show(part("bigBg"), buying);
    // Exactly one background is shown, and the send row is set 16 above its bottom edge: a
    // background at y 10 and 100 high with a row 30 high gives 10 + 100 - 30 - 16 = 64.
    DialogArt::show(part("bigSmall"), !buying);
    // The send row sits in the lower half of the tall background, or alone on the short one.
    if (auto row = part("sendRow"))
        if (auto bg = part(buying ? "bigBg" : "bigSmall")) row->setY(bg->y() + bg->height() - row->height() - 16);
    for (const char* name : SENDS)
        DialogArt::tap(part(name), [weak, currency = currencyOf(name)] {
            // The panel may be gone or without a friend when the tap comes.
            auto self = std::static_pointer_cast<UserInfoPopup>(weak.lock());
            if (!self || !self->currentUser) return;
            self->sendFree(currency, true);
            self->closeOver();
        });
}

void UserInfoPopup::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    // A gift() of 0 disables the send buttons; without a friend they stay enabled, but a tap then
    // does nothing.
    const bool free = !currentUser || currentUser->gift() != 0;
    for (const char* name : SENDS) setEnabled(part(name), true);
    if (!free)
        for (const char* name : SENDS) setEnabled(part(name), false);
}

void UserInfoPopup::hide(bool fromPopupManager) {
    UIContainerDisplayList::hide(fromPopupManager);
    releaseLook();
}

// Needs currentUser to be set; the callers check it before coming here.
void UserInfoPopup::sendFree(const std::string& currency, bool networkFirst) {
    rt::Value to = rt::Value::array({currentUser->externalID()});
    MessageCenter::sendGift(to, currency, 1, nullptr, true, networkFirst, qualifiedClassName());
}

void UserInfoPopup::onBuy(const std::string& currency) {
    if (!currentUser) return;
    FriendsPopupLinks::get().showKassaGift(currency);
    closeOver();
}

void UserInfoPopup::closeOver() {
    // The callback runs first and may hide the panel itself, hence the visibility check before
    // hide().
    if (closed_) closed_();
    if (isVisible()) hide();
}
