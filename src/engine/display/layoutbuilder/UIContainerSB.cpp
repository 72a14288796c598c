/*
 * Turns layout text into a display tree, then styles its text fields and finds elements in it.
 * Text styles travel inside field names, after a "|", until `updateTextField` applies the style
 * and cuts the name back to its first part. `parse` does this for a whole tree, `findElement` for
 * the one field it returns.
 */
#include "engine/display/layoutbuilder/UIContainerSB.h"

#include "engine/display/layoutbuilder/SBuilder.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/ResourcesConfig.h"

namespace {
// 4 shifted left by 20 bits is 4194304 bytes; a text of exactly that size still passes.
constexpr size_t MAX_LAYOUT_BYTES = size_t{4} << 20;
}

rt::layout::LayoutBuilder::Result UIContainerSB::buildLayout(const std::string& layout, bool trimLeadingSpace,
                                                             const std::string& fileName) {
    rt::layout::LayoutBuilder::Result result;
    if (layout.empty()) {
        result.error = "Layout is empty";
        result.where = fileName;
        return result;
    }
    if (layout.size() > MAX_LAYOUT_BYTES) {
        result.error = "Layout larger than " + std::to_string(MAX_LAYOUT_BYTES) + " bytes";
        result.where = fileName;
        return result;
    }
    // Parse errors become a failed result here, so malformed text does not reach the caller as an
    // exception.
    rt::Value parsed;
    try {
        parsed = JsonUtil::parse(layout);
    } catch (const std::exception& e) {
        result.error = std::string("Layout is not JSON: ") + e.what();
        result.where = fileName;
        return result;
    }
    return SBuilder::uiBuilder().load(parsed, trimLeadingSpace, fileName);
}

void UIContainerSB::parse(rt::Sprite& container) {
    // Walks a copy of the child list, which keeps the children alive and the loop valid if the
    // list changes meanwhile.
    for (const auto& child : std::vector<rt::DisplayObjectPtr>(container.children())) {
        if (auto* field = dynamic_cast<rt::TextField*>(child.get()))
            updateTextField(*field);
        else if (auto* sprite = dynamic_cast<rt::Sprite*>(child.get()))
            parse(*sprite);
    }
}

void UIContainerSB::updateTextField(rt::TextField& field) {
    const std::string& name = field.name();
    auto bar = name.find('|');
    // A name without a bar is left alone, and since styling removes the bar, running this twice on
    // a field changes nothing more.
    if (bar == std::string::npos) return;
    // For "title|gold.big|x", `rest` is cut to "gold.big", the style is "gold" and the field ends
    // up named "title".
    std::string rest = name.substr(bar + 1);
    auto second = rest.find('|');
    if (second != std::string::npos) rest.resize(second);
    auto dot = rest.find('.');
    std::string style = dot == std::string::npos ? rest : rest.substr(0, dot);
    field.setFilter(ResourcesConfig::getFontStyle(style));
    rt::TextFormat f = field.format();
    f.color = STYLED_TEXT_COLOR;
    field.setFormat(f);
    field.setName(name.substr(0, bar));
}

rt::DisplayObjectPtr UIContainerSB::findElement(const rt::DisplayObjectPtr& root, const std::string& path) {
    rt::DisplayObjectPtr current = root;
    size_t start = 0;
    // For "panel|title" the first pass looks up "panel" in the root and the second "title" in that
    // child. An empty path still makes one look-up, for the empty name.
    for (;;) {
        if (!current) return nullptr;
        size_t bar = path.find('|', start);
        std::string piece = path.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto* sprite = dynamic_cast<rt::Sprite*>(current.get());
        // Only sprites have children to search, so a text field in mid-path gives null and the
        // next pass returns it.
        current = sprite ? sprite->getChildByName(piece) : nullptr;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (auto* field = dynamic_cast<rt::TextField*>(current.get())) updateTextField(*field);
    return current;
}
