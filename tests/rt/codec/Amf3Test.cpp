/*
 * Feeds hand-built byte lists to the AMF3 reader, and trees to the writer, then compares what
 * comes out with expected values or error texts. Most tests go through one of two helpers: one
 * turns a list of numbers into bytes and reads them, the other writes a tree and reads it back.
 * Both directions share a process-wide table of class aliases, so the fixture clears it after each
 * test. The later tests turn to hostile shapes: cycles, false lengths, deep nesting, repeated
 * references and random bytes, which must end in an error or a walkable tree.
 */
#include <gtest/gtest.h>

#include <random>

#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Amf3Writer.h"
#include "support/SharedTree.h"

namespace {

using rt::Bytes;
using rt::Value;

// Takes ints so that a list can mix character literals with values above 127; the cast below
// narrows each one to a byte.
rt::amf3::ReadResult readBytes(std::initializer_list<int> b, const rt::amf3::ReadOptions& o = {}) {
    Bytes data;
    for (int x : b) data.push_back(static_cast<uint8_t>(x));
    return rt::amf3::read(data, o);
}

// Uses EXPECT because ASSERT needs a function returning void, so after a failed write or read the
// test goes on with whatever value came back. Comparing consumed with the written size catches a
// reader that stops early.
Value roundTrip(const Value& v) {
    auto w = rt::amf3::write(v);
    EXPECT_TRUE(w.ok) << w.error;
    auto r = rt::amf3::read(w.bytes);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.consumed, w.bytes.size());
    return r.value;
}

class Amf3 : public ::testing::Test {
protected:
    // The alias table outlives a test, so an alias left in it would change the class names that
    // later tests write and read.
    void TearDown() override { rt::amf3::ClassAliases::global().reset(); }
};

}  // namespace

// After marker 4 the number takes 7 bits from each byte whose high bit says more follow, and all 8
// bits from a fourth byte. So 0x81 0x00 is 1 * 128 = 128. The total is 29 bits, signed: 0xC0 0x80
// 0x80 0x00 gives 0x40 << 22 = 268435456, which has the sign bit set and becomes 268435456 - 2^29
// = -268435456.
TEST_F(Amf3, ReadsIntegers) {
    struct {
        std::initializer_list<int> bytes;
        int expected;
    } cases[] = {
        {{4, 0x7F}, 127},
        {{4, 0x81, 0x00}, 128},
        {{4, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{4, 0xBF, 0xFF, 0xFF, 0xFF}, 268435455},
        {{4, 0xC0, 0x80, 0x80, 0x00}, -268435456},
    };
    for (const auto& c : cases) {
        auto r = readBytes(c.bytes);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.value.isInt());
        EXPECT_EQ(r.value.toInt(), c.expected);
    }
}

// A length or count is sent as n << 1 | 1, and an even number is a reference. Here 5 means two
// dense elements, the 1 after it is the empty name that ends the named part, 7 means three
// letters, and 6, 0 is string 0.
TEST_F(Amf3, StringReferencesSkipTheEmptyText) {
    auto r = readBytes({9, 5, 1, 6, 7, 'a', 'b', 'c', 6, 0});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, Value::array({"abc", "abc"}));

    // The empty text 6, 1 takes no place in the string table, so reference 0 finds "x". Were it
    // counted, the third element would come back as "".
    r = readBytes({9, 7, 1, 6, 1, 6, 3, 'x', 6, 0});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, Value::array({"", "x", "x"}));
}

// A reference counted tree cannot free a cycle, so a container that refers to
// itself (directly or through a child) is refused; shared parts that are not
// cycles stay shared.
TEST_F(Amf3, ReferencesToAnOpenContainerAreRefused) {
    const std::initializer_list<int> cycles[] = {
        {9, 3, 1, 9, 0},                         // an array holding itself
        {10, 11, 1, 3, 0x73, 10, 0, 1},          // {s: itself}
        {9, 3, 1, 10, 11, 1, 3, 0x61, 9, 0, 1},  // [ {a: the outer array} ]
    };
    for (const auto& c : cycles) {
        auto r = readBytes(c);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("cycle"), std::string::npos) << r.error;
    }
    // The same object reached twice by reference is allowed once it is complete. The two
    // comparisons follow different paths, all first children against all second children, and must
    // meet at one node.
    auto shared = rt::amf3::read(testsupport::sharedTreeAmf(3));
    ASSERT_TRUE(shared.ok) << shared.error;
    EXPECT_TRUE(shared.value.at(0).strictEquals(shared.value.at(1)));
    EXPECT_TRUE(shared.value.at(0).at(0).at(0).strictEquals(shared.value.at(1).at(1).at(1)));
}

TEST_F(Amf3, NumericNamesDoNotShiftDenseElements) {
    // dense ["a", "b"], named "5" = "x", "0" = "z" (the dense element wins), "k" = 1
    auto r = readBytes({9, 5, 3, '5', 6, 3, 'x', 3, '0', 6, 3, 'z', 3, 'k', 4, 1, 1, 6, 3, 'a', 6, 3, 'b'});
    ASSERT_TRUE(r.ok) << r.error;
    // The name "5" stretches the array to 5 + 1 = 6 places and leaves index 2 undefined, while "k"
    // is no index and does not count towards the size.
    ASSERT_EQ(r.value.size(), 6u);
    EXPECT_EQ(r.value.at(0).asString(), "a");
    EXPECT_EQ(r.value.at(1).asString(), "b");
    EXPECT_TRUE(r.value.at(2).isUndefined());
    EXPECT_EQ(r.value.at(5).asString(), "x");
    EXPECT_EQ(r.value["k"].toInt(), 1);
}

TEST_F(Amf3, AnonymousDynamicObject) {
    // 0x0B is binary 1011: inline object, inline traits, not externalizable, dynamic, and no
    // sealed members. The following 0x01 is the empty class name, which must not show up as a
    // "__className" member. The last 0x01 ends the dynamic members.
    auto r = readBytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, Value::object({{"a", 1}}));
    EXPECT_FALSE(r.value.has("__className"));
}

// 0x23 is binary 100011: inline object with inline traits, neither externalizable nor dynamic, and
// 0x23 >> 4 = 2 sealed members, whose names come before the values. The second object's 0x01 is an
// inline object that uses trait set 0, so only its values follow.
TEST_F(Amf3, TypedObjectsAndTraitReferences) {
    // [ Pt{x:1,y:2}, Pt{x:3,y:4} ] with the second object's traits by reference.
    auto r = readBytes({9,    5,    1,                                                 //
                        0x0A, 0x23, 0x05, 'P', 't', 0x03, 'x', 0x03, 'y', 4, 1, 4, 2,  //
                        0x0A, 0x01, 4,    3,   4,   4});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.at(0), Value::object({{"x", 1}, {"y", 2}, {"__className", "Pt"}}));
    EXPECT_EQ(r.value.at(1), Value::object({{"x", 3}, {"y", 4}, {"__className", "Pt"}}));
}

TEST_F(Amf3, RegisteredAliasesMapBothWays) {
    rt::amf3::ClassAliases::global().registerClassAlias("UVO", "engine.user::FwUserVO");
    Value user = Value::object({{"name", "Ann"}, {"level", 7}, {"__className", "engine.user::FwUserVO"}});
    auto w = rt::amf3::write(user);
    ASSERT_TRUE(w.ok) << w.error;
    // Looks at the raw bytes, since a round trip alone would also pass if the writer ignored the
    // alias and sent the full class name.
    std::string raw(w.bytes.begin(), w.bytes.end());
    EXPECT_NE(raw.find("UVO"), std::string::npos);
    EXPECT_EQ(raw.find("FwUserVO"), std::string::npos);
    EXPECT_EQ(roundTrip(user), user);

    // An unregistered alias keeps its written name.
    rt::amf3::ClassAliases::global().reset();
    // These bytes were written while the alias was registered, so they carry "UVO" and the reader
    // has nothing left to map it to.
    auto r = rt::amf3::read(w.bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value["__className"].asString(), "UVO");
}

TEST_F(Amf3, WrittenTreesReadBackTheSame) {
    Value shared = Value::object({{"k", "v"}});
    Value arr = Value::array({1, -5, 2.5, "text", Value::undefined(), Value::null(), true, false});
    arr.set("named", "member");
    // Each member covers a different path: 4294967296 is too big for a 29-bit integer and must
    // travel as a double, "one" and "two" hold the same object, and "typed" and "typed2" have the
    // same class and member names, so they can share one set of traits.
    Value tree = Value::object({
        {"undef", Value::undefined()},
        {"null", Value::null()},
        {"big", 4294967296.0},
        {"negZero", -0.0},
        {"nan", std::nan("")},
        {"date", Value::date(1700000000123.0)},
        {"bytes", Value::bytes({0, 1, 2, 255})},
        {"empty bytes", Value::bytes()},
        {"xml", Value::xml("<a><b/></a>")},
        {"utf8", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
        {"arr", arr},
        {"one", shared},
        {"two", shared},
        {"typed", Value::object({{"a", 1}, {"__className", "model::Thing"}})},
        {"typed2", Value::object({{"a", 2}, {"__className", "model::Thing"}})},
    });
    Value back = roundTrip(tree);
    EXPECT_EQ(back, tree) << back.dump();
    // The kinds are checked one by one so that the result does not hang on how == treats undefined
    // against null, or a date against a number.
    EXPECT_TRUE(back["undef"].isUndefined());
    EXPECT_TRUE(back["null"].isNull());
    EXPECT_TRUE(back["date"].isDate());
    EXPECT_TRUE(back["xml"].isXml());
    // -0.0 == 0.0 holds, so only the sign bit shows that the zero kept its sign.
    EXPECT_TRUE(std::signbit(back["negZero"].asNumber()));
    EXPECT_TRUE(back["one"].strictEquals(back["two"]));  // shared stays shared
    EXPECT_EQ(back["arr"]["named"].asString(), "member");
}

// Class and member names read from outside may hold any byte, NUL included;
// each distinct set of traits must still get traits of its own when written.
TEST_F(Amf3, TraitsWithOddNamesStayApart) {
    // The last two objects would get the same key if names were simply joined with NUL: "A",
    // "b\0c" and "A", "b", "c" both give A\0b\0c. The length 3 is passed because a plain literal
    // would end at its NUL.
    Value tree = Value::array({
        Value::object({{"__className", std::string(1, '\0')}}),
        Value::object({{"x", 1}}),
        Value::object({{"__className", "A"}, {std::string("b\0c", 3), 1}}),
        Value::object({{"__className", "A"}, {"b", 2}, {"c", 3}}),
    });
    Value back = roundTrip(tree);
    EXPECT_EQ(back, tree) << back.dump();
}

TEST_F(Amf3, SharedPartsRoundTripAndCyclesAreNotReadBack) {
    Value a = Value::object({{"n", 1}});
    Value list = Value::array({a, a});
    Value back = roundTrip(list);
    EXPECT_TRUE(back.at(0).strictEquals(back.at(1)));

    // The list holds the same object as a, so this change shows inside it. The writer can express
    // the loop as a reference and succeeds; it is the reader that refuses.
    a.set("list", list);  // now a cycle
    auto w = rt::amf3::write(list);
    ASSERT_TRUE(w.ok) << w.error;
    auto r = rt::amf3::read(w.bytes);
    EXPECT_FALSE(r.ok);
    a.remove("list");  // frees the test's own cycle
}

// The read succeeds although 1, 2, 3 are left over, so a caller that needs the whole input used
// must compare consumed with the size itself.
TEST_F(Amf3, UnknownMarkersGiveNullAfterOneByte) {
    for (int marker : {int{'{'}, 13, 16, 17, 0x80, 0xFF}) {
        auto r = readBytes({marker, 1, 2, 3});
        ASSERT_TRUE(r.ok) << marker;
        EXPECT_TRUE(r.value.isNull());
        EXPECT_EQ(r.consumed, 1u);
    }
}

// 0x0C, 1 is a byte array of length 0. The reader must take no content bytes for it, or it would
// swallow the 4 that starts the next element.
TEST_F(Amf3, EmptyByteArrayThenAnotherValue) {
    auto r = readBytes({9, 5, 1, 0x0C, 1, 4, 9});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, Value::array({Value::bytes(), 9}));
}

// 0x07 is binary 111: inline object, inline traits, externalizable. The closing 0x0A, 0x02 refers
// to object 1, because the outer array is object 0.
TEST_F(Amf3, ExternalizableObjects) {
    // Class "Ext", externalizable, no sealed members; its body is one integer.
    std::initializer_list<int> data = {9, 5, 1, 0x0A, 0x07, 0x07, 'E', 'x', 't', 4, 42, 0x0A, 0x02};
    auto refused = readBytes(data);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("externalizable class 'Ext'"), std::string::npos) << refused.error;

    rt::amf3::ReadOptions o;
    // The format gives no length for such a body, so the handler must read exactly what belongs to
    // it from the shared reader. It returns only "body"; the class name in the expected value is
    // added by the reader.
    o.externalizable = [](const std::string& cls, rt::amf3::Reader& r) {
        return Value::object({{"body", r.readValue()}});
    };
    auto r = readBytes(data, o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.at(0), Value::object({{"body", 42}, {"__className", "Ext"}}));
    EXPECT_TRUE(r.value.at(1).strictEquals(r.value.at(0)));  // a later reference finds the record
}

TEST_F(Amf3, MalformedInputIsAnError) {
    // Counts are compared with the remaining data before elements are read: 0xBF 0xFF 0xFF 0xFF is
    // 268435455, which claims 134217727 array elements with one byte left. Reference numbers in
    // the messages are the shifted ones: 0x04 >> 1 = 2 for an object, 0x05 >> 2 = 1 for traits.
    struct Case {
        const char* name;
        std::initializer_list<int> bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "data ends"},
        {"truncated integer", {4, 0x81}, "data ends"},
        {"truncated double", {5, 0, 0, 0}, "data ends"},
        {"string longer than data", {6, 0x7F, 'a'}, "data ends"},
        {"string reference", {6, 0x02}, "Undefined string reference '1'"},
        {"object reference", {0x0A, 0x04}, "Undefined object reference '2'"},
        {"trait reference", {0x0A, 0x05}, "Undefined trait reference '1'"},
        {"array longer than data", {9, 0xBF, 0xFF, 0xFF, 0xFF, 1}, "longer than"},
        {"traits longer than data", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 1}, "longer than"},
        {"byte array longer than data", {0x0C, 0x81, 0x01, 0}, "data ends"},
        {"object without end", {0x0A, 0x0B, 0x01, 0x03, 'a', 4, 1}, "data ends"},
    };
    for (const auto& c : cases) {
        auto r = readBytes(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        // A failed read hands out no partly built tree.
        EXPECT_TRUE(r.value.isUndefined()) << c.name;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST_F(Amf3, InvalidUtf8IsReplaced) {
    auto r = readBytes({6, 0x07, 'a', 0xFF, 'b'});
    ASSERT_TRUE(r.ok) << r.error;
    // The literal is split before "b" because a hex escape swallows all hex digits after it, and b
    // is one.
    EXPECT_EQ(r.value.asString(),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(Amf3, NestingIsBounded) {
    Bytes deep;
    // Each round opens an array with one dense element, so three bytes buy one more level; the
    // single 1 after the loop is the innermost null.
    for (int i = 0; i < 100000; ++i) {
        deep.push_back(9);
        deep.push_back(3);
        deep.push_back(1);
    }
    deep.push_back(1);
    auto r = rt::amf3::read(deep);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nesting"), std::string::npos) << r.error;

    Value v = Value::array();
    Value top = v;
    for (int i = 0; i < 1000; ++i) {
        Value inner = Value::array();
        v.push(inner);
        // Moves the handle v to the inner array while top keeps the outermost one, giving 1001
        // nested arrays for the writer to refuse.
        v = inner;
    }
    auto w = rt::amf3::write(top);
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("nesting"), std::string::npos) << w.error;
}

TEST_F(Amf3, TextRepeatedByReferenceIsBounded) {
    // A few bytes of references may each stand for a long text; the texts they
    // make must stay bounded, or a short answer could exhaust the memory.
    const size_t len = size_t{1} << 20;
    auto bigText = [&](Bytes& b) {
        b.push_back(6);
        uint32_t h = static_cast<uint32_t>(len << 1 | 1);  // U29 of 4 bytes
        b.insert(b.end(), {static_cast<uint8_t>(0x80 | (h >> 22)), static_cast<uint8_t>(0x80 | ((h >> 15) & 0x7F)),
                           static_cast<uint8_t>(0x80 | ((h >> 8) & 0x7F)), static_cast<uint8_t>(h & 0xFF)});
        b.insert(b.end(), len, 'x');
    };
    const int repeats = 200;  // 200 MB of text from 1 MB of input
    auto arrayOf = [&](int n) {
        Bytes b{9};
        // For 201 elements h is 403, sent in two bytes as 0x80 | 3 and 19. Two bytes suit h from
        // 128 to 16383, so n must lie between 64 and 8191.
        uint32_t h = static_cast<uint32_t>(n << 1 | 1);
        b.insert(b.end(), {static_cast<uint8_t>(0x80 | (h >> 7)), static_cast<uint8_t>(h & 0x7F), 1});
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {{"values", arrayOf(repeats + 1)}, {"member names", arrayOf(repeats + 1)}};
    // The long text comes first in both inputs, which makes it string 0. One text and 200
    // references fill the 201 elements here.
    bigText(cases[0].bytes);
    for (int i = 0; i < repeats; ++i) cases[0].bytes.insert(cases[0].bytes.end(), {6, 0});
    bigText(cases[1].bytes);
    // A sealed object whose one member is named by the long text, then more of its kind.
    cases[1].bytes.insert(cases[1].bytes.end(), {0x0A, 0x13, 1, 0, 1});
    // 0x0A, 1 is an object with trait set 0 and the last 1 is its null member, so three bytes
    // repeat the long name. The text, the first object and these 199 make 201 elements.
    for (int i = 1; i < repeats; ++i) cases[1].bytes.insert(cases[1].bytes.end(), {0x0A, 1, 1});
    for (const auto& c : cases) {
        auto r = rt::amf3::read(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find("larger than"), std::string::npos) << c.name << ": " << r.error;
    }
}

// In the format an empty name marks the end of the dynamic members, so a reader would take such a
// member for the end of the object.
TEST_F(Amf3, EmptyMemberNamesCannotBeWritten) {
    auto w = rt::amf3::write(Value::object({{"", 1}}));
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
}

TEST_F(Amf3, RandomAndTruncatedBytesNeverCrash) {
    Value arr = Value::array({1, "two", 3.5, Value::bytes({1, 2, 3})});
    arr.set("n", Value::object({{"a", Value::date(5)}, {"__className", "T"}}));
    Value tree = Value::object({{"list", arr}, {"again", arr}, {"xml", Value::xml("<x/>")}});
    Bytes good = rt::amf3::write(tree).bytes;
    // Every proper prefix must fail, down to the one that lacks just the last byte.
    for (size_t n = 0; n < good.size(); ++n) {
        auto r = rt::amf3::read(std::span<const uint8_t>(good.data(), n));
        EXPECT_FALSE(r.ok) << "cut at " << n;
    }
    std::mt19937 rng(1234);
    rt::amf3::ReadOptions o;
    // Reading one value as the body lets random externalizable objects lead further into the
    // reader instead of stopping at the refusal.
    o.externalizable = [](const std::string&, rt::amf3::Reader& r) { return r.readValue(); };
    for (int round = 0; round < 20000; ++round) {
        Bytes b = good;
        if (round % 2) {
            b.resize(1 + rng() % 64);
            // About 70% of the bytes fall in 0 to 12, the range of known markers and short
            // lengths, so random input gets past the first byte more often. Even rounds instead
            // change up to three bytes of a valid message.
            for (auto& x : b) x = static_cast<uint8_t>(rng() % 20 < 14 ? rng() % 13 : rng());
        } else {
            for (int k = 0; k < 3; ++k) b[rng() % b.size()] = static_cast<uint8_t>(rng());
        }
        auto r = rt::amf3::read(b, o);
        EXPECT_LE(r.consumed, b.size());
        if (r.ok) (void)r.value.dump();  // the tree is walkable, cycles included
    }
}
