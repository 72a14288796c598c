#pragma once
// One line a TextBlock made: its text runs drawn as its own content, its
// graphics as its children. The line's origin is on its baseline, or at the
// top of its ascent when the block's baselineZero is Ascent. A line does not
// change once made.

#include <memory>
#include <string>
#include <vector>

#include "rt/vector/Canvas.h"
#include "rt/vector/Container.h"
#include "rt/vector/ElementFormat.h"

namespace rt::vector {

class TextBlock;
class TextLine;
using TextLinePtr = std::shared_ptr<TextLine>;

class TextLine : public Container {
public:
    // Above and below the baseline: the tallest run or graphic of the line.
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double textHeight() const { return ascent_ + descent_; }
    // Up to the end of the last character or graphic that is not a blank.
    double textWidth() const { return textWidth_; }
    // The width the line was made for.
    double specifiedWidth() const { return specifiedWidth_; }
    // The line's atoms (characters, graphics, the line break) within the block.
    int textBlockBeginIndex() const { return static_cast<int>(begin_); }
    int rawTextLength() const { return static_cast<int>(length_); }
    // The line's characters in UTF-8, each graphic as U+FFFC, without the line break.
    const std::string& text() const { return text_; }
    // The y of the baseline in the line's coordinates.
    double baselineY() const { return baselineY_; }

    Rect contentBounds() const override;
    bool hitContent(const Point& p) const override { return contentBounds().contains(p); }
    void renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) override;
    uint64_t drawStamp() const override { return 1; }

protected:
    const char* kindName() const override { return "rt.vector.text::TextLine"; }

private:
    friend class TextBlock;
    struct Run {
        ElementFormat format;
        std::string text;
        double x = 0;
    };
    std::vector<Run> runs_;
    std::string text_;
    uint64_t block_ = 0;
    size_t begin_ = 0, length_ = 0;
    double ascent_ = 0, descent_ = 0, textWidth_ = 0, specifiedWidth_ = 0, baselineY_ = 0;

    Canvas cache_;
    double cacheScale_ = 0;
};

}  // namespace rt::vector
