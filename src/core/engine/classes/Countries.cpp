/*
 * Answers country questions from the built-in table, which is fetched on first use and then kept.
 * The record list is built once from the table's keys, and ISO2toISO3 searches it in order.
 * addTokensCountries instead merges the names in Settings::COUNTRIES_TOKENS into Locale's game
 * tokens, so it has to run after Locale::setGameTokens, which replaces that table.
 */
#include "engine/classes/Countries.h"

#include <cctype>

#include "engine/classes/Locale.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinGameData.h"

namespace {
constexpr const char* PREFIX = "countries_";

// The built-in table does not change during a run.
const rt::Value& table() {
    static const rt::Value t = BuiltinGameData::countries();
    return t;
}

bool isCode(const std::string& code, size_t length) {
    if (code.size() != length) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}
}  // namespace

void Countries::addTokensCountries() {
    const rt::Value& tokens = Settings::COUNTRIES_TOKENS;
    if (!tokens.isObject()) return;
    for (const auto& key : tokens.keys()) {
        rt::Value token = tokens[key];
        if (!token.isObject()) continue;
        for (const auto& variant : token.keys())
            if (token[variant].isObject()) Locale::setGameToken(key, variant, token[variant]);
    }
}

// Letters outside a to z fail before the table is asked, so a dot, slash or capital never gets
// through; the length is left to the table.
bool Countries::isKnown(const std::string& iso3) {
    if (iso3.empty()) return false;
    for (char c : iso3)
        if (c < 'a' || c > 'z') return false;
    return table().has(PREFIX + iso3);
}

const std::vector<rt::Value>& Countries::definitions() {
    static const std::vector<rt::Value> records = [] {
        std::vector<rt::Value> out;
        const std::string prefix = PREFIX;
        for (const auto& key : table().keys()) {
            if (key.rfind(prefix, 0) != 0) continue;
            const std::string iso3 = key.substr(prefix.size());
            if (!isCode(iso3, 3)) continue;
            // A country without a text iso2 stays in the list with an empty one, which ISO2toISO3
            // cannot match because it asks for exactly two letters.
            const rt::Value iso2 = table()[key].get("iso2");
            out.push_back(rt::Value::object({{"iso3", iso3}, {"iso2", iso2.isString() ? iso2.asString() : ""}}));
        }
        return out;
    }();
    return records;
}

std::string Countries::defaultCountry() {
    const rt::Value d = table().get("default");
    return d.isString() && isKnown(d.asString()) ? d.asString() : "";
}

std::string Countries::ISO2toISO3(const std::string& iso2) {
    std::string code = iso2;
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!isCode(code, 2)) return "";
    for (const auto& r : definitions())
        if (r.get("iso2").toString() == code) return r.get("iso3").toString();
    return "";
}
