#pragma once
// The one search of the player's item and booster lists: the first entry that
// answers the question, as a plain pointer the list keeps alive.

#include <memory>
#include <vector>

struct ListLookup {
    template <class T, class Pred>
    static T* first(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
        for (const auto& e : list)
            if (pred(*e)) return e.get();
        return nullptr;
    }
};
