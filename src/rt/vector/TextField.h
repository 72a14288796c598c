#pragma once
// A text in a box, dynamic or input. Input fields take typed text through
// typeText and editing keys through keyDown while they have the stage's focus;
// the allowed characters (restrict) and the limit (maxChars) apply to what the
// user types, not to text set in code. "change" follows each edit by the user.

#include <string>
#include <vector>

#include "rt/vector/Canvas.h"
#include "rt/vector/InteractiveObject.h"
#include "rt/vector/TextFormat.h"

namespace rt::vector {

class TextField;
using TextFieldPtr = std::shared_ptr<TextField>;

class TextField : public InteractiveObject {
public:
    static constexpr const char* DYNAMIC = "dynamic";
    static constexpr const char* INPUT = "input";

    TextField(double width = 100, double height = 100);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    void appendText(const std::string& t) { setText(text_ + t); }
    const std::string& type() const { return type_; }
    void setType(std::string t);
    bool isInput() const { return type_ == INPUT; }

    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& f);
    // The whole field takes the format (ranges are not kept apart).
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    TextFormat getTextFormat() const { return format_; }
    uint32_t textColor() const { return format_.color.value_or(0); }
    void setTextColor(uint32_t rgb);
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool on) { embedFonts_ = on; }

    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    // 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = std::max(0, n); }
    // Characters, ranges "a-z", "^" to exclude what follows, "\" to escape; unset allows all, "" none.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> r) { restrict_ = std::move(r); }
    bool allows(uint32_t codepoint) const;
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    // "none", "left", "center", "right": the box follows the text.
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(std::string a);
    void setBorder(bool on, uint32_t rgb = 0);
    void setBackground(bool on, uint32_t rgb = 0xffffff);

    // Box size (not a scale).
    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const;
    double boxHeight() const;
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    int length() const;

    // Caret and selection, in characters.
    int caretIndex() const { return selEnd_; }
    int selectionBeginIndex() const { return std::min(selBegin_, selEnd_); }
    int selectionEndIndex() const { return std::max(selBegin_, selEnd_); }
    void setSelection(int begin, int end);
    void replaceSelectedText(const std::string& t);

    // User input: typed text (restrict, maxChars, line breaks only when multi-line)
    // and editing keys (backspace, delete, arrows, home, end, enter, ctrl+A/C/X/V).
    // Both return whether the field used them.
    bool typeText(const std::string& utf8);
    bool keyDown(uint32_t keyCode, bool ctrl, bool shift);

    bool takesFocus() const override { return isInput() || selectable_; }
    Rect contentBounds() const override;
    bool hitContent(const Point& p) const override { return contentBounds().contains(p); }
    void renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) override;
    uint64_t drawStamp() const override;

protected:
    const char* kindName() const override { return "rt.vector::TextField"; }

private:
    struct Line {
        std::u32string text;
        double width = 0;
    };
    void changed();
    void layout() const;
    double measure(const std::u32string& s) const;
    double lineHeight() const;
    std::u32string shown() const;
    void userEdit(std::u32string next, int caret);

    std::string text_;
    std::u32string chars_;
    std::string type_ = DYNAMIC;
    TextFormat format_;
    bool embedFonts_ = false, multiline_ = false, wordWrap_ = false, password_ = false, selectable_ = true;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    std::string autoSize_ = "none";
    bool border_ = false, background_ = false;
    uint32_t borderColor_ = 0, backgroundColor_ = 0xffffff;
    double width_, height_, left_ = 0;
    int selBegin_ = 0, selEnd_ = 0;

    mutable bool dirty_ = true;
    mutable std::vector<Line> lines_;
    mutable Canvas cache_;
    mutable double cacheScale_ = 0;
    mutable uint64_t cacheVersion_ = 0;
    uint64_t version_ = 1;
};

}  // namespace rt::vector
