#include <gtest/gtest.h>

#include "model/game/slots/SlotConfig.h"
#include "model/game/slots/configs/ConfigNineLines.h"
#include "support/CoreState.h"

namespace {

using File = SlotConfig::SlotFile;

class SlotConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        SlotConfig::init();
    }
};

TEST_F(SlotConfigTest, MachineFifteenAnswersForItsSharedCodes) {
    const SlotConfig* byId = SlotConfig::getConfigById(15);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId, SlotConfig::getConfigByCode("7Pay"));
    EXPECT_EQ(byId->code, "Wild5xMultiplier");
    EXPECT_EQ(byId->id, 15);
    EXPECT_EQ(SlotConfig::getConfigById(16), nullptr);
    EXPECT_EQ(SlotConfig::getConfigByCode("NoSuchMachine"), nullptr);
}

TEST_F(SlotConfigTest, EveryMachineHasItsValues) {
    struct Row {
        int id;
        const char* code;
        bool local;
        int intrigue;
        double bigWin;
    };
    const Row rows[] = {
        {1, "FiveTimesMultiplier", true, 15, 10}, {2, "SuperStars", true, 5, 7.5},
        {3, "IceDiamondsRespin", true, 100, 10},  {4, "NineLines", false, 20, 15},
        {5, "MegaWheel", false, 20, 10},          {6, "SevenFireRewind", true, 100, 10},
        {7, "FairyCherry2x", false, 100, 10},     {8, "ViroveRad", false, 100, 10},
        {9, "RuziDAzidiv", false, 100, 10},       {10, "TenTimesPay", false, 100, 10},
        {11, "Wild20xPay", false, 100, 10},       {12, "RezadavIdareriDivedi", false, 100, 10},
        {13, "WildRespin", false, 100, 10},       {14, "VavoziraDodevav", false, 25, 10},
        {15, "Wild5xMultiplier", false, 100, 10}, {17, "ZodiVovovez", false, 100, 10},
        {19, "3dOzire", false, 25, 10},           {25, "RudorAdidoz", false, 25, 10},
    };
    for (const auto& r : rows) {
        const SlotConfig* c = SlotConfig::getConfigById(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c, SlotConfig::getConfigByCode(r.code)) << r.id;
        EXPECT_EQ(c->loadLocally, r.local) << r.id;
        EXPECT_EQ(c->intrigue, r.intrigue) << r.id;
        EXPECT_EQ(c->bigWin, r.bigWin) << r.id;
        EXPECT_EQ(c->packVersion, 1) << r.id;
    }
    for (const char* code : {"SlidingTwinDiamond", "LunarFortune8x", "LibertySevens", "FrontierRush", "5xFiveTimesPat"})
        EXPECT_EQ(SlotConfig::getConfigByCode(code), SlotConfig::getConfigById(15)) << code;
}

TEST_F(SlotConfigTest, FileListsPerMachine) {
    EXPECT_EQ(SlotConfig::getConfigById(12)->binariesArray(),
              (std::vector<File>{{1, "SlotAnims/big_win.zip", ""},
                                 {1, "Slot12/slot_12.zip", ""},
                                 {2, "Slot12/Slot.xml", ""},
                                 {2, "Slot12/Symbols.xml", ""}}));
    auto five = SlotConfig::getConfigById(5)->binariesArray();
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five.back(), (File{2, "Slot5/Bonus.xml", ""}));
    auto images = SlotConfig::getConfigById(14)->imagesArray();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images.back(), (File{3, "Slot14/Bonus.png", "Bonus"}));
    EXPECT_EQ(SlotConfig::getConfigById(1)->imagesArray(),
              (std::vector<File>{{3, "Slot1/Slot.png", "Slot"}, {3, "Slot1/Symbols.png", "Symbols"}}));
}

TEST_F(SlotConfigTest, OneInstancePerMachineClassAndASecondInitChangesNothing) {
    EXPECT_EQ(&ConfigNineLines::getInstance(), &ConfigNineLines::getInstance());
    SlotConfig::init();
    EXPECT_EQ(SlotConfig::getConfigById(4), &ConfigNineLines::getInstance());
}

}  // namespace
