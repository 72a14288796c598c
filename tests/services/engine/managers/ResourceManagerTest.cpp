/*
 * Checks how ResourceManager turns a library, a symbol name and a skin into candidate class names,
 * picks the first one found in ClassRegistry, and then makes, prepares and places an instance. The
 * registry and the static state are shared by the whole process, so the fixture clears both before
 * and after a test, and a test registers just the symbols it needs. The language is read from
 * Settings, so a test that depends on it sets it before the lookup.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/managers/ResourceManager.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/Sprite.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

using rt::library::ClassRegistry;

namespace {

// The size comes from the drawn rectangle alone, so the fitting test can read a scaled width and
// height back from the sprite.
rt::vector::SpritePtr box(double w, double h) {
    auto s = std::make_shared<rt::vector::Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        ClassRegistry::reset();
        Debug::setEcho(false);
        Settings::setSetting("MODE", "PRODUCTION");
    }
    void TearDown() override {
        ClassRegistry::reset();
        rt::StaticState::resetAll();
    }
    // The factory copies the sizes, since it runs after this call has returned; it draws a new box
    // each time it is asked for an instance.
    static void symbol(const std::string& name, double w = 10, double h = 10) {
        ClassRegistry::add(name, [w, h] { return box(w, h); });
    }
    // Turns a failed lookup into the text "none", so hits and misses can be compared in one table.
    static std::string found(const std::string& library, const std::string& name, const std::string& skin = "") {
        auto cls = ResourceManager::getSkinnedClassReference(library, name, skin);
        return cls ? cls->name() : "none";
    }

    rt::Runtime run{testsupport::virtualClock()};
};

// The list is three groups of three: library, name and skin; library and name; name alone. Within
// a group the name comes as given, then without its language suffix, then with "_en" in its place.
// Index 4 is therefore the library name without the suffix, and index 5 the one with "_en".
TEST_F(ResourceManagerTest, CandidatesRunFromSkinnedToBareNames) {
    Settings::setSetting("LANGUAGE", "de");
    EXPECT_EQ(ResourceManager::candidateNames("Dialogs", "btn_de", "vip"),
              (std::vector<std::string>{"Dialogs_btn_de_vip", "Dialogs_btn_vip", "Dialogs_btn_en_vip", "Dialogs_btn_de",
                                        "Dialogs_btn", "Dialogs_btn_en", "btn_de", "btn", "btn_en"}));
    // Without a skin the first three end in "_".
    EXPECT_EQ(ResourceManager::candidateNames("Popup", "icon")[0], "Popup_icon_");
    // The first "_de" counts, even as the start of an earlier word.
    EXPECT_EQ(ResourceManager::candidateNames("Popup", "mc_delivery_de")[4], "Popup_mclivery_de");
    // "mc_delivery_de" loses the "_de" at its third character, leaving "mc" + "livery_de";
    // replacing it instead gives "mc" + "_en" + "livery_de".
    EXPECT_EQ(ResourceManager::candidateNames("Popup", "mc_delivery_de")[5], "Popup_mc_enlivery_de");
    // In English the "with en" names are the plain ones and "without" drops the first "_en".
    Settings::setSetting("LANGUAGE", "");
    EXPECT_EQ(ResourceManager::candidateNames("Popup", "title_en")[4], "Popup_title");
    EXPECT_EQ(ResourceManager::candidateNames("Popup", "title_en")[5], "Popup_title_en");
}

TEST_F(ResourceManagerTest, TheFirstRegisteredCandidateWins) {
    Settings::setSetting("LANGUAGE", "de");
    struct Case {
        std::vector<std::string> registered;
        const char* skin;
        const char* expected;
    };
    // Where a row registers two names, the expected one stands earlier in the candidate order. The
    // last row shows that a name under another library's prefix is not matched.
    for (const Case& c : {Case{{"Dialogs_btn_de_vip", "Dialogs_btn_de"}, "vip", "Dialogs_btn_de_vip"},
                          Case{{"Dialogs_btn_vip", "Dialogs_btn_de"}, "vip", "Dialogs_btn_vip"},
                          Case{{"Dialogs_btn_en_vip", "Dialogs_btn_de"}, "vip", "Dialogs_btn_en_vip"},
                          Case{{"Dialogs_btn_de", "Dialogs_btn"}, "vip", "Dialogs_btn_de"},
                          Case{{"Dialogs_btn", "Dialogs_btn_en"}, "", "Dialogs_btn"},
                          Case{{"Dialogs_btn_en", "btn_de"}, "", "Dialogs_btn_en"},
                          Case{{"btn_de", "btn"}, "", "btn_de"}, Case{{"btn", "btn_en"}, "vip", "btn"},
                          Case{{"btn_en"}, "vip", "btn_en"}, Case{{"Other_btn_de"}, "", "none"}}) {
        // Without this the first row's "Dialogs_btn_de_vip" would stay registered and win the
        // second row as well.
        ClassRegistry::reset();
        for (const auto& name : c.registered) symbol(name);
        EXPECT_EQ(found("Dialogs", "btn_de", c.skin), c.expected) << c.expected;
    }
}

TEST_F(ResourceManagerTest, AMissingSymbolIsReportedOnlyWhenAsked) {
    // The last argument turns reporting off: the result is still null, but nothing is queued. Left
    // at its default, as below, the same miss queues one entry.
    EXPECT_EQ(ResourceManager::getInstance().getSourceByClass("none", "Dialogs", "", false, false), nullptr);
    EXPECT_TRUE(Exception::QUEUE().empty());
    EXPECT_EQ(ResourceManager::getInstance().getSourceByClass("none", "Dialogs"), nullptr);
    ASSERT_EQ(Exception::QUEUE().size(), 1u);
    EXPECT_EQ(Exception::QUEUE().front()["type"].toString(), "general");
    // "none" has no language suffix to drop or replace, so the three names of a group are equal.
    // Duplicates stay in the list, and the report always shows nine names.
    EXPECT_EQ(Exception::QUEUE().front()["definition"].toString(),
              "ResourceManager::getSourceByClass - class not found Dialogs_none_|Dialogs_none_|Dialogs_none_|"
              "Dialogs_none|Dialogs_none|Dialogs_none|none|none|none");
    auto parent = box(10, 10);
    // A miss returns false and leaves the parent as it was.
    EXPECT_FALSE(ResourceManager::getInstance().AddSourceByClass(parent, "Dialogs", "none"));
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(ResourceManagerTest, OnlyGetInstanceMakesTheManager) {
    EXPECT_THROW(ResourceManager(false), std::logic_error);
    EXPECT_EQ(&ResourceManager::getInstance(), &ResourceManager::getInstance());
}

TEST_F(ResourceManagerTest, InstancesAreLocalizedAndPrepared) {
    std::vector<std::string> localized;
    // The hook is given the requested library and name joined by "_", not the class that was
    // found: "Dialogs_frame" with skin "vip", though the registered symbol is "Dialogs_frame_vip".
    ResourceManager::localizeContainer = [&](const rt::vector::DisplayObjectPtr&, const std::string& describe,
                                             const std::string& skin) { localized.push_back(describe + "/" + skin); };
    symbol("Dialogs_frame_vip");
    auto image = std::make_shared<rt::vector::BitmapData>(4, 4);
    // This symbol yields bitmap data and no display object, yet the request below must still
    // return something that can be displayed, a Bitmap.
    ClassRegistry::add("Dialogs_icon", std::make_shared<rt::library::SymbolClass>(
                                           "Dialogs_icon",
                                           [image] {
                                               return rt::library::Instance{nullptr, image};
                                           },
                                           true));

    auto frame = ResourceManager::getInstance().getSourceByClass("frame", "Dialogs", "vip", true);
    auto container = std::dynamic_pointer_cast<rt::vector::Sprite>(frame);
    ASSERT_TRUE(container);
    EXPECT_FALSE(container->mouseEnabled());
    EXPECT_FALSE(container->mouseChildren());
    EXPECT_TRUE(container->cacheAsBitmap());

    auto icon = std::dynamic_pointer_cast<rt::vector::Bitmap>(
        ResourceManager::getInstance().getSourceByClass("icon", "Dialogs"));
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->smoothing());
    // Both kinds of instance pass through the hook, once each and in the order they were
    // requested.
    EXPECT_EQ(localized, (std::vector<std::string>{"Dialogs_frame/vip", "Dialogs_icon/"}));
}

TEST_F(ResourceManagerTest, AddedSymbolsAreFittedAndCentred) {
    symbol("Dialogs_badge", 50, 50);
    struct Case {
        bool fit, centre;
        double w, h, x, y;
    };
    // The parent measures 200 by 100 and the symbol 50 by 50. Fitting takes the smaller ratio,
    // min(4, 2) = 2, giving 100 by 100; centring then gives x = (200 - 100) / 2 = 50 and y = 0.
    // Unfitted, the offsets are (200 - 50) / 2 = 75 and (100 - 50) / 2 = 25.
    for (const Case& c : {Case{true, true, 100, 100, 50, 0}, Case{true, false, 100, 100, 0, 0},
                          Case{false, true, 50, 50, 75, 25}, Case{false, false, 50, 50, 0, 0}}) {
        auto parent = box(200, 100);
        // This child lies inside the parent's rectangle, so it does not change the size used for
        // fitting. It also shows that the new symbol goes on top, at index 1.
        parent->addChild(box(5, 5));
        ASSERT_TRUE(ResourceManager::getInstance().AddSourceByClass(parent, "Dialogs", "badge", "", c.fit, c.centre));
        ASSERT_EQ(parent->numChildren(), 2);
        auto added = parent->getChildAt(1);
        EXPECT_DOUBLE_EQ(added->width(), c.w);
        EXPECT_DOUBLE_EQ(added->height(), c.h);
        EXPECT_DOUBLE_EQ(added->x(), c.x) << c.fit << c.centre;
        EXPECT_DOUBLE_EQ(added->y(), c.y);
        // Containers added this way keep their mouse input.
        EXPECT_TRUE(std::dynamic_pointer_cast<rt::vector::Sprite>(added)->mouseChildren());
    }
}

}  // namespace
