// The framework's boosters and spotters pages over fixture artwork with the
// pages' children (the product has none): booster kinds without an item clip,
// the spotters' level lock, no spotter items, the buy buttons and the counts
// refreshed before and after the page exists.

#include "engine/display/DialogArt.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/utils/StringUtils.h"
#include "model/common/CommonVariables.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/profile/ProfileLinks.h"
#include "view/popups/common/profile/ProfilePageBoosters.h"
#include "view/popups/common/profile/ProfilePageSpotters.h"
#include "view/popups/profile/ProfileFixture.h"

namespace {
using rt::vector::DisplayObjectPtr;

// Builds a named sprite with a filled 60 by 30 rectangle. The fill gives the node real bounds,
// which a tap needs, since a sprite with no drawing and no children has none. The kids are added
// in the given order, so a later one lies over an earlier one.
DisplayObjectPtr node(const std::string& name, std::vector<DisplayObjectPtr> kids = {}, double x = 0, double y = 0) {
    auto s = std::make_shared<rt::vector::Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    s->graphics().beginFill(0x335588);
    s->graphics().drawRect(0, 0, 60, 30);
    s->graphics().endFill();
    for (auto& k : kids) s->addChild(k);
    return s;
}
DisplayObjectPtr text(const std::string& name) {
    auto t = std::make_shared<rt::vector::TextField>();
    t->setName(name);
    return t;
}
// The counter sits one level down, inside countMC, so the tests reach it with DialogArt::find,
// while txt_name and chance are direct children and are read with DialogArt::child.
DisplayObjectPtr boosterClip(int id, double x) {
    return node("mcPowerUp" + std::to_string(id),
                {node("countMC", {text("counter")}), text("txt_name"), node("chance")}, x, 100);
}

// Item clips for the kinds 1 and 3 only.
std::shared_ptr<void> boostersArt() {
    auto root = std::make_shared<rt::vector::Sprite>();
    // The clips start at y 100 and the buy button at y 300, and each is 30 high, so a tap on the
    // button cannot land on a clip.
    root->addChild(node("pageBoosters", {node("btnBuyBoosters", {}, 20, 300), text("txtBuyBoosters"),
                                         text("txtBuyBoostersColor"), boosterClip(1, 0), boosterClip(3, 200)}));
    return root;
}

std::shared_ptr<void> spottersArt() {
    auto root = std::make_shared<rt::vector::Sprite>();
    // The buttons stand 180 apart and are 60 wide, so a tap reaches just one of them.
    std::vector<DisplayObjectPtr> kids{node("btnDaub", {}, 20, 300), node("btnBingo", {}, 200, 300), node("otherMC")};
    for (const char* name :
         {"countDaub", "countBingo", "txtDaub", "txtDaubColor", "txtBingo", "txtBingoColor", "txtBaubSpottersNotify",
          "txtBingoSpottersNotify", "txtUnlockFromLevel", "txtUnlockFromLevelColor"})
        kids.push_back(text(name));
    root->addChild(node("pageSpotters", kids));
    return root;
}

class ItemPagesTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Framework::libraryClasses().push(LibraryClass::define("Profile_dialog_ProfilePageBoosters", boostersArt));
        Framework::libraryClasses().push(LibraryClass::define("Profile_dialog_ProfilePageSpotters", spottersArt));
        // Both links write into one list with their own prefix, so a single comparison proves
        // which link ran, with which argument and in which order.
        ProfileLinks::get().updateKassa = [this](const std::string& tab) { asked.push_back("kassa:" + tab); };
        ProfileLinks::get().showBuySpotters = [this](const std::string& item) { asked.push_back("spotters:" + item); };
    }
    std::shared_ptr<ProfilePageSpotters> spotters() { return ProfilePageSpotters::getInstance(); }
    std::shared_ptr<ProfilePageBoosters> boosters() { return ProfilePageBoosters::getInstance(); }
    // A part that is absent counts as not shown, the same as a hidden one.
    bool shows(const DisplayObjectPtr& o) { return o && o->visible(); }
    // A negative amount leaves the item out of the list altogether, which is not the same as
    // owning 0 of it: ownSpotters(5, -1) gives a daub item and no bingo item.
    void ownSpotters(int daub, int bingo) {
        rt::Value items = rt::Value::array();
        if (daub >= 0)
            items.push(rt::Value::object({{"id", 1}, {"code", "spotter"}, {"subcode", "daub"}, {"amount", daub}}));
        if (bingo >= 0)
            items.push(rt::Value::object({{"id", 2}, {"code", "spotter"}, {"subcode", "bingo"}, {"amount", bingo}}));
        Framework::user().items().parse(items);
    }
    std::vector<std::string> asked;
};

TEST_F(ItemPagesTest, SpottersAreLockedBelowTheSettingsLevelAndShownFromIt) {
    Settings::setSetting("UNLOCK_LEVEL_SPOTTERS", 10);
    ownSpotters(3, 7);
    struct Case {
        int level;
        bool locked;
    };
    // Levels 9 and 10 stand on both sides of the setting, so they pin the rule that a level equal
    // to the setting already unlocks.
    for (const Case& c : {Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.level);
        Framework::user().setLevel(c.level);
        spotters()->show();
        settle();
        for (const char* name :
             {"otherMC", "txtDaub", "txtDaubColor", "txtBingo", "txtBingoColor", "txtBaubSpottersNotify",
              "txtBingoSpottersNotify", "countDaub", "countBingo", "btnDaub", "btnBingo"})
            EXPECT_EQ(shows(spotters()->part(name)), !c.locked) << name;
        // The two unlock texts are the reverse of the other parts: visible while locked, hidden
        // once the level is reached.
        for (const char* name : {"txtUnlockFromLevel", "txtUnlockFromLevelColor"}) {
            EXPECT_EQ(shows(spotters()->part(name)), c.locked) << name;
            if (c.locked) {
                // The number in the text is the required level from the setting, 10, and not the
                // player's own 9.
                EXPECT_EQ(textOf(spotters()->part(name)),
                          StringUtils::substitute(Locale::T("unlockFromLevel"), {rt::Value(10)}));
            }
        }
        // These checks run in both passes, so the counts must be filled in even while the lock
        // hides their fields.
        EXPECT_EQ(textOf(spotters()->part("countDaub")), "3");
        EXPECT_EQ(textOf(spotters()->part("countBingo")), "7");
        // Both passes use the same page instance, so it is hidden here to let the next show()
        // start afresh at the new level.
        spotters()->hide();
    }
}

TEST_F(ItemPagesTest, NoSpotterItemsCountZeroAndTheButtonsOpenTheBuyDialog) {
    ownSpotters(-1, -1);
    spotters()->show();
    settle();
    EXPECT_EQ(textOf(spotters()->part("countDaub")), "0");
    EXPECT_EQ(textOf(spotters()->part("countBingo")), "0");
    EXPECT_EQ(textOf(spotters()->part("txtDaub")), Locale::T("daubSpotters"));
    // Bingo is tapped first, against the order in the artwork, so the recorded list shows that
    // each button passes its own item name.
    ProfileFixture::tap(spotters()->part("btnBingo"));
    ProfileFixture::tap(spotters()->part("btnDaub"));
    EXPECT_EQ(asked, (std::vector<std::string>{"spotters:bingo", "spotters:daub"}));
    // A purchase refreshes the counts of the page on screen.
    ownSpotters(5, -1);
    spotters()->updateCounters();
    EXPECT_EQ(textOf(spotters()->part("countDaub")), "5");
}

TEST_F(ItemPagesTest, UpdateCountersBeforeAnyBuildDoesNothing) {
    // Items are owned but the page was not shown, so the refresh has counts to write and no
    // artwork to write them to. It must neither build the page nor show it.
    ownSpotters(2, 2);
    spotters()->updateCounters();
    EXPECT_FALSE(spotters()->MC.list);
    EXPECT_FALSE(spotters()->isVisible());
}

TEST_F(ItemPagesTest, BoosterKindsAndOwnedBoostersWithoutAnItemClipAreSkipped) {
    // Kind 2 has no clip in the artwork and is also among the owned boosters below, so both the
    // list of kinds and the list of amounts meet a missing clip.
    CommonVariables::PowerUps = rt::Value::object({{"a", rt::Value::object({{"id", 1}, {"code", "daub"}})},
                                                   {"b", rt::Value::object({{"id", 2}, {"code", "bomb"}})},
                                                   {"c", rt::Value::object({{"id", 3}, {"code", "coins"}})}});
    Framework::user().bingoBoosters().parse(
        rt::Value::array({rt::Value::object({{"id", 1}, {"amount", 4}, {"code", "daub"}}),
                          rt::Value::object({{"id", 2}, {"amount", 9}, {"code", "bomb"}})}));
    boosters()->show();
    settle();
    // Whatever show() has built by now, the list checked below must hold two entries after this
    // call, without duplicates.
    boosters()->createProfilePowerUps();
    auto clip = [&](int id) { return boosters()->part("mcPowerUp" + std::to_string(id)); };
    EXPECT_EQ(textOf(DialogArt::find(clip(1), "counter")), "4");
    EXPECT_EQ(textOf(DialogArt::find(clip(3), "counter")), "0") << "a kind the player has none of";
    // The title's key is made from the kind's code: "coins" gives "powerup_coins_title".
    EXPECT_EQ(textOf(DialogArt::child(clip(3), "txt_name")), Locale::T("powerup_coins_title"));
    EXPECT_FALSE(DialogArt::child(clip(1), "chance")->visible());
    EXPECT_FALSE(clip(2));
    // Each kind's clip keeps its code and where it stands.
    const auto& items = boosters()->powerUps();
    // An assertion that stops the test, because the lines below index the first two entries.
    ASSERT_EQ(items.size(), 2u);
    // Entries follow the order of the kinds and a skipped kind leaves no gap, so index 1 holds
    // kind 3.
    EXPECT_EQ(items[0].clip, clip(1));
    EXPECT_EQ(items[0].code, "daub");
    EXPECT_EQ(items[1].code, "coins");
    EXPECT_DOUBLE_EQ(items[1].x, clip(3)->x());
    EXPECT_DOUBLE_EQ(items[1].y, clip(3)->y());
    // The own profile buys boosters at the cashier's boosters tab.
    ASSERT_TRUE(shows(boosters()->part("btnBuyBoosters")));
    ProfileFixture::tap(boosters()->part("btnBuyBoosters"));
    EXPECT_EQ(asked, std::vector<std::string>{"kassa:boosters"});
    // Hidden before the shown player changes, so the next show() draws the page for the new one.
    boosters()->hide();
    // Another player's page offers no buying.
    Profile::currentUser = player("8|fb", 1, nullptr);
    boosters()->show();
    settle();
    // The fixture artwork contains both parts, so a false result here means hidden and not absent.
    EXPECT_FALSE(shows(boosters()->part("btnBuyBoosters")));
    EXPECT_FALSE(shows(boosters()->part("txtBuyBoosters")));
}

}  // namespace
