#pragma once
// XML text to a small element tree, and attribute text escaped for writing.
// Parsing is bounded in depth, so text from outside can never exhaust the stack.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::xml {

struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::vector<Element> children;                                // element children, in order
    std::string text;                                             // the text directly inside

    // The attribute's value; null when it is absent.
    const std::string* attribute(std::string_view attributeName) const;
    // The element children of that name, in order.
    std::vector<const Element*> childrenNamed(std::string_view childName) const;
};

struct ParseOptions {
    size_t maxDepth = 256;
};

struct ParseResult {
    Element root;  // the document element; empty when the text did not parse
    bool ok = false;
    std::string error;  // why it failed
};

ParseResult parse(std::string_view text, const ParseOptions& opts = {});

// Text for a double-quoted attribute value: markup characters and the
// whitespace that attribute parsing would fold become references.
std::string escapeAttribute(std::string_view value);

}  // namespace rt::xml
