/*
 * Places a column of preview buttons at the right edge and slides the panels they call in and out.
 * initialize positions the buttons, hooks up their clicks and hands the winners button to
 * WinnersPanelSmall as its host. A click ends in selectPanel, which walks DIALOGS and passes each
 * panel it finds to showCalledDialog or hideCalledDialog. Those two share one pattern: input goes
 * off, the artwork moves for SLIDE_SECONDS, and input comes back when the move ends. The panels
 * come from the UIContainer registry; selectPanel creates none.
 */
#include "view/gui/game/slots/GamePanelsCallerTouch169.h"

#include <cmath>

#include "engine/display/DialogArt.h"
#include "engine/managers/MouseManager.h"
#include "model/common/Settings.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/gui/game/slots/WinnersPanel.h"
#include "view/gui/game/slots/WinnersPanelSmall.h"

namespace {
using rt::tween::Tweens;
using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// The panel made under that name, if any (this product makes none).
std::shared_ptr<UIContainerDisplayList> madePanel(const std::string& qualifiedName) {
    auto it = UIContainer::instances().find(qualifiedName);
    // An entry of another type casts to null, so callers treat it like a panel that was never
    // made.
    return it == UIContainer::instances().end() ? nullptr
                                                : std::dynamic_pointer_cast<UIContainerDisplayList>(it->second);
}

// The winners panel never sets its animationMovie: its look slides instead.
DisplayObjectPtr slidingPart(const UIContainerDisplayList& panel) {
    if (auto* winners = dynamic_cast<const WinnersPanel*>(&panel); winners && winners->animationMovie)
        return winners->animationMovie;
    // Can be null when the panel has no artwork; both callers then show or hide without a slide.
    return panel.MC.list;
}
}  // namespace

DisplayObjectPtr GamePanelsCallerTouch169::button(const std::string& name) const {
    return DialogArt::child(MC.list, name);
}

void GamePanelsCallerTouch169::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    GamePanelsCaller::initialize(mc, customSprite);
    if (!MC.list) return;
    updatePosition();
    // The click listeners live on this caller's own buttons, so a strong pointer in them would
    // form a cycle and keep the caller alive.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<GamePanelsCallerTouch169>(weak.lock()); };
    for (const auto& name : BUTTONS) {
        auto b = button(name);
        if (!b) continue;
        MouseManager::addDefaultMouseListenersForButton(b, {rt::vector::MouseEvent::CLICK});
        // Only two names get a click action; "chatPreview" has just the default button listeners.
        if (name == "winnersPanelPreview")
            b->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
                if (auto c = self()) c->selectPanel(WinnersPanel::QUALIFIED_NAME);
            });
        else if (name == "ballsHistoryPreview")
            b->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
                if (auto c = self()) c->ballsHistoryPreviewClick();
            });
    }
    // WinnersPanelSmall::initialize reads previewButton to find its parent, so the button must be
    // set before the preview is shown. A preview already up is hidden before its button changes.
    auto preview = WinnersPanelSmall::getInstance();
    if (preview->isVisible()) preview->hide();
    preview->previewButton = std::dynamic_pointer_cast<Container>(button("winnersPanelPreview"));
    preview->show();
}

// The preview sits on one of this caller's buttons, so it goes first. The registry lookup copes
// with a preview that was never made.
void GamePanelsCallerTouch169::hide(bool fromPopupManager) {
    auto it = UIContainer::instances().find(WinnersPanelSmall::QUALIFIED_NAME);
    if (it != UIContainer::instances().end() && it->second && it->second->isVisible()) it->second->hide();
    GamePanelsCaller::hide(fromPopupManager);
}

void GamePanelsCallerTouch169::updatePosition() {
    if (!MC.list) return;
    auto first = button(BUTTONS.front());
    if (!first) return;
    // The first button's width sets x for the whole column: in a lobby 1000 wide, a button 60 wide
    // and offsetX 4 give 936. Fractions are cut off. Without that first button nothing is moved.
    buttonsX = static_cast<int32_t>(std::trunc(Settings::LOBBY_WIDTH - first->width() - offsetX));
    for (const auto& name : BUTTONS)
        if (auto b = button(name)) {
            b->setX(buttonsX);
            if (auto* s = dynamic_cast<rt::vector::Sprite*>(b.get())) {
                s->setMouseEnabled(true);
                s->setButtonMode(true);
                s->setUseHandCursor(true);
            }
        }
}

// An empty name matches nothing in DIALOGS, so selectPanel takes the hide branch for each panel
// made.
void GamePanelsCallerTouch169::buttonClosePanelsClick() { selectPanel(""); }

void GamePanelsCallerTouch169::selectPanel(const std::string& qualifiedName) {
    if (!MC.list) return;
    for (const auto& name : DIALOGS) {
        auto panel = madePanel(name);
        if (!panel) continue;
        if (name == qualifiedName)
            showCalledDialog(panel);
        else
            hideCalledDialog(panel);
    }
}

void GamePanelsCallerTouch169::showCalledDialog(const std::shared_ptr<UIContainerDisplayList>& panel) {
    // Calling a panel that is already visible changes nothing, so a second click neither closes it
    // nor restarts its slide.
    if (!panel || panel->isVisible()) return;
    panel->show();
    auto movie = slidingPart(*panel);
    if (!isAnimatedRightPanels || !movie) return;
    panel->setCacheAsBitmap(true);
    panel->interactionTurnOff();
    // Read before setX below overwrites it, as this is where the slide ends.
    const double ownX = movie->x();
    Tweens::killTweensOf(movie.get());
    movie->setX(Settings::LOBBY_WIDTH);
    // The weak pointer lets the panel be destroyed during the slide; the last step then does
    // nothing.
    std::weak_ptr<UIContainer> weak = panel;
    Tweens::to(movie, SLIDE_SECONDS, TweenVars().x(ownX).withEase(rt::Easing::linear).then([weak] {
        if (auto p = weak.lock()) p->interactionTurnOn();
    }));
}

void GamePanelsCallerTouch169::hideCalledDialog(const std::shared_ptr<UIContainerDisplayList>& panel) {
    if (!panel || !panel->isVisible()) return;
    auto movie = slidingPart(*panel);
    if (!isAnimatedRightPanels || !movie) {
        panel->hide();
        return;
    }
    // The panel stays visible while it slides, so hide waits for the end of the tween; called
    // here, it would cut the slide short.
    panel->setCacheAsBitmap(true);
    panel->interactionTurnOff();
    std::weak_ptr<UIContainer> weak = panel;
    Tweens::to(movie, SLIDE_SECONDS, TweenVars().x(Settings::LOBBY_WIDTH).withEase(rt::Easing::linear).then([weak] {
        auto p = weak.lock();
        if (!p) return;
        p->hide();
        // Deaf no longer once it is gone: a later show that does not slide needs its input.
        p->interactionTurnOn();
    }));
}
