/*
 * Finds nested display objects by dotted path and turns descriptor objects into filters. Both path
 * lookups share one template, walk. For filters, constructFilters takes the class name out of a
 * copy of each descriptor, and makeFilter applies the remaining members through tables of setters,
 * scaling some of them.
 */
#include "framework/GUIUtil.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/GlowFilter.h"

namespace {

// One step per name, going down from the container. Ptr is the tree's general object pointer, so
// the same code serves both kinds of display tree.
template <class Ptr, class ContainerT>
Ptr walk(const std::string& path, std::shared_ptr<ContainerT> container) {
    if (!container) return nullptr;
    Ptr current = container;
    for (const std::string& name : StringUtils::split(path, '.')) {
        // The object reached so far must itself be a container to go one name deeper. The last
        // object is returned without this test, so a path may end at a leaf.
        auto asContainer = std::dynamic_pointer_cast<ContainerT>(current);
        if (!asContainer) return nullptr;
        current = asContainer->getChildByName(name);
        if (!current) return nullptr;
    }
    return current;
}

// The class part of a qualified name: "pkg.GlowFilter" and "pkg::GlowFilter" give "GlowFilter".
std::string className(const std::string& qualified) {
    // Cuts after the last dot or colon: in "pkg::GlowFilter" that is index 4, so the name starts
    // at 5. An unqualified name comes back whole.
    size_t cut = qualified.find_last_of(".:");
    return cut == std::string::npos ? qualified : qualified.substr(cut + 1);
}

using Glow = rt::vector::GlowFilter::Options;
using GlowSetter = std::function<void(Glow&, const rt::Value&)>;

// Setters by property name, built on the first call. The table is also the list of accepted names:
// makeFilter throws for a name that is not a key here.
const std::map<std::string, GlowSetter>& glowProperties() {
    static const std::map<std::string, GlowSetter> table = {
        {"color", [](Glow& o, const rt::Value& v) { o.color = static_cast<uint32_t>(v.toNumber()) & 0xffffff; }},
        {"alpha", [](Glow& o, const rt::Value& v) { o.alpha = v.toNumber(); }},
        {"blurX", [](Glow& o, const rt::Value& v) { o.blurX = v.toNumber(); }},
        {"blurY", [](Glow& o, const rt::Value& v) { o.blurY = v.toNumber(); }},
        {"strength", [](Glow& o, const rt::Value& v) { o.strength = v.toNumber(); }},
        {"quality", [](Glow& o, const rt::Value& v) { o.quality = static_cast<int>(v.toNumber()); }},
        {"inner", [](Glow& o, const rt::Value& v) { o.inner = v.toBool(); }},
        {"knockout", [](Glow& o, const rt::Value& v) { o.knockout = v.toBool(); }},
    };
    return table;
}

const std::map<std::string, GlowSetter>& shadowProperties() {
    static const std::map<std::string, GlowSetter> table = [] {
        // Starts from a copy of the glow table, so a shadow accepts every glow property plus these
        // three, while a glow still rejects "distance".
        auto t = glowProperties();
        t["distance"] = [](Glow& o, const rt::Value& v) { o.distance = v.toNumber(); };
        t["angle"] = [](Glow& o, const rt::Value& v) { o.angle = v.toNumber(); };
        t["hideObject"] = [](Glow& o, const rt::Value& v) { o.hideObject = v.toBool(); };
        return t;
    }();
    return table;
}

// The properties the coefficient applies to. The others, "distance" and "quality" among them, keep
// the descriptor's value.
bool isScaled(const std::string& name) { return name == "blurX" || name == "blurY" || name == "strength"; }

// Builds one filter from a bare class name and its properties; k is the scaling coefficient. With
// k = 0.5 a "blurX" of 8 becomes 4.
rt::vector::FilterPtr makeFilter(const std::string& cls, const rt::Value& props, double k) {
    auto value = [&](const std::string& name, const rt::Value& v) {
        return isScaled(name) ? rt::Value(v.toNumber() * k) : v;
    };
    if (cls == "GlowFilter" || cls == "DropShadowFilter") {
        const auto& table = cls == "GlowFilter" ? glowProperties() : shadowProperties();
        // Both classes end up as a GlowFilter and differ in their starting options and table.
        // Properties the descriptor leaves out keep these starting values, which are not scaled.
        Glow o = cls == "GlowFilter" ? Glow{} : rt::vector::GlowFilter::dropShadow();
        if (const auto* members = props.members())
            for (const auto& [name, v] : *members) {
                auto it = table.find(name);
                if (it == table.end()) throw std::invalid_argument(cls + " has no property " + name);
                it->second(o, value(name, v));
            }
        return std::make_shared<rt::vector::GlowFilter>(o);
    }
    if (cls == "BlurFilter") {
        // Used as they stand when the descriptor is silent; the coefficient touches given values
        // only.
        double blurX = 4, blurY = 4;
        int quality = 1;
        if (const auto* members = props.members())
            for (const auto& [name, v] : *members) {
                double n = value(name, v).toNumber();
                if (name == "blurX")
                    blurX = n;
                else if (name == "blurY")
                    blurY = n;
                else if (name == "quality")
                    quality = static_cast<int>(n);
                else
                    throw std::invalid_argument(cls + " has no property " + name);
            }
        return std::make_shared<rt::vector::BlurFilter>(blurX, blurY, quality);
    }
    throw std::invalid_argument("no filter class " + cls);
}

}  // namespace

rt::DisplayObjectPtr GUIUtil::getChildByPath(const std::string& path, const rt::SpritePtr& container) {
    return walk<rt::DisplayObjectPtr>(path, container);
}

rt::vector::DisplayObjectPtr GUIUtil::getChildByPath(const std::string& path,
                                                     const std::shared_ptr<rt::vector::Container>& container) {
    return walk<rt::vector::DisplayObjectPtr>(path, container);
}

// Filters come out in the order of the descriptors. If one of them throws, the whole call fails
// and the filters already made are released with the list.
std::vector<rt::vector::FilterPtr> GUIUtil::constructFilters(const rt::Value& descriptors, double coefficient) {
    std::vector<rt::vector::FilterPtr> out;
    for (size_t i = 0; i < descriptors.size(); ++i) {
        // A copy, so the caller's descriptor keeps its "cn" and its values.
        rt::Value copy = ObjectUtils::cloneObject(descriptors[i]);
        std::string cls = className(copy["cn"].toString());
        // Must go before makeFilter runs, which would reject "cn" as an unknown property.
        copy.remove("cn");
        out.push_back(makeFilter(cls, copy, coefficient));
    }
    return out;
}
