#pragma once
// One record of the request log, made when a request is sent. The address and
// body it keeps never hold the values of "ak", "sat", "CSID" or "access_token".

#include <string>

#include "rt/core/Value.h"

class HttpRequest;

class HttpRequestLog {
public:
    explicit HttpRequestLog(const HttpRequest& request);

    std::string time;      // local "yyyy-MM-dd HH:mm:ss" of the record's creation
    double startTime = 0;  // the request's timeBegin
    std::string url;       // the prepared address, secrets left out
    rt::Value variables;   // the prepared body, secrets left out
    rt::Value on_complete = "no_result";
    rt::Value on_error = "no_result";

    // The record as one value, for reports.
    rt::Value toValue() const;
    // The local date and time in the records' form.
    static std::string nowText();
};
