/*
 * Implements a dynamically typed value with script-style conversions, comparison, copying and a
 * readable dump. Numbers, booleans and dates sit inside the value, while strings, arrays, objects,
 * bytes and XML sit behind a shared pointer, so copying a Value shares its container and a change
 * through one copy shows in the others. The type tag decides how the pointer is cast, and
 * accessors for a wrong type return null, a fallback or an empty result instead of failing. The
 * recursive helpers recognise containers by the address of their shared data.
 */
#include "rt/core/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace rt {

// Members in insertion order; an index speeds up look-ups of large objects.
struct MemberList {
    std::vector<Member> list;
    // Either empty or covering the whole list, never partly filled; find relies on this when it
    // trusts a miss.
    std::unordered_map<std::string, size_t> index;  // used once list is large

    static constexpr size_t kIndexFrom = 12;

    long find(std::string_view key) const {
        if (!index.empty()) {
            auto it = index.find(std::string(key));
            return it == index.end() ? -1 : static_cast<long>(it->second);
        }
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].first == key) return static_cast<long>(i);
        return -1;
    }
    void set(std::string_view key, Value v) {
        // Replacing a value keeps the member's place, so insertion order means the order in which
        // keys first appeared.
        long i = find(key);
        if (i >= 0) {
            list[static_cast<size_t>(i)].second = std::move(v);
            return;
        }
        list.emplace_back(std::string(key), std::move(v));
        if (!index.empty())
            index.emplace(list.back().first, list.size() - 1);
        else if (list.size() >= kIndexFrom)
            reindex();
    }
    bool remove(std::string_view key) {
        long i = find(key);
        if (i < 0) return false;
        list.erase(list.begin() + i);
        // Erasing shifts the later positions, so the index is rebuilt. Going from 12 members to 11
        // leaves it empty, and find scans the list again.
        if (!index.empty()) reindex();
        return true;
    }
    void reindex() {
        index.clear();
        if (list.size() < kIndexFrom) return;
        for (size_t i = 0; i < list.size(); ++i) index[list[i].first] = i;
    }
};

// The dense part is addressed by position and the named members live beside it; size() counts the
// dense part alone.
struct ArrayData {
    std::vector<Value> items;
    MemberList named;
};
struct ObjectData {
    MemberList members;
};
struct BytesData {
    Bytes bytes;
};
struct XmlData {
    std::string text;
};

namespace {
// asString and xmlText return this by reference for other types, so it has to outlive the call.
const std::string kEmpty;

// True when an int32 can hold the number without loss. NaN fails the range comparisons, and
// negative zero is refused because an int would drop its sign. So 5.0 is stored as Int, while 2.5,
// 2147483648 and -0.0 stay Double.
bool isIntegral(double d) {
    return d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max() && std::floor(d) == d &&
           !(d == 0 && std::signbit(d));
}
}  // namespace

Value::Value(std::nullptr_t) : type_(Type::Null) {}
Value::Value(bool b) : type_(Type::Bool), b_(b) {}
Value::Value(int i) : type_(Type::Int), i_(i) {}
// The wider integer types go through double and take the same choice: 7u becomes Int and
// 3000000000u becomes Double. 64-bit values beyond 2^53 may be rounded on the way.
Value::Value(unsigned i) : Value(static_cast<double>(i)) {}
Value::Value(long i) : Value(static_cast<double>(i)) {}
Value::Value(long long i) : Value(static_cast<double>(i)) {}
Value::Value(unsigned long i) : Value(static_cast<double>(i)) {}
Value::Value(unsigned long long i) : Value(static_cast<double>(i)) {}
Value::Value(double d) {
    if (isIntegral(d)) {
        type_ = Type::Int;
        i_ = static_cast<int32_t>(d);
    } else {
        type_ = Type::Double;
        d_ = d;
    }
}
// A null pointer becomes an empty string, not a null value.
Value::Value(const char* s) : Value(std::string(s ? s : "")) {}
Value::Value(std::string s) : type_(Type::String), ref_(std::make_shared<std::string>(std::move(s))) {}
Value::Value(std::string_view s) : Value(std::string(s)) {}

// The type must match what ref points to, since arr, obj and the other accessors cast on the
// strength of the type alone.
Value::Value(Type type, std::shared_ptr<void> ref) : type_(type), ref_(std::move(ref)) {}

Value Value::array() { return Value(Type::Array, std::make_shared<ArrayData>()); }
Value Value::array(std::initializer_list<Value> items) {
    Value v = array();
    v.arr()->items.assign(items.begin(), items.end());
    return v;
}
Value Value::object() { return Value(Type::Object, std::make_shared<ObjectData>()); }
Value Value::object(std::initializer_list<Member> members) {
    Value v = object();
    // Going through set means a repeated key keeps its first place and takes its last value.
    for (const auto& m : members) v.obj()->members.set(m.first, m.second);
    return v;
}
Value Value::bytes(Bytes data) { return Value(Type::Bytes, std::make_shared<BytesData>(BytesData{std::move(data)})); }
Value Value::date(double ms) {
    Value v;
    v.type_ = Type::Date;
    v.d_ = ms;
    return v;
}
Value Value::xml(std::string text) { return Value(Type::Xml, std::make_shared<XmlData>(XmlData{std::move(text)})); }

// Null for any other type, so callers use the result as their type test.
ArrayData* Value::arr() const { return type_ == Type::Array ? static_cast<ArrayData*>(ref_.get()) : nullptr; }
ObjectData* Value::obj() const { return type_ == Type::Object ? static_cast<ObjectData*>(ref_.get()) : nullptr; }
std::vector<Member>* Value::namedMembers() const {
    if (auto* o = obj()) return &o->members.list;
    if (auto* a = arr()) return &a->named.list;
    return nullptr;
}

bool Value::toBool() const {
    switch (type_) {
        case Type::Undefined:
        case Type::Null: return false;
        case Type::Bool: return b_;
        case Type::Int: return i_ != 0;
        case Type::Double: return d_ != 0 && !std::isnan(d_);
        // Only the empty string is false; "0" and "false" are true, and so are empty arrays and
        // objects.
        case Type::String: return !asString().empty();
        default: return true;
    }
}

double Value::toNumber() const {
    switch (type_) {
        case Type::Undefined: return std::numeric_limits<double>::quiet_NaN();
        case Type::Null: return 0;
        case Type::Bool: return b_ ? 1 : 0;
        case Type::Int: return i_;
        case Type::Double: return d_;
        case Type::Date: return d_;
        case Type::String: {
            const std::string& s = asString();
            size_t a = s.find_first_not_of(" \t\r\n");
            // An empty or blank string counts as 0, not NaN.
            if (a == std::string::npos) return 0;
            size_t b = s.find_last_not_of(" \t\r\n");
            std::string t = s.substr(a, b - a + 1);
            // Hex needs at least one character after the prefix: "0x1F" gives 31, while "0x" alone
            // goes on to the character check below, where the x makes it NaN.
            if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
                char* end = nullptr;
                unsigned long long h = std::strtoull(t.c_str() + 2, &end, 16);
                if (*end == 0) return static_cast<double>(h);
                return std::numeric_limits<double>::quiet_NaN();
            }
            if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
            if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
            // strtod accepts "inf", "nan" and hex floats, which the runtime does not.
            for (char c : t)
                if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
                      c == '-'))
                    return std::numeric_limits<double>::quiet_NaN();
            char* end = nullptr;
            double d = std::strtod(t.c_str(), &end);
            // The whole text must be used up: "1e3" gives 1000, but "1.2.3" stops at the second
            // dot and gives NaN.
            if (end == t.c_str() || *end != 0) return std::numeric_limits<double>::quiet_NaN();
            return d;
        }
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

int32_t Value::toInt() const {
    if (type_ == Type::Int) return i_;
    // Reinterprets the wrapped 32 bits as signed, so 4294967295 gives -1 and 3000000000 gives
    // -1294967296.
    return static_cast<int32_t>(toUint());
}

uint32_t Value::toUint() const {
    if (type_ == Type::Int) return static_cast<uint32_t>(i_);
    double d = toNumber();
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    // Wraps modulo 2^32 instead of clamping. fmod keeps the sign of its input, hence the
    // correction after it: -1.5 truncates to -1 and ends as 4294967295, and 4294967301 gives 5.
    // Casting a negative or too large double directly would be undefined.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

std::string numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print as "-0" below.
    if (d == 0) return "0";
    // Whole numbers under 1e21 are written out in full, at most 21 digits and a sign, which fits
    // the buffer. From 1e21 on the exponent form is used, as in "1e+21".
    if (std::floor(d) == d && std::fabs(d) < 1e21) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    char buf[64];
    // Gives the shortest digits that read back as the same double. No terminator is written, so
    // the string is built from the returned end pointer.
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    std::string s(buf, res.ptr);
    // to_chars writes "1e-07"; the runtime writes "1e-7".
    size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        std::string ex = s.substr(e + 1);
        char sign = '+';
        if (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) {
            sign = ex[0];
            ex = ex.substr(1);
        }
        while (ex.size() > 1 && ex[0] == '0') ex.erase(0, 1);
        s = mant + "e" + sign + ex;
    }
    return s;
}

std::string Value::toString() const {
    switch (type_) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Bool: return b_ ? "true" : "false";
        case Type::Int: return std::to_string(i_);
        case Type::Double: return numberToString(d_);
        case Type::String: return asString();
        case Type::Array: {
            std::string out;
            const auto& items = arr()->items;
            for (size_t i = 0; i < items.size(); ++i) {
                if (i) out += ",";
                // Nil elements and nested arrays leave their place between the commas empty: 1,
                // null, "x" gives "1,,x". Named members do not appear.
                if (!items[i].isNil()) out += items[i].isArray() ? "" : items[i].toString();
            }
            return out;
        }
        case Type::Object: return "[object Object]";
        case Type::Date: return numberToString(d_);
        case Type::Bytes: {
            const auto& b = *bytesData();
            // The bytes are taken over as they are, with no decoding, so the result may hold zeros
            // or text that is not valid UTF-8.
            return std::string(b.begin(), b.end());
        }
        case Type::Xml: return xmlText();
    }
    return {};
}

// Reads a number without converting: a string such as "5" or a date yields the fallback, unlike
// toNumber.
double Value::asNumber(double fallback) const {
    if (type_ == Type::Int) return i_;
    if (type_ == Type::Double) return d_;
    return fallback;
}

// The reference points into shared data, so it holds only while some Value still keeps that
// string.
const std::string& Value::asString() const {
    return type_ == Type::String ? *static_cast<std::string*>(ref_.get()) : kEmpty;
}

Value Value::get(std::string_view key) const {
    if (auto* o = obj()) {
        long i = o->members.find(key);
        return i < 0 ? Value() : o->members.list[static_cast<size_t>(i)].second;
    }
    if (auto* a = arr()) {
        // Numeric keys address the dense part, as in the runtime.
        size_t idx = 0;
        // A key is numeric only when all of it parses as an unsigned index: "12" and "012" both
        // mean 12, while "12a", "-1", an empty key and a number too large for size_t are looked up
        // by name.
        auto r = std::from_chars(key.data(), key.data() + key.size(), idx);
        if (r.ec == std::errc() && r.ptr == key.data() + key.size() && !key.empty())
            return idx < a->items.size() ? a->items[idx] : Value();
        long i = a->named.find(key);
        return i < 0 ? Value() : a->named.list[static_cast<size_t>(i)].second;
    }
    return Value();
}

bool Value::has(std::string_view key) const {
    if (auto* o = obj()) return o->members.find(key) >= 0;
    if (auto* a = arr()) {
        size_t idx = 0;
        auto r = std::from_chars(key.data(), key.data() + key.size(), idx);
        if (r.ec == std::errc() && r.ptr == key.data() + key.size() && !key.empty()) return idx < a->items.size();
        return a->named.find(key) >= 0;
    }
    return false;
}

// Const covers the handle, not the container: the change is seen by each Value that shares it. On
// types other than object and array the call does nothing.
void Value::set(std::string_view key, Value v) const {
    if (auto* o = obj()) {
        o->members.set(key, std::move(v));
    } else if (auto* a = arr()) {
        size_t idx = 0;
        auto r = std::from_chars(key.data(), key.data() + key.size(), idx);
        if (r.ec == std::errc() && r.ptr == key.data() + key.size() && !key.empty() && idx <= a->items.size() + 1024)
            setAt(idx, std::move(v));
        else
            a->named.set(key, std::move(v));
    }
}

bool Value::remove(std::string_view key) const {
    if (auto* o = obj()) return o->members.remove(key);
    if (auto* a = arr()) return a->named.remove(key);
    return false;
}

// Dense positions come first as decimal text, then the named members in insertion order.
std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (auto* a = arr())
        for (size_t i = 0; i < a->items.size(); ++i) out.push_back(std::to_string(i));
    if (auto* m = namedMembers())
        for (const auto& kv : *m) out.push_back(kv.first);
    return out;
}

// The pointer leads into the live list, so adding or removing members while walking it can
// invalidate the walk.
const std::vector<Member>* Value::members() const { return namedMembers(); }

size_t Value::size() const {
    if (auto* a = arr()) return a->items.size();
    return 0;
}
Value Value::at(size_t i) const {
    if (auto* a = arr()) return i < a->items.size() ? a->items[i] : Value();
    return Value();
}
void Value::push(Value v) const {
    if (auto* a = arr()) a->items.push_back(std::move(v));
}
void Value::setAt(size_t i, Value v) const {
    if (auto* a = arr()) {
        // Writing past the end fills the gap with default values: setAt(5, v) on two items makes
        // the size 6, with 2 to 4 left default.
        if (i >= a->items.size()) a->items.resize(i + 1);
        a->items[i] = std::move(v);
    }
}
void Value::resize(size_t n) const {
    if (auto* a = arr()) a->items.resize(n);
}
const std::vector<Value>* Value::items() const {
    if (auto* a = arr()) return &a->items;
    return nullptr;
}

const Bytes* Value::bytesData() const {
    return type_ == Type::Bytes ? &static_cast<BytesData*>(ref_.get())->bytes : nullptr;
}
// Writes through this pointer reach each Value that shares the bytes; take a shallowCopy first to
// keep them apart.
Bytes* Value::mutableBytes() const {
    return type_ == Type::Bytes ? &static_cast<BytesData*>(ref_.get())->bytes : nullptr;
}
const std::string& Value::xmlText() const {
    return type_ == Type::Xml ? static_cast<XmlData*>(ref_.get())->text : kEmpty;
}

bool Value::strictEquals(const Value& o) const {
    // Int and Double compare by value, so the storage chosen at construction does not matter. NaN
    // is unequal even to itself here.
    if (isNumber() && o.isNumber()) return asNumber() == o.asNumber();
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Undefined:
        case Type::Null: return true;
        case Type::Bool: return b_ == o.b_;
        case Type::String: return asString() == o.asString();
        case Type::Date: return d_ == o.d_;
        // Arrays, objects, bytes and XML are equal only when they share the same data; equal
        // contents in two containers are not enough.
        default: return ref_ == o.ref_;
    }
}

namespace {
bool deepEq(const Value& a, const Value& b, std::unordered_set<const void*>& seen) {
    if (a.isNumber() && b.isNumber()) {
        double x = a.asNumber(), y = b.asNumber();
        // Unlike strictEquals, NaN matches NaN, so a structure holding one still equals its deep
        // copy.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Array:
        case Type::Object: {
            if (a.identity() == b.identity()) return true;
            if (!seen.insert(a.identity()).second) return true;  // already being compared
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (!deepEq(a.at(i), b.at(i), seen)) return false;
            const auto* ma = a.members();
            const auto* mb = b.members();
            // Keys are unique within a list, so equal counts plus each key of a found in b rule
            // out extra members in b. Insertion order plays no part.
            if (ma->size() != mb->size()) return false;
            for (const auto& kv : *ma) {
                // Asked separately because get returns a default value for a missing key, which a
                // stored default value would match.
                if (!b.has(kv.first)) return false;
                if (!deepEq(kv.second, b.get(kv.first), seen)) return false;
            }
            return true;
        }
        case Type::Bytes: return *a.bytesData() == *b.bytesData();
        case Type::Xml: return a.xmlText() == b.xmlText();
        default: return a.strictEquals(b);
    }
}

Value deepCp(const Value& v, std::unordered_map<const void*, Value>& done) {
    // Scalars, strings, dates and XML are returned as they are; strings and XML go on sharing
    // their text.
    if (!v.isContainer() && !v.isBytes()) return v;
    auto it = done.find(v.identity());
    // A part reached twice is copied once, so the copy shares where the original shared.
    if (it != done.end()) return it->second;
    if (v.isBytes()) {
        Value c = Value::bytes(*v.bytesData());
        done.emplace(v.identity(), c);
        return c;
    }
    Value c = v.isArray() ? Value::array() : Value::object();
    // Recorded before the children are visited, so a cycle ends: an object that holds itself
    // yields a copy that holds the copy. The map's entry shares the container that is filled
    // below.
    done.emplace(v.identity(), c);
    for (size_t i = 0; i < v.size(); ++i) c.push(deepCp(v.at(i), done));
    for (const auto& kv : *v.members()) c.set(kv.first, deepCp(kv.second, done));
    return c;
}

void quote(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        // Quotes and backslashes get a backslash, and a newline becomes two characters. Other
        // control characters pass through, so the output is meant for reading and need not be
        // valid JSON.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
}

// Spells shared parts out each time they occur, so the text is bounded by
// maxBytes rather than by the tree: past it nothing more is written.
void dumpTo(std::string& out, const Value& v, std::unordered_set<const void*>& path, int depth, size_t maxBytes) {
    // Checked between pieces, so the text may run past the limit; dump cuts it to size at the end.
    if (out.size() > maxBytes) return;
    switch (v.type()) {
        case Type::String: quote(out, v.asString()); return;
        case Type::Date: out += "Date(" + numberToString(v.dateMs()) + ")"; return;
        case Type::Bytes: out += "Bytes(" + std::to_string(v.bytesData()->size()) + ")"; return;
        case Type::Xml:
            out += "Xml(";
            quote(out, v.xmlText());
            out += ")";
            return;
        case Type::Array:
        case Type::Object: break;
        default: out += v.toString(); return;
    }
    // The set holds just the containers open between the root and this one, and each is taken out
    // when it closes. A part that occurs twice side by side is therefore printed twice, and only
    // one inside itself is marked as a cycle.
    if (!path.insert(v.identity()).second) {
        out += "<cycle>";
        return;
    }
    // Bounds the recursion. The root has depth 0, so 65 nested levels are printed and the next
    // becomes the marker. The erase keeps the set right for later siblings.
    if (depth > 64) {
        out += "<deep>";
        path.erase(v.identity());
        return;
    }
    bool first = true;
    if (v.isArray()) {
        out += '[';
        for (size_t i = 0; i < v.size() && out.size() <= maxBytes; ++i) {
            if (!first) out += ',';
            first = false;
            dumpTo(out, v.at(i), path, depth + 1, maxBytes);
        }
    } else {
        out += '{';
    }
    // An array's named members follow its elements inside the same brackets, as in [1,2,"k":3];
    // first carries over from the loop above, so the comma between the two parts is right.
    for (const auto& kv : *v.members()) {
        if (out.size() > maxBytes) break;
        if (!first) out += ',';
        first = false;
        quote(out, kv.first);
        out += ':';
        dumpTo(out, kv.second, path, depth + 1, maxBytes);
    }
    out += v.isArray() ? ']' : '}';
    path.erase(v.identity());
}
}  // namespace

bool Value::deepEquals(const Value& o) const {
    std::unordered_set<const void*> seen;
    return deepEq(*this, o, seen);
}

// Copies one level: the new container can be changed on its own, but containers nested in it stay
// shared. Bytes are copied in full.
Value Value::shallowCopy() const {
    if (isBytes()) return bytes(*bytesData());
    if (!isContainer()) return *this;
    Value c = isArray() ? array() : object();
    if (isArray()) c.arr()->items = arr()->items;
    for (const auto& kv : *members()) c.set(kv.first, kv.second);
    return c;
}

Value Value::deepCopy() const {
    std::unordered_map<const void*, Value> done;
    return deepCp(*this, done);
}

// The address of the shared data, equal for two values exactly when they share it. It is null for
// scalars, dates and strings, and an address may be reused once its data is freed.
const void* Value::identity() const { return (isContainer() || isBytes() || isXml()) ? ref_.get() : nullptr; }

std::string Value::dump(size_t maxBytes) const {
    std::string out;
    std::unordered_set<const void*> path;
    dumpTo(out, *this, path, 0, maxBytes);
    if (out.size() > maxBytes) {
        // Cuts by bytes, which may split a multi-byte character. The marker comes on top of the
        // limit: with 5, the string abcdefgh gives "abcd and then the marker.
        out.resize(maxBytes);
        out += "<truncated>";
    }
    return out;
}

}  // namespace rt
