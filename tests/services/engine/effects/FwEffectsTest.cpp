/*
 * Plays popup and clip effects against a virtual clock and checks the state they leave behind. An
 * effect applied to a popup works on the look, the child named MC that exists once the popup has
 * been shown, and reports its end through a callback. While it runs, input is off and the popup is
 * cached as a bitmap; both are restored at the end. The tests therefore show a popup, apply an
 * effect, step frames and compare the look with the values recorded before the start. Move, Zoom
 * and the message ease are tried on plain sprites.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/effects/DefaultMessageAnimation.h"
#include "engine/effects/FwEffects.h"
#include "engine/effects/Move.h"
#include "engine/effects/Zoom.h"
#include "rt/time/Easing.h"
#include "support/PopupFixture.h"

namespace {

class FwEffectsTest : public PopupFixture {
protected:
    // A popup on screen without effects of its own, scaled by its row (0.7).
    std::shared_ptr<PopupE> popup() {
        // Registers the artwork once; later calls, such as those from the table loop, find the
        // class already there.
        if (!Framework::libraryClasses().getClassByName("Dialogs_dialog_WelcomeDialog"))
            artwork("Dialogs_dialog_WelcomeDialog");
        auto p = UIContainer::getInstance<PopupE>();
        // The popup's own show and hide effects would move the same look and switch input as well,
        // so they are removed before show() is called.
        p->onShowEffect.clear();
        p->onHideEffect.clear();
        p->doCastOnShow = false;
        p->show();
        return p;
    }
    rt::vector::DisplayObjectPtr look(const std::shared_ptr<PopupE>& p) { return p->dialogList->getChildByName("MC"); }
};

TEST_F(FwEffectsTest, ADialogWithoutALookEndsAtOnce) {
    auto p = UIContainer::getInstance<PopupE>();  // not shown: no look yet
    ASSERT_FALSE(p->MC);
    for (const auto& name : FwEffects::names()) {
        int ended = 0;
        // With no look to animate, the callback has to run inside the call itself: no frame passes
        // before the count is checked.
        FwEffects::applyEffect(name, *p, [&] { ++ended; });
        EXPECT_EQ(ended, 1) << name;
    }
    int ended = 0;
    // This popup does have a look, so it is the unknown name alone that makes the effect end at
    // once.
    FwEffects::applyEffect("NO_SUCH_EFFECT", *popup(), [&] { ++ended; });
    EXPECT_EQ(ended, 1);
}

TEST_F(FwEffectsTest, EveryEffectEndsInItsStatedStateWithInputBack) {
    const double H = Scene::height();
    struct End {
        const char* name;
        double alpha;
        bool visible;
        // NAN: the aligned value.
        double x, y, scaleX, scaleY;
    };
    // NAN marks a column that should keep the value measured before the effect. It never equals
    // itself, hence the std::isnan tests below instead of a comparison.
    const double A = NAN;
    const End cases[] = {
        {FwEffects::SIMPLE_FADE_IN, 1, true, A, A, A, A},
        {FwEffects::SIMPLE_FADE_OUT, 0, false, A, A, A, A},
        {FwEffects::FADE_IN_WITH_MOVE, 1, true, 0, 0, A, A},
        {FwEffects::FADE_OUT_WITH_MOVE, 1, true, 0, -20, A, A},
        {FwEffects::FADE_IN_WITH_ZOOM, 1, true, A, A, A, A},
        {FwEffects::FADE_OUT_WITH_ZOOM, 1, true, 427, 320, 0, 0},  // shrunk onto its centre
        {FwEffects::FADE_IN_WITH_MOVE_FROM_DOWN_TO_UP, 1, true, A, 0, A, A},
        {FwEffects::FADE_OUT_WITH_MOVE_FROM_UP_TO_DOWN, 1, true, A, H, A, A},
        {FwEffects::MOVE_FROM_DOWN_TO_UP, 1, true, A, A, A, A},
        {FwEffects::MOVE_FROM_UP_TO_DOWN, 1, true, A, H, A, A},
        {FwEffects::FADE_IN_ELASTIC, 1, true, A, 0, A, A},
        {FwEffects::FADE_OUT_ELASTIC, 0, true, A, 0, A, A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = popup();  // a fresh look: each show builds one
        auto mc = look(p);
        // Read before the effect starts, because the effect changes these properties of the look.
        const double x0 = p->mcX, y0 = p->mcY, s = p->getScale();
        ASSERT_DOUBLE_EQ(s, 0.7);
        int ended = 0;
        FwEffects::applyEffect(c.name, *p, [&] { ++ended; });
        EXPECT_FALSE(p->interactionTurnedOn());
        EXPECT_TRUE(p->cacheAsBitmap());
        EXPECT_TRUE(p->dialogList->visible());
        // Sixty frames outlast the effects in the table, and the exact count of one also catches a
        // callback that runs twice.
        frames(60);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(p->interactionTurnedOn());
        EXPECT_FALSE(p->cacheAsBitmap());
        EXPECT_NEAR(mc->alpha(), c.alpha, 1e-9);
        EXPECT_EQ(mc->visible(), c.visible);
        EXPECT_NEAR(mc->x(), std::isnan(c.x) ? x0 : c.x, 1e-6);
        EXPECT_NEAR(mc->y(), std::isnan(c.y) ? y0 : c.y, 1e-6);
        EXPECT_NEAR(mc->scaleX(), std::isnan(c.scaleX) ? s : c.scaleX, 1e-9);
        EXPECT_NEAR(mc->scaleY(), std::isnan(c.scaleY) ? s : c.scaleY, 1e-9);
        p->hide();
    }
}

TEST_F(FwEffectsTest, AShowEffectHoldsItsStartValuesForAFrameAndTouchesWaitForItsEnd) {
    auto p = popup();
    auto mc = look(p);
    // The fade-out leaves the look hidden, so the fade-in that follows has to make it visible
    // again as well as raise its alpha.
    FwEffects::simpleFadeOut(*p);
    frames(10);
    EXPECT_FALSE(mc->visible());
    FwEffects::simpleFadeIn(*p);
    EXPECT_DOUBLE_EQ(mc->alpha(), 0);  // drawn so until the tween begins on the next frame
    EXPECT_TRUE(p->dialogList->visible());
    frames(1);
    EXPECT_LT(mc->alpha(), 0.5);
    EXPECT_FALSE(p->interactionTurnedOn());
    frames(30);
    EXPECT_DOUBLE_EQ(mc->alpha(), 1);
    EXPECT_TRUE(mc->visible());
    EXPECT_TRUE(p->interactionTurnedOn());
}

TEST_F(FwEffectsTest, AnEffectStoppedByTheDroppedLookNeverEnds) {
    auto p = popup();
    int ended = 0;
    FwEffects::applyEffect(FwEffects::FADE_IN_WITH_ZOOM, *p, [&] { ++ended; });
    frames(3);
    // Holding the pointer keeps the old clip alive past hide(), so the missing callback proves
    // that the tweens were stopped, not that their target was destroyed.
    auto kept = look(p);  // someone still holds the old look
    p->hide();            // not persistent: the look is dropped and its tweens stopped
    frames(60);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(p->isVisible());
    p->show();  // the next show builds a new look; input comes back with its next effect
    FwEffects::simpleFadeIn(*p, [&] { ++ended; });
    frames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(p->interactionTurnedOn());
}

TEST_F(FwEffectsTest, MoveAndZoomDefaultsTakeFourTenthsOfASecond) {
    auto clip = std::make_shared<rt::vector::Sprite>();
    clip->graphics().beginFill(0xffffff);
    clip->graphics().drawRect(0, 0, 100, 50);
    list->addChild(clip);
    bool moved = false;
    Move().play(clip, [&](const rt::vector::DisplayObjectPtr&) { moved = true; });
    frames(1);
    EXPECT_NEAR(clip->y(), -20, 0.01);
    // One frame plus 300 ms is still short of the 400 ms default; the next 150 ms carry the clock
    // past it.
    run.advance(300);
    EXPECT_FALSE(moved);
    run.advance(150);
    EXPECT_TRUE(moved);
    EXPECT_DOUBLE_EQ(clip->x(), 0);
    EXPECT_DOUBLE_EQ(clip->y(), 0);

    bool zoomed = false;
    clip->setVisible(false);
    Zoom().play(clip, [&](const rt::vector::DisplayObjectPtr&) { zoomed = true; });
    frames(1);
    EXPECT_TRUE(clip->visible());
    EXPECT_NEAR(clip->scaleX(), 0.01, 0.01);
    // About the centre: the middle of the rectangle stays at (50, 25).
    EXPECT_NEAR(clip->x() + 50 * clip->scaleX(), 50, 1e-9);
    // At scale s the corner must sit at 50 * (1 - s), 25 * (1 - s): for s = 0.01 that is (49.5,
    // 24.75).
    EXPECT_NEAR(clip->y() + 25 * clip->scaleY(), 25, 1e-9);
    run.advance(450);
    EXPECT_TRUE(zoomed);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1);
    EXPECT_NEAR(clip->x(), 0, 1e-9);
}

TEST_F(FwEffectsTest, TheMessageEaseOvershootsInItsSecondThirdAndEndsOnOne) {
    using D = DefaultMessageAnimation;
    EXPECT_DOUBLE_EQ(D::defMessageEase(0), 0);
    EXPECT_NEAR(D::defMessageEase(1.0 / 3), 0.892, 1e-9);
    EXPECT_NEAR(D::defMessageEase(2.0 / 3), 0.988, 1e-9);
    EXPECT_DOUBLE_EQ(D::defMessageEase(1), 1);
    // Both start outside the range of the curve, so the first sample replaces them. The loop takes
    // steps of 1/900 up to 300/900, so top scans the second third of the ease and bottom the last
    // third.
    double top = 0, bottom = 2;
    for (int i = 0; i <= 300; ++i) {
        double t = i / 900.0;
        top = std::max(top, D::defMessageEase(1.0 / 3 + t));
        bottom = std::min(bottom, D::defMessageEase(2.0 / 3 + t));
    }
    EXPECT_NEAR(top, 1.045, 0.001);
    EXPECT_NEAR(bottom, 0.915, 0.001);
    EXPECT_FALSE(rt::Easing::find(D::EASE_NAME));  // registered by the first opening
    auto clip = std::make_shared<rt::vector::Sprite>();
    D(true).play(clip);
    EXPECT_TRUE(rt::Easing::find(D::EASE_NAME));
}

}  // namespace
