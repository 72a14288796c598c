/*
 * Draws the player in Profile::currentUser and handles the like, gift and join buttons. The
 * profile popup enters through showOtherPage, which starts the refresh timer, shows the clip and
 * lets drawPlayer fill it. drawPlayer also leaves the joinable hall in hall_, which join and
 * switchServer read later. A join from inside a hall is a chain of events: log out, change server,
 * then enter the hall. Callbacks that outlive a call hold the page weakly and check that it still
 * exists.
 */
#include "view/popups/common/profile/ProfileOtherPage.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSenderResponse.h"
#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/Friends.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/HallData.h"
#include "model/game/slots/levels/LevelVO.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/core/Numeric.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/WhileAlive.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/FriendsPopup.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileLinks.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfileOtherPage::QUALIFIED_NAME, &ProfileOtherPage::instance};

namespace {
// The base profile popup draws another player through this page.
const Profile::OtherPageJoin joinOtherPage{[] {
    if (auto page = ProfileOtherPage::getInstance()) page->showOtherPage();
}};
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// A missing model or state counts as the lobby, so join then goes straight to switchServer without
// waiting for a logout.
bool inLobby() {
    GameModel* model = GameFacade::model();
    return !model || !model->state() || *model->state() == GameState::LOBBY;
}

// Decides whether the give button is on, both when the page is drawn and after a gift went out.
bool gifted(const std::string& eid) {
    const auto& list = Friends::giftedFriends();
    return std::find(list.begin(), list.end(), eid) != list.end();
}

// Only a confirming answer counts; the empty object the offline game API answers does not.
bool confirmed(const rt::Value& v) { return (v.isBool() && v.toBool()) || (v.isNumber() && v.toNumber() == 1); }

// The cast cuts the fraction, so 12.9 shows as "12"; std::to_string on the double itself would
// print "12.900000".
std::string number(double v) { return std::to_string(static_cast<long long>(v)); }
}  // namespace

int ProfileOtherPage::minutesSince(double updated, double now) {
    // With 90 seconds passed, 1.5 minutes round up to 2. With 60.5 seconds, 1.0083 is first cut to
    // 1.00 and stays 1, so a fraction of a second past the full minute doesn't count as another
    // one. Times less than a minute in the future give 0, not a negative number.
    const double minutes = (now - updated) / 60;
    return static_cast<int>(std::ceil(std::trunc(minutes * 100) / 100));
}

ProfileOtherPage::ProfileOtherPage(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

// A join may still be waiting for its logout or server change when the page goes away, so both
// listeners are taken off here.
ProfileOtherPage::~ProfileOtherPage() {
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logoutToken_);
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_CHANGED, brokerToken_);
}

DisplayObjectPtr ProfileOtherPage::part(const std::string& name) const { return DialogArt::find(MC.list, name); }

void ProfileOtherPage::setButtonEnabled(const DisplayObjectPtr& button, bool on) { DialogArt::setEnabled(button, on); }

// Needs the page to be owned by a shared_ptr already, because the tap handlers are built from
// weak_from_this. The clip is hung into the profile popup's root when that popup exists.
void ProfileOtherPage::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    auto profile = Profile::getInstance();
    if (auto* root = profile ? dynamic_cast<Container*>(profile->MC.list.get()) : nullptr) root->addChild(MC.list);
    // The button captions give up the mouse so that they can't catch taps meant for the buttons.
    for (const char* label :
         {"addFriendsTxtLocale", "likeTxtLocale", "giveCreditsTxtLocale", "giveGiftsTxtLocale", "loinTxtLocale"})
        DialogArt::setMouse(part(label), false);
    // The handlers end up stored in clips the page itself holds; a strong pointer in them would
    // keep the page alive through its own buttons.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = whileAlive<ProfileOtherPage>(weak);
    DialogArt::tap(part("addRfiend"), [] {});
    DialogArt::tap(part("btnLike"), with(&ProfileOtherPage::like));
    DialogArt::tap(part("btnGiveGifts"), with(&ProfileOtherPage::giveGift));
    DialogArt::tap(part("btnJoin"), with(&ProfileOtherPage::join));
    DialogArt::tap(part("btnBuyGifts"), with(&ProfileOtherPage::buyGift));
    // Decided once here: drawPlayer resets the other buttons at each draw but leaves this one
    // alone.
    const bool canBuy = SocialNetwork::isFacebook() && Settings::getSetting("BUY_GIFTS_ENABLED").toBool();
    setButtonEnabled(part("btnBuyGifts"), canBuy);
    if (auto later = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(part("btnLikeLater")))
        later->setMouseEnabled(false);
    if (auto bubble = part("bubleGifts")) {
        bubble->setVisible(false);
        auto items = DialogArt::child(bubble, "buble");
        for (const char* kind : {"credits", "coins", "boosters"}) {
            // The handler outlives the loop, so it keeps its own string for the kind.
            const std::string k = kind;
            DialogArt::tap(DialogArt::child(items, kind), [weak, k] {
                auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock());
                if (!self) return;
                self->hideGiftBubble();
                // One bubble serves both gift modes. When buying, the chosen kind goes to the gift
                // cashier; otherwise a single gift of that kind is sent to the shown player. The
                // mode is read at the tap, not when the handler is made.
                if (self->giftMode_ == BTN_BUY_GIFTS) return ProfileLinks::get().showKassaGift(k);
                if (!Profile::currentUser) return;
                std::weak_ptr<UIContainer> w = self;
                MessageCenter::sendGift(
                    rt::Value::array({Profile::currentUser->externalID()}), k, 1,
                    [w](const MessageSenderResponse&) {
                        // The answer may arrive after the page is gone, hence the second weak
                        // pointer.
                        if (auto s = std::static_pointer_cast<ProfileOtherPage>(w.lock())) s->giftDone();
                    },
                    true, true, self->qualifiedClassName());
            });
        }
    }
}

void ProfileOtherPage::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    DialogArt::show(part("pageOtherProfile"), true);
    DialogArt::show(part("bubleGifts"), false);
    std::string lang = Settings::getSetting("LANGUAGE").toString();
    // An empty language setting counts as "en". Under "jp" the status line and its background are
    // hidden.
    const bool jp = (lang.empty() ? "en" : lang) == "jp";
    auto info = part("userInfo");
    DialogArt::show(DialogArt::child(info, "bgStatus"), !jp);
    DialogArt::show(DialogArt::child(info, "statusHolder"), !jp);
}

void ProfileOtherPage::hide(bool fromPopupManager) {
    // Takes the user's sprite out of the page again, the counterpart of addUserSprite in
    // drawPlayer. It works on the current user, so that must still be the drawn player when the
    // page hides.
    if (Profile::currentUser) Profile::currentUser->removeUserSpriteByName("userInfo");
    // Without this the reload would go on behind a hidden page; showOtherPage starts the timer
    // again.
    refreshTimer_.stop();
    UIContainerDisplayList::hide(fromPopupManager);
}

void ProfileOtherPage::showGiftBubble() {
    auto bubble = part("bubleGifts");
    auto* holder = bubble ? bubble->parent() : nullptr;
    if (!holder) return;
    // The shade is built on first use and kept for later openings.
    if (!bubbleShade_) {
        auto shade = std::make_shared<rt::vector::Sprite>();  // a sprite: it takes the tap
        shade->graphics().beginFill(0x000000, 0.5);
        // Reaches 1000 units past the lobby on each side: it starts at -1000 and is 2000 wider and
        // higher than the lobby area.
        shade->graphics().drawRect(-1000, -1000, Settings::LOBBY_WIDTH + 2000, Settings::APP_HEIGHT() + 2000);
        shade->graphics().endFill();
        shade->setName("bubleGiftsShade");
        std::weak_ptr<UIContainer> weak = weak_from_this();
        shade->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock())) self->hideGiftBubble();
        });
        bubbleShade_ = shade;
    }
    // The shade must leave its old parent before the bubble's index is read. With the shade at 3
    // and the bubble at 4, removal moves the bubble to 3; the shade then goes in at 3 and the
    // bubble ends at 4, directly above it.
    if (auto* was = bubbleShade_->parent()) was->removeChild(bubbleShade_.get());
    holder->addChildAt(bubbleShade_, holder->getChildIndex(bubble.get()));
    const bool give = giftMode_ == BTN_GIVE_GIFTS;
    bubble->setX(give ? 440 : 294);
    const std::string title = Locale::T(give ? "GIVE_GIFTS" : "buy_gift");
    auto items = DialogArt::child(bubble, "buble");
    DialogArt::applyText(DialogArt::child(items, "txtBuble"), title);
    DialogArt::applyText(DialogArt::child(items, "txtBubleColor"), title);
    // A fade-out still running would go on lowering the alpha and hide the bubble at its end.
    rt::tween::Tweens::killTweensOf(bubble.get());
    bubble->setAlpha(0);
    bubble->setVisible(true);
    rt::tween::TweenVars in;
    in.alpha(1);
    rt::tween::Tweens::to(bubble, BUBBLE_FADE_SECONDS, in);
}

void ProfileOtherPage::hideGiftBubble() {
    // The shade goes at once, even when the bubble is already hidden, so it stops taking taps
    // while the bubble fades.
    if (auto* was = bubbleShade_ ? bubbleShade_->parent() : nullptr) was->removeChild(bubbleShade_.get());
    auto bubble = part("bubleGifts");
    if (!bubble || !bubble->visible()) return;
    rt::tween::Tweens::killTweensOf(bubble.get());
    std::weak_ptr<rt::vector::DisplayObject> weak = bubble;
    rt::tween::TweenVars out;
    // The bubble turns invisible only when the fade has ended. Until then it still counts as
    // visible, so another call restarts the fade instead of returning early.
    out.alpha(0).then([weak] {
        if (auto b = weak.lock()) b->setVisible(false);
    });
    rt::tween::Tweens::to(bubble, BUBBLE_FADE_SECONDS, out);
}

void ProfileOtherPage::showOtherPage() {
    // Drawing again while the timer runs leaves its rhythm alone; only a stopped timer is started.
    if (!refreshTimer_.pending())
        refreshTimer_.every(REFRESH_MS, [] {
            if (auto profile = Profile::getInstance()) profile->showOtherProfile();
        });
    show();
    drawPlayer();
}

void ProfileOtherPage::drawPlayer() {
    // The local pointer keeps this player alive for the whole draw, even if the current user is
    // replaced meanwhile.
    const std::shared_ptr<User> user = Profile::currentUser;
    if (!user || !MC.list) return;
    if (auto info = part("userInfo")) user->addUserSprite(info, true);
    const LevelsModel& levels = LevelsModel::getInstance();
    if (auto bar = part("progressXP")) {
        // Share of the current level, cut to whole percent: a rating of 150 between limits 100 and
        // 400 gives 16.67, cut to 16, so a scale of 0.16. A missing level row or two equal limits
        // leave 0, which also avoids dividing by zero.
        double scale = 0;
        if (const LevelVO* row = levels.row(user->level()); row && row->ratingUpperLimit() != row->ratingLowerLimit())
            scale = std::trunc(100.0 * (user->rating() - row->ratingLowerLimit()) /
                               (row->ratingUpperLimit() - row->ratingLowerLimit())) /
                    100;
        bar->setScaleX(scale);
    }
    DialogArt::applyText(part("userMoney"), number(user->coins()));
    DialogArt::applyText(part("userCredits"), number(user->credits()));
    DialogArt::applyText(part("userPowerUps"), std::to_string(user->powerUpsCount()));
    DialogArt::applyText(part("level"), std::to_string(user->level()));
    // That player's distance to the next level, from the row of that player's level.
    const LevelVO* row = levels.row(user->level());
    // Without a row for the level the distance shows as 0.
    const long long distance = row ? static_cast<long long>(row->ratingUpperLimit() - user->rating()) : 0;
    DialogArt::applyText(part("txtXP"), Locale::T("next_in") + std::to_string(distance));
    // Everything that depends on the player's state is switched off first and turned on below
    // where it applies, so nothing stays over from the previous draw or another player.
    DialogArt::show(part("userOnline"), false);
    DialogArt::show(part("playingRoomInfo"), false);
    setButtonEnabled(part("addRfiend"), false);
    setButtonEnabled(part("btnGiveGifts"), false);
    setButtonEnabled(part("btnJoin"), false);
    if (!gifted(user->externalID())) setButtonEnabled(part("btnGiveGifts"), true);
    // join reads this field, so an old hall must not survive a redraw; with no hall, join does
    // nothing.
    hall_.reset();
    if (user->online() == 1) {
        DialogArt::show(part("userOnline"), true);
        if (user->hallId() > 0) {
            GameModel* model = GameFacade::model();
            Game::HallPtr found = !inLobby() && model ? model->currentHallData : Game::getHallById(user->hallId());
            if (found) {
                // A copy: the join's server and room never touch the game model's current hall.
                hall_ = std::make_shared<HallData>(*found);
                const rt::Value room = user->roomData();
                // Only a draw from the lobby takes over the player's room. A room id that can't be
                // read as an integer becomes -1, which switchServer passes on as "no particular
                // room".
                if (inLobby() && room.isObject() && room.has("roomId"))
                    hall_->setRoom_id(rt::integerOr(room.get("roomId"), -1, "ProfileOtherPage - room id"));
                // The server comes from the player, because the join has to reach the one that
                // player is on.
                hall_->setBroker_id(user->brokerId());
                auto block = part("playingRoomInfo");
                DialogArt::applyText(DialogArt::child(block, "nameRoom"),
                                     Locale::T(Tokens::items.get(hall_->code()).toString()));
                DialogArt::show(block, true);
                auto cost = DialogArt::child(block, "txtCardCost");
                // The level that counts is the own player's, not the shown one's. join tests it
                // again before acting.
                if (hall_->allowed_level() <= Framework::user().level()) {
                    setButtonEnabled(part("btnJoin"), true);
                    DialogArt::show(cost, true);
                    DialogArt::applyText(DialogArt::child(cost, "cardCost"), Locale::T("Card cost") + ":");
                    DialogArt::applyText(DialogArt::child(cost, "priceCard"),
                                         hall_->settings().get("CARD_BASE_PRICE").toString());
                    DialogArt::show(DialogArt::child(block, "txtNeedLevel"), false);
                } else {
                    DialogArt::show(cost, false);
                    DialogArt::show(DialogArt::child(block, "txtNeedLevel"), true);
                    DialogArt::applyText(DialogArt::child(block, "txtNeedLevel"),
                                         StringUtils::substitute(Locale::T("Need_Level"), {hall_->allowed_level()}));
                }
            }
        }
    }
    updateLikes();
}

void ProfileOtherPage::updateLikes() {
    const std::shared_ptr<User> user = Profile::currentUser;
    // Hidden first, so a player without a likes count shows no like block at all.
    DialogArt::show(part("userLike"), false);
    if (!user) return;
    const rt::Value likes = user->likes();
    if (!likes.isObject() || !likes.has("likesCount")) return;
    DialogArt::show(part("userLike"), true);
    DialogArt::applyText(part("likesCount"), number(likes.get("likesCount").toNumber()));
    // Without the time of the last like there is no wait to work out, and the button stays as it
    // is.
    if (!likes.has("updated")) return;
    const int minutes = minutesSince(likes.get("updated").toNumber(), Time::serverUnixTime());
    // Ten minutes after a like the button is hidden and the timer shows 50. At exactly 60 minutes
    // it is still hidden with 0 left; at 3601 seconds the count rounds up to 61 and the button
    // returns. A negative count means the stored time lies at least a minute ahead of the server
    // clock, and that doesn't block the button.
    const bool may = minutes < 0 || minutes > LIKE_WAIT_MINUTES;
    DialogArt::show(part("btnLike"), may);
    DialogArt::show(part("likeTxtLocale"), may);
    if (!may) DialogArt::applyText(part("txtLikeTimer"), std::to_string(LIKE_WAIT_MINUTES - minutes));
}

void ProfileOtherPage::like() {
    const std::shared_ptr<User> user = Profile::currentUser;
    if (!user) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(GameApi::GAME__SEND_LIKE_TO_USER, rt::Value::object({{"externalID", user->externalID()}}),
                      [weak, user](const rt::Value& answer) {
                          if (!confirmed(answer)) return;
                          rt::Value likes = user->likes();
                          if (!likes.isObject() || !likes.has("likesCount")) return;
                          likes.set("likesCount", likes.get("likesCount").toNumber() + 1);
                          // Storing the current server time starts the wait that updateLikes
                          // measures.
                          likes.set("updated", Time::serverUnixTime());
                          user->setLikes(likes);
                          auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock());
                          if (self && user == Profile::currentUser) self->updateLikes();
                      });
}

void ProfileOtherPage::giveGift() {
    // Checked before anything changes, so without a connection the profile stays open and the gift
    // mode stays as it was.
    if (!Message::onlineOrSay()) return;
    const std::shared_ptr<User> user = Profile::currentUser;
    if (!user) return;
    giftMode_ = BTN_GIVE_GIFTS;
    auto profile = Profile::getInstance();
    if (profile) PopupManager::removePopupFromDisplayList(*profile);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    ProfileLinks::get().openGiftCenter(
        rt::Value::array({user->externalID()}),
        [weak] {
            if (auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock())) self->giftDone();
        },
        "SendGift");
    if (profile) profile->hideProfile();
}

void ProfileOtherPage::buyGift() {
    const std::shared_ptr<User> user = Profile::currentUser;
    if (!user) return;
    // The mode also steers the bubble: its place, its title and what a tap on a kind does.
    giftMode_ = BTN_BUY_GIFTS;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    MessageCenter::sendGift(
        rt::Value::array({user->externalID()}), "credits", 1,
        [weak](const MessageSenderResponse&) {
            if (auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock())) self->giftDone();
        },
        true, false, qualifiedClassName());
}

void ProfileOtherPage::giftDone() {
    ProfileLinks::get().clearGiftCenterCallback();
    if (!Profile::currentUser) return;
    // Looks the shown player up again instead of just disabling the button, since that player may
    // have changed while the gift was on its way.
    setButtonEnabled(part("btnGiveGifts"), !gifted(Profile::currentUser->externalID()));
}

// Three ways on: from the lobby the server is switched at once; in the same hall on the same
// server only the profile closes; from any other hall the player is logged out first and the
// switch waits for that to finish.
void ProfileOtherPage::join() {
    if (!hall_ || hall_->allowed_level() > Framework::user().level()) return;
    if (inLobby()) return switchServer();
    GameModel* model = GameFacade::model();
    if (model && model->currentHallData && model->currentHallData->id() == hall_->id() &&
        Framework::user().brokerId() == hall_->broker_id()) {
        if (auto profile = Profile::getInstance()) profile->hideProfile();
        return;
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // A repeated tap replaces the waiting listener, so one logout can't start two switches.
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logoutToken_);
    logoutToken_ =
        EventDispatcherFW::addEventListener(ApplicationEventType::BROKER_LOGOUT_COMPLETED, [weak](const FwEvent& e) {
            // Fires once. The token is cleared below so that the destructor and a later join don't
            // refer to a listener that is already gone.
            e.removeCurrentListener();
            auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock());
            if (!self) return;
            self->logoutToken_ = EventToken{};
            self->switchServer();
        });
    // Comes after the listener is in place, so the logout's event can't be missed.
    if (auto lobby = Lobby::getInstance()) lobby->logOut(true);
}

void ProfileOtherPage::switchServer() {
    // A copy of the pointer, because hall_ can be reset by a redraw while the server change is
    // still under way; the listener below keeps the same hall.
    std::shared_ptr<HallData> hall = hall_;
    if (!hall) return;
    if (auto profile = Profile::getInstance()) profile->hideProfile();
    if (auto friends = PopupManager::getPopup(FriendsPopup::QUALIFIED_NAME); friends && friends->isVisible())
        friends->hide();
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_CHANGED, brokerToken_);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    brokerToken_ =
        EventDispatcherFW::addEventListener(ApplicationEventType::BROKER_CHANGED, [weak, hall](const FwEvent& e) {
            e.removeCurrentListener();
            if (auto self = std::static_pointer_cast<ProfileOtherPage>(weak.lock())) self->brokerToken_ = EventToken{};
            // Tested when the server has changed, not at the tap, so a hall disabled in between
            // isn't entered.
            if (!hall->enabled()) return;
            if (auto lobby = Lobby::getInstance())
                lobby->onButtonPlayClick(hall->code(), hall->room_id() > 0 ? hall->room_id() : -1);
        });
    // Last on purpose: it sets off the change the listener above waits for.
    Broker::updateGameServerUrl(hall->broker_id());
}
