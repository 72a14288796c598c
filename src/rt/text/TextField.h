#pragma once
// A text in a box, written with a bitmap font or a TrueType font: wrapped to
// the box, aligned, shrunk to fit (autoScale) or the box grown to the text
// (autoSize). Width and height set the box, not a scale.

#include <string>
#include <vector>

#include "rt/scene/DisplayObject.h"
#include "rt/text/TextFormat.h"

namespace rt {

class TextField;
using TextFieldPtr = std::shared_ptr<TextField>;

class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Horizontal, Vertical, Both };

    TextField(double width = 100, double height = 20, std::string text = "", TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool a);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);

    double boxWidth() const {
        layout();
        return width_;
    }
    double boxHeight() const {
        layout();
        return height_;
    }
    void setWidth(double w) override;
    void setHeight(double h) override;
    // The text's own rectangle inside the box.
    Rect textBounds();
    // The font size after autoScale.
    double shownSize();

    void render(Painter& painter, const Matrix& m, double alpha) override;

protected:
    Rect localBounds() const override {
        layout();
        return Rect(0, 0, width_, height_);
    }

private:
    struct Line {
        std::string text;
        double width = 0;
    };
    void invalidate() { dirty_ = true; }
    void layout() const;
    double measure(const std::string& s, double size) const;
    double lineHeight(double size) const;
    std::vector<Line> wrap(double size, double maxWidth) const;
    void renderBitmap(Painter& painter, const Matrix& m, double alpha);
    void buildTtfTexture();

    std::string text_;
    TextFormat format_;
    mutable double width_, height_;  // grown by autoSize
    bool autoScale_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = true;

    mutable bool dirty_ = true;
    mutable double size_ = 0;
    mutable std::vector<Line> lines_;
    mutable Rect textBounds_;
    mutable TexturePtr ttfTexture_;  // TrueType text drawn once per change
};

}  // namespace rt
