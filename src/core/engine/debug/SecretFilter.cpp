/*
 * Finds a fixed set of secret field names and keeps their values out of text meant for a log.
 * isSecretField and placeholder serve callers that walk a value member by member, while redactText
 * takes flat text and scans it once from left to right. At each position it asks fieldAt whether a
 * secret name starts there, then copies the name and writes a marker in place of the value.
 */
#include "engine/debug/SecretFilter.h"

#include <array>

namespace {
// "authKey" is the auth key's name in records; "full_user_data" carries the
// own player's state with it; "external_data" is the social access token the
// network change hands to the setup server.
constexpr std::array<std::string_view, 7> kFields = {"ak",           "authKey",        "sat",          "CSID",
                                                     "access_token", "full_user_data", "external_data"};
constexpr std::string_view kHidden = "[hidden]";

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// At text[i] a secret field name that is a whole word: returns its length or 0.
size_t fieldAt(std::string_view text, size_t i) {
    // Neither neighbour may be a name character, so "ak" is found in "&ak=1" but not in "break=1"
    // or "ak2=1".
    if (i > 0 && isNameChar(text[i - 1])) return 0;
    for (auto f : kFields) {
        if (text.compare(i, f.size(), f) == 0) {
            size_t end = i + f.size();
            if (end < text.size() && isNameChar(text[end])) continue;
            return f.size();
        }
    }
    return 0;
}
}  // namespace

bool SecretFilter::isSecretField(std::string_view name) {
    for (auto f : kFields)
        if (name == f) return true;
    return false;
}

std::string SecretFilter::placeholder(const rt::Value& v) {
    // Only nil and the empty string count as unset; a 0 or false gives the marker.
    bool set = !(v.isNil() || (v.isString() && v.asString().empty()));
    return set ? std::string(kHidden) : std::string();
}

std::string SecretFilter::redactText(std::string_view text, std::string_view hidden) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t len = fieldAt(text, i);
        if (!len) {
            out += text[i++];
            continue;
        }
        size_t j = i + len;
        // Quotes touching both ends of the name suggest a JSON key. Without a colon after it, the
        // word is copied unchanged at the end of the loop body.
        bool quoted = i > 0 && text[i - 1] == '"' && j < text.size() && text[j] == '"';
        if (quoted) {
            // "ak" : "value" or "ak":123
            size_t k = j + 1;
            while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
            if (k < text.size() && text[k] == ':') {
                ++k;
                while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
                size_t vEnd = k;
                if (k < text.size() && text[k] == '"') {
                    vEnd = k + 1;
                    while (vEnd < text.size() && text[vEnd] != '"') vEnd += text[vEnd] == '\\' ? 2 : 1;
                    // The +1 takes in the closing quote. The clamp matters for text cut off after
                    // a backslash, where the two-place step leaves vEnd beyond the end.
                    vEnd = std::min(vEnd + 1, text.size());
                } else {
                    while (vEnd < text.size() && text[vEnd] != ',' && text[vEnd] != '}' && text[vEnd] != ']' &&
                           text[vEnd] != ' ' && text[vEnd] != '\n')
                        ++vEnd;
                }
                std::string_view value = text.substr(k, vEnd - k);
                // An unset value stays as written, so the log still tells it from a set one.
                bool empty = value.empty() || value == "\"\"" || value == "null";
                out.append(text.substr(i, k - i));
                out += empty ? std::string(value) : "\"" + std::string(hidden) + "\"";
                i = vEnd;
                continue;
            }
        } else if (j < text.size() && text[j] == '=') {
            // ak=value in a query, a form body or a log text
            size_t vEnd = j + 1;
            while (vEnd < text.size() && text[vEnd] != '&' && text[vEnd] != ' ' && text[vEnd] != '\n' &&
                   text[vEnd] != '\r' && text[vEnd] != '"' && text[vEnd] != ',')
                ++vEnd;
            // len + 1 covers the name and its equals sign. For "ak=abc&x=1" len is 2 and vEnd
            // stops at 6, giving "ak=[hidden]&x=1"; "ak=&x=1" has no value and gets no marker.
            out.append(text.substr(i, len + 1));
            if (vEnd > j + 1) out += hidden;
            i = vEnd;
            continue;
        }
        out.append(text.substr(i, len));
        i = j;
    }
    return out;
}
