/*
 * Runs the test-spin dialog as two alternating views, the number inputs with their captions and
 * the progress and result fields, swapped by switchMode(). initialize() wires the buttons, inputs
 * and two bus events. OK turns the typed text into testData and sends it on the next frame; the
 * ended event brings up the result view, and the next OK goes back to the inputs. The callbacks
 * hold only a weak reference to alive_, and detach() drops the listeners on hide, on destruction
 * and before a new set-up.
 */
#include "view/popups/game/slots/SpinTestDialog.h"

#include <limits>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/user/User.h"
#include "rt/core/Runtime.h"
#include "rt/vector/Container.h"
#include "rt/vector/MouseEvent.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{SpinTestDialog::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<SpinTestDialog>(); }};

namespace {
// Made digits-only inputs in initialize(); switchMode() shows them and kCaptions only outside
// result mode.
const char* const kInputs[] = {"spinsInputLbl", "betInputLbl", "credsInputLbl"};
const char* const kCaptions[] = {"lvlLbl", "lvlLbl2", "lvlLbl3"};
}  // namespace

SpinTestDialog::SpinTestDialog(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) { sourceClasses.push_back(SYMBOL); }

// Covers a dialog destroyed without being hidden; after onHide() there is nothing left to remove.
SpinTestDialog::~SpinTestDialog() { detach(); }

bool SpinTestDialog::allowed(int admin) { return admin == 1 || admin == 3; }

bool SpinTestDialog::playerAllowed() { return allowed(Framework::user().get("admin").toInt()); }

// One non-digit makes the whole text 0, so "12a" gives 0, while "9999999999" passes the limit at
// its tenth digit and gives 2147483647.
int SpinTestDialog::readInt(const std::string& text) {
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v cannot overflow long long however long the text is.
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return static_cast<int>(v);
}

rt::vector::DisplayObjectPtr SpinTestDialog::element(const std::string& name) const {
    return DialogArt::child(MC.list, name);
}

std::shared_ptr<rt::vector::TextField> SpinTestDialog::field(const std::string& name) const {
    return DialogArt::child<rt::vector::TextField>(MC.list, name);
}

void SpinTestDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    // A second initialize() would otherwise leave the earlier listeners in place and handle each
    // event twice.
    detach();
    std::weak_ptr<bool> alive = alive_;
    auto on = [this](const std::string& name, std::function<void()> fn) {
        if (!handlers_.click(element(name), alive_, std::move(fn)))
            Debug::error("SpinTestDialog - the look has no " + name);
    };
    on("btn_ok", [this] { onOk(); });
    on("btn_red_close", [this] { hide(); });
    for (const char* name : {"spinsLbl", "resultLbl"})
        if (auto e = element(name)) e->setVisible(false);
    for (const char* name : kInputs) {
        auto f = field(name);
        if (!f) continue;
        f->setType(rt::vector::TextField::INPUT);
        f->setMaxChars(MAX_CHARS);
        f->setRestrict("0-9");
        // The starting length for onTyped(); from a default of 0, a first deletion that leaves
        // some text would count as typing.
        lengths_[name] = f->text().size();
        std::string n = name;
        handlers_.ids.emplace_back(f, f->addEventListener("change", [this, alive, n](rt::Event&) {
            if (!alive.expired()) onTyped(n);
        }));
    }
    // The symbol's own wording in the current language's fonts.
    for (const char* name : {"title1", "lvlLbl", "lvlLbl2", "lvlLbl3"})
        if (auto f = field(name)) Locale::applyText(f, rt::Value(f->text()));
    updateToken_ =
        Framework::addEventListener(ApplicationEventType::TEST_SPINS_UPDATE, [this, alive](const FwEvent& e) {
            if (alive.expired()) return;
            if (auto f = field("spinsLbl")) f->setText(e.data["spinsLeft"].toString());
        });
    endToken_ = Framework::addEventListener(ApplicationEventType::TEST_SPINS_ENDED, [this, alive](const FwEvent& e) {
        if (alive.expired()) return;
        // switchMode() toggles, so a second ended event must not call it again, or the result
        // would be hidden.
        if (!resultMode) switchMode();
        if (auto f = field("resultLbl")) f->setText(e.data["result"].toString());
    });
    resultMode = false;
    // Comes after the wiring, so a refused player's dialog closes through the same hide() as the
    // close button.
    if (!playerAllowed()) {
        Debug::warn("SpinTestDialog - only for administrators and testers");
        hide();
    }
}

// Keeps the two kinds of run exclusive: when a field's text grows, the other kind is reset. Typing
// spins "5" to "50" sets credits to "0" and bet to "1"; typing credits or bet sets spins to "0".
void SpinTestDialog::onTyped(const std::string& name) {
    auto f = field(name);
    if (!f) return;
    const size_t before = lengths_[name];
    lengths_[name] = f->text().size();
    if (f->text().size() <= before) return;  // deleting changes no other field
    auto set = [this](const char* other, const char* text) {
        if (auto o = field(other)) {
            o->setText(text);
            // Keeps the stored length in step with text set by code. If credits went from "500" to
            // "0" but 3 stayed stored, typing "05" would pass for a deletion.
            lengths_[other] = o->text().size();
        }
    };
    if (name == "spinsInputLbl") {
        set("credsInputLbl", "0");
        set("betInputLbl", "1");
    } else {
        set("spinsInputLbl", "0");
    }
}

void SpinTestDialog::onOk() {
    if (!playerAllowed()) {
        Debug::warn("SpinTestDialog - only for administrators and testers");
        hide();
        return;
    }
    // In result mode OK only returns to the inputs; starting another run takes a further OK.
    if (resultMode) {
        switchMode();
        return;
    }
    auto read = [this](const char* name) {
        auto f = field(name);
        return f ? readInt(f->text()) : 0;
    };
    testData = {read("spinsInputLbl"), read("credsInputLbl"), read("betInputLbl")};
    // Credits above 0 decide the mode, whatever the spins field holds.
    creditsMode = testData.credits > 0;
    // Empty or zero fields start nothing, and OK stays enabled for another try.
    if (testData.spins == 0 && !creditsMode) return;
    // Blocks a second start while a run is going; switchMode() enables the button again when the
    // run ends.
    if (auto ok = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(element("btn_ok")))
        ok->setMouseEnabled(false);
    if (auto s = field("spinsLbl")) {
        s->setVisible(true);
        s->setText(std::to_string(creditsMode ? 0 : testData.spins));
    }
    rt::Value data =
        rt::Value::object({{"spins", testData.spins}, {"credits", testData.credits}, {"bet", testData.bet}});
    // The dialog may be destroyed before the next frame; the start event is then not sent.
    std::weak_ptr<bool> alive = alive_;
    rt::Runtime::current().nextFrame([alive, data] {
        if (!alive.expired()) Framework::dispatchEventWith(ApplicationEventType::START_TEST_SPINS, data);
    });
}

// Flips the mode first, then derives each field's visibility from the new value, so callers must
// check resultMode if they need a particular view.
void SpinTestDialog::switchMode() {
    resultMode = !resultMode;
    if (auto ok = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(element("btn_ok")))
        ok->setMouseEnabled(true);
    for (const char* name : {"spinsLbl", "resultLbl"})
        if (auto e = element(name)) e->setVisible(resultMode);
    for (const char* name : kInputs)
        if (auto e = element(name)) e->setVisible(!resultMode);
    for (const char* name : kCaptions)
        if (auto e = element(name)) e->setVisible(!resultMode);
}

bool SpinTestDialog::Listeners::click(const rt::vector::DisplayObjectPtr& e, const std::shared_ptr<bool>& alive,
                                      std::function<void()> fn) {
    if (!e) return false;
    std::weak_ptr<bool> live = alive;
    // fn may capture the dialog as a bare pointer, so the weak reference is tested before each
    // call; it does not keep the dialog alive.
    ids.emplace_back(e, e->addEventListener(rt::vector::MouseEvent::CLICK, [live, fn = std::move(fn)](rt::Event&) {
        if (!live.expired()) fn();
    }));
    return true;
}

void SpinTestDialog::Listeners::removeAll() {
    for (auto& [e, id] : ids) e->removeEventListener(id);
    ids.clear();
}

// Can be called repeatedly: the list is emptied and the tokens cleared, so nothing is removed
// twice.
void SpinTestDialog::detach() {
    handlers_.removeAll();
    if (updateToken_) Framework::removeEventListener(ApplicationEventType::TEST_SPINS_UPDATE, updateToken_);
    if (endToken_) Framework::removeEventListener(ApplicationEventType::TEST_SPINS_ENDED, endToken_);
    updateToken_ = endToken_ = {};
}

// Hiding does not expire alive_, so it is detach() that stops a hidden dialog from reacting; it
// needs initialize() again to work.
void SpinTestDialog::onHide(bool fromPopupManager) {
    PopupDisplayList::onHide(fromPopupManager);
    detach();
}
