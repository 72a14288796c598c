#pragma once
// Puts a broker answer into the container of its request type: an answer
// with an "error" member is reported (log line and error callback) and
// leaves the container as it was; any other resets the container and fills
// each field found along its key path. An answer that arrives as JSON text
// is decoded once, for both.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class DataResolver {
public:
    // (error code, request name)
    using ErrorCallback = std::function<void(const std::string&, const std::string&)>;

    // False for a missing answer, an unknown request type or an error answer.
    bool attemptToParseData(int requestTypeId, const rt::Value& answer, const ErrorCallback& onError = {}) const;
};
