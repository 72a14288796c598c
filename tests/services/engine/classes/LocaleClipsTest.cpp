/*
 * Checks how Locale writes translated text into display trees, vector clips as well as GPU
 * sprites, and how a language switch does that work again. The fixture clears the static state and
 * loads three small tables: tokens hold the words, describes maps the children of a symbol to
 * tokens, and the font references give a language its font and scale. A test builds a symbol,
 * passes it to localizeContainer or applyText, and reads back text, size, frame or visibility. A
 * switch started by relocalize finishes later, so those tests step the fixture's runtime with
 * frames() before they look.
 */
#include <gtest/gtest.h>

#include "FontAssets.h"
#include "Font_BigNoodleTitling.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/FontManager.h"
#include "engine/managers/ResourceManager.h"
#include "model/common/Settings.h"
#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/text/Fonts.h"
#include "rt/vector/MovieClip.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

using rt::Value;

namespace {

// A parse error is recorded without stopping the test, so the value handed back may be useless;
// look at this failure first when later checks fail too.
Value json(const char* text) {
    auto r = rt::json::parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// "Design" is a key of the font reference table, not a registered font, and that is what lets
// Locale pick font and scale by language. The default size of 20 becomes 16 under the German scale
// of 0.8 and 10 under the Portuguese 0.5.
std::shared_ptr<rt::vector::TextField> listField(const std::string& name, double size = 20) {
    auto f = std::make_shared<rt::vector::TextField>();
    f->setName(name);
    rt::vector::TextFormat format;
    format.font = "Design";
    format.size = size;
    f->setDefaultTextFormat(format);
    return f;
}

// The GPU twin of listField. It starts with empty text, so whatever a test reads from it later was
// put there by Locale.
rt::TextFieldPtr gpuField(const std::string& name, double size = 20) {
    rt::TextFormat format;
    format.font = "Design";
    format.size = size;
    auto f = rt::make<rt::TextField>(100, 20, "", format);
    f->setName(name);
    return f;
}

class LocaleClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets come first because the settings, fonts and tables below are stored in static
        // state.
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        rt::Fonts::reset();
        Debug::setEcho(false);
        Settings::setSetting("MODE", "LOCAL");
        Settings::setSetting("NETWORK", "gst");
        Settings::setSetting("LANGUAGE", "en");
        FontAssets::init();
        display = FontManager::getFontName(Font_BigNoodleTitling::ALIAS);
        // The gaps matter: only "title" has Russian and "hello" has no Portuguese, so some lookups
        // below are meant to miss.
        Locale::setGameTokens(json(R"J({
            "title": {"all": {"en": "Shop", "de": "Laden", "pt": "Loja", "ru": "Магазин"}},
            "btnBuy": {"all": {"en": "Buy", "de": "Kaufen", "pt": "Comprar"}},
            "btnPrice": {"all": {"en": "Price", "de": "Preis", "pt": "Preço"}},
            "hello": {"all": {"en": "Hello", "de": "Hallo"}}
        })J"));
        // For a plain field the value is its token. For a clip it lists the fields inside, parted
        // by "|", and each field's name is its token too. A "|" in the key is a path, so
        // "panel|caption" is the caption within panel.
        Locale::setDescribes(json(R"J({
            "Dialogs_dialog_Shop": {"title": "title", "buy": "btnBuy|btnPrice", "keep$": "btnBuy"},
            "Wheel": {"panel|caption": "title", "langs": "btnBuy"},
            "Flags": []
        })J"));
        // The three languages share one registered font and differ only in scale, so the size of a
        // field shows which entry was applied. Russian, French and Japanese have no entry.
        Locale::setFontsReferences(json(R"J({
            "Design": {
                "en": {"name": "Font_BigNoodleTitling", "scale": 1},
                "de": {"name": "Font_BigNoodleTitling", "scale": 0.8},
                "pt": {"name": "Font_BigNoodleTitling", "scale": 0.5}
            }
        })J"));
    }
    // Some tests leave hooks and listeners that capture their locals by reference, so the static
    // state is reset here as well as in SetUp.
    void TearDown() override {
        rt::StaticState::resetAll();
        resetCoreState();
    }
    // The extra 0.001 ms puts the clock just past the last frame boundary, so rounding of the
    // product cannot leave that frame unrun.
    void frames(int n) { run.advance(run.frameIntervalMs() * n + 0.001); }

    // A shop symbol: a title field, a button clip with two fields, a second clip kept sensitive.
    std::shared_ptr<rt::vector::Sprite> shop() {
        auto root = std::make_shared<rt::vector::Sprite>();
        root->setClassName("Dialogs_dialog_Shop");
        title = listField("title");
        root->addChild(title);
        buy = std::make_shared<rt::vector::MovieClip>();
        buy->setName("buy");
        buy->addChild(listField("btnBuy"));
        buy->addChild(listField("btnPrice"));
        root->addChild(buy);
        keep = std::make_shared<rt::vector::MovieClip>();
        keep->setName("keep");
        keep->addChild(listField("btnBuy"));
        root->addChild(keep);
        return root;
    }
    // The clip must be a container with a direct child text field of that name, since neither cast
    // is checked.
    std::string text(const rt::vector::DisplayObjectPtr& clip, const std::string& name) {
        auto c = std::dynamic_pointer_cast<rt::vector::Container>(clip);
        return std::dynamic_pointer_cast<rt::vector::TextField>(c->getChildByName(name))->text();
    }

    // Built before SetUp and destroyed after TearDown, so the runtime is there during both resets.
    rt::Runtime run{testsupport::virtualClock()};
    std::string display;
    std::shared_ptr<rt::vector::TextField> title;
    rt::vector::MovieClipPtr buy, keep;
};

TEST_F(LocaleClipsTest, TheDescribesTableFillsFieldsAndClips) {
    auto root = shop();
    Locale::localizeContainer(root, "Dialogs_dialog_Shop");
    EXPECT_EQ(title->text(), "Shop");
    EXPECT_EQ(text(buy, "btnBuy"), "Buy");
    EXPECT_EQ(text(buy, "btnPrice"), "Price");
    EXPECT_EQ(text(keep, "btnBuy"), "Buy");
    // Localized clips and fields stop taking the mouse, unless the table says otherwise.
    EXPECT_FALSE(buy->mouseEnabled());
    EXPECT_TRUE(keep->mouseEnabled());  // its key ends with "$"
    EXPECT_FALSE(title->mouseEnabled());
    // The field takes the language's font: the registered font's own name.
    EXPECT_EQ(title->defaultTextFormat().font.value_or(""), display);
}

// The describes table has no entry with the "_winter" suffix, so the title can be filled only if
// the skin name in the third argument is taken off the symbol name.
TEST_F(LocaleClipsTest, ASkinnedSymbolUsesItsPlainSymbolsEntry) {
    auto root = shop();
    root->setClassName("Dialogs_dialog_Shop_winter");
    Locale::localizeContainer(root, "Dialogs_dialog_Shop_winter", "winter");
    EXPECT_EQ(title->text(), "Shop");
}

TEST_F(LocaleClipsTest, AClipShowsTheFrameOfTheLanguageOrTheEnglishOne) {
    struct Case {
        const char* language;
        int frame;
        double size;  // the fields of a language's own frame keep their size
    };
    // German has its own frame 2, so its scale of 0.8 is not applied. Portuguese has no label, so
    // the clip shows frame 1 and the field shrinks from 20 to 10. French has neither label nor
    // font entry and keeps 20 on frame 1.
    const Case cases[] = {{"de", 2, 20}, {"pt", 1, 10}, {"fr", 1, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Settings::setSetting("LANGUAGE", c.language);
        auto clip = std::make_shared<rt::vector::MovieClip>();
        clip->setClassName("Flags");
        clip->setTotalFrames(2);
        clip->addLabel("en", 1);
        clip->addLabel("de", 2);
        clip->initTimeline();
        // The empty key names no child clip: the field sits directly in the symbol itself.
        Locale::setDescribes(json(R"J({"Flags": {"": "btnBuy"}})J"));
        auto field = listField("btnBuy");
        clip->addChild(field);
        Locale::localizeContainer(clip, "Flags");
        EXPECT_EQ(clip->currentFrame(), c.frame);
        // A clip left playing would run on into the frame of another language.
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_DOUBLE_EQ(field->defaultTextFormat().size.value_or(0), c.size);
    }
}

TEST_F(LocaleClipsTest, AGpuSpriteShowsItsLanguageChild) {
    auto wheel = rt::make<rt::Sprite>();
    auto panel = rt::make<rt::Sprite>();
    panel->setName("panel");
    auto caption = gpuField("caption");
    panel->addChild(caption);
    wheel->addChild(panel);
    auto langs = rt::make<rt::Sprite>();
    langs->setName("langs");
    auto en = rt::make<rt::Sprite>(), ru = rt::make<rt::Sprite>();
    en->setName("lang_en");
    ru->setName("lang_ru");
    auto enField = gpuField("btnBuy"), ruField = gpuField("btnBuy");
    en->addChild(enField);
    ru->addChild(ruField);
    langs->addChild(en);
    langs->addChild(ru);
    wheel->addChild(langs);

    Settings::setSetting("LANGUAGE", "ru");
    // The table key is "Wheel", so the package in front of "::" has to be dropped for the lookup.
    Locale::localizeContainer("view.gui::Wheel", wheel);
    EXPECT_EQ(caption->text(), "Магазин");
    EXPECT_FALSE(caption->touchable());
    EXPECT_TRUE(ru->visible());
    EXPECT_FALSE(en->visible());
    // The Russian child is chosen because it exists, even though the token has no Russian word.
    // The miss shows as a marker and does not bring back the English text.
    EXPECT_EQ(ruField->text(), "?btnBuy?");

    // The same tree is localized a second time, so the visibility set by the first pass has to be
    // reversed.
    Settings::setSetting("LANGUAGE", "de");
    Locale::localizeContainer("view.gui::Wheel", wheel);
    EXPECT_TRUE(en->visible());  // no German child: the English one
    EXPECT_FALSE(ru->visible());
    // Only the choice of child falls back to English; the word inside is still looked up in
    // German.
    EXPECT_EQ(enField->text(), "Kaufen");
    EXPECT_DOUBLE_EQ(enField->format().size, 16);
}

TEST_F(LocaleClipsTest, ASwitchRelocalizesEverythingTwoFramesLater) {
    auto root = shop();
    Locale::localizeContainer(root, "Dialogs_dialog_Shop");
    auto tokens = gpuField("tokens");
    auto plain = gpuField("plain");
    // What Locale remembers for a field is the array of items, not the finished text, so that it
    // can be resolved again in the next language.
    Locale::applyText(tokens, Value::array({"t|hello", "!"}));
    Locale::applyText(tokens, Value::array({"t|title"}));  // the second array is the one kept
    // Without the "t|" marker this is plain text, so it stays "Hello" in German although a token
    // "hello" exists. Only its size follows the language.
    Locale::applyText(plain, "Hello");
    std::vector<std::string> seen;
    EventDispatcherFW::addEventListener(FwEventType::LANGUAGE_CHANGED, [&](const FwEvent& e) {
        // The listener stays registered for the second switch below, when title has already been
        // released, hence the check.
        seen.push_back(e.data.toString() + " " + (title ? title->text() : ""));
    });
    std::vector<std::string> hooks;
    Locale::relocalizingFunctionStarted = [&](const std::string& a) { hooks.push_back("start " + a); };
    Locale::relocalizingFunctionFinished = [&](const std::string& a) { hooks.push_back("end " + a); };

    Locale::relocalize("de");
    Locale::relocalize("pt");  // ignored: a switch is under way
    // One frame is not enough: the setting itself still has the old language.
    frames(1);
    EXPECT_EQ(Settings::LANGUAGE(), "en");
    frames(1);
    EXPECT_EQ(Settings::LANGUAGE(), "de");
    // Listeners of the change run before the screens are localized again.
    EXPECT_EQ(seen, (std::vector<std::string>{"de Shop"}));
    EXPECT_EQ(title->text(), "Laden");
    EXPECT_EQ(text(buy, "btnPrice"), "Preis");
    EXPECT_EQ(tokens->text(), "Laden");
    EXPECT_EQ(plain->text(), "Hello");
    EXPECT_DOUBLE_EQ(plain->format().size, 16);
    // A single start and end pair shows that the refused "pt" call did not begin a switch of its
    // own.
    EXPECT_EQ(hooks, (std::vector<std::string>{"start LOCALIZE", "end LOCALIZE"}));
    EXPECT_FALSE(Locale::isRelocalizing());

    // A screen gone is skipped.
    root.reset();
    // These members share ownership with the tree, so they must be released as well before the
    // shop is really gone.
    title.reset();
    buy.reset();
    keep.reset();
    Locale::relocalize("pt");
    frames(2);
    EXPECT_EQ(tokens->text(), "Loja");
}

TEST_F(LocaleClipsTest, FieldsMadeAndDroppedByTheHundredLeaveTheLivingOnesToTheSwitch) {
    // Screens made and closed again and again (a machine's panels, the
    // lobby's tiles): what the language remembers of the gone ones is
    // dropped on the way, never a field still shown.
    std::vector<rt::TextFieldPtr> living;
    // Of the 1200 fields made here only four live on, those picked on screens 0, 13, 26 and 39.
    for (int screen = 0; screen < 40; ++screen) {
        std::vector<rt::TextFieldPtr> shown;
        for (int i = 0; i < 30; ++i) {
            shown.push_back(gpuField("f" + std::to_string(i)));
            Locale::applyText(shown.back(), Value::array({"t|hello"}));
        }
        // Screen 0 passes this test, so living is never empty when back() is called below.
        if (screen % 13 == 0) living.push_back(shown[screen % 30]);
        // The last survivor is registered again on each round with another token. The newer array
        // has to win, which is why "Laden" is expected at the end and not "Hallo".
        Locale::applyText(living.back(), Value::array({"t|title"}));
    }
    Locale::relocalize("de");
    frames(2);
    for (const auto& f : living) EXPECT_EQ(f->text(), "Laden");
}

TEST_F(LocaleClipsTest, ASwitchWaitsForTheFontsOfTheLanguage) {
    Locale::setLanguageRelatedFonts(json(R"J({"jp": ["JapaneseFont"], "ru": ["CyrillicFont"]})J"));
    std::vector<std::function<void(bool)>> pending;
    // The hook stores the callback instead of loading anything, so the test decides when the font
    // arrives and whether it does.
    Locale::requestFontMovie = [&](const std::string&, std::function<void(bool)> done) { pending.push_back(done); };
    int changes = 0;
    EventDispatcherFW::addEventListener(FwEventType::LANGUAGE_CHANGED, [&](const FwEvent&) { ++changes; });
    bool notReady = false;
    Locale::resourcesNotReady = [&] { notReady = true; };

    Locale::relocalize("jp");
    // More frames pass than a switch normally needs, yet the language stays English while the font
    // is outstanding.
    frames(3);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(Settings::LANGUAGE(), "en");
    pending[0](true);
    EXPECT_EQ(Settings::LANGUAGE(), "jp");  // in the frame where the font arrives

    Locale::relocalize("ru");
    // No frame has run since the call, so the font is requested within relocalize itself.
    ASSERT_EQ(pending.size(), 2u);
    // A failed font cancels the switch: the language stays, no change event is sent and
    // resourcesNotReady is called. The one change counted below is the earlier switch to "jp".
    pending[1](false);
    EXPECT_EQ(Settings::LANGUAGE(), "jp");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(notReady);
    EXPECT_FALSE(Locale::isRelocalizing());  // a new switch may start
}

TEST_F(LocaleClipsTest, SymbolsOfTheResourceManagerAreLocalizedOnceTheTablesAreBuilt) {
    // Locale::init takes its tables from Settings, so the fixture's tables are kept here and put
    // back after it.
    Value describes = Locale::getDescribes(), tokens = Locale::getGameTokens();
    EXPECT_FALSE(ResourceManager::localizeContainer);
    Locale::init();
    ASSERT_TRUE(ResourceManager::localizeContainer);
    Locale::setDescribes(describes);
    Locale::setGameTokens(tokens);
    auto root = shop();
    ResourceManager::localizeContainer(root, "Dialogs_dialog_Shop", "");
    EXPECT_EQ(title->text(), "Shop");
}

TEST_F(LocaleClipsTest, FontProblemsAreLoggedPerField) {
    auto odd = gpuField("odd");
    rt::TextFormat f = odd->format();
    f.font = "Unknown";
    odd->setFormat(f);
    Locale::applyText(odd, "text");
    // A missing font reference costs the field its styling but not its text.
    EXPECT_EQ(odd->text(), "text");
    EXPECT_NE(Debug::getAllLog().find("Locale::applyStyles - missed reference for font Unknown"), std::string::npos);
    // A null field is logged and skipped, so the call returns normally.
    Locale::applyText(rt::TextFieldPtr(), "x");
    EXPECT_NE(Debug::getAllLog().find("Locale::applyText 0 - can't apply text, tf is null or undefined"),
              std::string::npos);
}

}  // namespace
