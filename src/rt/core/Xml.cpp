/*
 * Turns XML text into a tree of elements that own their strings, and escapes text for writing into
 * attributes. parse has pugixml build its document first, then convert copies that document
 * recursively into the result, counting the depth as it goes down. Nothing in the result points
 * into the pugixml document, which ends with the call.
 */
#include "rt/core/Xml.h"

#include <pugixml.hpp>

namespace rt::xml {
namespace {

// False when the tree is nested deeper than allowed.
bool convert(const pugi::xml_node& node, Element& out, size_t depth, size_t maxDepth) {
    // The document element is depth 1, so a maxDepth of 2 admits it and its children, and a
    // grandchild fails the whole conversion.
    if (depth > maxDepth) return false;
    out.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            out.children.emplace_back();
            // The reference to the new child holds during the call, as the recursion grows the
            // child's own vectors and not this one.
            if (!convert(child, out.children.back(), depth + 1, maxDepth)) return false;
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Runs of text on both sides of a child element are joined into one string.
            out.text += child.value();
        }
    }
    return true;
}

}  // namespace

const std::string* Element::attribute(std::string_view attributeName) const {
    for (const auto& [n, v] : attributes)
        if (n == attributeName) return &v;
    return nullptr;
}

std::vector<const Element*> Element::childrenNamed(std::string_view childName) const {
    std::vector<const Element*> out;
    for (const Element& c : children)
        if (c.name == childName) out.push_back(&c);
    return out;
}

ParseResult parse(std::string_view text, const ParseOptions& opts) {
    ParseResult r;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        r.error = parsed.description();
        return r;
    }
    if (!convert(doc.document_element(), r.root, 1, opts.maxDepth)) {
        r.root = Element();
        r.error = "nested too deeply";
        return r;
    }
    r.ok = true;
    return r;
}

std::string escapeAttribute(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#xA;"; break;
            case '\r': out += "&#xD;"; break;
            case '\t': out += "&#x9;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace rt::xml
