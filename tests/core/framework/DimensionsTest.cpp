/*
 * Checks how screen sizes are captured from a stage and turned to suit an aspect rule, and how a
 * class registry resolves, deduplicates and drops its entries. The size tests capture a stage
 * first and apply a rule afterwards; later resizes of that stage show through. The registry tests
 * mix class handles, names and nested lists, which lead to the same entries.
 */
#include <gtest/gtest.h>

#include "framework/ApplicationDimensions.h"
#include "framework/LibraryClasses.h"
#include "rt/engine/RuntimeStage.h"

namespace {

TEST(ApplicationDimensions, TheAspectRuleSwapsSizesThatContradictIt) {
    struct Case {
        const char* name;
        unsigned rule;
        int fullW, fullH, w, h;
        uint32_t expFullW, expFullH, expW, expH;
    };
    // The full-screen pair decides and the stage pair follows. A square screen counts as
    // contradicting both rules, so even under LANDSCAPE a 1000 x 900 stage becomes 900 x 1000.
    const Case cases[] = {
        {"landscape on an upright phone", ApplicationDimensions::LANDSCAPE, 720, 1280, 720, 1280, 1280, 720, 1280, 720},
        {"portrait on an upright phone", ApplicationDimensions::PORTRAIT, 720, 1280, 720, 1280, 720, 1280, 720, 1280},
        {"landscape on a square screen", ApplicationDimensions::LANDSCAPE, 1000, 1000, 1000, 900, 1000, 1000, 900,
         1000},
        {"portrait on a square screen", ApplicationDimensions::PORTRAIT, 1000, 1000, 1000, 900, 1000, 1000, 900, 1000},
        {"any keeps the runtime's values", ApplicationDimensions::ANY, 720, 1280, 720, 1280, 720, 1280, 720, 1280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage takes its own size before the full-screen size, the reverse of the order in
        // Case.
        rt::RuntimeStage stage(c.w, c.h, c.fullW, c.fullH);
        ApplicationDimensions d;
        d.capture(&stage).switchAspectRatio(c.rule);
        EXPECT_EQ(d.fullScreenWidth(), c.expFullW);
        EXPECT_EQ(d.fullScreenHeight(), c.expFullH);
        EXPECT_EQ(d.stageWidth(), c.expW);
        EXPECT_EQ(d.stageHeight(), c.expH);
    }
}

TEST(ApplicationDimensions, ReadsZeroBeforeACaptureAndFollowsResizes) {
    ApplicationDimensions d;
    EXPECT_EQ(d.stageWidth() + d.stageHeight() + d.fullScreenWidth() + d.fullScreenHeight(), 0u);
    rt::RuntimeStage stage(1280, 720, 1280, 720);
    d.capture(&stage).rulesLandscape();
    // The resize comes after the capture, yet the new size is read without capturing again.
    stage.setSize(1000, 600);
    EXPECT_EQ(d.stageWidth(), 1000u);
    EXPECT_EQ(d.stageHeight(), 600u);
    d.switchAspectRatio(3);  // ignored
    EXPECT_EQ(d.aspect(), ApplicationDimensions::LANDSCAPE);
}

TEST(LibraryClasses, RegistersByQualifiedNameAndDrops) {
    LibraryClasses reg;
    auto kassa = LibraryClass::define("view.popups.common.kassa::Kassa");
    auto variant = LibraryClass::define("view.popups.common.kassa::KassaTandrimo");
    reg.push(kassa);
    reg.push(kassa);
    EXPECT_EQ(reg.size(), 1u);
    // Lists may be nested and may hold names as well as handles. The inner name is already
    // registered, so only the variant is added and the size becomes 2.
    reg.push(LibraryClasses::Items{variant, LibraryClasses::Items{"view.popups.common.kassa::Kassa"}});
    EXPECT_EQ(reg.size(), 2u);
    EXPECT_EQ(reg.getClassByName("view.popups.common.kassa::KassaTandrimo"), variant);
    EXPECT_EQ(reg.getClassByName("Popup_mcFlagHolder"), nullptr);
    reg.drop("Popup_mcFlagHolder");  // not registered: nothing changes
    EXPECT_EQ(reg.size(), 2u);
    reg.drop(variant);
    EXPECT_EQ(reg.getClassByName("view.popups.common.kassa::KassaTandrimo"), nullptr);
    // Looking up or dropping an unknown name is quiet, but pushing one throws.
    EXPECT_THROW(reg.push("no.such::Class"), std::invalid_argument);
}

}  // namespace
