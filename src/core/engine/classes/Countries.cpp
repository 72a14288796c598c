#include "engine/classes/Countries.h"

#include "engine/classes/Locale.h"
#include "model/common/Settings.h"

void Countries::addTokensCountries() {
    const rt::Value& table = Settings::COUNTRIES_TOKENS;
    if (!table.isObject()) return;
    for (const auto& key : table.keys()) {
        rt::Value token = table[key];
        if (!token.isObject()) continue;
        for (const auto& variant : token.keys()) Locale::setGameToken(key, variant, token[variant]);
    }
}
