/*
 * Answers the profile actions from records keyed by external id and logs what each auth key sent:
 * likes, states and data updates. One mutex guards all four maps, and answer() holds it while it
 * works on them, so a like's count is read and raised in one step. Tests put profiles in
 * beforehand and read the logs back as copies.
 */
#include "testserver/ProfileServer.h"

#include <httplib.h>

#include <ctime>

#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
// Undoes base64, then zlib, then JSON, and stops with an empty value at the first step that fails.
rt::Value decodeRecords(const std::string& p) {
    auto packed = rt::base64::decode(p);
    if (!packed) return nullptr;
    // Small records: a bomb stops at 1 MB.
    auto json = rt::zlib::inflate(*packed, size_t{1} << 20);
    if (!json) return nullptr;
    auto parsed = rt::json::parse(std::string(json.bytes.begin(), json.bytes.end()));
    return parsed.ok ? parsed.value : rt::Value();
}
}  // namespace

ProfileServer::ProfileServer(GameApiServer& api) {
    for (const char* action : {GET_USER_PROFILE, SET_PROFILE_STATE, UPDATE_USER_DATA, SEND_LIKE_TO_USER}) {
        std::string name = action;
        api.handleAction("game", name, [this, name](const httplib::Request& req) { return answer(name, req); });
    }
}

void ProfileServer::put(const std::string& eid, const rt::Value& record) {
    std::lock_guard<std::mutex> lock(mu_);
    profiles_[eid] = record.deepCopy();
}

std::vector<std::string> ProfileServer::likes(const std::string& authKey) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = likes_.find(authKey);
    return it == likes_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<int> ProfileServer::states(const std::string& authKey) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = states_.find(authKey);
    return it == states_.end() ? std::vector<int>{} : it->second;
}

std::vector<rt::Value> ProfileServer::updates(const std::string& authKey) const {
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<rt::Value> out;
    if (auto it = updates_.find(authKey); it != updates_.end())
        for (const auto& v : it->second) out.push_back(v.deepCopy());
    return out;
}

std::string ProfileServer::answer(const std::string& action, const httplib::Request& req) {
    const std::string key = param(req, "ak");
    std::lock_guard<std::mutex> lock(mu_);
    if (action == GET_USER_PROFILE) {
        auto it = profiles_.find(param(req, "eid"));
        return amf(it == profiles_.end() ? rt::Value(false) : it->second.deepCopy());
    }
    if (action == SEND_LIKE_TO_USER) {
        const std::string eid = param(req, "externalID");
        // Logged before the lookup, so likes() shows a like for an unknown profile too, although
        // that one is answered false.
        likes_[key].push_back(eid);
        auto it = profiles_.find(eid);
        if (it == profiles_.end()) return amf(false);
        rt::Value likes = it->second.get("likes");
        // A record put without likes gets the object here; setting it back into the record below
        // is what attaches it.
        if (!likes.isObject()) likes = rt::Value::object();
        likes.set("likesCount", likes.get("likesCount").toNumber() + 1);
        likes.set("updated", static_cast<double>(std::time(nullptr)));
        it->second.set("likes", likes);
        return amf(true);
    }
    if (action == SET_PROFILE_STATE) {
        const std::string text = param(req, "state");
        // -1 stands for a request with no state text. Text that does not start with a number gives
        // 0 through atoi, so "abc" is logged as 0.
        const int state = text.empty() ? -1 : std::atoi(text.c_str());
        states_[key].push_back(state);
        return amf(state);
    }
    // The remaining action is UPDATE_USER_DATA. A payload that does not decode still adds an
    // entry, so updates() has one for each such request.
    updates_[key].push_back(decodeRecords(param(req, "p")));
    return amf(rt::Value::object());
}

}  // namespace testserver
