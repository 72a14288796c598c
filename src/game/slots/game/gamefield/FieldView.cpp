/*
 * Loads the machine's field tree, or has FieldLayout build one, and then treats both alike by
 * looking elements up by name. The constructor masks the reel window and the win-line overlay and
 * hides the lines. Showing a win makes the winning line sprites visible, slides the overlay's mask
 * in from the left and later fades the whole overlay. Line-count updates from the framework reuse
 * the same sprites to show the selected lines. Elements the layout lacks are skipped, and without
 * a clock the wipe and fade do not run.
 */
#include "slots/game/gamefield/FieldView.h"

#include <algorithm>
#include <set>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/LayoutFiles.h"
#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "engine/events/ApplicationEventType.h"
#include "model/game/slots/GameModel.h"
#include "rt/engine/Engine.h"
#include "rt/input/TouchEvent.h"
#include "rt/text/TextField.h"
#include "slots/game/gamefield/FieldLayout.h"

namespace {
const std::set<int> kOwnLayouts = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 19, 25};
constexpr double kWipeSeconds = 0.5;
}  // namespace

// Machine 14 gets "slot3_14", while 15 is not in the set and gets the shared "slot3".
std::string FieldView::layoutFor(int gameId) {
    return kOwnLayouts.count(gameId) ? "slot3_" + std::to_string(gameId) : "slot3";
}

namespace {
std::string layoutText(int gameId) { return LayoutFiles::text(FieldView::layoutFor(gameId)).value_or(""); }
}  // namespace

// The base class is built before model_ and layout_ exist, so its arguments are worked out from
// the model parameter through functions that need no instance.
FieldView::FieldView(GameModel& model)
    : UISpriteSB(layoutText(model.currentGameId()), false, layoutFor(model.currentGameId()) + "_json"),
      model_(model),
      layout_(layoutFor(model.currentGameId())) {
    if (rt::Engine* e = rt::Engine::current()) clock_ = e->clockPtr();
    // Without a sprite named "root" the loaded tree is of no use here, and MC is replaced by a
    // fresh sprite that holds the built field.
    if (MC) root_ = std::dynamic_pointer_cast<rt::Sprite>(UISpriteSB::getDialogElement("root"));
    fromFile_ = root_ != nullptr;
    if (!fromFile_) {
        Debug::warn("FieldView - layout \"" + layout_ + "\" not usable; the field is built in code");
        MC = rt::make<rt::Sprite>();
        root_ = FieldLayout::build(layout_, model_);
        // The built root carries the layout's name until here; paths such as "root|glass" need it
        // to be called "root".
        root_->setName("root");
        MC->addChild(root_);
    }
    addChild(MC);
    lineCount_ = static_cast<int>(model_.lines().size());
    wireLineButtons();
    // The listener captures this, so its token must be given back before the view is gone; both
    // dispose() and the destructor see to that.
    linesToken_ = Framework::addEventListener(ApplicationEventType::USER_LINES_UPDATE,
                                              [this](const FwEvent&) { onLinesUpdate(); });
    gameField_ = std::dynamic_pointer_cast<rt::Sprite>(root_->getChildByName("GameField"));
    if (gameField_) {
        if (auto reels = gameField_->getChildByName("ReelsContainer")) {
            // The mask is 2 pixels short at the top and at the bottom: a container 300 high leaves
            // 296 showing.
            auto mask = rt::make<rt::Quad>(reels->width(), reels->height() - 4);
            mask->setPosition(reels->x(), reels->y() + 2);
            gameField_->setMask(mask);
        }
    }
    winLines_ = std::dynamic_pointer_cast<rt::Sprite>(root_->getChildByName("WinLines"));
    if (winLines_) {
        // The 20 extra pixels, with the mask moved up by 10, leave 10 above and 10 below the
        // overlay uncut.
        winLinesMask_ = rt::make<rt::Quad>(winLines_->width(), winLines_->height() + 20);
        winLinesMask_->setPosition(0, -10);
        winLines_->setMask(winLinesMask_);
    }
    // Every line the layout draws is hidden, also those past the machine's lines.
    if (winLines_)
        if (auto container = std::dynamic_pointer_cast<rt::Sprite>(winLines_->getChildByName("winLinesContainer")))
            lineCount_ = std::max(lineCount_, container->numChildren());
    hideLines();
}

FieldView::~FieldView() {
    if (linesToken_) Framework::removeEventListener(ApplicationEventType::USER_LINES_UPDATE, linesToken_);
}

void FieldView::wireLineButtons() {
    // The element is looked up here because the constructor calls this method before it sets
    // winLines_.
    auto lines = root_ ? std::dynamic_pointer_cast<rt::Sprite>(root_->getChildByName("WinLines")) : nullptr;
    if (!lines) return;
    for (int n = 1; n <= static_cast<int>(model_.lines().size()); ++n) {
        auto button = lines->getChildByName(BUTTON_LINE + std::to_string(n));
        if (!button) continue;
        lineButtons_.push_back(button);
        button->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onLineButtonTouch(e); });
        if (auto box = std::dynamic_pointer_cast<rt::Sprite>(button))
            if (auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")))
                label->setText(std::to_string(n));
    }
}

void FieldView::onLineButtonTouch(rt::Event& e) {
    auto* te = dynamic_cast<rt::TouchEvent*>(&e);
    auto* button = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    if (!te || !button) return;
    // Only the start of a touch counts, so moving or lifting the finger does not select again.
    auto touches = te->getTouches(button, rt::TouchPhase::Began);
    if (touches.empty()) return;
    // The number of lines is the whole number after "buttonLine" in the name.
    const std::string& name = button->name();
    // "buttonLine12" leaves "12". The checks below accept digits only, four at most, so std::stoi
    // can neither fail nor overflow.
    const std::string digits = name.substr(std::string(BUTTON_LINE).size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 4) return;
    model_.setCurrentLines(std::stoi(digits));
}

// The background's right edge sets the width, so other children reaching past it do not count. The
// root's own width serves only when there is no background.
double FieldView::designWidth() const {
    if (!root_) return 0;
    if (auto bg = root_->getChildByName("mainBackground")) return bg->x() + bg->width();
    return root_->width();
}

rt::DisplayObjectPtr FieldView::getDialogElement(const std::string& path) const {
    return UIContainerSB::findElement(MC, path);
}

// Line numbers start at 1. A number out of range or a missing sprite gives null, which
// lineVisible() ignores, so gaps in a layout's numbering do no harm.
rt::DisplayObjectPtr FieldView::winLine(int n) const {
    if (!winLines_ || n < 1 || n > lineCount_) return nullptr;
    auto container = std::dynamic_pointer_cast<rt::Sprite>(winLines_->getChildByName("winLinesContainer"));
    return container ? container->getChildByName("winLine" + std::to_string(n)) : nullptr;
}

void FieldView::addBackAnimationLayer(const rt::SpritePtr& layer) {
    // Index 1 puts the layer straight above the root's first child, which in the built field is
    // the main background.
    if (layer) root_->addChildAt(layer, 1);
}

void FieldView::showWinLines(const std::vector<LineResult>& records) {
    hideLines();
    // The wipe itself uses up the first half second, so it is taken off the delay: with an
    // all-lines time of 2 s, the wipe ends at 0.5 s and the fade starts 1.5 s later, at 2 s.
    animateLines(model_.timeOfShowAllWinLines() - kWipeSeconds);
    for (const auto& r : records) lineVisible(r.id, true);
}

void FieldView::animateLines(double delay) {
    if (!winLines_ || !clock_) return;
    // A wipe or fade still running from an earlier call would fight the new one over the same
    // properties. The alpha is set back to 1 below because a finished fade leaves it at 0.
    clock_->removeTweens(winLines_);
    clock_->removeTweens(winLinesMask_);
    winLinesMask_->setX(-winLinesMask_->width());
    winLines_->setAlpha(1);
    double fade = model_.timeOfShowWinLine() - kWipeSeconds;
    // The callback holds weak pointers and not this, so it neither keeps the overlay alive nor
    // touches it after it is gone.
    std::weak_ptr<rt::Sprite> lines = winLines_;
    std::weak_ptr<rt::FrameClock> clock = clock_;
    rt::TweenOptions wipe;
    wipe.onComplete = [lines, clock, fade, delay] {
        auto l = lines.lock();
        auto c = clock.lock();
        if (!l || !c) return;
        // A line time of half a second or less leaves nothing for a fade, so the overlay
        // disappears as soon as the wipe ends.
        if (fade <= 0) {
            l->setAlpha(0);
            return;
        }
        rt::TweenOptions o;
        o.delay = delay;
        c->tween(l, fade, {{"alpha", 0.0}}, o);
    };
    clock_->tween(winLinesMask_, kWipeSeconds, {{"x", 0.0}}, wipe);
}

void FieldView::lineVisible(int n, bool visible) {
    if (auto line = winLine(n)) line->setVisible(visible);
}

bool FieldView::isLineVisible(int n) const {
    auto line = winLine(n);
    return line && line->visible();
}

void FieldView::hideLines() {
    for (int n = 1; n <= lineCount_; ++n) lineVisible(n, false);
}

void FieldView::onLinesUpdate() {
    for (int n = 1; n <= lineCount_; ++n)
        lineVisible(n, n <= std::min(model_.currentLines(), static_cast<int>(model_.lines().size())));
}

void FieldView::dispose() {
    if (linesToken_) Framework::removeEventListener(ApplicationEventType::USER_LINES_UPDATE, linesToken_);
    // Clearing the token keeps the destructor from removing the listener a second time.
    linesToken_ = {};
    for (const auto& b : lineButtons_) b->removeEventListeners(rt::TouchEvent::TOUCH);
    lineButtons_.clear();
    if (clock_ && winLines_) {
        clock_->removeTweens(winLines_);
        clock_->removeTweens(winLinesMask_);
    }
    rt::Sprite::dispose();
}
