/*
 * Pins down the value helpers for emptiness, conversion to an array and copying. A table of values
 * with their expected verdicts drives the first; the other two compare JSON text, which shows
 * order and nested content at once.
 */
#include <gtest/gtest.h>

#include "framework/utils/ObjectUtil.h"
#include "rt/core/Json.h"

using rt::Value;

TEST(ObjectUtil, EmptyTable) {
    // An undefined member counts as no content, so this object is empty, while a member holding
    // null or an empty object makes its holder non-empty.
    Value onlyUndefined = Value::object();
    onlyUndefined.set("a", Value::undefined());
    const struct {
        const char* name;
        Value value;
        bool empty;
    } cases[] = {
        {"null", Value::null(), true},
        {"undefined", Value::undefined(), true},
        {"empty text", Value(""), true},
        {"one blank", Value(" "), false},
        {"[]", Value::array(), true},
        {"[0]", Value::array({0}), false},
        {"{}", Value::object(), true},
        {"a member holding undefined only", onlyUndefined, true},
        {"a member holding null", Value::object({{"a", nullptr}}), false},
        {"a member holding {}", Value::object({{"a", Value::object()}}), false},
        {"zero", Value(0), false},
        {"false", Value(false), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectUtil::empty(c.value), c.empty) << c.name;
}

TEST(ObjectUtil, ObjectToArrayKeepsTheValuesInOrder) {
    EXPECT_EQ(rt::json::stringify(ObjectUtil::objectToArray(Value::object({{"b", 2}, {"a", "x"}}))), R"([2,"x"])");
    EXPECT_EQ(rt::json::stringify(ObjectUtil::objectToArray(Value::array({1, 2}))), "[1,2]");
    for (const Value& none : {Value::null(), Value::undefined(), Value(5)})
        EXPECT_EQ(rt::json::stringify(ObjectUtil::objectToArray(none)), "[]");
}

TEST(ObjectUtil, CopyObjectIsDeep) {
    Value original = Value::object({{"list", Value::array({1, Value::object({{"c", "x"}})})}});
    Value copy = ObjectUtil::copyObject(original);
    // One change goes into the nested object and one into the list around it: a copy that shared
    // either would show it in the original's JSON.
    copy["list"].at(1).set("c", "changed");
    copy["list"].push(3);
    EXPECT_EQ(rt::json::stringify(original), R"({"list":[1,{"c":"x"}]})");
    EXPECT_EQ(rt::json::stringify(copy), R"({"list":[1,{"c":"changed"},3]})");
}
