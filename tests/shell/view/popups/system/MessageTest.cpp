/*
 * Drives the shared message box through its static show calls and checks the display objects that
 * result: which form and buttons are seen, what the labels read, which callback a click runs and
 * when the box hides. The fixture wires the box and installs its product variant before a test
 * body runs. The box is one shared instance, so texts, callbacks and visibility carry over from
 * one show to the next within a test, and several tests depend on that order. The later tests
 * reach the box through other modules' service links and compare both forms with reference images.
 */
#include <gtest/gtest.h>

#include "ProductVariants.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/social/SocialLinks.h"
#include "model/common/TimeBonusLinks.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/MessageTandrimo.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

class MessageTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        SystemDialogsWiring::message();
        // Done before a test body first asks for the box; the first test expects that call to
        // yield a MessageTandrimo rather than a plain Message.
        ProductVariants::install(Message::QUALIFIED_NAME);
    }
    std::shared_ptr<Message> box() { return Message::getInstance(); }
    rt::vector::DisplayObjectPtr part(const char* form, const char* name) { return box()->part(form, name); }
    std::string text(const char* form, const char* name) { return textOf(part(form, name)); }
    // Lists the seen buttons of both forms, the simple form first and then in the order of the
    // inner list, so expected lists have to use that order. The names carry no form: a button seen
    // in both would appear twice. Because btnClose is looked for as well, an expected list without
    // it also proves that no close button is showing.
    std::vector<std::string> seenButtons() {
        std::vector<std::string> out;
        for (const char* f : {Message::SIMPLE, Message::YES_NO})
            for (const char* b :
                 {"buttonOk", "buttonYesGreen", "buttonNoBlue", "buttonYesBlue", "buttonNoGreen", "btnClose"})
                if (seen(part(f, b))) out.push_back(b);
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(MessageTest, TheProductVariantSitsAboveEverythingAndIsBuiltAtOnce) {
    auto b = box();
    ASSERT_TRUE(std::dynamic_pointer_cast<MessageTandrimo>(b));
    EXPECT_EQ(b->dialogList->name(), "dialog_view.popups.system::Message");
    EXPECT_EQ(b->dialogList->sceneName(), "OVERALL");
    EXPECT_EQ(b->dialogList->index(), 9);
    EXPECT_TRUE(b->MC.list);  // persistent: built on construction
    EXPECT_FALSE(b->isVisible());
    // The modal sprite is already a child of the dialog while the box is still hidden.
    EXPECT_TRUE(b->dialogList->getChildByName(UIContainerDisplayList::MODAL_SPRITE));
}

// One show call and what it must leave on screen. The flag and the yes and no labels reach the
// question form, okLabel reaches the simple one; a row leaves the fields of the other form empty.
struct FormCase {
    const char* name;
    bool yesNo;
    bool flag;
    std::string yesLabel, noLabel, okLabel;
    Names buttons;
    std::string yes, no, ok;  // the labels shown
};

TEST_F(MessageTest, EachFormShowsItsLabelsAndTheButtonsOfItsColourFlag) {
    // The rows run in order against the same box, so a row also proves that the labels before it
    // are gone: "TRY AGAIN" is followed by an empty okLabel that must read "OK", and "BUY" and
    // "SKIP" by empty labels that must read "YES" and "NO". Labels are looked up as tokens, as
    // "try_again" shows, and a text such as "BUY" appears as given.
    const FormCase cases[] = {
        {"ok default label", false, true, "", "", "ok", {"buttonOk"}, "", "", "OK"},
        {"ok own label", false, true, "", "", "try_again", {"buttonOk"}, "", "", "TRY AGAIN"},
        {"ok label back to default", false, true, "", "", "", {"buttonOk"}, "", "", "OK"},
        {"question, system colours", true, true, "", "", "", {"buttonYesGreen", "buttonNoBlue"}, "YES", "NO", ""},
        {"question, other colours", true, false, "", "", "", {"buttonYesBlue", "buttonNoGreen"}, "YES", "NO", ""},
        {"question with labels", true, true, "BUY", "SKIP", "", {"buttonYesGreen", "buttonNoBlue"}, "BUY", "SKIP", ""},
        {"question after labels", true, false, "", "", "", {"buttonYesBlue", "buttonNoGreen"}, "YES", "NO", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.yesNo)
            Message::showMessageYesNo("Sure?", "Question", nullptr, nullptr, c.flag, c.yesLabel, c.noLabel);
        else
            Message::showMessage("Done.", "Note", nullptr, nullptr, c.okLabel);
        EXPECT_TRUE(box()->isVisible());
        EXPECT_EQ(seenButtons(), c.buttons);
        const char* form = c.yesNo ? Message::YES_NO : Message::SIMPLE;
        const char* other = c.yesNo ? Message::SIMPLE : Message::YES_NO;
        EXPECT_TRUE(seen(box()->form(form)));
        // Changing from one form to the other must take the earlier one off the screen, which the
        // step from the third row to the fourth exercises.
        EXPECT_FALSE(seen(box()->form(other)));
        EXPECT_TRUE(seen(part(form, "txtTitle")));
        EXPECT_EQ(text(form, "txtTitle"), c.yesNo ? "Question" : "Note");
        EXPECT_EQ(text(form, "txtBasic"), c.yesNo ? "Sure?" : "Done.");
        if (c.yesNo) {
            EXPECT_EQ(text(form, "yesText"), c.yes);
            EXPECT_EQ(text(form, "noText"), c.no);
        } else {
            EXPECT_EQ(text(form, "okText"), c.ok);
        }
        // Labels let touches through to the buttons beneath.
        for (const char* label : {"okText", "yesText", "noText"})
            if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(part(form, label).get())) {
                // Reached for labels the current form holds as interactive objects; a null part
                // gives a null cast and is passed over.
                EXPECT_FALSE(io->mouseEnabled()) << label;
            }
    }
}

TEST_F(MessageTest, AnEmptyTitleIsTheTokenMessageAndALiteralTitleStaysAsGiven) {
    Message::showMessage("Body");
    EXPECT_EQ(text(Message::SIMPLE, "txtTitle"), "Message");
    Message::showMessageYesNo("Body");
    EXPECT_EQ(text(Message::YES_NO, "txtTitle"), "Message");
    Message::showMessage("Body", "no_such_token");
    EXPECT_EQ(text(Message::SIMPLE, "txtTitle"), "no_such_token");
    // The title is looked up again at the next show, so the same empty title now gives the German
    // word without the box being rebuilt.
    Settings::setSetting("LANGUAGE", "de");
    Message::showMessage("Body");
    EXPECT_EQ(text(Message::SIMPLE, "txtTitle"), "Nachricht");
}

TEST_F(MessageTest, AnswersRunOnlyTheLatestMessagesCallbackAndThenHide) {
    std::vector<std::string> ran;
    Message::showMessageYesNo(
        "First?", "", [&] { ran.push_back("yes1"); }, [&] { ran.push_back("no1"); });
    // Shown while the question is still unanswered. It replaces both callbacks, so neither "yes1"
    // nor "no1" may run from here on.
    Message::showMessage(
        "Second", "", [&] { ran.push_back("ok2"); }, [&] { ran.push_back("no2"); });
    EXPECT_EQ(seenButtons(), (Names{"buttonOk"}));
    click(part(Message::SIMPLE, "buttonOk"));
    EXPECT_EQ(ran, (Names{"ok2"}));
    EXPECT_FALSE(box()->isVisible());
    // An answer also releases the callbacks, so what they captured isn't held until the next
    // message.
    EXPECT_FALSE(box()->hasCallbacks());

    struct Case {
        const char* button;
        bool flag;
        const char* ran;
    };
    // The flag decides which colour means yes: with true it is green and no is blue, with false
    // the two swap. Each button name therefore exists for the user under one flag value.
    for (const Case& c : {Case{"buttonYesGreen", true, "yes"}, Case{"buttonNoBlue", true, "no"},
                          Case{"buttonYesBlue", false, "yes"}, Case{"buttonNoGreen", false, "no"}}) {
        ran.clear();
        Message::showMessageYesNo(
            "Q", "", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }, c.flag);
        click(part(Message::YES_NO, c.button));
        EXPECT_EQ(ran, (Names{c.ran})) << c.button;
        EXPECT_FALSE(box()->isVisible());
    }
}

TEST_F(MessageTest, AMessageShownFromAnAnswersCallbackStaysOnScreen) {
    bool secondAnswered = false;
    // The callback shows a new message from inside the click on the old one. If the hide that ends
    // the first answer took effect after the callback, it would take the new message off the
    // screen as well.
    Message::showMessageYesNo("Retry?", "",
                              [&] { Message::showMessage("Still failing", "", [&] { secondAnswered = true; }); });
    click(part(Message::YES_NO, "buttonYesGreen"));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(seen(box()->form(Message::SIMPLE)));
    EXPECT_EQ(text(Message::SIMPLE, "txtBasic"), "Still failing");
    click(part(Message::SIMPLE, "buttonOk"));
    EXPECT_TRUE(secondAnswered);
    EXPECT_FALSE(box()->isVisible());
}

TEST_F(MessageTest, AHideFromOutsideRunsNothingAndAShowBringsTheLastFormBack) {
    bool ran = false;
    Message::showMessageYesNo(
        "Keep?", "Title", [&] { ran = true; }, [&] { ran = true; }, false);
    // A hide is not an answer: it drops both callbacks without running them but leaves the form,
    // its texts and its colours in place for the next show().
    box()->hide();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(ran);
    box()->show();
    EXPECT_TRUE(seen(box()->form(Message::YES_NO)));
    EXPECT_EQ(seenButtons(), (Names{"buttonYesBlue", "buttonNoGreen"}));
    EXPECT_EQ(text(Message::YES_NO, "txtBasic"), "Keep?");
    // The restored question still closes on a click, but its callbacks went with the hide, so
    // nothing runs.
    click(part(Message::YES_NO, "buttonYesBlue"));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(box()->isVisible());
}

TEST_F(MessageTest, ShowingAndHidingAreAnnouncedAndTheTextsFadeIn) {
    // Drops whatever was recorded before the test body, so that the exact list below holds just
    // these two shows.
    events.clear();
    Message::showMessageYesNo("Q");
    Message::showMessage("Again");  // in place: announced again, never hidden between
    EXPECT_EQ(dialogEvents(), (Names{"DIALOG_SHOW_EVENT MessageTandrimo", "DIALOG_SHOW_EVENT MessageTandrimo"}));
    auto title = part(Message::YES_NO, "txtTitle");
    // This title belongs to the question form, which the second message has already replaced. Its
    // fade goes on all the same, from 0 right after the show to 1 within 30 frames.
    EXPECT_DOUBLE_EQ(title->alpha(), 0);
    frames(30);
    EXPECT_DOUBLE_EQ(title->alpha(), 1);
    click(part(Message::SIMPLE, "buttonOk"));
    // Two shows in place are matched by a single hide.
    EXPECT_EQ(announced("DIALOG_HIDE_EVENT MessageTandrimo"), 1);
}

TEST_F(MessageTest, TheBackgroundIsTheStageWidthUpToTheWideDesignWidth) {
    Message::showMessage("Wide");
    auto bg = std::dynamic_pointer_cast<rt::vector::Container>(box()->MC.list)->getChildByName("bg");
    // The background stays centred on a width of 640: at 854 its x is (640 - 854) / 2 = -107, at
    // 427 it is 106.5.
    const double first = 640, firstX = 0;
    struct Case {
        double scale, width;
    };
    // The expected width is 854 divided by the scale, up to a limit: scale 2 gives 427, while 0.5
    // would give 1708 and stops at Scene::WIDTH_169.
    for (const Case& c : {Case{1, 854}, Case{0.5, Scene::WIDTH_169}, Case{2, 427}}) {
        Scene::setScaleFactor(c.scale);
        // The message is already showing, so the background has to follow the resize event without
        // a new show.
        EventDispatcherFW::dispatchEventWith("resize");
        EXPECT_DOUBLE_EQ(bg->width(), c.width) << c.scale;
        EXPECT_DOUBLE_EQ(bg->x(), firstX + (first - c.width) / 2) << c.scale;
    }
}

TEST_F(MessageTest, TheSeamsThatWaitedForTheBoxShowIt) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* form;
        std::string body;
    };
    bool yes = false;
    const Case cases[] = {
        {"spin", [] { SpinServices::get().showMessage("spin text", "T"); }, Message::SIMPLE, "spin text"},
        {"tournament", [] { TournamentServices::get().showMessage("tour text", ""); }, Message::SIMPLE, "tour text"},
        {"social", [] { SocialLinks::get().showMessage("social text"); }, Message::SIMPLE, "social text"},
        {"server", [] { ServerUiLinks::get().showMessage("server text", ""); }, Message::SIMPLE, "server text"},
        {"bonus", [] { TimeBonusLinks::showMessage("bonus text", "", "try_again"); }, Message::SIMPLE, "bonus text"},
        {"open machine",
         [&] {
             // Just the text and the yes callback are set. The colours stay at the defaults of
             // YesNo, which the click on the green button at the end of the test relies on.
             SlotOpenServices::YesNo q;
             q.message = "open text";
             q.onYes = [&] { yes = true; };
             SlotOpenServices::get().showMessageYesNo(q);
         },
         Message::YES_NO, "open text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden before each call, so that a visible box proves this row's call and not the one
        // before.
        box()->hide();
        c.call();
        EXPECT_TRUE(ServerUiLinks::get().messageVisible());
        EXPECT_EQ(text(c.form, "txtBasic"), c.body);
    }
    // The bonus row was the last to write to the simple form; the row after it used the question
    // form, so the label is still there to be read.
    EXPECT_EQ(text(Message::SIMPLE, "okText"), "TRY AGAIN") << "bonus";
    click(part(Message::YES_NO, "buttonNoGreen"));  // systemColors false: the green one is No
    EXPECT_FALSE(yes);
}

TEST_F(MessageTest, TheTwoFormsOverTheLobby) {
    Message::showMessage("Your daily gift of 5000 credits has been added to your balance.", "");
    // Thirty frames let the texts finish fading in; an earlier picture would catch them half
    // transparent.
    frames(30);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "message_ok"));
    Message::showMessageYesNo("Leave this slot and go back to the lobby?", "Leave slot", nullptr, nullptr, true);
    frames(30);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "message_yes_no"));
}

}  // namespace
