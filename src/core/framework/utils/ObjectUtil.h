#pragma once
// Object helpers: log lines, emptiness tests and copies of records.

#include <string>

#include "rt/core/Value.h"

class ObjectUtil {
public:
    // The JSON text of the value, shortened by StringUtil::limitDebugString
    // when maxDebugLength is above -1; the value as text when it cannot be
    // written.
    static std::string stringify(const rt::Value& value, long long maxDebugLength = -1);
    // Null, undefined, "", [] and an object with no member JSON can write
    // (undefined ones do not count); numbers and booleans are never empty.
    static bool empty(const rt::Value& value);
    // The member values (an array's elements) in order; [] for anything else.
    static rt::Value objectToArray(const rt::Value& value);
    // A deep copy: changing it leaves the original as it was.
    static rt::Value copyObject(const rt::Value& value) { return value.deepCopy(); }
};
