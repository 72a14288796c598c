// The chat renderer: which messages it holds and trims, how it cuts a message
// into elements, where the lines go, what size and colour changes redo, and
// the nick names' pointer events through the input router.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/classes/Locale.h"
#include "engine/text/ChatEngine.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "rt/engine/Engine.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "rt/vector/TextLine.h"
#include "support/ReferenceImage.h"
#include "support/VirtualRuntime.h"

using rt::vector::DisplayObjectPtr;
using rt::vector::make;
using rt::vector::TextField;
using rt::vector::TextLine;

namespace {

const std::string kGraphic = "\xef\xbf\xbc";  // a graphic's place in a line's text

// Builds a full player message. The id also goes into idExternal, so id "1" gives "p1|gst", which
// the tests look for in the nick graphic's name.
rt::Value record(const std::string& id, const std::string& nick, const std::string& text) {
    rt::vector::TextFormat nickFormat;
    nickFormat.bold = true;
    nickFormat.italic = true;  // not copied into the nick's format
    nickFormat.size = 30;      // the current font size applies instead
    nickFormat.align = "left";
    return rt::Value::object({{"id", id},
                              {"idExternal", "p" + id + "|gst"},
                              {"nickName", nick},
                              {"message", text},
                              {"textDescriptorLoginExtraY", 5.8},
                              {"nickNameTextFormat", ChatEngine::textFormatValue(nickFormat)}});
}

// Keeps the ids in the order given, so a test can hand the renderer keys out of numeric order.
rt::Value batch(const std::vector<std::string>& ids) {
    rt::Value v = rt::Value::object();
    for (auto& id : ids) v.set(id, record(id, "Ann", "hello " + id));
    return v;
}

rt::Value one(const std::string& id, const std::string& nick, const std::string& text) {
    return rt::Value::object({{id, record(id, nick, text)}});
}

// The special nickName value is what marks a system line; such a record needs no external id and
// no nick format.
rt::Value systemLine(const std::string& id, const std::string& text) {
    return rt::Value::object(
        {{id, rt::Value::object({{"id", id}, {"nickName", ChatEngine::SYSTEM_MESSAGE}, {"message", text}})}});
}

// Size 10 sets the distances expected below: lines lie 1.5 times the font size apart, so 15 here
// and 21 at size 14.
rt::vector::ElementFormat base() {
    rt::vector::ElementFormat f;
    f.fontSize = 10;
    f.color = 0x333333;
    return f;
}

ChatEnginePtr engine(double width = 300, bool onTop = false, ChatEngine::Dictionary dictionary = {}) {
    return make<ChatEngine>(std::move(dictionary), base(), width, onTop);
}

// Leaves out the stubs of trimmed messages, which messages() still holds.
std::vector<std::string> ids(const ChatEngine& chat) {
    std::vector<std::string> out;
    for (auto& e : chat.messages())
        if (e.status != ChatEngine::Status::Removed) out.push_back(e.id);
    return out;
}

// A line's name is the message's index in messages(), an underscore and the line's number within
// that message, both from 0: "1_0" is the first line of the second message.
std::vector<std::string> lineNames(const ChatEngine& chat) {
    std::vector<std::string> out;
    for (auto& l : chat.children()) out.push_back(l->name());
    return out;
}

// The cast to a reference throws std::bad_cast when the child is no TextLine, which fails the test
// at once.
TextLine& line(const ChatEngine& chat, int k) { return dynamic_cast<TextLine&>(*chat.getChildAt(k)); }

// The nick name's graphic is the first element of a message's first line.
DisplayObjectPtr nickOf(const TextLine& l) { return l.numChildren() ? l.getChildAt(0) : nullptr; }
// The text field is the first child of the nick's container. Null comes back when the line has no
// graphic or the graphic is built differently, so callers can assert on it.
std::shared_ptr<TextField> nickFieldOf(const TextLine& l) {
    auto nick = std::dynamic_pointer_cast<rt::vector::Container>(nickOf(l));
    return nick ? std::dynamic_pointer_cast<TextField>(nick->getChildAt(0)) : nullptr;
}

// Holds a factory, not a finished object, because a display object can have only one parent: a
// code used twice in a message needs two sprites. The circle touches x = 0 and y = 0, so it is as
// wide and high as the given height.
ChatEngine::Smile smile(const std::string& name, double height = 20) {
    return {[height] {
                auto s = make<rt::vector::Sprite>();
                s->graphics().beginFill(0xffcc00);
                s->graphics().drawCircle(height / 2, height / 2, height / 2);
                s->graphics().endFill();
                return DisplayObjectPtr(s);
            },
            name};
}

class ChatEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template behind block notices: {0} takes the blocked player's name and {1} the
        // duration.
        Locale::setGameTokens(
            rt::Value::object({{"chatMessageBlockUser",
                                rt::Value::object({{"all", rt::Value::object({{"en", "{0} is blocked for {1}"}})}})}}));
    }
};

}  // namespace

TEST_F(ChatEngineTest, KeysAreTakenInNumericOrderAndOnlyOnce) {
    auto chat = engine();
    chat->addMessages(batch({"3", "1", "2", "10"}));
    // Sorted as numbers; sorted as text, "10" would come before "2".
    EXPECT_EQ(ids(*chat), (std::vector<std::string>{"1", "2", "3", "10"}));
    chat->addMessages(batch({"2", "4"}));
    // Sorting applies within one call only: "4" goes after "10", and the repeated "2" is dropped.
    EXPECT_EQ(ids(*chat), (std::vector<std::string>{"1", "2", "3", "10", "4"}));
    EXPECT_EQ(lineNames(*chat), (std::vector<std::string>{"0_0", "1_0", "2_0", "3_0", "4_0"}));
    for (int k = 0; k < chat->numChildren(); ++k) EXPECT_DOUBLE_EQ(chat->getChildAt(k)->y(), k * 15);
    // This is the renderer's own offset within its parent; the lines' positions above start at 0
    // inside it.
    EXPECT_DOUBLE_EQ(chat->y(), 5);

    // Keys that are no plain integers, and values that are no records, are skipped.
    rt::Value odd = batch({"x", "05", "1.5", "-0", "1e3"});
    odd.set("20", "not a record");
    chat->addMessages(odd);
    EXPECT_EQ(chat->messages().size(), 5u);

    EXPECT_FALSE(chat->hasNewMessages(batch({"1", "4"})));
    EXPECT_TRUE(chat->hasNewMessages(batch({"1", "5"})));
}

TEST_F(ChatEngineTest, TheFiftyFirstMessageTurnsTheOldestIntoAStubAndTakesItsLinesInTheSamePass) {
    auto chat = engine();
    for (int i = 1; i <= 50; ++i) chat->addMessages(batch({std::to_string(i)}));
    ASSERT_EQ(chat->numChildren(), 50);
    // Also the value before anything has been trimmed, so 0 alone does not tell whether the first
    // message is gone.
    EXPECT_EQ(chat->lastRemovedId(), 0u);

    chat->addMessages(batch({"51"}));
    // A reference to the live list, so the checks after the next addMessages() see the changed
    // entries.
    const auto& held = chat->messages();
    // The stub keeps its place in the list, so the indexes of later messages, and with them their
    // line names, do not shift.
    ASSERT_EQ(held.size(), 51u);
    EXPECT_EQ(held[0].status, ChatEngine::Status::Removed);
    EXPECT_EQ(held[0].id, "1");
    EXPECT_TRUE(held[0].record.isNull());
    EXPECT_EQ(held[1].status, ChatEngine::Status::Displayed);
    ASSERT_EQ(chat->numChildren(), 50);
    EXPECT_EQ(chat->getChildAt(0)->name(), "1_0");
    EXPECT_EQ(chat->getChildAt(49)->name(), "50_0");
    // The remaining lines move up to fill the space: "1_0" now lies at 0, not at 15.
    for (int k = 0; k < 50; ++k) EXPECT_DOUBLE_EQ(chat->getChildAt(k)->y(), k * 15);

    // The next one stubs the next oldest; a trimmed key handed in again stays out.
    chat->addMessages(batch({"52", "1"}));
    // An index into messages(), not a key: index 1 is the message with key "2".
    EXPECT_EQ(chat->lastRemovedId(), 1u);
    EXPECT_EQ(held[1].status, ChatEngine::Status::Removed);
    EXPECT_EQ(ids(*chat).front(), "3");
    EXPECT_EQ(ids(*chat).size(), 50u);
    EXPECT_EQ(chat->getChildAt(0)->name(), "2_0");

    // Sixty at once: the ten oldest never get lines.
    auto big = engine();
    std::vector<std::string> sixty;
    for (int i = 1; i <= 60; ++i) sixty.push_back(std::to_string(i));
    big->addMessages(batch(sixty));
    EXPECT_EQ(big->numChildren(), 50);
    // Index 10 is the message with key "11"; indexes 0 to 9 were trimmed.
    EXPECT_EQ(big->getChildAt(0)->name(), "10_0");
    EXPECT_EQ(big->lastRemovedId(), 9u);
}

TEST_F(ChatEngineTest, AnEmptyTextIsNotAddedAndItsKeyStaysSeen) {
    auto chat = engine();
    chat->addMessages(one("1", "Ann", ""));
    EXPECT_TRUE(chat->messages().empty());
    EXPECT_EQ(chat->numChildren(), 0);
    // The key was noted as seen although the empty message was not kept, so a later text under the
    // same key is ignored.
    chat->addMessages(one("1", "Ann", "now with text"));
    EXPECT_TRUE(chat->messages().empty());
    // A record without a message counts as empty too.
    chat->addMessages(rt::Value::object({{"2", rt::Value::object({{"nickName", "Ann"}})}}));
    EXPECT_TRUE(chat->messages().empty());
}

// The name is shortened from its end until it fits the width. A name that fits is followed by ":",
// a shortened one by "..: ".
TEST_F(ChatEngineTest, TheNickNameIsAClickableGraphicShortenedToTheLine) {
    auto chat = engine(150);
    chat->addMessages(one("1", "Ann", "hi"));
    chat->addMessages(one("2", "Bartholomew Montgomery the Third of Lancaster", "hi"));
    ASSERT_GE(chat->numChildren(), 2);

    auto shortNick = nickFieldOf(line(*chat, 0));
    ASSERT_TRUE(shortNick);
    EXPECT_EQ(shortNick->text(), "Ann:");
    EXPECT_DOUBLE_EQ(shortNick->y(), 5.8);
    EXPECT_EQ(shortNick->defaultTextFormat().size, 10.0);  // the current font size, not the record's
    EXPECT_EQ(shortNick->defaultTextFormat().bold, true);
    EXPECT_NE(shortNick->defaultTextFormat().italic, true);
    EXPECT_FALSE(shortNick->selectable());
    EXPECT_TRUE(shortNick->embedFonts());
    auto nick = std::dynamic_pointer_cast<rt::vector::Sprite>(nickOf(line(*chat, 0)));
    ASSERT_TRUE(nick);
    EXPECT_TRUE(nick->buttonMode());
    EXPECT_FALSE(nick->mouseChildren());
    const std::string& name = nick->name();
    // rfind(prefix, 0) == 0 tests whether the string starts with the prefix. Here that is
    // "logins%", the external id, "%", the record's id and "$".
    EXPECT_EQ(name.rfind("logins%p1|gst%1$", 0), 0u) << name;
    EXPECT_EQ(std::count(name.begin(), name.end(), '$'), 3);
    // The nick takes one graphic's place in the line text, and the message follows after a space.
    EXPECT_EQ(line(*chat, 0).text(), kGraphic + " hi");

    TextLine& longLine = line(*chat, 1);
    EXPECT_EQ(longLine.name(), "1_0");
    auto longNick = nickFieldOf(longLine);
    ASSERT_TRUE(longNick);
    const std::string shown = longNick->text();
    ASSERT_GT(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 4), "..: ");
    // What stands before the four-character ending must be an unchanged beginning of the name.
    EXPECT_EQ(std::string("Bartholomew Montgomery").rfind(shown.substr(0, shown.size() - 4), 0), 0u) << shown;
    EXPECT_LE(nickOf(longLine)->width(), 150);
    // One letter more would not fit.
    TextField probe;
    probe.setAutoSize("left");
    probe.setDefaultTextFormat(longNick->defaultTextFormat());
    // The shown text is n letters plus the 4 characters of the ending, so size() - 3 takes n + 1
    // letters. That this is too wide proves the cut kept as many letters as fit.
    probe.setText(std::string("Bartholomew Montgomery the Third").substr(0, shown.size() - 3) + "..: ");
    EXPECT_GT(probe.width(), 150);

    // The name carries the record's own id.
    rt::Value renamed = record("3", "Cid", "hi");
    // Key and id now differ, which shows which of the two each part of the renderer uses.
    renamed.set("id", "99");
    chat->addMessages(rt::Value::object({{"3", renamed}}));
    EXPECT_EQ(nickOf(line(*chat, chat->numChildren() - 1))->name().rfind("logins%p3|gst%99$", 0), 0u);
    // Seen messages are remembered by the record's id and not by the key they came under: "99"
    // counts as known, "3" as new. The value 1 is no record, so this check looks at keys only.
    EXPECT_FALSE(chat->hasNewMessages(rt::Value::object({{"99", 1}})));
    EXPECT_TRUE(chat->hasNewMessages(rt::Value::object({{"3", 1}})));

    // A nick too wide even when empty ends empty.
    auto tiny = engine(5);
    tiny->addMessages(one("1", "Ann", "hi"));
    // The loop that removes letters ends when none are left, even though the ending alone is still
    // wider than 5.
    EXPECT_EQ(nickFieldOf(line(*tiny, 0))->text(), "..: ");
}

TEST_F(ChatEngineTest, SystemLinesAndBlockNotices) {
    struct Case {
        std::string message;
        std::string shown;  // empty: not added
    };
    // A text without "||" is shown as it is. Otherwise it is split at "||": the fourth field is
    // the name, the fifth the duration, and further ones are ignored. A missing duration is left
    // blank, but with no fourth field the message is dropped. Single bars do not split, as in
    // "p7|gst", and a "{1}" inside a name is not filled in.
    const std::vector<Case> cases = {
        {"Welcome to the room", "Welcome to the room"},
        {"x||y||p7|gst||Bob||1 hour", "Bob is blocked for 1 hour"},
        {"x||y||p7|gst||B^o|b {1}||a day||extra", "B^o|b {1} is blocked for a day"},
        {"x||y||p7|gst||Bob", "Bob is blocked for "},
        {"x||y||p7|gst", ""},
        {"x||", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto chat = engine();
        chat->addMessages(systemLine("1", c.message));
        if (c.shown.empty()) {
            EXPECT_TRUE(chat->messages().empty());
            EXPECT_EQ(chat->numChildren(), 0);
            continue;
        }
        ASSERT_EQ(chat->messages().size(), 1u);
        const ChatEngine::Entry& e = chat->messages()[0];
        EXPECT_TRUE(e.system);
        EXPECT_EQ(e.text, c.shown);
        // System lines have a format of their own, bold red at size 11, whatever base format the
        // renderer was given.
        EXPECT_EQ(e.systemFormat, ChatEngine::createChatSystemMessageElementFormat());
        ASSERT_EQ(chat->numChildren(), 1);
        EXPECT_EQ(line(*chat, 0).text(), " " + c.shown);  // no nick name
        EXPECT_EQ(line(*chat, 0).numChildren(), 0);
    }
    rt::vector::ElementFormat system = ChatEngine::createChatSystemMessageElementFormat();
    EXPECT_TRUE(system.fontDescription.bold);
    EXPECT_EQ(system.fontSize, 11);
    EXPECT_EQ(system.color, 0xff0000u);
}

TEST_F(ChatEngineTest, EmoticonCodesMatchAsPlainTextsPatternCharactersIncluded) {
    struct Case {
        std::string code, message, lineText;
    };
    const std::string g = kGraphic;
    // A text piece gets a space in front, and an emoticon one on each side. For "a:)b" that gives
    // the nick, " a ", the emoticon and "  b". An empty piece still brings its space, so two
    // emoticons in a row have three spaces between them.
    const std::vector<Case> cases = {
        {":)", "a:)b", g + " a " + g + "  b"},
        {"(y)", "ok (y)", g + " ok  " + g + "  "},
        {"*.*", "x*.*", g + " x " + g + "  "},
        {"[?]", "[?][?]", g + "  " + g + "   " + g + "  "},
        {"\\o/", "yay \\o/!", g + " yay  " + g + "  !"},
        {"^_^", "^_^", g + "  " + g + "  "},
        {"a+b", "a+b aab", g + "  " + g + "   aab"},
        {"$", "no code here", g + " no code here"},
        {"|", "a|b", g + " a " + g + "  b"},
        {"(", "((", g + "  " + g + "   " + g + "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " in " + c.message);
        // The width of 1000 keeps each case on one line, so that line holds the whole text.
        auto chat = engine(1000, false, {{c.code, smile("smile_x")}});
        chat->addMessages(one("1", "Ann", c.message));
        ASSERT_EQ(chat->numChildren(), 1);
        EXPECT_EQ(line(*chat, 0).text(), c.lineText);
    }
    // Without a dictionary the text is one piece.
    auto plain = engine(1000);
    plain->addMessages(one("1", "Ann", "a:)b"));
    EXPECT_EQ(line(*plain, 0).text(), g + " a:)b");
    // Codes added later take part; the first code listed wins at a place.
    plain->setDictionaryElement(":)", smile("smile"));
    plain->setDictionaryElement(":))", smile("grin"));
    plain->addMessages(one("2", "Ann", "x:))"));
    // ":)" was added first, so it matches although ":))" is longer, and the second bracket is left
    // over as text.
    EXPECT_EQ(line(*plain, 1).text(), g + " x " + g + "  )");
}

TEST_F(ChatEngineTest, EmoticonsAreScaledNamedAndStillUnlessTheirMessageIsTheLast) {
    // Three frames make playing and stopped distinguishable, and each draws the same 40 by 40
    // square, so the scale does not depend on the current frame.
    auto clipMaker = [] {
        auto clip = make<rt::vector::MovieClip>();
        clip->setTotalFrames(3);
        for (int f = 1; f <= 3; ++f)
            clip->addPlacement(f, {"dot",
                                   [] {
                                       auto s = make<rt::vector::Shape>();
                                       s->graphics().beginFill(0xff0000);
                                       s->graphics().drawRect(0, 0, 40, 40);
                                       s->graphics().endFill();
                                       return DisplayObjectPtr(s);
                                   },
                                   nullptr, 1});
        clip->initTimeline();
        return DisplayObjectPtr(clip);
    };
    auto chat = engine(1000, false, {{":)", {clipMaker, "smile_happy"}}});
    // Set before the messages are added, since the factor is applied while their lines are being
    // laid out.
    chat->smilesSizeMultiplayer = 0.8;
    rt::Value three = rt::Value::object(
        {{"1", record("1", "Ann", "a:)")}, {"2", record("2", "Bob", "plain")}, {"3", record("3", "Cid", "b:)")}});
    chat->addMessages(three);
    ASSERT_EQ(chat->numChildren(), 3);
    // Scaled to the text, the emoticon (40 high as drawn) takes no more height than a plain line.
    EXPECT_DOUBLE_EQ(line(*chat, 0).ascent(), line(*chat, 1).ascent());
    auto smileIn = [&](int k) {
        // Child 0 is the nick graphic, so child 1 is the message's first emoticon.
        return std::dynamic_pointer_cast<rt::vector::MovieClip>(line(*chat, k).getChildAt(1));
    };
    auto first = smileIn(0), second = smileIn(2);
    ASSERT_TRUE(first && second);
    // Message "1" has others after it, so its clip rests on frame 1; message "3" is the last one
    // and its clip plays.
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_TRUE(second->isPlaying());
    // The target height is 1.75 times the font size, 17.5. Divided by the drawn 40 and multiplied
    // by 0.8, this gives a scale of 0.35 and a height of 14.
    EXPECT_DOUBLE_EQ(first->scaleX(), 10 * 1.75 / 40 * 0.8);
    EXPECT_DOUBLE_EQ(first->scaleY(), first->scaleX());
    EXPECT_DOUBLE_EQ(first->height(), 10 * 1.75 * 0.8);
    EXPECT_EQ(first->name().rfind("smile_happy$", 0), 0u);
    EXPECT_EQ(std::count(first->name().begin(), first->name().end(), '$'), 3);
}

TEST_F(ChatEngineTest, AFontSizeChangeLaysEverythingOutAgainAndAColourChangeOnlyLaterMessages) {
    auto chat = engine(300);
    chat->addMessages(one("1", "Ann", "first"));
    chat->addMessages(systemLine("2", "system says"));
    ASSERT_EQ(chat->numChildren(), 2);
    const rt::vector::DisplayObject* before = chat->getChildAt(0).get();

    chat->setFontSize(14);
    EXPECT_EQ(chat->fontSize(), 14);
    ASSERT_EQ(chat->numChildren(), 2);
    EXPECT_NE(chat->getChildAt(0).get(), before);  // laid out again
    EXPECT_EQ(lineNames(*chat), (std::vector<std::string>{"0_0", "1_0"}));
    // 1.5 times the new font size of 14.
    EXPECT_DOUBLE_EQ(chat->getChildAt(1)->y(), 21);
    EXPECT_EQ(nickFieldOf(line(*chat, 0))->defaultTextFormat().size, 14.0);
    EXPECT_EQ(chat->messages()[1].systemFormat.fontSize, 11);  // system lines keep their size
    chat->addMessages(one("3", "Cid", "later"));
    EXPECT_EQ(nickFieldOf(line(*chat, 2))->defaultTextFormat().size, 14.0);

    // Colours: lines already laid out keep theirs.
    chat->setFontColor(0x00aa00);
    EXPECT_EQ(chat->formatting.color, 0x00aa00u);
    // Until a font or nick colour is set, the nick's field is black; the base format's 0x333333
    // does not reach it.
    EXPECT_EQ(nickFieldOf(line(*chat, 0))->textColor(), 0u);
    chat->addMessages(one("4", "Dan", "green"));
    EXPECT_EQ(nickFieldOf(line(*chat, 3))->textColor(), 0x00aa00u);
    chat->setNickNameFontColor(0x0000cc);
    EXPECT_EQ(chat->nickNameFontColor(), 0x0000cc);
    chat->addMessages(one("5", "Eve", "blue nick"));
    // Without a nick colour of its own the nick took the font colour. Setting one now does not
    // touch this line, only the next.
    EXPECT_EQ(nickFieldOf(line(*chat, 3))->textColor(), 0x00aa00u);
    EXPECT_EQ(nickFieldOf(line(*chat, 4))->textColor(), 0x0000ccu);
    // A size change lays every line out again, in the colours of now.
    chat->setFontSize(10);
    // This line was laid out before either colour was set and changes now because the size change
    // rebuilds it.
    EXPECT_EQ(nickFieldOf(line(*chat, 0))->textColor(), 0x0000ccu);
    // -1 removes the separate nick colour, so nicks follow the font colour again. Existing lines
    // show this only after the next size change.
    chat->setNickNameFontColor(-1);
    chat->setFontSize(14);
    EXPECT_EQ(nickFieldOf(line(*chat, 0))->textColor(), 0x00aa00u);
}

TEST_F(ChatEngineTest, NewOnTopPutsTheNewestMessagesFirstLineAtTheTop) {
    // Long enough to wrap at width 120, so the order of lines within a message can be checked as
    // well as the order of messages.
    const std::string longText = "one two three four five six seven eight nine ten eleven twelve";
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        auto chat = engine(120, onTop);
        chat->addMessages(one("1", "Ann", longText));
        chat->addMessages(one("2", "Bob", longText));
        int n = chat->numChildren();
        ASSERT_GT(n, 4);
        auto at = [&](const std::string& name) {
            for (auto& l : chat->children())
                if (l->name() == name) return l->y();
            // No line lies at a negative y, so a missing name fails the equality checks instead of
            // passing as 0.
            return -1.0;
        };
        if (onTop) {
            // Only the order of the messages is reversed. The lines of one message still read
            // downwards: "1_0", "1_1" and so on, then those of message 0.
            EXPECT_DOUBLE_EQ(at("1_0"), 0);
            EXPECT_DOUBLE_EQ(at("1_1"), 15);
            EXPECT_GT(at("0_0"), at("1_1"));
            EXPECT_LT(at("0_0"), at("0_1"));
        } else {
            EXPECT_DOUBLE_EQ(at("0_0"), 0);
            EXPECT_DOUBLE_EQ(at("0_1"), 15);
            EXPECT_GT(at("1_0"), at("0_1"));
        }
        std::vector<double> ys;
        for (auto& l : chat->children()) ys.push_back(l->y());
        // The order of the children need not match their height on screen. Once sorted, the
        // positions must be 0, 15, 30 and so on, which rules out gaps and overlaps in both modes.
        std::sort(ys.begin(), ys.end());
        for (int k = 0; k < n; ++k) EXPECT_DOUBLE_EQ(ys[k], k * 15);
    }
}

TEST_F(ChatEngineTest, TheNickNameAndTheEmoticonsReportThePointerThroughTheInputRouter) {
    rt::Runtime run(testsupport::virtualClock());
    rt::Engine::Options eo;
    eo.width = 400;
    eo.height = 200;
    rt::Engine screen(run, eo);
    auto stage = std::make_shared<rt::vector::Stage>(400, 200);
    screen.setVectorLayer(stage.get());

    auto chat = engine(380, false, {{":)", smile("smile_happy", 30)}});
    stage->addChild(chat);
    std::vector<std::string> over, out, clicks;
    chat->onGraphicElementOver = [&](rt::Event& e) {
        over.push_back(static_cast<rt::vector::DisplayObject*>(e.currentTarget())->name());
    };
    chat->onGraphicElementOut = [&](rt::Event& e) {
        out.push_back(static_cast<rt::vector::DisplayObject*>(e.currentTarget())->name());
    };
    chat->onGraphicElementClick = [&](rt::Event& e) {
        // The click handler reads target where the other two read currentTarget. Both give the
        // nick's sprite, because its mouseChildren is off and the text field inside is never the
        // target.
        clicks.push_back(static_cast<rt::vector::DisplayObject*>(e.target())->name());
    };
    chat->addMessages(one("7", "Ann", "look :) here"));
    ASSERT_EQ(chat->numChildren(), 1);

    auto centre = [&](const DisplayObjectPtr& o) {
        // Bounds are taken in the stage's coordinates, the ones the input router is fed with, so
        // the renderer's own offset is already included.
        rt::Rect b = o->getBounds(stage.get());
        return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    rt::Point nick = centre(nickOf(line(*chat, 0)));
    rt::Point face = centre(line(*chat, 0).getChildAt(1));
    // The move comes first so that the pointer enters the nick and reports "over" before the press
    // and release make a click.
    screen.input().mouseMove(nick.x, nick.y);
    screen.input().mouseDown(nick.x, nick.y);
    screen.input().mouseUp(nick.x, nick.y);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].rfind("logins%p7|gst%7$", 0), 0u) << clicks[0];
    screen.input().mouseMove(face.x, face.y);
    screen.input().mouseDown(face.x, face.y);
    screen.input().mouseUp(face.x, face.y);
    EXPECT_EQ(clicks.size(), 1u);  // emoticons report no clicks
    // An empty spot right of the 380 wide chat, so the pointer leaves the emoticon and its "out"
    // is reported too.
    screen.input().mouseMove(390, 190);
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[0].rfind("logins%", 0), 0u);
    EXPECT_EQ(over[1].rfind("smile_happy$", 0), 0u);
    // Each graphic entered was also left, in the same order: the nick on the way to the emoticon,
    // the emoticon on the way to the corner.
    EXPECT_EQ(out, over);

    // The graphics' listeners hold the renderer weakly: dropped, it goes.
    std::weak_ptr<ChatEngine> gone = chat;
    stage->removeChild(chat.get());
    chat.reset();
    // The stage's reference and the local one are both gone, so expiry proves that nothing inside
    // the renderer keeps it alive in a cycle.
    EXPECT_TRUE(gone.expired());
}

TEST_F(ChatEngineTest, ARoomsChatAsItIsDrawn) {
    auto stage = std::make_shared<rt::vector::Stage>(320, 240);
    // An opaque sheet over the whole stage, added first so that it lies under the chat and the
    // text's smoothed edges blend into a known colour.
    auto paper = make<rt::vector::Shape>();
    paper->graphics().beginFill(0xfff8e8);
    paper->graphics().drawRect(0, 0, 320, 240);
    paper->graphics().endFill();
    stage->addChild(paper);

    rt::vector::ElementFormat format = base();
    format.fontSize = 14;
    auto chat = make<ChatEngine>(ChatEngine::Dictionary{{":)", smile("smile_happy", 20)}}, format, 300);
    chat->setX(10);
    stage->addChild(chat);
    // Colours are set before any message is added, because lines already laid out would keep the
    // old ones.
    chat->setFontColor(0x333333);
    chat->setNickNameFontColor(0x1f5fbf);
    chat->setFontSize(14);
    chat->smilesSizeMultiplayer = 0.8;
    // One message for each kind of layout: an emoticon after text, a text that wraps, a long nick,
    // a plain system line, a block notice that reads "Spammer is blocked for 1 hour", and two
    // emoticons in one message.
    rt::Value messages = rt::Value::object(
        {{"1", record("1", "Ann", "Good luck everyone :)")},
         {"2", record("2", "Bob", "Two more numbers and the whole card is mine, I can feel it coming")},
         {"3", record("3", "Bartholomew Montgomery the Third", "hi")},
         {"4", rt::Value::object({{"id", "4"},
                                  {"nickName", ChatEngine::SYSTEM_MESSAGE},
                                  {"message", "The next round starts in 10 seconds"}})},
         {"5",
          rt::Value::object(
              {{"id", "5"}, {"nickName", ChatEngine::SYSTEM_MESSAGE}, {"message", "b||1||p9|gst||Spammer||1 hour"}})},
         {"6", record("6", "Cid", "BINGO! :) :)")}});
    chat->addMessages(messages);
    // Compares the drawn pixels with the stored picture of that name, so a change to spacing,
    // fonts, scaling or colours can show up here even when the checks on single values above still
    // pass.
    EXPECT_TRUE(matchesReference(stage->drawToPixels(), "chat_engine_text"));
}
