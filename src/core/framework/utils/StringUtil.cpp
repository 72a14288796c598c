#include "framework/utils/StringUtil.h"

#include <algorithm>

#include "engine/utils/StringUtils.h"

namespace {

// Where each UTF-16 unit starts, plus the end. The second unit of a character
// beyond U+FFFF is marked, so a cut can move off it instead of splitting the
// character. An ill-formed byte counts as one unit.
struct Units {
    std::vector<size_t> start;  // byte offset per unit (a second half: its character's start), then the end
    std::vector<bool> half;     // per unit: the second unit of a pair
    long long count() const { return static_cast<long long>(half.size()); }
    // Units [0, n) without a split character at the end; n is lowered to match.
    size_t prefixEnd(long long& n) const {
        if (n < count() && half[static_cast<size_t>(n)]) --n;
        return start[static_cast<size_t>(n)];
    }
    // Units [n, count()) without a split character at the start; n is raised to match.
    size_t suffixStart(long long& n) const {
        if (n < count() && half[static_cast<size_t>(n)]) ++n;
        return start[static_cast<size_t>(n)];
    }
};

Units unitsOf(std::string_view s) {
    Units u;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (i + len > s.size()) len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) len = 1;
        u.start.push_back(i);
        u.half.push_back(false);
        if (len == 4) {
            u.start.push_back(i);
            u.half.push_back(true);
        }
        i += len;
    }
    u.start.push_back(s.size());
    return u;
}

}  // namespace

std::string StringUtil::limitDebugString(std::string_view text, long long maxLength) {
    if (text.empty() || static_cast<long long>(text.size()) <= maxLength) return std::string(text);
    Units u = unitsOf(text);
    const long long units = u.count();
    if (units <= maxLength) return std::string(text);
    long long head = std::max(100LL, maxLength - 200);
    long long tailStart = units - 100;
    if (head >= tailStart) return std::string(text);  // nothing would be left out
    size_t headEnd = u.prefixEnd(head);
    size_t tailBegin = u.suffixStart(tailStart);
    std::string out(text.substr(0, headEnd));
    out += " ..(" + std::to_string(tailStart - head) + ").. ";
    out.append(text.substr(tailBegin));
    return out;
}

std::string StringUtil::limitStringLength(std::string_view text, long long limit) {
    Units u = unitsOf(text);
    if (u.count() <= limit) return std::string(text);
    long long keep = std::max(0LL, limit - 3);
    return std::string(text.substr(0, u.prefixEnd(keep))) + "...";
}

std::string StringUtil::fitToMinLength(std::string_view text, long long minLength) {
    std::string out(text);
    if (out.empty()) return out;
    long long units = unitsOf(text).count();
    if (units < minLength) out.append(static_cast<size_t>(minLength - units), ' ');
    return out;
}

std::string StringUtil::substitute(std::string_view text, const std::vector<rt::Value>& args) {
    if (text.empty() || args.empty()) return std::string(text);
    return StringUtils::substitute(text, args);
}

std::string StringUtil::substituteCustom(std::string_view text, const rt::Value& lookup) {
    if (text.empty() || !lookup.isObject() || text.find('{') == std::string_view::npos) return std::string(text);
    std::string out(text);
    for (const std::string& key : lookup.keys())
        out = StringUtils::replaceAll(out, "{" + key + "}", lookup.get(key).toString());
    return out;
}
