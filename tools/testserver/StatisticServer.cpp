/*
 * Receives signed statistics events and keeps a row for each request, refused or not. handle fills
 * the row step by step, and the first failed check answers 400 with its reason, while a matching
 * signature answers 200 with "1". Rows are shared through mu_, and readers get copies.
 */
#include "testserver/StatisticServer.h"

#include <httplib.h>

#include <algorithm>

#include "rt/codec/Base64.h"
#include "rt/codec/Md5.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
// Order keys of code points that sort texts as their UTF-16 code units do:
// U+E000..U+FFFF come after the supplementary planes (whose surrogates are lower).
std::vector<uint32_t> utf16Order(const std::string& s) {
    std::vector<uint32_t> keys;
    // The lead byte gives the sequence length, and the bound on i + k keeps a cut-off last
    // sequence inside the string. The offset lies above the highest code point, 0x10FFFF: U+FFFD
    // becomes 0x20FFFD and so sorts after U+1F600.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        keys.push_back(cp >= 0xE000 && cp <= 0xFFFF ? cp + 0x200000 : cp);
    }
    return keys;
}
}  // namespace

StatisticServer::StatisticServer(TestServer& server, std::string salt, std::string path)
    : server_(server), salt_(std::move(salt)), path_(std::move(path)) {
    server_.on(path_, [this](const httplib::Request& req) { return handle(req); });
}

StatisticServer::~StatisticServer() { server_.off(path_); }

std::string StatisticServer::url() const { return server_.baseUrl() + path_; }

std::vector<StatisticServer::Row> StatisticServer::rows() const {
    std::lock_guard<std::mutex> lock(mu_);
    return rows_;
}

std::vector<StatisticServer::Row> StatisticServer::rows(const std::string& method) const {
    std::vector<Row> out;
    // rows() locks and copies, so mu_ must not be held here.
    for (auto& r : rows())
        if (r.method == method) out.push_back(r);
    return out;
}

std::string StatisticServer::sign(const rt::Value& payload, const std::string& salt) {
    std::vector<std::string> texts;
    if (const auto* m = payload.members())
        for (const auto& [k, v] : *m)
            if (k != "sig") texts.push_back(k + "=" + v.toString());
    // Whole "key=value" texts are sorted, not keys, so the "=" takes part: "a1=2" comes before
    // "a=1", because "1" is lower than "=".
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return utf16Order(a) < utf16Order(b); });
    std::string all;
    // Joined without separators: texts "b=2" and "a=1" with salt "s" are hashed as "a=1b=2s".
    for (const auto& t : texts) all += t;
    return rt::md5::hex(all + salt);
}

Reply StatisticServer::handle(const httplib::Request& req) {
    Row row;
    // The method stands bare before the first "&" of the query.
    size_t q = req.target.find('?');
    if (q != std::string::npos) {
        std::string query = req.target.substr(q + 1);
        std::string first = query.substr(0, query.find('&'));
        // A first item with "=" is a normal parameter: "?spin&x=1" gives the method "spin",
        // "?x=1&spin" gives none.
        if (first.find('=') == std::string::npos) row.method = first;
    }
    row.e = param(req, "e");
    // Keeps the row with what was filled in so far, so a bad signature still leaves the payload
    // and sig to read.
    auto refuse = [&](std::string why) {
        row.error = std::move(why);
        keep(row);
        return Reply{400, row.error};
    };
    if (req.method != "POST") return refuse("not a POST");
    if (row.method.empty()) return refuse("no method in the address");
    if (!req.has_param("cmpd")) return refuse("no cmpd");
    auto packed = rt::base64::decode(req.get_param_value("cmpd"));
    if (!packed) return refuse("cmpd is not base64");
    auto json = rt::zlib::inflate(*packed, size_t{1} << 20);
    if (!json) return refuse("cmpd is not zlib: " + json.error);
    auto parsed = rt::json::parse(std::string(json.bytes.begin(), json.bytes.end()));
    if (!parsed.ok || !parsed.value.isObject()) return refuse("cmpd is not a JSON object");
    row.payload = parsed.value;
    row.sig = row.payload.get("sig").toString();
    // The set below would overwrite such a member, and the signature would be checked over a
    // payload other than the one sent.
    if (row.payload.has("method")) return refuse("the method travels in the payload");
    // Worked on as a copy, so the kept row still shows the payload with its "sig" and without the
    // added method.
    rt::Value check = row.payload.shallowCopy();
    check.remove("sig");
    check.set("method", row.method);
    if (sign(check, salt_) != row.sig) return refuse("bad signature");
    row.verified = true;
    keep(row);
    return Reply{200, "1"};
}

void StatisticServer::keep(const Row& row) {
    std::lock_guard<std::mutex> lock(mu_);
    rows_.push_back(row);
    // The 8193rd row removes the oldest 4096 and leaves 4097, so positions in rows() shift at that
    // point.
    if (rows_.size() > KEPT_ROWS) rows_.erase(rows_.begin(), rows_.begin() + static_cast<long>(rows_.size() / 2));
}

}  // namespace testserver
