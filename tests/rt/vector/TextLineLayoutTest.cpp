// The text line layout: content elements broken into lines of a width, the
// lines' metrics, where graphics go, and what the lines draw.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rt/vector/Shape.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextBlock.h"

using namespace rt::vector;

namespace {

ElementFormat format(double size = 16, uint32_t color = 0) {
    ElementFormat f;
    f.fontSize = size;
    f.color = color;
    return f;
}

// Wraps a string as a content element, the form in which a TextBlock takes its text.
ContentElementPtr text(const std::string& s, const ElementFormat& f = format()) {
    return std::make_shared<TextElement>(s, f);
}

// The drawn size is not passed on to the layout: GraphicElement is told its width and height
// separately, so callers give the same numbers twice.
ShapePtr box(double w, double h) {
    auto s = make<Shape>();
    s->graphics().beginFill(0x00ff00);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

std::vector<std::string> texts(const std::vector<TextLinePtr>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(l->text());
    return out;
}

// Measures by laying the string out as a single line. Expected widths therefore follow the font in
// use and need no fixed pixel numbers.
double widthOf(const std::string& s, const ElementFormat& f = format()) {
    TextBlock b(text(s, f));
    return b.createTextLine()->textWidth();
}

}  // namespace

TEST(TextLineLayoutTest, LinesBreakAfterBlanksWithinTheWidth) {
    const std::string words = "the quick brown fox jumps over the lazy dog";
    // From a few short lines up to a width that holds the whole sentence; the rules in the loop
    // must hold at each of them.
    for (double width : {60.0, 100.0, 160.0, 1000.0}) {
        SCOPED_TRACE(width);
        TextBlock block(text(words));
        auto lines = block.createTextLines(width);
        ASSERT_FALSE(lines.empty());
        std::string joined;
        int atoms = 0;
        for (auto& l : lines) {
            // textWidth leaves out the blank at the end, otherwise a line that fits exactly would
            // seem too wide.
            EXPECT_LE(l->textWidth(), width);
            EXPECT_NE(l->text().front(), ' ');  // blanks stay at the end of the line before
            // A line starts at the atom where the one before it ended, so the lines leave no gap
            // and do not overlap.
            EXPECT_EQ(l->textBlockBeginIndex(), atoms);
            atoms += l->rawTextLength();
            joined += l->text();
        }
        EXPECT_EQ(joined, words);
        // The sentence is plain ASCII, so one byte is one atom and the two counts can be compared.
        EXPECT_EQ(atoms, static_cast<int>(words.size()));
        if (width == 1000) {
            EXPECT_EQ(lines.size(), 1u);
        }
        if (width == 60) {
            EXPECT_GT(lines.size(), 3u);
        }
    }
    // A blank at the end of a line takes no room: the widest width that keeps
    // "the quick" on one line is the width of "the quick" itself.
    TextBlock block(text("the quick brown"));
    double w = widthOf("the quick");
    EXPECT_EQ(texts(block.createTextLines(w)).front(), "the quick ");
    // One pixel less and "quick" no longer fits. It moves down whole, and "the " keeps its blank.
    EXPECT_EQ(texts(block.createTextLines(w - 1)).front(), "the ");
}

TEST(TextLineLayoutTest, LineBreakCharactersEndLinesAndAWordWiderThanTheLineIsCut) {
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // Break characters end a line but are not part of its text. A lone "\n" gives one empty line,
    // while an empty text gives no line at all.
    const std::vector<Case> cases = {
        {"one\ntwo\n", 1000, {"one", "two"}},  // a break at the end makes no empty line
        {"one\n\ntwo", 1000, {"one", "", "two"}},
        {"\n", 1000, {""}},
        {"a\xe2\x80\xa8"
         "b",
         1000,
         {"a", "b"}},  // U+2028
        {"", 1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextBlock block(text(c.text));
        EXPECT_EQ(texts(block.createTextLines(c.width)), c.lines);
    }
    // No blank to break at: the word is cut where it overflows, each line full.
    TextBlock block(text("abcdefghijklmnop"));
    double w = widthOf("abcde");
    auto lines = block.createTextLines(w);
    // Sixteen letters at about five to a line need at least three lines.
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (auto& l : lines) {
        EXPECT_LE(l->textWidth(), w);
        // An empty line here would mean that the layout had stopped advancing through the word.
        EXPECT_FALSE(l->text().empty());
        joined += l->text();
    }
    EXPECT_EQ(joined, "abcdefghijklmnop");
    // An atom wider than the line still makes a line of its own.
    TextBlock narrow(text("WW"));
    // Neither letter fits in a width of 1. Taking at least one atom per line is what lets the
    // layout come to an end.
    EXPECT_EQ(texts(narrow.createTextLines(1)), (std::vector<std::string>{"W", "W"}));
}

TEST(TextLineLayoutTest, OddTextsAndWidthsStillEndAndCoverEveryAtom) {
    const std::string odd =
        "ab\xff\xc3 \x01\t"
        "cd\xe2\x82";  // broken UTF-8, a control character, a tab
    // Widths that nothing fits into, one that compares false with everything, and one that is
    // never reached.
    for (double width : {0.0, -5.0, std::nan(""), 1e9}) {
        SCOPED_TRACE(width);
        TextBlock block(text(odd));
        auto lines = block.createTextLines(width);
        ASSERT_FALSE(lines.empty());
        int atoms = 0;
        for (auto& l : lines) {
            // A line without atoms would begin the next one at the same place, and the loop over
            // the block would not finish.
            EXPECT_GT(l->rawTextLength(), 0);
            atoms += l->rawTextLength();
        }
        EXPECT_EQ(atoms, lines.back()->textBlockBeginIndex() + lines.back()->rawTextLength());
        // The atoms are a, b, FF, C3, blank, 01, tab, c, d, E2 and 82. The cut-off sequence at the
        // end counts as two, not as one.
        EXPECT_EQ(atoms, 11);  // each ill-formed byte is one U+FFFD
    }
}

TEST(TextLineLayoutTest, GraphicsSitOnTheBaselineAndBreakLikeWords) {
    auto pic = box(30, 40);
    auto group = std::make_shared<GroupElement>(
        std::vector<ContentElementPtr>{text("ab"), std::make_shared<GraphicElement>(pic, 30, 40, format()), text("cd")},
        format());
    // The same group, with the same shape, is laid out anew in each round, so the shape has to
    // move to the newest line.
    for (auto zero : {TextBlock::BaselineZero::Roman, TextBlock::BaselineZero::Ascent}) {
        TextBlock block(group);
        block.baselineZero = zero;
        auto lines = block.createTextLines(1000);
        ASSERT_EQ(lines.size(), 1u);
        const TextLine& line = *lines[0];
        // In the line's text the graphic appears as U+FFFC and takes up one atom.
        EXPECT_EQ(line.text(),
                  "ab\xef\xbf\xbc"
                  "cd");
        EXPECT_DOUBLE_EQ(line.ascent(), 40);  // taller than the font's ascent at 16
        // With Ascent, y = 0 is the top of the line, so the baseline lies 40 below it. With Roman,
        // y = 0 is the baseline itself.
        EXPECT_DOUBLE_EQ(line.baselineY(), zero == TextBlock::BaselineZero::Ascent ? 40 : 0);
        ASSERT_EQ(line.numChildren(), 1);
        EXPECT_EQ(pic->parent(), &line);
        EXPECT_DOUBLE_EQ(pic->x(), widthOf("ab"));
        // The graphic stands on the baseline with its full height above it: its top is at 0 with
        // Ascent and at -40 with Roman.
        EXPECT_DOUBLE_EQ(pic->y(), line.baselineY() - 40);
        EXPECT_DOUBLE_EQ(line.textWidth(), widthOf("ab") + 30 + widthOf("cd"));
        EXPECT_DOUBLE_EQ(line.contentBounds().y, line.baselineY() - line.ascent());
    }
    // Too narrow for all three: the line breaks before the graphic, and after it.
    TextBlock block(group);
    // Ten pixels beside "ab" cannot take the graphic, which is 30 wide.
    auto lines = block.createTextLines(widthOf("ab") + 10);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"ab", "\xef\xbf\xbc", "cd"}));
    // The shape belongs to the line that shows it, here the middle one, and no longer to a line
    // from the loop above.
    EXPECT_EQ(pic->parent(), lines[1].get());
}

TEST(TextLineLayoutTest, FormatsShiftTrackAndSizeTheirRuns) {
    ElementFormat plain = format(20);
    TextBlock base(text("Hg", plain));
    auto line = base.createTextLine();
    ElementFormat shifted = plain;
    shifted.baselineShift = 3;  // down
    TextBlock down(text("Hg", shifted));
    auto shiftedLine = down.createTextLine();
    // Moving the run down by 3 takes 3 from its reach above the baseline and adds 3 below it; the
    // total height stays the same.
    EXPECT_DOUBLE_EQ(shiftedLine->ascent(), line->ascent() - 3);
    EXPECT_DOUBLE_EQ(shiftedLine->descent(), line->descent() + 3);

    ElementFormat tracked = plain;
    tracked.trackingLeft = 2;
    tracked.trackingRight = 1;
    // Tracking is added on both sides of each character: (2 + 1) x 3 characters = 9.
    EXPECT_DOUBLE_EQ(widthOf("abc", tracked), widthOf("abc", plain) + 9);

    // The tallest run sets the line's ascent.
    auto mixed = std::make_shared<GroupElement>(
        std::vector<ContentElementPtr>{text("a", format(10)), text("b", format(30))}, format());
    TextBlock both(mixed);
    TextBlock big(text("b", format(30)));
    // The size 10 run next to it must neither lower the ascent nor add to it.
    EXPECT_DOUBLE_EQ(both.createTextLine()->ascent(), big.createTextLine()->ascent());
}

TEST(TextLineLayoutTest, LinesContinueOnlyInTheirOwnBlockAndContent) {
    TextBlock a(text("one two three"));
    TextBlock b(text("one two three"));
    // A null previous line means the start of the content. The width fits "one" exactly, and the
    // blank after it still goes to this line.
    auto first = a.createTextLine(nullptr, widthOf("one"));
    ASSERT_TRUE(first);
    // The text is the same, but the line came from the other block, so there is nothing to
    // continue.
    EXPECT_FALSE(b.createTextLine(first.get(), 1000));
    auto second = a.createTextLine(first.get(), 1000);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), "two three");
    EXPECT_FALSE(a.createTextLine(second.get(), 1000));  // used up
    a.setContent(text("other"));
    // New content makes the earlier lines useless as a starting point, because their indexes refer
    // to the old text. Starting from null works as before.
    EXPECT_FALSE(a.createTextLine(first.get(), 1000));
    EXPECT_EQ(a.createTextLine()->text(), "other");
}

TEST(TextLineLayoutTest, LinesDrawTheirRunsInTheirColoursAndTheirGraphics) {
    auto stage = make<Stage>(200, 60);
    auto group = std::make_shared<GroupElement>(
        std::vector<ContentElementPtr>{text("HHHH", format(24, 0xff0000)), text("HHHH", format(24, 0x0000ff)),
                                       std::make_shared<GraphicElement>(box(20, 20), 20, 20, format())},
        format());
    TextBlock block(group);
    // With the line at y = 0, Ascent keeps the glyphs on the stage; Roman would put them above its
    // top edge.
    block.baselineZero = TextBlock::BaselineZero::Ascent;
    auto line = block.createTextLine();
    stage->addChild(line);
    rt::PixelBuffer px = stage->drawToPixels();
    const double split = widthOf("HHHH", format(24));
    int reds = 0, blues = 0, greens = 0, strays = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            uint32_t p = px.pixel(x, y);
            // The top byte is alpha. Mostly transparent pixels are skipped, as the blended edges
            // of glyphs would blur the colour tests below.
            if ((p >> 24) < 200) continue;
            uint8_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // A clear colour in its own stretch of the line is counted; the same colour anywhere
            // else is a stray. The stretches are red up to split, blue up to twice split, then
            // green, with a pixel of tolerance where blue meets green.
            if (r > 200 && g < 60 && b < 60) x < split ? ++reds : ++strays;
            if (b > 200 && r < 60 && g < 60) x >= split&& x < 2 * split + 1 ? ++blues : ++strays;
            if (g > 200 && r < 60 && b < 60) x >= 2 * split - 1 && y < line->ascent() ? ++greens : ++strays;
        }
    // A low bound, since the number of solid pixels in the letters depends on the font.
    EXPECT_GT(reds, 50);
    EXPECT_GT(blues, 50);
    EXPECT_EQ(greens, 400);  // the 20 x 20 graphic, whole
    EXPECT_EQ(strays, 0);
}
