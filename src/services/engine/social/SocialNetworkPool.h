#pragma once
// Players known by external id alone get a player object at once and their
// profile later: a repeating drain takes up to four waiting ids a period, asks
// the server store for those without a name or picture and hands what it does
// not know to the current network's processor. Each id is handled once per
// network; a successful network change forgets the handled ids.

#include <string>
#include <vector>

class SocialNetworkPool {
public:
    static constexpr double PERIOD_MS = 400;
    static constexpr double PERIOD_FACEBOOK_MS = 100;
    static constexpr size_t BATCH = 4;

    // Starts the drain on the current runtime (once per runtime; later calls do nothing).
    static void init();
    static bool started();
    static double period();
    static void addIDToPool(const std::string& id);

    static const std::vector<std::string>& updatePool();
    static std::vector<std::string>& updatedIDs();

    static void reset();

private:
    static void drain();
};
