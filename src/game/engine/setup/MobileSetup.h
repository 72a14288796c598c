#pragma once
// The product's device set-up: the framework's part, the product's choices
// and, with the offline behaviour, the local copies that an offline start
// replays (game configuration, game data, authorisation record and the own
// player's value object), each written only when missing. Ends with
// "FwEventType::INITIAL_DATA_READY".

#include "rt/core/Value.h"

class MobileSetup {
public:
    static constexpr const char* TITLE_FONT = "Font_BigNoodleTitling";

    static void init();
    static void checkInitialData();

    // The seed authorisation record of a first start, dated now.
    static rt::Value seedUserAuthData();
    // The own player's value object that ships with the application.
    static rt::Value seedUserVO();

    static void reset();
};
