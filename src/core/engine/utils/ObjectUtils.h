#pragma once
// Listing, counting, copying and converting dynamic values. Typed objects are
// objects that carry their class name in "__className".

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class ObjectUtils {
public:
    using Filter = std::function<rt::Value(const rt::Value&)>;

    // Member names as an array of texts; empty for a missing or false value.
    static rt::Value getKeys(const rt::Value& v);
    static std::string toString(const rt::Value& v, const std::string& delimiter = "\n");
    // A deep copy through the AMF 3 encoding; on failure a warning and v itself.
    static rt::Value toObject(const rt::Value& v);
    // The same copy; a failure throws std::runtime_error.
    static rt::Value clone(const rt::Value& v);
    // A recursive copy in which typed objects become plain ones; a filter whose
    // result counts as true supplies the copy of that value instead.
    static rt::Value cloneObject(const rt::Value& v, const Filter& filter = nullptr);
    static rt::Value arrayToObject(const rt::Value& v);
    static rt::Value toArray(const rt::Value& v, bool resetKeys = false);
    static size_t getLength(const rt::Value& v);
    // The texts as an array, in their order.
    static rt::Value listOf(const std::vector<std::string>& texts);
    // A flag as the servers write one: true, the number 1 or the text "1".
    static bool isOne(const rt::Value& v);
    // A field as text: "" when it is missing or null.
    static std::string textOf(const rt::Value& v);
    static std::string getStringValue(const std::string& text) { return text; }
};
