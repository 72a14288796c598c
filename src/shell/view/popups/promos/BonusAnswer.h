#pragma once

#include "rt/core/Value.h"

// How the server's answer to a one-time bonus request ("getBonusForRateUs",
// "getBonusForConnectFB") reads. Only the boolean true grants; an error answer
// and the closed gate's empty object are failed requests, which the player
// must not be told are refusals.
enum class BonusAnswer { Granted, Failed, Refused };

BonusAnswer readBonusAnswer(const rt::Value& answer);
