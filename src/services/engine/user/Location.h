/*
 * Keeps the values of one record without setters, so LocationList can copy entries and hand out
 * const references to them.
 */
#pragma once
// One location of the level map: a range of levels in a world.

#include <string>

#include "rt/core/Value.h"

class Location {
public:
    explicit Location(const rt::Value& item);

    int id() const { return id_; }
    const std::string& code() const { return code_; }
    int world() const { return world_; }
    int level_from() const { return levelFrom_; }
    int level_to() const { return levelTo_; }
    bool portal_in() const { return portalIn_; }
    bool portal_out() const { return portalOut_; }
    bool lock() const { return lock_; }

    // Both ends count: a location from 11 to 20 has levels 11 and 20 but not 21.
    bool hasLevel(int level) const { return levelFrom_ <= level && level <= levelTo_; }

private:
    int id_;
    std::string code_;
    int world_;
    int levelFrom_;
    int levelTo_;
    bool portalIn_;
    bool portalOut_;
    bool lock_;
};
