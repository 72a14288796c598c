#pragma once
// Texts by token in the current language ("LANGUAGE", "en" when empty) and
// network ("NETWORK"): the game token table (id -> variant -> language ->
// text; the variant is a network code or "all"), the common words of
// TokensCommon and the token tree (language -> nested maps, dotted keys).
//
// A token array is a list of items joined with nothing between them. An item
// holding "t|" is T of the item without its first "t|"; else one holding
// "tex|" is TEx of "id^p0^p1..."; else one holding "ans|" is "id^count" with
// the token's "|"-separated plural forms; anything else is plain text. The
// markers are searched anywhere in an item, so text that comes from players or
// servers (names, messages, product titles) must go in through literal():
// its literal form holds no "|" and no "^", so it is never read as a token,
// never splits a parameter list and comes out exactly as given.
//
// Misses show where the lookup stopped: "?key?" (game token without the
// variant or language), "key_?" (tree without the language), "key|?" (missing
// path segment), "key.?" (path ending at a group). Outside "PRODUCTION" each
// miss is logged as a warning.

#include <initializer_list>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class Locale {
public:
    static inline const std::vector<std::string> LOCALES{"en", "fr", "es", "it", "de", "jp", "pt", "ru"};
    static constexpr const char* EN = "en";
    static constexpr const char* FR = "fr";
    static constexpr const char* ES = "es";
    static constexpr const char* IT = "it";
    static constexpr const char* DE = "de";
    static constexpr const char* JP = "jp";
    static constexpr const char* PT = "pt";
    static constexpr const char* RU = "ru";

    // Sets the token tree; without one, the setting "TOKENS" (base64 of JSON) when set.
    explicit Locale(const rt::Value& tree = rt::Value::null());

    // Builds every table from the settings; once per run, after the setup data.
    static void init();

    static std::string T(const std::string& key);
    // T of the key with "{i}" replaced by value i (single pass: a value is never scanned again).
    static std::string TEx(const std::string& key, const std::vector<rt::Value>& values);
    template <class... A>
    static std::string TEx(const std::string& key, const A&... values) {
        return TEx(key, std::vector<rt::Value>{rt::Value(values)...});
    }

    // The text of a token array (numbers are taken in their text form).
    static std::string localizeText(const std::vector<std::string>& items);
    static std::string localizeText(std::initializer_list<std::string> items) {
        return localizeText(std::vector<std::string>(items));
    }
    static std::string localizeText(const rt::Value& items);

    // The literal form of an outside text, for a token-array item, a "tex|"
    // parameter or a replaceTokens value; see above.
    static std::string literal(const std::string& text);

    // The plural form of n among one / few / many.
    static std::string declOfNum(double n, const std::vector<std::string>& forms);
    // n, a blank and its form: three forms choose by declOfNum, any other
    // number of forms takes the first; n is written whole, or with two decimals.
    static std::string applyNumberSuffix(double n, const std::vector<std::string>& forms);
    static std::string applyNumberSuffix(double n, const std::string& form);

    // "{name}" replaced by its value; a value beginning with "t|" is translated.
    // With "{amount.currency}" and both "amount" and "currency" given, values
    // gets the entry "amount.currency" (the amount with the currency's form).
    static std::string replaceTokens(const std::string& text, const rt::Value& values);

    static void setGameTokens(const rt::Value& table);
    static const rt::Value& getGameTokens();
    // Adds or overwrites the texts of one variant; its other languages stay.
    static void setGameToken(const std::string& key, const std::string& variant, const rt::Value& texts);
    static bool hasToken(const std::string& key);
    static const rt::Value& getTokens();
    static void setDescribes(const rt::Value& table);
    static const rt::Value& getDescribes();

    static void reset();

private:
    static std::string commonWord(const std::string& key, const std::string& language);
    static std::string treeText(const std::string& key, const std::string& language, const std::string& network);
    static void warn(const std::string& text);
};
