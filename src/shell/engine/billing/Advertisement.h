#pragma once
// The offer wall's two page callbacks of the web build: a completed offer is
// told in a message box and the player's record refreshed; closing the wall
// asks the deposit check whether an offer was credited meanwhile.

#include "rt/core/Value.h"

class Advertisement {
public:
    static void onTransactTrialpay(const rt::Value& data);
    static void onCloseTrialpay();
};
