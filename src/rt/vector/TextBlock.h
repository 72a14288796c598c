#pragma once
// The text line layout: a block of content elements (text, graphics, groups)
// broken into lines of a given width. Lines break after blanks and before or
// after a graphic; a word wider than the line is cut where it overflows; "\n",
// "\r" and U+2028 end a line (a break at the very end makes no empty line
// after it). Blanks at the end of a line take no room.

#include <cstdint>
#include <memory>
#include <vector>

#include "rt/vector/ContentElement.h"
#include "rt/vector/TextLine.h"

namespace rt::vector {

class TextBlock {
public:
    enum class BaselineZero { Roman, Ascent };

    explicit TextBlock(ContentElementPtr content = nullptr);

    const ContentElementPtr& content() const { return content_; }
    // Lines made before from the old content no longer continue.
    void setContent(ContentElementPtr content);
    // Where a new line's origin lies: on its baseline, or at the top of its ascent.
    BaselineZero baselineZero = BaselineZero::Roman;

    // The line after previous (the first line without one) of at most width
    // units, null once the content is used up or for a line of another block.
    // A line holds at least one atom, so an atom wider than the width makes a
    // line of its own.
    TextLinePtr createTextLine(const TextLine* previous = nullptr, double width = 1000000);
    // Every line of the content at the width, in order.
    std::vector<TextLinePtr> createTextLines(double width);

private:
    struct Atom {
        char32_t c = 0;
        size_t format = 0;
        std::shared_ptr<GraphicElement> graphic;
        double advance = 0;
        bool blank = false;
        bool lineBreak = false;
    };
    void build();
    void flatten(const ContentElementPtr& e);

    ContentElementPtr content_;
    // Which lines continue here: a new one for each content.
    uint64_t serial_;
    std::vector<ElementFormat> formats_;
    std::vector<Atom> atoms_;
    bool built_ = false;
};

}  // namespace rt::vector
