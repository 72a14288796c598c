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
    // The places on the design stage where the controls stand.
    void openMenu() { tapAt(1100, 38); }
    void chooseLanguage(const std::string& code) {
        openMenu();
        tapAt(295, 510);  // the language row's CHOOSE
        const std::vector<std::string> order{"en", "fr", "es", "it", "de", "pt"};
        const size_t i = static_cast<size_t>(std::find(order.begin(), order.end(), code) - order.begin());
        ASSERT_LT(i, order.size());
        tapAt(400 + 340.0 * static_cast<double>(i % 2), 190 + 80.0 * static_cast<double>(i / 2));
        tapAt(568, 547);  // OK
        pass(1000);
        ASSERT_EQ(Settings::LANGUAGE(), code);
        tapAt(1100, 38);  // off the menu: it closes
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

TEST_F(LanguageSwitchTest, Explore) {
    startToReady(true);
    pass(3000);
    chooseLanguage("de");
    for (auto& t : leftInEnglish()) ADD_FAILURE() << t;
    EXPECT_TRUE(matchesReference(engine().drawToPixels(1), "lobby_shell_de"));
    tapAt(100, 190);
    pass(5000);
    EXPECT_TRUE(matchesReference(engine().drawToPixels(1), "machine_screen_de"));
    for (auto& t : leftInEnglish()) ADD_FAILURE() << t;
}

}  // namespace
