#include "engine/classes/Countries.h"

#include <utility>

#include "engine/classes/Locale.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinGameData.h"

void Countries::addTokensCountries() {
    const rt::Value& table = Settings::COUNTRIES_TOKENS;
    if (!table.isObject()) return;
    for (const auto& key : table.keys()) {
        rt::Value token = table[key];
        if (!token.isObject()) continue;
        for (const auto& variant : token.keys()) Locale::setGameToken(key, variant, token[variant]);
    }
}

bool Countries::isKnown(const std::string& iso3) {
    if (iso3.empty()) return false;
    for (char c : iso3)
        if (c < 'a' || c > 'z') return false;
    // The built-in table does not change during a run.
    static const rt::Value table = BuiltinGameData::countries();
    return table.has("countries_" + iso3);
}

std::string Countries::iso3Of(const std::string& iso2) {
    // The two-letter codes of the built-in table's countries.
    static const std::pair<const char*, const char*> codes[] = {{"us", "usa"}, {"de", "deu"}};
    std::string code;
    for (char c : iso2) code.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    for (const auto& [two, three] : codes)
        if (code == two && isKnown(three)) return three;
    return "";
}
