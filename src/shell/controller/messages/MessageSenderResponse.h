#pragma once
// The result of one chunk or of a whole sending: "success" or "failed" and the
// receivers reached (an array, or null when a failed chunk reports none).

#include <string>

#include "rt/core/Value.h"

struct MessageSenderResponse {
    static constexpr const char* STATUS_SUCCESS = "success";
    static constexpr const char* STATUS_FAILED = "failed";

    std::string status;
    rt::Value receivers = nullptr;

    bool succeeded() const { return status == STATUS_SUCCESS; }
};
