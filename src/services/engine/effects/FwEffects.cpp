/*
 * Plays the effects in the same steps: find the look, switch its dialog's bitmap cache on and
 * input off, make the root visible and start a tween. The callback from finish() undoes the cache
 * and input change, then calls the caller's end function. Tweens begin on the next frame, so the
 * fading, sliding and zooming shows set their starting state before showRoot(); otherwise the look
 * could appear for a moment as it was.
 */
#include "engine/effects/FwEffects.h"

#include <map>
#include <memory>

#include "engine/display/UIContainerDisplayList.h"
#include "engine/display/scene/Scene.h"
#include "engine/effects/DefaultMessageAnimation.h"
#include "engine/effects/FadeIn.h"
#include "engine/effects/FadeOut.h"
#include "engine/effects/Move.h"
#include "engine/effects/Zoom.h"

namespace {

using Look = rt::vector::DisplayObjectPtr;
using Effect = void (*)(UIContainerDisplayList&, FwEffects::EndFunction);

// Null when the container has no root or the root has no child "MC"; each effect then runs its end
// function at once.
Look lookOf(UIContainerDisplayList& c) { return c.dialogList ? c.dialogList->getChildByName("MC") : nullptr; }

// Cache and input back, then the caller's end; nothing once the dialog is gone
// or has dropped the look the effect ran on (its effect was stopped).
FadeIn::EndFunction finish(UIContainerDisplayList& c, FwEffects::EndFunction end) {
    // Weak, so that a running tween doesn't keep a closed dialog alive.
    std::weak_ptr<UIContainer> weak = c.weak_from_this();
    return [weak, end = std::move(end)](const Look& look) {
        auto self = weak.lock();
        if (!self || self->MC.list != look) return;
        self->setCacheAsBitmap(false);
        self->interactionTurnOn();
        // Last, so that an effect started from end() keeps the cache and input lock it sets.
        if (end) end();
    };
}

void beginShow(UIContainerDisplayList& c) {
    c.setCacheAsBitmap(true);
    c.interactionTurnOff();
}

void showRoot(UIContainerDisplayList& c) {
    if (c.dialogList) c.dialogList->setVisible(true);
}

// Makes the root visible as well, so a hide can be seen even if the root was hidden before.
void beginHide(UIContainerDisplayList& c) {
    showRoot(c);
    c.setCacheAsBitmap(true);
    c.interactionTurnOff();
}

// H: the stage height in scene units, just below the visible area.
double below() { return Scene::height(); }

}  // namespace

const std::vector<std::string>& FwEffects::names() {
    static const std::vector<std::string> all{SIMPLE_FADE_IN,
                                              SIMPLE_FADE_OUT,
                                              FADE_IN_WITH_MOVE,
                                              FADE_OUT_WITH_MOVE,
                                              FADE_IN_WITH_ZOOM,
                                              FADE_OUT_WITH_ZOOM,
                                              FADE_IN_WITH_MOVE_FROM_DOWN_TO_UP,
                                              FADE_OUT_WITH_MOVE_FROM_UP_TO_DOWN,
                                              MOVE_FROM_DOWN_TO_UP,
                                              MOVE_FROM_UP_TO_DOWN,
                                              FADE_IN_ELASTIC,
                                              FADE_OUT_ELASTIC};
    return all;
}

void FwEffects::applyEffect(const std::string& effect, UIContainerDisplayList& container, EndFunction endFunction) {
    static const std::map<std::string, Effect> table{
        {SIMPLE_FADE_IN, &FwEffects::simpleFadeIn},
        {SIMPLE_FADE_OUT, &FwEffects::simpleFadeOut},
        {FADE_IN_WITH_MOVE, &FwEffects::fadeInWithMove},
        {FADE_OUT_WITH_MOVE, &FwEffects::fadeOutWithMove},
        {FADE_IN_WITH_ZOOM, &FwEffects::fadeInWithZoom},
        {FADE_OUT_WITH_ZOOM, &FwEffects::fadeOutWithZoom},
        {FADE_IN_WITH_MOVE_FROM_DOWN_TO_UP, &FwEffects::fadeInWithMoveFromDownToUp},
        {FADE_OUT_WITH_MOVE_FROM_UP_TO_DOWN, &FwEffects::fadeOutWithMoveFromUpToDown},
        {MOVE_FROM_DOWN_TO_UP, &FwEffects::moveFromDownToUp},
        {MOVE_FROM_UP_TO_DOWN, &FwEffects::moveFromUpToDown},
        {FADE_IN_ELASTIC, &FwEffects::fadeInElastic},
        {FADE_OUT_ELASTIC, &FwEffects::fadeOutElastic},
    };
    auto it = table.find(effect);
    // An unknown name and a missing look share this exit. endFunction is moved only below, when an
    // effect takes it over, so it can still be called here.
    if (!lookOf(container) || it == table.end()) {
        if (endFunction) endFunction();
        return;
    }
    it->second(container, std::move(endFunction));
}

void FwEffects::simpleFadeIn(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginShow(c);
    look->setAlpha(0);
    showRoot(c);
    FadeIn().play(look, finish(c, std::move(end)), 0.3, 0, 1);
}

void FwEffects::simpleFadeOut(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginHide(c);
    // Much quicker than the fade-in: 0.05 s against 0.3 s.
    FadeOut().play(look, finish(c, std::move(end)), 0.05, 1, 0);
}

void FwEffects::fadeInWithMove(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginShow(c);
    look->setY(-20);
    showRoot(c);
    // x runs from 0 to 0, which puts the look at x = 0 wherever it was; the opacity isn't touched.
    Move().play(look, finish(c, std::move(end)), 0.3, 0, 0, -20, 0);
}

void FwEffects::fadeOutWithMove(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginHide(c);
    Move().play(look, finish(c, std::move(end)), 0.3, 0, 0, 0, -20);
}

void FwEffects::fadeInWithZoom(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginShow(c);
    double s = c.getScale();
    // The same 0.01 the tween starts from, so the look isn't seen at full size before it.
    Zoom::scaleAboutCentre(*look, 0.01, 0.01);
    showRoot(c);
    Zoom::EndFunction last = finish(c, std::move(end));
    // Two tweens in a row: with s = 0.8 the scale goes from 0.01 to 0.88 in 0.2 s, then to 0.8 in
    // 0.1 s. Only the second gets last, so the cache and input lock hold through both.
    Zoom().play(
        look, [s, last](const Look& clip) { Zoom().play(clip, last, 0.1, 1.1 * s, s, 1.1 * s, s); }, 0.2, 0.01, 1.1 * s,
        0.01, 1.1 * s);
}

void FwEffects::fadeOutWithZoom(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginHide(c);
    double s = c.getScale();
    Zoom::EndFunction last = finish(c, std::move(end));
    // The reverse: with s = 0.8, up to 0.88 in 0.1 s, then down to 0 in 0.2 s.
    Zoom().play(
        look, [s, last](const Look& clip) { Zoom().play(clip, last, 0.2, 1.1 * s, 0, 1.1 * s, 0); }, 0.1, s, 1.1 * s, s,
        1.1 * s);
}

void FwEffects::fadeInWithMoveFromDownToUp(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginShow(c);
    look->setY(below());
    showRoot(c);
    // Move tweens both coordinates, so the current x is passed as both ends to keep it. y ends at
    // 0, not at mcY as in moveFromDownToUp().
    Move().play(look, finish(c, std::move(end)), 0.4, look->x(), look->x(), below(), 0);
}

void FwEffects::fadeOutWithMoveFromUpToDown(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginHide(c);
    Move().play(look, finish(c, std::move(end)), 0.4, look->x(), look->x(), 0, below());
}

void FwEffects::moveFromDownToUp(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginShow(c);
    look->setY(below());
    showRoot(c);
    // Ends at the dialog's own mcX and mcY; x is mcX from the tween's first step, wherever the
    // look was.
    Move().play(look, finish(c, std::move(end)), 0.5, c.mcX, c.mcX, below(), c.mcY);
}

void FwEffects::moveFromUpToDown(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginHide(c);
    Move().play(look, finish(c, std::move(end)), 0.5, look->x(), look->x(), c.mcY, below());
}

void FwEffects::fadeInElastic(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginShow(c);
    look->setY(0);
    // The opening tweens only scale and y, so an opacity of 0 left by fadeOutElastic() has to be
    // put back here.
    look->setAlpha(1);
    showRoot(c);
    DefaultMessageAnimation(true).play(look, finish(c, std::move(end)), 0.4);
}

void FwEffects::fadeOutElastic(UIContainerDisplayList& c, EndFunction end) {
    Look look = lookOf(c);
    if (!look) return end ? end() : void();
    beginHide(c);
    look->setY(0);
    DefaultMessageAnimation(false).play(look, finish(c, std::move(end)), 0.4);
}
