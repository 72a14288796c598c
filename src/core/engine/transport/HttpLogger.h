#pragma once
// The in-memory request log: records of requests under way and failed ones by
// id, and a ring of the last 20 completed ones with their answers. Failures
// and callback errors also go to the debug log. Neither ever holds the values
// of the fields that carry the auth key or an access token.

#include <deque>
#include <exception>
#include <map>
#include <string>

#include "engine/transport/HttpRequestLog.h"
#include "rt/core/Value.h"

class HttpRequest;

class HttpLogger {
public:
    static constexpr size_t requestsLogSize = 20;
    // How much of each answer the log keeps.
    static constexpr size_t answerLogBytes = 4096;

    static void logRequest(const HttpRequest& request);
    static void logSuccess(const HttpRequest& request);
    static void logIOError(const rt::Value& event, const HttpRequest& request);
    static void logSecurityError(const rt::Value& event, const HttpRequest& request);
    static void logExecutionError(const std::string& error, const std::string& stack, const HttpRequest& request);
    static void saveCompletedRequestData(const HttpRequest& request);
    static void saveNotCompletedRequestData(const HttpRequest& request, const rt::Value& event);
    // Drops records of requests created more than 30 s ago from the unfinished log.
    static void clearLogs();

    static const std::deque<HttpRequestLog>& requestsLog() { return requestsLog_; }
    static const std::map<std::string, HttpRequestLog>& notCompleatedRequestsLog() { return notCompleated_; }

    // The fields whose values never reach a log.
    static bool isSecretField(const std::string& name);
    // An address with the values of secret query fields left out.
    static std::string withoutSecrets(const std::string& url);
    // A form text, object or other body with the values of secret fields left out.
    static rt::Value withoutSecrets(const rt::Value& body);

    static void reset();

private:
    static inline std::deque<HttpRequestLog> requestsLog_;
    static inline std::map<std::string, HttpRequestLog> notCompleated_;
};
