/*
 * Copies, converts and inspects dynamic values. There are two ways to copy: toObject and clone
 * make a round trip through AMF 3, while cloneObject walks the value itself and can let a filter
 * replace parts of it. The recursive walks recognise containers by identity, with a table that
 * lives for one top-level call, so shared and cyclic structures are handled without endless
 * recursion.
 */
#include "engine/utils/ObjectUtils.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/debug/Debug.h"
#include "engine/debug/TracerExtended.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Amf3Writer.h"

namespace {

// Both copies go through the encoding so registered classes come back typed.
bool amfCopy(const rt::Value& v, rt::Value& out, std::string& error) {
    auto w = rt::amf3::write(v);
    // Writing and reading can each fail; out is assigned only after both succeed, so a caller sees
    // either a full copy or an error text.
    if (!w.ok) {
        error = w.error;
        return false;
    }
    auto r = rt::amf3::read(w.bytes);
    if (!r.ok) {
        error = r.error;
        return false;
    }
    out = r.value;
    return true;
}

// Copies seen containers once, so shared parts stay shared and cycles end.
rt::Value cloneRec(const rt::Value& v, const ObjectUtils::Filter& filter,
                   std::unordered_map<const void*, rt::Value>& done) {
    // The filter runs before the lookup of finished copies, so a shared container is offered to it
    // at each place where it occurs. A result that counts as false means the normal copy goes on.
    if (filter) {
        rt::Value f = filter(v);
        if (f.toBool()) return f;
    }
    if (!v.isContainer()) return v;
    auto it = done.find(v.identity());
    if (it != done.end()) return it->second;
    if (v.isArray()) {
        rt::Value a = rt::Value::array();
        // The still empty copy is recorded before its items are visited; a cycle leading back here
        // then finds it instead of recursing without end.
        done.emplace(v.identity(), a);
        for (const auto& item : *v.items()) a.push(cloneRec(item, filter, done));
        return a;
    }
    rt::Value o = rt::Value::object();
    done.emplace(v.identity(), o);
    for (const auto& [name, value] : *v.members()) {
        // Leaving out the class name is what turns a typed object into a plain one.
        if (name == rt::amf3::kClassNameKey) continue;
        o.set(name, cloneRec(value, filter, done));
    }
    return o;
}

bool isKept(const rt::Value& v) { return v.isNumber() || v.isString() || v.isBool(); }

// A container met again on its own path converts to an empty array; one met
// again elsewhere (shared) converts once and is shared in the result.
using Converted = std::unordered_map<const void*, rt::Value>;
rt::Value toArrayRec(const rt::Value& v, bool resetKeys, std::unordered_set<const void*>& path, Converted& done) {
    rt::Value out = rt::Value::array();
    // The failed insert means v is already being converted further up the path. The entry belongs
    // to that outer call, so it is not erased here.
    if (!v.isContainer() || !path.insert(v.identity()).second) return out;
    if (auto it = done.find(v.identity()); it != done.end()) {
        path.erase(v.identity());
        return it->second;
    }
    // Numbers, texts and booleans are stored as they are; other values recurse, so a null becomes
    // an empty array. With resetKeys the results are appended and names are dropped: elements 5, 6
    // and a member x = 7 give 5, 6, 7.
    auto put = [&](const std::string& name, const rt::Value& m, bool index, size_t i) {
        rt::Value c = isKept(m) ? m : toArrayRec(m, resetKeys, path, done);
        if (resetKeys)
            out.push(c);
        else if (index)
            out.setAt(i, c);
        else
            out.set(name, c);
    };
    if (v.isArray())
        for (size_t i = 0; i < v.size(); ++i) put({}, v.at(i), true, i);
    for (const auto& [name, m] : *v.members()) put(name, m, false, 0);
    // Leaving the path before entering the finished table lets a later sibling reference reuse
    // this result rather than be taken for a cycle.
    path.erase(v.identity());
    done.emplace(v.identity(), out);
    return out;
}

}  // namespace

rt::Value ObjectUtils::getKeys(const rt::Value& v) {
    rt::Value out = rt::Value::array();
    if (!v.toBool()) return out;
    // An array lists its indexes as texts first, followed by the names that keys() gives.
    if (v.isArray())
        for (size_t i = 0; i < v.size(); ++i) out.push(std::to_string(i));
    for (const auto& k : v.keys()) out.push(k);
    return out;
}

std::string ObjectUtils::toString(const rt::Value& v, const std::string&) { return TracerExtended::obj(v); }

rt::Value ObjectUtils::toObject(const rt::Value& v) {
    rt::Value out;
    std::string error;
    if (amfCopy(v, out, error)) return out;
    Debug::warn("ObjectUtils::toObject - Can't convert " + v.dump() + " to Object. Return native.");
    return v;
}

rt::Value ObjectUtils::clone(const rt::Value& v) {
    rt::Value out;
    std::string error;
    if (!amfCopy(v, out, error)) throw std::runtime_error("ObjectUtils::clone - " + error);
    return out;
}

rt::Value ObjectUtils::cloneObject(const rt::Value& v, const Filter& filter) {
    std::unordered_map<const void*, rt::Value> done;
    return cloneRec(v, filter, done);
}

rt::Value ObjectUtils::arrayToObject(const rt::Value& v) {
    rt::Value o = rt::Value::object();
    if (!v.isArray()) return o;
    for (size_t i = 0; i < v.size(); ++i) o.set(std::to_string(i), v.at(i));
    // Named members are set after the elements, so a member whose name equals an index text
    // replaces that element.
    for (const auto& [name, m] : *v.members()) o.set(name, m);
    return o;
}

rt::Value ObjectUtils::toArray(const rt::Value& v, bool resetKeys) {
    std::unordered_set<const void*> path;
    Converted done;
    return toArrayRec(v, resetKeys, path, done);
}

size_t ObjectUtils::getLength(const rt::Value& v) {
    if (!v.isContainer()) return 0;
    // Elements and named members are counted together: an array of three elements with one named
    // member gives 4.
    return v.size() + v.members()->size();
}

rt::Value ObjectUtils::listOf(const std::vector<std::string>& texts) {
    rt::Value list = rt::Value::array();
    for (const auto& text : texts) list.push(text);
    return list;
}

std::string ObjectUtils::textOf(const rt::Value& v) { return v.isNil() ? std::string() : v.toString(); }

bool ObjectUtils::isOne(const rt::Value& v) {
    return (v.isBool() && v.asBool()) || (v.isNumber() && v.asNumber() == 1) || (v.isString() && v.asString() == "1");
}
