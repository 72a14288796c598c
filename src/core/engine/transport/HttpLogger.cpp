#include "engine/transport/HttpLogger.h"

#include <unordered_map>

#include "engine/debug/Debug.h"
#include "engine/debug/SecretFilter.h"
#include "engine/transport/HttpRequest.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
// "full_user_data" is the own player's whole state, auth key included;
// "external_data" the social access token of a network change; "authKey"
// the chat's name of the auth key.
const char* const kSecretFields[] = {"ak", "authKey", "sat", "CSID", "access_token", "full_user_data", "external_data"};

std::string hidden(bool set) { return set ? "***" : ""; }

// A Graph proxy request carries the Graph parameters, access token included,
// as base64 in its form field "p": the whole field stays out of the log.
std::string hideGraphPayload(std::string text) {
    if (text.find("action=graphproxy") == std::string::npos) return text;
    for (size_t i = text.find("p="); i != std::string::npos; i = text.find("p=", i + 2)) {
        if (i > 0 && text[i - 1] != '&' && text[i - 1] != '?') continue;
        size_t end = text.find('&', i + 2);
        if (end == std::string::npos) end = text.size();
        if (end > i + 2) text.replace(i + 2, end - (i + 2), "***");
    }
    return text;
}

// Query pairs ("ak=...") and JSON members ("\"ak\":\"...\"") inside any text,
// in one pass over it.
std::string redactText(const std::string& text) { return SecretFilter::redactText(hideGraphPayload(text), "***"); }

// A copy with secrets left out that keeps the answer's sharing: each shared
// part is filtered once, so the work follows the answer's size.
rt::Value redactValue(const rt::Value& v, int depth, std::unordered_map<const void*, rt::Value>& done) {
    if (depth > 32) return rt::Value("...");
    if (v.isString()) return rt::Value(redactText(v.asString()));
    if (!v.isContainer()) return v;
    if (auto it = done.find(v.identity()); it != done.end()) return it->second;
    rt::Value out = v.isArray() ? rt::Value::array() : rt::Value::object();
    done.emplace(v.identity(), out);
    if (const auto* items = v.items())
        for (const auto& item : *items) out.push(redactValue(item, depth + 1, done));
    if (const auto* members = v.members())
        for (const auto& [name, value] : *members)
            out.set(name, HttpLogger::isSecretField(name) ? rt::Value(hidden(!value.isNil() && value.toString() != ""))
                                                          : redactValue(value, depth + 1, done));
    return out;
}

rt::Value redactValue(const rt::Value& v) {
    std::unordered_map<const void*, rt::Value> done;
    return redactValue(v, 0, done);
}

std::string dump(const rt::Value& v) { return redactValue(v).dump(); }

// What the log keeps of an answer: the filtered value when its text is short,
// else the start of that text.
rt::Value logged(const rt::Value& answer) {
    rt::Value filtered = redactValue(answer);
    std::string text = filtered.dump(HttpLogger::answerLogBytes);
    if (text.size() <= HttpLogger::answerLogBytes) return filtered;
    return rt::Value(text);
}
}  // namespace

bool HttpLogger::isSecretField(const std::string& name) {
    for (const char* f : kSecretFields)
        if (name == f) return true;
    return false;
}

std::string HttpLogger::withoutSecrets(const std::string& url) { return redactText(url); }

rt::Value HttpLogger::withoutSecrets(const rt::Value& body) { return redactValue(body); }

void HttpLogger::logRequest(const HttpRequest& request) {
    notCompleated_.insert_or_assign(std::to_string(request.id()), HttpRequestLog(request));
}

void HttpLogger::logSuccess(const HttpRequest& request) { saveCompletedRequestData(request); }

void HttpLogger::logIOError(const rt::Value& event, const HttpRequest& request) {
    Debug::error("HttpLog - IO_ERROR. url:" + withoutSecrets(request.request().url) +
                 "\nvariables:" + dump(request.request().logBody) + "\nerror:" + dump(event));
    saveNotCompletedRequestData(request, event);
}

void HttpLogger::logSecurityError(const rt::Value& event, const HttpRequest& request) {
    Debug::error("HttpLog - SECURITY_ERROR. url:" + withoutSecrets(request.request().url) +
                 "\nvariables:" + dump(request.request().logBody) + "\nerror:" + dump(event));
    saveNotCompletedRequestData(request, event);
}

void HttpLogger::logExecutionError(const std::string& error, const std::string& stack, const HttpRequest& request) {
    Debug::error("Http::Request - CALLBACK ERROR. url:" + withoutSecrets(request.request().url) + "\nvariables:" +
                 dump(request.request().logBody) + "\nerror:" + redactText(error) + "\nstack:" + stack);
}

void HttpLogger::saveCompletedRequestData(const HttpRequest& request) {
    auto it = notCompleated_.find(std::to_string(request.id()));
    if (it == notCompleated_.end()) return;
    HttpRequestLog record = std::move(it->second);
    notCompleated_.erase(it);
    const rt::Value& answer = request.response();
    bool empty = answer.isNil() || (answer.isString() && answer.asString().empty()) ||
                 (answer.isBool() && !answer.asBool()) || (answer.isNumber() && answer.toNumber() == 0);
    record.on_complete = empty ? rt::Value::object({{"no_data", "no_data"}}) : logged(answer);
    while (requestsLog_.size() >= requestsLogSize) requestsLog_.pop_front();
    requestsLog_.push_back(std::move(record));
}

void HttpLogger::saveNotCompletedRequestData(const HttpRequest& request, const rt::Value& event) {
    auto it = notCompleated_.find(std::to_string(request.id()));
    if (it == notCompleated_.end()) return;
    it->second.on_error = rt::Value::object(
        {{"type", event["type"]}, {"text", withoutSecrets(event["text"])}, {"time", HttpRequestLog::nowText()}});
}

void HttpLogger::clearLogs() {
    double now = rt::Runtime::hasCurrent() ? rt::Runtime::current().now() : 0;
    for (auto it = notCompleated_.begin(); it != notCompleated_.end();) {
        if (now - it->second.startTime > 30000)
            it = notCompleated_.erase(it);
        else
            ++it;
    }
}

void HttpLogger::reset() {
    requestsLog_.clear();
    notCompleated_.clear();
}

static const rt::StaticState::Join joinReset{"HttpLogger", &HttpLogger::reset};
