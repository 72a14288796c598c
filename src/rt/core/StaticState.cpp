/*
 * Collects named reset functions from Join objects, whose constructors run during static
 * initialisation, and later runs or lists them in one fixed order. Each join works out its layer
 * from its source path and stores it in the shared list. resetAll, names and joins each sort a
 * fresh copy of that list, so they agree on the order and leave the list itself as it was joined.
 */
#include "rt/core/StaticState.h"

#include <algorithm>
#include <tuple>

#ifndef SLOTS_LAYER_NAMES
#error "the build gives the layer folders (cmake/layers.txt) as SLOTS_LAYER_NAMES"
#endif

namespace rt {
namespace {

struct Entry {
    std::string name;
    void (*reset)();
    std::string file;
    int layer;
};

// A function-local static: joins run during static initialisation, in any order.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry> ordered() {
    std::vector<Entry> list = entries();
    // A join outside every layer folder resets first, as if it stood on top.
    auto rank = [](const Entry& e) { return e.layer == 0 ? 1000 : e.layer; };
    std::sort(list.begin(), list.end(), [&](const Entry& a, const Entry& b) {
        // The ranks are swapped and the names are not, so higher layers come first and names
        // ascend: B in 3, A in 3 and C in 1 run as A, B, C.
        return std::make_tuple(rank(b), a.name) < std::make_tuple(rank(a), b.name);
    });
    return list;
}

}  // namespace

const std::vector<std::string>& StaticState::layers() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        std::string all = SLOTS_LAYER_NAMES, item;
        // The added comma flushes the last item; empty items are dropped and take no layer number.
        for (char c : all + ",") {
            if (c == ',' || c == ';') {
                if (!item.empty()) out.push_back(item);
                item.clear();
            } else {
                item += c;
            }
        }
        return out;
    }();
    return list;
}

int StaticState::layerOf(const std::string& path) {
    size_t at = std::string::npos;
    // Only a whole folder name counts: /w/src/rt/core/A.cpp gives rt, while mysrc/ is passed over.
    for (size_t p = path.find("src/"); p != std::string::npos; p = path.find("src/", p + 1))
        if (p == 0 || path[p - 1] == '/') at = p;
    if (at == std::string::npos) return 0;
    size_t start = at + 4, end = path.find('/', start);
    if (end == std::string::npos) return 0;
    std::string folder = path.substr(start, end - start);
    const auto& list = layers();
    auto it = std::find(list.begin(), list.end(), folder);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
}

StaticState::Join::Join(const char* name, void (*reset)(), const char* file) {
    auto& list = entries();
    int layer = layerOf(file ? file : "");
    for (auto& e : list) {
        if (e.name == name) {
            e.reset = reset;
            e.file = file ? file : "";
            e.layer = layer;
            return;
        }
    }
    list.push_back({name, reset, file ? file : "", layer});
}

void StaticState::resetAll() {
    // The loop walks a copy, so a reset that adds a join does not disturb it.
    for (const auto& e : ordered()) e.reset();
}

std::vector<std::string> StaticState::names() {
    std::vector<std::string> out;
    for (const auto& e : ordered()) out.push_back(e.name);
    return out;
}

std::vector<StaticState::Joined> StaticState::joins() {
    std::vector<Joined> out;
    for (const auto& e : ordered()) out.push_back({e.name, e.file, e.layer});
    return out;
}

}  // namespace rt
