#pragma once
// The lookups shared by the sound lists: entries held in creation order, each
// with a public `name`, unique within its list.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

struct NamedList {
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // The entry called `name`, or none.
    template <class T>
    static std::shared_ptr<T> find(const List<T>& list, const std::string& name) {
        auto it = position(list, name);
        return it == list.end() ? nullptr : *it;
    }

    template <class T>
    static typename List<T>::const_iterator position(const List<T>& list, const std::string& name) {
        return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->name == name; });
    }

    // The entry called `name`, made (from its name) and appended when there is none.
    template <class T>
    static std::shared_ptr<T> findOrAdd(List<T>& list, const std::string& name) {
        if (auto e = find(list, name)) return e;
        list.push_back(std::make_shared<T>(name));
        return list.back();
    }

    template <class T>
    static std::vector<std::string> names(const List<T>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e->name);
        return out;
    }
};
