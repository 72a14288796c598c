#pragma once
// The answer of one viral request or of a whole queue.

#include <string>

#include "rt/core/Value.h"

struct ViralResponse {
    static constexpr const char* STATUS_SUCCESS = "success";
    static constexpr const char* STATUS_FAILED = "failed";

    explicit ViralResponse(std::string status = STATUS_FAILED, rt::Value receivers = nullptr,
                           std::string requestId = "")
        : status(std::move(status)), receivers(std::move(receivers)), requestId(std::move(requestId)) {}

    // The social layer's answer data ({status, receivers, requestId}); anything else is a failure.
    static ViralResponse fromSocial(const rt::Value& data) {
        if (!data.isObject()) return ViralResponse();
        rt::Value id = data.get("requestId");
        return ViralResponse(data.get("status").toString(), data.get("receivers"), id.isNil() ? "" : id.toString());
    }

    bool success() const { return status == STATUS_SUCCESS; }

    std::string status;
    rt::Value receivers;  // external ids reached, or null
    std::string requestId;
};
