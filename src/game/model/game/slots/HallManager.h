#pragma once
// The registry of slot machines, built once from the setup tables of the game
// data (symbols, reels, free-spin reels, paytable, group paytable, halls):
// the machines by id and in lobby order, their unlocking by player level with
// the machine-unlocked popup after the spin that raised the level, and the
// start of opening a machine, refused with a retry prompt when its pack is
// missing and the device is offline.
//
// Machines are kept by id in a map, whatever the ids are. A table row that
// cannot be read is skipped with a log line, so a strip never comes out empty.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "model/game/slots/HallModel.h"
#include "rt/core/Value.h"

class HallManager {
public:
    // The machine the next tryToOpenSlot opens.
    static inline int openHallId = 0;
    // The unlock dialog's name in the popup queue (the class's qualified name).
    static constexpr const char* UNLOCKED_DIALOG = "view.popups.common::NewGameUnlockedDialog";

    // Reads the tables from CommonVariables.
    HallManager();
    ~HallManager();
    HallManager(const HallManager&) = delete;
    HallManager& operator=(const HallManager&) = delete;

    // Null for an id without a hall row.
    std::shared_ptr<HallModel> getHallById(int id) const;
    // Entry n of hallsByOrder; beyond its end the entry at 1, the first
    // machine (callers asking for a fixed count of tiles get it repeated; the
    // chooser stops at the list's length).
    std::shared_ptr<HallModel> getHallByOrder(size_t n) const;
    // Whether the player's level reaches the machine's unlock level.
    bool isHallAvailable(int id) const;
    // Opens the enabled machines of the levels first..last; the first one
    // opened is announced after the next spin award.
    void checkHallsUnlock(int firstLevel, int lastLevel);
    // Opens machine openHallId, or offers a retry when its pack is missing offline.
    static void tryToOpenSlot(const rt::Value& event = rt::Value());
    // No machine chosen (openHallId 0).
    static void reset();

    const std::map<int, std::shared_ptr<HallModel>>& halls() const { return halls_; }
    // The lobby order: position 0 empty, then the machines by ascending unlock
    // level (machines of one level by id).
    const std::vector<std::shared_ptr<HallModel>>& hallsByOrder() const { return hallsByOrder_; }
    // Machines opened so far, in the order they were opened.
    const std::vector<std::shared_ptr<HallModel>>& openedHalls() const { return opened_; }
    // The machine the next machine-unlocked popup shows.
    std::shared_ptr<HallModel> lastUnlockedSlotForDialog;

    // The symbol id of a code (0 for an unknown code).
    int symbolId(const std::string& code) const;

private:
    struct Strips {
        int version = 0;
        std::map<int, std::vector<int>> symbols;  // by reel number
        std::map<int, std::vector<double>> weights;
    };

    void parseSymbols(const rt::Value& table);
    std::map<int, Strips> parseReels(const rt::Value& table, const char* what) const;
    void parsePaytable(const rt::Value& table);
    void parseGroupsPaytable(const rt::Value& table);
    void parseHalls(const rt::Value& table);
    void buildLobbyOrder();
    bool isOpened(const HallModel& hall) const;
    void showUnlockedDialog();

    std::map<std::string, int> symbols_;
    std::map<int, Strips> reels_, freeReels_;
    std::map<int, rt::Value> paytables_;
    struct Groups {
        int version = 0;
        rt::Value table;
    };
    std::map<int, Groups> groups_;

    std::map<int, std::shared_ptr<HallModel>> halls_;
    std::vector<std::shared_ptr<HallModel>> hallsByOrder_;
    std::map<int, std::vector<std::shared_ptr<HallModel>>> byLevel_;
    std::vector<std::shared_ptr<HallModel>> opened_;
    EventToken unlockListener_;
};
