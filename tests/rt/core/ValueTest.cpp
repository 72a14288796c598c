/*
 * Pins down how the dynamic Value behaves: copies of arrays and objects share one body, keys keep
 * their order, and conversions follow JavaScript's rules. The later tests build graphs that
 * contain themselves or share parts, then run dump, deepCopy, deepEquals and the JSON writer over
 * them, since a plain recursive walk would never end or would repeat shared parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rt/core/Json.h"
#include "rt/core/Value.h"
#include "support/SharedTree.h"

using rt::Value;

TEST(Value, ReferenceKindsShareOnCopy) {
    Value a = Value::object();
    Value b = a;
    b.set("x", 1);
    EXPECT_EQ(a["x"].toInt(), 1);
    Value arr = Value::array({1, 2});
    Value arr2 = arr;
    arr2.push(3);
    EXPECT_EQ(arr.size(), 3u);
}

TEST(Value, ObjectKeepsInsertionOrderAndReplacesInPlace) {
    Value o = Value::object();
    // Keys run down while values run up: k19 holds 0 and k0 holds 19, so insertion order cannot be
    // mistaken for sorted order.
    for (int i = 0; i < 20; ++i) o.set("k" + std::to_string(19 - i), i);  // past the index threshold
    o.set("k10", "again");
    auto keys = o.keys();
    ASSERT_EQ(keys.size(), 20u);
    EXPECT_EQ(keys.front(), "k19");
    EXPECT_EQ(o["k10"].asString(), "again");
    // Removing the first entry moves the rest up in order, and k0 must still be found with its
    // value 19.
    EXPECT_TRUE(o.remove("k19"));
    EXPECT_TRUE(o["k19"].isUndefined());
    EXPECT_EQ(o["k0"].toInt(), 19);
}

TEST(Value, ArrayHasDensePartAndNamedMembers) {
    Value a = Value::array({"a", "b"});
    a.set("name", "x");
    // A key that spells an existing index replaces that element, so the size stays 2; "name" is
    // listed by keys() but not counted.
    a.set("1", "B");
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].asString(), "B");
    EXPECT_EQ(a["name"].asString(), "x");
    EXPECT_EQ(a.keys(), (std::vector<std::string>{"0", "1", "name"}));
}

TEST(Value, Conversions) {
    struct Case {
        Value v;
        double number;
        bool truthy;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Case cases[] = {
        {Value(), nan, false, "undefined"}, {Value(nullptr), 0, false, "null"}, {Value(true), 1, true, "true"},
        {Value(0), 0, false, "0"},          {Value(2.5), 2.5, true, "2.5"},     {Value(" 42 "), 42, true, " 42 "},
        {Value(""), 0, false, ""},          {Value("0x1F"), 31, true, "0x1F"},  {Value("abc"), nan, true, "abc"},
        {Value("inf"), nan, true, "inf"},   {Value(1e21), 1e21, true, "1e+21"}, {Value(0.1), 0.1, true, "0.1"},
        {Value(1e-7), 1e-7, true, "1e-7"},
    };
    for (const auto& c : cases) {
        double n = c.v.toNumber();
        // NaN never equals itself, so it needs its own check.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(n)) << c.text;
        else
            EXPECT_DOUBLE_EQ(n, c.number) << c.text;
        EXPECT_EQ(c.v.toBool(), c.truthy) << c.text;
        EXPECT_EQ(c.v.toString(), c.text);
    }
    // Conversion drops the fraction and wraps modulo 2^32 into the signed range: 4294967297 leaves
    // 1, and 3000000000 - 4294967296 gives -1294967296.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    EXPECT_EQ(Value(3000000000.0).toInt(), -1294967296);
    EXPECT_TRUE(Value(3.0).isInt());
}

TEST(Value, StrictAndDeepEquality) {
    Value a = Value::object({{"x", 1}});
    Value b = Value::object({{"x", 1.0}});
    EXPECT_FALSE(a.strictEquals(b));
    EXPECT_TRUE(a.deepEquals(b));
    EXPECT_TRUE(Value(1).strictEquals(Value(1.0)));
    EXPECT_FALSE(Value().strictEquals(Value(nullptr)));
}

TEST(Value, CyclesAreSafeToDumpCopyAndCompare) {
    Value a = Value::array();
    a.push(a);
    Value o = Value::object();
    o.set("self", o);
    o.set("list", a);
    EXPECT_NE(o.dump().find("<cycle>"), std::string::npos);
    Value c = o.deepCopy();
    // The copy's inner link leads to the copy, not back to the original, so the cycle is rebuilt
    // rather than shared.
    EXPECT_TRUE(c["self"].strictEquals(c));
    EXPECT_FALSE(c.strictEquals(o));
    EXPECT_TRUE(c.deepEquals(o));
    // JSON cannot express a cycle, so a link back to an enclosing value is written as null.
    EXPECT_EQ(rt::json::stringify(o), "{\"self\":null,\"list\":[null]}");
    // Reference counting frees no cycle: the test breaks its own.
    for (Value v : {o, c}) {
        // v is a handle to the shared body, so these edits reach o and c themselves. Emptying the
        // list drops the array's link to itself, and removing "self" drops the object's.
        v["list"].resize(0);
        v.remove("self");
    }
}

// A tree from outside whose parts are shared many times over: copies and
// compares visit each part once; texts, which must spell every part out, stop
// at their bound.
TEST(Value, SharedPartsAreWalkedOnceOrUpToABound) {
    Value t = testsupport::sharedTree(22);  // 4 million leaves when spelled out
    ASSERT_EQ(t.size(), 2u);
    std::string d = t.dump();
    // The extra 16 characters leave room for the 11-character "<truncated>" mark written past the
    // limit.
    EXPECT_LE(d.size(), Value::kDumpLimit + 16);
    EXPECT_NE(d.find("<truncated>"), std::string::npos);
    std::string j = rt::json::stringify(t, 0, 4096);
    EXPECT_LE(j.size(), 4096u);
    Value c = t.deepCopy();
    // Both entries are one shared body in the source, and the copy keeps them shared instead of
    // splitting them.
    EXPECT_TRUE(c.at(0).strictEquals(c.at(1)));
    EXPECT_TRUE(c.deepEquals(t));
    Value deep = testsupport::sharedTree(26);
    EXPECT_LE(deep.dump().size(), Value::kDumpLimit + 16);
    EXPECT_TRUE(deep.deepCopy().deepEquals(deep));
}
