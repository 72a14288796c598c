#pragma once
// The emulator in use: the player's part ending also ends the round.

#include "controller/game/slots/server/ServerEmulatorBase.h"

class ServerEmulator : public ServerEmulatorBase {
public:
    using ServerEmulatorBase::ServerEmulatorBase;

protected:
    void userRoundOver() override;
};
