/*
 * Assigns each room-state field the number that serves as both its table position and its slot
 * index.
 */
#pragma once
// The fields of the broker's "roomState" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class RoomStateDataConfig : public DataConfig {
public:
    // The ids run from 0 to 26 without a gap, giving 27 slots. A new field takes 27 and its entry
    // goes last in fill; renumbering one means moving its entry as well.
    static constexpr int ROOM_ID = 0, ROUND_ID = 1, HALL_ID = 2, IS_ROUND_STARTED = 3, IS_ROUND_ENDED = 4,
                         BINGO_COUNT = 5, BINGO_COUNT_TO_STOP_ROUND = 6, START_ROUND_TIME = 7, DROPPED_BALLS = 8,
                         USERS_COUNT = 9, CARDS_COUNT = 10, USERS_AWARDS = 11, START_ROUND_TIMEOUT = 12, USER_LIST = 13,
                         USER_LIST_INACTIVE = 14, WINNERS = 15, CARDS = 16, RANK = 17, CORRECT_CLICK_ID = 18,
                         CHARGING = 19, COOLING_TIME = 20, RESERVED_POWER_UP = 21, USED_POWER_UPS = 22,
                         ACTIVATED_POWER_UPS = 23, BINGOS_CARDS = 24, COLLECTIONS = 25, BINGO_COUNT_IN_ROUND = 26;

protected:
    void fill() override;
};
