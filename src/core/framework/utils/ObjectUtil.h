#pragma once
// Object helpers for log lines.

#include <string>

#include "rt/core/Value.h"

class ObjectUtil {
public:
    // The JSON text of the value, shortened by StringUtil::limitDebugString
    // when maxDebugLength is above -1; the value as text when it cannot be
    // written.
    static std::string stringify(const rt::Value& value, long long maxDebugLength = -1);
};
