#pragma once
// What a TextBlock lays out: text runs, graphics that take the room of a
// given size on the line, and groups of elements in order. Each element has
// its format; a graphic sits on the baseline (shifted by its format's
// baseline shift) and lies in the line's children once the line is made.

#include <memory>
#include <string>
#include <vector>

#include "rt/vector/DisplayObject.h"
#include "rt/vector/ElementFormat.h"

namespace rt::vector {

class ContentElement;
using ContentElementPtr = std::shared_ptr<ContentElement>;

class ContentElement {
public:
    explicit ContentElement(ElementFormat format) : format(std::move(format)) {}
    virtual ~ContentElement() = default;
    ElementFormat format;
};

class TextElement : public ContentElement {
public:
    TextElement(std::string text, ElementFormat format) : ContentElement(std::move(format)), text(std::move(text)) {}
    // UTF-8; "\n", "\r" and U+2028 end a line.
    std::string text;
};

class GraphicElement : public ContentElement {
public:
    GraphicElement(DisplayObjectPtr graphic, double elementWidth, double elementHeight, ElementFormat format)
        : ContentElement(std::move(format)),
          graphic(std::move(graphic)),
          elementWidth(elementWidth),
          elementHeight(elementHeight) {}
    DisplayObjectPtr graphic;
    double elementWidth;
    double elementHeight;
};

class GroupElement : public ContentElement {
public:
    GroupElement(std::vector<ContentElementPtr> elements, ElementFormat format)
        : ContentElement(std::move(format)), elements(std::move(elements)) {}
    std::vector<ContentElementPtr> elements;
};

}  // namespace rt::vector
