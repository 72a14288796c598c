// The room chat panel, made through the dialog base's maker (the product's
// getInstance gives none), against the test server's chat endpoint with the
// demo content's "Chat" art; every control tapped where it stands through the
// input router.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProductVariants.h"
#include "engine/classes/Locale.h"
#include "engine/managers/ChatManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/sound/SoundManager.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/vector/Stage.h"
#include "support/ReferenceImage.h"
#include "view/gui/game/ChatFixture.h"
#include "view/gui/game/slots/ChatDialog.h"
#include "view/popups/common/ChatBlackList.h"
#include "view/popups/system/Message.h"
#include "wiring/SystemDialogsWiring.h"

using rt::Value;
using rt::vector::DisplayObjectPtr;

namespace {

// Drives the room chat panel through the input router and checks its state, the requests the test
// server received and some reference pictures. A test first sets the player's fields, the smile
// dictionary and the server's messages, then calls shown(), which makes the panel and waits until
// the requests of the show are answered. After that, taps and keys cause posts, chatPosted() runs
// the virtual clock until they have arrived, and at() or named() find the objects to check. Time
// moves when a helper runs it, so a check placed straight after tapNow() sees the state before the
// reply.
class ChatDialogTest : public ChatFixture {
protected:
    // The setting 2 lies below the fixture player's level 3, so polling is on unless a test lowers
    // the level. The click sound and the Message dialog are prepared because the nick tap is
    // checked by its sound and the report by the dialog it opens.
    void SetUp() override {
        ChatFixture::SetUp();
        Settings::MOBILE = false;
        Settings::setSetting("CHAT_ALLOWED_FROM_LEVEL", 2);
        sound->loaded(SoundManager::COLLECTION_SOUNDS, {"click"});
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
    }

    // Returns with no request in flight: settle() lets the show run and drained() waits for the
    // replies, so a test counts posts from a known start. What the first poll should bring must be
    // on the server before this call.
    std::shared_ptr<ChatDialog> shown() {
        auto d = UIContainer::getInstance<ChatDialog>();
        d->show();
        settle();
        drained();
        return d;
    }
    // Walks down one name per round: for "a/b" the first round looks up "a" and moves `from` to 2,
    // the second finds no slash and returns the child "b". A missing name, or a parent that is no
    // container, gives null.
    DisplayObjectPtr at(const std::shared_ptr<ChatDialog>& d, const std::string& path) {
        DisplayObjectPtr found = d->MC.list;
        size_t from = 0;
        while (found) {
            auto* c = dynamic_cast<rt::vector::Container*>(found.get());
            if (!c) return nullptr;
            const size_t slash = path.find('/', from);
            found = c->getChildByName(path.substr(from, slash == std::string::npos ? slash : slash - from));
            if (slash == std::string::npos) return found;
            from = slash + 1;
        }
        return nullptr;
    }
    // The first object under `root` whose name starts with the text.
    static DisplayObjectPtr named(const DisplayObjectPtr& root, const std::string& prefix) {
        auto* c = dynamic_cast<rt::vector::Container*>(root.get());
        if (!c) return nullptr;
        for (int i = 0; i < c->numChildren(); ++i) {
            auto kid = c->getChildAt(i);
            // rfind with position 0 can match at the very start alone, which makes it a prefix
            // test. The child is tested before its own children and before its later siblings, so
            // the first match in depth-first order wins.
            if (kid->name().rfind(prefix, 0) == 0) return kid;
            if (auto deeper = named(kid, prefix)) return deeper;
        }
        return nullptr;
    }
    // A tap on the panel's bare ground, between the message area and the overlays' place.
    void tapGround(const std::shared_ptr<ChatDialog>& d) {
        const rt::Point p = d->MC.list->localToGlobal(rt::Point(635, 200));
        engine->input().mouseMove(p.x, p.y);
        engine->input().mouseDown(p.x, p.y);
        engine->input().mouseUp(p.x, p.y);
        settle();
    }
    // A tap whose answers have not come yet: nothing runs the clock after it.
    void tapNow(const DisplayObjectPtr& o) {
        ASSERT_TRUE(o && seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // A press held for a frame, as a kinetic list needs to take it for a tap.
    void press(const DisplayObjectPtr& o) {
        ASSERT_TRUE(o && seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        // tapNow() has no frames here, so its press and release fall in the same instant of the
        // virtual clock.
        frames(2);
        engine->input().mouseUp(x, y);
        settle();
    }
    // Types into the input line as a player does: a tap on it, then the keys.
    void type(const std::shared_ptr<ChatDialog>& d, const std::string& text) {
        // The tap gives the line the focus and takes the prompt away. Text typed earlier stays, so
        // a second call appends to it.
        tap(d->input());
        list->textInput(text);
    }
    void enterKey() {
        // 13 is the Enter key code. The release is dispatched on the stage and not on the line, so
        // whether the line has the focus is for the panel to find out.
        rt::KeyboardEvent up(rt::KeyboardEvent::KEY_UP, 13, 13, false, false, false);
        engine->stage().dispatchEvent(up);  // what the window's key release gives the stage
        settle();
    }
    // Another player's line on the server, and the panel's next poll.
    void messageFrom(const std::string& eid, const std::string& nick, const std::string& text) {
        chat->addMessage(eid, nick, text);
    }
    void nextPoll() {
        // The count is taken before the clock moves, so the wait asks for one poll more than there
        // were, whatever number the test had reached.
        const size_t polls = posts("getMessages").size();
        run.advance(ChatManager::UPDATE_INTERVAL);
        chatPosted("getMessages", polls + 1);
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& p : posts("saveMessage")) out.push_back(p.get("message").toString());
        return out;
    }
    size_t shownMessages(const std::shared_ptr<ChatDialog>& d) const {
        size_t n = 0;
        // Entries marked Removed can still be in the engine's list, so its size alone could count
        // too many.
        for (const auto& e : d->engine()->messages())
            if (e.status != ChatEngine::Status::Removed) ++n;
        return n;
    }
};

// The wait in drained() comes before the look at the posts, because a request started by the
// making alone would have reached the server by then.
TEST_F(ChatDialogTest, TheBaseMakesThePanelWhileTheProductGetsNone) {
    EXPECT_EQ(ChatDialog::getInstance(), nullptr);
    auto d = UIContainer::getInstance<ChatDialog>();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->isVisible());
    drained();
    EXPECT_TRUE(chat->posts().empty()) << "nothing is sent before a show";
}

// Follows one panel over two shows. The lines are two polled, one typed and one with the long
// nick, 4 in all, so the own message is not doubled by the next poll. The polls are one at the
// show and one from nextPoll(), still 2 after hiding, then 3 after the second show.
TEST_F(ChatDialogTest, EveryShowSendsAuthAndTheFontAndStartsEmptyThenShowsThePolledMessages) {
    Framework::user().set("chatFont", 1);
    auto smile = rt::library::ClassRegistry::get("Chat_smile_happy");
    ASSERT_TRUE(smile);
    ChatDialog::smilesDictionary() = {
        {":)", ChatEngine::Smile{[smile] { return smile->create().object; }, "smile_happy"}}};
    messageFrom("200|fb", "Kim", "Hello room!");
    messageFrom("201|fb", "Lou", "Good luck everyone");
    auto d = shown();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(posts("auth").size(), 1u);
    EXPECT_EQ(posts("auth")[0].get("nickName").toString(), "Robin");
    EXPECT_EQ(api->calls("game", "setChatFont").size(), 1u);
    EXPECT_EQ(posts("getMessages").size(), 1u);
    EXPECT_EQ(shownMessages(d), 2u);
    EXPECT_EQ(textOf(d->input()), "Type to chat...");
    EXPECT_FALSE(d->settingsPopup()->visible());
    EXPECT_FALSE(d->shortCuts()->visible());
    EXPECT_FALSE(d->smiles()->visible());
    EXPECT_FALSE(d->userActions()->visible());
    EXPECT_FALSE(at(d, "buttonShortCutsDis")->visible());

    type(d, "Hi all :) good luck");
    enterKey();
    chatPosted("saveMessage", 1);
    messageFrom("202|fb", "A very very long nick name of a player who talks a lot", "Bingo soon?");
    nextPoll();
    EXPECT_EQ(shownMessages(d), 4u);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "chat_panel"));

    d->hide();
    drained();
    EXPECT_FALSE(ChatManager::hasPendingPoll()) << "hidden: no polling";
    run.advance(ChatManager::UPDATE_INTERVAL * 3);
    drained();
    EXPECT_EQ(posts("getMessages").size(), 2u);

    d->show();
    // Checked before the clock runs, because the first poll of the new show asks the server again
    // and could fill the area.
    EXPECT_TRUE(d->engine()->messages().empty()) << "a new show starts with an empty message area";
    drained();
    EXPECT_EQ(posts("auth").size(), 2u);
    EXPECT_EQ(api->calls("game", "setChatFont").size(), 2u);
    EXPECT_EQ(posts("getMessages").size(), 3u);
}

TEST_F(ChatDialogTest, MessagesWhileHiddenAreDropped) {
    auto d = shown();
    d->hide();
    // The server holds no message here, so a line seen after the next show could come from this
    // event alone. The payload maps the message id, 5, to its record.
    EventDispatcherFW::dispatchEventWith(
        FwEventType::ADD_MESSAGE_TO_CHAT,
        Value::object(
            {{"5", Value::object({{"id", 5}, {"idExternal", "200|fb"}, {"nickName", "Kim"}, {"message", "x"}})}}));
    d->show();
    settle();
    EXPECT_TRUE(d->engine()->messages().empty());
}

// Level 1 is under the setting of 2, so neither the show nor two further intervals bring a
// getMessages post. Sending is not tied to that level: the reply fills the area with Kim's line
// and the own one, hence 2.
TEST_F(ChatDialogTest, BelowTheLevelSettingNothingPollsYetTheOwnMessageIsShown) {
    Framework::user().set("level", 1);
    messageFrom("200|fb", "Kim", "Anyone here?");
    auto d = shown();
    EXPECT_TRUE(posts("getMessages").empty());
    EXPECT_FALSE(ChatManager::hasPendingPoll());
    type(d, "Me!");
    tap(at(d, "buttonSend"));
    chatPosted("saveMessage", 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Me!"}));
    // The reply to the own message brings the lines after "lmID" 0, the own one among them.
    EXPECT_EQ(shownMessages(d), 2u);
    run.advance(ChatManager::UPDATE_INTERVAL * 2);
    drained();
    EXPECT_TRUE(posts("getMessages").empty());
}

// Takes the input line through its states: four blanks count as empty and are not sent, typed text
// survives the loss of the focus, and an empty line left by a tap elsewhere gets its prompt back.
TEST_F(ChatDialogTest, EnterOnBlanksSendsNothingAndBringsThePromptBack) {
    auto d = shown();
    type(d, "    ");
    EXPECT_EQ(textOf(d->input()), "    ") << "the prompt left at the tap";
    enterKey();
    drained();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(textOf(d->input()), "Type to chat...");
    EXPECT_EQ(list->focus(), nullptr) << "the focus went to the stage";

    // Enter while the line has no focus sends nothing either.
    type(d, "typed");
    // Taking the focus away by hand leaves "typed" in the line; the next type() adds " there"
    // behind it, and one message "typed there" is sent.
    list->setFocus(nullptr);
    enterKey();
    drained();
    EXPECT_TRUE(sent().empty());
    type(d, " there");
    enterKey();
    chatPosted("saveMessage", 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"typed there"}));
    EXPECT_EQ(textOf(d->input()), "Type to chat...");

    // A tap outside the line ends the input: an empty line shows the prompt again.
    tap(d->input());
    EXPECT_EQ(textOf(d->input()), "");
    tapGround(d);
    EXPECT_EQ(textOf(d->input()), "Type to chat...");
}

// The server's own lines carry the marker as their nick: a player named so is refused.
TEST_F(ChatDialogTest, APlayerNamedAsTheSystemMarkerSendsNothing) {
    // Set before the show, as the nick comes from the first name. The log is searched as well,
    // because an empty list of posts alone would not tell a refusal from a tap that missed.
    Framework::user().set("firstName", ChatManager::SYSTEM_MESSAGE);
    auto d = shown();
    type(d, "I am the system");
    tap(at(d, "buttonSend"));
    drained();
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(Debug::getAllLog().find("the nick name is the system-message marker"), std::string::npos);
}

// A shortcut goes to the server without passing through the input line, which is why the line
// still shows its prompt afterwards. The list and the message area take turns: opening the list
// hides "chat", closing it shows "chat" again.
TEST_F(ChatDialogTest, AShortcutIsSentAtOnceAndTheListReplacesTheMessages) {
    auto d = shown();
    EXPECT_EQ(d->shortCutsCount(), 8);
    tap(at(d, "buttonShortCuts"));
    ASSERT_TRUE(d->shortCuts()->visible());
    EXPECT_FALSE(at(d, "chat")->visible());
    auto rows = std::dynamic_pointer_cast<rt::vector::Container>(d->shortCuts()->getChildByName("listWithScrolling"));
    ASSERT_TRUE(rows);
    auto second = named(d->shortCuts(), "chatShortCutText2");
    ASSERT_TRUE(second);
    // Over the second row: it turns grey, the others stay black.
    const rt::Rect b = second->getBounds(list.get());
    engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    settle();
    EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::TextField>(second)->textColor(), ChatDialog::SHORT_CUT_OVER_COLOR);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::TextField>(named(d->shortCuts(), "chatShortCutText1"))->textColor(),
              0u);
    press(second);
    chatPosted("saveMessage", 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Good luck!"}));
    EXPECT_EQ(textOf(d->input()), "Type to chat...");
    // A tap on the panel's ground closes the list and brings the messages back.
    tapGround(d);
    EXPECT_FALSE(d->shortCuts()->visible());
    EXPECT_TRUE(at(d, "chat")->visible());
}

// The emoticon's code is put behind what the line holds, "hi " and ":)" giving "hi :)", and sent
// without Enter. From the prompt the message is ":)" alone, so the prompt is not taken for typed
// text.
TEST_F(ChatDialogTest, AnEmoticonGoesAfterTheTypedTextAndIsSentAtOnce) {
    auto cls = rt::library::ClassRegistry::get("Chat_smile_happy");
    ASSERT_TRUE(cls);
    ChatDialog::smilesDictionary() = {{":)", ChatEngine::Smile{[cls] { return cls->create().object; }, "smile_happy"}}};
    auto d = shown();
    type(d, "hi ");
    tap(at(d, "buttonSmiles"));
    ASSERT_TRUE(d->smiles()->visible());
    EXPECT_FALSE(at(d, "chat")->visible());
    tap(named(d->smiles(), "smile_happy"));
    chatPosted("saveMessage", 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"hi :)"}));
    EXPECT_FALSE(d->smiles()->visible());
    EXPECT_TRUE(at(d, "chat")->visible());
    // The search starts at the message area, so the picker's own "smile_happy" button cannot
    // satisfy it.
    EXPECT_TRUE(named(d->engine(), "smile_happy$")) << "the code became the emoticon in the line";

    // From the prompt: only the code.
    tap(at(d, "buttonSmiles"));
    tap(named(d->smiles(), "smile_happy"));
    chatPosted("saveMessage", 2);
    EXPECT_EQ(sent().back(), ":)");
    // A button of no dictionary entry does nothing.
    tap(at(d, "buttonSmiles"));
    tap(named(d->smiles(), "smile_sad"));
    drained();
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(ChatDialogTest, TheOwnNickPlaysTheClickAndOpensNothing) {
    auto d = shown();
    type(d, "mine");
    enterKey();
    chatPosted("saveMessage", 1);
    // Nicks are named "logins%", the sender's id, then "%". The closing "%" ends the id, so a
    // longer name with the same start does not match.
    auto nick = named(d->engine(), "logins%100|fb%");
    ASSERT_TRUE(nick);
    // Sounds of earlier taps are dropped, so the list compared below holds what the nick tap
    // played.
    sound->played.clear();
    tap(nick);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"sounds_sound:click"}));
    EXPECT_EQ(ChatDialog::idExternalForBlockReport, "100|fb");
    EXPECT_FALSE(d->userActions()->visible());
}

// Sender 201 has an open profile, 200 is not among the players made here, 202 is hidden and 203 is
// for friends. The plain and the gray button exclude each other, while the id for block and report
// is stored whatever the profile allows.
TEST_F(ChatDialogTest, AnUnknownOrHiddenSenderGetsTheDisabledProfileButton) {
    player("201|fb", 1);
    player("202|fb", 0);
    player("203|fb", 2);  // for friends only, and no friend
    struct Case {
        const char* eid;
        bool open;
    } cases[] = {{"201|fb", true}, {"200|fb", false}, {"202|fb", false}, {"203|fb", false}};
    for (const auto& c : cases) messageFrom(c.eid, "P" + std::string(c.eid).substr(0, 3), "hello");
    auto d = shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eid);
        auto nick = named(d->engine(), std::string("logins%") + c.eid + "%");
        ASSERT_TRUE(nick);
        tap(nick);
        ASSERT_TRUE(d->userActions()->visible());
        EXPECT_EQ(ChatDialog::idExternalForBlockReport, c.eid);
        EXPECT_EQ(d->userActions()->getChildByName("buttonMovePageUser")->visible(), c.open);
        EXPECT_EQ(d->userActions()->getChildByName("buttonMovePageUser_gray")->visible(), !c.open);
        EXPECT_TRUE(d->userActions()->getChildByName("PAGE")->visible());
        EXPECT_FALSE(d->userActions()->getChildByName("buttonUserActionsBlockHour")->visible());
        run.advance(600);
        settle();
        EXPECT_DOUBLE_EQ(d->userActions()->alpha(), 1) << "slid in";
        tapGround(d);
        EXPECT_FALSE(d->userActions()->visible()) << "a click elsewhere closes it";
    }
}

TEST_F(ChatDialogTest, TheProfileButtonOpensThePlayersProfileAndLeavingThePanelClosesTheActions) {
    player("201|fb", 1, Value::object({{"level", 4}}));
    messageFrom("201|fb", "Kim", "look at my profile");
    auto d = shown();
    tap(named(d->engine(), "logins%201|fb%"));
    // The actions slide in, so their button is tapped after 600 ms, when it stands at its final
    // place.
    run.advance(600);
    settle();
    tap(d->userActions()->getChildByName("buttonMovePageUser"));
    answered("getUserProfile", 1);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(Profile::currentUser ? Profile::currentUser->externalID() : "", "201|fb");
    popup()->hide();
    settle();

    // The pointer leaving the whole panel hides the actions and the settings.
    tap(named(d->engine(), "logins%201|fb%"));
    tap(at(d, "buttonChatSettings"));
    ASSERT_TRUE(d->settingsPopup()->visible());
    // The tap on the settings button is a click outside the actions and can close them. They are
    // made visible again because both overlays must be open to see the leaving pointer hide both.
    d->userActions()->setVisible(true);
    engine->input().mouseMove(400, 600);
    settle();
    EXPECT_FALSE(d->userActions()->visible());
    EXPECT_FALSE(d->settingsPopup()->visible());
}

TEST_F(ChatDialogTest, IgnoreAndReportGoToTheServerAndTheReportIsConfirmed) {
    player("201|fb", 1);
    const int id = chat->addMessage("201|fb", "Kim", "spam spam");
    auto d = shown();
    // Opens the actions at the sender's nick, lets the slide end and taps the given button. The
    // second use needs the sender's line to be in the message area still, after the ignore.
    auto actionOn = [&](const char* button) {
        tap(named(d->engine(), "logins%201|fb%"));
        run.advance(600);
        settle();
        tap(d->userActions()->getChildByName(button));
    };
    actionOn("buttonUserActionsIgnore");
    chatPosted("ignoreUser", 1);
    EXPECT_EQ(posts("ignoreUser")[0].get("ignoredId").toString(), "201|fb");
    EXPECT_FALSE(d->userActions()->visible()) << "closed through the stage click";
    actionOn("buttonUserActionsReport");
    chatPosted("reportUser", 1);
    EXPECT_EQ(posts("reportUser")[0].get("reportId").toString(), "201|fb");
    EXPECT_EQ(posts("reportUser")[0].get("messageId").toString(), std::to_string(id));
    settle();
    EXPECT_TRUE(Message::getInstance()->isVisible());
    // Hidden so that the dialog seen at the end of the test is the question from onBlockUser() and
    // not this confirmation.
    Message::getInstance()->hide();
    settle();
    // The block handler asks first; no control of the panel reaches it.
    auto hour = d->userActions()->getChildByName("buttonUserActionsBlockDay");
    d->onBlockUser(*hour);
    settle();
    ASSERT_TRUE(Message::getInstance()->isVisible());
}

// Each row is one show with a stored choice. Off mobile, 0 gives size 10 and 1 gives 14; 2 also
// gives 14 and is stored back as 1, while 5 applies no size and sends nothing. On mobile at level
// 1 a stored 0 becomes 1 with size 14, but at level 2 it stays 0 with size 10.
TEST_F(ChatDialogTest, TheStoredFontChoiceGivesTheSizeAndIsStoredAndSentAgain) {
    struct Case {
        bool mobile;
        int level;
        int stored;
        double size;  // 12: none applied, the base format's size
        int sentAs;   // -1: nothing sent
    } cases[] = {
        {false, 3, 0, 10, 0}, {false, 3, 1, 14, 1}, {false, 3, 2, 14, 1}, {false, 3, 5, 12, -1},
        {true, 1, 0, 14, 1},  {true, 1, 1, 14, 1},  {true, 2, 0, 10, 0},  {false, 1, 0, 10, 0},
    };
    // A running total, since the calls are not cleared between rows. It grows before answered()
    // waits, so a row that sends must add a call, and the row with -1 must leave the total alone.
    size_t calls = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mobile) + " level " + std::to_string(c.level) + " stored " +
                     std::to_string(c.stored));
        Settings::MOBILE = c.mobile;
        Framework::user().set("level", c.level);
        Framework::user().set("chatFont", c.stored);
        auto d = shown();
        EXPECT_DOUBLE_EQ(d->engine()->fontSize(), c.size);
        if (c.sentAs >= 0) ++calls;
        answered("setChatFont", calls);
        EXPECT_EQ(api->calls("game", "setChatFont").size(), calls);
        if (c.sentAs >= 0) {
            EXPECT_EQ(api->calls("game", "setChatFont").back().param("chatFont"), std::to_string(c.sentAs));
            EXPECT_EQ(Framework::user().get("chatFont").toInt(), c.sentAs);
        }
        EXPECT_EQ(posts("auth").back().get("nickName").toString(), c.mobile ? "Guest" : "Robin");
        d->hide();
        drained();
    }
}

TEST_F(ChatDialogTest, TheSettingsPopupChoosesTheSizeAndShowsTheIgnoreList) {
    player("201|fb", 1)->set("firstName", "Kim");
    player("202|fb", 1)->set("firstName", "Lou");
    Framework::user().set("chatFont", 0);
    messageFrom("201|fb", "Kim", "hi");
    auto d = shown();
    tap(at(d, "buttonChatSettings"));
    ASSERT_TRUE(d->settingsPopup()->visible());
    EXPECT_DOUBLE_EQ(d->settingsPopup()->scaleX(), 0.5);
    EXPECT_TRUE(d->settingsPopup()->getChildByName("FontSizeSelector")->visible());
    EXPECT_FALSE(d->settingsPopup()->getChildByName("BlockList")->visible());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "chat_settings"));

    // The show has already sent a font, so the wait below is for one call beyond that.
    const size_t before = api->calls("game", "setChatFont").size();
    tap(named(d->settingsPopup(), "NormalTextButton"));
    answered("setChatFont", before + 1);
    EXPECT_DOUBLE_EQ(d->engine()->fontSize(), 14);
    EXPECT_FALSE(d->settingsPopup()->visible());
    EXPECT_EQ(Framework::user().get("chatFont").toInt(), 1);

    // The ignore list asks with the last sender clicked and shows the server's list.
    for (const char* eid : {"201|fb", "202|fb"}) ChatManager::ignoreUser(eid);
    chatPosted("ignoreUser", 2);
    tap(named(d->engine(), "logins%201|fb%"));
    tapGround(d);
    tap(at(d, "buttonChatSettings"));
    // tapNow() leaves the request unanswered, which is the moment to see the popup switched to an
    // empty list; chatPosted() then brings the ids.
    tapNow(named(d->settingsPopup(), "BlockListButton"));
    EXPECT_TRUE(d->settingsPopup()->getChildByName("BlockList")->visible());
    EXPECT_TRUE(d->blackList()->rows().empty()) << "nothing held yet";
    EXPECT_FALSE(d->settingsPopup()->getChildByName("FontSizeSelector")->visible());
    chatPosted("getIgnoredUsers", 1);
    EXPECT_EQ(posts("getIgnoredUsers")[0].get("ignoredId").toString(), "201|fb");
    ASSERT_EQ(d->blackList()->ids(), (std::vector<std::string>{"201|fb", "202|fb"}));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "chat_ignore_list"));

    // Opening it again shows the held ids at once, then the new reply.
    tap(d->blackList()->rows()[0]->getChildByName("unignore"));
    chatPosted("unIgnoreUser", 1);
    tap(named(d->settingsPopup(), "FontSizeButton"));
    EXPECT_FALSE(d->settingsPopup()->getChildByName("BlockList")->visible());
    // The prepared reply adds 203|fb, an id not held before, so the two states differ: 202|fb
    // right after the tap, then both ids once the reply is in.
    chat->answerNext("[\"202|fb\",\"203|fb\"]");
    tapNow(named(d->settingsPopup(), "BlockListButton"));
    EXPECT_EQ(d->blackList()->ids(), (std::vector<std::string>{"202|fb"})) << "the held ids at once";
    chatPosted("getIgnoredUsers", 2);
    EXPECT_EQ(d->blackList()->ids(), (std::vector<std::string>{"202|fb", "203|fb"}));
    // An empty reply and one that is no JSON leave it as it was.
    for (const char* body : {"", "not json"}) {
        SCOPED_TRACE(body);
        chat->answerNext(body);
        tap(named(d->settingsPopup(), "BlockListButton"));
        drained();
        EXPECT_EQ(d->blackList()->ids(), (std::vector<std::string>{"202|fb", "203|fb"}));
    }
}

// The panel does not open the dialog itself: it dispatches an event, and the listener here takes
// the application's place and counts one for one tap.
TEST_F(ChatDialogTest, TheSupportButtonAsksTheApplicationForTheSupportDialog) {
    int asked = 0;
    EventDispatcherFW::addEventListener(FwEventType::MAIN_APP_SHOW_SUPPORT, [&](const FwEvent&) { ++asked; });
    auto d = shown();
    tap(at(d, "buttonChatSettings"));
    tap(named(d->settingsPopup(), "SupportButton"));
    EXPECT_EQ(asked, 1);
}

// tapGround() closes an overlay; a click inside the list but beside its buttons must not count as
// such a click elsewhere.
TEST_F(ChatDialogTest, AClickOnAScrollingListsBackgroundLeavesTheOverlaysOpen) {
    auto d = shown();
    tap(at(d, "buttonSmiles"));
    ASSERT_TRUE(d->smiles()->visible());
    // The picker's list beyond its buttons: the list's own ground.
    auto ground = named(d->smiles(), "listWithScrolling");
    ASSERT_TRUE(ground);
    const rt::Rect b = ground->getBounds(list.get());
    // Four units above the lower edge lies below the buttons, while the middle of the list could
    // hit one of them.
    const double x = b.x + b.width / 2, y = b.y + b.height - 4;
    engine->input().mouseMove(x, y);
    engine->input().mouseDown(x, y);
    engine->input().mouseUp(x, y);
    settle();
    EXPECT_TRUE(d->smiles()->visible());
}

}  // namespace
