#pragma once
// Latency records for support and time-out reports. Every request of the HTTP
// layer reports its time or failure per host (zone "GAME"); builds that are not
// phone builds also probe a table of hosts on timers once `start` has run. Too
// many errors or slow answers raise "FwEventType::PING_IS_BAD".
//
// The probe addresses are the operator's: the deployment settings' "PING_HOSTS"
// ({zone: {subzone: address}}) fills the fixed table of zones and subzones; a
// subzone without an address is a probe that cannot be started (-10).

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

class Ping {
public:
    // Failure codes in place of a time.
    static constexpr double NOT_FOUND = -1;
    static constexpr double SECURITY = -2;
    static constexpr double CANNOT_START = -10;

    struct Entry {
        int count = 0;
        double sum = 0;
        int sumCount = 0;
        int errorsIO = 0;
        int errorsUnknown = 0;
        double min = 0, max = 0;
        std::string avg = "0.00";
        double last = 0;
        std::deque<double> last10all, last10success;
    };

    static void start();
    static void addGameRequestDelta(const std::string& url, double timeDelta);
    static std::string getStatisticStringForSupport();

    // For reports and tests.
    static const Entry* entry(const std::string& zone, const std::string& subzone);
    // The probe table's zones and subzones in order (after pruning).
    static std::vector<std::pair<std::string, std::vector<std::string>>> probeTable();
    static bool started();

    static void reset();

    // `isFacebook` of the social network (it picks the game server); wired
    // once by the social facade, kept across resets.
    static inline std::function<bool()> isFacebook;
};
