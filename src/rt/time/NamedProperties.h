#pragma once
// A type's numeric properties by name, as tweens reach them: one table of
// name, getter and setter per type, bound to an object on request.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rt/time/Tweenable.h"

namespace rt {

template <class T>
class NamedProperties {
public:
    struct Entry {
        const char* name;
        std::function<double(T&)> get;  // member functions and lambdas alike
        std::function<void(T&, double)> set;
    };

    NamedProperties(std::initializer_list<Entry> entries) : entries_(entries) {}
    // A shared set of rows and the type's own.
    NamedProperties(std::vector<Entry> entries, std::initializer_list<Entry> more) : entries_(std::move(entries)) {
        entries_.insert(entries_.end(), more);
    }

    // Fills get and set for self's property of that name; false for an unknown name.
    bool bind(T& self, const std::string& name, Tweenable::Getter& get, Tweenable::Setter& set) const {
        for (const auto& e : entries_) {
            if (name != e.name) continue;
            get = [&self, g = e.get] { return g(self); };
            set = [&self, s = e.set](double v) { s(self, v); };
            return true;
        }
        return false;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace rt
