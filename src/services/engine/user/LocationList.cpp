/*
 * Builds a flat list of locations from raw records and answers look-ups by scanning it. Questions
 * about a level go through getLocationByLevel, which getLocation and getWorld turn into numbers,
 * with 0 for none. Where ranges or ids overlap, the order of the list decides which entry answers.
 * Only the per-world lists are cached.
 */
#include "engine/user/LocationList.h"

#include <algorithm>

#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"LocationList", &LocationList::reset};

void LocationList::initList(const rt::Value& data) {
    locations_.clear();
    roadBlocks_.clear();
    if (!data.isContainer()) return;
    std::vector<rt::Value> items;
    // Dense entries come first, then the values of the named members; this order is the one the
    // first-match look-ups follow.
    if (const auto* dense = data.items()) items = *dense;
    for (const auto& m : *data.members()) items.push_back(m.second);
    for (const rt::Value& item : items) {
        if (!item.isContainer()) continue;
        locations_.emplace_back(item);
        const Location& l = locations_.back();
        // The lowest locked location sets both bounds: with locked locations ending at 20 and 40,
        // lockAtLevel_ becomes 20, and validatePlayLevel still accepts level 20.
        if (l.lock()) {
            lockAtLevel_ = std::min(lockAtLevel_, l.level_to());
            lockAtLocation_ = std::min(lockAtLocation_, l.id());
        }
        maxLevel_ = std::max(maxLevel_, l.level_to());
        maxLocation_ = std::max(maxLocation_, l.id());
        maxWorld_ = std::max(maxWorld_, l.world());
    }
    // With nothing locked in a first filling the bounds are still INT_MAX, so they come down to
    // the highest level and id found.
    lockAtLevel_ = std::min(lockAtLevel_, maxLevel_);
    lockAtLocation_ = std::min(lockAtLocation_, maxLocation_);
}

int LocationList::firstLevel(int location) const {
    for (const Location& l : locations_)
        if (l.id() == location) return l.level_from();
    return 0;
}

int LocationList::lastLevel(int location) const {
    for (const Location& l : locations_)
        if (l.id() == location) return l.level_to();
    return 0;
}

int LocationList::firstWorldLevel(int world) const {
    // INT_MAX is also the answer for a world without locations, unlike the 0 of lastWorldLevel.
    int first = INT_MAX;
    for (const Location& l : locations_)
        if (l.world() == world) first = std::min(first, l.level_from());
    return first;
}

int LocationList::lastWorldLevel(int world) const {
    int last = 0;
    for (const Location& l : locations_)
        if (l.world() == world) last = std::max(last, l.level_to());
    return last;
}

// The list is built on the first request for a world and holds copies; an unknown world gets an
// empty one. Later insertions into the map leave references to earlier lists valid.
const std::vector<Location>& LocationList::getLocationInWorld(int world) {
    auto it = worldCache_.find(world);
    if (it != worldCache_.end()) return it->second;
    std::vector<Location> list;
    for (const Location& l : locations_)
        if (l.world() == world) list.push_back(l);
    return worldCache_.emplace(world, std::move(list)).first->second;
}

// The pointer leads into locations_, so it must not be kept across another initList. On equal last
// levels the earlier entry stays.
const Location* LocationList::getLastLocationInWorld(int world) const {
    const Location* best = nullptr;
    for (const Location& l : locations_)
        if (l.world() == world && (!best || l.level_to() > best->level_to())) best = &l;
    return best;
}

const Location* LocationList::getLocationByLevel(int level) const {
    for (const Location& l : locations_)
        if (l.hasLevel(level)) return &l;
    return nullptr;
}

int LocationList::getLocation(int level) const {
    const Location* l = getLocationByLevel(level);
    return l ? l->id() : 0;
}

int LocationList::getWorld(int level) const {
    const Location* l = getLocationByLevel(level);
    return l ? l->world() : 0;
}

bool LocationList::isFirstLevel(int level) const {
    return std::any_of(locations_.begin(), locations_.end(),
                       [&](const Location& l) { return l.level_from() == level; });
}

bool LocationList::isLastLevel(int level) const {
    return std::any_of(locations_.begin(), locations_.end(), [&](const Location& l) { return l.level_to() == level; });
}

// The map is keyed by the world's number as text, hence the to_string.
std::vector<int> LocationList::getListRoadBlockInWorld(int level) const {
    auto it = roadBlocks_.find(std::to_string(getWorld(level)));
    return it == roadBlocks_.end() ? std::vector<int>{} : it->second;
}

// Gives the position in the world's list, not the level: with blocks 10, 20 and 30, level 20 gives
// 1.
int LocationList::roadLockInLevel(int level) const {
    std::vector<int> list = getListRoadBlockInWorld(level);
    auto it = std::find(list.begin(), list.end(), level);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// None is -1 here, while getWorld answers 0.
int LocationList::getWorldByLoc(int location) const {
    for (const Location& l : locations_)
        if (l.id() == location) return l.world();
    return -1;
}

// Counts from 1 within the world: if the world starts at level 21, level 23 gives 23 - (21 - 1) =
// 3.
int LocationList::getLevelRoadPoint(int level) const { return level - (firstWorldLevel(getWorld(level)) - 1); }

// Searches from the end, so for a repeated id the last entry counts, whereas firstLevel and
// lastLevel take the first. Levels 11 to 20 give 10.
int LocationList::getLevelInLocation(int location) const {
    for (auto it = locations_.rbegin(); it != locations_.rend(); ++it)
        if (it->id() == location) return it->level_to() - it->level_from() + 1;
    return 0;
}

int LocationList::getStarCollectInLocation(const Location&) const { return 0; }
