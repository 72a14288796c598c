#pragma once
// One row of the level table.

#include "rt/core/Value.h"

class LevelVO {
public:
    explicit LevelVO(const rt::Value& row);

    int id() const { return id_; }
    int idLevel() const { return idLevel_; }
    int bonus() const { return bonus_; }
    int ratingLowerLimit() const { return ratingLowerLimit_; }
    int ratingUpperLimit() const { return ratingUpperLimit_; }
    // A rating belongs to the level from its lower limit up to, not including, its upper one.
    bool holds(double rating) const { return ratingLowerLimit_ <= rating && rating < ratingUpperLimit_; }

private:
    int id_;
    int idLevel_;
    int bonus_;
    int ratingLowerLimit_;
    int ratingUpperLimit_;
};
