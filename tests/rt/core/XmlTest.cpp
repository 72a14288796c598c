/*
 * Feeds the XML parser good text, broken text and escaped values, and checks the tree or the error
 * it returns. A failure is reported through ok and error, so callers look at ok before they use
 * root.
 */
#include <gtest/gtest.h>

#include "rt/core/Xml.h"

namespace {

using rt::xml::Element;

TEST(Xml, ReadsElementsAttributesAndTextInOrder) {
    auto r = rt::xml::parse(R"(<?xml version="1.0"?>
<settings b="2" a="1"><setting name="x" value="1"/><!-- note --><other/>
  <setting name="y" value="a &amp; &quot;b&quot;&#xA;c">inner <![CDATA[<raw>]]></setting></settings>)");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.name, "settings");
    EXPECT_EQ(r.root.attributes, (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "1"}}));
    // The two setting elements and other count as children; the comment between them does not.
    ASSERT_EQ(r.root.children.size(), 3u);
    auto settings = r.root.childrenNamed("setting");
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(*settings[0]->attribute("name"), "x");
    EXPECT_EQ(*settings[1]->attribute("value"), "a & \"b\"\nc");
    // CDATA content joins the text before it, with its angle brackets kept as plain characters.
    EXPECT_EQ(settings[1]->text, "inner <raw>");
    EXPECT_EQ(settings[0]->attribute("missing"), nullptr);
}

TEST(Xml, BadTextIsAnErrorNotACrash) {
    // Well formed, so only the default depth limit can reject it; the parse at the end accepts it
    // with a limit of exactly 300.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<a>";
    for (int i = 0; i < 300; ++i) deep += "</a>";
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no element", "<!-- only a comment -->"},
        {"cut short", "<settings><setting name=\"x"},
        {"mismatched", "<a></b>"},
        {"not XML", "{\"json\": true}"},
        {"nested too deeply", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = rt::xml::parse(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        // Elements read before the error are not handed out, as in the "cut short" case, where
        // settings was already open.
        EXPECT_TRUE(r.root.name.empty());
    }
    rt::xml::ParseOptions wide;
    wide.maxDepth = 300;
    EXPECT_TRUE(rt::xml::parse(deep, wide).ok);
}

TEST(Xml, EscapedAttributesReadBackTheSame) {
    // A parser turns a literal line break or tab in an attribute into a space, so these survive
    // only as character references.
    const std::string values[] = {"plain", "a&b<c>d\"e'f", "line\nbreak\r\ttab", "", "ünï"};
    for (const auto& v : values) {
        SCOPED_TRACE(v);
        std::string text = "<e v=\"" + rt::xml::escapeAttribute(v) + "\"/>";
        auto r = rt::xml::parse(text);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(*r.root.attribute("v"), v);
    }
    // The apostrophe stays as it is, because the value is put between double quotes.
    EXPECT_EQ(rt::xml::escapeAttribute("a&<>\"\n\r\t'"), "a&amp;&lt;&gt;&quot;&#xA;&#xD;&#x9;'");
}

}  // namespace
