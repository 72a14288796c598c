/*
 * Feeds hand-written AMF3 bytes to AmfUtil and compares the values that come back, mostly through
 * their dump() text. The first tests cover plain values, references and failures, the AmfFlex
 * tests cover records whose body follows flag bytes, and the last one throws random, cut and
 * deeply nested data at the readers. Two rules run through them: a read that fails gives back the
 * input unchanged, and a successful compressed read leaves its input empty. Lengths and counts are
 * written as n * 2 + 1, where a clear low bit means a reference instead.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/transport/AmfUtil.h"
#include "engine/transport/HttpRequest.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Zlib.h"

using rt::Value;

namespace {

// Takes ints so that characters and values above 127 can be mixed in one list without narrowing
// errors.
Value bytes(std::initializer_list<int> b) {
    rt::Bytes out;
    for (int x : b) out.push_back(static_cast<uint8_t>(x));
    return Value::bytes(out);
}

Value read(std::initializer_list<int> b) { return AmfUtil::deserialize(bytes(b)); }

TEST(AmfUtil, ByteCases) {
    struct Case {
        const char* name;
        Value input;
        const char* dump;
    };
    // Integers carry seven bits a byte, so 0x81 0x00 is 1 * 128 + 0 = 128, and four 0xFF bytes
    // fill all 29 bits, which reads as -1. In the arrays 0x05 means two elements and the following
    // 0x01 is the empty key that ends the named part. The empty text takes no place in the string
    // table, so reference 0 there finds "x".
    const Case cases[] = {
        {"a JSON text yields null", bytes({'{', '"', 'a', '"', ':', '1', '}'}), "null"},
        {"127", bytes({0x04, 0x7F}), "127"},
        {"128", bytes({0x04, 0x81, 0x00}), "128"},
        {"-1", bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF}), "-1"},
        {"string reference", bytes({0x09, 0x05, 0x01, 0x06, 0x07, 'a', 'b', 'c', 0x06, 0x00}), R"(["abc","abc"])"},
        {"empty text not in the table", bytes({0x09, 0x07, 0x01, 0x06, 0x01, 0x06, 0x03, 'x', 0x06, 0x00}),
         R"(["","x","x"])"},
        {"anonymous dynamic object", bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}), R"({"a":1})"},
        {"unknown marker", bytes({0x11, 0x04, 0x01}), "null"},
        {"high marker", bytes({0xC8, 0x04, 0x01}), "null"},
        {"undefined", bytes({0x00}), "undefined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AmfUtil::deserialize(c.input).dump(), c.dump);
    }
}

// The bytes are an array of one element, and that element is a reference to object 0, the array
// itself.
TEST(AmfUtil, ArrayHoldingItselfIsRefused) {
    // A cycle would never be freed.
    Value v = read({0x09, 0x03, 0x01, 0x09, 0x00});
    EXPECT_FALSE(v.isArray());
}

// The header 0x23 is 10 0011 in binary: object and traits are inline, the class is neither
// externalizable nor dynamic, and 0x23 >> 4 gives two sealed members. The second object's 0x01 is
// inline too but points to traits 0, so just its values follow.
TEST(AmfUtil, TypedObjectsCarryTheirClassAndShareTraits) {
    // [ {class "P", sealed x, y}, same traits by reference ]
    Value v = read({0x09, 0x05, 0x01, 0x0A, 0x23, 0x03, 'P',  0x03, 'x',  0x03, 'y',
                    0x04, 0x01, 0x04, 0x02, 0x0A, 0x01, 0x04, 0x03, 0x04, 0x04});
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v[0].dump(), R"({"x":1,"y":2,"__className":"P"})");
    EXPECT_EQ(v[1].dump(), R"({"x":3,"y":4,"__className":"P"})");
}

// A length of zero has no data bytes, so the integer marker comes straight after it. Reading one
// byte too many would lose the 5.
TEST(AmfUtil, EmptyByteArrayThenAnotherValue) {
    Value v = read({0x09, 0x05, 0x01, 0x0C, 0x01, 0x04, 0x05});
    ASSERT_EQ(v.size(), 2u);
    ASSERT_TRUE(v[0].isBytes());
    EXPECT_TRUE(v[0].bytesData()->empty());
    EXPECT_EQ(v[1].dump(), "5");
}

TEST(AmfUtil, FailuresGiveBackTheInput) {
    struct Case {
        const char* name;
        Value input;
    };
    // Each input breaks off or points to something not there. The last one announces 268435391
    // bytes of text and holds one, so the length has to be checked against the remaining data
    // before it is used.
    const Case cases[] = {
        {"empty", bytes({})},
        {"object reference never read", bytes({0x0A, 0x02})},
        {"string reference never read", bytes({0x06, 0x04})},
        {"truncated double", bytes({0x05, 0x40, 0x09})},
        {"length beyond the data", bytes({0x06, 0xFF, 0xFF, 0xFF, 0x7F, 'a'})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is taken first, because a failed read must not have consumed part of the
        // caller's bytes.
        size_t before = c.input.bytesData()->size();
        Value out = AmfUtil::deserialize(c.input);
        EXPECT_TRUE(out.strictEquals(c.input));
        EXPECT_EQ(c.input.bytesData()->size(), before);
    }
}

TEST(AmfUtil, CompressedAndPlainReadTheSameAndEmptyTheInput) {
    Value tree = Value::object({{"n", 5}, {"s", "text"}, {"l", Value::array({1, 2.5, nullptr})}});
    rt::amf3::Writer w;
    w.writeValue(tree);
    rt::Bytes plain = w.take();
    // Each read gets a Value of its own, since a successful one empties what it was given.
    Value plainIn = Value::bytes(plain);
    Value zipped = Value::bytes(rt::zlib::compress(plain));
    Value a = AmfUtil::deserializeCompressed(plainIn);
    Value b = AmfUtil::deserializeCompressed(zipped);
    EXPECT_TRUE(a.deepEquals(tree)) << a.dump();
    EXPECT_TRUE(b.deepEquals(tree)) << b.dump();
    EXPECT_TRUE(plainIn.bytesData()->empty());
    EXPECT_TRUE(zipped.bytesData()->empty());
}

// Flex records ----------------------------------------------------------------

// An externalizable traits header with an inline class name.
std::vector<int> externalizable(const std::string& cls) {
    // 0x07 sets the three low bits: inline object, inline traits, externalizable. The name length
    // is written as one byte, "DSK" giving 3 * 2 + 1 = 7, so names may have at most 63 characters.
    std::vector<int> b = {0x0A, 0x07, static_cast<int>(cls.size() * 2 + 1)};
    for (char c : cls) b.push_back(c);
    return b;
}
Value readVec(const std::vector<int>& b) {
    rt::Bytes out(b.begin(), b.end());
    return AmfUtil::deserialize(Value::bytes(out));
}
void append(std::vector<int>& to, std::initializer_list<int> more) { to.insert(to.end(), more); }

// The flag byte 0x05 has bits 0 and 2 set, and the values follow in bit order: body, then
// destination. The short alias comes out as the full class name, and correlationId is present
// although no flag announced it.
TEST(AmfFlex, AcknowledgeMessageByAlias) {
    auto b = externalizable("DSK");
    // message flags: body (int 7), destination "d"; async flags none; ack flags none
    append(b, {0x05, 0x04, 0x07, 0x06, 0x03, 'd', 0x00, 0x00});
    Value v = readVec(b);
    EXPECT_EQ(v["__className"].toString(), "flex.messaging.messages.AcknowledgeMessageExt");
    EXPECT_EQ(v["body"].dump(), "7");
    EXPECT_EQ(v["destination"].toString(), "d");
    EXPECT_TRUE(v.has("correlationId"));
}

// The two zero bytes are empty message and async flags, and 0x01 announces the operation. The
// number is kept beside its name, and a number without a name, such as 20, is shown as
// "invalid.20".
TEST(AmfFlex, CommandMessageOperationNames) {
    for (auto [op, name] : {std::pair{5, "client_ping"}, std::pair{20, "invalid.20"}}) {
        auto b = externalizable("DSC");
        append(b, {0x00, 0x00, 0x01, 0x04, op});
        Value v = readVec(b);
        EXPECT_EQ(v["operation"].toInt(), op);
        EXPECT_EQ(v["operationName"].toString(), name);
        EXPECT_EQ(v["__className"].toString(), "flex.messaging.messages.CommandMessageExt");
    }
}

TEST(AmfFlex, RawClientIdBecomesUuidText) {
    auto b = externalizable("flex.messaging.messages.AsyncMessage");
    // two message flag bytes: first none (continues), second clientId as bytes
    append(b, {0x80, 0x01, 0x0C, 0x21});
    // The bytes run 0x00, 0x11 up to 0xFF, so a swapped or dropped byte shows at once in the text.
    for (int i = 0; i < 16; ++i) b.push_back(i * 17);
    append(b, {0x00});  // async flags
    Value v = readVec(b);
    EXPECT_EQ(v["clientId"].toString(), "00112233-4455-6677-8899-AABBCCDDEEFF");
}

TEST(AmfFlex, UnknownFlagBitsAreReadAndSkipped) {
    // [ AsyncMessage, 5 ]: the message's second flag byte has bit 3, unknown,
    // announcing one value (42) that must be read past for the 5 to follow.
    std::vector<int> b = {0x09, 0x05, 0x01};
    auto ext = externalizable("flex.messaging.messages.AsyncMessage");
    b.insert(b.end(), ext.begin(), ext.end());
    // 0x81 is the body flag plus the high bit for a further flag byte, and 0x08 is the unknown
    // bit. Then come the body 9, the unknown value 42, the empty async flags, and the 5 that
    // belongs to the outer array.
    append(b, {0x81, 0x08, 0x04, 0x09, 0x04, 0x2A, 0x00, 0x04, 0x05});
    Value v = readVec(b);
    ASSERT_TRUE(v.isArray()) << v.dump();
    EXPECT_EQ(v[0]["body"].dump(), "9");
    EXPECT_EQ(v[1].dump(), "5");
}

TEST(AmfFlex, ArrayCollectionReferredAgainIsTheSameRecord) {
    // [ ArrayCollection{source: [1]}, reference to object 1 ]
    std::vector<int> b = {0x09, 0x05, 0x01};
    auto ac = externalizable("flex.messaging.io.ArrayCollection");
    b.insert(b.end(), ac.begin(), ac.end());
    // The outer array is object 0, the collection 1 and its source 2. The reference 0x02 means
    // index 1, so the collection must take its place in the table before its body is read.
    append(b, {0x09, 0x03, 0x01, 0x04, 0x01, 0x0A, 0x02});
    Value v = readVec(b);
    ASSERT_TRUE(v.isArray()) << v.dump();
    EXPECT_EQ(v[0]["__className"].toString(), "flex.messaging.io.ArrayCollection");
    EXPECT_EQ(v[0]["source"].dump(), "[1]");
    EXPECT_TRUE(v[1].strictEquals(v[0]));
}

// The body is one anonymous object. Its members move up into the record, which keeps the proxy's
// class name.
TEST(AmfFlex, ObjectProxyCopiesTheMembersOfItsValue) {
    auto b = externalizable("flex.messaging.io.ObjectProxy");
    append(b, {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01});
    Value v = readVec(b);
    EXPECT_EQ(v["a"].dump(), "1");
    EXPECT_EQ(v["__className"].toString(), "flex.messaging.io.ObjectProxy");
}

TEST(AmfFlex, NonFlexExternalizableReadsNoBody) {
    // [ ext "my.Thing", 5 ]: the 5 is read as the next element
    std::vector<int> b = {0x09, 0x05, 0x01};
    auto ext = externalizable("my.Thing");
    b.insert(b.end(), ext.begin(), ext.end());
    append(b, {0x04, 0x05});
    Value v = readVec(b);
    ASSERT_TRUE(v.isArray()) << v.dump();
    EXPECT_EQ(v[0].dump(), R"({"__className":"my.Thing"})");
    EXPECT_EQ(v[1].dump(), "5");
}

// Outside bytes never crash the readers ------------------------------------------

TEST(AmfFuzz, RandomAndTruncatedBytesNeverCrash) {
    // The fixed seed makes each run use the same data, so a failure can be repeated.
    std::mt19937 rng(20240611);
    rt::amf3::Writer w;
    w.writeValue(Value::object(
        {{"deep", Value::array({Value::object({{"k", "v"}}), 1.5, "text", true})}, {"b", Value::bytes({1, 2, 3})}}));
    rt::Bytes good = w.take();
    // Three kinds of data take turns: a good message cut at a random length, a good message with
    // three random bytes written in, and pure noise.
    for (int i = 0; i < 3000; ++i) {
        rt::Bytes data;
        if (i % 3 == 0) {
            data.assign(good.begin(), good.begin() + static_cast<long>(rng() % (good.size() + 1)));
        } else if (i % 3 == 1) {
            data = good;
            for (int k = 0; k < 3; ++k) data[rng() % data.size()] = static_cast<uint8_t>(rng());
        } else {
            data.resize(rng() % 64);
            for (auto& x : data) x = static_cast<uint8_t>(rng());
            // Noise would mostly stop at an unknown marker. A first byte from 0 to 12 is a marker
            // AMF3 defines, so the readers get further in.
            if (!data.empty()) data[0] = static_cast<uint8_t>(rng() % 13);
        }
        // The results are not looked at: coming back from the calls is the whole test.
        AmfUtil::deserialize(Value::bytes(data));
        AmfUtil::deserializeCompressed(Value::bytes(data));
        HttpRequest::decode(data, true);
        HttpRequest::decode(data, false);
    }
    // Deep nesting: arrays inside arrays beyond any sane depth.
    rt::Bytes deep;
    // Each round adds an array whose single element is the next array. A reader that followed
    // 100000 levels by recursion could exhaust the stack, so it has to give up and return the
    // input.
    for (int i = 0; i < 100000; ++i) {
        deep.push_back(0x09);
        deep.push_back(0x03);
        deep.push_back(0x01);
    }
    Value in = Value::bytes(deep);
    EXPECT_TRUE(AmfUtil::deserialize(in).strictEquals(in));
}

}  // namespace
