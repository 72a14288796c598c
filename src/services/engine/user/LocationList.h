#pragma once
// The map of a level-based game: worlds of locations, each a range of levels,
// with look-ups from a level to its location and world. Nothing fills it in
// this product, so every look-up gives its "none" answer.

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/user/Location.h"
#include "rt/core/Singleton.h"

class LocationList : public rt::Singleton<LocationList> {
public:
    // Fills the list from the values of a list or a record. The maxima, lock
    // bounds and per-world lists of an earlier filling stay where they are.
    void initList(const rt::Value& data);

    const std::vector<Location>& locations() const { return locations_; }
    int maxLevel() const { return maxLevel_; }
    int maxLocation() const { return maxLocation_; }
    int maxWorld() const { return maxWorld_; }
    int lockAtLevel() const { return lockAtLevel_; }
    int lockAtLocation() const { return lockAtLocation_; }

    int firstLevel(int location) const;
    int lastLevel(int location) const;
    int firstWorldLevel(int world) const;
    int lastWorldLevel(int world) const;
    const std::vector<Location>& getLocationInWorld(int world);
    const Location* getLastLocationInWorld(int world) const;
    const Location* getLocationByLevel(int level) const;
    int getLocation(int level) const;
    int getWorld(int level) const;
    bool isFirstLevel(int level) const;
    bool isLastLevel(int level) const;
    std::vector<int> getListRoadBlockInWorld(int level) const;
    int roadLockInLevel(int level) const;
    int getWorldByLoc(int location) const;
    int getLevelRoadPoint(int level) const;
    int getLevelInLocation(int location) const;
    bool validatePlayLevel(int level) const { return level <= lockAtLevel_; }
    bool isLevelsInDifferentWorlds(int a, int b) const { return getWorld(a) != getWorld(b); }
    // No level records exist in this product, so a location counts 0 stars.
    int getStarCollectInLocation(const Location& location) const;

private:
    std::vector<Location> locations_;
    int maxLevel_ = 0;
    int maxLocation_ = 0;
    int maxWorld_ = 0;
    int lockAtLevel_ = INT_MAX;
    int lockAtLocation_ = INT_MAX;
    std::map<std::string, std::vector<int>> roadBlocks_;
    std::map<int, std::vector<Location>> worldCache_;
};
