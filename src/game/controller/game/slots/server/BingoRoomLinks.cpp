/*
 * Gives the round emulator replaceable hooks for the bingo room, and registers both their reset
 * and the check for unfilled ones at static initialisation.
 */
#include "controller/game/slots/server/BingoRoomLinks.h"

#include <memory>

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"BingoRoomLinks", &BingoRoomLinks::reset};
const SeamList::Join joinSeam{"BingoRoomLinks", &BingoRoomLinks::unfilled};
}  // namespace

// `isBallExists` is left empty here, so a caller has to test it before calling.
BingoRoomLinks::BingoRoomLinks() {
    currentHall = [] { return Hall{}; };
    // This default and the clearing one below share `bots_` of this object, so clearing makes the
    // next read an empty object.
    noobUserList = [this] { return bots_; };
    clearNoobUserList = [this] { bots_ = rt::Value::object(); };
    noobRoundId = [] { return -1; };
    tutorial = [] { return false; };
}

std::vector<std::string> BingoRoomLinks::unfilled() {
    // A newly built instance supplies the defaults that the live hooks are compared with.
    const BingoRoomLinks standIn;
    return SeamCheck<BingoRoomLinks>(get(), standIn)("currentHall", &BingoRoomLinks::currentHall)(
               "noobUserList", &BingoRoomLinks::noobUserList)("clearNoobUserList", &BingoRoomLinks::clearNoobUserList)(
               "isBallExists", &BingoRoomLinks::isBallExists)("noobRoundId", &BingoRoomLinks::noobRoundId)(
               "tutorial", &BingoRoomLinks::tutorial)
        .names();
}
