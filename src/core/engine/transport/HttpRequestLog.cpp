/*
 * Turns a prepared request into a log record, passing its address and body through HttpLogger's
 * filter, and supplies the date text that records and their errors share.
 */
#include "engine/transport/HttpRequestLog.h"

#include <ctime>

#include "engine/transport/HttpLogger.h"
#include "engine/transport/HttpRequest.h"
#include "rt/core/Runtime.h"

namespace {
// Local "yyyy-MM-dd HH:mm:ss" on the runtime's wall clock (virtual in tests).
std::string localDateTime() {
    // Without a current runtime the time is 0, which prints as the epoch in local time.
    double ms = rt::Runtime::hasCurrent() ? rt::Runtime::current().wallTimeMs() : 0;
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}
}  // namespace

// Needs a request whose prepare() has run. startTime is on the runtime's now() clock, not the wall
// clock behind time.
HttpRequestLog::HttpRequestLog(const HttpRequest& request)
    : time(localDateTime()),
      startTime(request.timeBegin()),
      url(HttpLogger::withoutSecrets(request.request().url)),
      variables(HttpLogger::withoutSecrets(request.request().logBody)) {}

rt::Value HttpRequestLog::toValue() const {
    return rt::Value::object({{"time", time},
                              {"startTime", startTime},
                              {"url", url},
                              {"variables", variables},
                              {"on_complete", on_complete},
                              {"on_error", on_error}});
}

std::string HttpRequestLog::nowText() { return localDateTime(); }
