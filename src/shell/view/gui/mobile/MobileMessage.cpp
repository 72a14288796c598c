/*
 * Builds an OK box and a Yes/No box once and keeps them off the stage until a call shows one. A
 * show picks the frames for its text keys, stores its callbacks and adds the box to the stage; a
 * button press runs the matching callback and then, if hideAfterButtonPressed is set, takes the
 * boxes away. init has to come first: a show before it only logs an error. The callbacks are
 * shared, so a later show replaces those of an earlier one.
 */
#include "view/gui/mobile/MobileMessage.h"

#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "view/gui/mobile/MobileArt.h"

namespace {
struct State {
    bool inited = false;
    rt::vector::MovieClipPtr ok, yesNo;
    std::function<void()> yes, no;
};
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"MobileMessage", &MobileMessage::reset};

rt::vector::MovieClipPtr makeBox(const char* art, const char* name) {
    auto made = MobileArt::create(art);
    auto box = std::dynamic_pointer_cast<rt::vector::MovieClip>(made);
    if (!box) {
        // Art that is no clip still shows inside one.
        box = rt::vector::make<rt::vector::MovieClip>();
        box->addChild(made);
    }
    box->setName(name);
    return box;
}

double designScale() {
    // A screen twice as high as Scene::HEIGHT_169 gives 2. An unknown height of 0 falls back to 1,
    // so the divisions by this scale stay valid.
    double k = MobileArt::fullHeight() / Scene::HEIGHT_169;
    return k > 0 ? k : 1;
}

// A black layer under the box that covers the screen and takes every press.
void addModalBackdrop(const rt::vector::MovieClipPtr& box) {
    // A box keeps its backdrop for good, so a second placing adds none.
    if (box->getChildByName(MobileMessage::BACKDROP)) return;
    double k = designScale();
    // Measured in the box's own units. For a screen 2000 wide at scale 2 this is 1000, which the
    // box's scale of 2 * 1.2 draws 2400 wide, enough to cover the screen.
    double w = MobileArt::fullWidth() / k, h = MobileArt::fullHeight() / k;
    auto backdrop = rt::vector::make<rt::vector::Sprite>();
    backdrop->setName(MobileMessage::BACKDROP);
    backdrop->graphics().beginFill(0x000000, 0.5);
    // Centred on the box's origin, which place() puts in the middle of the screen.
    backdrop->graphics().drawRect(-w / 2, -h / 2, w, h);
    backdrop->graphics().endFill();
    // Index 0 keeps the layer beneath the box's art, so the buttons stay in reach.
    box->addChildAt(backdrop, 0);
}

void place(const rt::vector::MovieClipPtr& box) {
    double k = designScale();
    box->setScale(k * 1.2);
    box->setPosition(MobileArt::fullWidth() / 2, MobileArt::fullHeight() / 2);
    addModalBackdrop(box);
}

// Takes the named caption out of mouse handling, so that a press on it reaches the button beneath
// instead of stopping at the text.
void passThrough(const rt::vector::MovieClipPtr& box, const char* name) {
    if (auto c = std::dynamic_pointer_cast<rt::vector::Container>(MobileArt::child(box, name))) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
    } else if (auto i = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(MobileArt::child(box, name))) {
        i->setMouseEnabled(false);
    }
}

void onPress(const rt::vector::MovieClipPtr& box, const char* name, bool yes) {
    auto button = MobileArt::child(box, name);
    if (!button) return;
    if (auto s = std::dynamic_pointer_cast<rt::vector::Sprite>(button)) s->setButtonMode(true);
    // The listener is attached once, at init, and carries only which answer it gives; the callback
    // is looked up at the press, so it is that of the latest show.
    button->addEventListener(rt::vector::MouseEvent::CLICK, [yes](rt::Event&) {
        if (yes)
            MobileMessage::pressYes();
        else
            MobileMessage::pressNo();
    });
}

void setText(const rt::vector::MovieClipPtr& box, const char* clipName, const std::string& key) {
    auto clip = MobileArt::clip(box, clipName);
    if (!clip) return;
    // The key's frame comes first, since the "txt" clip looked up next is the one inside that
    // frame; its own frame then follows the language.
    MobileArt::stopAtLabelOrFirst(clip, key);
    MobileArt::stopAtLabelOrFirst(MobileArt::clip(clip, "txt"), MobileArt::language());
}

// The box's title, message and first button; false, and said, when the box is not built.
bool fill(const rt::vector::MovieClipPtr& box, const char* caller, const std::string& title, const std::string& message,
          const char* button, const std::string& text) {
    // Checked before the callers store their callbacks, so a refused show leaves the stored ones
    // as they were.
    if (!box) {
        Debug::error(std::string("MobileMessage::") + caller + " - the boxes are not built; \"" + message +
                     "\" is not shown");
        return false;
    }
    setText(box, "title", title);
    setText(box, "message", message);
    setText(box, button, text);
    return true;
}

void showOnTop(const rt::vector::MovieClipPtr& box) {
    if (auto* stage = MobileArt::stage()) stage->addChild(box);
}

void visible(const rt::vector::MovieClipPtr& box, const char* name, bool on) {
    if (auto b = MobileArt::child(box, name)) b->setVisible(on);
}

void press(bool yes) {
    State& s = st();
    // The function may show another box; a copy keeps it alive while it runs.
    std::function<void()> fn = yes ? s.yes : s.no;
    if (fn) fn();
    // With the flag off, the box stays up and keeps its callbacks, so the same button can be
    // pressed again; the critical update message relies on this.
    if (!MobileMessage::hideAfterButtonPressed) return;
    if (auto* stage = MobileArt::stage()) {
        for (const char* name : {MobileMessage::NAME_OK, MobileMessage::NAME_YES_NO})
            if (auto child = stage->getChildByName(name)) stage->removeChild(child.get());
    }
    s.yes = nullptr;
    s.no = nullptr;
}
}  // namespace

void MobileMessage::init() {
    State& s = st();
    if (s.inited) {
        Debug::warn("MobileMessage::already inited!");
        return;
    }
    s.yesNo = makeBox(ART_YES_NO, NAME_YES_NO);
    passThrough(s.yesNo, "yes");
    passThrough(s.yesNo, "no");
    // Both colours of each answer get a listener here; showMessageYesNo later makes one pair
    // visible.
    onPress(s.yesNo, "buttonYesGreen", true);
    onPress(s.yesNo, "buttonYesBlue", true);
    onPress(s.yesNo, "buttonNoBlue", false);
    onPress(s.yesNo, "buttonNoGreen", false);
    place(s.yesNo);

    s.ok = makeBox(ART_OK, NAME_OK);
    passThrough(s.ok, "ok");
    onPress(s.ok, "buttonOk", true);
    place(s.ok);
    s.inited = true;
}

bool MobileMessage::inited() { return st().inited; }

void MobileMessage::showMessage(const std::string& title, const std::string& message, const std::string& textOK,
                                std::function<void()> callbackOK) {
    State& s = st();
    if (!fill(s.ok, "showMessage", title, message, "ok", textOK)) return;
    // Both answers get the same function, so pressNo on the OK box acts like its button.
    s.yes = callbackOK;
    s.no = std::move(callbackOK);
    showOnTop(s.ok);
}

void MobileMessage::showMessageYesNo(const std::string& title, const std::string& message, const std::string& textOK,
                                     std::function<void()> callbackOK, const std::string& textNO,
                                     std::function<void()> callbackNo, bool inverseButtonsColor) {
    State& s = st();
    if (!fill(s.yesNo, "showMessageYesNo", title, message, "yes", textOK)) return;
    setText(s.yesNo, "no", textNO);
    s.yes = std::move(callbackOK);
    s.no = std::move(callbackNo);
    // Normally a green yes stands beside a blue no; inverted, a blue yes beside a green no.
    visible(s.yesNo, "buttonYesGreen", !inverseButtonsColor);
    visible(s.yesNo, "buttonNoBlue", !inverseButtonsColor);
    visible(s.yesNo, "buttonYesBlue", inverseButtonsColor);
    visible(s.yesNo, "buttonNoGreen", inverseButtonsColor);
    showOnTop(s.yesNo);
}

rt::vector::MovieClipPtr MobileMessage::okBox() { return st().ok; }
rt::vector::MovieClipPtr MobileMessage::yesNoBox() { return st().yesNo; }

bool MobileMessage::isShown() {
    State& s = st();
    // A built box counts as shown only while it is attached to a stage.
    return (s.ok && s.ok->stage()) || (s.yesNo && s.yesNo->stage());
}

void MobileMessage::pressYes() { press(true); }
void MobileMessage::pressNo() { press(false); }

void MobileMessage::reset() {
    State& s = st();
    // The boxes leave their parents before State lets go of them, as a parent would otherwise keep
    // showing them.
    for (auto* box : {&s.ok, &s.yesNo})
        if (*box && (*box)->parent()) (*box)->parent()->removeChild(box->get());
    s = State{};
    hideAfterButtonPressed = true;
}

void MobileMessage::confirmExit(std::function<void()> yes) {
    // needCriticalUpdate turns this flag off, and the exit question must close on either answer.
    // "No" has no callback, so pressing it just closes the box.
    hideAfterButtonPressed = true;
    showMessageYesNo("exit", "are_you_sure", "yes", std::move(yes), "no", nullptr, true);
}
