/*
 * Shows one message at a time in a shared box and turns a button click into the matching callback.
 * The static calls pass the request to a doShow method, which needs the artwork: without it the
 * request waits in pending_ and is replayed after initialize(). With it, the texts are set, one of
 * the two forms is revealed, the callbacks are stored and show() is called. A click ends in
 * answer(), which uses serial_ to see whether the callback put up another message.
 */
#include "view/popups/system/Message.h"

#include "Framework.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/MouseManager.h"
#include "engine/social/SocialLinks.h"
#include "engine/transport/HttpChecker.h"
#include "model/common/TimeBonusLinks.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "rt/core/Runtime.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "slots/core/tasks/SpinServices.h"

namespace {}  // namespace

std::shared_ptr<Message> Message::getInstance() { return UIContainer::getInstance<Message>(); }

void Message::showMessage(const std::string& message, const std::string& title, Callback yes, Callback no,
                          const std::string& okLabel) {
    // When no box can be had, the message is dropped silently and neither callback runs.
    if (auto box = getInstance()) box->doShowMessage(message, title, std::move(yes), std::move(no), okLabel);
}

void Message::showMessageYesNo(const std::string& message, const std::string& title, Callback yes, Callback no,
                               bool flagSystemDialog, const std::string& yesLabel, const std::string& noLabel) {
    if (auto box = getInstance())
        box->doShowMessageYesNo(message, title, std::move(yes), std::move(no), flagSystemDialog, yesLabel, noLabel);
}

void Message::showMessageSpecial(const std::string& message, const std::string& title, Callback yes, Callback no,
                                 bool flagSystemDialog, const std::string& yesLabel, const std::string& noLabel) {
    showMessageYesNo(message, title, std::move(yes), std::move(no), flagSystemDialog, yesLabel, noLabel);
}

// Meant as a guard before an online action. The message does not block: false is returned at once,
// while the box may still be open or waiting for its artwork.
bool Message::onlineOrSay() {
    if (HttpChecker::connectionAvailable()) return true;
    showMessage(Locale::T("menu_faild_connect_msg"), Locale::T("message"));
    return false;
}

// Without the name check, a box whose own artwork failed to load would ask itself to report that
// failure.
void Message::showLoadFailed(const std::string& popup) {
    // The box itself or its product variant: its short name is the box's.
    if (instanceNameOf(popup) == instanceNameOf(QUALIFIED_NAME)) return;
    showMessage(Locale::T("failedToLoadData"), Locale::T("error"));
}

Message::Message(bool flag, std::string qualifiedName)
    : PopupDisplayList(flag, std::move(qualifiedName), false, "", "") {
    onShowEffect.clear();
    onHideEffect.clear();
    soundShow.clear();
}

std::shared_ptr<rt::vector::Container> Message::form(const std::string& name) const {
    return DialogArt::child<rt::vector::Container>(MC.list, name);
}

rt::vector::DisplayObjectPtr Message::part(const std::string& formName, const std::string& name) const {
    return DialogArt::child(form(formName), name);
}

void Message::initialize(const rt::vector::DisplayObjectPtr& mc, const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    setText(YES_NO, "yesText", rt::Value::array({"t|yes"}));
    setText(YES_NO, "noText", rt::Value::array({"t|no"}));
    for (const char* label : {"okText", "yesText", "noText"})
        for (const char* f : {SIMPLE, YES_NO}) DialogArt::setMouse(part(f, label), false);
    // The click listeners hold the box weakly, so the buttons, which belong to the box's own
    // artwork, do not keep it alive in a cycle.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto wire = [this, weak](const rt::vector::DisplayObjectPtr& button, bool yes) {
        // The two forms need not have all these buttons; an absent one is skipped.
        if (!button) return;
        makeButton(button, false);
        MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
        button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, yes](rt::Event&) {
            if (auto self = std::static_pointer_cast<Message>(weak.lock())) self->answer(yes);
        });
    };
    wire(part(SIMPLE, "buttonOk"), true);
    wire(part(YES_NO, "buttonYesGreen"), true);
    wire(part(YES_NO, "buttonYesBlue"), true);
    wire(part(YES_NO, "buttonNoBlue"), false);
    wire(part(YES_NO, "buttonNoGreen"), false);
    // Closing counts as No, even on the OK form: the no callback runs there, not the yes one.
    wire(part(SIMPLE, "btnClose"), false);
    wire(part(YES_NO, "btnClose"), false);
    hideForms();
    addModalSprite(0.5);
    if (pending_) {
        // A message asked for before the artwork arrived, shown once the build is done.
        rt::Runtime::current().post([weak] {
            // The box may be gone, or its pending message taken, by the time the posted task runs,
            // so both are checked again.
            auto self = std::static_pointer_cast<Message>(weak.lock());
            if (!self || !self->pending_) return;
            // Moved out and cleared first, because the replay may store a new pending_, which must
            // neither destroy the running function nor be cleared afterwards.
            auto show = std::move(self->pending_);
            self->pending_ = nullptr;
            show();
        });
    }
}

void Message::setText(const std::string& formName, const std::string& name, const rt::Value& text) {
    // A missing field is reported by the localization; the rest of the box works.
    Locale::applyText(DialogArt::child<rt::vector::TextField>(form(formName), name), text);
}

void Message::hideForms() {
    DialogArt::show(form(SIMPLE), false);
    DialogArt::show(form(YES_NO), false);
}

void Message::doShowMessage(const std::string& message, const std::string& title, Callback yes, Callback no,
                            const std::string& okLabel) {
    // There is room for one waiting message: a second request made before the artwork arrives
    // replaces the first, whose callbacks then never run. The lambda copies texts and callbacks,
    // since the caller's references will have ended by the time it is replayed.
    if (!buildLook()) {
        // The artwork is still on its way: the message shows when it arrives.
        pending_ = [this, message, title, yes, no, okLabel] { doShowMessage(message, title, yes, no, okLabel); };
        return;
    }
    // Must change for each message shown: answer() takes an unchanged number to mean that the
    // callback showed nothing new.
    ++serial_;
    // The message on screen may use the other form, so both are hidden before one is revealed.
    hideForms();
    std::string heading = title.empty() ? Locale::T("Message") : title;
    setText(SIMPLE, "txtTitle", rt::Value(heading));
    setText(SIMPLE, "txtBasic", rt::Value(message));
    // okLabel is a key for Locale::T, unlike the Yes and No labels, which are passed on as given.
    setText(SIMPLE, "okText", rt::Value(Locale::T(okLabel.empty() ? "ok" : okLabel)));
    revealSimpleForm();
    yes_ = std::move(yes);
    no_ = std::move(no);
    show();
}

void Message::doShowMessageYesNo(const std::string& message, const std::string& title, Callback yes, Callback no,
                                 bool flagSystemDialog, const std::string& yesLabel, const std::string& noLabel) {
    if (!buildLook()) {
        pending_ = [this, message, title, yes, no, flagSystemDialog, yesLabel, noLabel] {
            doShowMessageYesNo(message, title, yes, no, flagSystemDialog, yesLabel, noLabel);
        };
        return;
    }
    ++serial_;
    hideForms();
    // Runs before the reveal and the show, so that a variant can note the form and the flag they
    // will need.
    beginYesNo(flagSystemDialog);
    std::string heading = title.empty() ? Locale::T("Message") : title;
    setText(YES_NO, "txtTitle", rt::Value(heading));
    setText(YES_NO, "txtBasic", rt::Value(message));
    // yesLabel decides for both buttons: when it is empty, noLabel is not used.
    if (!yesLabel.empty()) {
        setText(YES_NO, "yesText", rt::Value(yesLabel));
        setText(YES_NO, "noText", rt::Value(noLabel));
    } else {
        // Sets the defaults from initialize() again; otherwise custom labels from the previous
        // question would stay on the buttons.
        setText(YES_NO, "yesText", rt::Value::array({"t|yes"}));
        setText(YES_NO, "noText", rt::Value::array({"t|no"}));
    }
    yes_ = std::move(yes);
    no_ = std::move(no);
    revealYesNoForm(flagSystemDialog);
    show();
}

bool Message::buildLook() {
    if (MC.list) return true;
    // Built once its movie's class is there (it may have come after the box
    // was made); until then the one download runs, asked for once.
    if (getSkinnedClassReference(MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME, SKIN_MODIFIER())) startInitialize();
    // startInitialize() may have built the look just now, so MC.list is tested again before a
    // download is considered.
    if (MC.list) return true;
    if (!loadingInProgress) startMovieLoading(false);
    return false;
}

void Message::revealSimpleForm() { DialogArt::show(form(SIMPLE), true); }

// Shows one pair and hides the other: true gives a green Yes with a blue No, false a blue Yes with
// a green No.
void Message::showColourButtons(bool flagSystemDialog) {
    DialogArt::show(part(YES_NO, "buttonYesGreen"), flagSystemDialog);
    DialogArt::show(part(YES_NO, "buttonNoBlue"), flagSystemDialog);
    DialogArt::show(part(YES_NO, "buttonYesBlue"), !flagSystemDialog);
    DialogArt::show(part(YES_NO, "buttonNoGreen"), !flagSystemDialog);
}

void Message::revealYesNoForm(bool flagSystemDialog) {
    showColourButtons(flagSystemDialog);
    DialogArt::show(form(YES_NO), true);
}

void Message::show(bool fromPopupManager) {
    if (!MC.list) startInitialize();
    PopupDisplayList::show(fromPopupManager);
}

// Clearing the callbacks releases what they captured and makes hasCallbacks() false; hiding the
// forms keeps the old text from showing up with the next message.
void Message::onHide(bool fromPopupManager) {
    PopupDisplayList::onHide(fromPopupManager);
    hideForms();
    yes_ = nullptr;
    no_ = nullptr;
}

void Message::answerYes() { answer(true); }
void Message::answerNo() { answer(false); }

void Message::answer(bool yes) {
    // A copy, because a callback that shows a new message overwrites yes_ and no_ while it is
    // still running.
    Callback callback = yes ? yes_ : no_;
    unsigned answered = serial_;
    // Kept alive through a callback that might drop the last other reference.
    auto keep = shared_from_this();
    if (callback) callback();
    // A callback that showed a message of its own leaves that one on screen.
    if (serial_ == answered) hide();
}
