/*
 * Runs the daily bonus wheel from the press on spin to the collected reward. A press starts the
 * reel and asks the model for a result; the reel makes whole turns until the answer is in, then
 * runs on to the winning sector and opens the claim menu, whose button requests the reward and
 * hides the dialog. The answer is only stored when it arrives and is read at the end of a turn, so
 * the two clocks never meet mid-movement. Each movement passes through setAngle(), which also
 * tilts the pointer and plays the ticks. hide() undoes what show() and a spin set up, at whatever
 * stage it comes.
 */
#include "Dialogs/WheelOfFortuneDialogSB.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/FwUser.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinFiles.h"
#include "network/WheelDailyBonus.h"
#include "rt/core/Random.h"
#include "rt/engine/Engine.h"
#include "rt/event/Event.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Image.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/time/Animatable.h"
#include "rt/time/Easing.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/Stage.h"
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"
#include "view/gui/lobby/eventcenter/IViewBanner.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{WheelOfFortuneDialogSB::QUALIFIED_NAME,
                                            [] { return UIContainerSB::getInstance<WheelOfFortuneDialogSB>(); }};

namespace {
constexpr double kTurn = 2 * 3.14159265358979323846;

// Rounds to a whole number, halves upward: 2.5 gives "3".
std::string digits(double v) { return rt::numberToString(std::floor(v + 0.5)); }

}  // namespace

// One movement of the reel at a time on the display's frame clock: from an
// angle to another over a time, eased; time left over at its end carries into
// the movement its end starts.
class WheelOfFortuneDialogSB::Motion : public rt::Animatable {
public:
    std::function<void(double)> apply;

    // Replaces a movement still running without calling its `done`.
    void start(double from, double to, double seconds, rt::EasingFn ease, std::function<void()> done) {
        from_ = from, to_ = to, seconds_ = seconds, ease_ = std::move(ease), done_ = std::move(done);
        t_ = 0;
        running_ = true;
    }
    // The pending `done` is not called; it stays unused until the next start() overwrites it.
    void stop() { running_ = false; }
    bool running() const { return running_; }

    void advanceTime(double dt) override {
        // Loops so that a long frame is used up. With 0.1 s left and a dt of 0.25, the first pass
        // ends the movement, `done` starts the next one, and the second pass gives that one the
        // remaining 0.15. If `done` starts nothing, running_ is false and the loop ends.
        while (running_ && dt > 0) {
            const double step = std::min(dt, seconds_ - t_);
            t_ += step;
            dt -= step;
            // A movement of no length counts as finished at once, which also avoids a division by
            // zero.
            const double p = seconds_ > 0 ? std::min(1.0, t_ / seconds_) : 1.0;
            if (apply) apply(from_ + (to_ - from_) * (ease_ ? ease_(p) : p));
            if (p >= 1) {
                running_ = false;
                // Moved out before the call, because `done` may call start(), which stores a new
                // function in done_.
                auto done = std::move(done_);
                done_ = nullptr;
                if (done) done();
            }
        }
    }

private:
    double from_ = 0, to_ = 0, seconds_ = 0, t_ = 0;
    rt::EasingFn ease_;
    std::function<void()> done_;
    bool running_ = false;
};

WheelOfFortuneDialogSB::WheelOfFortuneDialogSB(bool flag)
    : UIContainerSB(flag, QUALIFIED_NAME, true, false, true), motion_(std::make_shared<Motion>()) {
    // Holds a bare `this`, as do the functions given to start(); the destructor has to stop the
    // motion before the dialog goes.
    motion_->apply = [this](double a) { setAngle(a); };
}

WheelOfFortuneDialogSB::~WheelOfFortuneDialogSB() {
    // The clock shares ownership of the motion, which could otherwise outlive the dialog and call
    // into it.
    killMotion();
    EventDispatcherFW::stopListening(ApplicationEventType::WHEEL_RESPOND_RECIEVED, answerToken_);
}

std::string WheelOfFortuneDialogSB::dialogLayoutSB() const {
    auto f = builtinFile("layout_wheelOfFortune.json");
    return f ? std::string(*f) : std::string();
}

int WheelOfFortuneDialogSB::sectorAt(double angle) {
    // The rotation as the display tree keeps it, -pi to pi.
    double r = std::remainder(angle, kTurn);
    // Counts from 0. With sixteen sectors an angle of 6.0 wraps to about -0.283, which floors to
    // -1 and becomes 15.
    int c = static_cast<int>(std::floor(r / sectorAngle));
    if (c < 0) c += sectors;
    return c % sectors;
}

// Sectors to go forward, from 1 to a whole turn and never 0. With sixteen sectors, 5 to 7 is 2, 14
// to 2 is 4, and 5 to 5 is 16.
int WheelOfFortuneDialogSB::stopDistance(int current, int target) {
    int k = target - current;
    if (target <= current) k += sectors;
    return k;
}

double WheelOfFortuneDialogSB::cursorRotation() const { return cursor_ ? cursor_->rotation() : 0; }

bool WheelOfFortuneDialogSB::initialize() {
    if (!UIContainerSB::initialize()) return false;
    WheelDailyBonus* model = GameFacade::wheelDailyBonus();
    reel_ = getDialogElement("reel");
    cursor_ = getDialogElement("redArrow");
    spin_ = getDialogElement("spin");
    collectBtn_ = getDialogElement("claimMenu|collectBtn");
    // The spin and collect buttons are used below without a further test, so a layout lacking one
    // of these parts stops here.
    if (!reel_ || !cursor_ || !spin_ || !collectBtn_) {
        Debug::error("WheelOfFortuneDialogSB - the layout lacks the reel, pointer, spin or collect button");
        return false;
    }
    if (auto arrow = getDialogElement("arrow")) arrow->setTouchable(false);
    // The listeners hold only a weak reference, which expires with the dialog, and test it before
    // they touch `this`.
    std::weak_ptr<bool> alive = alive_;
    rt::DisplayObject* spinRaw = spin_.get();
    spinId_ = spin_->addEventListener(rt::TouchEvent::TOUCH, [this, alive, spinRaw](rt::Event& e) {
        auto* t = dynamic_cast<rt::TouchEvent*>(&e);
        // Acts on the press, not on the release.
        if (!alive.expired() && t && t->getTouch(spinRaw, rt::TouchPhase::Began)) onSpinTouch();
    });
    // Labels and model count sectors from 1, while sectorAt() counts from 0; the last sector is
    // therefore 0 there. A sector the model lacks is logged and its label left blank.
    for (int s = 1; s <= sectors; ++s) {
        auto label = getDialogElement("reel|pos" + std::to_string(s) + "|tf");
        auto sector = model ? model->sector(s) : std::nullopt;
        if (!sector) Debug::error("WheelOfFortuneDialogSB - wheel 1 has no sector " + std::to_string(s));
        DialogArt::setText(label, sector ? rt::numberToString((*sector)["reward"].toNumber()) : std::string());
    }
    // hide() keeps the last result, so a dialog set up again rests on the sector won before;
    // without one it takes a random sector from 0 to 15.
    const int p = spinResult_.isObject() ? spinResult_["slotNum"].toInt()
                                         : static_cast<int>(rt::Random::named("WheelOfFortuneDialogSB").uniform() * 16);
    soundFlag_ = 0;
    // The half puts the reel in the middle of a sector. Later movements add whole sectors or
    // turns, so it also stops in the middle, away from an edge where sectorAt() could go either
    // way.
    setAngle((p + 0.5) * sectorAngle);
    DialogArt::show(getDialogElement("claimMenu"), false);
    DialogArt::show(getDialogElement("shadow"), false);
    DialogArt::show(getDialogElement("arrow"), true);
    DialogArt::show(getDialogElement("dayRewardMenu"), true);
    collectId_ = collectBtn_->addEventListener(rt::Event::TRIGGERED, [this, alive](rt::Event&) {
        if (!alive.expired()) onCollect();
    });
    clickBlocker_ = false;
    if (model) fillDayTrack(*model);
    return true;
}

void WheelOfFortuneDialogSB::fillDayTrack(WheelDailyBonus& model) {
    // The count is of days already taken. With 2, days 1 and 2 show as old, day 3 as current, 4
    // and 5 as next; from 5 on, all are old and none is current.
    const int count = Framework::user().get("dailyBonusCount").toInt();
    for (int i = 1; i <= 5; ++i) {
        const std::string day = "dayRewardMenu|day" + std::to_string(i);
        DialogArt::setText(getDialogElement(day + "|day"), Locale::T("DAY") + " " + std::to_string(i));
        const double m = model.returnBonusByDay(i);
        // A factor of 1 reads as the word for a spin, 2 as "2x".
        DialogArt::setText(getDialogElement(day + "|value"), m == 1 ? Locale::T("SPIN") : rt::numberToString(m) + "x");
        DialogArt::show(getDialogElement(day + "|old"), count > i - 1);
        DialogArt::show(getDialogElement(day + "|current"), count == i - 1);
        DialogArt::show(getDialogElement(day + "|next"), count < i - 1);
    }
}

void WheelOfFortuneDialogSB::setAngle(double a) {
    // Kept unwrapped, so the next movement can go on from it; only the display gets the angle
    // reduced to the range from -pi to pi.
    angle_ = a;
    if (reel_) reel_->setRotation(std::remainder(a, kTurn));
    // j is the place within the sector and d the distance to the nearer edge, or -1 when neither
    // edge is within cursorDiapozon.
    double j = std::fmod(a, sectorAngle);
    if (j < 0) j += sectorAngle;
    double d = -1;
    if (j <= cursorDiapozon)
        d = j;
    else if (j > sectorAngle - cursorDiapozon)
        d = sectorAngle - j;
    if (d < 0) {
        if (cursor_) cursor_->setRotation(0);
        soundFlag_ = 0;
        return;
    }
    // Full tilt on the edge, falling evenly to none at cursorDiapozon: at a quarter of that
    // distance the pointer has 0.75 of cursorTilt.
    if (cursor_) cursor_->setRotation(cursorTilt * (1 - d / cursorDiapozon));
    // One tick per edge: the flag stays up while the pointer is near it and drops only once it is
    // clear, so several frames at the same edge sound once.
    if (soundFlag_ == 0) {
        soundFlag_ = 1;
        ++ticks_;
        SoundManager::play(SoundManager::COLLECTION_SOUNDS, "wheel_turning", "", 0, false);
        soundFlag_ = 2;
    }
}

void WheelOfFortuneDialogSB::onSpinTouch() {
    if (clickBlocker_) return;
    WheelDailyBonus* model = GameFacade::wheelDailyBonus();
    if (!model) return;
    // Bars a second press from here until the reward is collected or the dialog hides.
    clickBlocker_ = true;
    reultRecieved_ = false;
    DialogArt::show(getDialogElement("arrow"), false);
    DialogArt::show(getDialogElement("dayRewardMenu"), false);
    if (rt::Engine* engine = rt::Engine::current()) engine->clock().add(motion_);
    const double from = angle_;
    // The back easing first draws the reel a little backward, then brings it one sector on in a
    // second. A whole even turn follows, and its end is the first time the answer is looked at.
    motion_->start(from, from + sectorAngle, 1, rt::Easing::backIn(3), [this, from] {
        motion_->start(from + sectorAngle, from + sectorAngle + kTurn, 1, nullptr, [this] { afterRevolution(); });
    });
    std::weak_ptr<bool> alive = alive_;
    // Listens before asking, so an answer given during getSpinResult() itself is not missed.
    answerToken_ = EventDispatcherFW::addEventListener(ApplicationEventType::WHEEL_RESPOND_RECIEVED,
                                                       [this, alive](const FwEvent& e) {
                                                           if (!alive.expired()) onAnswer(e);
                                                       });
    model->getSpinResult();
}

void WheelOfFortuneDialogSB::onAnswer(const FwEvent& e) {
    e.removeCurrentListener();
    answerToken_ = {};
    // Anything but an object is stored as nil, which afterRevolution() takes as a failed spin.
    spinResult_ = e.data.isObject() ? e.data : rt::Value();
    reultRecieved_ = true;
}

// With a result the reel goes on to its stop, with a failed answer the dialog closes, and with
// none yet another one-second turn follows. Nothing here limits the number of turns.
void WheelOfFortuneDialogSB::afterRevolution() {
    if (reultRecieved_ && spinResult_.isObject()) return startStop();
    if (reultRecieved_) return hide();
    const double from = angle_;
    motion_->start(from, from + kTurn, 1, nullptr, [this] { afterRevolution(); });
}

void WheelOfFortuneDialogSB::startStop() {
    const int s = spinResult_["slotNum"].toInt();
    // The modulo turns the last slot into sector 0, as sectorAt() counts.
    const int k = stopDistance(sectorAt(angle_), s % sectors);
    // With sixteen sectors, the 10 here and the 6 of the last movement make one whole turn, so
    // they do not shift the stop; change one and the other must follow. From sector 5 to slot 7, k
    // is 2: 12 sectors in 0.75 s, then 6 in 2 s, 18 in all, ending on 7.
    const double from = angle_, mid = from + (k + 10) * sectorAngle;
    motion_->start(from, mid, (k + 10) / 16.0, nullptr, [this, mid] {
        motion_->start(mid, mid + 6 * sectorAngle, 2, &rt::Easing::easeOutBack, [this] { showClaim(); });
    });
}

void WheelOfFortuneDialogSB::showClaim() {
    Debug::log("WheelOfFortuneDialogSB - stopped on sector " + std::to_string(sectorAt(angle_)));
    WheelDailyBonus* model = GameFacade::wheelDailyBonus();
    // The multiplier is a percentage and the VIP bonus a fraction. A reward of 1000 with 150 and
    // 0.2 shows 1000, daily 500, VIP 200 and total 1700.
    const double R = spinResult_["reward"].toNumber(), M = spinResult_["multiply"].toNumber();
    const double V = model ? model->returnVipBonus() : 0;
    if (auto label = getDialogElement("claimMenu|btnTf")) {
        DialogArt::setText(label, Locale::T("claim"));
        // Keeps the text from taking a press meant for the button.
        label->setTouchable(false);
    }
    DialogArt::setText(getDialogElement("claimMenu|spinTitle"), Locale::T("spinBonus"));
    DialogArt::setText(getDialogElement("claimMenu|dailyTitle"), Locale::T("dailyBonus"));
    DialogArt::setText(getDialogElement("claimMenu|vipTitle"), Locale::T("vipBonus"));
    DialogArt::setText(getDialogElement("claimMenu|totalTitle"), Locale::T("totalBonus"));
    DialogArt::setText(getDialogElement("claimMenu|rewTf"), digits(R));
    DialogArt::setText(getDialogElement("claimMenu|dailyTf"), digits(R * (M - 100) / 100));
    DialogArt::setText(getDialogElement("claimMenu|vipTf"), digits(R * V));
    DialogArt::setText(getDialogElement("claimMenu|totalTf"), digits(R * (M / 100 + V)));
    DialogArt::show(getDialogElement("shadow"), true);
    DialogArt::show(getDialogElement("claimMenu"), true);
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "wheel_stop");
}

void WheelOfFortuneDialogSB::onCollect() {
    // Needs a result and a spin not yet collected; clearing clickBlocker_ below makes a second
    // press do nothing.
    if (!spinResult_.isObject() || !clickBlocker_) return;
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "slot_win", "", 0, false);
    clickBlocker_ = false;
    DialogArt::show(getDialogElement("shadow"), false);
    if (WheelDailyBonus* model = GameFacade::wheelDailyBonus()) model->getReward(spinResult_["slotNum"].toInt());
    // Marked before hide(), whose next-frame step asks for the next promotion.
    PromoManager::setPromoAsCompleted(PROMO_CODE);
    hide();
}

void WheelOfFortuneDialogSB::show(bool fromPopupManager) {
    // Set before the base class shows the dialog, and taken back if it did not come up; otherwise
    // hide() clears it.
    PopupManager::pushAllPopups = true;
    UIContainerSB::show(fromPopupManager);
    if (!isShow) {
        PopupManager::pushAllPopups = false;
        return;
    }
    auto message = Message::getInstance();
    // A message already open is taken down and shown again, now after the wheel.
    if (message && message->isVisible()) {
        message->hide();
        message->show();
    }
    // The banners would stand above the wheel.
    auto banners = EventCenterBannersContainer::getInstance().view();
    // Remembers whether the banners were visible, so hide() does not bring back ones that were
    // hidden already.
    eventCenterHidden_ = banners && banners->visible();
    if (eventCenterHidden_) banners->setVisible(false);
    dock();
}

void WheelOfFortuneDialogSB::hide(bool fromPopupManager) {
    // Read before the base class hides the dialog, to tell a real closing from a call on a dialog
    // that never came up.
    const bool wasShown = isShow;
    PopupManager::pushAllPopups = false;
    if (collectBtn_ && collectId_) collectBtn_->removeEventListener(collectId_);
    if (spin_ && spinId_) spin_->removeEventListener(spinId_);
    collectId_ = spinId_ = 0;
    SoundManager::stop(SoundManager::COLLECTION_SOUNDS, "wheel_stop");
    killMotion();
    // An answer still on its way will find no listener.
    EventDispatcherFW::stopListening(ApplicationEventType::WHEEL_RESPOND_RECIEVED, answerToken_);
    clickBlocker_ = false;
    UIContainerSB::hide(fromPopupManager);
    // Dropped only after the base class has finished; initialize() looks the parts up anew, and
    // setAngle() copes without them.
    reel_.reset();
    cursor_.reset();
    spin_.reset();
    collectBtn_.reset();
    if (!wasShown) return;
    const bool showCenter = eventCenterHidden_;
    eventCenterHidden_ = false;
    // Captures a copy of the flag and not `this`, so the dialog may be gone by the next frame.
    NextFrameEvent([showCenter] {
        PromoManager::showNextPromo(PROMO_PLACE);
        if (showCenter)
            if (auto banners = EventCenterBannersContainer::getInstance().view()) banners->setVisible(true);
    });
}

void WheelOfFortuneDialogSB::killMotion() {
    // Stopped as well as removed, since without an engine there is no clock to take it from.
    motion_->stop();
    if (rt::Engine* engine = rt::Engine::current()) engine->clock().remove(motion_.get());
}

void WheelOfFortuneDialogSB::onResize() {
    UIContainerSB::onResize();
    dock();
}

void WheelOfFortuneDialogSB::dock() {
    const double s = scale() > 0 ? scale() : 1;
    for (const char* name : {"dayRewardMenu", "claimMenu"}) {
        auto panel = getDialogElement(name);
        if (!panel) continue;
        // Puts the panel's lower edge at the bottom of the screen, in the dialog's own units: a
        // height of 600 at scale 0.5 is 1200 units, so a panel 200 high goes to y 1000.
        panel->setY(Settings::APP_HEIGHT() / s - panel->getBounds(panel.get()).height);
    }
}

rt::DisplayObjectPtr WheelOfFortuneDialogSB::createBackdrop() {
    const auto& stage = Scene::stage();
    rt::Sprite* holder = MC.gpu ? MC.gpu->parent() : nullptr;
    if (!stage || !holder) return nullptr;
    // The cast bitmap is the stage in design units, blurred as the dialogs' backdrops are.
    auto cast = Scene::createCastBitmap(*stage, true, false);
    auto quad = rt::make<rt::Image>(rt::Texture::fromPixels(cast->bitmapData()->toPixels()));
    quad->setName("wheelBackdrop");
    // Takes over the bitmap's place and scale, so the picture covers the area it was taken from.
    quad->setPosition(cast->x(), cast->y());
    quad->setScale(cast->scaleX());
    // Goes just beneath the holder's topmost child: with three children, at index 2. The lower
    // bound covers an empty holder.
    holder->addChildAt(quad, std::max(0, holder->numChildren() - 1));
    return quad;
}
