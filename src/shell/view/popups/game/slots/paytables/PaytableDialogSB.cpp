/*
 * Builds a machine's paytable from its row and runs the paging. getInstance() makes the dialog,
 * initialize() checks the layout, restyles the texts, moves the pages into a masked strip and
 * hooks up the touches, and hide() takes the hooks off again. Arrows, page buttons and swipes meet
 * in scrollTo(), which sets page_ and slides pager_; scrollEnded() then lights the matching
 * button. Touch and tween callbacks check a weak reference to alive_ and do nothing once the
 * dialog is gone. After detach() pager_ is null, so scrollTo() and onSwipe() return at once until
 * initialize() builds a new strip.
 */
#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

#include <cmath>

#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/SceneElementGpu.h"
#include "engine/display/scene/SceneGpu.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/input/Touch.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Quad.h"
#include "rt/text/TextField.h"

namespace {
const rt::StaticState::Join joinReset{"PaytableDialogSB", &PaytableDialogSB::reset};
const SeamList::Join joinSeam{
    "PaytableDialogSB",
    [] { return StaticSeamCheck()("controlsPanelHeight", PaytableDialogSB::controlsPanelHeight).names(); }};
}  // namespace

// Drops the installed function, after which backdropHeight() takes the panel as 0 high.
void PaytableDialogSB::reset() { controlsPanelHeight = nullptr; }

// The row's qualifiedName is the key, so two rows must not share one. The result is null if the
// instance kept under that name is of another type.
std::shared_ptr<PaytableDialogSB> PaytableDialogSB::getInstance(const Machine& machine) {
    auto make = [&machine]() -> UIContainer::Ptr {
        auto p = std::make_shared<PaytableDialogSB>(true, machine);
        // Runs only once the object is complete and owned by a shared_ptr, which the constructor
        // itself cannot offer.
        p->constructed();
        return p;
    };
    return std::dynamic_pointer_cast<PaytableDialogSB>(
        UIContainer::getInstance(machine.qualifiedName, make, UIContainerSB::instances()));
}

PaytableDialogSB::PaytableDialogSB(bool flag, const Machine& machine)
    : UIContainerSB(flag, machine.qualifiedName, true, false, true),
      layoutFile_(machine.layoutFile),
      requiredTexts_(machine.requiredTexts),
      optionalTexts_(machine.optionalTexts) {
    LIST_COUNT = machine.pages;
    // The row's layout name becomes a file name: "abc_json" gives "layout_abc.json". A name
    // without "_json" is used whole, because substr with npos takes the rest of the string.
    if (auto f = builtinFile("layout_" + layoutFile_.substr(0, layoutFile_.rfind("_json")) + ".json"))
        layout_ = std::string(*f);
    setDialogParameters(std::make_shared<UIParameters>(UIParameters()
                                                           .setScene("POPUPS")
                                                           .setIndex(66)
                                                           .setCenteredX(true)
                                                           .setCenteredY(false)
                                                           .setFitInScreen(true)
                                                           .setOffsetY(5)
                                                           .setPersistent(false)));
}

PaytableDialogSB::~PaytableDialogSB() { detach(); }

// Stage pixels divided by the scale give design units: a stage 1600 high at scale 2 with a panel
// of 120 leaves 680. Without an engine the design height is multiplied by the scale first, so the
// division gives it back unchanged. A panel taller than the stage yields 0, not a negative size.
double PaytableDialogSB::backdropHeight() const {
    double f = SceneGpu::scaleFactor() > 0 ? SceneGpu::scaleFactor() : 1;
    double stage = rt::Engine::current() ? rt::Engine::current()->stage().stageHeight() : Settings::APP_HEIGHT() * f;
    double panel = controlsPanelHeight ? controlsPanelHeight() : 0;
    return std::max(0.0, stage / f - panel);
}

void PaytableDialogSB::layoutBackdrop() {
    // The dialog's graphics or its backdrop may not exist yet when a resize arrives.
    if (!dialogGpu || !dialogGpu->modalFon) return;
    auto& fon = *dialogGpu->modalFon;
    fon.setAlpha(BACKDROP_ALPHA);
    fon.setSize(fon.width(), backdropHeight());
}

// A missing node and a node that is no text field are treated alike: silent, unless the path is
// required.
void PaytableDialogSB::restyle(const std::string& path, bool required) {
    auto tf = std::dynamic_pointer_cast<rt::TextField>(getDialogElement(path));
    if (tf)
        Locale::applyStyles(tf, true);
    else if (required)
        Debug::error(layoutFile_ + ": no text field " + path);
}

void PaytableDialogSB::initTextFields() {
    for (const auto& path : requiredTexts_) restyle(path, true);
    restyle("title");
    for (const char* d : {"desc1", "desc2", "desc3"}) restyle(std::string("scrollContainer|list1|rule1|") + d);
    for (int page = 1; page <= LIST_COUNT; ++page)
        for (int rule = 1; rule <= 4; ++rule) {
            const std::string base = "scrollContainer|list" + std::to_string(page) + "|rule" + std::to_string(rule);
            // Pages may hold fewer than four rules; an absent one is skipped together with its
            // four texts.
            if (!getDialogElement(base)) continue;
            for (const char* f : {"tf1", "tf2", "bet", "bet2"}) restyle(base + "|" + f);
        }
    for (const auto& path : optionalTexts_) restyle(path);
}

// Every layout check comes before the first page is moved, so a failed start leaves the pages
// where the layout put them.
bool PaytableDialogSB::initialize() {
    if (!UIContainerSB::initialize()) return false;
    // Clears the listeners and strip of an earlier run; otherwise each touch would be answered
    // twice.
    detach();
    auto fail = [this](const std::string& what) {
        Debug::error("PaytableDialogSB - " + layoutFile_ + " has no " + what);
        return false;
    };
    // The upper bound matters below, where a button's page is read from a single digit.
    if (LIST_COUNT < 1 || LIST_COUNT > MAX_PAGES) return fail("page count between 1 and 9");
    auto scroll = std::dynamic_pointer_cast<rt::Sprite>(getDialogElement("scrollContainer"));
    if (!scroll) return fail("scrollContainer");
    for (const char* n : {"title", "closeBtn", "scrollBtns|leftBtn", "scrollBtns|rightBtn"})
        if (!getDialogElement(n)) return fail(n);
    std::vector<rt::DisplayObjectPtr> pages;
    for (int k = 1; k <= LIST_COUNT; ++k) {
        auto p = getDialogElement("scrollContainer|list" + std::to_string(k));
        if (!p) return fail("page " + std::to_string(k));
        if (!getDialogElement("scrollBtns|btn" + std::to_string(k) + "|active"))
            return fail("page button " + std::to_string(k));
        pages.push_back(p);
    }
    // Without an engine clock_ stays null and scrollTo() jumps to the page instead of sliding.
    if (rt::Engine* e = rt::Engine::current()) clock_ = e->clockPtr();
    // The frame's picture takes no touch: above the controls panel the backdrop
    // takes them, over the panel they reach its buttons.
    if (auto bg = getDialogElement("bg")) bg->setTouchable(false);
    layoutBackdrop();
    // Has to come before the pages move, since the text paths lead through "scrollContainer|list1"
    // and its siblings.
    initTextFields();

    // The paged scroller: a viewport 34 wider than the frame, pages 34 apart with 17 before the first.
    const double w = scroll->width(), h = scroll->height();
    auto viewport = rt::make<rt::Sprite>();
    viewport->setName("pager");
    viewport->setX(-PAGE_MARGIN);
    // The mask shows the frame plus 17 on either side. With a frame and pages 600 wide it spans 0
    // to 634 while page 1 covers 17 to 617 and page 2 starts at 651, so a page at rest shows
    // nothing of its neighbours.
    auto mask = rt::make<rt::Quad>(w + 2 * PAGE_MARGIN, h, 0x000000);
    viewport->setMask(mask);
    pager_ = rt::make<rt::Sprite>();
    viewport->addChild(pager_);
    double pageWidth = 0;
    // The widest page sets the step for all, so pages of unequal width still scroll by equal
    // distances.
    for (auto& p : pages) pageWidth = std::max(pageWidth, p->width());
    pageStep_ = pageWidth + PAGE_GAP;
    for (size_t i = 0; i < pages.size(); ++i) {
        // The pages vector holds a reference, which keeps the page alive between its old parent
        // and the new one.
        pages[i]->removeFromParent();
        pages[i]->setPosition(PAGE_MARGIN + static_cast<double>(i) * pageStep_, 0);
        pager_->addChild(pages[i]);
    }
    // A touchable ground under the pages, so a swipe anywhere on the page area is heard.
    auto ground = rt::make<rt::Quad>(PAGE_MARGIN * 2 + static_cast<double>(pages.size()) * pageStep_, h, 0x000000);
    // Alpha 0 rather than invisible: the ground must still be there to be touched. It goes in at
    // index 0 so that it lies beneath the pages.
    ground->setAlpha(0);
    pager_->addChildAt(ground, 0);
    scroll->addChild(viewport);
    page_ = 1;
    std::weak_ptr<bool> alive = alive_;
    handlers_.emplace_back(viewport, viewport->addEventListener(rt::TouchEvent::TOUCH, [this, alive](rt::Event& e) {
        if (!alive.expired()) onSwipe(e);
    }));

    onTouchBegan(getDialogElement("closeBtn"), [this] { hide(); });
    onTouchBegan(getDialogElement("scrollBtns|leftBtn"), [this] {
        if (page_ > 1) scrollTo(page_ - 1, SCROLL_SECONDS);
    });
    onTouchBegan(getDialogElement("scrollBtns|rightBtn"), [this] {
        // From the last page the next goes back to the first, so the arrow never lies still.
        scrollTo(page_ < LIST_COUNT ? page_ + 1 : 1, SCROLL_SECONDS);
    });
    for (int k = 1; k <= LIST_COUNT; ++k) {
        const std::string name = "btn" + std::to_string(k);
        // The page is the digit after "btn".
        const int target = name[3] - '0';
        onTouchBegan(getDialogElement("scrollBtns|" + name), [this, target] { scrollTo(target, SCROLL_SECONDS); });
    }
    // Lights the first page's button, as no scroll has run yet to do it.
    scrollEnded();
    Debug::log("PaytableDialogSB - " + layoutFile_ + " is shown");
    return true;
}

// Calls fn when a touch begins on the node, and records the listener in handlers_ so that detach()
// can remove it. A null node is ignored.
void PaytableDialogSB::onTouchBegan(const rt::DisplayObjectPtr& node, std::function<void()> fn) {
    if (!node) return;
    std::weak_ptr<bool> alive = alive_;
    // A raw pointer, because a listener that owned its own node would keep that node alive.
    rt::DisplayObject* raw = node.get();
    handlers_.emplace_back(node, node->addEventListener(rt::TouchEvent::TOUCH, [alive, raw, fn](rt::Event& e) {
        if (alive.expired()) return;
        auto* t = dynamic_cast<rt::TouchEvent*>(&e);
        if (t && t->getTouch(raw, rt::TouchPhase::Began)) fn();
    }));
}

void PaytableDialogSB::onSwipe(rt::Event& e) {
    auto* t = dynamic_cast<rt::TouchEvent*>(&e);
    if (!t || !pager_ || !pager_->parent()) return;
    rt::DisplayObject* viewport = pager_->parent();
    rt::Touch* touch = t->getTouch(viewport);
    if (!touch) return;
    // Measured in the viewport, which stands still; the pager moves with the finger and would
    // distort the distance.
    const double x = touch->getLocation(viewport).x;
    switch (touch->phase()) {
        case rt::TouchPhase::Began:
            swiping_ = true;
            swipeStartX_ = x;
            // Starts from where the strip is now, so catching it in the middle of a scroll does
            // not make it jump.
            swipeStartContent_ = pager_->x();
            if (clock_) clock_->removeTweens(pager_);
            break;
        case rt::TouchPhase::Moved:
            if (swiping_) pager_->setX(swipeStartContent_ + x - swipeStartX_);
            break;
        case rt::TouchPhase::Ended: {
            if (!swiping_) break;
            swiping_ = false;
            const double moved = x - swipeStartX_;
            int target = page_;
            // A drag of -40 goes to the next page, while -39 keeps the target at page_ and the
            // strip slides back. On page 1 a drag to the right asks for page 0, which the clamp
            // turns into 1.
            if (moved <= -SWIPE_DISTANCE) target = page_ + 1;
            if (moved >= SWIPE_DISTANCE) target = page_ - 1;
            scrollTo(std::clamp(target, 1, LIST_COUNT), SCROLL_SECONDS);
            break;
        }
        default: break;
    }
}

void PaytableDialogSB::scrollTo(int page, double seconds) {
    if (!pager_) return;
    page = std::clamp(page, 1, LIST_COUNT);
    // With a step of 634 page 3 gives -1268. That page lies at 17 + 1268 in the strip, so it comes
    // to rest at 17 in the viewport, flush with the frame.
    const double x = -(page - 1) * pageStep_;
    // Set before the slide ends, so two quick taps on the right arrow from page 1 lead to page 3.
    page_ = page;
    if (!clock_ || seconds <= 0) {
        pager_->setX(x);
        scrollEnded();
        return;
    }
    // Two tweens on the same x would pull the strip in different directions.
    clock_->removeTweens(pager_);
    std::weak_ptr<bool> alive = alive_;
    rt::TweenOptions o;
    o.transition = "easeOut";
    o.onComplete = [this, alive] {
        if (!alive.expired()) scrollEnded();
    };
    clock_->tween(pager_, seconds, {{"x", x}}, o);
}

void PaytableDialogSB::scrollEnded() {
    for (int k = 1; k <= LIST_COUNT; ++k)
        if (auto a = getDialogElement("scrollBtns|btn" + std::to_string(k) + "|active")) a->setVisible(k == page_);
}

void PaytableDialogSB::onResize() {
    // The base goes first, so the backdrop height set here is the last word.
    UIContainerSB::onResize();
    layoutBackdrop();
}

// Can be called repeatedly: with no handlers and no pager it does nothing. The tweens must be
// removed before pager_ is reset, as they are looked up by it.
void PaytableDialogSB::detach() {
    for (auto& [node, id] : handlers_) node->removeEventListener(id);
    handlers_.clear();
    if (clock_ && pager_) clock_->removeTweens(pager_);
    pager_.reset();
}

void PaytableDialogSB::hide(bool fromPopupManager) {
    // A second hide returns here, so the base is not told twice.
    if (!isShow) return;
    UIContainerSB::hide(fromPopupManager);
    detach();
    Debug::log("PaytableDialogSB - " + layoutFile_ + " is hidden");
}
