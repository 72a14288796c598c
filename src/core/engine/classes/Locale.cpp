/*
 * Turns token keys into text in the current language and puts texts, fonts and language frames on
 * objects of two display trees. T asks the game tokens, then the common words, then the token
 * tree. localizeContainer follows the describe table to the objects it names and remembers them
 * weakly, so that relocalize can wait for fonts, change the LANGUAGE setting and redo them. The
 * state sits in two static structs, which Locale::reset empties.
 */
#include "engine/classes/Locale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/classes/Countries.h"
#include "engine/classes/Tokens.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/ResourceManager.h"
#include "engine/text/SoftboardTextfield.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/common/TokensCommon.h"
#include "rt/codec/Utf8.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MovieClip.h"

namespace {

constexpr const char* THOUSANDS_SEPARATOR = "thousandsSeparator";

// The lookup tables, null until init or a setter fills them. tree leads from a language through
// key segments to a text, gameTokens from a key through a variant (a network or "all") and a
// language to a text, and describes from a class name to the paths to localize.
struct State {
    rt::Value tree = rt::Value::null();
    rt::Value gameTokens = rt::Value::null();
    rt::Value describes = rt::Value::null();
};

State& st() {
    static State s;
    return s;
}

static const rt::StaticState::Join joinReset{"Locale", &Locale::reset};
// The seam registration below and Locale::reset both go through this list, so a callback left out
// of it is neither named nor cleared with the rest.
static StaticSeamCheck hooks() {
    return StaticSeamCheck()("relocalizingFunctionStarted", Locale::relocalizingFunctionStarted)(
        "relocalizingFunctionFinished", Locale::relocalizingFunctionFinished)(
        "requestFontMovie", Locale::requestFontMovie)("reloadVoicePack", Locale::reloadVoicePack)(
        "resourcesNotReady", Locale::resourcesNotReady);
}
static const SeamList::Join joinSeam{"Locale", [] { return hooks().names(); }};

// The literal form: an escape byte no product text uses, then a letter. The
// form holds no "|" and no "^", so no marker can be found in it.
constexpr char ESC = '\x01';

// Undoes Locale::literal. An ESC before any letter but e, b or c, or at the very end, is kept as
// it is. This has to run after splitting on | and ^, or the restored marks would be taken for
// separators.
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

// Sanitizing first lets the lead byte alone decide the length of a sequence. The bytes D0 90 give
// n = 2, then 0x10 shifted by six plus 0x10, which is 0x410.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::string valid = rt::utf8::sanitize(text);
    std::vector<uint32_t> out;
    for (size_t i = 0; i < valid.size();) {
        auto b = static_cast<unsigned char>(valid[i]);
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n && i + k < valid.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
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
    // Capitals and small letters alternate here with the capital on the even code, so 0x101
    // becomes 0x100. In the next two ranges the capital is odd, so 0x13A becomes 0x139. The dotted
    // and dotless i at 0x130 and 0x131 do not pair this way and are kept out.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // 0x3C2 is the final sigma. Subtracting 0x20 would give 0x3A2, an unassigned code, so it goes
    // to the ordinary capital 0x3A3.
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

// Whole numbers get no decimals and others get two: 5 gives "5" and 2.5 gives "2.50". The buffer
// holds even the largest double, with its 309 digits. The test for zero turns a negative zero into
// a plain one, so "-0" is not printed.
std::string numberText(double n) {
    if (!std::isfinite(n)) return rt::numberToString(n);
    char buf[512];
    if (n == std::floor(n))
        std::snprintf(buf, sizeof buf, "%.0f", n == 0 ? 0.0 : n);
    else
        std::snprintf(buf, sizeof buf, "%.2f", n);
    return buf;
}

// The text counts only if strtod uses it up to its end, so "12x" gives NaN, as does an empty text.
double parseNumber(const std::string& text) {
    std::string t = StringUtils::trim(text);
    if (t.empty()) return NAN;
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    return end && *end == '\0' ? d : NAN;
}

// Everything after the first occurrence of marker removed from the item.
std::string withoutFirst(const std::string& item, const std::string& marker) {
    std::string out = item;
    // The marker must be present, as erase throws for npos; localizeText calls this only after
    // finding it.
    out.erase(out.find(marker), marker.size());
    return out;
}

}  // namespace

// Fills the shared state, not the object, so the instance can be dropped at once, as init does. A
// tree passed in wins; without one the setting TOKENS is read as Base64 text holding JSON, and a
// missing or empty setting clears the tree.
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

// The order matters: setGameTokens replaces the whole game token table while
// Countries::addTokensCountries merges into it, so the other way round the country names would be
// lost.
void Locale::init() {
    Locale service(Settings::GAME_TOKENS);
    Tokens::init();
    setDescribes(Settings::GAME_DESCRIBES_FOR_LOCALIZATION);
    setGameTokens(Settings::GAME_TOKENS);
    TokensCommon::addTokensCommon();
    Countries::addTokensCountries();
    // The busy indicator fills the two switch slots of an action's show and
    // hide when it installs itself; before that they stay empty.
    ResourceManager::localizeContainer = [](const rt::vector::DisplayObjectPtr& object, const std::string& describe,
                                            const std::string& skin) { localizeContainer(object, describe, skin); };
}

void Locale::warn(const std::string& text) {
    if (Settings::MODE() != Settings::MODE_PRODUCTION) Debug::warn(text);
}

// A key found in the game tokens is settled there: if its variant or language is missing, the
// result is "?key?" and the other sources are not tried. A variant for the current network hides
// "all", even for a language that only "all" has. Common words are matched in lower case, while
// the other two sources need the exact spelling.
std::string Locale::T(const std::string& key) {
    if (key.empty()) return "";
    const std::string L = language();
    const std::string N = Settings::NETWORK();
    const rt::Value& table = st().gameTokens;
    if (table.isObject() && table.has(key)) {
        rt::Value token = table[key];
        rt::Value variant = token.has(N) ? token[N] : token["all"];
        if (!variant.isContainer() || !variant.has(L)) {
            warn("Locale::T - localized string for token \"" + key + "\" does not exists. language: " + L);
            return "?" + key + "?";
        }
        return StringUtils::unescapeEndLine(variant[L].toString());
    }
    std::string k = mapCase(key, lower);
    if (TokensCommon::words.isObject() && TokensCommon::words.has(k)) return commonWord(key, L);
    return treeText(key, L, N);
}

// Replaces the spaces in what formatInt returns, so "1 234 567" becomes "1.234.567" when no token
// applies. Only a string is taken as separator; any other value keeps the dot.
std::string Locale::formatAmount(double n) {
    // Read without T: a table that lacks the token falls back quietly, as a
    // count-up asks every frame.
    std::string separator = ".";
    const rt::Value& table = st().gameTokens;
    if (table.isObject() && table.has(THOUSANDS_SEPARATOR)) {
        const rt::Value token = table[THOUSANDS_SEPARATOR];
        const std::string N = Settings::NETWORK();
        const rt::Value variant = token.has(N) ? token[N] : token["all"];
        const std::string L = language();
        if (variant.isContainer() && variant.has(L) && variant[L].isString()) separator = variant[L].toString();
    }
    return StringUtils::replaceAll(StringUtils::formatInt(n), " ", separator);
}

// The first two characters of the key choose the capitals of the result: "ok" keeps the stored
// word, "Ok" raises its first letter and "OK" all of it. A one-letter capital key raises
// everything too. In English the lower-cased key is the word itself, and other languages fall back
// to it, with a warning, when they have no entry.
std::string Locale::commonWord(const std::string& key, const std::string& L) {
    std::string k = mapCase(key, lower);
    std::string word = k;
    if (L != EN) {
        rt::Value entry = TokensCommon::words[k];
        if (entry.isContainer() && entry.has(L))
            word = entry[L].toString();
        else
            warn("Locale::T - Missed word object \"" + k + "\". language: " + L);
    }
    auto cps = codePoints(key);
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

// The ending of a miss tells where the walk stopped: "_?" when the tree lacks the language, "|?"
// when a segment is not found, ".?" when the key ends on a branch instead of a text. A segment is
// tried as it is before the form with the network added, so a plain member hides a network one.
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

// Fills {0}, {1} and so on in one pass, so a value that itself holds "{1}" is not filled again. An
// index beyond the list stays in the text as written.
std::string Locale::TEx(const std::string& key, const std::vector<rt::Value>& values) {
    std::string text = T(key);
    if (values.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            // At most nine digits keep std::stoul from overflowing. Turning the number back into
            // text and comparing refuses leading zeros, so {01} stays as it is.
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

// Encodes free text for use as an item or parameter of localizeText: "a|b" becomes a, ESC, b, b.
// ESC itself is encoded too, otherwise a text that already holds ESC and b would decode to
// something else.
std::string Locale::literal(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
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

// Joins the items without a separator. "t|key" is translated, "tex|key^a^b" is translated with a
// and b as values, "ans|key^5" puts the number before the fitting form, and the rest is decoded as
// literal text. Markers are looked for anywhere in an item, in this order, which is why free text
// has to pass through Locale::literal first.
std::string Locale::localizeText(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        if (item.find("t|") != std::string::npos) {
            out += T(withoutFirst(item, "t|"));
        } else if (item.find("tex|") != std::string::npos) {
            auto fields = StringUtils::split(withoutFirst(item, "tex|"), '^');
            std::vector<rt::Value> parameters;
            for (size_t i = 1; i < fields.size(); ++i) parameters.emplace_back(fields[i]);
            out += TEx(fields.empty() ? "" : fields[0], parameters);
        } else if (item.find("ans|") != std::string::npos) {
            auto fields = StringUtils::split(withoutFirst(item, "ans|"), '^');
            std::string id = fields.empty() ? "" : fields[0];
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

// Picks by the last digits: 21 takes the first form, 22 to 24 the second, 20 and 25 the third. The
// teens are caught earlier by their last two digits, so 111 takes the third. Fractions, NaN and
// numbers outside the 32-bit range take the second. A form missing from the list gives an empty
// text.
std::string Locale::declOfNum(double n, const std::vector<std::string>& forms) {
    auto form = [&](size_t i) { return i < forms.size() ? forms[i] : std::string(); };
    if (!std::isfinite(n) || n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) return form(1);
    // Negative counts take the form of their size.
    long long v = std::llabs(static_cast<long long>(n));
    long long h = v % 100;
    if (h >= 5 && h <= 19) return form(2);
    long long d = v % 10;
    if (d == 1) return form(0);
    if (d >= 2 && d <= 4) return form(1);
    return form(2);
}

// Only a list of exactly three forms is declined; with any other count the first form serves for
// every number.
std::string Locale::applyNumberSuffix(double n, const std::vector<std::string>& forms) {
    if (forms.size() == 3) return numberText(n) + " " + declOfNum(n, forms);
    return numberText(n) + " " + (forms.empty() ? std::string() : forms[0]);
}

std::string Locale::applyNumberSuffix(double n, const std::string& form) { return numberText(n) + " " + form; }

std::string Locale::replaceTokens(const std::string& text, const rt::Value& values) {
    if (!values.isObject()) return text;
    // This value is derived only when the text asks for it and both parts are present. It is
    // stored in values under its full name so that the pass below finds it like any other, which
    // means the caller's object gains the member too.
    if (text.find("{amount.currency}") != std::string::npos && values.has("amount") && values.has("currency")) {
        auto forms = StringUtils::split(T(values["currency"].toString()), '|');
        values.set("amount.currency", applyNumberSuffix(values["amount"].toNumber(), forms));
    }
    auto valueText = [&](const std::string& name) {
        std::string v = values[name].toString();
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
                // After an unknown name only the brace is copied and the search goes on at the
                // next character. In "{a{b}" the name "a{b" is not found, but {b} is then
                // replaced.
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

// Merges language by language: texts already stored for the variant stay unless the new ones name
// the same language. Missing levels are stored first and then filled through the local copies,
// which relies on a copied rt::Value still referring to the stored object.
void Locale::setGameToken(const std::string& key, const std::string& variant, const rt::Value& texts) {
    if (!st().gameTokens.isObject()) st().gameTokens = rt::Value::object();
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

// ---- Localization of clips and text fields ----

namespace {

// A remembered object of either tree, held weakly.
struct Remembered {
    // Just one of list and gpu is set, depending on the tree. describe and path are the ones
    // doLocalize used, so the same lookup can be repeated after a switch.
    std::weak_ptr<rt::vector::DisplayObject> list;
    std::weak_ptr<rt::DisplayObject> gpu;
    std::string describe;
    std::string path;
};

// A field whose text was set with remember on. value is kept unresolved: a list of items can be
// translated again, while a finished text can only be restyled.
struct RememberedField {
    std::weak_ptr<rt::vector::TextField> list;
    std::weak_ptr<rt::TextField> gpu;
    rt::Value value;
};

// The font and size a field had when it was first styled. Styling overwrites the field's format,
// so later changes start from here.
struct Design {
    std::weak_ptr<void> field;
    std::string font;
    double size = 0;
};

// Font tables, remembered objects and the language switch in progress. fontsReferences leads from
// a designed font through a language to its replacement, languageFonts from a language to the
// fonts it needs. During a switch arrived counts the fonts loaded out of awaited.
struct ClipState {
    rt::Value fontsReferences = rt::Value::object();
    rt::Value languageFonts = rt::Value::object();
    std::vector<Remembered> objects;
    // Keyed by the field's address; an expired weak entry is a stale key.
    std::map<const void*, RememberedField> fields;
    std::map<const void*, Design> designs;
    // The two maps' size when stale entries were last dropped.
    size_t prunedAt = 64;
    bool switching = false;
    std::string target;
    std::vector<std::string> awaited;
    size_t arrived = 0;
    // Number of the latest switch. Callbacks carry the number they were made for and do nothing
    // once it differs, so a late font cannot finish another switch.
    uint64_t generation = 0;
};

ClipState& cs() {
    static ClipState s;
    return s;
}

bool production() { return Settings::MODE() == Settings::MODE_PRODUCTION; }
void warnOutsideProduction(const std::string& text) {
    if (!production()) Debug::warn(text);
}
std::string currentLanguage() { return Settings::LANGUAGE(); }

std::string shortName(const std::string& qualified) {
    auto at = qualified.rfind("::");
    return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

// The value of a path key in a describe entry: the key with "$" first.
std::string entryValue(const std::string& describe, const std::string& path) {
    const rt::Value& entry = Locale::getDescribes()[describe];
    if (!entry.isObject()) return "";
    if (entry.has(path + "$")) return entry[path + "$"].toString();
    if (entry.has(path)) return entry[path].toString();
    return "";
}

// An empty result has two meanings that known separates: false says the font has no row at all,
// true that the row lacks this language. Callers report only the first as an error. A missing
// scale keeps the default of FontReference.
std::optional<Locale::FontReference> reference(const std::string& font, const std::string& language, bool& known) {
    const rt::Value& refs = cs().fontsReferences[font];
    known = refs.isObject();
    if (!known || !refs.has(language)) return std::nullopt;
    const rt::Value& r = refs[language];
    Locale::FontReference out;
    out.name = r["name"].toString();
    if (r.has("scale")) out.scale = r["scale"].toNumber();
    out.bitmap = r["bitmap"].toBool();
    out.defaultSize = r["defaultSize"].toNumber();
    if (r.has("spreadModificator")) out.spreadModificator = r["spreadModificator"].toNumber();
    return out;
}

void pruneWhenGrown();

template <class Field>
Design& designOf(const std::shared_ptr<Field>& field, const std::string& font, double size) {
    auto& designs = cs().designs;
    auto it = designs.find(field.get());
    if (it == designs.end() || it->second.field.expired()) {
        pruneWhenGrown();
        Design d{std::weak_ptr<void>(field), font, size};
        it = designs.insert_or_assign(field.get(), d).first;
    }
    return it->second;
}

template <class Field>
void rememberField(const std::shared_ptr<Field>& field, const rt::Value& value) {
    RememberedField r;
    if constexpr (std::is_same_v<Field, rt::TextField>)
        r.gpu = field;
    else
        r.list = field;
    r.value = value;
    pruneWhenGrown();
    cs().fields.insert_or_assign(field.get(), std::move(r));
}

// A list of items is resolved in the language of the moment; any other value is shown as its own
// text, and null as nothing.
std::string textOf(const rt::Value& value) {
    if (value.isArray()) return Locale::localizeText(value);
    return value.isNull() ? std::string() : value.toString();
}

// The reference of a field's designed font in the current language; an
// unknown font is reported.
std::optional<Locale::FontReference> styleReference(const std::string& font) {
    bool known = false;
    auto ref = reference(font, currentLanguage(), known);
    if (!known) Debug::error("Locale::applyStyles - missed reference for font " + font);
    return known ? ref : std::nullopt;
}

// The font of that name, registered from `fontClass` first when given and not yet known.
FontManager::FontPtr registeredFont(const std::string& fontName, const FontManager::FontClass* fontClass) {
    if (fontClass && !FontManager::isFontRegistered(fontName))
        FontManager::registerApplicationFont(*fontClass, fontName);
    return FontManager::getFont(fontName);
}

// Sets a vector field's format `f` in `font`, embedded (by `embedder`, the
// field that draws), as its default and on its text.
template <class Field>
void setEmbedded(Field& field, rt::vector::TextField& embedder, rt::vector::TextFormat f,
                 const FontManager::Font& font) {
    f.font = font.fontName;
    f.bold = font.fontStyle == "bold";
    embedder.setEmbedFonts(true);
    field.setDefaultTextFormat(f);
    field.setTextFormat(f);
}

// Child lookup along a path on either tree.
template <class Ptr>
Ptr childAlong(const Ptr& container, const std::string& path) {
    if (!container) return nullptr;
    if (path.empty()) return container;
    // One | anywhere in the path makes it the only separator, so names with dots can be reached:
    // "a.b|c" means child "a.b", then "c", while "a.b" alone means two steps.
    char d = path.find('|') != std::string::npos ? '|' : '.';
    Ptr current = container;
    for (const auto& name : StringUtils::split(path, d)) {
        using Node = typename Ptr::element_type;
        if constexpr (std::is_same_v<Node, rt::DisplayObject>) {
            auto* sprite = dynamic_cast<rt::Sprite*>(current.get());
            if (!sprite) return nullptr;
            current = sprite->getChildByName(name);
        } else {
            auto* c = dynamic_cast<rt::vector::Container*>(current.get());
            if (!c) return nullptr;
            current = c->getChildByName(name);
        }
        if (!current) return nullptr;
    }
    return current;
}

// The entry's value is taken as one token key. remember is false because doLocalize has already
// put the object on the list that a switch goes through.
void localizeTextFieldOf(const rt::TextFieldPtr& f, const std::string& describe, const std::string& path) {
    Locale::applyText(f, Locale::T(entryValue(describe, path)), true, false);
}
void localizeTextFieldOf(const std::shared_ptr<rt::vector::TextField>& f, const std::string& describe,
                         const std::string& path) {
    Locale::applyText(f, Locale::T(entryValue(describe, path)), true, false);
}

// The entry's value lists child names separated by |, and each name is also the token key of that
// field. Names without a text field behind them are skipped. Input fields keep the mouse.
void checkTextFieldInClip(rt::vector::Container* clip, const std::string& describe, const std::string& path,
                          bool styles) {
    if (!clip) return;
    std::string names = entryValue(describe, path);
    if (names.empty()) return;
    for (const auto& name : StringUtils::split(names, '|')) {
        auto field = std::dynamic_pointer_cast<rt::vector::TextField>(clip->getChildByName(name));
        if (!field) continue;
        if (!field->isInput()) field->setMouseEnabled(false);
        Locale::applyText(field, Locale::T(name), styles, false);
    }
}

void checkTextFieldInClipGpu(rt::Sprite* clip, const std::string& describe, const std::string& path) {
    if (!clip) return;
    std::string names = entryValue(describe, path);
    if (names.empty()) return;
    for (const auto& name : StringUtils::split(names, '|')) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName(name));
        if (!field) continue;
        field->setTouchable(false);
        Locale::applyText(field, Locale::T(name), true, false);
    }
}

// A clip with several frames goes to the frame labelled with the language before its fields are
// looked up, so they are the ones on that frame. If only an "en" frame exists, styles stays true
// and the fields still get the fonts of the current language.
void localizeClip(rt::vector::MovieClip* clip, const std::string& describe, const std::string& path) {
    if (!clip) return;
    bool styles = true;
    if (clip->totalFrames() > 1) {
        std::string lang = currentLanguage();
        if (clip->frameOfLabel(lang) > 0) {
            clip->gotoAndStop(lang);
            styles = false;  // the frame was drawn for the language
        } else if (clip->frameOfLabel("en") > 0) {
            clip->gotoAndStop("en");
        } else {
            warnOutsideProduction(
                "Locale::localizeClip - can not find any possible frame with localization for name of class:\"" +
                describe + "\", path:\"" + path + "\"");
        }
    }
    checkTextFieldInClip(clip, describe, path, styles);
}

// Shows the children named after the language and hides the other "lang_" children; the rest are
// not touched. If no sprite matches, "lang_en" is shown instead, and without that one the texts
// stay as they are.
void localizeClipGpu(rt::Sprite* sprite, const std::string& describe, const std::string& path) {
    if (!sprite) return;
    std::string lang = "lang_" + currentLanguage();
    rt::Sprite* visible = nullptr;
    const auto& kids = sprite->children();
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
        const auto& child = kids[i];
        if (child->name().rfind("lang_", 0) != 0) continue;
        // The name need only contain the language part, so "lang_en_big" matches for en, while the
        // fallback below needs exactly "lang_en".
        bool match = child->name().find(lang) != std::string::npos;
        child->setVisible(match);
        if (match) visible = dynamic_cast<rt::Sprite*>(child.get());
    }
    if (!visible)
        if (auto en = sprite->getChildByName("lang_en")) {
            en->setVisible(true);
            visible = dynamic_cast<rt::Sprite*>(en.get());
        }
    if (!visible) {
        warnOutsideProduction(
            "Locale::localizeClipGpu - can not find any possible object with localization for name of class:\"" +
            describe + "\", path:\"" + path + "\"");
        return;
    }
    checkTextFieldInClipGpu(visible, describe, path);
}

// Repeats the localizing step of doLocalize without its mouse settings and without remembering the
// object again, so a switch does not lengthen the list.
void relocalizeList(const rt::vector::DisplayObjectPtr& o, const std::string& describe, const std::string& path) {
    if (auto clip = dynamic_cast<rt::vector::MovieClip*>(o.get()))
        localizeClip(clip, describe, path);
    else if (auto f = std::dynamic_pointer_cast<rt::vector::TextField>(o); f && !f->name().empty())
        localizeTextFieldOf(f, describe, path);
}

void relocalizeGpu(const rt::DisplayObjectPtr& o, const std::string& describe, const std::string& path) {
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(o))
        localizeTextFieldOf(f, describe, path);
    else if (auto s = dynamic_cast<rt::Sprite*>(o.get()))
        localizeClipGpu(s, describe, path);
}

// The class name wins over the describe passed in. Otherwise the skin is cut off, so "Shop_red"
// with skin "red" looks up "Shop". An entry with keys gives one doLocalize call for each path; one
// without keys means the object itself, which the empty path stands for.
template <class Ptr>
void localizeWith(const Ptr& object, const std::string& className, std::string describe, const std::string& skin) {
    const rt::Value& table = Locale::getDescribes();
    if (!table.isObject()) return;
    if (table.has(className)) {
        describe = className;
    } else if (!skin.empty()) {
        auto at = describe.find("_" + skin);
        if (at != std::string::npos) describe = describe.substr(0, at);
    }
    if (!table.has(describe)) return;
    const rt::Value& entry = table[describe];
    if (entry.isObject() && !entry.keys().empty()) {
        for (const auto& key : entry.keys()) Locale::doLocalize(object, describe, key);
    } else {
        Locale::doLocalize(object, describe, "");
    }
}

void finishSwitch(uint64_t gen);

// Ends the switch at the first font that fails. LANGUAGE has not been written yet, so the old
// language stays in force, and answers still to come find switching off and return.
void failSwitch(uint64_t gen) {
    auto& s = cs();
    if (gen != s.generation || !s.switching) return;
    s.switching = false;
    if (Locale::resourcesNotReady) Locale::resourcesNotReady();
    Debug::error("Locale [" + s.target + "]. Can't relocalize application. Related font not loaded properly.");
}

// The setting is written first because texts and fonts are looked up by the current language; then
// listeners are told, then remembered objects and fields are redone. switching stays true
// throughout, so a relocalize call made by a listener is ignored.
void finishSwitch(uint64_t gen) {
    auto& s = cs();
    if (gen != s.generation || !s.switching) return;
    Settings::setSetting("LANGUAGE", s.target);
    EventDispatcherFW::dispatchEventWith(FwEventType::LANGUAGE_CHANGED, s.target);
    // Copies: a listener or a relocalized screen may localize more meanwhile.
    std::vector<Remembered> objects = s.objects;
    for (const auto& r : objects) {
        if (auto o = r.list.lock())
            relocalizeList(o, r.describe, r.path);
        else if (auto g = r.gpu.lock())
            relocalizeGpu(g, r.describe, r.path);
    }
    auto fields = s.fields;
    for (auto& [key, r] : fields) {
        if (auto f = r.gpu.lock()) {
            // Only a list of items can be translated anew; a plain text keeps its wording and gets
            // the new font.
            if (r.value.isArray()) f->setText(Locale::localizeText(r.value));
            Locale::applyStyles(f, true);
        } else if (auto lf = r.list.lock()) {
            if (r.value.isArray()) lf->setText(Locale::localizeText(r.value));
            Locale::applyStyles(lf, true);
        }
    }
    if (Locale::relocalizeSounds && Locale::reloadVoicePack) Locale::reloadVoicePack();
    s.switching = false;
    if (Locale::relocalizingFunctionFinished) Locale::relocalizingFunctionFinished("LOCALIZE");
}

// Of the two weak pointers in an entry only one was ever set, and an unset one counts as expired,
// so an entry is dead only when both are.
void prune() {
    auto& s = cs();
    std::erase_if(s.objects, [](const Remembered& r) { return r.list.expired() && r.gpu.expired(); });
    std::erase_if(s.fields, [](const auto& kv) { return kv.second.list.expired() && kv.second.gpu.expired(); });
    std::erase_if(s.designs, [](const auto& kv) { return kv.second.field.expired(); });
}

// The object at `path` that a describe entry names, remembered for the next
// relocalization; null (reported in local mode) when there is none.
template <class Ptr>
Ptr describedObject(const Ptr& object, const std::string& describe, const std::string& path) {
    Ptr target = childAlong(object, path);
    if (!target) {
        if (Settings::MODE() == Settings::MODE_LOCAL)
            Debug::warn("Locale::localizeContainer - Missed described object " + describe + ". Path: " + path);
        return nullptr;
    }
    prune();
    Remembered r{{}, {}, describe, path};
    if constexpr (std::is_same_v<Ptr, rt::DisplayObjectPtr>)
        r.gpu = target;
    else
        r.list = target;
    cs().objects.push_back(std::move(r));
    return target;
}

// A text set on a field: in the field's language styles (remembered for a
// relocalization when asked), or in its own font adjusted by `plain`.
template <class Field, class Plain>
void applyTextWith(const std::shared_ptr<Field>& field, const rt::Value& value, bool styles, bool remember,
                   Plain plain) {
    if (!field) {
        if (!production()) Debug::error("Locale::applyText 0 - can't apply text, tf is null or undefined");
        return;
    }
    try {
        // Styles go on before the text, so applyStyles needs no resetText: the text set below
        // already meets the new format. Without styles, remember has no effect.
        if (styles) {
            if (remember) rememberField(field, value);
            Locale::applyStyles(field);
        } else {
            plain(*field);
        }
        field->setText(textOf(value));
    } catch (const std::exception&) {
        Debug::error("Locale::applyText - something wrong with fonts!");
    }
}

// A stale weak entry keeps its field's storage (made in one block with its
// count) alive: they go whenever the maps have doubled since the last time.
void pruneWhenGrown() {
    auto& s = cs();
    // With prunedAt at 64 the first pruning comes at 128 entries. If 100 remain, the next comes at
    // 200; if 10 remain, the lower bound makes it 128 again. The full walk is thus spread over
    // many insertions.
    if (s.fields.size() + s.designs.size() < 2 * s.prunedAt) return;
    prune();
    s.prunedAt = std::max<size_t>(64, s.fields.size() + s.designs.size());
}

}  // namespace

void Locale::setFontsReferences(const rt::Value& table) {
    cs().fontsReferences = table.isObject() ? table : rt::Value::object();
}
const rt::Value& Locale::fontsReferences() { return cs().fontsReferences; }
// Holds for each language the fonts that relocalize needs registered before it switches. A
// language without a list switches without loading.
void Locale::setLanguageRelatedFonts(const rt::Value& table) {
    cs().languageFonts = table.isObject() ? table : rt::Value::object();
}

void Locale::localizeContainer(const rt::vector::DisplayObjectPtr& object, const std::string& describe,
                               const std::string& skin) {
    if (!object) return;
    localizeWith(object, object->className(), describe, skin);
}

void Locale::localizeContainer(const std::string& ownerClassName, const rt::vector::DisplayObjectPtr& object,
                               const std::string& describe, const std::string& skin) {
    if (!object) return;
    localizeWith(object, shortName(ownerClassName), describe, skin);
}

void Locale::localizeContainer(const std::string& ownerClassName, const rt::DisplayObjectPtr& object,
                               const std::string& describe, const std::string& skin) {
    if (!object) return;
    localizeWith(object, shortName(ownerClassName), describe, skin);
}

// Gives the clip's class an empty entry when it has none. With no keys, localizeWith treats the
// clip itself, and with no field names only the language frame is chosen. An existing entry is
// kept and used.
void Locale::addClipToLocalization(const rt::vector::DisplayObjectPtr& clip) {
    if (!clip) return;
    rt::Value table = getDescribes();
    if (!table.isObject()) {
        table = rt::Value::object();
        setDescribes(table);
    }
    if (!table.has(clip->className())) table.set(clip->className(), rt::Value::array());
    localizeContainer(clip, clip->className());
}

// A $ in the key lets a clip keep its mouse input. It is no part of the path, so it is removed
// before the lookup; entryValue adds it again at the end to find the value.
void Locale::doLocalize(const rt::vector::DisplayObjectPtr& object, const std::string& describe,
                        const std::string& key) {
    bool keepMouse = key.find('$') != std::string::npos;
    std::string path = key;
    std::erase(path, '$');
    auto target = describedObject(object, describe, path);
    if (!target) return;
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(target)) {
        if (!keepMouse) {
            clip->setMouseEnabled(false);
            clip->setMouseChildren(false);
        }
        localizeClip(clip.get(), describe, path);
    } else if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(target)) {
        if (!field->isInput()) field->setMouseEnabled(false);
        localizeTextFieldOf(field, describe, path);
    }
}

void Locale::doLocalize(const rt::DisplayObjectPtr& object, const std::string& describe, const std::string& key) {
    std::string path = key;
    std::erase(path, '$');
    auto target = describedObject(object, describe, path);
    if (!target) return;
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(target)) {
        field->setTouchable(false);
        localizeTextFieldOf(field, describe, path);
    } else if (auto sprite = dynamic_cast<rt::Sprite*>(target.get())) {
        localizeClipGpu(sprite, describe, path);
    }
}

rt::vector::DisplayObjectPtr Locale::getObjectByDelimeter(const rt::vector::DisplayObjectPtr& container,
                                                          const std::string& path) {
    return childAlong(container, path);
}

rt::DisplayObjectPtr Locale::getObjectByDelimeter(const rt::DisplayObjectPtr& container, const std::string& path) {
    return childAlong(container, path);
}

// keepEnglishFont counts only with styles off, where it takes the "en" row whatever the language.
// An unknown font is reported, and applyTextWith still sets the text.
void Locale::applyText(const rt::TextFieldPtr& field, const rt::Value& value, bool styles, bool remember,
                       bool keepEnglishFont) {
    applyTextWith(field, value, styles, remember, [keepEnglishFont](rt::TextField& tf) {
        const std::string font = tf.format().font;
        bool known = false;
        auto ref = reference(font, keepEnglishFont ? "en" : currentLanguage(), known);
        if (!known) {
            Debug::error("Locale::applyText 2 - missed reference for font " + font);
        } else if (ref && tf.format().font == ref->name) {
            tf.setScaleX(tf.scaleX() * ref->scale);
            tf.setScaleY(tf.scaleY() * ref->scale);
            if (ref->bitmap) {
                rt::TextFormat f = tf.format();
                f.font = ref->name;
                if (ref->defaultSize > 0) f.size = ref->defaultSize;
                f.color = 0xffffff;
                f.horizontalAlign = "center";
                tf.setFormat(f);
            }
        }
    });
}

// With styles off the row supplies just the font: its scale is not applied, so the field keeps its
// size. If the font is not registered, the format stays and the text is set all the same.
void Locale::applyText(const std::shared_ptr<rt::vector::TextField>& field, const rt::Value& value, bool styles,
                       bool remember, bool keepEnglishFont) {
    applyTextWith(field, value, styles, remember, [keepEnglishFont](rt::vector::TextField& tf) {
        const std::string font = tf.defaultTextFormat().font.value_or("");
        bool known = false;
        auto ref = reference(font, keepEnglishFont ? "en" : currentLanguage(), known);
        if (!known) {
            Debug::error("Locale::applyText 1 - missed reference for font " + font);
        } else if (ref) {
            if (auto registered = FontManager::getFont(ref->name))
                setEmbedded(tf, tf, tf.defaultTextFormat(), *registered);
        }
    });
}

// Works from the stored design, so it can be repeated for each language. A font that has no row
// for the language leaves the field unchanged, as does an outline font that is not registered.
void Locale::applyStyles(const rt::TextFieldPtr& field, bool resetText) {
    if (!field) return;
    try {
        Design& d = designOf(field, field->format().font, field->format().size);
        auto ref = styleReference(d.font);
        if (!ref) return;
        rt::TextFormat f = field->format();
        if (ref->bitmap) {
            f.font = ref->name;
            // A bitmap font is used by name without asking FontManager, and its size is rounded
            // down: 25 at a scale of 0.9 gives 22.
            f.size = std::floor(d.size * ref->scale);
            field->setFormat(f);
            return;
        }
        auto registered = FontManager::getFont(ref->name);
        if (!registered) return;
        f.bold = registered->fontStyle == "bold";
        f.font = registered->fontName;
        f.size = d.size * ref->scale;
        field->setFormat(f);
        if (resetText) field->setText(std::string(field->text()));
    } catch (const std::exception&) {
        Debug::error("Locale::applyStyles - something wrong with fonts!");
    }
}

void Locale::applyStyles(const std::shared_ptr<rt::vector::TextField>& field, bool resetText) {
    if (!field) return;
    try {
        const auto& format = field->defaultTextFormat();
        // A format without a size counts as 12. These values matter only the first time the field
        // is styled; later calls get the stored design.
        Design& d = designOf(field, format.font.value_or(""), format.size.value_or(12));
        auto ref = styleReference(d.font);
        if (!ref) return;
        auto registered = FontManager::getFont(ref->name);
        if (!registered) return;
        rt::vector::TextFormat f = format;
        f.size = d.size * ref->scale;
        setEmbedded(*field, *field, f, *registered);
        if (resetText) field->setText(std::string(field->text()));
    } catch (const std::exception&) {
        Debug::error("Locale::applyStyles - something wrong with fonts!");
    }
}

// Nothing is remembered here, so the caller has to set the text again after a language switch.
// Without a default format not even the text is set.
void Locale::applyText(const std::shared_ptr<SoftboardTextfield>& field, const rt::Value& value, bool styles) {
    if (!field || !field->defaultTextFormat()) return;
    if (styles) applyStyles(field);
    field->setText(textOf(value));
}

void Locale::applyStyles(const std::shared_ptr<SoftboardTextfield>& field, bool resetText) {
    if (!field) return;
    const auto format = field->defaultTextFormat();
    if (!format) return;
    try {
        // The design is stored under the donor, the field that draws, so the entry expires with
        // it.
        Design& d = designOf(field->donor(), format->font.value_or(""), format->size.value_or(12));
        auto ref = styleReference(d.font);
        if (!ref) return;
        auto registered = FontManager::getFont(ref->name);
        if (!registered) return;
        rt::vector::TextFormat f = *format;
        f.size = d.size * ref->scale;
        setEmbedded(*field, *field->donor(), f, *registered);
        if (resetText) field->setText(field->text());
    } catch (const std::exception&) {
        Debug::error("Locale::applyStyles - something wrong with fonts!");
    }
}

// Sets a font by name whatever the language, and leaves the size alone. If the field has a stored
// design, the next applyStyles goes back to that; if not, the font set here becomes its design.
void Locale::applyFont(const rt::TextFieldPtr& field, const std::string& fontName,
                       const FontManager::FontClass* fontClass) {
    if (!field) return;
    auto font = registeredFont(fontName, fontClass);
    if (!font) return;
    rt::TextFormat f = field->format();
    f.bold = font->fontStyle == "bold";
    f.font = font->fontName;
    field->setFormat(f);
}

void Locale::applyFont(const std::shared_ptr<rt::vector::TextField>& field, const std::string& fontName,
                       const FontManager::FontClass* fontClass) {
    if (!field) return;
    auto font = registeredFont(fontName, fontClass);
    if (!font) return;
    setEmbedded(*field, *field, field->defaultTextFormat(), *font);
}

// Starts a switch and returns; a call during a running one is dropped, not queued. The LANGUAGE
// setting changes only in finishSwitch, once the needed fonts are there.
void Locale::relocalize(const std::string& language) {
    auto& s = cs();
    if (s.switching) return;
    s.switching = true;
    s.target = language;
    s.awaited.clear();
    s.arrived = 0;
    uint64_t gen = ++s.generation;
    if (relocalizingFunctionStarted) relocalizingFunctionStarted("LOCALIZE");
    if (const auto* fonts = s.languageFonts[language].items())
        for (const auto& f : *fonts)
            if (!FontManager::isFontRegistered(f.toString())) s.awaited.push_back(f.toString());
    if (s.awaited.empty()) {
        // With nothing to load the switch still ends two frames later, so the caller gets control
        // back before any text changes.
        NextFrameEvent([gen] { NextFrameEvent([gen] { finishSwitch(gen); }); });
        return;
    }
    if (!requestFontMovie) {
        Debug::error("Locale::relocalize - no loader for the fonts of " + language);
        failSwitch(gen);
        return;
    }
    // A copy, because requestFontMovie may answer at once: the last answer ends the switch, and a
    // new one started from there would clear s.awaited while this loop still runs.
    std::vector<std::string> awaited = s.awaited;
    for (const auto& name : awaited)
        requestFontMovie(name, [gen](bool ok) {
            auto& st_ = cs();
            if (gen != st_.generation || !st_.switching) return;
            if (!ok) {
                failSwitch(gen);
                return;
            }
            // With two fonts awaited the first answer brings arrived to 1 and the second to 2,
            // which ends the switch.
            if (++st_.arrived == st_.awaited.size()) finishSwitch(gen);
        });
}

bool Locale::isRelocalizing() { return cs().switching; }

// The generation is carried on instead of starting at 0 again. If switch 3 is pending, reset makes
// it 4 and the next switch is 5, so a callback still holding 3 matches nothing. relocalizeSounds
// is not among the hooks and is set back separately.
void Locale::reset() {
    st() = State();
    uint64_t gen = cs().generation;
    cs() = ClipState();
    cs().generation = gen + 1;
    hooks().clear();
    relocalizeSounds = true;
}
