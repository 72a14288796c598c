// The first start's language list, which this product never shows: its rows,
// their layout, a press that selects a row, and the choice taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/classes/Locale.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/Statistic.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"
#include "view/gui/mobile/MobileLanguageSelector.h"
#include "view/gui/mobile/MobilePreloader.h"

namespace {

// The filled rectangle gives the sprite real bounds, w by h from its own origin. The layout test
// and tap() depend on those bounds.
std::shared_ptr<rt::vector::Sprite> box(const std::string& name, double w, double h) {
    auto s = rt::vector::make<rt::vector::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Drives the selector on a bare stage inside a real engine. Each test fills the selector's static
// language lists itself or calls show(), then reads the rows, the stored setting and the usage
// events.
class MobileLanguageSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        // The temporary directory becomes the storage root before init(), so that the device
        // settings start from it.
        dir.useAsStorageRoot();
        DeviceSettingsManager::init();
        rt::Engine::Options o;
        o.width = 854;
        o.height = 640;
        engine = std::make_unique<rt::Engine>(run, o);
        list = std::make_shared<rt::vector::Stage>(854, 640);
        engine->setVectorLayer(list.get());
        // A row of 300 x 60: its background, check mark, empty box and coming-soon badge.
        rt::library::ClassRegistry::add(MobileLanguageSelector::ROW_ART, [] {
            // The factory builds the same art for every language. row() later looks a row up by
            // its language code, so the selector has to name each one it makes.
            auto row = box("", 300, 60);
            row->addChild(box("bg", 300, 60));
            row->addChild(box("checkbox", 40, 40));
            row->addChild(box("checkboxUnselect", 40, 40));
            auto badge = box("mcComingSoon", 100, 30);
            auto text = rt::vector::make<rt::vector::TextField>();
            text->setName("txtComingSoon");
            text->setWidth(100);
            text->setHeight(30);
            badge->addChild(text);
            row->addChild(badge);
            return std::static_pointer_cast<rt::vector::DisplayObject>(row);
        });
        // This is the text the layout test expects in the badge of a row that is not allowed.
        Locale::setGameTokens(
            rt::Value::object({{"Coming_Soon", rt::Value::object({{"all", rt::Value::object({{"en", "SOON"}})}})}}));
        // Each event is flattened to "type lang/selected", so a test can compare the whole list at
        // once. A "languageNonAuto" event with lang "en" and selected "en" becomes
        // "languageNonAuto en/en".
        EventDispatcherFW::addEventListener(Statistic::FLURRY_LOG_EVENT, [this](const FwEvent& e) {
            usage.push_back(e.data["type"].toString() + " " + e.data["objects"]["lang"].toString() + "/" +
                            e.data["objects"]["selected"].toString());
        });
    }
    // The engine holds only a raw pointer to the stage, and members are destroyed in reverse
    // order, which would free the stage first. Resetting the engine here ends it while the stage
    // still exists.
    void TearDown() override {
        engine.reset();
        rt::StaticState::resetAll();
    }

    // The selector: a clip whose "container" is `width` wide, on the stage.
    rt::vector::DisplayObjectPtr selector(double width) {
        auto clip = box("selector", 854, 640);
        auto container = rt::vector::make<rt::vector::Sprite>();
        container->setName("container");
        // The transparent fill gives the container its width, which decides between a column and a
        // grid.
        container->graphics().beginFill(0, 0);
        container->graphics().drawRect(0, 0, width, 10);
        clip->addChild(container);
        list->addChild(clip);
        return clip;
    }
    // Works only while a list is up: it goes through MobileLanguageSelector::selector() and does
    // not check its casts. A test that has closed the list must not call it.
    rt::vector::DisplayObjectPtr row(const std::string& code) const {
        auto holder = std::dynamic_pointer_cast<rt::vector::Container>(
            std::dynamic_pointer_cast<rt::vector::Container>(MobileLanguageSelector::selector())
                ->getChildByName("container"));
        return holder->getChildByName(code);
    }
    // A row counts as checked when its "checkbox" child is visible, since the row has separate art
    // for the empty box.
    static bool checked(const rt::vector::DisplayObjectPtr& r) {
        return std::dynamic_pointer_cast<rt::vector::Container>(r)->getChildByName("checkbox")->visible();
    }
    // Presses and releases at one point, 10 units in from the row's top left corner. For "fr" in a
    // column at y 60, that is 70 below the top of the container.
    void tap(const rt::vector::DisplayObjectPtr& r) {
        rt::Rect b = r->getBounds(nullptr);
        engine->input().mouseDown(b.x + 10, b.y + 10);
        engine->input().mouseUp(b.x + 10, b.y + 10);
    }

    TempDir dir;
    rt::Runtime run{testsupport::virtualClock()};
    std::unique_ptr<rt::Engine> engine;
    rt::vector::StagePtr list;
    // The recorded events in the order they arrived. A test with several cases clears the list
    // before each one.
    std::vector<std::string> usage;
};

TEST_F(MobileLanguageSelectorTest, TheLivePathRecordsEnglishWithinTheCall) {
    // The stored value must have no effect: "ru" and "jp" also end as "en".
    for (const char* stored : {"", "ru", "jp"}) {
        SCOPED_TRACE(stored);
        usage.clear();
        DeviceSettingsManager::setSetting("lang", stored);
        int called = 0;
        MobileLanguageSelector::show([&] { ++called; });
        // No frame is run between show() and this check, so the callback must have been called
        // before show() returned.
        EXPECT_EQ(called, 1);
        EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "en");
        EXPECT_EQ(usage, std::vector<std::string>{"languageNonAuto en/en"});
        EXPECT_FALSE(MobileLanguageSelector::selector());  // no list is made
    }
}

TEST_F(MobileLanguageSelectorTest, TheRowsStandInAColumnOrAGrid) {
    struct Case {
        const char* name;
        double containerWidth;
        // Rows are 300 x 60. A container 500 wide holds one per line, giving y 0, 60 and 120. One
        // 650 wide holds two, so the third row wraps to x 0, y 60.
        std::vector<std::pair<double, double>> places;  // en, fr, de
    } cases[] = {
        {"narrower than two rows: a column", 500, {{0, 0}, {0, 60}, {0, 120}}},
        {"two rows wide: a grid", 650, {{0, 0}, {300, 0}, {0, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the previous case's selector off the stage, so that only the new list stands
        // there.
        list->removeChildren();
        // languages gives the rows and their order, while allowedLanguages says which of them can
        // be chosen. "de" is only in the first, so its row gets the badge.
        MobileLanguageSelector::allowedLanguages = {"en", "fr"};
        MobileLanguageSelector::languages = {"en", "fr", "de"};
        MobileLanguageSelector::buildList(selector(c.containerWidth), nullptr);
        const char* codes[] = {"en", "fr", "de"};
        for (size_t i = 0; i < 3; ++i) {
            auto r = row(codes[i]);
            ASSERT_TRUE(r) << codes[i];
            EXPECT_EQ(r->x(), c.places[i].first) << codes[i];
            EXPECT_EQ(r->y(), c.places[i].second) << codes[i];
        }
        // Only the current language's row is checked; the row not allowed says it comes soon.
        EXPECT_TRUE(checked(row("en")));
        EXPECT_FALSE(checked(row("fr")));
        auto badge = std::dynamic_pointer_cast<rt::vector::Container>(
            std::dynamic_pointer_cast<rt::vector::Container>(row("de"))->getChildByName("mcComingSoon"));
        EXPECT_TRUE(badge->visible());
        EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::TextField>(badge->getChildByName("txtComingSoon"))->text(),
                  "SOON");
        // A row that cannot be chosen hides its empty box too, so it shows the badge in place of a
        // choice.
        EXPECT_FALSE(
            std::dynamic_pointer_cast<rt::vector::Container>(row("de"))->getChildByName("checkboxUnselect")->visible());
        EXPECT_FALSE(
            std::dynamic_pointer_cast<rt::vector::Container>(row("en"))->getChildByName("mcComingSoon")->visible());
    }
}

TEST_F(MobileLanguageSelectorTest, APressSelectsAnAllowedRowAndTheChoiceIsTaken) {
    MobileLanguageSelector::allowedLanguages = {"en", "fr"};
    MobileLanguageSelector::languages = {"en", "fr", "de"};
    int called = 0;
    MobilePreloader::getInstance();
    MobileLanguageSelector::buildList(selector(500), [&] { ++called; });
    tap(row("fr"));
    EXPECT_EQ(MobileLanguageSelector::selectedLanguage(), "fr");
    EXPECT_TRUE(checked(row("fr")));
    EXPECT_FALSE(checked(row("en")));
    tap(row("de"));  // coming soon: takes no presses
    EXPECT_EQ(MobileLanguageSelector::selectedLanguage(), "fr");
    tap(row("fr"));  // the same row again changes nothing
    EXPECT_TRUE(checked(row("fr")));
    // Takes the selected language: the callback has run once, the list has left the stage and "fr"
    // is stored.
    MobileLanguageSelector::languageDefined();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(MobileLanguageSelector::selector());
    EXPECT_EQ(list->numChildren(), 0);
    EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "fr");
    // There is one event for the whole test despite three presses. Its selected part carries the
    // new choice, "fr".
    EXPECT_EQ(usage, std::vector<std::string>{"languageNonAuto /fr"});
}

}  // namespace
