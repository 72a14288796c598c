/*
 * Merges record lists into one kept set of boosters, matched by id. Records update a known booster
 * or append a new one, then the boosters the list left out drop to 0. The sum, the lookups and the
 * exported object read that same list, so zeroed boosters still show up in them.
 */
#include "engine/user/FwUserBingoBoosters.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "engine/user/UserLists.h"

namespace {
// The integer at the start of the text (parseInt), or none.
bool leadingInt(const rt::Value& v, int& out) {
    if (v.isNumber()) {
        out = v.toInt();
        return std::isfinite(v.asNumber());
    }
    std::string s = v.isString() ? v.asString() : std::string();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    size_t start = i;
    long long n = 0;
    // Stops taking digits once n reaches 2^40, so the multiplication cannot overflow before the
    // clamp to the int range. A text such as "12abc" gives 12.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < (1LL << 40))
        n = n * 10 + (s[i++] - '0');
    if (i == start) return false;
    out = static_cast<int>(std::clamp<long long>(negative ? -n : n, INT32_MIN, INT32_MAX));
    return true;
}
}  // namespace

FwUserBingoBoosters::FwUserBingoBoosters(const rt::Value& raw) { parse(raw); }

void FwUserBingoBoosters::parse(const rt::Value& raw) {
    const auto records = UserLists::records(raw);
    // Without a record list the boosters stay as they are; a list with no records sets each amount
    // to 0.
    if (!records) return;
    std::vector<int> mentioned;
    for (const rt::Value& r : *records) {
        if (!r.isContainer()) continue;
        int id = 0, amount = 0;
        // An unreadable id becomes 0, so such records share one booster.
        if (!leadingInt(r.get("id"), id)) id = 0;
        if (!leadingInt(r.get("amount"), amount)) amount = 0;
        // A known booster keeps its code, and for an id repeated in the list the last amount wins.
        if (FwUserBingoBooster* b = getBingoBoosterById(id))
            b->setAmount(amount);
        else
            list.push_back(std::make_shared<FwUserBingoBooster>(
                id, r.get("code").isNil() ? "" : r.get("code").toString(), amount));
        mentioned.push_back(id);
    }
    // With 3 of id 1 and 5 of id 2, a list naming only id 1 with "4" leaves 4 and 0.
    for (const auto& b : list)
        if (std::find(mentioned.begin(), mentioned.end(), b->id()) == mentioned.end()) b->setAmount(0);
}

int FwUserBingoBoosters::count() const {
    int sum = 0;
    for (const auto& b : list) sum += b->amount();
    return sum;
}

rt::Value FwUserBingoBoosters::toObject() const {
    rt::Value out = rt::Value::object();
    for (const auto& b : list) out.set(std::to_string(b->id()), b->toObject());
    return out;
}

FwUserBingoBooster* FwUserBingoBoosters::getBingoBoosterById(int id) const {
    return UserLists::first(list, [&](const FwUserBingoBooster& b) { return b.id() == id; });
}

FwUserBingoBooster* FwUserBingoBoosters::getBingoBoosterByCode(std::string_view code) const {
    return UserLists::first(list, [&](const FwUserBingoBooster& b) { return b.code() == code; });
}
