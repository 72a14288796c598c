/*
 * Reads and writes the placement fields by text name, so a loosely typed map can fill a record.
 * One table pairs each field name with a getter and a setter, and the three lookups below consult
 * it before the custom map. A name therefore means a field first and a custom value second.
 */
#include "engine/display/UIParameters.h"

#include <functional>
#include <map>

namespace {

struct Field {
    std::function<rt::Value(const UIParameters&)> get;
    std::function<void(UIParameters&, const rt::Value&)> set;
};

// Reads widen to double and writes cast back to the member's own type T. The lambdas capture the
// member pointer, not a record, so one Field serves every record.
template <class T>
Field number(T UIParameters::*member) {
    return {[member](const UIParameters& p) { return rt::Value(static_cast<double>(p.*member)); },
            [member](UIParameters& p, const rt::Value& v) { p.*member = static_cast<T>(v.toNumber()); }};
}

Field flag(bool UIParameters::*member) {
    return {[member](const UIParameters& p) { return rt::Value(p.*member); },
            [member](UIParameters& p, const rt::Value& v) { p.*member = v.toBool(); }};
}

// Built on the first call and shared by all records from then on.
const std::map<std::string, Field>& fields() {
    static const std::map<std::string, Field> all{
        {"index",
         {[](const UIParameters& p) { return rt::Value(p.index); },
          [](UIParameters& p, const rt::Value& v) { p.index = v.toInt(); }}},
        {"persistent", flag(&UIParameters::persistent)},
        {"scene",
         {[](const UIParameters& p) { return rt::Value(p.scene); },
          [](UIParameters& p, const rt::Value& v) { p.scene = v.toString(); }}},
        {"width", number(&UIParameters::width)},
        {"height", number(&UIParameters::height)},
        {"offsetX", number(&UIParameters::offsetX)},
        {"offsetY", number(&UIParameters::offsetY)},
        {"centeredX", flag(&UIParameters::centeredX)},
        {"centeredY", flag(&UIParameters::centeredY)},
        {"useOffset", flag(&UIParameters::useOffset)},
        {"scale", number(&UIParameters::scale)},
        {"scaleSmall", number(&UIParameters::scaleSmall)},
        {"scaleVertical", number(&UIParameters::scaleVertical)},
        {"scaleSmallVertical", number(&UIParameters::scaleSmallVertical)},
        {"fitInScreen", flag(&UIParameters::fitInScreen)},
        {"custom",
         {[](const UIParameters& p) { return p.custom; }, [](UIParameters& p, const rt::Value& v) { p.setCustom(v); }}},
    };
    return all;
}

}  // namespace

// Keys are applied in the order keys() gives them. An entry named "custom" swaps the whole custom
// map, so unknown keys that come after it land in the new map. A value that is not an object
// changes nothing.
UIParameters& UIParameters::setParameters(const rt::Value& map) {
    if (!map.isObject()) return *this;
    for (const auto& key : map.keys()) {
        auto it = fields().find(key);
        if (it != fields().end())
            it->second.set(*this, map[key]);
        else
            custom.set(key, map[key]);
    }
    return *this;
}

bool UIParameters::hasParameter(const std::string& name) const { return fields().count(name) > 0 || custom.has(name); }

// With {"width": 5} given to setCustom, "width" still answers the record's own width, because the
// field table is asked first.
rt::Value UIParameters::getParameter(const std::string& name) const {
    auto it = fields().find(name);
    if (it != fields().end()) return it->second.get(*this);
    if (custom.has(name)) return custom[name];
    return rt::Value::null();
}
