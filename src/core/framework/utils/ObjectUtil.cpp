/*
 * Turns values into debug text, tests them for emptiness and flattens them into arrays.
 */
#include "framework/utils/ObjectUtil.h"

#include <exception>

#include "engine/utils/JsonUtil.h"
#include "framework/utils/StringUtil.h"

std::string ObjectUtil::stringify(const rt::Value& value, long long maxDebugLength) {
    std::string text;
    try {
        text = JsonUtil::stringify(value);
    } catch (const std::exception&) {
        // A value that JSON cannot express still yields some text instead of an exception.
        text = value.toString();
    }
    // Any negative limit means the full text; 0 is already a limit.
    return maxDebugLength > -1 ? StringUtil::limitDebugString(text, maxDebugLength) : text;
}

bool ObjectUtil::empty(const rt::Value& value) {
    if (value.isNil()) return true;
    if (value.isString()) return value.asString().empty();
    if (value.isArray()) return value.size() == 0;
    if (value.isObject()) {
        // An object whose members are all undefined counts as empty. Numbers and booleans never
        // do, not even 0 or false.
        for (const auto& key : value.keys())
            if (!value.get(key).isUndefined()) return false;
        return true;
    }
    return false;
}

// Builds a new array; anything but an array or object gives an empty one.
rt::Value ObjectUtil::objectToArray(const rt::Value& value) {
    rt::Value out = rt::Value::array();
    if (value.isArray())
        for (size_t i = 0; i < value.size(); ++i) out.push(value.at(i));
    else if (value.isObject())
        for (const auto& key : value.keys()) out.push(value.get(key));
    return out;
}
