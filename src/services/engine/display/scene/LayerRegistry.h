#pragma once
// The registry both layer roots keep: uniquely named elements with their
// layer and composite index (layer base + index; none for an unknown layer),
// and the placement rule over a list of children, bottom first: the position
// of the first registered element whose composite index is equal or greater,
// else the end. Children that are not registered elements are passed over.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/debug/Debug.h"

template <class Element>
class LayerRegistry {
public:
    using Ptr = std::shared_ptr<Element>;
    struct Record {
        Ptr element;
        std::optional<int> index;
        std::string layer;
    };

    // The layers, bottom first; their bases are 0, 1000, ... 7000.
    static const std::vector<std::string>& layers() {
        static const std::vector<std::string> names{"UNDERLAYING",  "BACKGROUND", "BACKGROUND_OVER", "PRIMARY",
                                                    "PRIMARY_OVER", "POPUPS",     "POPUPS_OVER",     "OVERALL"};
        return names;
    }
    static std::optional<int> layerBase(const std::string& layer) {
        const auto& names = layers();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == layer) return static_cast<int>(i) * 1000;
        return std::nullopt;
    }

    // owner names the root in the refusal messages ("Scene", "SceneGpu").
    explicit LayerRegistry(std::string owner) : owner_(std::move(owner)) {}

    bool add(const Ptr& element, const std::string& layer, int index) {
        if (!element) return false;
        const std::string& name = element->name();
        if (name.find("instance") != std::string::npos) {
            Debug::error(owner_ + "::registerChild - Wrong scene child name: " + name);
            return false;
        }
        if (records_.count(name)) {
            Debug::error(owner_ + "::registerChild - scene already has child with name: " + name);
            return false;
        }
        std::optional<int> base = layerBase(layer);
        records_[name] = Record{element, base ? std::optional<int>(*base + index) : std::nullopt, layer};
        return true;
    }
    void erase(const std::string& name) { records_.erase(name); }
    const Record* find(const std::string& name) const {
        auto it = records_.find(name);
        return it == records_.end() ? nullptr : &it->second;
    }
    // The record of a child when the child is that registered element itself.
    template <class Node>
    const Record* recordOf(const Node& child) const {
        const Record* r = find(child->name());
        return r && static_cast<const void*>(r->element.get()) == static_cast<const void*>(child.get()) ? r : nullptr;
    }
    Ptr element(const std::string& name) const {
        const Record* r = find(name);
        return r ? r->element : nullptr;
    }
    std::optional<int> compositeIndex(const std::string& name) const {
        const Record* r = find(name);
        return r ? r->index : std::nullopt;
    }
    template <class Children>
    int placement(const Children& children, int compositeIndex) const {
        for (size_t i = 0; i < children.size(); ++i) {
            const Record* r = recordOf(children[i]);
            if (r && r->index && *r->index >= compositeIndex) return static_cast<int>(i);
        }
        return static_cast<int>(children.size());
    }
    const std::map<std::string, Record>& records() const { return records_; }

private:
    std::string owner_;
    std::map<std::string, Record> records_;
};
