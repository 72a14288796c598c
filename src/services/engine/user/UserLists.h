#pragma once
// What the player's item and booster lists share: reading their record lists
// and finding an entry.

#include <memory>
#include <optional>
#include <vector>

#include "rt/core/Value.h"

struct UserLists {
    // The records of a list (its elements, then its named members) or of an
    // object (its members' values); none for a value that holds no members.
    static std::optional<std::vector<rt::Value>> records(const rt::Value& raw) {
        const std::vector<rt::Member>* members = raw.members();
        if (!members) return std::nullopt;
        std::vector<rt::Value> out;
        if (const std::vector<rt::Value>* dense = raw.items()) out = *dense;
        for (const rt::Member& m : *members) out.push_back(m.second);
        return out;
    }

    // The first entry that answers `pred`, as a plain pointer the list keeps alive.
    template <class T, class Pred>
    static T* first(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
        for (const auto& e : list)
            if (pred(*e)) return e.get();
        return nullptr;
    }
};
