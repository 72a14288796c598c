/*
 * Runs the lobby's button panel: its captions, the bonus countdown, the gift counter with its
 * toasts, and the animation played when the bonus is collected. setUp() finds the layout's
 * elements and attaches the listeners, and events then drive updateHourly(), updateGiftCounter()
 * and onResizePanel(). Collecting leads through a chain of tweens: the coin rises, burst()
 * scatters smaller coins, flyCoin() sends them to the credits, and coinEnded() clears up after the
 * last. hourlyBonusAnimation_ identifies the current run, so late callbacks from an earlier one
 * are ignored, while playAnimation_ keeps updateHourly() away from the coin. detach() ends it all
 * and may be called more than once.
 */
#include "view/gui/lobby/LobbyButtonsPanelSB.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "network/HourlyBonus.h"
#include "rt/core/Numeric.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Image.h"
#include "rt/scene/MovieClip.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Stage.h"
#include "rt/time/FrameClock.h"
#include "view/gui/common/statusbar/HintDialog.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/gui/lobby/StatusBarLobby.h"

namespace {
const rt::StaticState::Join joinReset{"LobbyButtonsPanelSB", &LobbyButtonsPanelSB::reset};

constexpr double kPi = std::numbers::pi;

// Null when no engine is current, so callers check it before they start a tween or a clip.
rt::FrameClock* frameClock() {
    rt::Engine* engine = rt::Engine::current();
    return engine ? &engine->clock() : nullptr;
}

// Gives an empty list when there is no asset manager; a clip made from it has no frames, which
// playOnce() reports as false.
std::vector<rt::TexturePtr> frames(const std::string& prefix) {
    return FrameworkGpu::assetManager ? FrameworkGpu::assetManager->getTextures(prefix) : std::vector<rt::TexturePtr>{};
}

// A clip that plays once on the frame clock and goes when it ends; false when it has no frames.
bool playOnce(const rt::MovieClipPtr& clip, std::function<void()> ended = {}) {
    rt::FrameClock* c = frameClock();
    if (!c || clip->numFrames() == 0) return false;
    clip->setLoop(false);
    // The listener is stored in the clip itself, so a strong pointer here would make the clip keep
    // itself alive.
    std::weak_ptr<rt::MovieClip> weak = clip;
    clip->addEventListener("complete", [weak, ended](rt::Event&) {
        if (auto self = weak.lock()) self->removeFromParent(true);
        if (ended) ended();
    });
    // When false was returned above, the clip was not added to the clock and "ended" will not be
    // called, so the caller must remove the clip and do the follow-up itself.
    c->add(clip);
    return true;
}

// The mail entry's token prefix by its type; empty for types that get no toast.
std::string toastToken(const std::string& type) {
    if (type == "gift" || type == "gift_collection_item") return "messageGift_";
    if (type == "help_request" || type == "help_request_collection_item") return "messageHelpRequest_";
    if (type == "help_response" || type == "help_response_collection_item") return "messageHelpResponse_";
    return "";
}
}  // namespace

// The coin rises above the plate, so the layout keeps its own top edge.
LobbyButtonsPanelSB::LobbyButtonsPanelSB(const std::string& layout) : LobbyPanelSB(layout, false, LAYOUT_NAME) {
    setName("LobbyButtonsPanelSB");
}

LobbyButtonsPanelSB::~LobbyButtonsPanelSB() { detach(); }

void LobbyButtonsPanelSB::setUp() {
    std::weak_ptr<LobbyButtonsPanelSB> weak = weakSelf();
    resizeToken_ = EventDispatcherFW::addEventListener("resize", [weak](const FwEvent&) {
        if (auto self = weak.lock()) self->onResizePanel();
    });
    messagesToken_ = EventDispatcherFW::addEventListener(FwEventType::MESSAGES_UPDATED, [weak](const FwEvent&) {
        if (auto self = weak.lock()) self->updateGiftCounter();
    });
    timerToken_ =
        EventDispatcherFW::addEventListener(ApplicationEventType::TIME_BONUS_TIMER_CHANGE, [weak](const FwEvent&) {
            if (auto self = weak.lock()) self->updateHourly();
        });
    auto text = [this](const std::string& path) {
        return std::dynamic_pointer_cast<rt::TextField>(getDialogElement(path));
    };
    static const std::pair<const char*, const char*> captions[] = {{"questTf", "QUESTS"},
                                                                   {"giftTf", "GIFT"},
                                                                   {"collectionsTf", "COLLECTIONS"},
                                                                   {"moneyboxTf", "BREAK"},
                                                                   {"vipTf", "VIP"},
                                                                   {"tourneyTf", "TOURNEY"},
                                                                   {"timerDesc", "hourlyDesc"},
                                                                   {"hourlyBonusTf", "COLLECT_BONUS"}};
    // Each caption gets its token behind "t|", so questTf is given "t|QUESTS". A caption the
    // layout lacks is skipped.
    for (const auto& [name, token] : captions)
        if (auto tf = text(name)) {
            Locale::applyText(tf, rt::Value::array({std::string("t|") + token}));
            tf->setTouchable(false);
        }
    // The layout's own size is kept beside each field before any sharing, because
    // shareCaptionSize() overwrites the size in the field's format.
    for (const char* name : {"questTf", "giftTf", "collectionsTf", "moneyboxTf", "vipTf", "tourneyTf"})
        if (auto tf = text(name)) captionRow_.push_back({tf, tf->format().size});
    shareCaptionSize();
    // The texts of another language come after the event: their size is shared once they stand.
    languageToken_ = EventDispatcherFW::addEventListener(FwEventType::LANGUAGE_CHANGED, [weak](const FwEvent&) {
        rt::Runtime::current().setTimeout(0, [weak] {
            if (auto self = weak.lock()) self->shareCaptionSize();
        });
    });
    timer_ = text("timer");
    hourlyCaption_ = text("hourlyBonusTf");
    giftTxtCounter_ = text("giftTxtCounter");
    giftCounterBg_ = getDialogElement("giftCounterBg");
    for (const auto& o : {rt::DisplayObjectPtr(timer_), rt::DisplayObjectPtr(giftTxtCounter_), giftCounterBg_})
        if (o) o->setTouchable(false);

    questBtn_ = getDialogElement("questBtn");
    giftBtn_ = getDialogElement("giftBtn");
    collectionsBtn_ = getDialogElement("collectionsBtn");
    moneyboxBtn_ = getDialogElement("moneyboxBtn");
    vipBtn_ = getDialogElement("vipBtn");
    tournamentBtn_ = getDialogElement("tournamentBtn");
    hourlyBonusBtn_ = getDialogElement("hourlyBonusBtn");
    rateUsBtn_ = getDialogElement("rateUsBtn");
    listen(questBtn_, &LobbyButtonsPanelSB::questClick);
    listen(collectionsBtn_, &LobbyButtonsPanelSB::collectionsClick);
    listen(tournamentBtn_, &LobbyButtonsPanelSB::tournamentClick);
    // A tap on the countdown asks for the bonus as the button does: the time left.
    if (timer_) {
        // The loop above turned touches off for the timer, so this has to come after it.
        timer_->setTouchable(true);
        listen(timer_, &LobbyButtonsPanelSB::onHourlyClick);
    }
    listen(giftBtn_, &LobbyButtonsPanelSB::onGiftClick);
    listen(moneyboxBtn_, &LobbyButtonsPanelSB::moneyboxClick);
    listen(vipBtn_, &LobbyButtonsPanelSB::vipClick);
    listen(rateUsBtn_, &LobbyButtonsPanelSB::rateUsClick);
    listen(hourlyBonusBtn_, &LobbyButtonsPanelSB::onHourlyClick);

    // Both work on elements of the layout and run once here; clipCoin() also records the coin's
    // resting height, which show(), onResizePanel() and burst() return it to.
    clipCoin();
    buildGlow();
}

// The round buttons' captions share one size: the smallest any of them
// shrinks to at its layout size, so a long word does not stand out smaller
// than the others.
void LobbyButtonsPanelSB::shareCaptionSize() {
    // Each field first goes back to its layout size, so captions made small by one language can
    // grow again in the next. Without this the size could only ever shrink.
    for (const auto& [tf, size] : captionRow_) {
        rt::TextFormat format = tf->format();
        format.size = size;
        tf->setFormat(format);
    }
    // Zero means that no caption has given a usable size yet. If three fields set at 30 show at
    // 30, 24 and 28, the result is 24 and the loop below sets all three to it.
    double size = 0;
    for (const auto& caption : captionRow_) {
        const double shown = caption.field->shownSize();
        if (shown > 0 && (size == 0 || shown < size)) size = shown;
    }
    for (const auto& caption : captionRow_)
        if (size > 0 && caption.field->format().size > size) {
            rt::TextFormat format = caption.field->format();
            format.size = size;
            caption.field->setFormat(format);
        }
}

// The coin sits in a holder clipped to a window whose top is the placeholder's:
// the window stays where it is while the coin rises through it.
void LobbyButtonsPanelSB::clipCoin() {
    hourlyCoin_ = getDialogElement("hourlyCoin");
    rt::DisplayObjectPtr placeholder = getDialogElement("placeholder");
    if (!hourlyCoin_) {
        Debug::error("LobbyButtonsPanelSB - " + std::string(LAYOUT_NAME) + " has no hourlyCoin");
        if (placeholder) placeholder->removeFromParent(true);
        return;
    }
    // The resting height is taken before any tween moves the coin, and loses its fraction.
    hourlyStartY_ = static_cast<int>(hourlyCoin_->y());
    rt::Sprite* parent = hourlyCoin_->parent();
    // The placeholder only marks the top of the window, so it is removed once its position is
    // read. Without one, the window starts RISE above the coin, the height the coin climbs to.
    double top = placeholder ? placeholder->y() : hourlyCoin_->y() - RISE;
    if (placeholder) placeholder->removeFromParent(true);
    if (!parent) return;
    auto holder = rt::make<rt::Sprite>();
    holder->setName("hourlyCoinClip");
    holder->setTouchable(false);
    auto window = rt::make<rt::Quad>(CLIP_WIDTH, CLIP_HEIGHT);
    window->setX(hourlyCoin_->x());
    window->setY(top);
    holder->setMask(window);
    // The holder takes the coin's place in the parent's order before the coin moves into it, so
    // the coin keeps its depth among its neighbours. The holder stays at the origin with no scale,
    // so the coin's coordinates mean the same as before.
    parent->addChildAt(holder, parent->getChildIndex(hourlyCoin_.get()));
    holder->addChild(hourlyCoin_);
}

void LobbyButtonsPanelSB::buildGlow() {
    hourlyBonusTf_ = rt::make<rt::Sprite>();
    hourlyBonusTf_->setName("hourlyBonusTf");
    rt::TexturePtr glow = FrameworkGpu::assetManager ? FrameworkGpu::assetManager->getTexture("hourly_glow") : nullptr;
    // This size serves when the glow texture is missing, so that the text field and the pivot
    // still have an area to work with.
    double w = 260, h = 260;
    if (glow) {
        auto image = rt::make<rt::Image>(glow);
        w = image->width();
        h = image->height();
        hourlyBonusTf_->addChild(image);
    }
    rt::TextFormat format;
    format.font = "BigNoodleTitlingCyr";
    format.size = 60;
    format.color = 0xffffff;
    glowText_ = rt::make<rt::TextField>(w, h, "", format);
    glowText_->setName("tf");
    hourlyBonusTf_->addChild(glowText_);
    // The pivot in the middle lets the glow grow evenly to all sides when burst() scales it. The
    // sprite has no parent until burst() puts it into the animation.
    hourlyBonusTf_->setPivotX(w / 2);
    hourlyBonusTf_->setPivotY(h / 2);
    hourlyBonusTf_->setVisible(false);
    hourlyBonusTf_->setTouchable(false);
}

void LobbyButtonsPanelSB::show() {
    updateHourly();
    if (hourlyCoin_) {
        // A collect animation cut short by hide() can leave the coin half faded and raised, so
        // both values are restored here.
        hourlyCoin_->setAlpha(1);
        hourlyCoin_->setY(hourlyStartY_);
    }
}

void LobbyButtonsPanelSB::hide() {
    if (!hourlyBonusAnimation_) return;
    // The coin's fade is stopped before the animation is removed; if it ran to its end, its
    // callback would make the glow visible again and start a new tween on it.
    if (rt::FrameClock* c = frameClock(); c && hourlyCoin_) c->removeTweens(hourlyCoin_);
    removeAnimation();
}

void LobbyButtonsPanelSB::onResizePanel() {
    if (!MC) return;
    if (hourlyCoin_) hourlyCoin_->setY(hourlyStartY_);
    double width = MC->width();
    if (width <= 0) return;
    // The ratio is taken before the width changes, so the height set below keeps the panel's
    // proportions. The check above keeps a zero width out of the division.
    double k = MC->height() / width;
    double scale = Scene::scaleFactor();
    // The stage width is turned into layout units: 1920 at a scale of 1.5 is 1280. If that is
    // under WIDTH_169 the panel becomes 1281 wide, and on wider stages WIDTH_169 limits it and the
    // panel is centred.
    double stage = Framework::dimensions().stageWidth() / scale;
    double fitted = std::ceil(std::min(stage, Scene::WIDTH_169)) + 1;
    MC->setWidth(fitted);
    MC->setHeight(fitted * k);
    MC->setX(std::ceil((stage - fitted) / 2 - Scene::offsetX() / scale) + 1);
    double appHeight = Settings::getSetting("APP_HEIGHT").toNumber();
    // The height must already be set, since the panel is placed by its bottom edge, which lies 12
    // units below APP_HEIGHT before the scene's offset is added.
    MC->setY(appHeight - MC->height() + 12 + Scene::offsetY() / scale);
}

void LobbyButtonsPanelSB::updateHourly() {
    if (disposed_ || !MC) return;
    HourlyBonus* bonus = GameFacade::hourlyBonus();
    // Without the game facade's bonus nothing is known yet: nothing collectable, the timer left alone.
    int t = hourlyBonusAnimation_ ? 3600 : bonus ? bonus->timeToBonus() : 0;
    // A negative t means the bonus can be collected and a positive one is the time left; zero
    // shows neither the collect controls nor the rate button and leaves the timer's text as it is.
    // While the animation's sprite exists t is taken as 3600, which keeps the collect controls
    // hidden and shows a full count whatever the bonus reports.
    DialogArt::show(hourlyCaption_, t < 0);
    DialogArt::show(hourlyBonusBtn_, t < 0);
    // During the animation the tweens decide how the coin looks, so its visibility and that of the
    // rate button are left alone until playAnimation_ is cleared.
    if (!playAnimation_) {
        DialogArt::show(hourlyCoin_, t < 0);
        DialogArt::show(rateUsBtn_, t > 0 && LobbyPanelLinks::get().isPromoCanShow("rate_us", "win_x10"));
    }
    if (t > 0 && timer_) {
        // Colons are spaced out for display, so a string such as 12:05 becomes 12 : 05. If no
        // string comes back, the timer is emptied.
        std::string s = StringUtils::getTimeString(t).value_or("");
        std::string spaced;
        for (char c : s) spaced += c == ':' ? std::string(" : ") : std::string(1, c);
        timer_->setText(spaced);
    }
}

namespace {
void comingSoon(const std::string& name, const rt::DisplayObjectPtr& button) {
    // The hint is placed by the button's bounds, so a button that is absent or off the stage gets
    // none.
    if (!button || !button->stage()) return;
    if (auto hint = HintDialog::getInstance()) hint->showMessageHintDialog(name, button->getBounds(nullptr));
}
}  // namespace

void LobbyButtonsPanelSB::questClick() { comingSoon("btnQuest", questBtn_); }
void LobbyButtonsPanelSB::collectionsClick() { comingSoon("btnCollections", collectionsBtn_); }
void LobbyButtonsPanelSB::tournamentClick() { comingSoon("btnTourney", tournamentBtn_); }

// Serves both the collect button and the countdown. A negative time collects the bonus; otherwise
// a message tells the time left. Without a bonus object the tap does nothing.
void LobbyButtonsPanelSB::onHourlyClick() {
    HourlyBonus* bonus = GameFacade::hourlyBonus();
    if (!bonus) return;
    if (bonus->timeToBonus() < 0) {
        // The controls disappear at once, while the animation waits for collectBonus() to call
        // back. The sound does not wait for that call either.
        DialogArt::show(hourlyBonusBtn_, false);
        DialogArt::show(hourlyCaption_, false);
        if (timer_) timer_->setText("");
        std::weak_ptr<LobbyButtonsPanelSB> weak = weakSelf();
        bonus->collectBonus([weak] {
            if (auto self = weak.lock()) self->showHourlyBonusAnimation();
        });
        SoundManager::play(SoundManager::COLLECTION_SOUNDS, "bonus_collect");
        return;
    }
    LobbyPanelLinks::get().showMessage(Locale::TEx("come_back_and_receive", bonus->timeToBonus()),
                                       Locale::T("checkBySoon"));
}

// For a guest, a message counter that is not set counts as no gifts. A guest with two gifts
// waiting goes on like any other user, through the connection check to the gift centre, while one
// with none gets the connect event and nothing else.
void LobbyButtonsPanelSB::onGiftClick() {
    auto& links = LobbyPanelLinks::get();
    // A guest collects the gifts that wait; with none, the invitation to connect.
    if (Settings::NETWORK() == "gst" && (!links.messageCounter || links.messageCounter("gift") == 0)) {
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
        return;
    }
    if (!HttpChecker::connectionAvailable()) {
        links.showMessage(Locale::T("menu_faild_connect_msg"), "message");
        return;
    }
    links.openGiftCenter("CollectGift");
}

void LobbyButtonsPanelSB::moneyboxClick() { PopupManager::showPopup(MONEYBOX_DIALOG); }

void LobbyButtonsPanelSB::vipClick() {
    // At the first status the offer to rise comes first; where the server offers
    // none, the VIP dialog its information button leads to, so the tap is never lost.
    if (Framework::user().get("vipStatus").toNumber() == 1 && LobbyPanelLinks::get().showPromo("vip_become")) return;
    PopupManager::showPopup(VIP_DIALOG);
}

void LobbyButtonsPanelSB::rateUsClick() { LobbyPanelLinks::get().showPromo("rate_us"); }

// The collect animation: the coin rises, bursts into six coins that fly to the
// status bar's credits, and the amount glows and fades.
void LobbyButtonsPanelSB::showHourlyBonusAnimation() {
    if (disposed_) return;
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "slot_win", "parallel");
    // An earlier run is cleared first, because removeAnimation() also resets playAnimation_, which
    // is set for the new run just below.
    removeAnimation();
    if (glowText_) glowText_->setText(CommonVariables::OneHourBonus.get("value").toString());
    playAnimation_ = true;
    rt::FrameClock* c = frameClock();
    if (!c || !hourlyCoin_) {
        // With no clock or coin no tween will run to end the animation, so the flag is taken back;
        // left set, it would keep updateHourly() from showing or hiding the coin and the rate
        // button.
        playAnimation_ = false;
        return;
    }
    std::weak_ptr<LobbyButtonsPanelSB> weak = weakSelf();
    rt::TweenOptions rise;
    rise.transition = "easeOut";
    rise.onComplete = [weak] {
        if (auto self = weak.lock()) self->burst();
    };
    // Only the rise starts here; burst() follows from its completion, so the animation's sprite
    // does not exist until the coin is up.
    c->tween(hourlyCoin_, RISE_SECONDS, {{"y", hourlyCoin_->y() - RISE}}, rise);
}

void LobbyButtonsPanelSB::burst() {
    rt::FrameClock* c = frameClock();
    rt::Engine* engine = rt::Engine::current();
    if (disposed_ || !c || !engine || !hourlyCoin_) return;
    auto animation = rt::make<rt::Sprite>();
    animation->setName("hourlyBonusAnimation");
    animation->setTouchable(false);
    // The member is both the owner and the mark of the current run: flyCoin() and coinEnded()
    // compare their sprite with it before they act.
    hourlyBonusAnimation_ = animation;
    engine->stage().addChild(animation);
    rt::Rect coinBounds = hourlyCoin_->getBounds(hourlyCoin_.get());
    // The middle of the coin is found in its own coordinates and converted to global ones, because
    // the animation is a child of the stage and not of the panel. The scene's scale is then
    // applied to the sprite, so distances inside it follow the scene's size.
    rt::Point centre = hourlyCoin_->localToGlobal(
        rt::Point(coinBounds.x + coinBounds.width / 2, coinBounds.y + coinBounds.height / 2));
    animation->setX(centre.x);
    animation->setY(centre.y);
    animation->setScale(Scene::scaleFactor());

    auto splash = rt::make<rt::MovieClip>(frames("SPLASH_seq"), 30);
    splash->setName("splash");
    splash->alignPivot();
    animation->addChild(splash);
    if (!playOnce(splash)) splash->removeFromParent(true);
    // The glow goes in before the coins, so they are drawn over it. It is still hidden and appears
    // when the large coin has faded.
    if (hourlyBonusTf_) animation->addChild(hourlyBonusTf_);

    // coinEnded() counts this down to zero, so it must equal the number of rows in
    // hourlyAnimateConfig. A number above the coins made would leave the sprite on the stage after
    // the last one lands.
    coinsLeft_ = 6;
    rt::Random& random = rt::Random::shared();
    std::weak_ptr<LobbyButtonsPanelSB> weak = weakSelf();
    for (const auto& row : hourlyAnimateConfig) {
        // Speed and starting angle vary so the coins do not turn in step: a random value of 0.5
        // gives 20 frames a second, and for the angle a quarter turn.
        auto coin = rt::make<rt::MovieClip>(frames("COIN-Rotation"), 10 + random.uniform() * 20);
        coin->setName("coin");
        coin->alignPivot();
        coin->setScale(row.scale);
        coin->setRotation(random.uniform() * kPi);
        animation->addChild(coin);
        c->add(coin);
        std::weak_ptr<rt::MovieClip> weakCoin = coin;
        std::weak_ptr<rt::Sprite> weakAnimation = animation;
        rt::TweenOptions out;
        out.transition = "easeOut";
        out.onUpdate = [weakCoin] {
            // Adds five degrees at each update of the tween, on top of the random starting angle.
            if (auto k = weakCoin.lock()) k->setRotation(k->rotation() + kPi / 36);
        };
        out.onComplete = [weak, weakCoin, weakAnimation] {
            auto self = weak.lock();
            auto k = weakCoin.lock();
            auto a = weakAnimation.lock();
            if (self && k && a) self->flyCoin(k, a);
        };
        c->tween(coin, 0.5, {{"x", row.x}, {"y", row.y}}, out);
    }

    // The large coin fades in 0.3 seconds while the small ones take 0.5 to spread out. When it is
    // gone it is put back at rest, opaque but invisible, ready for updateHourly() to show it at
    // the next bonus.
    rt::TweenOptions fade;
    fade.onComplete = [weak] {
        auto self = weak.lock();
        if (!self || !self->hourlyCoin_) return;
        self->hourlyCoin_->setY(self->hourlyStartY_);
        self->hourlyCoin_->setAlpha(1);
        self->hourlyCoin_->setVisible(false);
        if (auto glow = self->hourlyBonusTf_) {
            glow->setVisible(true);
            glow->setAlpha(1);
            glow->setScale(1);
            // The glow triples in size as it fades, ending about a second after the burst began.
            // It is not removed here, since removeAnimation() takes it out and resets its scale.
            if (rt::FrameClock* k = frameClock()) k->tween(glow, 0.7, {{"alpha", 0}, {"scale", 3}});
        }
    };
    c->tween(hourlyCoin_, 0.3, {{"alpha", 0}}, fade);
}

void LobbyButtonsPanelSB::flyCoin(const rt::DisplayObjectPtr& coin, const rt::SpritePtr& animation) {
    // A coin whose first leg ends after its animation went does nothing more.
    if (animation != hourlyBonusAnimation_) return;
    rt::FrameClock* c = frameClock();
    if (!c) return;
    // The coin's own place is the fallback target, so without a status bar or a credits field on
    // the stage the distance is zero and the coin ends where it is.
    rt::Point target(coin->x(), coin->y());
    if (StatusBarLobby::exists())
        if (auto credits = StatusBarLobby::getInstance()->getDialogElement("creditsTf"); credits && credits->stage()) {
            // The target is 30 units in from the right edge of the credits field, at half its
            // height. It goes through global coordinates into the animation's own, the ones the
            // coin's x and y are given in.
            rt::Point global = credits->localToGlobal(rt::Point(credits->width() - 30, credits->height() / 2));
            target = animation->globalToLocal(global);
        }
    double distance = std::hypot(target.x - coin->x(), target.y - coin->y());
    std::weak_ptr<LobbyButtonsPanelSB> weak = weakSelf();
    std::weak_ptr<rt::DisplayObject> weakCoin = coin;
    std::weak_ptr<rt::Sprite> weakAnimation = animation;
    rt::TweenOptions in;
    in.transition = "easeIn";
    in.onComplete = [weak, weakCoin, weakAnimation] {
        auto self = weak.lock();
        auto k = weakCoin.lock();
        auto a = weakAnimation.lock();
        // The run is checked again on arrival, since the animation may have been removed or
        // replaced during the flight.
        if (!self || !k || !a || a != self->hourlyBonusAnimation_) return;
        auto end = rt::make<rt::MovieClip>(frames("COINs_END_"), 12);
        end->alignPivot();
        // The end clip copies the coin's scale and place, and joins its parent, before the coin is
        // removed, as a removed coin no longer has a parent to ask for.
        end->setScale(k->scaleX());
        end->setX(k->x());
        end->setY(k->y());
        if (auto* parent = k->parent()) parent->addChild(end);
        k->removeFromParent(true);
        if (!playOnce(end, [weak, weakAnimation] {
                auto s = weak.lock();
                auto an = weakAnimation.lock();
                if (s && an) s->coinEnded(an);
            })) {
            // When the end clip has no frames its completion would never come, so the coin is
            // counted at once; otherwise coinsLeft_ would not reach zero.
            end->removeFromParent(true);
            self->coinEnded(a);
        }
    };
    // The duration follows the distance, so all coins average 1000 units a second: one 800 away
    // lands after 0.8 seconds, and nearer ones land earlier.
    c->tween(coin, distance / 1000, {{"x", target.x}, {"y", target.y}, {"rotation", 0}, {"scale", 0.2}}, in);
}

void LobbyButtonsPanelSB::coinEnded(const rt::SpritePtr& animation) {
    if (animation != hourlyBonusAnimation_) return;
    // The last of the six coins takes the counter from 1 to 0 and removes the whole animation.
    if (--coinsLeft_ <= 0) removeAnimation();
}

void LobbyButtonsPanelSB::removeAnimation() {
    if (!hourlyBonusAnimation_) return;
    if (hourlyBonusTf_) {
        // The glow is built once and used for every run. Its tweens are stopped, its scale is
        // reset and it is taken out without being disposed, before the sprite that holds it is
        // disposed below.
        if (rt::FrameClock* c = frameClock()) c->removeTweens(hourlyBonusTf_);
        hourlyBonusTf_->setScale(1);
        hourlyBonusTf_->setVisible(false);
        hourlyBonusTf_->removeFromParent();
    }
    // The member is cleared before the sprite is removed, so a callback set off by the removal, or
    // arriving later, no longer matches the current run.
    rt::SpritePtr animation = std::move(hourlyBonusAnimation_);
    hourlyBonusAnimation_ = nullptr;
    animation->removeFromParent(true);
    playAnimation_ = false;
    coinsLeft_ = 0;
}

void LobbyButtonsPanelSB::updateGiftCounter() {
    if (disposed_ || !MC) return;
    int n = LobbyPanelLinks::get().messageCounter("gift");
    if (n <= 0) {
        DialogArt::show(giftTxtCounter_, false);
        DialogArt::show(giftCounterBg_, false);
    } else {
        DialogArt::show(giftTxtCounter_, true);
        DialogArt::show(giftCounterBg_, true);
        // This must come before the new number is written below, because considerToast() reads the
        // previous count from the text field.
        considerToast(n);
    }
    if (giftTxtCounter_) giftTxtCounter_->setText(std::to_string(std::max(n, 0)));
}

// Shows at most one toast for a rise in the gift count, and only in the lobby. A call within
// TOAST_SECONDS of the last recorded entry returns before anything is changed, so the remembered
// ids survive it.
void LobbyButtonsPanelSB::considerToast(int n) {
    double now = Time::serverTime();
    GameModel* model = GameFacade::model();
    bool inLobby = model && model->state() && *model->state() == "Lobby";
    // No toast before the server's time is known.
    if (!inLobby || now <= 0 || now - lastShowedMessageTime_ < TOAST_SECONDS) return;
    auto& links = LobbyPanelLinks::get();
    // Collects the entries whose ids have not been remembered yet.
    std::vector<rt::Value> fresh;
    rt::Value list = links.messageList();
    if (const auto* items = list.items())
        for (const auto& entry : *items) {
            std::string id = entry.get("id").toString();
            if (std::find(alreadyShowedMessages_.begin(), alreadyShowedMessages_.end(), id) ==
                alreadyShowedMessages_.end())
                fresh.push_back(entry);
        }
    std::string shown = giftTxtCounter_ ? giftTxtCounter_->text() : "";
    // The old count comes from the displayed text. An empty text becomes NAN and gives no number,
    // so it does not count as growth, while "?" does for any n. With "2" shown, n = 3 has grown
    // and n = 2 has not.
    std::optional<int> before = rt::integerOf<int>(shown.empty() ? NAN : std::atof(shown.c_str()));
    bool grew = shown == "?" || (before && n > *before);
    if (!grew || fresh.empty()) {
        // When the count has not grown or nothing is new, the remembered ids are dropped, so the
        // list holds only ids added since the last such call.
        alreadyShowedMessages_.clear();
        return;
    }
    // A guest gets no toast, and neither the id nor the time is recorded.
    if (Settings::NETWORK() == "gst") return;
    // The latest entry comes first; entries with equal "added" values keep the order of the list.
    std::stable_sort(fresh.begin(), fresh.end(), [](const rt::Value& a, const rt::Value& b) {
        return a.get("added").toNumber() > b.get("added").toNumber();
    });
    const rt::Value& newest = fresh.front();
    // The message key joins the prefix and the entry's currency, so a gift with currency "x" uses
    // messageGift_x. A type without a prefix shows nothing, yet its id and the time are still
    // recorded below, so it starts the TOAST_SECONDS wait too.
    std::string prefix = toastToken(newest.get("type").toString());
    if (!prefix.empty()) {
        std::string currency = newest.get("actions").get("currency").toString();
        links.showToast("photo", newest.get("from").toString(),
                        Locale::TEx(prefix + currency, Framework::user().firstName()));
    }
    alreadyShowedMessages_.push_back(newest.get("id").toString());
    lastShowedMessageTime_ = now;
}

void LobbyButtonsPanelSB::detach() {
    if (disposed_) return;
    // Set first, so that updates, tweens and bonus callbacks arriving from here on find the panel
    // disposed, and the destructor's call returns at once if detach() has already run.
    disposed_ = true;
    EventDispatcherFW::stopListening("resize", resizeToken_);
    EventDispatcherFW::stopListening(FwEventType::MESSAGES_UPDATED, messagesToken_);
    EventDispatcherFW::stopListening(ApplicationEventType::TIME_BONUS_TIMER_CHANGE, timerToken_);
    EventDispatcherFW::stopListening(FwEventType::LANGUAGE_CHANGED, languageToken_);
    removeAnimation();
    dropTouches();
    questBtn_ = giftBtn_ = collectionsBtn_ = moneyboxBtn_ = vipBtn_ = tournamentBtn_ = hourlyBonusBtn_ = rateUsBtn_ =
        nullptr;
}
