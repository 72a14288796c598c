/*
 * Builds the slot machines from the setup tables and tracks which of them the player has unlocked.
 * Symbol codes are resolved to ids first; strips, weights and pays are then collected per machine
 * and handed to the machine models, which are finally sorted for the lobby. Level rises open
 * further machines and arrange one popup for the next spin award. A request to open a machine is
 * checked against its client configuration and pack, then passed on as an event.
 */
#include "model/game/slots/HallManager.h"

#include <algorithm>
#include <cctype>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/SetupTables.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/SlotServices.h"
#include "rt/core/StaticState.h"

namespace {

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void skipRow(const char* table, size_t index, const std::string& why) {
    Debug::warn(std::string("HallManager::parse - ") + table + " row " + std::to_string(index) + " skipped: " + why);
}

}  // namespace

// The order is binding: strips and both paytables look codes up in symbols_, parseHalls hands the
// finished tables to each machine, and the lobby order needs all machines. Parsing symbols later
// would turn every strip cell into 0.
HallManager::HallManager() {
    Debug::log("HallManager::initialize");
    parseSymbols(CommonVariables::Symbols);
    Debug::log("HallManager::symbols parsed");
    reels_ = parseReels(CommonVariables::Reels, "reels");
    Debug::log("HallManager::reels/freereels data parsed");
    freeReels_ = parseReels(CommonVariables::FreespinReels, "freespinReels");
    Debug::log("HallManager::reels/freereels data parsed");
    parsePaytable(CommonVariables::Paytable);
    Debug::log("HallManager::paytable parsed");
    parseGroupsPaytable(CommonVariables::GroupsPaytable);
    Debug::log("HallManager::groups paytable parsed");
    parseHalls(CommonVariables::Halls);
    Debug::log("HallManager::halls data parsed");
    buildLobbyOrder();
}

// The award listener captures this, so it must not outlive the manager.
HallManager::~HallManager() { EventDispatcherFW::removeEventListeners(this); }

void HallManager::parseSymbols(const rt::Value& table) {
    for (const rt::Value& row : SetupTables::rows(table)) {
        auto id = SetupTables::wholeNumber(row["intcode"]);
        if (!row.isObject() || !id) continue;
        // A later row with the same code replaces the earlier id.
        symbols_[row["code"].toString()] = *id;
    }
}

// Returns 0, the id of an empty cell, for an unknown code.
int HallManager::symbolId(const std::string& code) const {
    auto it = symbols_.find(code);
    return it == symbols_.end() ? 0 : it->second;
}

// Works in two passes: rows are first grouped by machine and reel, since the table may list them
// in any order, then each reel is sorted and split into its symbols and its weights.
std::map<int, HallManager::Strips> HallManager::parseReels(const rt::Value& table, const char* what) const {
    struct Row {
        double position;
        int symbol;
        double chance;
    };
    struct Machine {
        int version = 0;
        std::map<int, std::vector<Row>> reels;
    };
    std::map<int, Machine> machines;
    auto rows = SetupTables::rows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value& row = rows[i];
        if (!row.isObject()) {
            skipRow(what, i, "not an object");
            continue;
        }
        auto machine = SetupTables::wholeNumber(row["idGames"]);
        auto reel = SetupTables::wholeNumber(row["reelNum"]);
        auto position = SetupTables::number(row["idPosition"]);
        auto chance = SetupTables::number(row["chance"]);
        if (!machine || !reel) {
            skipRow(what, i, "no machine or reel number");
            continue;
        }
        if (!position) {
            skipRow(what, i, "no strip position");
            continue;
        }
        // A weight of 0 is accepted and the cell stays on the strip; only missing, unreadable or
        // negative weights drop the row.
        if (!chance || *chance < 0) {
            skipRow(what, i, "no stop weight");
            continue;
        }
        std::string code = row["codeSymbols"].toString();
        auto known = symbols_.find(code);
        // The row is kept with symbol 0, because dropping it would shift the cells after it and
        // change the strip's length.
        if (known == symbols_.end())
            Debug::warn(std::string("HallManager::parse - ") + what + " row " + std::to_string(i) +
                        ": unknown symbol \"" + code + "\" shows as an empty cell");
        auto [it, isNew] = machines.try_emplace(*machine);
        // The version comes from the machine's first accepted row; later rows cannot change it.
        if (isNew) it->second.version = row["version"].toInt();
        it->second.reels[*reel].push_back({*position, known == symbols_.end() ? 0 : known->second, *chance});
    }

    std::map<int, Strips> out;
    for (auto& [id, m] : machines) {
        Strips& s = out[id];
        s.version = m.version;
        for (auto& [reel, list] : m.reels) {
            // The strip order is the order of the positions, not their values.
            std::stable_sort(list.begin(), list.end(),
                             [](const Row& a, const Row& b) { return a.position < b.position; });
            // Both lists are filled in step, so index k is the same cell in each. Positions 10,
            // 2.5 and 7 become indexes 2, 0 and 1; equal positions keep their table order.
            auto& symbols = s.symbols[reel];
            auto& weights = s.weights[reel];
            for (const Row& r : list) {
                symbols.push_back(r.symbol);
                weights.push_back(r.chance);
            }
        }
    }
    return out;
}

void HallManager::parsePaytable(const rt::Value& table) {
    auto rows = SetupTables::rows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value& row = rows[i];
        auto machine = SetupTables::wholeNumber(row["idGames"]);
        if (!row.isObject() || !machine) {
            skipRow("paytable", i, "no machine id");
            continue;
        }
        // The leading 0 stands for one symbol in a row, so n in a row pays the entry at n - 1.
        // Pays of 0, 5, 20 and 100 give [0, 0, 5, 20, 100], where three in a row finds 5 at index
        // 2. A missing pay counts as 0.
        rt::Value pays = rt::Value::array({0});
        for (const char* k : {"in_a_row_2", "in_a_row_3", "in_a_row_4", "in_a_row_5"})
            pays.push(SetupTables::number(row[k]).value_or(0));
        // This reference hides the parameter of the same name and writes straight into the
        // machine's stored table, which is keyed by symbol id as text.
        rt::Value& table = paytables_[*machine];
        if (!table.isObject()) table = rt::Value::object();
        table.set(std::to_string(symbolId(row["codeSymbols"].toString())), pays);
    }
}

// Builds two objects per machine under the same keys: the symbol ids accepted at each position of
// a group, and the group's pay. A symbolGroup of "A,B|C" has two positions, the first accepting A
// or B.
void HallManager::parseGroupsPaytable(const rt::Value& table) {
    struct Row {
        double order;
        std::string symbolGroup;
        double pay;
    };
    std::map<int, std::vector<Row>> machines;
    auto rows = SetupTables::rows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value& row = rows[i];
        auto machine = SetupTables::wholeNumber(row["idGames"]);
        auto order = SetupTables::number(row["id"]);
        if (!row.isObject() || !machine || !order) {
            skipRow("groupsPaytable", i, "no machine id or group order");
            continue;
        }
        auto [it, isNew] = machines.try_emplace(*machine);
        // Only the version is stored here; the table itself follows once all rows are collected
        // and sorted.
        if (isNew) groups_[*machine].version = row["version"].toInt();
        it->second.push_back({*order, row["symbolGroup"].toString(), SetupTables::number(row["pay"]).value_or(0)});
    }
    for (auto& [id, list] : machines) {
        std::stable_sort(list.begin(), list.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
        rt::Value symbolGroup = rt::Value::object(), combination = rt::Value::object();
        int n = 0;
        for (const Row& r : list) {
            // Keys are renumbered from 1 in order of the row ids: ids 40 and 12 become "2" and
            // "1".
            std::string key = std::to_string(++n);
            rt::Value positions = rt::Value::array();
            for (const auto& position : StringUtils::split(r.symbolGroup, '|')) {
                rt::Value ids = rt::Value::array();
                for (const auto& code : StringUtils::split(position, ',')) {
                    auto known = symbols_.find(code);
                    if (known == symbols_.end()) {
                        Debug::warn("HallManager::parse - groupsPaytable of machine " + std::to_string(id) +
                                    ": unknown symbol \"" + code + "\" left out of group " + key);
                        // Only the code is dropped. Its position is still pushed, even if left
                        // empty, so the positions after it keep their places.
                        continue;
                    }
                    ids.push(known->second);
                }
                // Last code first: the engines tell a multiplier group by the first id of its first position.
                rt::Value reversed = rt::Value::array();
                // The test comes before the decrement, so three ids are visited as 2, 1, 0 and an
                // empty list ends at once without the unsigned index wrapping.
                for (size_t k = ids.size(); k-- > 0;) reversed.push(ids.at(k));
                positions.push(reversed);
            }
            symbolGroup.set(key, positions);
            combination.set(key, r.pay);
        }
        groups_[id].table = rt::Value::object({{"symbolGroup", symbolGroup}, {"combination", combination}});
    }
}

void HallManager::parseHalls(const rt::Value& table) {
    auto rows = SetupTables::rows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value& row = rows[i];
        auto id = SetupTables::wholeNumber(row["id"]);
        // Ids must be positive; 0 is what openHallId holds after a reset.
        if (!row.isObject() || !id || *id <= 0) {
            skipRow("halls", i, "no machine id");
            continue;
        }
        auto hall = std::make_shared<HallModel>(row);
        // The replaced machine must leave the level lists and the opened list too, or a level rise
        // could still unlock it.
        if (auto old = halls_.find(*id); old != halls_.end()) {
            Debug::warn("HallManager::parse - halls: a second row for machine " + std::to_string(*id) +
                        " replaces the first");
            for (auto& [level, list] : byLevel_) std::erase(list, old->second);
            std::erase(opened_, old->second);
        }
        halls_[*id] = hall;

        // Picks either the symbols or the weights through the member pointer, so both are read in
        // the same reel order.
        auto strips = [](const std::map<int, Strips>& from, int machine, auto member) {
            using T = typename std::remove_reference_t<decltype(Strips{}.*member)>::mapped_type;
            // Reel numbers are lost here: reels 1 to 5 become indexes 0 to 4, and a gap closes up,
            // reels 1 and 3 becoming 0 and 1. A machine without rows gets an empty list.
            std::vector<T> out;
            if (auto it = from.find(machine); it != from.end())
                for (auto& [reel, list] : it->second.*member) out.push_back(list);
            return out;
        };
        hall->setReels(strips(reels_, *id, &Strips::symbols));
        hall->setReelsChances(strips(reels_, *id, &Strips::weights));
        hall->setFreespinReels(strips(freeReels_, *id, &Strips::symbols));
        hall->setFreespinReelsChances(strips(freeReels_, *id, &Strips::weights));
        if (auto it = reels_.find(*id); it != reels_.end()) hall->setReelsVersion(it->second.version);
        if (auto it = paytables_.find(*id); it != paytables_.end()) hall->setPaytable(it->second);
        if (auto it = groups_.find(*id); it != groups_.end()) {
            hall->setGroupsPaytable(it->second.table);
            hall->setGroupsPaytableVersion(it->second.version);
        }

        auto [level, isNew] = byLevel_.try_emplace(hall->allowed_level());
        level->second.push_back(hall);
        // Only the machine that creates the level 1 entry starts out opened. Others are listed by
        // level and opened by checkHallsUnlock.
        if (isNew && hall->allowed_level() == 1) opened_.push_back(hall);
    }
}

void HallManager::buildLobbyOrder() {
    hallsByOrder_.assign(1, nullptr);  // slot 0 holds no machine
    for (auto& [id, hall] : halls_) hallsByOrder_.push_back(hall);
    // Sorting starts after slot 0, since the comparison would dereference its null pointer.
    // Machines with levels 3, 1 and 3 fill slots 2, 1 and 3.
    std::stable_sort(hallsByOrder_.begin() + 1, hallsByOrder_.end(),
                     [](const auto& a, const auto& b) { return a->allowed_level() < b->allowed_level(); });
}

std::shared_ptr<HallModel> HallManager::getHallById(int id) const {
    auto it = halls_.find(id);
    return it == halls_.end() ? nullptr : it->second;
}

// Positions count from 1. Position 0 gives null, and one past the end falls back to the first
// machine, or null when there are no machines.
std::shared_ptr<HallModel> HallManager::getHallByOrder(size_t n) const {
    if (n < hallsByOrder_.size()) return hallsByOrder_[n];
    return hallsByOrder_.size() > 1 ? hallsByOrder_[1] : nullptr;
}

// Compares levels only: neither the enabled flag nor the opened list is consulted, and an unknown
// id is unavailable.
bool HallManager::isHallAvailable(int id) const {
    auto hall = getHallById(id);
    return hall && Framework::user().level() >= hall->allowed_level();
}

bool HallManager::isOpened(const HallModel& hall) const {
    // Compares addresses, so a different model object with the same id does not count as opened.
    return std::any_of(opened_.begin(), opened_.end(), [&](const auto& h) { return h.get() == &hall; });
}

// Both levels are inclusive, and a first level above the last opens nothing. Going from 4 to 6
// with machines at 5 and 6 opens both, but the one at level 5 is kept for the dialog.
void HallManager::checkHallsUnlock(int firstLevel, int lastLevel) {
    std::shared_ptr<HallModel> first;
    for (auto it = byLevel_.lower_bound(firstLevel); it != byLevel_.end() && it->first <= lastLevel; ++it) {
        for (const auto& hall : it->second) {
            // A disabled machine is not marked as opened, so a later call covering its level can
            // still open it once it is enabled.
            if (!hall->enabled() || isOpened(*hall)) continue;
            opened_.push_back(hall);
            if (!first) first = hall;
        }
    }
    // With nothing newly opened, the machine remembered from an earlier rise stays in place.
    if (!first) return;
    lastUnlockedSlotForDialog = first;
    // One popup for the next award, showing the latest machine, however many
    // rises came before it.
    if (unlockListener_) return;
    unlockListener_ = EventDispatcherFW::addEventListener(
        ApplicationEventType::SPIN_AWARD_RECEIVED,
        [this](const FwEvent& e) {
            // The listener serves one award. Clearing the handle as well lets the next level rise
            // register a new one; otherwise the check above would return early from then on.
            e.removeCurrentListener();
            unlockListener_ = {};
            showUnlockedDialog();
        },
        this);
}

void HallManager::showUnlockedDialog() { SlotServices::get().pushPopup(UNLOCKED_DIALOG); }

// Works on openHallId, which must be set beforehand. Ends in one of three ways: a warning without
// a configuration, a retry box, or the start request.
void HallManager::tryToOpenSlot(const rt::Value&) {
    const SlotConfig* config = SlotConfigRegistry::getConfigById(openHallId);
    if (!config) {
        Debug::warn("HallManager::tryToOpenSlot - no client configuration for machine " + std::to_string(openHallId));
        return;
    }
    auto& s = SlotOpenServices::get();
    // The box appears only if all three tests fail, so a machine whose pack is already loaded
    // opens without a connection. For id 7 the pack is "Slot7".
    if (!config->loadLocally && !s.connectionAvailable() &&
        !s.isPackLoaded("Slot" + std::to_string(config->id), config->packVersion)) {
        NextFrameEvent([] {
            auto& s = SlotOpenServices::get();
            SlotOpenServices::YesNo box;
            box.message = s.text("cannot_download_slot_message");
            box.title = s.text("cannot_download_slot_title");
            // Retrying repeats the whole check and reads openHallId afresh, so it follows
            // whichever machine is selected by then.
            box.onYes = [] { tryToOpenSlot(); };
            box.onNo = [] {};
            box.systemColors = true;
            // Lowercasing first leaves a single capital: "TRY AGAIN" becomes "Try again".
            box.yesLabel = StringUtils::ucfirst(lower(s.text("try_again")));
            box.noLabel = StringUtils::ucfirst(lower(s.text("LATER")));
            s.showMessageYesNo(box);
        });
        return;
    }
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::START_GAME_REQUESTED,
                                         rt::Value::object({{"gameId", openHallId}}));
}

// Clears only the selected machine; parsed tables and unlocked machines are left alone.
void HallManager::reset() { openHallId = 0; }

// Constructed during static initialization, which hands the reset function to the shared static
// state under this name.
static const rt::StaticState::Join joinReset{"HallManager", &HallManager::reset};
