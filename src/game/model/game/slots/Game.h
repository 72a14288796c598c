#pragma once
// Helpers around the game-server client: the introductory-round test by which
// the server proxy routes calls to the offline round emulator, the listener of
// the request watchdog's expiry and the disarming on answers, and the
// reactions to the game server's error codes, and the registry of bingo
// halls from the game data's "halls" table. Nothing in this product fills
// the registry, so its lookups find nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class FwEvent;
class HallData;

class Game {
public:
    static constexpr int SINGLE_DAUB = 1, DOUBLE_DAUB = 2, COLUMN_DAUB = 3, GIFT_BOX = 4, COIN_REWARD = 5,
                         CREDIT_REWARD = 6, INSTANT_WIN = 7, DOUBLE_PAYOUT = 8, DOUBLE_XP = 9,
                         SPECIAL_CHRISTMAS_DAUB = 10;
    static constexpr int TOOLTIPS_LAST_LEVEL = 0;
    static inline const std::vector<int> DAUBS_IDS{1, 2, 3};
    static inline const std::vector<int> MONEY_POWER_UPS{5, 6};
    static inline const std::vector<std::string> CRITICAL_ERRORS_FOR_GAME{"0101", "0102", "0201"};
    // The synchronous queue's time-out answer code.
    static constexpr const char* QUEUE_TIMEOUT_CODE = "7777";

    static inline bool noobRoundEnabled = true;
    static inline bool noobRoundRunning = false;
    static inline bool isDefaultRoomSet = false;

    // Introductory rounds are on and one runs, or the player has played at most one.
    static bool isNoobRound();

    // The listener of "ServerEmulatorBase::REQUEST_TIMEOUT_COMPLETED" (payload {func, args}).
    static void onRequestTimeOutCompleted(const FwEvent& event);
    // Every completion of a broker request hands its answer here first: the
    // queue's time-out answer keeps the watchdog armed, any other disarms it.
    static void clearRequestTimeout(const rt::Value& answer);
    // Registers onRequestTimeOutCompleted on the bus (the application object does it at start).
    static void listenRequestTimeout();

    // Reacts to a four-digit error code of the game server for a request name.
    static void handleError(const std::string& code, const std::string& requestName);

    // ---- the hall registry ----
    using HallPtr = std::shared_ptr<HallData>;
    using HallList = std::vector<HallPtr>;

    // The halls by code; null until initHalls.
    static const std::map<std::string, HallPtr>* halls();
    // Builds the registry from the halls table, once.
    static void initHalls();
    // The first hall of that id (a number or text), else hall 1, else null.
    static HallPtr getHallById(const rt::Value& id);
    // The hall of that code, else getHallById(1).
    static HallPtr getHallByCode(const std::string& code);
    // The type's halls in order_id order.
    static HallList getHallsByType(const std::string& type);
    static HallPtr getFirstHallByType(const std::string& type);
    // Walks the enabled halls (all, or of the type) by allowed level and stops
    // at the first one the level does not allow: the last one passed, or null.
    static HallPtr getMaxAllowedHallByLevel(int level, const std::string& type = "");
    // The enabled halls of the type before the hall of that code that the own
    // player's level does not reach; 0 when that hall is disabled.
    static int getLockedHallsCountBeforeCurrent(const std::string& hallCode, const std::string& type);
    // Marks bought every hall the own player holds a "room" item of (its subcode the hall id).
    static void updateBuyedHalls();
    // The game model's current hall set to the highest default hall the level allows.
    static void selectHallForLevel(int level);
    // Once per run: the game model's current hall from the start room or the player's level.
    static void setDefaultHall();
    // The first rooms row of that type and rank, or null.
    static rt::Value getRoomByHallTypeAndRank(const std::string& type, const std::string& rank);
    // The first power-ups row of that id, or null.
    static rt::Value getBoosterDataById(int id);

    static void reset();

private:
    static int getCustomDefaultHallId();
};
