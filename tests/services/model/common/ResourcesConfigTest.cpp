/*
 * Pins the contents of the static tables in ResourcesConfig and the registrations found once a
 * config has been constructed. Some tests walk whole tables for counts, order and defaults; others
 * compare chosen rows with literal values, so a deliberate change to such a row has to be made
 * here as well. Text styles come from two separate sources: getFontStyle hands out filter objects,
 * while fontStyles holds plain descriptions. Class and blend mode registrations are global, so the
 * fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "Font_BigNoodleTitling.h"
#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/managers/FontManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandler.h"
#include "model/common/ResourcesConfig.h"
#include "rt/core/StaticState.h"
#include "rt/filter/DropShadowFilter.h"
#include "rt/filter/FilterChain.h"
#include "rt/library/ClassRegistry.h"
#include "rt/render/BlendMode.h"
#include "rt/vector/BitmapData.h"
#include "support/CoreState.h"

namespace {

class ResourcesConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        rt::library::ClassRegistry::reset();
        rt::BlendMode::reset();
        Debug::setEcho(false);
    }
    // Repeats the registry resets so that classes and blend modes registered by one test cannot
    // satisfy a lookup in a later test of the same process.
    void TearDown() override {
        rt::library::ClassRegistry::reset();
        rt::BlendMode::reset();
        rt::StaticState::resetAll();
    }
    // Finds a row by key for the spot checks. A missing key records a failure naming it and yields
    // one shared empty record, so the caller goes on comparing instead of dereferencing end(). The
    // iterator is compared with the end() of another call, which is valid only because
    // dialogsParameters() refers to the same map each time.
    static const UIParameters& row(const std::string& key) {
        static UIParameters none;
        auto it = ResourcesConfig::dialogsParameters().find(key);
        EXPECT_NE(it, ResourcesConfig::dialogsParameters().end()) << key;
        return it == ResourcesConfig::dialogsParameters().end() ? none : *it->second;
    }
};

// The counts per layer add up to the table size: 1 + 1 + 37 + 4 + 137 + 12 + 10 = 202. Adding a
// row therefore means changing both the total and the count of its layer.
TEST_F(ResourcesConfigTest, EveryLayerHoldsItsRows) {
    const auto& table = ResourcesConfig::dialogsParameters();
    EXPECT_EQ(table.size(), 202u);
    std::map<std::string, int> perLayer;
    // Keyed by layer and index together, since the same index can occur in different layers and
    // must be counted apart.
    std::map<std::pair<std::string, int>, int> perIndex;
    for (const auto& [key, p] : table) {
        ++perLayer[p->scene];
        ++perIndex[{p->scene, p->index}];
        // What no row sets keeps the record's default.
        EXPECT_EQ(p->offsetX, 0) << key;
        EXPECT_EQ(p->offsetY, 0) << key;
        EXPECT_FALSE(p->fitInScreen) << key;
        EXPECT_EQ(p->scaleVertical, 1) << key;
        EXPECT_EQ(p->scaleSmallVertical, 1) << key;
        // Rows are centred on both axes or on neither. The spot checks below rely on this and
        // compare centeredX alone.
        EXPECT_EQ(p->centeredX, p->centeredY) << key;
        EXPECT_EQ(key.find("Vertical"), std::string::npos) << key;
    }
    // Comparing the whole map also catches a row under a misspelt or new layer name, which would
    // appear as an extra entry.
    EXPECT_EQ(perLayer, (std::map<std::string, int>{{"UNDERLAYING", 1},
                                                    {"BACKGROUND", 1},
                                                    {"PRIMARY", 37},
                                                    {"PRIMARY_OVER", 4},
                                                    {"POPUPS", 137},
                                                    {"POPUPS_OVER", 12},
                                                    {"OVERALL", 10}}));
    // An index is not unique within its layer: six rows share 104 and eight share 109. A pair
    // without rows would be inserted by the subscript with the value 0 and fail here.
    EXPECT_EQ((perIndex[{"POPUPS", 104}]), 6);
    EXPECT_EQ((perIndex[{"POPUPS", 109}]), 8);
}

// Compares doubles exactly, so a row must hold the same value as the literal here; a computed
// scale that is merely close to 0.85 would fail.
TEST_F(ResourcesConfigTest, PlacementRowsSpotChecked) {
    struct Case {
        const char* key;
        const char* scene;
        int index;
        // A size of 0 can stand on one axis alone: GameContainer is 1138 by 0 and still centred.
        double width, height;
        bool centred;
        double scale, scaleSmall;
        // The two flags are independent, and the cases cover all four combinations: BackgroundEars
        // has both, GamePreloader only persistent, GameContainer only useOffset and Tutorial
        // neither.
        bool persistent, useOffset;
    };
    for (const Case& c : {
             Case{"BackgroundEars", "UNDERLAYING", 0, 0, 0, false, 1, 1, true, true},
             Case{"GameContainer", "PRIMARY", 10, 1138, 0, true, 1, 1, false, true},
             Case{"PullTabEgypt", "PRIMARY", 17, 780, 518, true, 0.85, 0.95, false, true},
             Case{"StatusBarTouch169", "PRIMARY", 12, 0, 0, false, 1, 1, true, true},
             Case{"SwipeTooltip169", "PRIMARY_OVER", 1, 854, 640, true, 1, 1, false, true},
             Case{"Tutorial", "PRIMARY_OVER", 2, 800, 600, true, 1, 1, false, false},
             Case{"Kassa", "POPUPS", 13, 800, 600, true, 0.7, 1, false, true},
             Case{"RewardsDialog", "POPUPS", 44, 800, 600, true, 1, 1.4, false, true},
             Case{"HumpDaySalePromo", "POPUPS", 21, 800, 600, true, 0.9, 1, false, true},
             Case{"ExclusiveStarterPackPromo", "POPUPS", 113, 686, 452, true, 0.9, 1.25, false, true},
             Case{"GiftRequestInviteDialog", "POPUPS", 133, 0, 0, true, 1, 1, true, true},
             Case{"VideoSpotsPromo", "POPUPS", 144, 0, 0, false, 1, 1, false, true},
             Case{"OutOfCreditsPromo", "POPUPS", 109, 685, 452, true, 0.9, 1.3, false, true},
             Case{"PullTabForestRewards", "POPUPS", 1, 780, 518, true, 0.85, 0.95, false, true},
             Case{"UserInfoPopup", "POPUPS_OVER", 2, 800, 0, false, 1, 1, false, true},
             Case{"BuyFailedDialog", "POPUPS_OVER", 9, 0, 0, true, 0.7, 1, false, true},
             Case{"GamePreloader", "OVERALL", 1, 800, 600, true, 1, 1, true, false},
             Case{"Message", "OVERALL", 9, 0, 0, true, 1, 1, true, true},
             Case{"FullScreenBackground", "OVERALL", 100, 800, 600, true, 1, 1, false, false},
         }) {
        const UIParameters& p = row(c.key);
        EXPECT_EQ(p.scene, c.scene) << c.key;
        EXPECT_EQ(p.index, c.index) << c.key;
        EXPECT_EQ(p.width, c.width) << c.key;
        EXPECT_EQ(p.height, c.height) << c.key;
        EXPECT_EQ(p.centeredX, c.centred) << c.key;
        EXPECT_EQ(p.scale, c.scale) << c.key;
        EXPECT_EQ(p.scaleSmall, c.scaleSmall) << c.key;
        EXPECT_EQ(p.persistent, c.persistent) << c.key;
        EXPECT_EQ(p.useOffset, c.useOffset) << c.key;
    }
    // The records are handed out, not copied.
    EXPECT_EQ(ResourcesConfig::dialogsParameters().at("Kassa"), ResourcesConfig::dialogsParameters().at("Kassa"));
    EXPECT_EQ(ResourcesConfig::DEFAULT_RESOURCE(), "Dialogs");
}

// getParameter answers for a row's extra values and for its ordinary fields alike: genderBgYFrom
// is an extra, while scene is a field that spot checks read directly. An unknown name gives null
// instead of failing, so a misspelt name goes unnoticed unless the caller checks.
TEST_F(ResourcesConfigTest, CustomValuesAreReadThroughTheRecord) {
    const UIParameters& edit = row("ProfileEditDialog");
    EXPECT_EQ(edit.getParameter("genderBgYFrom").toNumber(), -82);
    EXPECT_EQ(edit.getParameter("femaleY").toNumber(), 53);
    EXPECT_EQ(row("GiftRequestInviteDialog").getParameter("FRIEND_PLACE_WIDTH").toNumber(), 465);
    EXPECT_EQ(row("UnlimitedBoostersPromo").getParameter("scaleSmallRoom").toNumber(), 1.26);
    // Colours are read as plain numbers: 0x696FAC arrives as 6909868.
    EXPECT_EQ(row("Profile").getParameter("activeTabTextColor").toNumber(), 0x696FAC);
    EXPECT_EQ(edit.getParameter("scene").toString(), "POPUPS");
    EXPECT_TRUE(edit.getParameter("nothing").isNull());
    // A row without extras still has a custom object that can be asked for its keys; it is just
    // empty.
    EXPECT_TRUE(row("Kassa").custom.keys().empty());
}

// The names are gathered in list order and compared as a vector, so swapping two packs fails even
// when the set stays the same. That final comparison also catches an empty list, for which the
// loop would check nothing.
TEST_F(ResourcesConfigTest, StartPacksComeLocallyInOrder) {
    std::vector<std::string> names;
    for (const auto& pack : ResourcesConfig::resourcesForLoading()) {
        names.push_back(pack.name);
        EXPECT_EQ(pack.type, "pack") << pack.name;
        EXPECT_EQ(pack.version, 1) << pack.name;
        EXPECT_TRUE(pack.loadLocally) << pack.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BuyDoneDialogSB", "SlotAnims", "Background", "Lobby", "ControlsPanel",
                                               "Statusbar", "Tournament", "avatars", "Paytable", "Wheel",
                                               "tournament_avatars"}));
}

TEST_F(ResourcesConfigTest, ConstructionRegistersClassesFontsAndTheOverlayBlend) {
    // The object is kept only for the effects of constructing it; everything below is read through
    // static accessors and global registries.
    ResourcesConfig config;
    const auto& classes = ResourcesConfig::registeredClasses();
    // Stops the test on a wrong size, because front(), element 5 and back() are read next.
    ASSERT_EQ(classes.size(), 26u);
    EXPECT_EQ(classes.front().qualifiedName, "Dialogs_PhotoHolderSprite");
    EXPECT_EQ(classes[5].qualifiedName, "view.popups.common.kassa::KassaTandrimo");
    EXPECT_EQ(classes.back().qualifiedName, "Promos_banner_FanPage");
    for (const auto& cls : classes)
        EXPECT_TRUE(Framework::libraryClasses().getClassByName(cls.qualifiedName)) << cls.qualifiedName;
    EXPECT_TRUE(Framework::libraryClasses().getClassByName("controller.game.slots.server::ServerEmulator"));

    // The compiled-in symbols are found like loaded ones.
    EXPECT_TRUE(ResourceManager::getSkinnedClassReference("Dialogs", "PhotoHolderSprite"));
    // A picture loaded into the photo frame, scaled to a holder twice its size, fills the holder only.
    auto frame = std::dynamic_pointer_cast<rt::vector::Container>(
        ResourceManager::getInstance().getSourceByClass("PhotoHolderSprite", "Dialogs"));
    // The cast gives null when the symbol is missing or is not a container. The two lookups above
    // take their arguments in opposite order: skin first for the class reference, class first for
    // the source.
    ASSERT_TRUE(frame);
    // The expected 190 below is 1.9 times 100, so the picture must be 100 wide in the frame's own
    // coordinates, whatever its pixel size.
    frame->setScale(1.9);
    // The using-declarations make addImageToContainer callable from the test and take over the
    // base constructors, so a picture can be placed directly without loading a file.
    struct Placing : ImageSourceHandler {
        using ImageSourceHandler::addImageToContainer;
        using ImageSourceHandler::ImageSourceHandler;
    } photo("avatars/a.png", "avatars/a.png", frame, true, false, false);
    // At 256 pixels the picture is larger than the holder and has to shrink by 100 / 256, about
    // 0.39, to give the width checked below.
    photo.addImageToContainer(std::make_shared<rt::vector::BitmapData>(256, 256));
    auto source = frame->getChildByName("source");
    ASSERT_TRUE(source);
    EXPECT_NEAR(source->width() * frame->scaleX(), 190, 1e-6);
    for (const char* banner : {"banner_LikeUs", "banner_Vip", "banner_RateUs", "banner_FanPage"})
        EXPECT_TRUE(ResourceManager::getInstance().getSourceByClass(banner, "Promos")) << banner;

    // A variant registered before its module defines it gets its maker then.
    auto variant = Framework::libraryClasses().getClassByName("view.popups.common.kassa::KassaTandrimo");
    // The class entry exists before it can make anything, so code that finds a class by name must
    // also check create before calling it.
    EXPECT_FALSE(variant->create);
    LibraryClass::define("view.popups.common.kassa::KassaTandrimo", [] { return std::make_shared<int>(7); });
    // The entry fetched before define() now has a maker, so define() fills the existing entry in
    // place and pointers already held see the change.
    ASSERT_TRUE(variant->create);
    EXPECT_EQ(*std::static_pointer_cast<int>(variant->create()), 7);

    EXPECT_TRUE(FontManager::isFontRegistered(Font_BigNoodleTitling::ALIAS));
    ASSERT_TRUE(rt::BlendMode::isRegistered("overlay"));
    EXPECT_EQ(rt::BlendMode::factors("overlay"),
              (rt::BlendFactors{rt::BlendFactor::DstColor, rt::BlendFactor::DstAlpha}));
}

// A style is either a bare DropShadowFilter, as for shadow, or a FilterChain around one, so
// callers cannot assume one concrete type. Angles are stored in radians: 120 degrees becomes about
// 2.094. The inequality compares pointers, which means two calls must give two objects.
TEST_F(ResourcesConfigTest, GpuTextStylesAreNewFiltersEveryCall) {
    auto shadow = std::dynamic_pointer_cast<rt::DropShadowFilter>(ResourcesConfig::getFontStyle("shadow"));
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->distance(), 2);
    EXPECT_NEAR(shadow->angle(), 120 * M_PI / 180, 1e-12);
    EXPECT_EQ(shadow->alpha(), 0.8);
    EXPECT_EQ(shadow->blur(), 0.2);
    EXPECT_EQ(shadow->resolution(), 0.5);
    EXPECT_NE(ResourcesConfig::getFontStyle("shadow"), ResourcesConfig::getFontStyle("shadow"));

    struct Case {
        const char* key;
        double distance, degrees, alpha;
    };
    for (const Case& c : {Case{"vezeve_glow_shadow", 2, 60, 0.3}, Case{"red_glow", 3, 120, 0.2}}) {
        auto chain = std::dynamic_pointer_cast<rt::FilterChain>(ResourcesConfig::getFontStyle(c.key));
        ASSERT_TRUE(chain) << c.key;
        ASSERT_EQ(chain->numFilters(), 1) << c.key;
        auto inner = std::dynamic_pointer_cast<rt::DropShadowFilter>(chain->filters()[0]);
        ASSERT_TRUE(inner) << c.key;
        EXPECT_EQ(inner->distance(), c.distance) << c.key;
        EXPECT_NEAR(inner->angle(), c.degrees * M_PI / 180, 1e-12) << c.key;
        EXPECT_EQ(inner->alpha(), c.alpha) << c.key;
        EXPECT_EQ(inner->blur(), 0.3) << c.key;
        EXPECT_EQ(inner->color(), 0u) << c.key;
    }
    // A key can have no GPU filter at all; the answer is then null, which callers must expect.
    EXPECT_EQ(ResourcesConfig::getFontStyle("glow_135EAA_4"), nullptr);
    EXPECT_EQ(ResourcesConfig::getFontStyle(""), nullptr);
}

// These descriptions are separate from the GPU filters and need not agree with them:
// vezeve_glow_shadow has two entries here but one filter in its chain, and the red_glow shadow has
// alpha 0.24 here against 0.2 there.
TEST_F(ResourcesConfigTest, DisplayListStylesSpotChecked) {
    const rt::Value& styles = ResourcesConfig::fontStyles();
    EXPECT_EQ(styles.keys().size(), 72u);
    EXPECT_EQ(styles["none"].size(), 0u);
    EXPECT_EQ(styles["special_offer"].size(), 0u);
    ASSERT_EQ(styles["vezeve_glow_shadow"].size(), 2u);
    EXPECT_EQ(styles["vezeve_glow_shadow"][0]["type"].toString(), "bevel");
    EXPECT_EQ(styles["vezeve_glow_shadow"][1]["type"].toString(), "dropShadow");
    EXPECT_EQ(styles["red_glow"][1]["alpha"].toNumber(), 0.24);
    struct Case {
        const char* key;
        uint32_t color;
        double blur, strength;
    };
    // A key is only a name and its digits do not set the values: glow_5E0C84_5 has colour
    // 0x87460C, and glow_9A5921_4 has blur 2. The space inside one key is part of it and is needed
    // for the lookup.
    for (const Case& c : {Case{"glow_5E0C84_5", 0x87460C, 5, 5}, Case{"glow_2D3 67F_3", 0x2D367F, 3, 5},
                          Case{"glow_9A5921_4", 0x9A5921, 2, 1}, Case{"glow_d45d05", 0xD45D05, 3, 2},
                          Case{"glow_FFFFFF_6", 0xFFFFFF, 4, 10}, Case{"glow_87460C_5", 0x87460C, 5, 10},
                          Case{"road_point_blue", 0x0B2EAD, 4, 3}}) {
        const rt::Value glow = styles[c.key][0];
        ASSERT_EQ(styles[c.key].size(), 1u) << c.key;
        EXPECT_EQ(glow["type"].toString(), "glow") << c.key;
        EXPECT_EQ(glow["color"].toUint(), c.color) << c.key;
        EXPECT_EQ(glow["blurX"].toNumber(), c.blur) << c.key;
        EXPECT_EQ(glow["strength"].toNumber(), c.strength) << c.key;
        EXPECT_EQ(glow["quality"].toNumber(), 3) << c.key;
    }
}

TEST_F(ResourcesConfigTest, TheDefaultAvatarsAreRealPictures) {
    auto male = ResourcesConfig::avaMale(), female = ResourcesConfig::avaFemale();
    ASSERT_TRUE(male && female);
    EXPECT_EQ(male->width(), 64);
    EXPECT_EQ(female->height(), 64);
    EXPECT_NE(male, female);
    // Unlike the text filters, an avatar is one shared picture: repeated calls return the same
    // object, so changing its pixels would show wherever it is used.
    EXPECT_EQ(male, ResourcesConfig::avaMale());
}

}  // namespace
