/*
 * Tests how a scenario replaces a drawn spin with a prepared substitute result. ScenarioManager
 * joins the rows in CommonVariables::Scenarios with the user's activeScenarios and picks a current
 * scenario. Pricing a machine's substitute combinations then gives that scenario a list,
 * canReceiveSubstitutes decides for a spin, and GameModel::nextSpinResult takes one. The order
 * matters: both tables are set before a manager is built, and pricing comes before asking. Tests
 * that spin with substitutes use the facade's manager, since the game model asks that one; the
 * others build their own.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/ScenarioManager.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "support/GameDataFixtures.h"
#include "support/GameLinks.h"
#include "support/SlotFixtures.h"

namespace {

using rt::Value;
using slotfx::Group;
using slotfx::rowsOf;
using slotfx::stopsShowing;

// The defaults hold nothing back: hit rate 1, a wide pay window, a high credit ceiling, and 0 for
// no level ceiling and no completion limit. A test therefore names just the limit it is about. The
// designated initialisers further down must follow the order of these fields, so moving a field
// can stop them from compiling.
struct Rules {
    int id = 1;
    int priority = 1;
    double hitrate = 1;
    double payMin = 0, payMax = 1000;
    int maxCredits = 1000000;
    int levelsInterval = 0;
    int maxCompleteCount = 0;
    bool canBankrot = true;
};

// A row as the server writes it: every value a text.
Value scenarioRow(const Rules& r) {
    auto t = [](double v) { return Value(rt::numberToString(v)); };
    // Trigger, settings and range are the same in each row. How much range a scenario has left
    // comes from the active list, not from here.
    return Value::object({{"idScenario", t(r.id)},
                          {"levels_interval", t(r.levelsInterval)},
                          {"trigger", "t"},
                          {"settings", "0"},
                          {"priority", t(r.priority)},
                          {"range", "10"},
                          {"hitrate", t(r.hitrate)},
                          {"pay_min", t(r.payMin)},
                          {"pay_max", t(r.payMax)},
                          {"max_credits", t(r.maxCredits)},
                          {"max_complete_count", t(r.maxCompleteCount)},
                          {"can_bankrot", r.canBankrot ? "1" : "0"}});
}

// One entry of the active list, to be stored under its scenario's id. Unlike the table rows, it
// holds numbers.
Value entry(int rangeLeft, int completeCount = 0) {
    return Value::object({{"range_left", rangeLeft}, {"complete_count", completeCount}});
}

// Writes the results as JSON text, since the machine setting is itself a text. Keys count from 1,
// so two results become {"1":[...],"2":[...]}; an empty input gives an empty object.
std::string combinations(const std::vector<std::vector<int>>& results) {
    Value o = Value::object();
    for (size_t i = 0; i < results.size(); ++i) {
        Value stops = Value::array();
        for (int s : results[i]) stops.push(s);
        o.set(std::to_string(i + 1), stops);
    }
    return rt::json::stringify(o);
}

// Three reels, one line across the middle; symbol k (1..4) three in a row pays these.
const std::vector<Group> kGroups = {
    {rowsOf(3, {1}), 10}, {rowsOf(3, {2}), 20}, {rowsOf(3, {3}), 25}, {rowsOf(3, {4}), 9}};

class ScenarioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        slotfx::freshServices();
    }
    void TearDown() override { rt::StaticState::resetAll(); }
    // The same tables, and the game facade's manager on them (the one the models reach).
    ScenarioManager& facadeManager(const std::vector<Rules>& rows, Value active) {
        Value table = Value::array();
        for (auto& r : rows) table.push(scenarioRow(r));
        CommonVariables::Scenarios = table;
        Framework::user().set("activeScenarios", active);
        // The table and the active list are already in place at this point, because the facade's
        // manager is created from them. The facade owns that manager, and callers get a reference.
        testsupport::engines();
        GameFacade::initialize();
        GameFacade::scenarioManager()->random().seed(7);
        return *GameFacade::scenarioManager();
    }
    // The scenarios table and the player's active list, then a manager on them.
    std::unique_ptr<ScenarioManager> manager(const std::vector<Rules>& rows, Value active) {
        Value table = Value::array();
        for (auto& r : rows) table.push(scenarioRow(r));
        CommonVariables::Scenarios = table;
        Framework::user().set("activeScenarios", active);
        // The manager reads both tables while it is built. A list changed later reaches it through
        // update().
        auto m = std::make_unique<ScenarioManager>();
        // A fixed seed makes the random draws the same on each run.
        m->random().seed(7);
        return m;
    }
    static void player(double credits, int level) {
        Framework::user().set("credits", credits);
        Framework::user().set("level", level);
    }
};

TEST_F(ScenarioManagerTest, BuildsTheServerScenariosAndTheActiveOnes) {
    gamedatafx::useGameData(gamedatafx::serverGameData());
    // The list is out of order on purpose and names a scenario 9 that the table lacks. The manager
    // drops 9 and sorts the other two by priority, so scenario 1 comes first even though it has no
    // range left and cannot be current.
    Framework::user().set("activeScenarios", Value::object({{"2", entry(4)}, {"1", entry(0)}, {"9", entry(3)}}));
    ScenarioManager m;
    ASSERT_TRUE(m.getScenario(1) && m.getScenario(2));
    const ScenarioModel& one = *m.getScenario(1);
    EXPECT_EQ(one.levels_interval(), 10);
    EXPECT_EQ(one.priority(), 1);
    EXPECT_DOUBLE_EQ(one.hitrate(), 0.025);
    EXPECT_DOUBLE_EQ(one.pay_min(), 5);
    EXPECT_DOUBLE_EQ(one.pay_max(), 50);
    EXPECT_EQ(one.max_credits(), 100000);
    EXPECT_EQ(one.max_complete_count(), 3);
    EXPECT_FALSE(one.can_bankrot()) << "\"0\" is false";
    EXPECT_TRUE(m.getScenario(2)->can_bankrot());
    EXPECT_EQ(one.trigger(), "newbie");

    ASSERT_EQ(m.activeScenarios().size(), 2u);
    EXPECT_EQ(m.activeScenarios()[0]->idScenario(), 1);
    EXPECT_EQ(m.curScenario()->idScenario(), 2) << "scenario 1 has no range left";

    std::string log = Debug::getAllLog("\n");
    size_t a = log.find("ScenarioManager::initialize"), b = log.find("ScenarioManager::scenarios parsed"),
           c = log.find("Active scenario:: id = 1 range_left = 0"),
           d = log.find("Active scenario:: id = 2 range_left = 4");
    ASSERT_NE(d, std::string::npos) << log;
    // find gives npos, the largest size_t, for a text that is missing. As d is known to be found,
    // this chain also fails when a, b or c is absent, not just when the order is wrong.
    EXPECT_TRUE(a < b && b < c && c < d);
}

TEST_F(ScenarioManagerTest, CurrentScenarioIsTheFirstAvailableByPriority) {
    struct Case {
        const char* name;
        Value active;
        int current;  // 0: none
    };
    // By priority the walk runs 2, 1, 3, which differs from the order of the ids. Scenario 1 alone
    // has a completion limit, of 3.
    std::vector<Rules> rows = {
        {.id = 1, .priority = 2, .maxCompleteCount = 3}, {.id = 2, .priority = 1}, {.id = 3, .priority = 3}};
    // With the limit at 3, a count of 3 shuts scenario 1 out and scenario 3 follows, while a count
    // of 2 still lets it through. A limit of 0 means none, so 99 completions do no harm.
    for (const Case& c : {
             Case{"lowest priority first", Value::object({{"1", entry(5)}, {"2", entry(5)}}), 2},
             Case{"no range left", Value::object({{"2", entry(0)}, {"1", entry(4)}}), 1},
             Case{"completion limit reached", Value::object({{"1", entry(4, 3)}, {"3", entry(1)}}), 3},
             Case{"below the completion limit", Value::object({{"1", entry(4, 2)}, {"3", entry(1)}}), 1},
             Case{"no completion limit", Value::object({{"2", entry(1, 99)}}), 2},
             Case{"only an unknown id", Value::object({{"42", entry(5)}}), 0},
             Case{"no active list", Value(), 0},
             Case{"an empty list as an array", Value::array(), 0},
         }) {
        auto m = manager(rows, c.active);
        ScenarioModel* s = m->curScenario();
        EXPECT_EQ(s ? s->idScenario() : 0, c.current) << c.name;
    }
}

// The game server's active list keyed by scenario id as AMF 3 carries it: an
// array whose ids are keys of its associative part, {"1": {range_left: 0},
// "3": {range_left: 4}}. Read back, numeric keys land among the array's elements.
Value amfActiveList() {
    const std::string rangeLeft = "range_left";
    rt::Bytes b = {0x09, 0x01};
    // The id is written as a single character, so this helper serves ids of one digit.
    auto entry = [&](char id, uint8_t range) {
        b.insert(b.end(), {0x03, static_cast<uint8_t>(id), 0x0A, 0x0B, 0x01, 0x15});
        b.insert(b.end(), rangeLeft.begin(), rangeLeft.end());
        b.insert(b.end(), {0x04, range, 0x01});
    };
    entry('1', 0);
    entry('3', 4);
    b.push_back(0x01);
    auto r = rt::amf3::read(b);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

TEST_F(ScenarioManagerTest, ActiveListReadFromAmfArray) {
    Value active = amfActiveList();
    // Guards the point of the test: if the reader gave an object, the array path would go
    // untested.
    ASSERT_TRUE(active.isArray());
    auto m = manager({{.id = 1}, {.id = 3, .priority = 2}}, active);
    ASSERT_EQ(m->activeScenarios().size(), 2u);
    ASSERT_TRUE(m->curScenario());
    EXPECT_EQ(m->curScenario()->idScenario(), 3);
    EXPECT_EQ(m->curScenario()->range_left(), 4);
    // An empty array is a valid list with nothing in it and clears the active scenarios. The same
    // list sent again brings both back, so the clearing leaves the scenario table itself intact.
    m->update(Value::array());
    EXPECT_FALSE(m->curScenario());
    m->update(active);
    EXPECT_EQ(m->activeScenarios().size(), 2u);
}

TEST_F(ScenarioManagerTest, UpdateRebuildsTheActiveListFromScratch) {
    auto m = manager({{.id = 1}, {.id = 2, .priority = 2}}, Value::object({{"1", entry(3, 1)}}));
    ScenarioModel* one = m->getScenario(1);
    // The second argument is the number of the machine the list was priced for, here 5.
    one->setSubstitutes({{1, 2, 3}}, 5);
    one->takeSubstitute(0);
    EXPECT_TRUE(one->substituteTaked());

    // The entry for scenario 1 has no range_left. The update clears the taken flag and sets the
    // count to 2, but the range keeps the 3 it had.
    m->update(Value::object({{"1", Value::object({{"complete_count", 2}})}, {"2", entry(7)}}));
    EXPECT_FALSE(one->substituteTaked());
    EXPECT_EQ(one->range_left(), 3) << "a member the entry lacks stays";
    EXPECT_EQ(one->complete_count(), 2);
    EXPECT_EQ(m->activeScenarios().size(), 2u);

    // Scenario 1 leaves the active list but not the manager, so the pointer taken above can still
    // be used.
    m->update(Value::object({{"2", entry(7)}}));
    ASSERT_EQ(m->activeScenarios().size(), 1u);
    EXPECT_EQ(m->curScenario()->idScenario(), 2);
    EXPECT_TRUE(one->hasSubstitutesFor(5)) << "an inactive scenario keeps its list";
}

// Each substitute result is priced on every line of the machine; those whose
// pay lies in the window, both bounds included, are kept, from the last key down.
TEST_F(ScenarioManagerTest, SubstitutesArePricedIntoThePayWindow) {
    // Three in a row pay 10, 20, 25 and 9 for symbols 1 to 4. The window from 10 to 20 keeps the
    // first two, which lie exactly on its bounds. The fifth result has two stops for three strips,
    // so it is logged and skipped.
    auto m = manager({{.payMin = 10, .payMax = 20}}, Value::object({{"1", entry(5)}}));
    auto hall = slotfx::lineMachine(1, 3, kGroups,
                                    Value::object({{"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1}),
                                                                                             stopsShowing({2, 2, 2}),
                                                                                             stopsShowing({3, 3, 3}),
                                                                                             stopsShowing({4, 4, 4}),
                                                                                             {0, 0}})}}));
    auto model = slotfx::modelOn(hall);
    // Gives the machine a known current result before pricing. Pricing has to leave it as it was,
    // or the spin on show would change under the player.
    model->setNextResult({5, 6, 7});
    model->nextSpinResult(false);

    m->defineScenarioSubstitutes(*hall, *model);
    const auto& list = m->curScenario()->substitutes();
    ASSERT_TRUE(list);
    // Symbol 2 stands before symbol 1 because the keys are read from the last down. The order
    // counts, since a substitute is later picked by its place in the list.
    EXPECT_EQ(*list, (std::vector<std::vector<int>>{stopsShowing({2, 2, 2}), stopsShowing({1, 1, 1})}));
    EXPECT_EQ(hall->currentSpinResult_1_line, (std::vector<int>{5, 6, 7})) << "the current result comes back";
    EXPECT_NE(Debug::getAllLog("\n").find("substitute 5 does not hold one stop on each strip"), std::string::npos);
}

TEST_F(ScenarioManagerTest, PayOfASubstituteSumsEveryLineOfTheMachine) {
    // Three equal lines at 10 each make 30, and a window of exactly 30 admits no other sum. Priced
    // on the one selected line, the result would come to 10 and be dropped.
    auto m = manager({{.payMin = 30, .payMax = 30}}, Value::object({{"1", entry(5)}}));
    // Two lines over the same middle row: 10 + 10 + ... only lines of the machine count.
    auto hall =
        slotfx::lineMachine(1, 3, kGroups,
                            Value::object({{"LINES", "3,4,5|3,4,5|3,4,5"},
                                           {"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1})})}}));
    auto model = slotfx::modelOn(hall);
    model->setCurrentLines(1);
    m->defineScenarioSubstitutes(*hall, *model);
    EXPECT_EQ(m->curScenario()->substitutes()->size(), 1u) << "all three lines count, whatever is selected";
}

TEST_F(ScenarioManagerTest, BonusAndRewindLinesArePricedByTheirOwnRules) {
    struct Case {
        const char* name;
        int machine;  // 5: bonus wheel engine, 6: rewind engine
        std::vector<int> cells;
        std::string rules;
        double payMin, payMax;
        bool kept;
    };
    // The cases come in pairs that pin a price from both sides. The bonus line passes a window of
    // exactly 5 and fails one starting at 5.5. The rewound line passes at 10, the pay of symbol 1,
    // and fails at 20, which is what counting it twice would give.
    for (const Case& c : {
             Case{"a bonus line paying 0 counts 5", 5, {998, 998, 998}, "{}", 5, 5, true},
             Case{"a bonus line counts no less", 5, {998, 998, 998}, "{}", 5.5, 10, false},
             Case{"a rewound line counts once", 6, {1, 1, 1}, "{\"1\":1}", 10, 10, true},
             Case{"a rewound line not twice", 6, {1, 1, 1}, "{\"1\":1}", 20, 20, false},
         }) {
        auto m = manager({{.payMin = c.payMin, .payMax = c.payMax}}, Value::object({{"1", entry(5)}}));
        auto hall = slotfx::lineMachine(
            c.machine, 3, kGroups,
            Value::object({{"RULES", c.rules}, {"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing(c.cells)})}}));
        auto model = slotfx::modelOn(hall);
        m->defineScenarioSubstitutes(*hall, *model);
        EXPECT_EQ(m->curScenario()->substitutes()->size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST_F(ScenarioManagerTest, WhetherASpinTakesASubstitute) {
    struct Case {
        const char* name;
        Rules rules;
        double credits;
        int level;
        bool takes;
    };
    // Bets 600 and 500: the smallest bet is the first, 600; the stake is 500.
    for (const Case& c : {
             Case{"hit rate 1", {.hitrate = 1}, 100000, 1, true},
             Case{"hit rate 0", {.hitrate = 0}, 100000, 1, false},
             Case{"hit rate 0 rescues a player who would go bankrupt",
                  {.hitrate = 0, .canBankrot = false},
                  1000,
                  1,
                  true},
             Case{"unless the scenario may bankrupt", {.hitrate = 0, .canBankrot = true}, 1000, 1, false},
             Case{"no rescue with enough left", {.hitrate = 0, .canBankrot = false}, 1100, 1, false},
             Case{"credits at the ceiling", {.hitrate = 1, .maxCredits = 5000}, 5000, 1, false},
             Case{"credits below the ceiling", {.hitrate = 1, .maxCredits = 5000}, 4999, 1, true},
             Case{"level at the ceiling", {.hitrate = 1, .levelsInterval = 10}, 100000, 10, false},
             Case{"level below the ceiling", {.hitrate = 1, .levelsInterval = 10}, 100000, 9, true},
         }) {
        auto m = manager({c.rules}, Value::object({{"1", entry(5)}}));
        auto hall = slotfx::lineMachine(
            1, 3, kGroups,
            Value::object({{"BETS", "600,500"}, {"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1})})}}));
        auto model = slotfx::modelOn(hall);
        // Position 1 selects the second bet, 500, as the stake. The smallest bet is taken from the
        // machine and does not follow this choice.
        model->setBetPos(1);
        player(c.credits, c.level);
        m->defineScenarioSubstitutes(*hall, *model);
        EXPECT_EQ(m->canReceiveSubstitutes(*hall, *model), c.takes) << c.name;
    }
}

TEST_F(ScenarioManagerTest, HitRateIsTheShareOfSpinsThatTakeASubstitute) {
    auto m = manager({{.hitrate = 0.3}}, Value::object({{"1", entry(5)}}));
    auto hall = slotfx::lineMachine(
        1, 3, kGroups, Value::object({{"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1})})}}));
    auto model = slotfx::modelOn(hall);
    player(100000, 1);
    m->defineScenarioSubstitutes(*hall, *model);
    int taken = 0;
    const int spins = 20000;
    // Each yes adds 1. Asking takes no substitute, so one pricing serves the whole loop.
    for (int i = 0; i < spins; ++i) taken += m->canReceiveSubstitutes(*hall, *model);
    // For 20000 draws at 0.3 the standard deviation of the share is about 0.0032, so the margin of
    // 0.02 is some six times that and chance alone should not fail the test.
    EXPECT_NEAR(taken / double(spins), 0.3, 0.02);
}

TEST_F(ScenarioManagerTest, NoSubstituteWithoutAUsableList) {
    // The window starts at 1000 and the one substitute pays 10, so pricing leaves an empty list.
    // The facade's manager is used because the spin at the end asks that one.
    ScenarioManager* m =
        &facadeManager({{.hitrate = 1, .payMin = 1000, .payMax = 2000}}, Value::object({{"1", entry(5)}}));
    auto hall = slotfx::lineMachine(
        1, 3, kGroups, Value::object({{"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1})})}}));
    auto plain = slotfx::lineMachine(1, 3, kGroups);
    auto model = slotfx::modelOn(hall);
    player(100, 1);
    EXPECT_FALSE(m->canReceiveSubstitutes(*hall, *model)) << "not priced yet";
    m->defineScenarioSubstitutes(*hall, *model);
    // The list now exists and is empty, which is a different state from before the pricing, when
    // there was no list. Both states supply no substitute.
    EXPECT_TRUE(m->curScenario()->substitutes()->empty());
    EXPECT_FALSE(m->canReceiveSubstitutes(*hall, *model)) << "an empty list supplies nothing";
    m->prepareSubstitutes(*hall, *model);
    EXPECT_TRUE(m->curScenario()->hasSubstitutesFor(1)) << "an empty list counts as a list";
    EXPECT_FALSE(m->canReceiveSubstitutes(*plain, *model)) << "a machine without substitute results";

    // The draw falls back to the weighted stops.
    model->nextSpinResult(false);
    EXPECT_FALSE(m->curScenario()->substituteTaked());
}

// A list priced on one machine is never used on another: the scenario is
// priced again for the machine that is open.
TEST_F(ScenarioManagerTest, SubstitutesBelongToTheMachineTheyWerePricedFor) {
    ScenarioManager* m = &facadeManager({{.hitrate = 1, .payMin = 10, .payMax = 10}}, Value::object({{"1", entry(5)}}));
    auto first = slotfx::lineMachine(
        1, 3, kGroups, Value::object({{"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1})})}}));
    // Here symbol 2 pays 10 and symbol 1 pays nothing, the reverse of what the first machine would
    // keep. A list carried over from there would therefore show up as the wrong result.
    auto second = slotfx::lineMachine(
        4, 3, {{rowsOf(3, {2}), 10}},
        Value::object({{"SUBSTITUTE_COMBINATIONS", combinations({stopsShowing({1, 1, 1}), stopsShowing({2, 2, 2})})}}));
    player(100000, 1);

    auto model = slotfx::modelOn(first);
    m->defineScenarioSubstitutes(*first, *model);
    // The model moves to machine 4 while the scenario still holds the list for machine 1, so the
    // manager must refuse despite hit rate 1.
    model->setupModel(second);
    EXPECT_FALSE(m->canReceiveSubstitutes(*second, *model));
    m->defineScenarioSubstitutes(*first, *model);  // not the open machine: refused
    EXPECT_TRUE(m->curScenario()->hasSubstitutesFor(1));

    // Prices for the open machine and replaces the older list. Just {2,2,2} falls into the window,
    // so the next spin has one possible substitute.
    m->prepareSubstitutes(*second, *model);
    EXPECT_TRUE(m->curScenario()->hasSubstitutesFor(4));
    model->nextSpinResult(false);
    EXPECT_EQ(second->currentSpinResult_1_line, stopsShowing({2, 2, 2}));
    EXPECT_TRUE(m->curScenario()->substituteTaked());
}

TEST_F(ScenarioManagerTest, TakingASubstituteKeepsTheList) {
    auto m = manager({{.id = 3}}, Value::object({{"3", entry(8)}}));
    ScenarioModel* s = m->curScenario();
    s->setSubstitutes({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, 1);
    // The argument is a fraction of the list's length: 0.0 gives index 0, 0.5 * 4 gives 2, and
    // 0.999999 * 4 is 3.999996, cut to 3, the last one. The second call with 0.5 gives the same
    // result again, so taking removes nothing.
    EXPECT_EQ(s->takeSubstitute(0.0), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(s->takeSubstitute(0.5), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(s->takeSubstitute(0.999999), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(s->takeSubstitute(0.5), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(s->substitutes()->size(), 4u);
    EXPECT_TRUE(s->substituteTaked());
    EXPECT_NE(Debug::getAllLog("\n").find("Scenario process::range left=8 scenarioId=3"), std::string::npos);
}

// The server's set end to end: its scenario steers spins of its machine 1.
TEST_F(ScenarioManagerTest, ServerScenarioSteersSpinsOfTheServerMachines) {
    // The set's newbie scenario with a range wide enough for machine 1's substitutes.
    Value data = gamedatafx::serverGameData();
    // Written as text, like the other values of the row. The upper bound was 50 and the lower one
    // stays at 5.
    data["scenarios"][0].set("pay_max", "1000");
    gamedatafx::useGameData(data);
    Value active = Value::object({{"1", entry(5)}});
    Framework::user().set("activeScenarios", active);
    testsupport::engines();
    GameFacade::initialize();
    ScenarioManager& m = *GameFacade::scenarioManager();
    m.random().seed(3);
    // Both values lie below the scenario's ceilings, 100000 credits and level 10, so the hit rate
    // is left to decide.
    player(50000, 2);
    auto hall = GameFacade::halls()->getHallById(1);
    auto model = slotfx::modelOn(hall);
    m.prepareSubstitutes(*hall, *model);
    // The reference is read again inside the loop, after many updates. This relies on update()
    // leaving a scenario's priced list in place.
    const auto& list = *m.curScenario()->substitutes();
    ASSERT_EQ(list.size(), 3u);  // all three of the machine's pay within the range

    int taken = 0;
    for (int spin = 0; spin < 200; ++spin) {
        // The update clears the taken flag, so the flag read below speaks for this spin alone.
        m.update(active);  // the server's answer to the last spin
        model->nextSpinResult(false);
        if (!m.curScenario()->substituteTaked()) continue;
        ++taken;
        EXPECT_NE(std::find(list.begin(), list.end(), hall->currentSpinResult_1_line), list.end());
    }
    // Its hit rate is one spin in forty.
    EXPECT_GE(taken, 1);
    // 200 spins at 0.025 give 5 substitutes on average, so the bounds of 1 and 19 leave wide room
    // and still catch a scenario that steers never or far too often.
    EXPECT_LT(taken, 20);
}

// The game model takes the facade's substitute outside the statistics run,
// after a forced result, and never one that no longer fits the strips.
TEST_F(ScenarioManagerTest, TheGameModelTakesTheFacadesSubstituteOutsideTheStatisticsRun) {
    // The hit rate is the default 1, so a spin that may take a substitute does take it. Each spin
    // below that does not was held back by another rule.
    ScenarioManager& m = facadeManager({{.payMin = 0, .payMax = 1000}}, Value::object({{"1", entry(50)}}));
    player(50000, 2);
    const std::vector<int> sub = stopsShowing({3, 3, 3});
    auto hall = slotfx::lineMachine(1, 3, kGroups, Value::object({{"SUBSTITUTE_COMBINATIONS", combinations({sub})}}));
    auto model = slotfx::modelOn(hall);
    m.defineScenarioSubstitutes(*hall, *model);
    ASSERT_EQ(m.curScenario()->substitutes()->size(), 1u);

    model->setNextResult({1, 2, 3});
    model->nextSpinResult(false);
    // The forced result comes before the scenario is asked, so the taken flag stays clear and the
    // substitute is still there for a later spin.
    EXPECT_EQ(*model->currentSpinResult_1_line(), (std::vector<int>{1, 2, 3})) << "a forced result wins";
    EXPECT_FALSE(m.curScenario()->substituteTaked());
    // With true the model draws from the weighted stops and leaves the scenario alone, though the
    // same call with false takes a substitute right after.
    model->nextSpinResult(true);
    EXPECT_FALSE(m.curScenario()->substituteTaked()) << "the statistics run draws";
    model->nextSpinResult(false);
    EXPECT_EQ(*model->currentSpinResult_1_line(), sub);
    EXPECT_TRUE(m.curScenario()->substituteTaked());

    // The strips changed after the pricing: the old substitute is refused and the spin drawn.
    std::vector<std::vector<int>> strips(3, std::vector<int>(2, 1));
    // Three strips of two stops, all showing symbol 1. The scenario's list was priced for machine
    // 1 and the machine's number has not changed, so the stops themselves must be checked against
    // the strips before use.
    hall->setReels(strips);
    // Two equal weights for the two stops of each strip, so the spin that replaces the refused
    // substitute has valid stops to draw from.
    hall->setReelsChances(std::vector<std::vector<double>>(3, std::vector<double>(2, 1.0)));
    model->nextSpinResult(false);
    EXPECT_NE(*model->currentSpinResult_1_line(), sub);
    EXPECT_NE(Debug::getAllLog().find("substitute result"), std::string::npos);
}

TEST_F(ScenarioManagerTest, AMachineWithoutSubstituteCombinationsNeverAsksTheScenario) {
    // Hit rate, range, credits and level would all allow a substitute. What holds it back is the
    // machine, which has no substitute combinations.
    ScenarioManager& m = facadeManager({{.hitrate = 1}}, Value::object({{"1", entry(50)}}));
    player(50000, 2);
    auto hall = slotfx::lineMachine(1, 3, kGroups);
    auto model = slotfx::modelOn(hall);
    // With hit rate 1 a single spin would already show a substitute; the repeats cover later spins
    // as well.
    for (int spin = 0; spin < 20; ++spin) model->nextSpinResult(false);
    EXPECT_FALSE(m.curScenario()->substituteTaked());
}

}  // namespace
