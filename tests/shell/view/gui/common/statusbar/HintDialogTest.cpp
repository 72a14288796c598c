/*
 * Drives the status bar's hint layer through showMessageHintDialog and checks the text, kind,
 * place, fade and lifetime of its bubble. The fixture builds the layer and a strip of named
 * sprites; a test hands one of these to the layer, moves time on with ms() and reads the bubble
 * back from the layer's display list. Text and kind outlive a request and are cleared by a hide,
 * so the looped cases end with hide() to start the next one from nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontAssets.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "engine/classes/Locale.h"
#include "model/game/slots/GameModel.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/TextField.h"
#include "support/DemoLibrary.h"
#include "support/PopupFixture.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "view/gui/common/statusbar/HintDialog.h"
#include "view/gui/common/statusbar/HintDialogTandrimo.h"
#include "wiring/CoreWiring.h"

namespace {

// The hint layer with the demo content's "StatusBar" library, the built-in
// texts and a strip of named buttons on the lobby's layer, as a bar would hold them.
class HintTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine->start();
        Settings::setSetting("PNAME", "tandrimo");
        FontAssets::init();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Locale::init();
        auto lib = testsupport::registerDemoLibrary("StatusBar");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a layer without its artwork.
        ASSERT_TRUE(lib->ok()) << lib->error();
        library = lib;
        CoreWiring::engines();
        GameFacade::initialize();
        // The variant must be installed before the first getInstance(), which is expected to hand
        // out the product's subclass rather than the base class.
        ProductVariants::install(HintDialog::QUALIFIED_NAME);
        hint = HintDialog::getInstance();
        strip = box("bar", "PRIMARY", 1, 0x2a0a4a, 0, 0, 854, 104);
        // The buttons of a bar across the top, and a tourney button lower down.
        button("btnSettings", 60, 20);
        button("btnCredits", 300, 20);
        button("btnTourney", 600, 300);
        button("somethingElse", 420, 20);
        button("questProgressIcon", 720, 20);
        // The collection's subjects, four in a row.
        auto row = std::make_shared<rt::vector::Sprite>();
        // The subjects all carry the same name, and the numbered holders around them differ. The
        // vector keeps them in slot order, so subjects[3] is the one in "slot3", at x = 40 + 3 *
        // 60 = 220.
        row->setName("subjects");
        strip->addChild(row);
        for (int i = 0; i < 4; ++i) {
            auto holder = std::make_shared<rt::vector::Sprite>();
            holder->setName("slot" + std::to_string(i));
            row->addChild(holder);
            auto subject = std::make_shared<rt::vector::Sprite>();
            subject->setName("collectionSubject");
            subject->graphics().beginFill(0x3f6fb8);
            subject->graphics().drawRect(0, 0, 40, 40);
            subject->setPosition(40 + i * 60, 400);
            holder->addChild(subject);
            subjects.push_back(subject);
        }
    }
    // Adds a 64 x 64 sprite to the strip and files it under its name, which is how ask() finds it
    // again.
    rt::vector::SpritePtr button(const std::string& name, double x, double y) {
        auto b = std::make_shared<rt::vector::Sprite>();
        b->setName(name);
        b->graphics().beginFill(0xffc83d);
        b->graphics().drawRect(0, 0, 64, 64);
        b->setPosition(x, y);
        strip->addChild(b);
        buttons[name] = b;
        return b;
    }
    // An unregistered name throws out of at() here, before the layer is asked. "Unknown" in the
    // tests therefore means a sprite that exists but has no hint of its own.
    void ask(const std::string& name) { hint->showMessageHintDialog(buttons.at(name)); }
    // Looks the bubble up afresh at each call, because a new request replaces the object; a
    // pointer kept across two requests would show the old one.
    rt::vector::DisplayObjectPtr bubble() const {
        auto* art = dynamic_cast<rt::vector::Container*>(hint->MC.list.get());
        return art ? art->getChildByName(HintDialog::BUBBLE_NAME) : nullptr;
    }
    // Returns -1 when the layer has no container, so that a missing layer is not mistaken for an
    // empty one.
    int bubbles() const {
        auto* art = dynamic_cast<rt::vector::Container*>(hint->MC.list.get());
        return art ? static_cast<int>(art->numChildren()) : -1;
    }
    // The placeholder makes a missing bubble or field show up as a readable mismatch instead of a
    // null dereference.
    std::string text() const {
        auto* b = dynamic_cast<rt::vector::Container*>(bubble().get());
        auto t = b ? std::dynamic_pointer_cast<rt::vector::TextField>(b->getChildByName("txtHintStatusBar")) : nullptr;
        return t ? t->text() : "<no bubble>";
    }
    // Bounds are measured in the space of the layer's list. The bubble is a direct child of that
    // list, so its x and y can be compared with them without conversion.
    rt::Rect boundsOf(const rt::vector::DisplayObjectPtr& o) const { return o->getBounds(hint->MC.list.get()); }
    void ms(double n) { run.advance(n); }

    rt::library::ArtworkLibraryPtr library;
    std::shared_ptr<HintDialog> hint;
    SceneElementPtr strip;
    std::map<std::string, rt::vector::SpritePtr> buttons;
    std::vector<rt::vector::SpritePtr> subjects;
};

TEST_F(HintTest, TheProductsLayerIsBuiltAtOnceTakesNoTapsAndShowsNothingAtFirst) {
    EXPECT_TRUE(std::dynamic_pointer_cast<HintDialogTandrimo>(hint));
    EXPECT_EQ(hint->INSTANCE_NAME, "HintDialog");
    EXPECT_TRUE(hint->MC.list) << "persistent: built at construction";
    EXPECT_FALSE(hint->isVisible());
    // With both flags off the layer lets neither itself nor its children take the pointer, though
    // it lies over the buttons it explains.
    EXPECT_FALSE(hint->dialogList->mouseEnabled());
    EXPECT_FALSE(hint->dialogList->mouseChildren());
}

// The bubble's kind and place: below the button, centred on it; "Up" with its
// foot level with the button's top.
TEST_F(HintTest, EachButtonGetsItsTextInItsBubbleBelowOrOverTheButton) {
    struct Case {
        const char* button;
        const char* text;
        const char* kind;
        double width;  // the bubble's
        bool over;
    };
    const Case cases[] = {
        {"btnSettings", "Settings", "_small", 170, false},
        {"btnTourney", "COMING SOON", "Up", 240, true},
        {"btnCredits", "Buy credits", "", 240, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The kind would carry over from the case before without the hide at the loop's end:
        // credits, which brings no kind of its own, would come up as "Up" after the tourney
        // button.
        ask(c.button);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->typeDialogPrefix(), c.kind);
        ASSERT_TRUE(bubble());
        EXPECT_EQ(text(), c.text);
        EXPECT_DOUBLE_EQ(bubble()->alpha(), 0) << "it comes in after 0.2 s";
        // 450 ms covers the 0.2 s wait and the fade, and stays well below the three seconds after
        // which the hint goes away.
        ms(450);
        EXPECT_DOUBLE_EQ(bubble()->alpha(), 1);
        const rt::Rect b = boundsOf(buttons.at(c.button));
        EXPECT_DOUBLE_EQ(bubble()->width(), c.width);
        // For a button 64 wide in the list's space, the small bubble starts (64 - 170) / 2 = -53
        // from the button's left edge and the wide one (64 - 240) / 2 = -88.
        EXPECT_DOUBLE_EQ(bubble()->x(), b.x + (b.width - c.width) / 2);
        EXPECT_DOUBLE_EQ(bubble()->y(), c.over ? b.y : b.y + b.height);
        // The drawn bounds are checked besides y, since the "Up" bubble has its origin at its
        // foot: y equals the button's top while the drawing extends upwards from there. Half a
        // pixel is allowed for rounding.
        const rt::Rect shown = boundsOf(bubble());
        if (c.over)
            EXPECT_LE(shown.y + shown.height, b.y + 0.5) << "drawn above the button";
        else
            EXPECT_GE(shown.y, b.y + b.height - 0.5) << "drawn below the button";
        hint->hide();
        EXPECT_FALSE(hint->isVisible());
        EXPECT_FALSE(hint->messageTxt);
    }
}

// The first request finds no earlier text and shows nothing. The later ones find the settings text
// and the small kind still set, and take over whatever the new button does not replace.
TEST_F(HintTest, AnUnknownNameKeepsTheHintAndKindOfTheRequestBeforeUntilAHide) {
    ask("somethingElse");
    EXPECT_FALSE(hint->isVisible()) << "after a hide there is nothing to show";
    ask("btnSettings");
    ms(1000);
    ask("somethingElse");
    EXPECT_EQ(text(), "Settings");
    EXPECT_EQ(bubbles(), 1) << "the new bubble replaced the old";
    ms(450);
    const rt::Rect b = boundsOf(buttons.at("somethingElse"));
    EXPECT_DOUBLE_EQ(bubble()->x(), b.x + (b.width - 170) / 2) << "at the new button";
    // The kind is carried over: credits in the small bubble.
    ask("btnCredits");
    EXPECT_EQ(text(), "Buy credits");
    EXPECT_EQ(hint->typeDialogPrefix(), "_small");
    EXPECT_DOUBLE_EQ(bubble()->width(), 170);
}

TEST_F(HintTest, TheQuestIconShowsTheCallersTextAsItStands) {
    // The text has to be set before the request, and again after a hide, because the hide clears
    // it. It begins like a token on purpose of the check that it is written unchanged.
    hint->messageTxt = "credits_hint: 3 of 5";
    ask("questProgressIcon");
    EXPECT_TRUE(hint->ifTxtMessage);
    EXPECT_EQ(text(), "credits_hint: 3 of 5") << "no token look-up";
    hint->hide();
    ask("questProgressIcon");
    EXPECT_FALSE(hint->isVisible()) << "without a text of the caller nothing shows";
}

TEST_F(HintTest, EveryRequestRestartsTheThreeSeconds) {
    ask("btnSettings");
    ms(2000);
    ask("btnCredits");
    // The sums decide the case: 2000 + 2500 = 4500 ms would be past a timer started by the first
    // request, while the second has 500 ms left. The next 600 ms bring it to 3100 and end it.
    ms(2500);
    EXPECT_TRUE(hint->isVisible()) << "4.5 s after the first, 2.5 s after the second";
    ms(600);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(hint->hideTimerRunning());
    EXPECT_EQ(hint->typeDialogPrefix(), "");
}

TEST_F(HintTest, ACollectionSubjectGoesOverForOneCardOrPastTheThirdOfSeveral) {
    struct Case {
        int cards;
        int subject;
        const char* kind;
    };
    // Subjects count from 0 and the cards' keys from 1. Index 3 gives "Up" with four cards but no
    // kind with two, so both the number of cards and the index matter.
    const Case cases[] = {{1, 0, "Up"}, {2, 3, ""}, {4, 2, ""}, {4, 3, "Up"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, subject " + std::to_string(c.subject));
        rt::Value cards = rt::Value::object();
        for (int i = 0; i < c.cards; ++i) cards.set(std::to_string(i + 1), rt::Value::object());
        GameFacade::model()->cards = cards;
        // No time passes in this loop: text and kind are set by the request itself, and only the
        // fade needs the clock.
        hint->showMessageHintDialog(subjects[c.subject]);
        EXPECT_EQ(text(), "Collect the whole set");
        EXPECT_EQ(hint->typeDialogPrefix(), c.kind);
        hint->hide();
    }
}

TEST_F(HintTest, AHintOnScreen) {
    ask("btnSettings");
    // The picture is taken at 500 ms, when the fade is over and the three-second timer has not yet
    // run out.
    ms(500);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "status_hint_small"));
    hint->hide();
    ask("btnTourney");
    ms(500);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "status_hint_up"));
}

}  // namespace
