#pragma once
// One dynamic value type for server answers, JSON, AMF 3, settings and game data.
// Arrays, objects, bytes and XML are shared by reference: copying a Value copies
// the handle, not the tree, as the original runtime's objects behave.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class Value;

enum class Type : uint8_t { Undefined, Null, Bool, Int, Double, String, Array, Object, Date, Bytes, Xml };

using Member = std::pair<std::string, Value>;
using Bytes = std::vector<uint8_t>;

struct ArrayData;
struct ObjectData;
struct BytesData;
struct XmlData;

class Value {
public:
    Value() = default;
    Value(std::nullptr_t);
    Value(bool b);
    Value(int i);
    Value(unsigned i);
    Value(long i);
    Value(long long i);
    Value(unsigned long i);
    Value(unsigned long long i);
    Value(double d);
    Value(float f) : Value(static_cast<double>(f)) {}
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);

    // Factories for the reference kinds.
    static Value array();
    static Value array(std::initializer_list<Value> items);
    static Value object();
    static Value object(std::initializer_list<Member> members);
    static Value bytes(Bytes data = {});
    static Value date(double msSinceEpoch);
    static Value xml(std::string text);
    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }

    Type type() const { return type_; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNil() const { return type_ == Type::Undefined || type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isInt() const { return type_ == Type::Int; }
    bool isDouble() const { return type_ == Type::Double; }
    bool isNumber() const { return type_ == Type::Int || type_ == Type::Double; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    bool isDate() const { return type_ == Type::Date; }
    bool isBytes() const { return type_ == Type::Bytes; }
    bool isXml() const { return type_ == Type::Xml; }
    // An array or object: something with members.
    bool isContainer() const { return type_ == Type::Array || type_ == Type::Object; }

    // Conversions with the original runtime's rules (truthiness, ToNumber,
    // ToInt32, String()).
    bool toBool() const;
    double toNumber() const;
    int32_t toInt() const;
    uint32_t toUint() const;
    std::string toString() const;

    // Direct reads; a wrong type gives the fallback.
    bool asBool(bool fallback = false) const { return isBool() ? b_ : fallback; }
    double asNumber(double fallback = 0) const;
    const std::string& asString() const;  // empty for non-strings
    double dateMs() const { return isDate() ? d_ : 0; }

    // Members of objects and named members of arrays. Reading a missing member
    // gives undefined; writing to a non-container does nothing.
    Value get(std::string_view key) const;
    Value operator[](std::string_view key) const { return get(key); }
    Value operator[](const char* key) const { return get(key); }
    bool has(std::string_view key) const;
    void set(std::string_view key, Value v) const;
    bool remove(std::string_view key) const;
    std::vector<std::string> keys() const;
    const std::vector<Member>* members() const;  // null for non-containers

    // Dense part of arrays (objects and scalars have none).
    size_t size() const;
    Value at(size_t i) const;
    Value operator[](size_t i) const { return at(i); }
    Value operator[](int i) const { return i < 0 ? Value() : at(static_cast<size_t>(i)); }
    void push(Value v) const;
    void setAt(size_t i, Value v) const;  // grows with undefined
    void resize(size_t n) const;
    const std::vector<Value>* items() const;  // null for non-arrays

    // Byte arrays.
    const Bytes* bytesData() const;
    Bytes* mutableBytes() const;
    // XML source text.
    const std::string& xmlText() const;

    // Identity for references, value equality for scalars (the runtime's ===).
    bool strictEquals(const Value& o) const;
    // Structural equality of whole trees (tests and diffing); cycle safe.
    bool deepEquals(const Value& o) const;
    bool operator==(const Value& o) const { return deepEquals(o); }

    // A shallow copy: a new container with the same members.
    Value shallowCopy() const;
    // A deep copy of the whole tree; shared and cyclic parts stay shared.
    Value deepCopy() const;

    // Identity of the shared part (null for scalars), for cycle checks.
    const void* identity() const;

    // A readable one-line text for diagnostics; cycles are marked, not followed.
    // A text longer than maxBytes is cut there and ends in "<truncated>".
    static constexpr size_t kDumpLimit = size_t{1} << 20;
    std::string dump(size_t maxBytes = kDumpLimit) const;

private:
    Type type_ = Type::Undefined;
    bool b_ = false;
    int32_t i_ = 0;
    double d_ = 0;
    std::shared_ptr<void> ref_;  // string, array, object, bytes or XML data

    // A value of a shared kind around its fresh payload.
    Value(Type type, std::shared_ptr<void> ref);
    ArrayData* arr() const;
    ObjectData* obj() const;
    std::vector<Member>* namedMembers() const;
};

// Formats a number as the original runtime's String(number) does:
// integers without a fraction, "NaN", "Infinity", shortest round-trip digits.
std::string numberToString(double d);

}  // namespace rt
