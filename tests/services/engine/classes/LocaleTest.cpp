/*
 * Checks the text side of Locale: finding the word for a key, filling in parameters, choosing
 * plural forms and grouping amounts. A key is looked for in the game tokens, then among the common
 * words, then in a tree of dotted keys, and the fixture fills all three. A miss returns the key
 * with a question mark added, in a form that tells which source failed. Language and network are
 * read from Settings at each lookup, so a test changes them there and simply asks again. Later
 * tests swap in other tables through Settings and Locale::init.
 */
#include <gtest/gtest.h>

#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/debug/Debug.h"
#include "engine/utils/StringUtils.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "model/common/TokensCommon.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"

using rt::Value;

namespace {

// Malformed test data is reported here with the parser's message, where it is easier to understand
// than as a missing word in a later lookup.
Value json(const char* text) {
    auto r = rt::json::parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        Settings::setSetting("MODE", "LOCAL");
        Settings::setSetting("NETWORK", "gst");
        language("en");
        // The levels are token, network variant and language, with "all" for networks that have no
        // variant of their own. In "two_lines" the parsed text holds a backslash and an "n" as two
        // characters, which the lookup has to turn into a line break.
        Locale::setGameTokens(json(R"J({
            "yes": {"all": {"en": "Yes", "de": "Ja"}},
            "Card cost": {"all": {"en": "Card cost"}},
            "Need_Level": {"all": {"en": "Reach level {0}"}},
            "come_back_and_receive": {"all": {"en": "Come back in {0} to get {1}, {0}!"}},
            "coins": {"all": {"en": "coin|coins|coins"}},
            "single": {"all": {"en": "gems"}},
            "greeting": {"fb": {"en": "Hi, friend"}, "all": {"en": "Hello", "de": "Hallo"}},
            "two_lines": {"all": {"en": "one\\ntwo"}},
            "ok": {"all": {"en": "Okay"}},
            "win": {"all": {"en": "{0} won {1}"}}
        })J"));
        // These keys are in lower case and carry no English, because the key itself serves as the
        // English word. "gift" is known but has no language at all.
        TokensCommon::words = json(R"J({"ok": {"de": "jawohl"}, "credits": {"de": "münzen"}, "gift": {}})J");
        // The constructor stores the tree in static state, so it remains available to the static
        // calls of the tests after this local object is destroyed.
        Locale tree(json(R"J({
            "en": {"menu": {"title": "Menu\\nmain", "help_fb": "Help (fb)", "deep": {"x": "X"}}},
            "de": {"menu": {"title": "Menü"}}
        })J"));
    }
    // Changes the setting directly and not through relocalize, so the next lookup already uses it
    // and no frames are needed.
    static void language(const char* code) { Settings::setSetting("LANGUAGE", code); }
};

TEST_F(LocaleTest, GameTokensChooseTheNetworkVariantWithoutFallingBack) {
    // An empty key gives empty text, without a miss marker.
    EXPECT_EQ(Locale::T(""), "");
    EXPECT_EQ(Locale::T("yes"), "Yes");
    EXPECT_EQ(Locale::T("greeting"), "Hello");
    EXPECT_EQ(Locale::T("two_lines"), "one\ntwo");
    // "gst" has no variant of the greeting and was served by "all"; "fb" has one, which now takes
    // over completely.
    Settings::setSetting("NETWORK", "fb");
    EXPECT_EQ(Locale::T("greeting"), "Hi, friend");
    language("de");
    // The fb variant lacks German; "all" has it but does not serve.
    EXPECT_EQ(Locale::T("greeting"), "?greeting?");
    // A game token wins over the common word of the same letters, even without the language.
    EXPECT_EQ(Locale::T("ok"), "?ok?");
    Settings::setSetting("NETWORK", "gst");
    EXPECT_EQ(Locale::T("greeting"), "Hallo");
    EXPECT_EQ(Locale::T("yes"), "Ja");
}

TEST_F(LocaleTest, CommonWordsTakeTheCaseOfTheKey) {
    // Game tokens are searched first and the fixture has an "ok" among them, so they are emptied
    // to let the common words be reached.
    Locale::setGameTokens(Value::object());
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    // The word is found by the lower-case key and then given the key's pattern: as it is, first
    // letter raised, or all raised. "CREDITS" giving "MÜNZEN" shows that letters outside ASCII are
    // raised too.
    for (const Case& c : {Case{"de", "ok", "jawohl"}, Case{"de", "Ok", "Jawohl"}, Case{"de", "OK", "JAWOHL"},
                          Case{"en", "ok", "ok"}, Case{"en", "Ok", "Ok"}, Case{"en", "OK", "OK"},
                          Case{"de", "Credits", "Münzen"}, Case{"de", "CREDITS", "MÜNZEN"},
                          // A word without the language falls back to the key's word.
                          Case{"fr", "Gift", "Gift"}}) {
        language(c.language);
        EXPECT_EQ(Locale::T(c.key), c.expected) << c.language << " " << c.key;
    }
}

TEST_F(LocaleTest, TheTreeIsSearchedByDottedKeysWithNetworkNames) {
    Settings::setSetting("NETWORK", "fb");
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    // With network "fb", "menu.help" is found under "help_fb". The ending of a miss tells its
    // kind: ".?" when the key stops at a branch, "|?" when a part is absent or the key goes on
    // below a text, and "_?" when the tree lacks the language.
    for (const Case& c :
         {Case{"en", "menu.title", "Menu\nmain"}, Case{"en", "menu.help", "Help (fb)"}, Case{"en", "menu.deep.x", "X"},
          Case{"en", "menu", "menu.?"}, Case{"en", "menu.deep", "menu.deep.?"}, Case{"en", "menu.none", "menu.none|?"},
          Case{"en", "menu.title.more", "menu.title.more|?"}, Case{"de", "menu.title", "Menü"},
          Case{"ru", "menu.title", "menu.title_?"}}) {
        language(c.language);
        EXPECT_EQ(Locale::T(c.key), c.expected) << c.language << " " << c.key;
    }
}

TEST_F(LocaleTest, MissesAreLoggedOutsideProductionOnly) {
    language("de");
    // The token exists but has only English, while "Gift" below is a known word without German.
    // Each kind of miss has its own message, and the second one names the lower-case key.
    Locale::T("Card cost");
    Locale::T("Gift");
    std::string log = Debug::getAllLog();
    EXPECT_NE(log.find("Locale::T - localized string for token \"Card cost\" does not exists. language: de"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Locale::T - Missed word object \"gift\". language: de"), std::string::npos) << log;

    // The misses logged above have to go, or the search at the end would find them again.
    Debug::reset();
    Debug::setEcho(false);
    Settings::setSetting("MODE", "PRODUCTION");
    // The mode changes only the logging; the marker is returned in production too.
    EXPECT_EQ(Locale::T("Card cost"), "?Card cost?");
    EXPECT_EQ(Debug::getAllLog().find("Locale::T"), std::string::npos);
}

TEST_F(LocaleTest, NumberedParametersAreFilledOnceEach) {
    // {0} occurs twice in the token and both places are filled from the one value.
    EXPECT_EQ(Locale::TEx("come_back_and_receive", "2h", 500), "Come back in 2h to get 500, 2h!");
    // A value without a placeholder changes nothing; a placeholder without a value stays.
    EXPECT_EQ(Locale::TEx("come_back_and_receive", "2h", 500, "extra"), "Come back in 2h to get 500, 2h!");
    EXPECT_EQ(Locale::TEx("come_back_and_receive", "2h"), "Come back in 2h to get {1}, 2h!");
    // A value is inserted as it is: neither looked up nor searched for placeholders.
    EXPECT_EQ(Locale::TEx("win", "{1}", "t|yes"), "{1} won t|yes");
}

TEST_F(LocaleTest, TokenArraysJoinTheirItems) {
    struct Case {
        std::vector<std::string> items;
        const char* expected;
    };
    // "t|" looks up a token, "tex|" also fills in the values that follow, parted by "^", and
    // "ans|" writes an amount with the fitting plural form. Other items are copied. For
    // "ans|coins^21" the token splits into coin, coins, coins, and 21 takes the first form.
    // "single" has just one form, which serves 1 and 5 alike, and values after the amount are
    // ignored.
    for (const Case& c :
         {Case{{"t|yes"}, "Yes"}, Case{{"t|Card cost", ":"}, "Card cost:"},
          Case{{"tex|Need_Level^" + std::to_string(12)}, "Reach level 12"},
          Case{{"tex|win^Anna^300", "!"}, "Anna won 300!"}, Case{{"ans|coins^1"}, "1 coin"},
          Case{{"ans|coins^3"}, "3 coins"}, Case{{"ans|coins^11"}, "11 coins"}, Case{{"ans|coins^21"}, "21 coin"},
          Case{{"ans|coins^1.5"}, "1.50 coins"}, Case{{"ans|coins^2^ignored"}, "2 coins"},
          Case{{"ans|single^1"}, "1 gems"}, Case{{"ans|single^5"}, "5 gems"},
          Case{{"t|missing", " ", "plain"}, "missing|? plain"}, Case{{}, ""}}) {
        EXPECT_EQ(Locale::localizeText(c.items), c.expected) << c.items.size();
    }
    // Items given as values: numbers in their text form.
    EXPECT_EQ(Locale::localizeText(Value::array({"t|yes", ", ", 42})), "Yes, 42");
}

TEST_F(LocaleTest, PluralFormsFollowTheThreeFormRule) {
    const std::vector<std::string> forms{"one", "few", "many"};
    struct Case {
        double n;
        const char* form;
    };
    // The last digit decides: 1 is "one", 2 to 4 are "few", the rest "many", except that 11 to 14
    // are "many" also at the end of larger numbers such as 111. The sign does not count and
    // fractions take "few". 2147483647 is still judged by its final 7, while the next number,
    // beyond a 32-bit int, takes "few" like a fraction.
    for (const Case& c : {Case{0, "many"},
                          Case{1, "one"},
                          Case{2, "few"},
                          Case{4, "few"},
                          Case{5, "many"},
                          Case{11, "many"},
                          Case{12, "many"},
                          Case{14, "many"},
                          Case{19, "many"},
                          Case{20, "many"},
                          Case{21, "one"},
                          Case{22, "few"},
                          Case{24, "few"},
                          Case{25, "many"},
                          Case{30, "many"},
                          Case{101, "one"},
                          Case{111, "many"},
                          Case{114, "many"},
                          Case{121, "one"},
                          Case{1.5, "few"},
                          Case{0.1, "few"},
                          Case{2147483647, "many"},
                          Case{2147483648.0, "few"},
                          Case{-1, "one"},
                          Case{-12, "many"}}) {
        EXPECT_EQ(Locale::declOfNum(c.n, forms), c.form) << c.n;
    }
}

TEST_F(LocaleTest, NumbersAreWrittenWholeOrWithTwoDecimals) {
    const std::vector<std::string> forms{"one", "few", "many"};
    EXPECT_EQ(Locale::applyNumberSuffix(1000000, forms), "1000000 many");
    EXPECT_EQ(Locale::applyNumberSuffix(2.5, forms), "2.50 few");
    // Too large for a 32-bit int, yet still written out whole, without overflow or an exponent.
    EXPECT_EQ(Locale::applyNumberSuffix(3000000000.0, forms), "3000000000 few");
    // 5 calls for the third form; a list of only two falls back to its first.
    EXPECT_EQ(Locale::applyNumberSuffix(5, std::vector<std::string>{"first", "second"}), "5 first");
    EXPECT_EQ(Locale::applyNumberSuffix(1, std::string("pieces")), "1 pieces");
}

TEST_F(LocaleTest, NamedPlaceholdersWithTheAmountAndCurrency) {
    Value values = Value::object({{"username", "Anna"}, {"amount", 5}, {"currency", "coins"}});
    // {amount.currency} is not in the values: it is built from the two entries, with the currency
    // used as a token id. For 5 the third form of "coins" is taken, giving "5 coins".
    EXPECT_EQ(Locale::replaceTokens("{username} gets {amount.currency}, {username}!", values),
              "Anna gets 5 coins, Anna!");
    // The combined text is also written into the caller's object, so values is changed by the
    // call.
    EXPECT_EQ(values["amount.currency"].toString(), "5 coins");

    // The marked value "t|yes" is looked up before it is inserted. With no amount and currency the
    // combined placeholder stays in the text and no entry is added.
    Value other = Value::object({{"answer", "t|yes"}, {"n", 3}});
    EXPECT_EQ(Locale::replaceTokens("{answer} x{n} {unknown} {amount.currency}", other),
              "Yes x3 {unknown} {amount.currency}");
    EXPECT_FALSE(other.has("amount.currency"));
}

TEST_F(LocaleTest, OutsideTextInItsLiteralFormIsNeverAToken) {
    // The name contains all three prefixes and the "^" separator, so any place that still
    // interprets it would alter the result.
    const std::string name = "t|yes^ans|coins^2 tex|win";
    const std::string literal = Locale::literal(name);
    // As an item, as a parameter and as a placeholder value the name stays as it is.
    EXPECT_EQ(Locale::localizeText({"t|yes", ", ", literal}), "Yes, " + name);
    // Left unescaped, the "^" inside the name would end the first parameter early and shift the
    // second.
    EXPECT_EQ(Locale::localizeText({"tex|win^" + literal + "^" + Locale::literal("100 | 200")}),
              name + " won 100 | 200");
    EXPECT_EQ(Locale::replaceTokens("Hi {username}", Value::object({{"username", Locale::literal("t|yes")}})),
              "Hi t|yes");
    EXPECT_EQ(Locale::TEx("win", Locale::literal("a^b|c"), 1), "a^b|c won 1");
    // The escape itself survives the round trip.
    EXPECT_EQ(Locale::localizeText({Locale::literal(std::string("\x01"
                                                                "b|\x01"))}),
              std::string("\x01"
                          "b|\x01"));
    // The product's own items keep the marker rules: the same name unmarked is read as a token.
    EXPECT_EQ(Locale::localizeText({"t|yes"}), "Yes");
}

TEST_F(LocaleTest, GameTokenAdditionsAreSharedWithTheSettings) {
    Settings::GAME_TOKENS = json(R"J({"hello": {"all": {"en": "Hello"}}})J");
    Settings::COMMON_TOKENS = json(R"J({"coins": {"de": "Münzen"}})J");
    Settings::COUNTRIES_TOKENS = json(R"J({"countries_deu": {"all": {"en": "Germany", "de": "Deutschland"}}})J");
    Settings::GAME_DESCRIBES_FOR_LOCALIZATION = json(R"J({"Dialogs_dialog_Message": {"txtTitle": "Message"}})J");
    // init replaces the fixture's tables by those in Settings, which is why "yes" is no longer
    // known below.
    Locale::init();

    EXPECT_TRUE(Locale::getGameTokens().strictEquals(Settings::GAME_TOKENS));
    EXPECT_TRUE(Locale::getDescribes().strictEquals(Settings::GAME_DESCRIBES_FOR_LOCALIZATION));
    EXPECT_TRUE(Locale::hasToken("hello"));
    EXPECT_FALSE(Locale::hasToken("yes"));
    EXPECT_EQ(Locale::T("countries_deu"), "Germany");

    // Only German is given, and it is added to the variant already there, so English survives. The
    // write shows up in Settings because Locale and Settings hold the same object.
    Locale::setGameToken("hello", "all", json(R"J({"de": "Hallo"})J"));
    EXPECT_EQ(Settings::GAME_TOKENS["hello"]["all"]["de"].toString(), "Hallo");
    EXPECT_EQ(Locale::T("hello"), "Hello");
    language("de");
    EXPECT_EQ(Locale::T("hello"), "Hallo");
    EXPECT_EQ(Locale::T("countries_deu"), "Deutschland");
    EXPECT_EQ(Locale::T("Coins"), "Münzen");
}

TEST_F(LocaleTest, TheTreeComesFromTheTokensSettingWhenNoneIsGiven) {
    Settings::setSetting("TOKENS", StringUtils::B64Encode(R"J({"en": {"a": {"b": "from setting"}}})J"));
    // Without an argument the constructor decodes the TOKENS setting, and the new tree takes the
    // place of the one from SetUp.
    Locale service;
    EXPECT_EQ(Locale::T("a.b"), "from setting");
    Settings::setSetting("TOKENS", "not base64 of json {");
    // A setting that cannot be decoded leaves a tree without languages, hence the "_?" marker; the
    // earlier tree is not kept as a fallback.
    Locale broken;
    EXPECT_EQ(Locale::T("a.b"), "a.b_?");
}

TEST_F(LocaleTest, TheBuiltInDataNameEveryCodeTableItem) {
    GameData::init();
    Locale::init();
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(Tokens::items.keys().empty());
    for (const auto& code : Tokens::items.keys()) {
        std::string id = Tokens::items[code].toString();
        EXPECT_TRUE(Locale::hasToken(id)) << code << " -> " << id;
        // Each form of miss contains a question mark, so one search covers them all. A real name
        // containing one would fail here as well.
        EXPECT_EQ(Locale::T(id).find('?'), std::string::npos) << id;
    }
    EXPECT_EQ(Locale::T("countries_usa"), "United States");
}

TEST_F(LocaleTest, AmountsAreGroupedByTheSeparatorOfThePlayersLanguage) {
    Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
    Locale::init();
    // The UTF-8 bytes of a no-break space, which keeps an amount from being split across two
    // lines.
    const std::string nbsp = "\xC2\xA0";
    struct Case {
        const char* language;
        double amount;
        std::string shown;
    };
    // Digits are grouped in threes from the right after rounding, so 999.5 becomes 1000 and only
    // then gets its separator. The sign is left out of the grouping, as -25000 shows.
    // 9007199254740992 is 2 to the 53rd, up to which a double holds each whole number exactly. NaN
    // is shown as "0".
    const Case cases[] = {
        {"en", 0, "0"},
        {"en", 999, "999"},
        {"en", 1000, "1.000"},
        {"en", 1e6, "1.000.000"},
        {"en", -1234567, "-1.234.567"},
        {"en", 999.5, "1.000"},  // rounded first
        {"en", 9007199254740992.0, "9.007.199.254.740.992"},
        {"de", 1000, "1.000"},
        {"de", -25000, "-25.000"},
        {"fr", 1e6, "1" + nbsp + "000" + nbsp + "000"},
        {"fr", 999, "999"},
        {"ru", -1000, "-1" + nbsp + "000"},
        {"jp", 1234567, "1,234,567"},
        {"es", 1000, "1.000"},
        {"it", 1000, "1.000"},
        {"pt", 1000, "1.000"},
        {"en", std::nan(""), "0"},
    };
    for (const auto& c : cases) {
        language(c.language);
        EXPECT_EQ(Locale::formatAmount(c.amount), c.shown) << c.language << " " << c.amount;
    }
}

TEST_F(LocaleTest, AmountsFallBackToDotsQuietlyWhereTheTableHasNoSeparator) {
    // The fixture's tokens have no separator entry. An ordinary miss would put a marker with
    // question marks between the digits, so this lookup has its own default, the dot.
    language("fr");
    EXPECT_EQ(Locale::formatAmount(1234567), "1.234.567") << "the table has no such token";
    // The token now exists, but only in English, so French still gets dots.
    Locale::setGameToken("thousandsSeparator", "all", json(R"J({"en": ","})J"));
    EXPECT_EQ(Locale::formatAmount(1234567), "1.234.567") << "nor the language";
    language("en");
    EXPECT_EQ(Locale::formatAmount(1234567), "1,234,567");
    // Falling back is a normal case here, so it must not be logged like the misses of T.
    EXPECT_EQ(Debug::getAllLog().find("thousandsSeparator"), std::string::npos) << Debug::getAllLog();
}

}  // namespace
