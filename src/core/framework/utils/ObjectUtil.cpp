#include "framework/utils/ObjectUtil.h"

#include <exception>

#include "engine/utils/JsonUtil.h"
#include "framework/utils/StringUtil.h"

std::string ObjectUtil::stringify(const rt::Value& value, long long maxDebugLength) {
    std::string text;
    try {
        text = JsonUtil::stringify(value);
    } catch (const std::exception&) {
        text = value.toString();
    }
    return maxDebugLength > -1 ? StringUtil::limitDebugString(text, maxDebugLength) : text;
}
