#include "rt/core/StaticState.h"

#include <algorithm>
#include <tuple>

namespace rt {
namespace {

struct Entry {
    std::string name;
    void (*reset)();
    int layer;
};

// A function-local static: joins run during static initialisation, in any order.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry> ordered() {
    std::vector<Entry> list = entries();
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return std::tie(b.layer, a.name) < std::tie(a.layer, b.name);
    });
    return list;
}

}  // namespace

StaticState::Join::Join(const char* name, void (*reset)(), int layer) {
    auto& list = entries();
    for (auto& e : list) {
        if (e.name == name) {
            e.reset = reset;
            e.layer = layer;
            return;
        }
    }
    list.push_back({name, reset, layer});
}

void StaticState::resetAll() {
    for (const auto& e : ordered()) e.reset();
}

std::vector<std::string> StaticState::names() {
    std::vector<std::string> out;
    for (const auto& e : ordered()) out.push_back(e.name);
    return out;
}

}  // namespace rt
