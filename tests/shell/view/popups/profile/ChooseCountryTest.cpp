/*
 * Checks the country table, the dialog that chooses from it and the way back to the profile. The
 * fixture loads the country names before the popup is made, since the tiles, their order and the
 * search depend on them. Tests act through taps and typed text, then compare the grid's children,
 * the player's stored country and the updates received by the profile server. Two tests also run a
 * content server to see the flag pictures requested. The table itself is checked for its codes and
 * for a name in each supported language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/classes/Countries.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/UserVO.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/input/Keyboard.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"
#include "support/ContentServerSettings.h"
#include "support/ReferenceImage.h"
#include "support/TempDir.h"
#include "testserver/ContentServer.h"
#include "view/popups/common/ChooseCountry.h"
#include "view/popups/profile/ProfileFixture.h"

namespace {

class ChooseCountryTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Settings::COUNTRIES_TOKENS = BuiltinGameData::countries();  // as the game data bring them
        Countries::addTokensCountries();
        PopupManager::addPopup<ChooseCountry>();
        dialog = ChooseCountry::getInstance();
    }
    void open() {
        PopupManager::showPopup(*dialog);
        settle();
        ASSERT_TRUE(dialog->isVisible());
    }
    rt::vector::DisplayObjectPtr part(const char* name) const {
        auto* look = dynamic_cast<rt::vector::Container*>(dialog->MC.list.get());
        return look ? look->getChildByName(name) : nullptr;
    }
    // Names come in the grid's child order, so comparing this list checks the sorting as well as
    // the selection of countries.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        if (auto g = dialog->grid())
            for (const auto& c : g->children()) out.push_back(c->name());
        return out;
    }
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        if (auto g = dialog->grid())
            for (const auto& c : g->children())
                if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(c.get());
                    clip && clip->currentLabel() == "selected")
                    out.push_back(c->name());
        return out;
    }
    rt::vector::DisplayObjectPtr tile(const std::string& code) const {
        return dialog->grid() ? dialog->grid()->getChildByName(code) : nullptr;
    }
    std::string search() { return textOf(part("txtInput")); }
    void typeSearch(const std::string& text) {
        tap(part("txtInput"));
        list->textInput(text);
        settle();
    }
    // The tap gives the field the focus that the Backspace keys need. The loop accepts two end
    // states, an empty field or the placeholder, since either one means that no search text is
    // left.
    void eraseSearch() {
        tap(part("txtInput"));
        while (!search().empty() && search() != Locale::T("typeHereToSearch"))
            list->keyDown(rt::Keyboard::BACKSPACE, false, false);
        settle();
    }
    // The values are returned undecoded, one for each update that holds the player's entry, so a
    // test can wait for the list to fill before reading the last.
    std::vector<rt::Value> sentCountries() {
        std::vector<rt::Value> out;
        for (const auto& u : profiles->updates(KEY))
            if (u.isObject() && u.has(OWN)) out.push_back(u[OWN].get("gameCountry"));
        return out;
    }
    // Every country of the table by name.
    static std::vector<std::string> byName() {
        // Pairs sort by name first and by code for equal names. The names are compared byte by
        // byte in the language set at the time of the call, so the expected order follows the
        // current locale.
        std::vector<std::pair<std::string, std::string>> named;
        for (const auto& r : Countries::definitions())
            named.emplace_back(Locale::T("countries_" + r["iso3"].toString()), r["iso3"].toString());
        std::sort(named.begin(), named.end());
        std::vector<std::string> out;
        for (const auto& [name, code] : named) out.push_back(code);
        return out;
    }

    std::shared_ptr<ChooseCountry> dialog;
};

TEST_F(ChooseCountryTest, TheTableHasARealListADefaultAndTwoLetterCodes) {
    // An empty or tiny table would let the loops over it pass without checking much, so the size
    // is asserted first.
    ASSERT_GE(Countries::definitions().size(), 30u);
    EXPECT_EQ(Countries::defaultCountry(), "usa");
    EXPECT_TRUE(Countries::isKnown(Countries::defaultCountry()));
    struct Case {
        const char* iso2;
        const char* iso3;
    };
    // Two-letter codes match in either case, as GB shows. Unknown, empty or malformed codes give
    // the empty text, and so does deu: it is a valid three-letter code, but not one this
    // conversion takes.
    for (const Case& c : {Case{"de", "deu"}, Case{"GB", "gbr"}, Case{"jp", "jpn"}, Case{"xx", ""}, Case{"deu", ""},
                          Case{"", ""}, Case{"d/", ""}}) {
        SCOPED_TRACE(c.iso2);
        EXPECT_EQ(Countries::ISO2toISO3(c.iso2), c.iso3);
    }
    for (const auto& r : Countries::definitions()) EXPECT_NE(Locale::T("countries_" + r["iso3"].toString()), "");
}

TEST_F(ChooseCountryTest, TheCountriesInOrderOfTheirNamesWithThePlayersCountryMarked) {
    Framework::user().setGameCountry("deu");
    open();
    EXPECT_EQ(shown(), byName());
    EXPECT_EQ(shown().front(), "arg") << "Argentina first";
    EXPECT_EQ(marked(), std::vector<std::string>{"deu"});
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<rt::vector::Container>(tile("fra"))->getChildByName("txtName")),
              "France");
    EXPECT_EQ(search(), Locale::T("typeHereToSearch"));

    // A tap marks; closing without Confirm stores nothing and the next opening marks the player's country.
    tap(tile("fra"));
    // The list has exactly one entry, so the tap has also removed the mark from deu.
    EXPECT_EQ(marked(), std::vector<std::string>{"fra"});
    tap(part("btnClose"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Framework::user().gameCountry(), "deu");
    open();
    EXPECT_EQ(marked(), std::vector<std::string>{"deu"});
    // The dialog has been opened twice by now. A count equal to the table's size shows that the
    // second opening reused the tiles of the first.
    EXPECT_EQ(dialog->tilesMade(), Countries::definitions().size()) << "one tile per country for the run";
}

TEST_F(ChooseCountryTest, ASearchFiltersByNameAndMarksThePlayersCountryAgain) {
    Framework::user().setGameCountry("deu");
    open();
    // This mark is set up to be lost: fra stays among the results of the next search, so its mark
    // can't vanish merely because its tile is filtered out.
    tap(tile("fra"));
    typeSearch("AN");  // upper or lower case alike
    const std::vector<std::string> found = shown();
    auto has = [&found](const char* code) { return std::find(found.begin(), found.end(), code) != found.end(); };
    for (const auto& code : found) {
        SCOPED_TRACE(code);
        // The displayed name is searched for lower-case letters although capitals were typed,
        // which shows that the filter ignored the case of the input.
        EXPECT_NE(Locale::T("countries_" + code).find("an"), std::string::npos);
    }
    EXPECT_TRUE(has("deu")) << "Germany";
    EXPECT_TRUE(has("fra")) << "France";
    EXPECT_FALSE(has("ita")) << "Italy";
    EXPECT_EQ(marked(), std::vector<std::string>{"deu"}) << "the tapped flag is dropped";
    EXPECT_EQ(dialog->currentChoice(), "deu");

    // typeSearch() adds to what the field holds, so the old text has to go first; without this the
    // search would be for both texts joined.
    eraseSearch();
    typeSearch("zzz");
    EXPECT_TRUE(shown().empty()) << "no name holds it";
    eraseSearch();
    EXPECT_EQ(shown().size(), Countries::definitions().size());

    // No tile has been tapped since the search put the mark back, so Confirm stores deu and not
    // the earlier fra.
    tap(part("btnConfirm"));
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(pumpUntil(run, [&] { return !sentCountries().empty(); }));
    EXPECT_EQ(sentCountries().back().toString(), "deu");
    // Three filter changes and the return to the full list have made no further tiles.
    EXPECT_EQ(dialog->tilesMade(), Countries::definitions().size());
}

TEST_F(ChooseCountryTest, TypingWhileThePlaceholderShowsStartsFromAnEmptyField) {
    open();
    ASSERT_EQ(search(), Locale::T("typeHereToSearch"));
    // Had the placeholder stayed in the field, the search text would be the placeholder followed
    // by swe and would match no country.
    typeSearch("swe");
    EXPECT_EQ(search(), "swe");
    EXPECT_EQ(shown(), std::vector<std::string>{"swe"});
}

TEST_F(ChooseCountryTest, ConfirmWithoutAChoiceDoesNothingAndWithOneStoresAndSends) {
    // With an empty country there is no tile to mark at the opening, which is the one way here to
    // reach Confirm without a choice.
    Framework::user().setGameCountry("");
    open();
    EXPECT_TRUE(marked().empty());
    tap(part("btnConfirm"));
    EXPECT_TRUE(dialog->isVisible()) << "nothing to store";
    tap(tile("can"));
    tap(part("btnConfirm"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Framework::user().gameCountry(), "can");
    ASSERT_TRUE(pumpUntil(run, [&] { return !sentCountries().empty(); }));
    EXPECT_EQ(sentCountries().back().toString(), "can");
}

TEST_F(ChooseCountryTest, TheProfilesCountryButtonOpensItAndTheProfileComesBack) {
    popup()->showProfilePage();
    settle();
    tap("pageProfile/btnChooseCountry");
    EXPECT_TRUE(dialog->isVisible());
    // The profile gives way while the choice is open and returns after Confirm, hence the settle()
    // before it is checked again below.
    EXPECT_FALSE(popup()->isVisible());
    tap(tile("bra"));
    tap(part("btnConfirm"));
    settle();
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(Framework::user().gameCountry(), "bra");
}

// A new guest stands in the table's default country: the profile shows its
// flag and the choice opens with it marked; in another language the names
// are that language's, and they follow a change of language.
TEST_F(ChooseCountryTest, ANewGuestsProfileShowsTheDefaultFlagAndTheChoiceMarksIt) {
    // The storage folder is declared before the content server and so outlives it, as locals are
    // destroyed in reverse order.
    TempDir storage;
    storage.useAsStorageRoot();
    testserver::ContentServer content(server, testsupport::contentDir());
    testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    // The fixture's player has no country; a new one has the field's default.
    for (const auto& field : UserVO::definitions())
        if (std::string(field.name) == "gameCountry") Framework::user().set("gameCountry", field.makeDefault());
    ASSERT_EQ(Framework::user().gameCountry(), Countries::defaultCountry());
    popup()->showProfilePage();
    settle();
    auto holder = std::dynamic_pointer_cast<rt::vector::Container>(at("pageProfile/countryFlagHolder"));
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->visible());
    EXPECT_TRUE(holder->getChildByName("countryFlagHolderSprite"));
    // The holder's sprite exists before its picture has arrived, so the request at the server is
    // waited for separately.
    ASSERT_TRUE(pumpUntil(run, [&] { return content.hits("sources/countries/usa.png") > 0; }));

    tap("pageProfile/btnChooseCountry");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(marked(), std::vector<std::string>{"usa"});
    // A missing tile yields a text that equals no country name, so the test fails with a readable
    // message and not on a null pointer.
    auto name = [&](const char* code) {
        auto t = std::dynamic_pointer_cast<rt::vector::Container>(tile(code));
        return t ? textOf(t->getChildByName("txtName")) : std::string("<none>");
    };
    EXPECT_EQ(name("usa"), "United States");
    struct Case {
        const char* language;
        const char* usa;
        const char* deu;
    };
    // The last case returns to English, which checks the way back and leaves the language in which
    // the names were first read.
    for (const Case& c : {Case{"de", "Vereinigte Staaten", "Deutschland"}, Case{"fr", "États-Unis", "Allemagne"},
                          Case{"ru", "США", "Германия"}, Case{"en", "United States", "Germany"}}) {
        SCOPED_TRACE(c.language);
        Locale::relocalize(c.language);
        // The switch gets at most 30 frames. The loop can also end because they ran out, so the
        // language is asserted before the names are compared.
        for (int i = 0; i < 30 && Settings::LANGUAGE() != c.language; ++i) frames(1);  // the switch takes frames
        ASSERT_EQ(Settings::LANGUAGE(), c.language);
        settle();
        EXPECT_EQ(name("usa"), c.usa);
        EXPECT_EQ(name("deu"), c.deu);
    }
}

// Every country has its name in every language of the product.
TEST_F(ChooseCountryTest, EveryCountryIsNamedInEveryLanguage) {
    // Reads the raw table and not Locale::T, which answers for the current language alone; this
    // way eight languages can be checked without switching between them.
    const rt::Value table = BuiltinGameData::countries();
    for (const auto& r : Countries::definitions()) {
        const std::string code = r["iso3"].toString();
        const rt::Value names = table["countries_" + code]["all"];
        for (const char* language : {"en", "fr", "es", "it", "de", "jp", "pt", "ru"}) {
            SCOPED_TRACE(code + " " + language);
            // The type is tested first, so asString() runs only on a real string. A missing
            // language and an empty name both fail here.
            EXPECT_TRUE(names[language].isString() && !names[language].asString().empty());
        }
    }
}

TEST_F(ChooseCountryTest, TheChoiceOnScreen) {
    TempDir storage;
    storage.useAsStorageRoot();
    testserver::ContentServer content(server, testsupport::contentDir());
    testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    Framework::user().setGameCountry("fra");
    open();
    // A request seen by the server proves neither that the answer has arrived nor that the picture
    // is drawn, so this wait is followed by a second one.
    ASSERT_TRUE(pumpUntil(run, [&] {
        return content.hits("sources/countries/fra.png") > 0 && content.hits("sources/countries/hun.png") > 0;
    }));
    // The condition can't come true, so this simply runs to the limit of 300. The result is
    // ignored on purpose, as it is false by design.
    pumpUntil(
        run, [] { return false; }, 300);  // the pictures decode and land
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "country_choice"));
}

}  // namespace
