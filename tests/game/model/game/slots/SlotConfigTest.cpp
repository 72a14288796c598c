/*
 * Checks the slot machine configurations served by a registry through its three lookups: by id, by
 * code and by class name. The fixture resets the core state and initialises the registry before
 * each test. Lookup results are compared as pointers, so different keys must lead to the very same
 * object, not just to an equal one. The tests then compare the object's fields, and the file lists
 * it builds, with literal values.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/game/slots/SlotConfigRegistry.h"
#include "support/CoreState.h"

namespace {

using File = SlotConfig::SlotFile;

class SlotConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        SlotConfigRegistry::init();
    }
};

TEST_F(SlotConfigTest, MachineFifteenAnswersForItsSharedCodes) {
    const SlotConfig* byId = SlotConfigRegistry::getConfigById(15);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId, SlotConfigRegistry::getConfigByCode("7Pay"));
    // The object was also found under "7Pay", yet its own code differs, so a code that finds a
    // configuration need not equal its code field.
    EXPECT_EQ(byId->code, "Wild5xMultiplier");
    EXPECT_EQ(byId->id, 15);
    // Ids have gaps: 16 lies between the used ids 15 and 17 and must give null, not a neighbour.
    EXPECT_EQ(SlotConfigRegistry::getConfigById(16), nullptr);
    EXPECT_EQ(SlotConfigRegistry::getConfigByCode("NoSuchMachine"), nullptr);
}

TEST_F(SlotConfigTest, EveryMachineHasItsValues) {
    struct Row {
        int id;
        const char* code;
        bool local;
        int intrigue;
        double bigWin;
    };
    // Each row states its id because the ids are not contiguous: after 15 come 17, 19 and 25, so
    // an array index could not stand in for them.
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
        const SlotConfig* c = SlotConfigRegistry::getConfigById(r.id);
        // A null ends the test here, before the lines below dereference it. The streamed id tells
        // which row failed.
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c, SlotConfigRegistry::getConfigByCode(r.code)) << r.id;
        EXPECT_EQ(c->loadLocally, r.local) << r.id;
        EXPECT_EQ(c->intrigue, r.intrigue) << r.id;
        EXPECT_EQ(c->bigWin, r.bigWin) << r.id;
        EXPECT_EQ(c->packVersion, 1) << r.id;
    }
    // More codes that share machine 15. Its row above was already asserted non-null, so this
    // equality cannot be met by two failed lookups.
    for (const char* code : {"SlidingTwinDiamond", "LunarFortune8x", "LibertySevens", "FrontierRush", "5xFiveTimesPat"})
        EXPECT_EQ(SlotConfigRegistry::getConfigByCode(code), SlotConfigRegistry::getConfigById(15)) << code;
}

TEST_F(SlotConfigTest, FileListsPerMachine) {
    // Vector equality also checks order. The leading number is 1 for the zip files, 2 for the xml
    // files and 3 for the images, and only images fill the third field.
    EXPECT_EQ(SlotConfigRegistry::getConfigById(12)->binariesArray(),
              (std::vector<File>{{1, "SlotAnims/big_win.zip", ""},
                                 {1, "Slot12/slot_12.zip", ""},
                                 {2, "Slot12/Slot.xml", ""},
                                 {2, "Slot12/Symbols.xml", ""}}));
    auto five = SlotConfigRegistry::getConfigById(5)->binariesArray();
    // Four files common to the machines plus Bonus.xml make five. The size is asserted first
    // because back() on an empty vector is undefined.
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five.back(), (File{2, "Slot5/Bonus.xml", ""}));
    auto images = SlotConfigRegistry::getConfigById(14)->imagesArray();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images.back(), (File{3, "Slot14/Bonus.png", "Bonus"}));
    EXPECT_EQ(SlotConfigRegistry::getConfigById(1)->imagesArray(),
              (std::vector<File>{{3, "Slot1/Slot.png", "Slot"}, {3, "Slot1/Symbols.png", "Symbols"}}));
}

TEST_F(SlotConfigTest, OneInstancePerMachineClassAndASecondInitChangesNothing) {
    const SlotConfig* nineLines = SlotConfigRegistry::getConfigByClass("ConfigNineLines");
    EXPECT_EQ(SlotConfigRegistry::getConfigByClass("ConfigNineLines"), nineLines);
    // The fixture has already run init, so this is the second call. The pointer taken before it
    // must still be the one served for id 4, so a repeated init may not rebuild the objects.
    SlotConfigRegistry::init();
    EXPECT_EQ(SlotConfigRegistry::getConfigById(4), nineLines);
    EXPECT_EQ(SlotConfigRegistry::getConfigByClass("ConfigNoSuchMachine"), nullptr);
}

// What each machine class's configuration was.
TEST_F(SlotConfigTest, EachMachineClassKeepsItsConfiguration) {
    struct Expected {
        const char* className;
        const char* code;
        int id;
        bool local;
        int intrigue;
        double bigWin;
        // True for ids 5 and 14, which have one extra xml file and one extra image.
        bool bonusFiles;
    };
    // The class name is a column of its own because it can't always be derived from the code:
    // ConfigX3Heart carries "3dOzire".
    const Expected expected[] = {
        {"ConfigFiveTimesMultiplier", "FiveTimesMultiplier", 1, true, 15, 10, false},
        {"ConfigSuperStars", "SuperStars", 2, true, 5, 7.5, false},
        {"ConfigIceDiamondsRespin", "IceDiamondsRespin", 3, true, 100, 10, false},
        {"ConfigNineLines", "NineLines", 4, false, 20, 15, false},
        {"ConfigMegaWheel", "MegaWheel", 5, false, 20, 10, true},
        {"ConfigSevenFireRewind", "SevenFireRewind", 6, true, 100, 10, false},
        {"ConfigFairyCherry2x", "FairyCherry2x", 7, false, 100, 10, false},
        {"ConfigViroveRad", "ViroveRad", 8, false, 100, 10, false},
        {"ConfigRuziDAzidiv", "RuziDAzidiv", 9, false, 100, 10, false},
        {"ConfigTenTimesPay", "TenTimesPay", 10, false, 100, 10, false},
        {"ConfigWild20xPay", "Wild20xPay", 11, false, 100, 10, false},
        {"ConfigRezadavIdareriDivedi", "RezadavIdareriDivedi", 12, false, 100, 10, false},
        {"ConfigWildRespin", "WildRespin", 13, false, 100, 10, false},
        {"ConfigVavoziraDodevav", "VavoziraDodevav", 14, false, 25, 10, true},
        {"ConfigWild5xMultiplier", "Wild5xMultiplier", 15, false, 100, 10, false},
        {"ConfigZodiVovovez", "ZodiVovovez", 17, false, 100, 10, false},
        {"ConfigX3Heart", "3dOzire", 19, false, 25, 10, false},
        {"ConfigRudorAdidoz", "RudorAdidoz", 25, false, 25, 10, false},
    };
    for (const auto& e : expected) {
        // Adds the class name to every failure in this pass of the loop, so the checks below need
        // no message of their own.
        SCOPED_TRACE(e.className);
        const SlotConfig* c = SlotConfigRegistry::getConfigByClass(e.className);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->code, e.code);
        EXPECT_EQ(c->id, e.id);
        EXPECT_EQ(SlotConfigRegistry::getConfigByCode(e.code), c);
        EXPECT_EQ(SlotConfigRegistry::getConfigById(e.id), c);
        EXPECT_EQ(c->loadLocally, e.local);
        EXPECT_EQ(c->intrigue, e.intrigue);
        EXPECT_EQ(c->bigWin, e.bigWin);
        EXPECT_EQ(c->packVersion, 1);
        // Both must be empty yet keep their kind, one an array and the other an object; a null
        // value would fail.
        EXPECT_TRUE(c->classes.isArray() && c->classes.size() == 0);
        EXPECT_TRUE(c->settings.isObject() && c->settings.size() == 0);
        // Paths follow from the id alone: 12 gives "Slot12/" and then "Slot12/slot_12.zip".
        const std::string folder = "Slot" + std::to_string(e.id) + "/";
        std::vector<File> binaries = {{1, "SlotAnims/big_win.zip", ""},
                                      {1, folder + "slot_" + std::to_string(e.id) + ".zip", ""},
                                      {2, folder + "Slot.xml", ""},
                                      {2, folder + "Symbols.xml", ""}};
        std::vector<File> images = {{3, folder + "Slot.png", "Slot"}, {3, folder + "Symbols.png", "Symbols"}};
        if (e.bonusFiles) {
            // Appended last because the comparison depends on order; machine 5 thus ends with five
            // binaries and three images.
            binaries.push_back({2, folder + "Bonus.xml", ""});
            images.push_back({3, folder + "Bonus.png", "Bonus"});
        }
        EXPECT_EQ(c->binariesArray(), binaries);
        EXPECT_EQ(c->imagesArray(), images);
    }
}

}  // namespace
