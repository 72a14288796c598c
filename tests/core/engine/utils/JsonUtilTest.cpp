/*
 * Checks the lenient JSON reader, the decode step that falls back to it, and the helpers that
 * copy, convert and measure dynamic values. Tables of cases pair an input with its expected
 * result, and a loop streams the row's own text into a failure. Copies are judged twice: by
 * content with ==, and by identity with strictEquals, which tells a new object from a shared one.
 * The debug log is state shared between tests, so the test that searches it clears it first.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/debug/TracerExtended.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Nil.h"
#include "engine/utils/ObjectUtils.h"
#include "rt/codec/ClassAliases.h"

using rt::Value;

namespace {

struct Ok {
    const char* text;
    Value expected;
};
// The index is a zero-based offset into text, and equals the text's length when the input ran out.
struct Bad {
    const char* text;
    const char* message;
    size_t index;
};

}  // namespace

TEST(JsonUtil, LenientParserReadsWhatStrictJsonRefuses) {
    Ok cases[] = {
        {"[1, 0x1f, -0XA, 2.]", Value::array({1, 31, -10, 2})},
        {"// head\n{ /* a */ \"a\" /* b */ : // c\r 1 }", Value::object({{"a", 1}})},
        {"[007, -0.5]", Value::array({7, -0.5})},
        {"[1] trailing text", Value::array({1})},
        {"1e5", 1},
        {"null", Value::null()},
        {"\"\\u00e9\\q\"", "\xC3\xA9q"},
        {"\"\\u00zq\"", "q"},  // a bad hex digit drops the escape and itself
        {"\"a\\/b\\\"c\\\\\"", "a/b\"c\\"},
        {"\"\\ud83d\\ude00\"", "\xF0\x9F\x98\x80"},
        {"\"tab\there\"", "tab\there"},
        {"{\"k\":1,\"k\":2}", Value::object({{"k", 2}})},
        {"[true,false,null]", Value::array({true, false, nullptr})},
        {"[]", Value::array()},
        {"{}", Value::object()},
    };
    for (const auto& c : cases) {
        Value v;
        ASSERT_NO_THROW(v = JsonUtil::iParse(c.text)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text << " gave " << v.dump();
    }
}

TEST(JsonUtil, LenientParserErrors) {
    // The index marks the character that could not be used: "[1,]" stops at 3, on the bracket
    // found where a value was due. An unclosed comment is reported at 15, the end of its text.
    // "[1e5]" shows the other side of the exponent rule: inside an array the leftover "e5" is
    // neither comma nor bracket, so it fails at 2.
    Bad cases[] = {
        {"", "Syntax Error", 0},
        {"   ", "Syntax Error", 3},
        {"tru", "Syntax Error", 0},
        {"[1,]", "Syntax Error", 3},
        {"{'a':1}", "Bad String", 1},
        {"{\"a\":1,}", "Bad String", 7},
        {"\"open", "Bad String", 5},
        {"[1 2]", "Bad Array", 3},
        {"[1", "Bad Array", 2},
        {"{\"a\" 1}", "Bad Object", 5},
        {"{\"a\":1 \"b\":2}", "Bad Object", 7},
        {"/* never closed", "Unterminated Comment", 15},
        {"/x", "Syntax Error", 1},
        {"0x", "mal formed Hexadecimal", 2},
        {"-", "Bad Number", 1},
        {"[1e5]", "Bad Array", 2},
    };
    for (const auto& c : cases) {
        try {
            JsonUtil::iParse(c.text);
            // Without this line a text that parsed by mistake would throw nothing and the row
            // would pass.
            ADD_FAILURE() << c.text << " parsed";
        } catch (const JsonUtil::ParseError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
            EXPECT_EQ(e.index, c.index) << c.text;
        }
    }
    // 400 nines are about 1e400, while the largest double is about 1.8e308; the reader must refuse
    // the number and not return infinity.
    std::string huge(400, '9');
    EXPECT_THROW(JsonUtil::iParse(huge), JsonUtil::ParseError);  // beyond the double range
}

TEST(JsonUtil, DecodeFallsBackToTheLenientParser) {
    EXPECT_EQ(JsonUtil::decode("{\"a\":[1,2]}"), Value::object({{"a", Value::array({1, 2})}}));
    // Hexadecimal and a trailing comment are both refused by strict JSON, so this result can come
    // only from the lenient reader. When that fails too, its ParseError reaches the caller, as the
    // next check shows.
    EXPECT_EQ(JsonUtil::decode("{\"a\":0x10} // note"), Value::object({{"a", 16}}));
    EXPECT_THROW(JsonUtil::decode("{\"a\":"), JsonUtil::ParseError);
    EXPECT_EQ(JsonUtil::parse("[1]"), JsonUtil::deserialize("[1]"));
}

TEST(JsonUtil, AnswersAreReadWhenTheyComeAsText) {
    // Both functions get the same answer. They part only in the last row, where the text cannot be
    // read: orText hands the text back, orNone gives an empty Value.
    struct Case {
        const char* name;
        Value answer;
        Value orText, orNone;
    };
    const Value record = Value::object({{"a", 1}});
    const Case cases[] = {
        {"JSON text is read", Value("{\"a\":1}"), record, record},
        {"a decoded answer stays", record, record, record},
        {"a number stays", Value(7), Value(7), Value(7)},
        {"text that is no JSON", Value("{\"a\":"), Value("{\"a\":"), Value()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonUtil::decodedOrText(c.answer), c.orText) << c.name;
        EXPECT_EQ(JsonUtil::decodedOrNone(c.answer), c.orNone) << c.name;
    }
}

TEST(JsonUtil, HostileTextGivesErrorsNotCrashes) {
    // A recursive reader without a depth limit could exhaust the stack on this many open brackets.
    // The limit has to surface as the same ParseError that callers already catch.
    std::string deep(100000, '[');
    try {
        JsonUtil::decode(deep);
        ADD_FAILURE();
    } catch (const JsonUtil::ParseError& e) {
        EXPECT_STREQ(e.what(), "Nesting Too Deep");
    }
    // Ill-formed UTF-8 inside a string is replaced, not passed on.
    Value v = JsonUtil::decode("[\"a\xFF\"]");
    // The byte FF never occurs in UTF-8. It is replaced by U+FFFD, encoded as the three bytes EF
    // BF BD.
    EXPECT_EQ(v.at(0).asString(), "a\xEF\xBF\xBD");
}

TEST(JsonUtil, EncodeAndValidate) {
    EXPECT_EQ(JsonUtil::encode(Value::object({{"a", 1}, {"b", "x"}})), "{\"a\":1,\"b\":\"x\"}");
    EXPECT_EQ(JsonUtil::stringify(Value::array({1})), JsonUtil::serialize(Value::array({1})));
    EXPECT_TRUE(JsonUtil::validate("{}"));
    EXPECT_TRUE(JsonUtil::validate("[1]"));
    // Bad text is reported through the result here, whereas decode throws.
    EXPECT_FALSE(JsonUtil::validate("{]"));
    EXPECT_FALSE(JsonUtil::validate("x"));
}

TEST(ObjectUtils, KeysAndLengths) {
    EXPECT_EQ(ObjectUtils::getKeys(Value::null()), Value::array());
    EXPECT_EQ(ObjectUtils::getKeys(false), Value::array());
    EXPECT_EQ(ObjectUtils::getKeys(Value::object({{"a", 1}, {"b", 2}})), Value::array({"a", "b"}));
    EXPECT_EQ(ObjectUtils::getLength(Value::null()), 0u);
    EXPECT_EQ(ObjectUtils::getLength(Value::object({{"a", 1}, {"b", 2}})), 2u);
    Value arr = Value::array({1, 2, 3});
    // A named member on an array counts towards its length: three elements plus "x" make 4.
    arr.set("x", 1);
    EXPECT_EQ(ObjectUtils::getLength(arr), 4u);
    EXPECT_EQ(ObjectUtils::listOf({}), Value::array());
    EXPECT_EQ(ObjectUtils::listOf({"b", "", "a"}), Value::array({"b", "", "a"}));
}

TEST(ObjectUtils, IsOneReadsTheServersFlags) {
    struct Case {
        Value value;
        bool one;
    };
    // Numbers compare by value, so 1.0 counts as one, but text must be exactly "1": it is neither
    // trimmed nor read as a number, hence " 1" and "1.0" are false.
    const Case cases[] = {
        {true, true},
        {1, true},
        {1.0, true},
        {"1", true},
        {false, false},
        {0, false},
        {2, false},
        {0.5, false},
        {"0", false},
        {"true", false},
        {" 1", false},
        {"1.0", false},
        {Value::null(), false},
        {Value(), false},
        {Value::array({1}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectUtils::isOne(c.value), c.one) << JsonUtil::encode(c.value);
}

TEST(ObjectUtils, TextOfIsEmptyOnlyForAMissingOrNullField) {
    struct Case {
        Value value;
        std::string text;
    };
    // Zero and false keep their text; a plain truth test on the value would lose them.
    const Case cases[] = {
        {Value(), ""}, {Value::null(), ""}, {"", ""}, {"abc", "abc"}, {0, "0"}, {12.5, "12.5"}, {false, "false"},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectUtils::textOf(c.value), c.text) << JsonUtil::encode(c.value);
}

TEST(ObjectUtils, CloneObjectMakesPlainDeepCopies) {
    Value typed = Value::object({{"a", 1}, {"inner", Value::object({{"b", 2}})}, {"__className", "model::T"}});
    Value copy = ObjectUtils::cloneObject(typed);
    // The class name is left out of the copy, so a typed record becomes a plain object.
    EXPECT_EQ(copy, Value::object({{"a", 1}, {"inner", Value::object({{"b", 2}})}}));
    EXPECT_FALSE(copy["inner"].strictEquals(typed["inner"]));

    Value arr = Value::array({1, Value::array({2})});
    arr.set("named", 1);
    Value arrCopy = ObjectUtils::cloneObject(arr);
    EXPECT_EQ(arrCopy, Value::array({1, Value::array({2})}));  // named members are not copied

    // The function passed in can supply the result itself: it answers for the root here, and its
    // text becomes the entire copy.
    EXPECT_EQ(ObjectUtils::cloneObject(typed, [](const Value&) { return Value("whole"); }), Value("whole"));
    Value cyclic = Value::object();
    // The object contains itself. Cloning must come to an end, and the copy's "me" must lead to
    // the copy, not back to the source.
    cyclic.set("me", cyclic);
    Value c = ObjectUtils::cloneObject(cyclic);
    EXPECT_TRUE(c["me"].strictEquals(c));
    // Reference counting frees no cycle: the test breaks its own.
    cyclic.remove("me");
    c.remove("me");
}

TEST(ObjectUtils, AmfCopiesKeepRegisteredTypes) {
    Value v = Value::object({{"n", 1}, {"d", Value::date(5)}, {"__className", "model::T"}});
    Value c = ObjectUtils::clone(v);
    // Unlike cloneObject, clone keeps __className, and the date member survives as well.
    EXPECT_EQ(c, v);
    EXPECT_FALSE(c.strictEquals(v));
    EXPECT_EQ(ObjectUtils::toObject(v), v);

    // Clears earlier entries, so that the message found below was written by this test.
    Debug::reset();
    Value bad = Value::object({{"", 1}});
    // The same refused value gets two answers: toObject logs the failure and returns the very
    // object it was given, while clone throws.
    EXPECT_TRUE(ObjectUtils::toObject(bad).strictEquals(bad));
    EXPECT_NE(Debug::getAllLog().find("ObjectUtils::toObject - Can't convert "), std::string::npos);
    EXPECT_THROW(ObjectUtils::clone(bad), std::runtime_error);
}

TEST(ObjectUtils, ArrayConversions) {
    Value arr = Value::array({"x", "y"});
    arr.set("k", 1);
    // Element positions become the text keys "0" and "1", next to the named member. An input that
    // is not an array gives an empty object.
    EXPECT_EQ(ObjectUtils::arrayToObject(arr), Value::object({{"0", "x"}, {"1", "y"}, {"k", 1}}));
    EXPECT_EQ(ObjectUtils::arrayToObject(Value::object({{"a", 1}})), Value::object());

    Value src = Value::object({{"a", 1}, {"b", Value::object({{"c", "x"}})}, {"d", nullptr}});
    // Conversion goes into nested objects: each becomes an array with named members, and null
    // becomes an empty array.
    Value expected = Value::array();
    expected.set("a", 1);
    Value b = Value::array();
    b.set("c", "x");
    expected.set("b", b);
    expected.set("d", Value::array());
    EXPECT_EQ(ObjectUtils::toArray(src), expected);

    // With the flag set the values move to positions 0, 1 and 2 and are no longer reached by name.
    Value reset = ObjectUtils::toArray(src, true);
    ASSERT_EQ(reset.size(), 3u);
    EXPECT_EQ(reset.at(0), Value(1));
    EXPECT_TRUE(reset.at(1).isArray());
    EXPECT_EQ(reset.at(2), Value::array());
}

TEST(ObjectUtils, ToStringIsTheMultiLineDump) {
    Value v = Value::object({{"a", 1}, {"ak", "AKSECRET"}});
    std::string text = ObjectUtils::toString(v);
    EXPECT_EQ(text, TracerExtended::obj(v));
    EXPECT_NE(text.find("\n{\n\ta: 1,\n"), std::string::npos) << text;
    // The text stored under "ak" must not appear in the dump, which may end up in logs.
    EXPECT_EQ(text.find("AKSECRET"), std::string::npos) << text;
}

TEST(Nil, FunctionTakesAnythingAndGivesNull) {
    EXPECT_TRUE(Nil::Function().isNull());
    EXPECT_TRUE(Nil::Function(1, "two", Value::object()).isNull());
}
