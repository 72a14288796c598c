/*
 * Turns token keys and token arrays into text, using three tables held in one static state, so
 * `Locale` objects carry no data of their own. `T` is the centre: it tries the game tokens, then
 * the common words, then the token tree, and `TEx`, `localizeText` and `replaceTokens` build on
 * it. Outside text travels through them in the escaped form made by `literal` and is decoded only
 * when it is put into the output. `init` has to fill the tables before lookups can succeed, and
 * `reset` empties them.
 */
#include "engine/classes/Locale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/classes/Countries.h"
#include "engine/classes/Tokens.h"
#include "engine/debug/Debug.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/TokensCommon.h"
#include "rt/codec/Utf8.h"
#include "rt/core/StaticState.h"

namespace {

struct State {
    rt::Value tree = rt::Value::null();
    rt::Value gameTokens = rt::Value::null();
    rt::Value describes = rt::Value::null();
};

State& st() {
    // Constructed on first use, so a call made while another unit's statics are being initialized
    // still finds a valid state.
    static State s;
    return s;
}

static const rt::StaticState::Join joinReset{"Locale", &Locale::reset, rt::StaticState::Engine};

// The literal form: an escape byte no product text uses, then a letter. The
// form holds no "|" and no "^", so no marker can be found in it.
constexpr char ESC = '\x01';

// Undoes `literal`: ESC followed by e, b or c becomes ESC, "|" or "^". An ESC before another
// letter or at the very end is kept as it is, so text that was never escaped loses nothing.
std::string decodeLiteral(const std::string& text) {
    if (text.find(ESC) == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ESC && i + 1 < text.size()) {
            char c = text[i + 1];
            if (c == 'e' || c == 'b' || c == 'c') {
                out += c == 'e' ? ESC : c == 'b' ? '|' : '^';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<uint32_t> codePoints(const std::string& text) {
    std::string valid = rt::utf8::sanitize(text);
    std::vector<uint32_t> out;
    for (size_t i = 0; i < valid.size();) {
        auto b = static_cast<unsigned char>(valid[i]);
        // The lead byte gives the sequence length, and this relies on the text having been
        // sanitized first. For the bytes C3 A9, n is 2, the lead leaves 3, and (3 << 6) | 0x29
        // gives 0xE9.
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n && i + k < valid.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string fromCodePoints(const std::vector<uint32_t>& cps) {
    std::string out;
    for (uint32_t cp : cps) rt::utf8::append(out, cp);
    return out;
}

// Simple case mapping of the scripts the eight languages write in (Latin,
// Greek, Cyrillic, full-width Latin); other characters have no case.
uint32_t upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    if (c == 0xB5) return 0x39C;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // In these ranges capitals are even and each small letter follows its capital, so 0x101
    // becomes 0x100. The next range is the other way round, with odd capitals: 0x13A becomes
    // 0x139. `lower` must keep the same split.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // The final sigma 0x3C2 shares its capital with the ordinary sigma; subtracting 0x20 would
    // give 0x3A2, which is no letter.
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

uint32_t lower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c : c + 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

std::string mapCase(const std::string& text, uint32_t (*f)(uint32_t)) {
    auto cps = codePoints(text);
    for (auto& c : cps) c = f(c);
    return fromCodePoints(cps);
}

std::string language() { return Settings::LANGUAGE(); }

// Whole numbers print without decimals and others with two, so 3 gives "3" and 2.5 gives "2.50".
// The zero test keeps negative zero from printing as "-0", and the buffer holds even the largest
// double, which has 309 digits.
std::string numberText(double n) {
    if (!std::isfinite(n)) return rt::numberToString(n);
    char buf[512];
    if (n == std::floor(n))
        std::snprintf(buf, sizeof buf, "%.0f", n == 0 ? 0.0 : n);
    else
        std::snprintf(buf, sizeof buf, "%.2f", n);
    return buf;
}

double parseNumber(const std::string& text) {
    std::string t = StringUtils::trim(text);
    // Without this test an empty text would pass the end check below and count as 0. Trailing
    // characters also make the result NAN, so "12x" is not read as 12.
    if (t.empty()) return NAN;
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    return end && *end == '\0' ? d : NAN;
}

// Everything after the first occurrence of marker removed from the item.
std::string withoutFirst(const std::string& item, const std::string& marker) {
    // Only the marker itself is cut out; the text on both sides stays, so "at|b" without "t|" is
    // "ab". The marker must occur in the item, as `erase` throws when given npos.
    std::string out = item;
    out.erase(out.find(marker), marker.size());
    return out;
}

}  // namespace

// Constructing an object replaces the shared tree for everyone. A nil argument falls back to the
// setting, and if that is empty too, the old tree is dropped.
Locale::Locale(const rt::Value& tree) {
    if (!tree.isNil()) {
        st().tree = tree;
        return;
    }
    rt::Value setting = Settings::getSetting("TOKENS");
    if (setting.isNil() || setting.toString().empty()) {
        st().tree = rt::Value::null();
        return;
    }
    try {
        st().tree = JsonUtil::decode(StringUtils::B64Decode(setting.toString()));
    } catch (const std::exception& e) {
        // A damaged tree leaves the tree lookups on their miss forms.
        Debug::error("Locale::Locale - the setting TOKENS does not parse: " + std::string(e.what()));
        st().tree = rt::Value::null();
    }
}

void Locale::init() {
    Locale service(Settings::GAME_TOKENS);
    Tokens::init();
    setDescribes(Settings::GAME_DESCRIBES_FOR_LOCALIZATION);
    // This replaces the whole table, so tokens added with `setGameToken` before this point would
    // be lost.
    setGameTokens(Settings::GAME_TOKENS);
    TokensCommon::addTokensCommon();
    Countries::addTokensCountries();
}

void Locale::warn(const std::string& text) {
    if (Settings::MODE() != Settings::MODE_PRODUCTION) Debug::warn(text);
}

std::string Locale::T(const std::string& key) {
    if (key.empty()) return "";
    const std::string L = language();
    const std::string N = Settings::NETWORK();
    const rt::Value& table = st().gameTokens;
    // A key present in the game table is settled here: if its variant or language is missing, the
    // result is the "?key?" form, and the other tables are not tried.
    if (table.isObject() && table.has(key)) {
        rt::Value token = table[key];
        // The network's own variant wins even when it lacks the language; "all" serves only tokens
        // without an entry for this network.
        rt::Value variant = token.has(N) ? token[N] : token["all"];
        if (!variant.isContainer() || !variant.has(L)) {
            warn("Locale::T - localized string for token \"" + key + "\" does not exists. language: " + L);
            return "?" + key + "?";
        }
        return StringUtils::unescapeEndLine(variant[L].toString());
    }
    std::string k = mapCase(key, lower);
    // The lookup uses the lower-case key, but the original goes on, because its capitals decide
    // the case of the result.
    if (TokensCommon::words.isObject() && TokensCommon::words.has(k)) return commonWord(key, L);
    return treeText(key, L, N);
}

std::string Locale::commonWord(const std::string& key, const std::string& L) {
    std::string k = mapCase(key, lower);
    // The lower-case key is itself the English text, and it also stands in when another language
    // has no entry.
    std::string word = k;
    if (L != EN) {
        rt::Value entry = TokensCommon::words[k];
        if (entry.isContainer() && entry.has(L))
            word = entry[L].toString();
        else
            warn("Locale::T - Missed word object \"" + k + "\". language: " + L);
    }
    auto cps = codePoints(key);
    // The case of the first two characters is carried over to the word: "GOLD" gives all capitals,
    // "Gold" a capital first letter, and a single capital letter all capitals. Characters without
    // case equal their own upper form and so count as capitals, which makes "A1" all capitals.
    bool first = !cps.empty() && upper(cps[0]) == cps[0];
    bool second = cps.size() >= 2 && upper(cps[1]) == cps[1];
    if ((cps.size() >= 2 && first && second) || (cps.size() == 1 && first)) return mapCase(word, upper);
    if (first) {
        auto w = codePoints(word);
        if (!w.empty()) w[0] = upper(w[0]);
        return fromCodePoints(w);
    }
    return word;
}

std::string Locale::treeText(const std::string& key, const std::string& L, const std::string& N) {
    const rt::Value& tree = st().tree;
    if (!tree.isContainer() || !tree.has(L)) return key + "_?";
    rt::Value level = tree[L];
    for (const auto& segment : StringUtils::split(key, '.')) {
        if (level.isContainer() && level.has(segment))
            level = level[segment];
        else if (level.isContainer() && level.has(segment + "_" + N))
            level = level[segment + "_" + N];
        else
            return key + "|?";
    }
    if (level.isContainer()) return key + ".?";
    return StringUtils::unescapeEndLine(level.toString());
}

std::string Locale::TEx(const std::string& key, const std::vector<rt::Value>& values) {
    std::string text = T(key);
    if (values.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            // At most nine digits keeps `stoul` within range. The comparison with `to_string`
            // below refuses forms such as "{01}", and a placeholder that fails a test or has no
            // value stays in the text as written.
            if (close != std::string::npos && close > i + 1 && close - i - 1 <= 9) {
                std::string digits = text.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    size_t index = std::stoul(digits);
                    if (index < values.size() && std::to_string(index) == digits) {
                        out += decodeLiteral(values[index].toString());
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string Locale::literal(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    // ESC has to be escaped as well, or a text that already holds ESC and "b" would come back as
    // "|". Going byte by byte is fine for UTF-8, whose multi-byte sequences contain no ASCII
    // bytes.
    for (char c : text) {
        if (c == ESC)
            out += {ESC, 'e'};
        else if (c == '|')
            out += {ESC, 'b'};
        else if (c == '^')
            out += {ESC, 'c'};
        else
            out += c;
    }
    return out;
}

std::string Locale::localizeText(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        // The order of these tests matters: an item that holds "t|" anywhere is a plain token,
        // even if it also begins with "tex|".
        if (item.find("t|") != std::string::npos) {
            out += T(withoutFirst(item, "t|"));
        } else if (item.find("tex|") != std::string::npos) {
            auto fields = StringUtils::split(withoutFirst(item, "tex|"), '^');
            std::vector<rt::Value> parameters;
            // The fields are still in literal form here. `TEx` decodes them after the split, so an
            // escaped "^" inside a value does not start a new parameter.
            for (size_t i = 1; i < fields.size(); ++i) parameters.emplace_back(fields[i]);
            out += TEx(fields.empty() ? "" : fields[0], parameters);
        } else if (item.find("ans|") != std::string::npos) {
            auto fields = StringUtils::split(withoutFirst(item, "ans|"), '^');
            std::string id = fields.empty() ? "" : fields[0];
            // A missing or unreadable count becomes NAN, for which `declOfNum` picks the second
            // form.
            double count = fields.size() > 1 ? parseNumber(fields[1]) : NAN;
            out += applyNumberSuffix(count, StringUtils::split(T(id), '|'));
        } else {
            out += decodeLiteral(item);
        }
    }
    return out;
}

std::string Locale::localizeText(const rt::Value& items) {
    std::vector<std::string> texts;
    if (const auto* list = items.items())
        for (const auto& v : *list) texts.push_back(v.toString());
    return localizeText(texts);
}

std::string Locale::declOfNum(double n, const std::vector<std::string>& forms) {
    auto form = [&](size_t i) { return i < forms.size() ? forms[i] : std::string(); };
    // Fractions, non-finite values and numbers outside the 32-bit range take the second form;
    // leaving here also keeps the cast below within range.
    if (!std::isfinite(n) || n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) return form(1);
    // Negative counts take the form of their size.
    long long v = std::llabs(static_cast<long long>(n));
    long long h = v % 100;
    // The last two digits are tested before the last one, so 11 and 112 take the third form while
    // 21 takes the first and 104 the second. Zero ends up with the third.
    if (h >= 5 && h <= 19) return form(2);
    long long d = v % 10;
    if (d == 1) return form(0);
    if (d >= 2 && d <= 4) return form(1);
    return form(2);
}

std::string Locale::applyNumberSuffix(double n, const std::vector<std::string>& forms) {
    if (forms.size() == 3) return numberText(n) + " " + declOfNum(n, forms);
    return numberText(n) + " " + (forms.empty() ? std::string() : forms[0]);
}

std::string Locale::applyNumberSuffix(double n, const std::string& form) { return numberText(n) + " " + form; }

std::string Locale::replaceTokens(const std::string& text, const rt::Value& values) {
    if (!values.isObject()) return text;
    if (text.find("{amount.currency}") != std::string::npos && values.has("amount") && values.has("currency")) {
        auto forms = StringUtils::split(T(values["currency"].toString()), '|');
        // Stored as an ordinary entry, so the pass below finds "{amount.currency}" like any other
        // name.
        values.set("amount.currency", applyNumberSuffix(values["amount"].toNumber(), forms));
    }
    auto valueText = [&](const std::string& name) {
        std::string v = values[name].toString();
        // Only a leading "t|" marks a token, but every "t|" in the value is then removed before
        // the lookup.
        if (StringUtils::startsWith(v, "t|")) return T(StringUtils::replaceAll(v, "t|", ""));
        return decodeLiteral(v);
    };
    // One pass over the text: an inserted value is never searched again.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            if (close != std::string::npos) {
                std::string name = text.substr(i + 1, close - i - 1);
                // For an unknown name only the brace is copied and the scan goes on with the next
                // character, so in "{{name}" the inner placeholder is still replaced.
                if (values.has(name)) {
                    out += valueText(name);
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

void Locale::setGameTokens(const rt::Value& table) { st().gameTokens = table; }
const rt::Value& Locale::getGameTokens() { return st().gameTokens; }

void Locale::setGameToken(const std::string& key, const std::string& variant, const rt::Value& texts) {
    if (!st().gameTokens.isObject()) st().gameTokens = rt::Value::object();
    // Missing levels are created and attached before they are filled. The later writes go through
    // `token` and `stored`, which must therefore name the objects held in the table.
    rt::Value token = st().gameTokens[key];
    if (!token.isObject()) {
        token = rt::Value::object();
        st().gameTokens.set(key, token);
    }
    rt::Value stored = token[variant];
    if (!stored.isObject()) {
        stored = rt::Value::object();
        token.set(variant, stored);
    }
    if (texts.isContainer())
        for (const auto& language : texts.keys()) stored.set(language, texts[language]);
}

bool Locale::hasToken(const std::string& key) { return st().gameTokens.isObject() && st().gameTokens.has(key); }
const rt::Value& Locale::getTokens() { return st().tree; }
void Locale::setDescribes(const rt::Value& table) { st().describes = table; }
const rt::Value& Locale::getDescribes() { return st().describes; }

void Locale::reset() { st() = State(); }
