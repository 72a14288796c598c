/*
 * Builds one machine from its halls row, then keeps the tables a spin reads in step with the
 * strips and weights set on it. Construction makes the line engine through the installed maker and
 * reads the settings. The four reel setters each rebuild the weighted and wrapped reels and the
 * per-mode pointers into them. These setters and the group paytable setter end in tablesChanged,
 * which takes a fresh generation number and has the engine drop what it remembers. The default bet
 * is picked from a credit table and held within the machine's own bets.
 */
#include "model/game/slots/HallModel.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "GameMembers.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/SetupTables.h"
#include "model/game/slots/SlotServices.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"
#include "slots/core/ICombinationEngine.h"

namespace {

// A grid index from a line piece; anything else is -1 (a line that never wins).
int indexOf(const std::string& piece) {
    double d = rt::Value(piece).toNumber();
    // Written as !(d >= 0) so that NaN is refused together with negatives; the upper bound keeps
    // the cast to int in range. "7" gives 7, "2.5" gives -1.
    if (!(d >= 0) || d > 1e6 || d != std::floor(d) || piece.empty()) return -1;
    return static_cast<int>(d);
}

// The reward pieces stay text while the steps become a number: "5,10" with steps "3" gives {rew:
// ["5", "10"], steps: 3}.
rt::Value rewardObject(const rt::Value& rewards, const rt::Value& steps) {
    rt::Value rew = rt::Value::array();
    for (auto& piece : StringUtils::split(rewards.toString(), ',')) rew.push(rt::Value(piece));
    return rt::Value::object({{"rew", rew}, {"steps", rt::Value(steps.toNumber())}});
}

// Unique across machines, so a prepared table never mistakes one machine for another.
uint64_t nextGeneration() {
    static uint64_t g = 0;
    return ++g;
}

double numberOr0(const rt::Value& v) {
    double d = v.toNumber();
    return std::isnan(d) ? 0 : d;
}

// Program wiring rather than state: the one reset leaves it.
HallModel::EngineMaker& installedMaker() {
    static HallModel::EngineMaker maker = nullptr;
    return maker;
}

}  // namespace

const std::vector<HallModel::DefaultBetRow>& HallModel::defaultBetConfig() {
    // defaultBetFor takes the first row whose bound reaches the credits, so the rows must stay in
    // ascending order of that bound. The last bound is the largest finite double, so any finite
    // balance finds a row.
    static const std::vector<DefaultBetRow> rows = {
        {50, 1000},
        {100, 5000},
        {500, 12500},
        {1000, 50000},
        {5000, 125000},
        {10000, 500000},
        {50000, 1250000},
        {100000, 5000000},
        {500000, 12500000},
        {1000000, 50000000},
        {5000000, std::numeric_limits<double>::max()},
    };
    return rows;
}

void HallModel::setEngineMaker(EngineMaker maker) { installedMaker() = maker; }
HallModel::EngineMaker HallModel::engineMaker() { return installedMaker(); }

HallModel::HallModel(const rt::Value& row) {
    generation_ = nextGeneration();
    id_ = row["id"].toInt();
    // Needs id_ already set. Without a maker engine_ stays null and the machine is still built,
    // which is why later uses here test it first.
    if (EngineMaker make = installedMaker())
        engine_ = make(id_);
    else
        Debug::error("HallModel - machine " + std::to_string(id_) + ": no engine maker installed");
    if (engine_) engine_->setOwner(this);
    orderId_ = row["order_id"].toInt();
    allowedLevel_ = row["allowed_level"].toInt();
    code_ = row["code"].toInt();
    // Anything but an object becomes an empty one, so the key lookups in applySettings always have
    // an object to work on.
    settings_ = row["settings"].isObject() ? row["settings"] : rt::Value::object();
    enabled_ = SetupTables::flag(row["enabled"]);  // the server may write "0"
    applySettings();
}

// Defined here because the header only forward-declares ICombinationEngine, and unique_ptr needs
// the complete type to delete it.
HallModel::~HallModel() = default;

// Takes a setting either as JSON text or as an already structured value; only text goes through
// the parser. On failure it returns a default value, the same state the member started in.
rt::Value HallModel::parseJsonSetting(const char* key, bool requireObject) const {
    rt::Value raw = settings_[key];
    rt::Value parsed = raw;
    if (raw.isString()) {
        auto r = rt::json::parse(raw.asString());
        if (!r.ok) {
            Debug::error(std::string("HallModel::applySettings - machine ") + std::to_string(id_) + ": " + key +
                         " is not valid JSON (" + r.error + "); ignored");
            return {};
        }
        parsed = r.value;
    }
    if (requireObject && !parsed.isObject()) {
        Debug::error(std::string("HallModel::applySettings - machine ") + std::to_string(id_) + ": " + key +
                     " is not an object; ignored");
        return {};
    }
    return parsed;
}

// A setting that tests false leaves the member's default, such as 40 for spinSpeed_. Run it once
// per machine: betValues_ and lines_ are appended to without being cleared.
void HallModel::applySettings() {
    const rt::Value& s = settings_;
    if (s["BETS"].toBool()) {
        bets_ = StringUtils::split(s["BETS"].toString(), ',');
        // A bet that reads as NaN is stored as 0 rather than dropped, so betValues_ keeps the same
        // positions as bets_.
        for (auto& b : bets_) betValues_.push_back(numberOr0(rt::Value(b)));
    }
    if (s["SPIN_SPEED"].toBool()) spinSpeed_ = s["SPIN_SPEED"].toInt();
    if (s["AUTO_SPEED"].toBool()) autoSpeed_ = s["AUTO_SPEED"].toInt();
    if (s["ALL_WIN_LINES_DISPLAY_TIME_AUTO"].toBool())
        autoTimeOfShowAllWinLines_ = s["ALL_WIN_LINES_DISPLAY_TIME_AUTO"].toNumber();
    if (s["ALL_WIN_LINES_DISPLAY_TIME"].toBool()) timeOfShowAllWinLines_ = s["ALL_WIN_LINES_DISPLAY_TIME"].toNumber();
    if (s["WIN_LINE_DISPLAY_TIME"].toBool()) timeOfShowWinLine_ = s["WIN_LINE_DISPLAY_TIME"].toNumber();
    if (s["BONUS_GAME_REWARDS"].toBool()) bonus_ = rewardObject(s["BONUS_GAME_REWARDS"], s["BONUS_GAME_STEPS"]);
    if (s["RULES"].toBool()) rules_ = parseJsonSetting("RULES", false);
    if (s["GAMBLE_REWARDS"].toBool()) gamble_ = rewardObject(s["GAMBLE_REWARDS"], s["GAMBLE_STEPS"]);
    if (s["SUBSTITUTE_COMBINATIONS"].toBool())
        substituteCombinations_ = parseJsonSetting("SUBSTITUTE_COMBINATIONS", true);
    if (s["START_COMBINATION"].toBool()) startCombination_ = StringUtils::split(s["START_COMBINATION"].toString(), ',');
    if (s["LINES"].toBool()) {
        // '|' parts the lines and ',' their cells: "0,1,2|3,2.5,5" gives {0, 1, 2} and {3, -1, 5}.
        // The bad piece keeps its place, so the cells after it do not shift.
        for (auto& text : StringUtils::split(s["LINES"].toString(), '|')) {
            std::vector<int> line;
            for (auto& piece : StringUtils::split(text, ',')) line.push_back(indexOf(piece));
            lines_.push_back(std::move(line));
        }
    }
}

// Strips and weights may be set in either order, as each setter rebuilds everything; strips
// without weights count as weight 0 until theirs arrive.
void HallModel::setReels(std::vector<std::vector<int>> strips) {
    reels_ = std::move(strips);
    prepareWeights();
}
void HallModel::setReelsChances(std::vector<std::vector<double>> weights) {
    reelsChances_ = std::move(weights);
    prepareWeights();
}
void HallModel::setFreespinReels(std::vector<std::vector<int>> strips) {
    freespinReels_ = std::move(strips);
    prepareWeights();
}
void HallModel::setFreespinReelsChances(std::vector<std::vector<double>> weights) {
    freespinReelsChances_ = std::move(weights);
    prepareWeights();
}

void HallModel::prepareWeights() {
    // A weight list longer than its strip would draw stops off the strip: cut it.
    auto build = [](const std::vector<std::vector<int>>& strips, const std::vector<std::vector<double>>& weights) {
        std::vector<WeightedReel> out;
        size_t longest = 0;  // tables of one size, drawn with one shift
        for (const auto& s : strips) longest = std::max(longest, s.size());
        for (size_t r = 0; r < strips.size(); ++r) {
            std::vector<double> w = r < weights.size() ? weights[r] : std::vector<double>{};
            // Also pads a short list with zeros: weights {3, 1} on a strip of four stops become
            // {3, 1, 0, 0}.
            w.resize(strips[r].size(), 0.0);
            out.emplace_back(w, longest);
        }
        return out;
    };
    baseWeighted_ = build(reels_, reelsChances_);
    freeWeighted_ = build(freespinReels_, freespinReelsChances_);
    auto wrap = [](const std::vector<std::vector<int>>& strips) {
        std::vector<std::vector<int>> out;
        for (const auto& s : strips) {
            std::vector<int> w;
            if (!s.empty()) {
                w.reserve(s.size() + 2);
                // Strip {4, 7, 9} becomes {9, 4, 7, 9, 4}: stop 0 shows 9, 4, 7 and stop 2 shows
                // 7, 9, 4, with no wrap-around arithmetic in the spin.
                w.push_back(s.back());
                w.insert(w.end(), s.begin(), s.end());
                w.push_back(s.front());
            }
            out.push_back(std::move(w));
        }
        return out;
    };
    baseWrapped_ = wrap(reels_);
    freeWrapped_ = wrap(freespinReels_);
    // The spin tables hold raw pointers into the vectors just replaced, so both modes must be
    // refilled after them. Without free-spin strips the free mode points at the base tables.
    for (bool free : {false, true}) {
        const auto& weighted = weightedReels(free);
        const auto& wrapped = wrappedReels(free);
        SpinTables& t = spinTables_[free ? 1 : 0];
        t.weights = weighted.data();
        // The width comes from the base reels in both modes. With five base reels and three free
        // ones, weighted is 3 and the last two strips stay null with 0 stops.
        t.weighted = std::min(reels_.size(), weighted.size());
        t.strips.assign(reels_.size(), SpinStrip{nullptr, 0});
        for (size_t r = 0; r < t.strips.size() && r < wrapped.size(); ++r)
            if (!wrapped[r].empty()) t.strips[r] = SpinStrip{wrapped[r].data(), wrapped[r].size() - 2};
        bool five = t.strips.size() == SpinTables::kFive && t.weighted == SpinTables::kFive;
        for (size_t r = 0; five && r < SpinTables::kFive; ++r)
            five = weighted[r].wordShift() == weighted[0].wordShift();
        t.fiveShift = five ? weighted[0].wordShift() : 0;
        // One crowded reel is enough to clear leanShift while fiveShift stays set. If the
        // five-reel conditions fail, both are 0 and the bucket pointers are null, so nothing stays
        // from earlier tables.
        bool crowded = false;
        for (size_t r = 0; five && r < SpinTables::kFive; ++r) crowded = crowded || weighted[r].wordsCrowded();
        t.leanShift = crowded ? 0 : t.fiveShift;
        for (size_t r = 0; r < SpinTables::kFive; ++r) t.fiveBuckets[r] = five ? weighted[r].wordBuckets() : nullptr;
    }
    tablesChanged();
}

void HallModel::tablesChanged() {
    // The counter is shared by all machines, so a change may raise the number by more than one;
    // compare generations for equality, not for a step.
    generation_ = nextGeneration();
    if (engine_) engine_->forgetGrids();  // what it knew of a grid came from the old tables
}

void HallModel::setGroupsPaytable(const rt::Value& table) {
    groupsPaytable_ = table;
    symbolGroups_.clear();
    rt::Value groups = table["symbolGroup"];
    rt::Value pays = table["combination"];
    // Groups are read from key "1" upwards until the first gap: with keys 1, 2 and 4, group 4 is
    // not loaded.
    for (int n = 1;; ++n) {
        std::string key = std::to_string(n);
        if (!groups.has(key)) break;
        SymbolGroup g;
        g.number = n;
        g.pay = numberOr0(pays[key]);
        rt::Value rows = groups[key];
        for (size_t j = 0; j < rows.size(); ++j) {
            std::vector<int> ids;
            rt::Value row = rows.at(j);
            // A row may be a list of ids or a single id: [[3, 4], 5] gives {3, 4} and {5}. A nil
            // row is kept as an empty one, so later rows hold their position.
            if (row.isArray()) {
                for (size_t k = 0; k < row.size(); ++k) ids.push_back(row.at(k).toInt());
            } else if (!row.isNil()) {
                ids.push_back(row.toInt());
            }
            g.rows.push_back(std::move(ids));
        }
        symbolGroups_.push_back(std::move(g));
    }
    tablesChanged();
}

int HallModel::defaultBetFor(int level, double credits) const {
    if (betValues_.empty()) return 0;
    // The ends of the list are taken as its limits, so the bets must be in ascending order.
    double smallest = betValues_.front(), largest = betValues_.back();
    // Bets come from the game data: one that is no usable whole number gives 0.
    auto bet = [](double b) { return rt::integerOr<int>(b, 0, "HallModel::defaultBet - bet"); };
    if (level < 4) return bet(smallest);
    for (const auto& row : defaultBetConfig()) {
        // The bound is inclusive: from level 4, 1000 credits pick the 50 row and 1001 the 100 row.
        // If the machine's smallest bet is 200, both give 200.
        if (row.creditsUpTo >= credits) {
            if (row.bet > largest) return bet(largest);
            if (row.bet < smallest) return bet(smallest);
            return bet(row.bet);
        }
    }
    return bet(largest);  // credits beyond every bound (infinite or NaN)
}

int HallModel::defaultBet() const {
    User& user = Framework::user();
    return defaultBetFor(user.level(), user.credits());
}

bool HallModel::canReceiveSubstitutes(const GameModel& model) const {
    if (!hasSubstituteCombinations()) return false;
    // A missing scenario manager counts as no substitutes.
    ScenarioManager* scenarios = GameMembers::scenarioManager();
    return scenarios && scenarios->canReceiveSubstitutes(*this, model);
}
