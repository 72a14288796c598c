/*
 * Drives the stack of information toasts through a simulated clock and checks when each toast
 * leaves, where it rests, what it shows and what its buttons do. Tests add toasts through the
 * fixture's helper or directly on the stack, move time on by milliseconds or frames, then read
 * back the toasts the stack still holds. Timing checks come in pairs, one just before a deadline
 * and one just after, so a change of a few milliseconds in the popup's delays fails here. The
 * stack is a shared instance, so each test relies on the set-up and on the order of its own calls.
 */
#include <gtest/gtest.h>

#include "ProductVariants.h"
#include "engine/scene/SceneLinks.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/InformationPopupTandrimo.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// Set-up installs the popup and then the product variant under the base popup's qualified name.
// Tests therefore talk to InformationPopup, while show events carry the name
// InformationPopupTandrimo.
class InformationPopupTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        InformationPopup::install();
        SystemDialogsWiring::informationPopup();
        ProductVariants::install(InformationPopup::QUALIFIED_NAME);
    }
    std::shared_ptr<InformationPopup> stack() { return InformationPopup::getInstance(); }
    void toast(const std::string& text, const std::string& kind = "", const std::string& user = "") {
        stack()->showInformationPopup(rt::Value(text), kind, user);
    }
    // The texts of the toasts, oldest first.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        // Toasts still waiting unseen are in this list too, so it tells what is queued, not what
        // is on screen.
        for (const auto& t : stack()->toasts()) out.push_back(textOf(t->getChildByName("txtInformationPopup")));
        return out;
    }
    void ms(double m) { run.advance(m); }
};

using Names = std::vector<std::string>;

TEST_F(InformationPopupTest, ToastsLeaveOldestFirstThreeThenTwoSecondsApart) {
    toast("one");
    EXPECT_TRUE(stack()->isVisible());
    ms(500);
    toast("two");
    toast("three");
    ms(2499);
    EXPECT_EQ(texts(), (Names{"one", "two", "three"}));
    ms(2);  // 3000 ms after the first
    EXPECT_EQ(texts(), (Names{"two", "three"}));
    // The clock now reads 4999 ms. "two" leaves at 5000, two seconds after "one", although it was
    // added at 500: the wait runs from the previous departure, not from a toast's own arrival.
    ms(1998);
    EXPECT_EQ(texts(), (Names{"two", "three"}));
    ms(2);
    EXPECT_EQ(texts(), (Names{"three"}));
    ms(2000);
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(stack()->isVisible());
    EXPECT_FALSE(stack()->MC);  // torn down with the last toast
    // The next toast builds the stack again and waits the full first time.
    toast("again");
    ms(2999);
    EXPECT_EQ(texts(), (Names{"again"}));
    ms(2);
    EXPECT_FALSE(stack()->isVisible());
}

TEST_F(InformationPopupTest, TheNewestRestsOnTheBaseLineAndAFourthWaitsUnseen) {
    for (const char* t : {"a", "b", "c", "d"}) toast(t);
    // Sixty frames make one second, enough for the slides to settle before exact positions are
    // compared.
    frames(60);
    auto all = stack()->toasts();
    ASSERT_EQ(all.size(), 4u);
    // Settled toasts stack upward by the height of their background, so the oldest of three sits
    // two heights above the base line.
    const double h = all[0]->getChildByName("bg")->height();
    EXPECT_DOUBLE_EQ(all[2]->y(), InformationPopup::BASE_Y);
    EXPECT_DOUBLE_EQ(all[1]->y(), InformationPopup::BASE_Y - h);
    EXPECT_DOUBLE_EQ(all[0]->y(), InformationPopup::BASE_Y - 2 * h);
    EXPECT_DOUBLE_EQ(all[3]->alpha(), 0);
    EXPECT_GT(all[3]->y(), InformationPopup::BASE_Y);
    ms(2000);  // 3000 ms in: "a" goes; "d" rises into the lowest slot with a 0.5 s fade
    frames(31);
    // The list is taken again because the indexes shift once "a" is gone: "d" moves from 3 to 2.
    all = stack()->toasts();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_DOUBLE_EQ(all[2]->y(), InformationPopup::BASE_Y);
    EXPECT_DOUBLE_EQ(all[2]->alpha(), 1);
    EXPECT_EQ(texts(), (Names{"b", "c", "d"}));
}

TEST_F(InformationPopupTest, APlayerWithoutExperienceGetsNoToastUnlessForced) {
    Framework::user().setRating(0);
    events.clear();
    toast("hidden");
    EXPECT_FALSE(stack()->isVisible());
    EXPECT_TRUE(events.empty());
    stack()->showInformationPopup(rt::Value("forced"), "", "", true);
    EXPECT_EQ(texts(), (Names{"forced"}));
    EXPECT_EQ(dialogEvents(), (Names{"DIALOG_SHOW_EVENT InformationPopupTandrimo"}));
    toast("second");  // joins without a new show event
    EXPECT_EQ(announced("DIALOG_SHOW_EVENT InformationPopupTandrimo"), 1);
    // The rating is still 0 and the second call was not forced, so its text is dropped and only
    // the forced toast is listed.
    EXPECT_EQ(texts(), (Names{"forced"}));
}

TEST_F(InformationPopupTest, ItIsReachedByItsShortNameThroughTheFramework) {
    stack();  // made at start, as the lobby does: the short name is known from then on
    Framework::applyDialogFunctionForInstance("InformationPopup", "showInformationPopup", {rt::Value("sent")});
    EXPECT_EQ(texts(), (Names{"sent"}));
    EXPECT_THROW(Framework::applyDialogFunctionForInstance("InformationPopup", "noSuchMethod"), std::invalid_argument);
}

TEST_F(InformationPopupTest, AToastClosedByItsButtonGoesAndTheOthersKeepLeaving) {
    for (const char* t : {"a", "b", "c"}) toast(t);
    ms(1000);
    auto middle = stack()->toasts()[1];
    click(middle->getChildByName("btnClosePopup"));
    EXPECT_EQ(texts(), (Names{"a", "c"}));
    // Closing "b" at 1000 ms leaves the running wait alone: "a" still goes at 3000 and "c" at
    // 5000.
    ms(1999);
    EXPECT_EQ(texts(), (Names{"a", "c"}));
    ms(2);
    EXPECT_EQ(texts(), (Names{"c"}));
    ms(2000);
    EXPECT_FALSE(stack()->isVisible());
}

TEST_F(InformationPopupTest, ThePointerOverTheStackHoldsItAndLeavingLetsTheOldestGo) {
    toast("a");
    toast("b");
    stack()->pointerOver();
    ms(10000);
    EXPECT_EQ(texts(), (Names{"a", "b"}));
    stack()->pointerOut();
    // Leaving starts a fresh two-second wait. The ten seconds under the pointer do not count
    // towards it, and the longer first wait of three seconds is not repeated.
    ms(1999);
    EXPECT_EQ(texts(), (Names{"a", "b"}));
    ms(2);
    EXPECT_EQ(texts(), (Names{"b"}));
}

// One table row per kind. A body click removes each toast except the return-to-game one, so every
// row starts with an empty stack.
TEST_F(InformationPopupTest, EachKindShowsItsPartsAndItsBodyDoesItsOwnThing) {
    std::vector<std::string> opened;
    InformationPopupTandrimo::openGiftCenter = [&](const std::string& tab) { opened.push_back(tab); };
    int lobbyCleared = 0;
    SceneLinks::get().lobbyHidePopupsAndMessages = [&] { ++lobbyCleared; };
    struct Case {
        const char* name;
        std::string text, kind;
        bool icon, photo, play;
        Names openedAfterBody;
    };
    const Case cases[] = {
        {"plain", "Sent!", "", false, false, false, {}},
        {"friend", "A gift from Ann", "photo", false, true, false, {"CollectGift"}},
        {"hidden profile", "This profile is hidden.", "photo", false, true, false, {}},
        {"item", "Boosters refilled", "coins", true, false, false, {}},
        {"return to game", "Your round goes on", "return_game", false, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        toast(c.text, c.kind, "77|fb");
        auto t = stack()->toasts().back();
        EXPECT_EQ(seen(t->getChildByName("typeItem")), c.icon);
        EXPECT_EQ(seen(t->getChildByName("photoUsers")), c.photo);
        EXPECT_EQ(seen(t->getChildByName("btnReturnGame")), c.play);
        EXPECT_FALSE(seen(t->getChildByName("btnRefillCoins")));
        if (c.icon) {
            // The item icon is a clip with one labelled frame per kind, and the kind string must
            // match a label exactly.
            auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(t->getChildByName("typeItem"));
            EXPECT_EQ(clip->currentFrameLabel(), c.kind);
        }
        size_t before = stack()->toasts().size();
        click(t->getChildByName("btnInfoPopup"));
        EXPECT_EQ(opened, c.openedAfterBody);
        // The body of a return-to-game toast does nothing; its button clears everything.
        EXPECT_EQ(stack()->toasts().size(), c.play ? before : before - 1);
        if (c.play) {
            EXPECT_EQ(textOf(t->getChildByName("txtReturnGame")), "PLAY!");
            click(t->getChildByName("btnReturnGame"));
            EXPECT_EQ(lobbyCleared, 1);
            EXPECT_FALSE(stack()->isVisible());
        }
    }
}

TEST_F(InformationPopupTest, TheScenesToastIsTheStack) {
    // The link is not assigned here, so it must already be filled by the time the test body runs.
    SceneLinks::get().showInformationPopup("Round already started");
    EXPECT_EQ(texts(), (Names{"Round already started"}));
}

TEST_F(InformationPopupTest, AStackOfThreeOverTheLobby) {
    toast("Your request was sent.");
    toast("Boosters successfully refilled!", "coins");
    toast("Ann sent you a gift of 500 credits.", "photo", "77|fb");
    // Movement and fades must be over before drawing, or the pixels would depend on the moment of
    // capture.
    frames(60);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "toast_stack"));
}

}  // namespace
