/*
 * Announces a new hall and carries out the player's choice to enter it or stay. show() fills the
 * art from newHall, which must be set beforehand. Entering locks the lobby's scroller, logs out of
 * the current room and waits for the logout event; a timer then stores the hall in the model,
 * unlocks the scroller and updates the lobby. Staying unlocks and updates at once. Both choices go
 * through share(), which reads the tick mark in the dialog's art, so it has to run before hide().
 */
#include "view/popups/game/slots/NewRoomDialog.h"

#include "GameFacade.h"
#include "SocialNetwork.h"
#include "controller/viral/Virality.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallData.h"
#include "rt/core/Runtime.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/WhileAlive.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{NewRoomDialog::QUALIFIED_NAME, &NewRoomDialog::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// A text and its "Color" twin always read the same.
void setTwins(const DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    // For "roomName" this writes both "roomName" and "roomNameColor".
    for (const std::string& n : {name, name + "Color"}) DialogArt::setText(DialogArt::child(parent, n), text);
}
}  // namespace

NewRoomDialog::NewRoomDialog(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL};
}

NewRoomDialog::~NewRoomDialog() {
    // The dialog may go away between the logout request and its completion, so the listener is
    // taken off here too.
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logOutToken_);
}

void NewRoomDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Listeners reach the dialog through a weak pointer: they neither keep it alive nor run on one
    // that is gone.
    auto self = [weak] { return std::static_pointer_cast<NewRoomDialog>(weak.lock()); };
    for (const char* name : {"btnEnterNewRoom", "btnStayHere"}) {
        auto btn = DialogArt::child(MC.list, name);
        if (!btn) continue;
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        // Compared as a std::string, since comparing two const char* would compare addresses.
        const bool enter = std::string(name) == "btnEnterNewRoom";
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [self, enter](rt::Event&) {
            if (auto d = self()) enter ? d->enterNewRoom() : d->stayInCurrentRoom();
        });
    }
    // The mark's visibility is the whole state of the checkbox: hidden at first, flipped by each
    // click and read by share().
    auto box = DialogArt::child(DialogArt::child(MC.list, "newRoomConteiner"), "checkBoxMC");
    auto mark = DialogArt::child(box, "checked");
    if (mark) mark->setVisible(false);
    if (auto checkbox = DialogArt::child(box, "checkbox")) {
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(checkbox.get())) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
        }
        std::weak_ptr<rt::vector::DisplayObject> weakMark = mark;
        checkbox->addEventListener(rt::vector::MouseEvent::CLICK, [weakMark](rt::Event&) {
            if (auto m = weakMark.lock()) m->setVisible(!m->visible());
        });
    }
    if (CapabilitiesFW::isIOS()) setTwins(box, "shareText2", Locale::T("shareText"));
    // The fields are fitted to their text plus 10 before the box is centred, because their width
    // counts in the box's bounds. The iOS text is set earlier for the same reason.
    for (const std::string n : {"shareText2", "shareText2Color"})
        if (auto t = DialogArt::child<rt::vector::TextField>(box, n)) t->setWidth(t->textWidth() + 10);
    if (auto container = DialogArt::child(MC.list, "newRoomConteiner"); container && box) {
        // Centres the box, then moves it 20 to the left: a container 600 wide and a box 200 wide
        // give (600 - 200) / 2 - 20 = 180.
        box->setX((container->getBounds(container.get()).width - box->getBounds(box.get()).width) / 2 - 20);
    }
    // The labels from here on ignore the mouse, so they do not take clicks meant for the controls
    // they lie on.
    for (const char* n : {"shareText2", "shareText2Color"})
        if (auto t = DialogArt::child<rt::vector::TextField>(box, n)) t->setMouseEnabled(false);
    for (const char* n : {"txtStayHere", "txtStayHereColor"})
        if (auto t = DialogArt::child<rt::vector::TextField>(DialogArt::child(MC.list, "btnStayHere"), n))
            t->setMouseEnabled(false);
    for (const char* n : {"newRoomText", "newRoomTextColor"})
        if (auto t = DialogArt::child<rt::vector::TextField>(MC.list, n)) t->setMouseEnabled(false);
    for (const char* n : {"shareText", "shareTextColor"})
        if (auto t = DialogArt::child<rt::vector::TextField>(DialogArt::child(MC.list, "newRoomConteiner"), n))
            t->setMouseEnabled(false);
}

void NewRoomDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    // The base class has already shown the popup at this point, so it has to be hidden again and
    // not merely left.
    if (!newHall) {
        // Nothing to announce: reading a missing hall would fault.
        Debug::error("NewRoomDialog - shown without a hall");
        hide();
        return;
    }
    if (!MC.list) return;
    auto container = DialogArt::child(MC.list, "newRoomConteiner");
    // Both figures are hidden while the art is filled; completeAnimBg(), called further down,
    // makes them visible again.
    for (const char* n : {"girlNewRoom", "boyNewRoom"})
        if (auto c = DialogArt::child(MC.list, n)) {
            c->setVisible(false);
            c->setCacheAsBitmap(true);
        }
    if (container) container->setCacheAsBitmap(true);
    // The hall's name is a key for the locale. A name that is not a string gives an empty text.
    const std::string hallName = newHall->name().isString() ? Locale::T(newHall->name().asString()) : "";
    setTwins(container, "roomName", Locale::TEx("roomName", hallName));
    // A hall with the code "7" loads "halls7.png" into the preview.
    if (auto preview = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "roomPreview")))
        SourcesManager::getInstance().getImage(preview, "halls" + newHall->code() + ".png");
    auto anim = std::dynamic_pointer_cast<rt::vector::MovieClip>(DialogArt::child(MC.list, "animationRoom"));
    // Rewound and held on the first frame, then started after the sound call, so a repeated show
    // plays from the beginning.
    if (anim) anim->gotoAndStop(1);
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "popup_new_level");
    if (anim) anim->gotoAndPlay(1);
    completeAnimBg();
    // Puts a glint at its start point and moves it to the end point in 0.5 seconds after the
    // delay. Alpha is 1 at both ends, so just the position changes. The two glints cross the same
    // diagonal in opposite directions: the first runs from 1.7 to 2.2 and the second from 2 to
    // 2.5, overlapping by 0.2 seconds.
    auto glint = [this](const char* name, double x0, double y0, double x1, double y1, double delay) {
        auto g = DialogArt::child(MC.list, name);
        if (!g) return;
        g->setX(x0);
        g->setY(y0);
        g->setAlpha(1);
        rt::tween::Tweens::to(g, 0.5, rt::tween::TweenVars().x(x1).y(y1).alpha(1).withDelay(delay));
    };
    glint("newRoomBlik1", 153, 103, 414, 363, 1.7);
    glint("newRoomBlik2", 414, 363, 153, 103, 2);
}

void NewRoomDialog::completeAnimBg() {
    for (const char* n : {"girlNewRoom", "boyNewRoom"})
        if (auto c = DialogArt::child(MC.list, n)) c->setVisible(true);
}

// Publishes when the player is not a guest and both the checkbox and its mark are visible;
// otherwise it does nothing. The name is passed on as stored, without the translation show()
// applies.
void NewRoomDialog::share() {
    if (SocialNetwork::isGuest() || !MC.list || !newHall) return;
    auto box = DialogArt::child(DialogArt::child(MC.list, "newRoomConteiner"), "checkBoxMC");
    auto mark = DialogArt::child(box, "checked");
    if (!box || !box->visible() || !mark || !mark->visible()) return;
    Virality::publishNewRoom(newHall->code(), newHall->name().isString() ? newHall->name().asString() : "",
                             qualifiedClassName());
}

void NewRoomDialog::enterNewRoom() {
    // Subscribed before logOut() is called, so a completion raised during that call is not missed.
    // The token check keeps a second tap from adding a second listener.
    if (!logOutToken_) {
        logOutToken_ = EventDispatcherFW::addEventListener(
            ApplicationEventType::BROKER_LOGOUT_COMPLETED,
            [done = whileAlive<NewRoomDialog>(weak_from_this())(&NewRoomDialog::onLogOutCompleted)](const FwEvent&) {
                done();
            });
    }
    if (auto lobby = Lobby::getInstance()) {
        lobby->newRoomAnimationPlayed = true;
        // Stays locked until the timer in onLogOutCompleted() releases it.
        lobby->lockScroller = true;
        lobby->logOut(true);
    }
    share();
    hide();
}

// Handles one logout: the listener is removed first, so later logouts do not bring the player into
// this hall again. Without a running runtime there is no timer to use, and it stops.
void NewRoomDialog::onLogOutCompleted() {
    EventDispatcherFW::stopListening(ApplicationEventType::BROKER_LOGOUT_COMPLETED, logOutToken_);
    if (!rt::Runtime::hasCurrent()) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The hall is captured by itself, so changing newHall during the delay does not change the
    // destination. The dialog must still exist when the timer fires, or the callback does nothing.
    std::shared_ptr<HallData> hall = newHall;
    rt::Runtime::current().setTimeout(ENTER_DELAY_MS, [weak, hall] {
        if (!weak.lock()) return;
        // The model receives the hall before the lobby is updated, so the update already runs with
        // the new current hall.
        if (GameModel* model = GameFacade::model()) model->currentHallData = hall;
        if (auto lobby = Lobby::getInstance()) {
            lobby->lockScroller = false;
            lobby->updateHallsWithAnimation();
        }
    });
}

// No logout is needed here, so the lobby is unlocked and updated immediately, without the animated
// variant. A missing lobby does not prevent sharing or closing.
void NewRoomDialog::stayInCurrentRoom() {
    if (auto lobby = Lobby::getInstance()) {
        lobby->lockScroller = false;
        lobby->updateHalls();
    }
    share();
    hide();
}
