/*
 * Flies two pieces of a currency symbol to a target and plays a burst there. flyFrom gathers the
 * layer, the symbol's parts and the target, and runs the completion at once if one is lacking.
 * Otherwise each piece gets a Flight, which the tween engine drives through its "t" property. The
 * first piece's landing starts a BangFrames tween over the burst clip, and the end of that tween
 * runs the completion and removes the symbol.
 */
#include "view/gui/common/FlyCoins.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/managers/ResourceManager.h"
#include "rt/core/StaticState.h"
#include "rt/time/NamedProperties.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Container.h"
#include "rt/vector/MovieClip.h"
#include "view/gui/common/AnimationsPopups.h"

namespace {
const rt::StaticState::Join joinReset{"FlyCoins", &FlyCoins::reset};

// One piece's way along the quadratic curve start -> bend -> end: "t" runs
// from 0 to 1, the piece turns along the path and its scale goes to 0.5.
class Flight : public rt::Tweenable {
public:
    Flight(rt::vector::DisplayObjectPtr piece, rt::Point start, rt::Point bend, rt::Point end, double scale)
        : piece_(std::move(piece)), start_(start), bend_(bend), end_(end), scale_(scale) {}
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override {
        // One table serves all flights. The setter is place itself, so each step of the tween
        // moves the piece.
        static const rt::NamedProperties<Flight> properties{{"t", [](Flight& f) { return f.t_; }, &Flight::place}};
        return properties.bind(*this, name, get, set);
    }
    void place(double t) {
        // Stored before the piece is looked up, so the getter stays right even when the piece is
        // gone.
        t_ = t;
        auto piece = piece_.lock();
        if (!piece) return;
        double u = 1 - t;
        // With start (0,0), bend (75,50) and end (100,100), t = 0.5 puts the piece at (62.5,50).
        piece->setX(u * u * start_.x + 2 * u * t * bend_.x + t * t * end_.x);
        piece->setY(u * u * start_.y + 2 * u * t * bend_.y + t * t * end_.y);
        // The curve's derivative gives the heading; in the same example it is (100,100) at t =
        // 0.5, a turn of 45 degrees. Where it is zero there is no direction, and the former
        // rotation stays.
        double dx = 2 * u * (bend_.x - start_.x) + 2 * t * (end_.x - bend_.x);
        double dy = 2 * u * (bend_.y - start_.y) + 2 * t * (end_.y - bend_.y);
        if (dx != 0 || dy != 0) piece->setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi);
        // A starting scale of 1.3 is 0.9 halfway and 0.5 at the end.
        double s = scale_ + (0.5 - scale_) * t;
        piece->setScaleX(s);
        piece->setScaleY(s);
    }

private:
    // Weak, so a running tween does not keep a removed piece alive.
    std::weak_ptr<rt::vector::DisplayObject> piece_;
    rt::Point start_, bend_, end_;
    double scale_;
    double t_ = 0;
};

// The burst clip's frame, tweened from the first to the last.
class BangFrames : public rt::Tweenable {
public:
    explicit BangFrames(std::shared_ptr<rt::vector::MovieClip> clip) : clip_(std::move(clip)) {}
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override {
        static const rt::NamedProperties<BangFrames> properties{{"frame", [](BangFrames& b) { return b.frame_; },
                                                                 [](BangFrames& b, double f) {
                                                                     // The tween's fractional value is kept as it is, and
                                                                     // the clip shows the nearest whole frame.
                                                                     b.frame_ = f;
                                                                     if (auto clip = b.clip_.lock())
                                                                         clip->gotoAndStop(
                                                                             static_cast<int>(std::lround(f)));
                                                                 }}};
        return properties.bind(*this, name, get, set);
    }

private:
    std::weak_ptr<rt::vector::MovieClip> clip_;
    double frame_ = 1;
};

// Gives null for null as well as for an object that holds no children, so flyFrom can test
// everything in one place.
std::shared_ptr<rt::vector::Container> asContainer(const rt::vector::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<rt::vector::Container>(o);
}
}  // namespace

std::string FlyCoins::symbolOf(const std::string& currency) {
    if (currency == "credits") return "cl_animCredits_toStatusBar";
    if (currency == "coins") return "cl_animCoins_toStatusBar";
    if (currency == "boosters") return "cl_animBoosters_toStatusBar";
    if (currency == "rating") return "cl_animXP_toStatusBar";
    // The empty name makes flyFrom skip the flight and complete at once.
    return "";
}

void FlyCoins::reset() { target = nullptr; }

void FlyCoins::flyFrom(const std::string& currency, const rt::Point& from, double scale,
                       std::function<void()> complete) {
    rt::vector::DisplayObjectPtr container = AnimationsPopups::container;
    std::string symbol = symbolOf(currency);
    auto mc = symbol.empty()
                  ? nullptr
                  : asContainer(ResourceManager::getInstance().getSourceByClass(symbol, LIBRARY, "", false, false));
    rt::vector::DisplayObjectPtr goal = target ? target(currency) : nullptr;
    auto layer = asContainer(container);
    auto fly1 = mc ? mc->getChildByName("flyMC1") : nullptr;
    auto fly2 = mc ? mc->getChildByName("flyMC2") : nullptr;
    auto bang = mc ? std::dynamic_pointer_cast<rt::vector::MovieClip>(mc->getChildByName("bangAnim")) : nullptr;
    // All of these are needed. The completion runs before flyFrom returns, so a caller must be
    // ready for it during the call.
    if (!layer || !mc || !goal || !fly1 || !fly2 || !bang) {
        // Nothing to fly to: the caller's closing work runs now.
        if (complete) complete();
        return;
    }

    rt::Point local = currency == "boosters" ? rt::Point(goal->x() + goal->width() / 2, goal->y() + goal->height() / 2)
                                             : rt::Point(0, 0);
    // Both ends are brought into the layer's coordinates, the target by way of the stage, the
    // start directly from it.
    rt::Point end = layer->globalToLocal(goal->localToGlobal(local));
    rt::Point start = layer->globalToLocal(from);
    // The bend lies at half the height but three quarters of the way across: from x 0 to 100 the
    // middle 50 moves on to 75.
    rt::Point bend((start.x + end.x) / 2, (start.y + end.y) / 2);
    bend.x += (end.x - bend.x) / 2;

    // The burst waits at the end point, hidden on its first frame, until the first piece lands.
    bang->setVisible(false);
    bang->setX(end.x);
    bang->setY(end.y);
    bang->gotoAndStop(1);
    fly1->setVisible(true);
    fly2->setVisible(true);
    layer->addChild(mc);

    // The particles are optional; without them the burst plays alone.
    auto particles = std::dynamic_pointer_cast<rt::vector::MovieClip>(bang->getChildByName("particleAnim"));
    auto launch = [&](const rt::vector::DisplayObjectPtr& piece, double delay, bool first) {
        auto flight = std::make_shared<Flight>(piece, start, bend, end, scale * 1.3);
        // Places the piece now, so that the delayed second one waits at the start point and not
        // where the artwork has it.
        flight->place(0);
        rt::tween::TweenVars vars;
        vars.set("t", 1).withDelay(delay);
        std::weak_ptr<rt::vector::DisplayObject> weakPiece = piece;
        // Captured by value, because this runs long after flyFrom has returned and its locals are
        // gone.
        vars.then([flight, weakPiece, first, bang, particles, mc, layer, complete] {
            if (auto p = weakPiece.lock()) p->setVisible(false);
            // Only the first piece sets off the burst, so the completion runs once. The second
            // lands at 0.9 s, while the burst runs from 0.8 to 1.3 s.
            if (!first) return;
            bang->setVisible(true);
            bang->gotoAndPlay(1);
            if (particles) particles->gotoAndPlay(1);
            auto frames = std::make_shared<BangFrames>(bang);
            rt::tween::TweenVars bangVars;
            bangVars.set("frame", bang->totalFrames()).withEase(&rt::Easing::linear);
            bangVars.then([frames, mc, layer, complete] {
                // The completion runs while the symbol is still on the layer; its removal then
                // takes the pieces and the burst away together.
                if (complete) complete();
                layer->removeChild(mc.get());
            });
            rt::tween::Tweens::engine().to(frames, BANG_SECONDS, bangVars);
        });
        rt::tween::Tweens::engine().to(flight, FLIGHT_SECONDS, vars);
    };
    launch(fly1, 0, true);
    launch(fly2, SECOND_PIECE_DELAY, false);
}
