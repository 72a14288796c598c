/*
 * Builds HallManager from game-data tables and checks the machines it yields, their lobby order,
 * their unlocking and the way a machine is opened. A test installs its tables with useGameData
 * before constructing the manager, since the constructor does the parsing. Unlocking runs in two
 * steps: checkHallsUnlock records the opened machines, and the popup follows with the next spin
 * award event. Opening a machine takes the static path through openHallId and tryToOpenSlot, with
 * SlotOpenServices standing in for the network, the packs and the message box.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/Runtime.h"
#include "support/GameDataFixtures.h"
#include "support/SlotFixtures.h"
#include "support/VirtualRuntime.h"

namespace {

using rt::Value;

// The order_id follows the id, so a lobby order that differs from the ids must come from the
// unlock level. The id is text while the other numbers are plain, so both forms get parsed.
Value hall(int id, int level, bool enabled = true) {
    return Value::object({{"id", std::to_string(id)},
                          {"order_id", id},
                          {"allowed_level", level},
                          {"enabled", enabled ? 1 : 0},
                          {"code", 100 + id},
                          {"settings", Value::object({{"BETS", "50,100"}, {"LINES", "3,4,5"}})}});
}

// The fields are Values rather than strings so that a test can pass text, a number or an undefined
// value in the same column.
Value reelRow(Value machine, Value reel, Value position, const char* code, Value chance = "1", Value version = "1") {
    return Value::object({{"idGames", machine},
                          {"reelNum", reel},
                          {"idPosition", position},
                          {"codeSymbols", code},
                          {"chance", chance},
                          {"version", version}});
}

// Gives a, b, c and w the ids 1, 2, 3 and 999, which the expected strips and groups below are
// written in. One intcode is a number and the others are text, and both must be read.
Value symbols() {
    return Value::array(
        {Value::object({{"code", "a"}, {"intcode", "1"}}), Value::object({{"code", "b"}, {"intcode", "2"}}),
         Value::object({{"code", "c"}, {"intcode", 3}}), Value::object({{"code", "w"}, {"intcode", "999"}})});
}

// Game data with the given halls and reels, and the test symbols.
Value tables(const std::vector<Value>& halls, Value reels = Value::array()) {
    Value h = Value::object();
    // The rows are added in the order given. The test of the machine open at the start relies on
    // that order.
    for (auto& row : halls) h.set(row["id"].toString(), row);
    return Value::object({{"symbols", symbols()}, {"halls", h}, {"reels", reels}});
}

class HallManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fresh services come first; the recorder set before them could be lost.
        slotfx::freshServices();
        auto& s = SlotServices::get();
        // The name arrives as a view, so the list builds its own string, which stays valid after
        // the call.
        s.pushPopup = [this](std::string_view name) { popups.emplace_back(name); };
    }
    // A null entry becomes 0. The lobby list has one at its front, which is why the expected
    // orders below begin with 0.
    static std::vector<int> ids(const std::vector<std::shared_ptr<HallModel>>& list) {
        std::vector<int> out;
        for (auto& h : list) out.push_back(h ? h->id() : 0);
        return out;
    }
    // Plays the part of a finished spin: this event is what releases a waiting unlock popup.
    static void award() { EventDispatcherFW::dispatchEventWith(ApplicationEventType::SPIN_AWARD_RECEIVED); }

    std::vector<std::string> popups;
};

TEST_F(HallManagerTest, BuildsTheServerSetAndLogsEachStep) {
    gamedatafx::useGameData(gamedatafx::serverGameData());
    HallManager m;

    EXPECT_EQ(ids(m.hallsByOrder()),
              (std::vector<int>{0, 1, 3, 4, 7, 2, 5, 8, 9, 6, 10, 11, 12, 13, 14, 15, 17, 19, 25}));
    auto one = m.getHallById(1);
    ASSERT_TRUE(one);
    // Rows come out of order with positions 10 apart; the strip follows their order.
    ASSERT_EQ(one->reels().size(), 5u);
    EXPECT_EQ(one->reels()[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 6, 5, 997}));
    // The chances run parallel to the strip: each of its twelve cells has its chance at the same
    // index. Any reordering of the rows must therefore move both together.
    EXPECT_EQ(one->reelsChances()[0], (std::vector<double>{3, 3, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1}));
    EXPECT_EQ(one->reelsVersion(), 2);
    EXPECT_EQ(one->groupsPaytableVersion(), 2);
    ASSERT_EQ(one->freespinReels().size(), 5u);
    EXPECT_EQ(one->freespinReels()[0].front(), 997);
    EXPECT_EQ(one->paytable()["997"], Value::array({0, 0, 13.04, 26.08, 39.12}));
    // The multiplier group has the smallest id, so it is group 1: three
    // multipliers, then any symbol on the two last reels.
    ASSERT_EQ(one->symbolGroups().size(), 22u);
    const std::vector<int> multipliers{103, 102}, any{999, 103, 102, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(one->symbolGroups()[0].rows,
              (std::vector<std::vector<int>>{multipliers, multipliers, multipliers, any, any}));
    EXPECT_EQ(one->symbolGroups()[0].pay, 2.6);
    // The range covers every parsed machine, so new ones in the server data must also have five
    // strips, and must join the condition below if they have substitute combinations.
    for (auto& [id, h] : m.halls()) {
        EXPECT_EQ(h->reels().size(), 5u) << id;
        EXPECT_EQ(h->hasSubstituteCombinations(), id == 1 || id == 4 || id == 5) << id;
    }
    EXPECT_TRUE(m.getHallById(2)->freespinReels() == m.getHallById(2)->reels());

    std::string log = Debug::getAllLog("\n");
    size_t at = 0;
    // Each search starts just behind the previous hit, so the steps must appear in this order. The
    // reels line is listed twice because it has to be logged twice, once more for the second set
    // of strips.
    for (const char* step :
         {"HallManager::initialize", "HallManager::symbols parsed", "HallManager::reels/freereels data parsed",
          "HallManager::reels/freereels data parsed", "HallManager::paytable parsed",
          "HallManager::groups paytable parsed", "HallManager::halls data parsed"}) {
        at = log.find(step, at);
        ASSERT_NE(at, std::string::npos) << step;
        at += 1;
    }
}

TEST_F(HallManagerTest, LobbyOrderByUnlockLevel) {
    gamedatafx::useGameData(tables({hall(1, 5), hall(2, 1), hall(3, 3)}));
    HallManager m;
    // Sorted by unlock level: machine 2 needs 1, machine 3 needs 3 and machine 1 needs 5. Position
    // 0 is the empty entry, so real machines start at position 1.
    EXPECT_EQ(ids(m.hallsByOrder()), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(m.getHallByOrder(0), nullptr);
    EXPECT_EQ(m.getHallByOrder(1)->id(), 2);
    EXPECT_EQ(m.getHallByOrder(3)->id(), 1);
    EXPECT_EQ(m.getHallByOrder(7)->id(), 2) << "past the end: the first machine in lobby order";
}

TEST_F(HallManagerTest, MachinesAreKeptByIdWhateverTheIds) {
    gamedatafx::useGameData(tables({hall(7, 2), hall(100000, 1), hall(1, 3)}));
    HallManager m;
    // Three entries are held even though the ids reach 100000, so an id is a key and not an index.
    // Looking up an id that does not exist gives null and adds nothing useful to the map.
    EXPECT_EQ(m.halls().size(), 3u);
    EXPECT_EQ(ids(m.hallsByOrder()), (std::vector<int>{0, 100000, 7, 1}));
    EXPECT_EQ(m.getHallById(100000)->allowed_level(), 1);
    EXPECT_EQ(m.getHallById(50), nullptr);
    EXPECT_EQ(m.getHallByOrder(21)->id(), 100000);
}

TEST_F(HallManagerTest, NoMachinesGiveNoTiles) {
    // The data has no tables at all, and the manager must still be constructed. The fallback for a
    // position past the end has no first machine to give, so it yields null.
    gamedatafx::useGameData(Value::object());
    HallManager m;
    EXPECT_EQ(m.getHallByOrder(0), nullptr);
    EXPECT_EQ(m.getHallByOrder(5), nullptr);
    EXPECT_FALSE(m.isHallAvailable(1));
}

TEST_F(HallManagerTest, StripsFollowThePositionOrderAsNumbers) {
    // As text, "10" would sort before "2". As numbers the positions run 2, 7, 10, which puts a, b,
    // c on the strip with the chances 1, 2.5 and 5. The version is 4 because the row for position
    // 10 is read first, although it ends up last.
    gamedatafx::useGameData(
        tables({hall(1, 1)}, Value::array({reelRow("1", "1", "10", "c", "5", "4"),
                                           reelRow("1", "1", "2", "a", "1", "9"), reelRow("1", "1", 7, "b", 2.5)})));
    HallManager m;
    auto h = m.getHallById(1);
    ASSERT_EQ(h->reels().size(), 1u);
    EXPECT_EQ(h->reels()[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h->reelsChances()[0], (std::vector<double>{1, 2.5, 5}));
    EXPECT_EQ(h->reelsVersion(), 4) << "the first row read gives the version";
}

// A row that cannot be read is skipped with a log line and the rest is read;
// no strip comes out empty, so no draw or grid ever divides by a zero length.
TEST_F(HallManagerTest, BadReelRowsAreSkippedWithALogLine) {
    // Six rows are skipped: the one that is no object, the missing reel, the empty position, the
    // chances "heavy" and "-1", and the position "x". The row with "zzz" is kept, as its only
    // trouble is an unknown symbol.
    Value reels = Value::array({
        reelRow("1", "1", "1", "a"),
        Value("garbage"),
        reelRow("1", Value(), "2", "b"),
        reelRow("1", "1", "", "b"),
        reelRow("1", "1", "3", "b", "heavy"),
        reelRow("1", "1", "4", "b", "-1"),
        reelRow("1", "1", "5", "c"),
        reelRow("1", "2", "1", "zzz"),
        reelRow("1", "3", "x", "a"),  // reel 3 has no good row: no strip at all
        reelRow("1", "4", "1", "b"),
    });
    gamedatafx::useGameData(tables({hall(1, 1)}, reels));
    HallManager m;
    auto h = m.getHallById(1);
    // Reels 1, 2 and 4 remain and are packed together, so reel 4 is found at index 2. An index
    // into the strips is therefore not always the reel number less one.
    ASSERT_EQ(h->reels().size(), 3u);
    EXPECT_EQ(h->reels()[0], (std::vector<int>{1, 3}));
    EXPECT_EQ(h->reels()[1], (std::vector<int>{0})) << "an unknown code shows as an empty cell";
    EXPECT_EQ(h->reels()[2], (std::vector<int>{2}));
    for (auto& strip : h->reels()) EXPECT_FALSE(strip.empty());

    std::string log = Debug::getAllLog("\n");
    size_t skipped = 0;
    // Moves on by one character after each hit, so the loop ends once the last occurrence has been
    // counted.
    for (size_t at = log.find("skipped"); at != std::string::npos; at = log.find("skipped", at + 1)) ++skipped;
    EXPECT_EQ(skipped, 6u) << log;
    EXPECT_NE(log.find("unknown symbol \"zzz\""), std::string::npos);

    // The damaged machine must still spin: nine symbol ids come back although two of its strips
    // hold a single cell.
    auto model = slotfx::modelOn(h);
    model->nextSpinResult(false);
    EXPECT_EQ(model->spinResultSymbolsIds().size(), 9u);
}

TEST_F(HallManagerTest, GroupsAreNumberedInTheOrderOfTheirIds) {
    Value data = tables({hall(1, 1)});
    // The id is a Value because one row below passes it as a number and the others as text; both
    // must sort together.
    auto row = [](Value id, const char* group, double pay, const char* version) {
        return Value::object(
            {{"idGames", "1"}, {"id", id}, {"symbolGroup", group}, {"pay", pay}, {"version", version}});
    };
    // The ids sort as numbers into 7, 12, 25, 40, whereas as text "7" would come last. The version
    // is 3, taken from the row read first, not from the group that ends up first.
    data.set("groupsPaytable", Value::array({row("40", "c|c|c", 40, "3"), row("12", "a,w|a,w|a", 12, "5"),
                                             row(25, "b|b|b", 25, "6"), row("7", "q|b", 1, "7")}));
    data.set("paytable", Value::array({Value::object({{"idGames", "1"},
                                                      {"codeSymbols", "nope"},
                                                      {"in_a_row_2", 1},
                                                      {"in_a_row_3", "2"},
                                                      {"in_a_row_4", 3},
                                                      {"in_a_row_5", 4}})}));
    gamedatafx::useGameData(data);
    HallManager m;
    auto h = m.getHallById(1);
    const auto& g = h->symbolGroups();
    ASSERT_EQ(g.size(), 4u);
    // The unknown code q leaves its position in place but empty, so b stays at the second
    // position.
    EXPECT_EQ(g[0].rows, (std::vector<std::vector<int>>{{}, {2}})) << "an unknown code is left out";
    EXPECT_EQ(g[1].pay, 12);
    // Codes of a position are taken from the last to the first: the first id of
    // the first position is what tells a multiplier group from an ordinary one.
    EXPECT_EQ(g[1].rows, (std::vector<std::vector<int>>{{999, 1}, {999, 1}, {1}}));
    EXPECT_EQ(g[2].pay, 25);
    EXPECT_EQ(g[3].pay, 40);
    EXPECT_EQ(h->groupsPaytableVersion(), 3);
    // The row has no value for a single symbol, so the list starts with 0, and the entry at index
    // n pays for n + 1 in a row: index 1 holds in_a_row_2, index 4 holds in_a_row_5.
    EXPECT_EQ(h->paytable()["0"], Value::array({0, 1, 2, 3, 4})) << "an unknown code pays as id 0";
}

TEST_F(HallManagerTest, MachineWithoutTableRowsHasEmptyTables) {
    gamedatafx::useGameData(tables({hall(3, 1)}));
    HallManager m;
    auto h = m.getHallById(3);
    EXPECT_TRUE(h->reels().empty());
    EXPECT_TRUE(h->symbolGroups().empty());
    // Strips and groups are empty lists here, but the paytable is undefined rather than an empty
    // object, which callers have to tell apart.
    EXPECT_TRUE(h->paytable().isUndefined());
    EXPECT_EQ(h->reelsVersion(), 0);
}

TEST_F(HallManagerTest, FirstLevelOneMachineIsOpenAtStart) {
    gamedatafx::useGameData(tables({hall(2, 1), hall(1, 1), hall(3, 2)}));
    HallManager m;
    // Machine 1 also needs only level 1, yet construction records a single machine as opened.
    EXPECT_EQ(ids(m.openedHalls()), (std::vector<int>{2})) << "the first level-1 machine in table order";
}

TEST_F(HallManagerTest, LevelRiseOpensEveryMachineAndAnnouncesTheFirstAfterTheAward) {
    gamedatafx::useGameData(tables({hall(1, 1), hall(2, 6), hall(3, 5), hall(4, 9), hall(5, 5, false)}));
    HallManager m;
    // Both ends of the range count: machine 3 opens at 5 and machine 2 at 6, while machine 4 needs
    // 9. They are recorded by rising level, not in table order, so machine 3 is the one announced.
    m.checkHallsUnlock(5, 6);
    EXPECT_EQ(ids(m.openedHalls()), (std::vector<int>{1, 3, 2})) << "the disabled machine 5 is not recorded";
    ASSERT_TRUE(m.lastUnlockedSlotForDialog);
    EXPECT_EQ(m.lastUnlockedSlotForDialog->id(), 3);
    EXPECT_TRUE(popups.empty()) << "the popup waits for the spin's award";
    award();
    EXPECT_EQ(popups, (std::vector<std::string>{HallManager::UNLOCKED_DIALOG}));
    // A second award must not bring the popup back; one rise in level is announced once.
    award();
    EXPECT_EQ(popups.size(), 1u);

    // Both machines are already recorded as opened, so repeating the range leaves no popup waiting
    // for the next award.
    m.checkHallsUnlock(5, 6);  // nothing new to open
    award();
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(HallManagerTest, TwoRisesBeforeAnAwardShowOnePopupOfTheLatestMachine) {
    gamedatafx::useGameData(tables({hall(1, 1), hall(2, 2), hall(3, 3)}));
    HallManager m;
    // A range of one level is valid and opens the machines that need exactly that level.
    m.checkHallsUnlock(2, 2);
    m.checkHallsUnlock(3, 3);
    EXPECT_EQ(m.lastUnlockedSlotForDialog->id(), 3);
    // Two rises are waiting by now, but a single award shows a single popup, and the machine kept
    // for it is the later one.
    award();
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(HallManagerTest, AvailableFromTheUnlockLevel) {
    gamedatafx::useGameData(tables({hall(1, 1), hall(2, 4)}));
    HallManager m;
    // The level is read when the question is asked, so raising it below changes the answer without
    // rebuilding the manager.
    Framework::user().set("level", 3);
    EXPECT_TRUE(m.isHallAvailable(1));
    EXPECT_FALSE(m.isHallAvailable(2));
    // An id without a machine is simply not available.
    EXPECT_FALSE(m.isHallAvailable(9));
    Framework::user().set("level", 4);
    EXPECT_TRUE(m.isHallAvailable(2));
}

TEST_F(HallManagerTest, OpeningAMachineWaitsForItsPackOnlyWhenOffline) {
    // This fixture has no runtime of its own, and the prompt is shown a frame later, so the test
    // needs a clock that it can advance.
    rt::Runtime run(testsupport::virtualClock());
    struct Case {
        int machine;  // 1 comes with the application, 4 does not
        bool online;
        bool packLoaded;
        bool prompt;
    };
    // The prompt needs all three conditions at once: offline, pack not loaded and a machine that
    // does not come with the application. Each of the other cases changes one of them and must
    // start the machine straight away.
    for (const Case& c : {Case{4, false, false, true}, Case{4, true, false, false}, Case{4, false, true, false},
                          Case{1, false, false, false}}) {
        SCOPED_TRACE("machine " + std::to_string(c.machine) + (c.online ? " online" : " offline") +
                     (c.packLoaded ? " with pack" : ""));
        // The listener and the service callbacks refer to variables of one loop pass. Resetting
        // first drops those of the previous pass, whose variables no longer exist.
        EventDispatcherFW::reset();
        SlotOpenServices::reset();
        auto& s = SlotOpenServices::get();
        std::vector<SlotOpenServices::YesNo> boxes;
        std::vector<std::pair<std::string, int>> asked;
        s.connectionAvailable = [&] { return c.online; };
        s.isPackLoaded = [&](const std::string& pack, int version) {
            asked.emplace_back(pack, version);
            return c.packLoaded;
        };
        s.showMessageYesNo = [&](const SlotOpenServices::YesNo& b) { boxes.push_back(b); };
        // Marks each looked-up text with "T:", so the checks can tell a translated text from a raw
        // key. The one exception is returned in capitals to show the change of case expected of
        // the yes label.
        s.text = [](const std::string& t) { return t == "try_again" ? std::string("TRY AGAIN") : "T:" + t; };
        std::vector<Value> started;
        EventDispatcherFW::addEventListener(ApplicationEventType::START_GAME_REQUESTED,
                                            [&](const FwEvent& e) { started.push_back(e.data); });

        // The machine to open is passed through this static, so it has to be set before the call.
        HallManager::openHallId = c.machine;
        HallManager::tryToOpenSlot();
        if (!c.prompt) {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0]["gameId"].toInt(), c.machine);
            // A frame is let pass before checking, because a prompt shown by mistake would appear
            // only then.
            run.advance(50);
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        // The pack is asked for exactly once, by a name built from the machine number, with
        // version 1.
        EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"Slot4", 1}}));
        EXPECT_TRUE(boxes.empty()) << "the prompt shows on the next frame";
        run.advance(50);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(started.empty());
        const auto& b = boxes[0];
        EXPECT_EQ(b.message, "T:cannot_download_slot_message");
        EXPECT_EQ(b.title, "T:cannot_download_slot_title");
        // The text service returned "TRY AGAIN", so the label was put into sentence case on the
        // way. The other texts keep the form they came in.
        EXPECT_EQ(b.yesLabel, "Try again");
        EXPECT_EQ(b.noLabel, "T:later");
        EXPECT_TRUE(b.systemColors);
        // Yes tries again, now with the pack installed.
        s.isPackLoaded = [](const std::string&, int) { return true; };
        b.onYes();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0]["gameId"].toInt(), 4);
    }
}

TEST_F(HallManagerTest, OpeningAMachineWithoutClientConfigurationDoesNothing) {
    bool started = false;
    EventDispatcherFW::addEventListener(ApplicationEventType::START_GAME_REQUESTED,
                                        [&](const FwEvent&) { started = true; });
    // Being unknown is not the same as lacking a pack: no start is requested, and the log line is
    // the only trace of the attempt.
    HallManager::openHallId = 777;
    HallManager::tryToOpenSlot();
    EXPECT_FALSE(started);
    EXPECT_NE(Debug::getAllLog("\n").find("no client configuration for machine 777"), std::string::npos);
}

}  // namespace
