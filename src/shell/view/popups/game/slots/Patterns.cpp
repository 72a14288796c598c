/*
 * Fills the popup from the hall that is current at the moment of each show and lets the player say
 * whether the patterns should appear. A click on the check box flips the mark at once and sends
 * the new state to the server; only a usable answer changes the user's stored "needShowPatterns",
 * from which onShowFunction sets the mark. The valentine texts depend on an animation inside the
 * picture, and because show replaces that picture, the listeners are remembered together with the
 * clip they were added to.
 */
#include "view/popups/game/slots/Patterns.h"

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallData.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{Patterns::QUALIFIED_NAME, &Patterns::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// The position decides the text: index 0, "FIRST_TXT", leads to updateText(1) and so to the locale
// key "valentinePatternsTxt1".
const char* const kValentineEvents[] = {"FIRST_TXT", "SECOND_TXT", "THIRD_TXT"};

// Null without a model as well as without a hall; the callers then show 0 or skip the hall's
// special case.
std::shared_ptr<HallData> currentHall() {
    GameModel* model = GameFacade::model();
    return model ? model->currentHallData : nullptr;
}
}  // namespace

Patterns::Patterns(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL, "Popup_cl_variants_default_bingo", "Popup_cl_variants_speed_bingo"};
}

Patterns::~Patterns() = default;

void Patterns::showPatternsDialod(const std::string& page) {
    auto popup = getInstance();
    // Set before showPopup, so that whatever runs during the showing already sees the requested
    // page.
    popup->currentPage = page;
    PopupManager::showPopup(*popup);
}

void Patterns::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    // The click handlers hold the dialog weakly: they sit on its own art, and a strong reference
    // there would keep the dialog alive through its own children.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    if (auto btn = DialogArt::child(MC.list, "btnContinue")) {
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = weak.lock()) self->hide();
        });
    }
    if (auto area = DialogArt::child(DialogArt::child(MC.list, "pinkCheckBox"), "MaskBtnCheck")) {
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(area.get())) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
        }
        MouseManager::addDefaultMouseListenersForButton(area, {rt::vector::MouseEvent::CLICK});
        area->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            auto self = std::static_pointer_cast<Patterns>(weak.lock());
            // The mark is looked up at each click instead of being captured, so the handler works
            // on the art the dialog holds at that time.
            if (!self || !self->MC.list) return;
            auto mark = DialogArt::child(DialogArt::child(self->MC.list, "pinkCheckBox"), "Check");
            if (!mark) return;
            mark->setVisible(!mark->visible());
            // Sends the state after the flip: a hidden mark has just become visible, so 1 goes
            // out.
            self->setPatternsState(mark->visible() ? 1 : 0);
        });
    }
}

void Patterns::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "container"));
    // Emptied first, because hide leaves the picture in place for most halls and each show would
    // otherwise stack another one on top.
    if (holder) holder->removeChildren();
    if (auto text = DialogArt::child(MC.list, "winningPattersText")) text->setVisible(true);
    if (holder)
        if (auto picture = ResourceManager::getInstance().getSourceByClass(PICTURE, MOVIE_LIB_NAME()))
            holder->addChild(picture);
    auto hall = currentHall();
    const int ways = hall ? hall->room_settings().bingoLinesCount() : 0;
    if (auto* t = dynamic_cast<rt::vector::TextField*>(
            DialogArt::child(DialogArt::child(MC.list, "titleMC"), "waysToWin").get()))
        t->setText(Locale::TEx("waysToWin", ways));
}

void Patterns::onShowFunction() {
    PopupDisplayList::onShowFunction();
    // Shows the stored value and not the last click, so a toggle without a usable answer is not
    // kept here.
    if (auto mark = DialogArt::child(DialogArt::child(MC.list, "pinkCheckBox"), "Check"))
        mark->setVisible(Framework::user().get("needShowPatterns").toBool());
}

void Patterns::setPatternsState(int state) {
    GameApi::callGame(GameApi::GAME__SET_PATTERNS_STATE, rt::Value::object({{"state", state}}),
                      [](const rt::Value& answer) {
                          // An answer without a state leaves the stored value as it was.
                          if (!answer.isObject() || !answer.has("state")) return;
                          const rt::Value v = answer.get("state");
                          // The state may come as text or as a number: "1" and 1 mean on, while
                          // "0", 2 or any other type mean off.
                          const bool on = v.isString() ? v.asString() == "1" : v.isNumber() && v.toNumber() == 1;
                          Framework::user().set("needShowPatterns", rt::Value(on));
                      });
}

// Searched anew on each call, since show swaps the picture; null while the container is empty.
DisplayObjectPtr Patterns::valentineAnimation() const {
    auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "container"));
    if (!holder || holder->numChildren() == 0) return nullptr;
    return DialogArt::child(holder->getChildAt(0), "valentinePatternsAnimation");
}

void Patterns::initDispatchListeners() {
    auto anim = valentineAnimation();
    if (!anim) return;
    // Without this a second call would leave two listeners for each event, and the text would be
    // set twice.
    stopListening();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (int i = 0; i < 3; ++i)
        valentineListeners_.push_back(anim->addEventListener(kValentineEvents[i], [weak, i](rt::Event&) {
            if (auto self = std::static_pointer_cast<Patterns>(weak.lock())) self->updateText(i + 1);
        }));
    // Kept weakly, so the dialog does not hold a replaced picture in memory, yet the listeners can
    // still be removed from exactly this clip.
    listenedOn_ = anim;
}

// If the clip is already gone there is nothing to remove them from, and only the ids are
// forgotten.
void Patterns::stopListening() {
    if (auto anim = listenedOn_.lock())
        for (auto id : valentineListeners_) anim->removeEventListener(id);
    valentineListeners_.clear();
    listenedOn_.reset();
}

void Patterns::updateText(int which) {
    if (!MC.list) return;
    auto anim = valentineAnimation();
    auto* t = dynamic_cast<rt::vector::TextField*>(DialogArt::child(anim, "valentinePatternsTxt").get());
    if (!t) return;
    auto hall = currentHall();
    t->setText(Locale::TEx("valentinePatternsTxt" + std::to_string(which),
                           hall ? hall->room_settings().bingoPointsCount() : 0));
}

void Patterns::playValentineAnimation() {
    // Listening starts before the clip is rewound, so that a text event from its first frames is
    // not missed.
    initDispatchListeners();
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(valentineAnimation())) clip->gotoAndPlay(1);
}

void Patterns::removeDispatchListener() {
    // Comes before the picture is removed, because listenedOn_ does not keep the clip alive once
    // the container lets go of it.
    stopListening();
    if (auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "container")))
        holder->removeChildren();
}

void Patterns::hide(bool fromPopupManager) {
    // Read at hide time, so the hall that counts is the one current now, not the one the popup was
    // shown for.
    auto hall = currentHall();
    auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "container"));
    // Only the speed hall's picture is dropped on hide; the others wait for the next show.
    if (MC.list && hall && hall->subtype() == HallData::SUBTYPE_SPEED && holder && holder->numChildren() > 0)
        removeDispatchListener();
    PopupDisplayList::hide(fromPopupManager);
}
