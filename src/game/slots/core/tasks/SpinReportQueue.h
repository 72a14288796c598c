#pragma once
// Spin reports that could not go out while the device was offline. The
// reconnect dialog's retry hands its report here when the connection is still
// gone, so the player is never held in the machine: the spin ends on the
// device's figures and the report is sent, unchanged, once the connection
// returns (the server applies a spin number once). The server's answer then
// sets the player's balance, rating and level; an answer that confirms nothing
// makes the player be read from the server. Until every kept report is
// confirmed no new spin starts, so answers cannot arrive out of order.
// Kept in memory only: a run that ends offline leaves the spin unreported and
// the next login shows the server's balance.

#include <cstddef>

#include "rt/core/Value.h"

class SpinReportQueue {
public:
    // Delay before a send the server failed is tried again while online.
    static constexpr double RETRY_MS = 5000;

    // Keeps a report (the call's parameters, as first sent).
    static void keep(rt::Value request);
    // The player's record is read from the server once the connection returns.
    static void readPlayerLater();
    // Reports or a read still waiting.
    static bool waiting();
    static size_t size();
    // Sends what waits when the device is online (also on "HTTP_AVAILABLE").
    static void flush();
    static void reset();
};
