/*
 * Turns messages into toasts kept as children of one container, where child order is age order, so
 * no separate queue exists. showInformationPopup() fills a toast and adds it; the timer and the
 * buttons both end in hideInformationPopup(), which takes one toast out, starts the timer again
 * while others remain and closes the stack after the last. reposition() follows each addition and
 * removal and slides the toasts to their places. One timer serves the whole stack, so stopping it
 * holds them all.
 */
#include "view/popups/common/InformationPopup.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/scene/SceneLinks.h"
#include "engine/user/User.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{InformationPopup::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<InformationPopup>(); }};

namespace {

// Both hooks are listed by name in one place, so the reset and the list of names below work on the
// same set.
StaticSeamCheck hooks() {
    return StaticSeamCheck()("openCashierCoins", InformationPopup::openCashierCoins)("showAskForCoins",
                                                                                     InformationPopup::showAskForCoins);
}
static const rt::StaticState::Join joinReset{"InformationPopup", [] { hooks().clear(); }};
static const SeamList::Join joinSeam{"InformationPopup", [] { return hooks().names(); }};

using ContainerPtr = std::shared_ptr<rt::vector::Container>;

// A toast's height is its background's: hidden buttons below it do not count.
double heightOf(const ContainerPtr& toast) {
    // Artwork without a "bg" child falls back to the full height.
    auto bg = toast->getChildByName("bg");
    return bg ? bg->height() : toast->height();
}

}  // namespace

std::shared_ptr<InformationPopup> InformationPopup::getInstance() {
    return UIContainer::getInstance<InformationPopup>();
}

void InformationPopup::showText(const std::string& text) {
    // Without an instance the text is dropped silently.
    if (auto stack = getInstance()) stack->showInformationPopup(rt::Value(text));
}

void InformationPopup::install() {
    // Reached by its short name too (Framework::applyDialogFunctionForInstance).
    Framework::ClassMethods methods;
    // The void pointer is made from an InformationPopup pointer, which is what makes the
    // static_cast back in the method below valid.
    methods.getInstance = [] { return std::static_pointer_cast<void>(getInstance()); };
    methods.methods["showInformationPopup"] = [](const std::shared_ptr<void>& self, const Framework::CallArgs& args) {
        static_cast<InformationPopup*>(self.get())->showInformationPopup(args.empty() ? rt::Value("") : args[0]);
        return rt::Value();
    };
    Framework::defineClassMethods(QUALIFIED_NAME, std::move(methods));
}

InformationPopup::InformationPopup(bool flag, std::string qualifiedName)
    : UIContainerDisplayList(flag, std::move(qualifiedName)) {}

// A pending removal must not outlive the stack.
InformationPopup::~InformationPopup() { cancel(); }

ContainerPtr InformationPopup::container() const { return std::dynamic_pointer_cast<rt::vector::Container>(MC.list); }

// Oldest first, because new toasts are appended to the container. The result is a copy, so a
// caller may remove a toast while walking it; after a removal it must be asked for again.
std::vector<ContainerPtr> InformationPopup::toasts() const {
    std::vector<ContainerPtr> out;
    if (auto c = container())
        for (const auto& t : c->children())
            if (auto toast = std::dynamic_pointer_cast<rt::vector::Container>(t)) out.push_back(toast);
    return out;
}

void InformationPopup::initialize(const rt::vector::DisplayObjectPtr& mc, const ContainerPtr& custom) {
    UIContainerDisplayList::initialize(mc, custom);
    auto c = container();
    if (!c) return;
    // The container's listeners hold the stack weakly: a strong pointer would make the stack and
    // its own container keep each other alive.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    c->addEventListener(rt::vector::MouseEvent::ROLL_OVER, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<InformationPopup>(weak.lock())) self->pointerOver();
    });
    c->addEventListener(rt::vector::MouseEvent::ROLL_OUT, [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<InformationPopup>(weak.lock())) self->pointerOut();
    });
}

void InformationPopup::showInformationPopup(const rt::Value& message, const std::string& typeItem,
                                            const std::string& idUser, bool forceShowing, bool useButton) {
    if (Framework::user().rating() == 0 && !forceShowing) return;
    // Showing comes before the container is asked for, since a hidden stack may have none yet.
    if (!isVisible()) show();
    auto c = container();
    if (!c) {
        Debug::error("InformationPopup::showInformationPopup - the stack has no container; no toast shown");
        return;
    }
    auto toast = std::dynamic_pointer_cast<rt::vector::Container>(
        ResourceManager::getInstance().getSourceByClass(TOAST_SYMBOL, MOVIE_LIB_NAME()));
    if (!toast) {
        Debug::error("InformationPopup::showInformationPopup - no toast artwork " + std::string(TOAST_SYMBOL));
        // A stack opened just for this toast would otherwise stay open with nothing in it and no
        // timer to close it.
        if (toasts().empty()) hide();
        return;
    }
    toast->setMouseEnabled(true);
    toast->setMouseChildren(true);
    toast->setCacheAsBitmap(false);
    // The toast starts transparent, one own height under the base line, and reposition() raises
    // and fades it in: a 60 high toast starts at 560 and ends at 500.
    toast->setY(BASE_Y + heightOf(toast));
    toast->setAlpha(0);
    // The text goes in before setButtons() and prepare(), as the first measures the text's height
    // and the second may read the message back through shownText().
    Locale::applyText(std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(toast, "txtInformationPopup")),
                      message.isNull() ? rt::Value("") : message);
    setButtons(toast, useButton);
    prepare(toast, typeItem, idUser, forceShowing);
    c->addChild(toast);
    // The size is 1 just after the first toast joins. Later toasts must not restart the timer, or
    // a steady flow of messages would keep the oldest one on screen.
    if (toasts().size() == 1) schedule(FIRST_REMOVAL_MS);
    reposition();
}

// Hides or shows the two buttons with their captions and icon, then lays out those the artwork
// has. A missing part is skipped, so artwork with one button gets that one centred.
void InformationPopup::setButtons(const ContainerPtr& toast, bool useButton) {
    auto refill = DialogArt::child(toast, "btnRefillCoins"), ask = DialogArt::child(toast, "btnAskFriends");
    auto refillText = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(toast, "txtRefillCoins"));
    auto askText = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(toast, "txtAskFriends"));
    auto social = std::dynamic_pointer_cast<rt::vector::MovieClip>(DialogArt::child(toast, "iconSocial"));
    for (const auto& o : {refill, ask, social ? rt::vector::DisplayObjectPtr(social) : nullptr,
                          rt::vector::DisplayObjectPtr(refillText), rt::vector::DisplayObjectPtr(askText)})
        DialogArt::show(o, useButton && o);
    if (!useButton) return;
    Locale::applyText(refillText, rt::Value::array({"t|refillCoins"}));
    if (ask) {
        Locale::applyText(askText, rt::Value::array({"t|btnAskFriends"}));
        // The icon's frames are named by network; an empty name or a failed jump falls back to
        // "default".
        if (social && !social->gotoAndStop(Settings::NETWORK().empty() ? "default" : Settings::NETWORK()))
            social->gotoAndStop("default");
    }
    auto text = DialogArt::child(toast, "txtInformationPopup");
    // A text higher than 45 stretches the background and the body by 1.3 and moves the buttons
    // down by 0.3 of the text's height, so a text of 50 lowers them by 15.
    bool tall = text && text->height() > TALL_TEXT;
    if (tall)
        for (const char* name : {"btnInfoPopup", "bg"})
            if (auto o = DialogArt::child(toast, name)) o->setScaleY(o->scaleY() * 1.3);
    std::vector<rt::vector::DisplayObjectPtr> buttons;
    for (const auto& b : {refill, ask})
        if (b) buttons.push_back(b);
    double width = toast->width(), gap = 12, lower = tall ? 0.3 * (text ? text->height() : 0) : 0;
    // Starting at minus one gap cancels the extra gap the loop adds. For a 400 wide toast with
    // buttons of 120 and 100, the total is -12 + 132 + 112 = 232, the first button stands at 84
    // and the second at 216.
    double total = -gap;
    for (const auto& b : buttons) total += b->width() + gap;
    double x = (width - total) / 2;
    for (const auto& b : buttons) {
        b->setX(x);
        b->setY(b->y() + lower);
        x += b->width() + gap;
    }
    // Centres a caption on its button, so it must run after the buttons have their final places.
    auto label = [](const rt::vector::DisplayObjectPtr& field, const rt::vector::DisplayObjectPtr& on) {
        if (field && on)
            field->setPosition(on->x() + (on->width() - field->width()) / 2,
                               on->y() + (on->height() - field->height()) / 2);
    };
    label(refillText, refill);
    label(askText, ask);
    // The captions lie over their buttons: a tap on one must reach the button.
    for (const auto& text : {refillText, askText})
        if (text) text->setMouseEnabled(false);
    if (auto icon = DialogArt::child(toast, "typeItem"); icon && (!ask || tall)) icon->setY(icon->y() + 10);
    onClick(refill, [this](rt::vector::DisplayObject* b) {
        // The toast leaves before the cashier hook runs; an empty hook opens nothing, but the
        // statistic is still registered.
        hideInformationPopup(b);
        if (openCashierCoins) openCashierCoins();
        Statistic::registerDepositRequestElementCode("no_coins_for_buy_booster");
    });
    onClick(ask, [this](rt::vector::DisplayObject* b) {
        hideInformationPopup(b);
        if (showAskForCoins) showAskForCoins();
    });
}

// The plain stack has no toast kinds; a variant overrides this.
void InformationPopup::prepare(const ContainerPtr&, const std::string&, const std::string&, bool) {}

// A null button is ignored, so callers can pass a child the artwork may lack. The handler runs
// only while the stack is alive, which is why handlers may capture a bare this.
void InformationPopup::onClick(const rt::vector::DisplayObjectPtr& button,
                               std::function<void(rt::vector::DisplayObject*)> handler) {
    if (!button) return;
    makeButton(button, false);
    MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The listener keeps a raw pointer because the button owns the listener; a shared pointer
    // there would form a cycle.
    rt::vector::DisplayObject* raw = button.get();
    button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, raw, handler = std::move(handler)](rt::Event&) {
        if (auto self = weak.lock()) handler(raw);
    });
}

// Gives an empty string for a toast without the text field.
std::string InformationPopup::shownText(const ContainerPtr& toast) const {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(toast, "txtInformationPopup"));
    return field ? field->text() : std::string();
}

// Common end of the timer and button paths. The timer is stopped first, so a removal by button
// starts a fresh 2000 ms for the rest instead of letting the old countdown take the next toast
// early.
void InformationPopup::hideInformationPopup(const rt::vector::DisplayObject* pressed) {
    auto c = container();
    if (!c) return;
    cancel();
    auto all = toasts();
    if (all.empty()) return hide();
    ContainerPtr gone = all.front();
    if (pressed) {
        // The toast is the stack's child that holds the button.
        const rt::vector::DisplayObject* at = pressed;
        while (at && at->parent() != c.get()) at = at->parent();
        gone = nullptr;
        for (const auto& t : all)
            if (t.get() == at) gone = t;
        if (!gone) return;  // a button of a toast already gone
    }
    // A toast may still be sliding when it is removed, and its tween must not go on with a toast
    // that has left.
    rt::tween::Tweens::killTweensOf(gone.get());
    c->removeChild(gone.get());
    // Every removal, by the timer or by a button, lets the rest go on leaving.
    if (!toasts().empty()) schedule(NEXT_REMOVAL_MS);
    reposition();
    if (customClickFunction) {
        // The callback is moved out and the member cleared before the call, so the callback can
        // set a new one for the next removal without losing it.
        auto once = std::move(customClickFunction);
        customClickFunction = nullptr;
        once();
    }
    // The toasts are counted again because the callback may have added one.
    if (toasts().empty()) hide();
}

// With equal heights of 60, three toasts go from oldest to newest to 380, 440 and 500. Of five
// toasts the oldest three are placed; the other two keep their transparent starting state until
// removals let them in.
void InformationPopup::reposition() {
    auto all = toasts();
    int n = std::min<int>(MAX_SHOWN, static_cast<int>(all.size()));
    for (int i = 0; i < n; ++i) {
        const auto& toast = all[n - 1 - i];
        double h = heightOf(all[i]);
        rt::tween::TweenVars vars;
        vars.y(BASE_Y - i * h).alpha(1);
        rt::tween::Tweens::to(toast, MOVE_SECONDS, vars);
    }
}

void InformationPopup::pointerOver() { cancel(); }

void InformationPopup::pointerOut() {
    // Leaving an empty stack starts nothing; otherwise the wait begins anew at its full length,
    // whatever was left of it when the pointer came.
    if (container() && !toasts().empty()) schedule(NEXT_REMOVAL_MS);
}

void InformationPopup::schedule(int ms) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The timer's action holds the stack weakly too, and passes no button, so it removes the
    // oldest toast.
    timer_.once(ms, [weak] {
        if (auto self = std::static_pointer_cast<InformationPopup>(weak.lock())) self->hideInformationPopup();
    });
}

void InformationPopup::cancel() { timer_.stop(); }

bool InformationPopup::removalPending() const { return timer_.pending(); }

void InformationPopup::onHide(bool fromPopupManager) {
    cancel();
    // Tweens of the toasts still present are ended before the base takes the stack down.
    for (const auto& t : toasts()) rt::tween::Tweens::killTweensOf(t.get());
    UIContainerDisplayList::onHide(fromPopupManager);
}
