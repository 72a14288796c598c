#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StartFixture.h"
#include "engine/classes/Locale.h"
#include "model/common/Settings.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/vector/Container.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/ReferenceImage.h"

namespace {

// The program wired as it starts, at the ready lobby on a 1138 x 640 stage:
// the language is changed as a player changes it, through the status bar's
// menu, its language row and the chooser, each tapped where it stands.
class LanguageSwitchTest : public StartFixture {
protected:
    static rt::Engine& engine() { return *rt::Engine::current(); }
    void tapAt(double x, double y) {
        auto& in = engine().input();
        in.mouseMove(x, y);
        in.mouseDown(x, y);
        pass(50);
        in.mouseUp(x, y);
        pass(500);
    }
    // The places on the design stage where the controls stand: the menu
    // button at the lobby's top right, the home button on a machine.
    void openMenu(bool machine = false) { machine ? tapAt(58, 48) : tapAt(1100, 38); }
    void chooseLanguage(const std::string& code, bool machine = false) {
        openMenu(machine);
        tapAt(295, 510);  // the language row's CHOOSE
        const std::vector<std::string> order{"en", "fr", "es", "it", "de", "pt"};
        const size_t i = static_cast<size_t>(std::find(order.begin(), order.end(), code) - order.begin());
        ASSERT_LT(i, order.size());
        tapAt(400 + 340.0 * static_cast<double>(i % 2), 190 + 80.0 * static_cast<double>(i / 2));
        tapAt(568, 547);  // OK
        pass(1000);
        ASSERT_EQ(Settings::LANGUAGE(), code);
        tapAt(546, 34);  // the menu's close button
    }

    // Every text shown on both trees.
    std::set<std::string> shownTexts() {
        std::set<std::string> out;
        walk(engine().stage(), out);
        if (auto* list = dynamic_cast<rt::vector::Stage*>(engine().vectorLayer())) walk(*list, out);
        out.erase("");
        return out;
    }
    static void walk(const rt::DisplayObject& o, std::set<std::string>& out) {
        if (!o.visible()) return;
        if (auto* t = dynamic_cast<const rt::TextField*>(&o)) out.insert(t->text());
        if (auto* s = dynamic_cast<const rt::Sprite*>(&o))
            for (const auto& c : s->children()) walk(*c, out);
    }
    static void walk(const rt::vector::DisplayObject& o, std::set<std::string>& out) {
        if (!o.visible()) return;
        if (auto* t = dynamic_cast<const rt::vector::TextField*>(&o)) out.insert(t->text());
        if (auto* c = dynamic_cast<const rt::vector::Container*>(&o))
            for (const auto& k : c->children()) walk(*k, out);
    }
    // The shown texts that are a token's English text where the language has another.
    std::vector<std::string> leftInEnglish() {
        const std::string language = Settings::LANGUAGE();
        const rt::Value& table = Locale::getGameTokens();
        std::set<std::string> english;
        for (const auto& key : table.keys()) {
            const rt::Value texts = table[key]["all"];
            if (!texts.isContainer() || !texts.has("en") || !texts.has(language)) continue;
            if (texts["en"].toString() != texts[language].toString()) english.insert(texts["en"].toString());
        }
        std::vector<std::string> out;
        for (const auto& t : shownTexts())
            if (english.count(t)) out.push_back(t);
        return out;
    }
    bool shows(const std::string& text) { return shownTexts().count(text) > 0; }
};

// Every screen that is open follows: the lobby with its status bar and tiles,
// the menu over it, then a machine opened in that language and switched again
// while it is open. Nothing of a token's English stays on screen, and the
// balance takes the new language's number format.
TEST_F(LanguageSwitchTest, TheMenusLanguageRowRelocalizesEveryOpenScreen) {
    startToReady(true);
    pass(3000);
    ASSERT_TRUE(shows("25.000"));
    ASSERT_TRUE(shows(Locale::T("BUY_CREDITS")));

    chooseLanguage("de");
    for (const char* token : {"BUY_CREDITS", "BEST_DEAL", "GIFT", "COLLECTIONS", "unlockAt", "COMING_SOON"})
        EXPECT_TRUE(shows(Locale::T(token))) << token << ": " << Locale::T(token);
    EXPECT_EQ(leftInEnglish(), std::vector<std::string>{});
    EXPECT_TRUE(matchesReference(engine().drawToPixels(1), "lobby_shell_de"));

    openMenu();
    EXPECT_TRUE(shows(Locale::T("soundFX"))) << "the menu built again in German";
    for (const char* token : {"menu_fan_page", "menu_visit", "menu_language", "menu_choose", "menu_open"})
        EXPECT_TRUE(shows(Locale::T(token))) << token << ": " << Locale::T(token);
    EXPECT_EQ(leftInEnglish(), std::vector<std::string>{});
    EXPECT_TRUE(matchesReference(engine().drawToPixels(1), "status_menu_de"));
    tapAt(546, 34);

    tapAt(100, 190);  // the first machine's tile
    ASSERT_TRUE(runUntil([this] { return shows(Locale::T("TOURNAMENT")); }));
    pass(3000);
    EXPECT_TRUE(shows(Locale::T("BET")));
    EXPECT_EQ(leftInEnglish(), std::vector<std::string>{});
    EXPECT_TRUE(matchesReference(engine().drawToPixels(1), "machine_screen_de"));

    chooseLanguage("fr", true);
    for (const char* token : {"TOURNAMENT", "BET", "WIN", "BUY", "tournamentPoints"})
        EXPECT_TRUE(shows(Locale::T(token))) << token << ": " << Locale::T(token);
    EXPECT_EQ(leftInEnglish(), std::vector<std::string>{});
    EXPECT_TRUE(
        shows("25\xC2\xA0"
              "000"))
        << "the balance in the French format";
}

}  // namespace
