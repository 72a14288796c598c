#pragma once
// The layout-file dialog base of the GPU tree and the steps it shares with
// the layout panels: building a layout text (bounded, errors naming the file
// and the path), the text-style pass and the element look-up by "|" path.

#include <string>

#include "rt/layout/LayoutBuilder.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"

class UIContainerSB {
public:
    static constexpr uint32_t STYLED_TEXT_COLOR = 0xFFECFE;

    // Parses and builds a layout text with the shared builder; the result holds the error when it fails.
    static rt::layout::LayoutBuilder::Result buildLayout(const std::string& layout, bool trimLeadingSpace,
                                                         const std::string& fileName);
    // Every text field of the tree, depth first in child order, through updateTextField.
    static void parse(rt::Sprite& container);
    // "name|style.more": named "name", the style's filter, the styled colour.
    static void updateTextField(rt::TextField& field);
    // Child by child along the "|"-separated names; null when a step is missing.
    // A text field found is styled once more.
    static rt::DisplayObjectPtr findElement(const rt::DisplayObjectPtr& root, const std::string& path);
};
