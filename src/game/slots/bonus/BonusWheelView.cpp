/*
 * Shows a bonus wheel, turns it to a sector known beforehand and announces the end of the bonus
 * game. The phases run one way: `show` needs Built, `spin` needs Shown, then the chained turns
 * lead to `showWinPanel`, whose delayed fade calls `hide`. `angle_` is the one record of the
 * wheel's position; each turn starts from it, and `onAngle` derives the arrow's lean and the
 * ticking sound from it. `dispose` takes the animations off the clock and removes the listeners.
 */
#include "slots/bonus/BonusWheelView.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "framework/ApplicationDimensions.h"
#include "model/game/slots/GameModel.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/engine/Engine.h"
#include "rt/event/Event.h"
#include "rt/scene/Button.h"
#include "rt/text/TextField.h"
#include "rt/time/Easing.h"
#include "slots/game/controller/SoundHook.h"

std::string BonusWheelView::layoutName(int gameId) { return gameId == 14 ? "bonus14" : "bonus5"; }

std::string BonusWheelView::layout(int gameId) {
    auto f = builtinFile("layout_" + layoutName(gameId) + ".json");
    return f ? std::string(*f) : std::string();
}

std::shared_ptr<BonusWheelView> BonusWheelView::create(GameModel& model, int winPos) {
    if (winPos < 1 || winPos > SECTORS) {
        Debug::error("BonusWheelView - no wheel for sector " + std::to_string(winPos));
        return nullptr;
    }
    const rt::Value rules = model.rules();
    // Sectors count from 1, and the rules are keyed by that number as text, so sector 3 is read
    // from "3".
    if (!rules.isObject() || !rules[std::to_string(winPos)].isObject()) {
        Debug::error("BonusWheelView - the machine's rules have no sector " + std::to_string(winPos));
        return nullptr;
    }
    auto view = rt::make<BonusWheelView>(model, winPos);
    // The constructor stops early without MC and cannot report it, so the check is made here.
    if (!view->MC) return nullptr;
    return view;
}

BonusWheelView::BonusWheelView(GameModel& model, int winPos)
    : UISpriteSB(layout(model.currentGameId()), false, layoutName(model.currentGameId())),
      model_(model),
      rules_(model.rules()),
      winPos_(winPos) {
    // Kept for `dispose` and the destructor, which use this clock even if another engine is
    // current by then.
    if (rt::Engine* e = rt::Engine::current()) clock_ = e->clockPtr();
    setVisible(false);
    if (!MC) return;
    addChild(MC);
    back_ = getDialogElement("back");
    reel_ = getDialogElement("reel");
    win_ = getDialogElement("win");
    wheel_ = getDialogElement("reel|wheel");
    spinBtn_ = getDialogElement("reel|spinBtn");
    arrow_ = getDialogElement("reel|arrow");
    if (back_) designWidth_ = back_->width();
    if (reel_) reel_->setY(REEL_PARK_Y);
    if (win_) {
        win_->setY(WIN_PARK_Y);
        win_->setVisible(false);
    }
    // Starts in the middle of the last sector, at SECTORS - 0.5 sectors. One sector of wind-up and
    // a full turn bring it to 2 * SECTORS + 0.5, so `spin` then works out position 0.
    setAngle((SECTORS - 1 + 0.5) * SECTOR_ANGLE);
    for (int k = 1; k <= SECTORS; ++k) {
        auto txt =
            std::dynamic_pointer_cast<rt::TextField>(getDialogElement("reel|wheel|tf" + std::to_string(k) + "|txt"));
        if (!txt) continue;
        const std::string text = rewardText(k);
        if (text.size() == 1) {
            rt::TextFormat f = txt->format();
            f.leading = 0;
            txt->setFormat(f);
        }
        Locale::applyText(txt, rt::Value(stacked(text)));
    }
    if (spinBtn_) {
        // The listener holds `this` bare; the weak copy expires with the view and stops a late
        // event from reaching a destroyed object.
        std::weak_ptr<bool> alive = alive_;
        spinListener_ = spinBtn_->addEventListener(rt::Event::TRIGGERED, [this, alive](rt::Event&) {
            if (!alive.expired()) spin();
        });
    }
    onResize();
    std::weak_ptr<bool> alive = alive_;
    resizeToken_ = Framework::addEventListener("resize", [this, alive](const FwEvent&) {
        if (!alive.expired()) onResize();
    });
}

BonusWheelView::~BonusWheelView() {
    // After `dispose` the token and the list are empty, so this acts only for a view dropped
    // without it.
    if (resizeToken_) Framework::removeEventListener("resize", resizeToken_);
    if (clock_)
        for (auto& a : animations_) clock_->remove(a.get());
}

std::string BonusWheelView::rewardText(int sector) const {
    const rt::Value& r = rules_[std::to_string(sector)]["reward"];
    return r.isNull() ? "" : r.toString();
}

double BonusWheelView::reward(int sector) const { return rules_[std::to_string(sector)]["reward"].toNumber(); }

// Puts the characters under one another: "250" becomes 2, 5 and 0 on three lines, while a
// three-byte "€" stays whole.
std::string BonusWheelView::stacked(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A new line before each character that starts a UTF-8 sequence.
        if (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) out += '\n';
        out += text[i];
    }
    return out;
}

// Sectors to turn until the winner's target. Position `winPos - 3` must lie ahead: from 0, winner
// 5 gives 2 and winner 1 gives SECTORS - 2; a target equal to `curPos` costs a whole turn.
// RUN_IN_EXTRA comes on top. The final stop also includes SETTLE_SECTORS, so changing the 3 or
// either constant moves the sector the wheel rests on.
int BonusWheelView::runInDistance(int curPos, int winPos) {
    const int sectorPos = winPos - 3;
    return (sectorPos <= curPos ? SECTORS : 0) + sectorPos - curPos + static_cast<int>(RUN_IN_EXTRA);
}

std::string BonusWheelView::grouped(double v) { return Locale::formatAmount(v); }

void BonusWheelView::onResize() {
    if (!MC) return;
    const auto& dims = Framework::dimensions();
    double sw = dims.stageWidth(), sh = dims.stageHeight();
    if ((sw == 0 || sh == 0) && rt::Engine::current()) {
        sw = rt::Engine::current()->stage().stageWidth();
        sh = rt::Engine::current()->stage().stageHeight();
    }
    const double sf = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
    // From here lengths are in scene units: a stage 2000 wide at factor 2 gives W = 1000, and a
    // view limited to 800 gets margins of 100 before the scene's offset is taken off.
    const double W = sw / sf, H = sh / sf;
    const double width = std::min(W, Scene::WIDTH_169);
    const double s = designWidth_ > 0 ? width / designWidth_ : 1;
    setScale(s);
    setX((W - width) / 2 - Scene::offsetX() / sf);
    setY(0);
    if (back_) back_->setY((H - back_->height() * s) / 2);
    // For panel and reel only the targets are stored; `showWinPanel` and `show` read them when
    // they start their slides.
    if (win_) winPanelStartY_ = (H - win_->height() * s) / 2;
    if (reel_) {
        // The reel's own height, wherever it is parked.
        const double h = reel_->height();
        reelStartY_ = (H - h * s) / 2 + h / 2;
    }
}

void BonusWheelView::show() {
    if (phase_ != Phase::Built || !MC) return;
    phase_ = Phase::Shown;
    setAlpha(0);
    setVisible(true);
    onResize();
    if (!clock_) return;
    animations_.push_back(std::make_shared<rt::Tween>(self(), FADE_SECONDS));
    std::static_pointer_cast<rt::Tween>(animations_.back())->fadeTo(1);
    clock_->add(animations_.back());
    if (reel_) {
        rt::TweenOptions o;
        o.delay = FADE_SECONDS;
        o.transition = "easeOut";
        clock_->tween(reel_, SLIDE_SECONDS, {{"y", reelStartY_}}, o);
    }
}

void BonusWheelView::setAngle(double a) {
    angle_ = a;
    if (wheel_) wheel_->setRotation(a);
}

void BonusWheelView::turn(double by, double seconds, rt::EasingFn ease, std::function<void()> then) {
    rt::TweenOptions o;
    o.easing = std::move(ease);
    std::weak_ptr<bool> alive = alive_;
    o.onUpdate = [this, alive] {
        if (!alive.expired()) onAngle();
    };
    o.onComplete = [alive, then = std::move(then)] {
        if (!alive.expired() && then) then();
    };
    auto t = std::make_shared<rt::Tween>(seconds, o);
    // The end is fixed now, relative to the current angle, so a following turn must start from
    // `then`, after this one has finished.
    t->animate([this] { return angle_; }, [this](double v) { setAngle(v); }, angle_ + by);
    animations_.push_back(t);
    if (clock_) clock_->add(t);
}

void BonusWheelView::onAngle() {
    // Angle inside the current sector; `floor` keeps it from going below 0 for negative angles:
    // 2.25 sectors give a quarter, -0.25 gives three quarters.
    const double j = angle_ - std::floor(angle_ / SECTOR_ANGLE) * SECTOR_ANGLE;
    bool inPeg = true;
    // Strongest at the peg and fading to 0 over CURSOR_DIAPOZON on both sides: half that distance
    // away the arrow leans by half of ARROW_MAX.
    double arrow = 0;
    if (j <= CURSOR_DIAPOZON)
        arrow = -ARROW_MAX * (1 - j / CURSOR_DIAPOZON);
    else if (j > SECTOR_ANGLE - CURSOR_DIAPOZON)
        arrow = -ARROW_MAX * (1 - (SECTOR_ANGLE - j) / CURSOR_DIAPOZON);
    else
        inPeg = false;
    if (arrow_) arrow_->setRotation(arrow);
    if (!inPeg) {
        tickFlag_ = 0;
        return;
    }
    // One sound per peg: further updates in the same range find the flag set until the wheel
    // leaves it.
    if (tickFlag_ == 0) {
        tickFlag_ = 1;
        tickFlag_ = 2;
        ++ticks_;
        SoundHook::play("wheel_turning", SoundHook::PARALLEL, 0, false);
    }
}

void BonusWheelView::spin() {
    if (phase_ != Phase::Shown) return;
    phase_ = Phase::Spinning;
    if (auto b = std::dynamic_pointer_cast<rt::Button>(spinBtn_)) b->setEnabled(false);
    turn(SECTOR_ANGLE, WIND_UP_SECONDS, rt::Easing::backIn(3), [this] {
        turn(SECTORS * SECTOR_ANGLE, FULL_TURN_SECONDS, nullptr, [this] {
            // The 1e-9 lifts a quotient just short of a boundary over it: 4.9999999999 counts as
            // 5, not 4.
            int curPos = static_cast<int>(std::floor(angle_ / SECTOR_ANGLE + 1e-9)) % SECTORS;
            if (curPos < 0) curPos += SECTORS;
            lastRunIn_ = runInDistance(curPos, winPos_);
            turn(lastRunIn_ * SECTOR_ANGLE, lastRunIn_ / SECTORS_PER_SECOND, nullptr, [this] {
                turn(SETTLE_SECTORS * SECTOR_ANGLE, SETTLE_SECONDS, rt::Easing::byName("easeOutBack"),
                     [this] { showWinPanel(); });
            });
        });
    });
}

void BonusWheelView::showWinPanel() {
    phase_ = Phase::WinShown;
    SoundHook::play("wheel_stop", "", 0, true);
    auto put = [this](const std::string& path, const std::string& text) {
        if (auto tf = std::dynamic_pointer_cast<rt::TextField>(getDialogElement(path)))
            Locale::applyText(tf, rt::Value(text));
    };
    const double bet = model_.currentBet();
    put("win|tf1", Locale::T("bonus5tf1"));
    put("win|tf2", Locale::T("bonus5tf2"));
    put("win|rew", rewardText(winPos_));
    put("win|bet", "x" + grouped(bet));
    // A bet of 20 on a sector with reward 5 makes a total of 100.
    put("win|total", grouped(bet * reward(winPos_)));
    if (!clock_) return;
    if (win_) {
        win_->setVisible(true);
        win_->setY(WIN_PARK_Y);
        rt::TweenOptions o;
        o.delay = SLIDE_SECONDS;
        o.transition = "easeOut";
        clock_->tween(win_, SLIDE_SECONDS, {{"y", winPanelStartY_}}, o);
    }
    rt::TweenOptions fade;
    // Counted from now, like the slide's delay, so the slide takes its time out of
    // WIN_SHOWN_SECONDS.
    fade.delay = WIN_SHOWN_SECONDS;
    std::weak_ptr<bool> alive = alive_;
    fade.onComplete = [this, alive] {
        if (!alive.expired()) hide();
    };
    auto t = std::make_shared<rt::Tween>(self(), FADE_SECONDS, fade);
    t->fadeTo(0);
    animations_.push_back(t);
    clock_->add(t);
}

void BonusWheelView::hide() {
    // Keeps BONUS_GAME_OVER to one dispatch per view.
    if (phase_ == Phase::Gone) return;
    phase_ = Phase::Gone;
    setVisible(false);
    // Leaving the parent may drop the last other reference while this method still runs.
    auto keep = std::static_pointer_cast<BonusWheelView>(self());
    dispose();
    removeFromParent(false);
    Framework::dispatchEventWith(ApplicationEventType::BONUS_GAME_OVER);
}

void BonusWheelView::dispose() {
    if (clock_) {
        for (auto& a : animations_) clock_->remove(a.get());
        // The slides of reel and panel were started through `clock_->tween` and are not in
        // `animations_`, so they are found by target, before the pointers below are reset.
        for (const auto& n : {reel_, win_, wheel_, arrow_})
            if (n) clock_->removeTweens(n);
    }
    animations_.clear();
    if (spinBtn_ && spinListener_) spinBtn_->removeEventListener(spinListener_);
    spinListener_ = 0;
    if (resizeToken_) Framework::removeEventListener("resize", resizeToken_);
    resizeToken_ = {};
    back_.reset();
    reel_.reset();
    win_.reset();
    wheel_.reset();
    arrow_.reset();
    spinBtn_.reset();
    UISpriteSB::dispose();
}
