/*
 * Plays a Graph API from scripted replies, reached either directly under PREFIX or through the
 * "graphproxy" action of a GameApiServer. Both roads record a Call and then take their body from
 * next(), so they use up the same list of replies for a path. Token exchanges and failure reports
 * come only through the proxy and are kept apart. One mutex guards all lists, and next() locks it
 * itself, so callers must have released it.
 */
#include "testserver/GraphServer.h"

#include <httplib.h>

#include "rt/codec/Base64.h"
#include "rt/core/Json.h"
#include "testserver/RequestParams.h"

namespace testserver {
namespace {
rt::Value decodeP(const std::string& p) {
    auto bytes = rt::base64::decode(p);
    // Text that is not valid base64 gives an empty Value, and the request is still recorded.
    if (!bytes) return {};
    return rt::json::parse(std::string(bytes->begin(), bytes->end())).value;
}
}  // namespace

GraphServer::GraphServer(TestServer& server, GameApiServer& api) : server_(server) {
    // The api keeps this object's address, so the object must live as long as "graphproxy"
    // requests can come. A scripted answer for that action would bypass onProxy(), and nothing
    // would be recorded.
    api.handleAction("general", "graphproxy", [this](const httplib::Request& req) { return onProxy(req); });
}

void GraphServer::replies(const std::string& path, std::vector<std::string> bodies) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        replies_[path] = std::move(bodies);
    }
    server_.on(PREFIX + path, [this, path](const httplib::Request& req) {
        Call call;
        call.path = path;
        call.method = req.method;
        call.params = rt::Value::object();
        for (const auto& [k, v] : req.params) call.params.set(k, v);
        // Multipart fields arrive in files; those without a file name are plain form fields and
        // join the parameters, while real uploads are left out.
        for (const auto& [k, f] : req.files)
            if (f.filename.empty()) call.params.set(k, f.content);
        {
            std::lock_guard<std::mutex> lock(mu_);
            calls_.push_back(call);
        }
        Reply r;
        r.body = next(path);
        r.contentType = "application/json";
        return r;
    });
}

void GraphServer::exchangeAnswers(std::vector<std::string> bodies) {
    std::lock_guard<std::mutex> lock(mu_);
    exchangeAnswers_ = std::move(bodies);
}

std::string GraphServer::next(const std::string& path) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = replies_.find(path);
    if (it == replies_.end() || it->second.empty()) return UNKNOWN_PATH;
    std::string body = it->second.front();
    // The last body is never removed: with A and B scripted, the answers are A, B, B and so on.
    if (it->second.size() > 1) it->second.erase(it->second.begin());
    return body;
}

std::string GraphServer::onProxy(const httplib::Request& req) {
    // The kind of request is told by which parameter is present, whatever its value, and "getlat"
    // is tested before "error". Anything else counts as a Graph request.
    if (req.has_param("getlat")) {
        std::lock_guard<std::mutex> lock(mu_);
        exchanges_.push_back(param(req, "sat"));
        if (exchangeAnswers_.empty()) return "{}";
        std::string body = exchangeAnswers_.front();
        if (exchangeAnswers_.size() > 1) exchangeAnswers_.erase(exchangeAnswers_.begin());
        return body;
    }
    if (req.has_param("error")) {
        Report r;
        // atoi() gives 0 for a subcode that is empty or not a number.
        r.subcode = std::atoi(param(req, "subcode").c_str());
        r.eid = param(req, "eid");
        r.data = decodeP(param(req, "p"));
        std::lock_guard<std::mutex> lock(mu_);
        reports_.push_back(std::move(r));
        return "{}";
    }
    Call call;
    call.path = param(req, "path");
    call.method = param(req, "method");
    call.params = decodeP(param(req, "p"));
    call.proxy = true;
    call.rerequest = req.has_param("rerequest");
    call.eid = param(req, "eid");
    call.vendor = param(req, "vendor");
    {
        std::lock_guard<std::mutex> lock(mu_);
        calls_.push_back(call);
    }
    return next(call.path);
}

std::vector<GraphServer::Call> GraphServer::calls(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    // An empty path means no filter, so the proxy and direct calls of all paths come back in order
    // of arrival.
    if (path.empty()) return calls_;
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.path == path) out.push_back(c);
    return out;
}

std::vector<GraphServer::Report> GraphServer::reports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return reports_;
}

std::vector<std::string> GraphServer::exchanges() const {
    std::lock_guard<std::mutex> lock(mu_);
    return exchanges_;
}

}  // namespace testserver
