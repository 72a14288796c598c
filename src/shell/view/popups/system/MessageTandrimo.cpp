/*
 * Splits the reveal of a message in two: the hooks called by the base class note which form and
 * colours are wanted, and show() makes them visible. So beginYesNo() or revealSimpleForm() must
 * have set yesNo_ before show() reads it.
 */
#include "view/popups/system/MessageTandrimo.h"

#include <algorithm>

#include "engine/display/scene/Scene.h"
#include "rt/tween/Tweens.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{MessageTandrimo::QUALIFIED_NAME, &UIContainer::make<MessageTandrimo>};

MessageTandrimo::MessageTandrimo(bool flag) : Message(flag, QUALIFIED_NAME) {}

void MessageTandrimo::initialize(const rt::vector::DisplayObjectPtr& mc,
                                 const std::shared_ptr<rt::vector::Container>& custom) {
    Message::initialize(mc, custom);
    for (const char* f : {SIMPLE, YES_NO})
        if (auto close = part(f, "btnClose")) close->setVisible(false);
}

void MessageTandrimo::beginYesNo(bool flagSystemDialog) {
    yesNo_ = true;
    flag_ = flagSystemDialog;
}

// The argument is ignored because beginYesNo() has already stored the same flag.
void MessageTandrimo::revealYesNoForm(bool) {
    // Revealed by the show, with the buttons of the remembered flag.
    for (const char* name :
         {"buttonYesGreen", "buttonNoBlue", "buttonYesBlue", "buttonNoGreen", "txtTitle", "txtBasic"})
        if (auto p = part(YES_NO, name)) p->setVisible(false);
}

void MessageTandrimo::show(bool fromPopupManager) {
    Message::show(fromPopupManager);
    for (const char* name : {"txtTitle", "txtBasic"}) {
        auto text = part(YES_NO, name);
        if (!text) continue;
        text->setVisible(true);
        // Alpha goes back to 0 on every show, so a question that replaces another in place fades
        // in again.
        text->setAlpha(0);
        rt::tween::TweenVars vars;
        vars.alpha(1);
        rt::tween::Tweens::to(text, TEXT_FADE_SECONDS, vars);
    }
    if (yesNo_) {
        // Brings back the pair of buttons that revealYesNoForm() hid; the form itself is still
        // hidden by hideForms() until the next step.
        showColourButtons(flag_);
        if (auto f = form(YES_NO)) f->setVisible(true);
    } else if (auto f = form(SIMPLE)) {
        f->setVisible(true);
    }
    resizeBackground();
}

void MessageTandrimo::onResize() {
    Message::onResize();
    // A hidden box is skipped, as show() fits the background itself.
    if (isVisible()) resizeBackground();
}

void MessageTandrimo::resizeBackground() { fit_.toStage(MC.list); }
