#pragma once
// Helpers around the game-server client: the introductory-round test by which
// the server proxy routes calls to the offline round emulator, the listener of
// the request watchdog's expiry and the disarming on answers, and the
// reactions to the game server's error codes. The bingo hall registry of the
// same family is not built (nothing in this product fills it).

#include <string>
#include <vector>

#include "rt/core/Value.h"

class FwEvent;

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

    static void reset();
};
