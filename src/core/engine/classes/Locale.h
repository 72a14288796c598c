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

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/managers/FontManager.h"
#include "rt/core/Value.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/vector/DisplayObject.h"
#include "rt/vector/TextField.h"

//
// Localization of artwork. The describes table maps a describe name (an
// artwork class name, a layout dialog's short class name, or library + "_" +
// symbol) to path keys: children by name joined by "." (or "|" when the key
// holds one), "" for the object itself, a trailing "$" keeping a clip
// sensitive to the mouse. A path to a text field names its token; a path to a
// clip names text fields inside it, joined by "|", each its own token. Clips
// show the frame labelled with the language, GPU sprites their child
// "lang_<language>" (falling back to "en"). Everything localized is
// remembered weakly and done again by relocalize after a language change.
class SoftboardTextfield;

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

    // A player's amount: rounded, its groups of three digits joined by the
    // language's token "thousandsSeparator" ("." where the table has none,
    // and for a value that is not a number "0").
    static std::string formatAmount(double n);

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

    // Localization of clips and text fields.
    // A font reference of one design font in one language.
    struct FontReference {
        std::string name;
        double scale = 1;
        bool bitmap = false;
        double defaultSize = 0;
        double spreadModificator = 1;
    };
    // design font -> language -> {name, scale, bitmap, defaultSize, spreadModificator}
    static void setFontsReferences(const rt::Value& table);
    static const rt::Value& fontsReferences();
    // language -> font names (aliases) that must be registered first
    static void setLanguageRelatedFonts(const rt::Value& table);

    // Slots run with the action "LOCALIZE" when a switch starts and ends (empty ones are skipped).
    static inline std::function<void(const std::string&)> relocalizingFunctionStarted;
    static inline std::function<void(const std::string&)> relocalizingFunctionFinished;
    static inline bool relocalizeSounds = true;
    // Requests a font movie by name; calls back on the loop with whether it arrived.
    static inline std::function<void(const std::string&, std::function<void(bool)>)> requestFontMovie;
    // Reloads the voice pack (the sound manager's); marks the resources not ready.
    static inline std::function<void()> reloadVoicePack;
    static inline std::function<void()> resourcesNotReady;

    static void localizeContainer(const rt::vector::DisplayObjectPtr& object, const std::string& describe,
                                  const std::string& skin = "");
    // The pair form: the owner's class name stands for the object's.
    static void localizeContainer(const std::string& ownerClassName, const rt::vector::DisplayObjectPtr& object,
                                  const std::string& describe = "", const std::string& skin = "");
    static void localizeContainer(const std::string& ownerClassName, const rt::DisplayObjectPtr& object,
                                  const std::string& describe = "", const std::string& skin = "");
    static void addClipToLocalization(const rt::vector::DisplayObjectPtr& clip);
    static void doLocalize(const rt::vector::DisplayObjectPtr& object, const std::string& describe,
                           const std::string& key = "");
    static void doLocalize(const rt::DisplayObjectPtr& object, const std::string& describe,
                           const std::string& key = "");
    static rt::vector::DisplayObjectPtr getObjectByDelimeter(const rt::vector::DisplayObjectPtr& container,
                                                             const std::string& path);
    static rt::DisplayObjectPtr getObjectByDelimeter(const rt::DisplayObjectPtr& container, const std::string& path);

    // A text or a token array (a list) into a field; see applyStyles for the font.
    static void applyText(const rt::TextFieldPtr& field, const rt::Value& value, bool styles = true,
                          bool remember = true, bool keepEnglishFont = false);
    static void applyText(const std::shared_ptr<rt::vector::TextField>& field, const rt::Value& value,
                          bool styles = true, bool remember = true, bool keepEnglishFont = false);
    // Font and size of the language, always from the field's first (design) font and size.
    static void applyStyles(const rt::TextFieldPtr& field, bool resetText = false);
    static void applyStyles(const std::shared_ptr<rt::vector::TextField>& field, bool resetText = false);
    // The soft-keyboard field as a text field (its donor's design font); a destroyed one is left alone.
    static void applyText(const std::shared_ptr<SoftboardTextfield>& field, const rt::Value& value, bool styles = true);
    static void applyStyles(const std::shared_ptr<SoftboardTextfield>& field, bool resetText = false);
    static void applyFont(const rt::TextFieldPtr& field, const std::string& fontName,
                          const FontManager::FontClass* fontClass = nullptr);
    static void applyFont(const std::shared_ptr<rt::vector::TextField>& field, const std::string& fontName,
                          const FontManager::FontClass* fontClass = nullptr);

    // Switches the language: fonts it needs, then (two frames later, or when
    // the last font arrives) the setting, "FwEventType::LANGUAGE_CHANGED" and
    // everything remembered localized again. Ignored while a switch runs.
    static void relocalize(const std::string& language);
    static bool isRelocalizing();

    static void reset();

private:
    static std::string commonWord(const std::string& key, const std::string& language);
    static std::string treeText(const std::string& key, const std::string& language, const std::string& network);
    static void warn(const std::string& text);
};
