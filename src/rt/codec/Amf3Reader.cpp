/*
 * Decodes an AMF3 value from a byte span. readValue picks a branch by the marker byte, and arrays
 * and objects call it again for their contents. Strings, objects and traits each go into a table
 * in wire order, and later references are indexes into those tables, so adding an entry too early,
 * too late or not at all makes later references point to the wrong one. Broken input and exceeded
 * limits throw; read() turns that into a failed result.
 */
#include "rt/codec/Amf3Reader.h"

#include <charconv>
#include <cstring>

#include "rt/codec/Utf8.h"

namespace rt::amf3 {
namespace {

// Counts container nesting for the length of a scope. The constructor takes its increment back
// before throwing, since the destructor does not run for an object that was never fully built.
struct DepthGuard {
    size_t& depth;
    DepthGuard(size_t& d, size_t max) : depth(d) {
        if (++depth > max) {
            --depth;
            throw Error("AMF3: nesting deeper than " + std::to_string(max));
        }
    }
    ~DepthGuard() { --depth; }
};

}  // namespace

Reader::Reader(std::span<const uint8_t> data, ReadOptions opts) : data_(data), opts_(std::move(opts)) {
    // readObject uses the aliases without a null check, so a default is set here.
    if (!opts_.aliases) opts_.aliases = &ClassAliases::global();
}

void Reader::need(size_t n) const {
    // Compared with what is left rather than added to the position, so a huge n cannot wrap
    // around.
    if (n > remaining())
        throw Error("AMF3: data ends at byte " + std::to_string(data_.size()) + " before the value is complete");
}

uint8_t Reader::readByte() {
    need(1);
    return data_[pos_++];
}

// Up to three bytes give 7 bits each, with the high bit meaning that more follow; a fourth gives
// all 8, for 29 in total. The bytes 0x81 0x00 make 128.
uint32_t Reader::readU29() {
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        uint8_t b = readByte();
        if (b < 0x80) return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | readByte();
}

double Reader::readDouble() {
    need(8);
    uint64_t bits = 0;
    // The wire order is big-endian, so the bits are assembled by value and do not depend on the
    // machine's byte order.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_++];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

Bytes Reader::readBytes(size_t n) {
    need(n);
    Bytes out(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

// Ill-formed UTF-8 is kept readable rather than failing the whole value.
std::string Reader::readUtf8(size_t n) {
    need(n);
    std::string_view raw(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return utf8::sanitize(raw);
}

// Counts every text handed out, references included: a reference of a few bytes can repeat a long
// string many times, so the input size alone does not bound the memory used.
void Reader::spendText(size_t n) {
    textBytes_ += n;
    if (textBytes_ > opts_.maxTextBytes)
        throw Error("AMF3: texts larger than " + std::to_string(opts_.maxTextBytes) + " bytes in all");
}

std::string Reader::readString() {
    uint32_t h = readU29();
    // The low bit tells a reference from a literal: 6 is entry 3 of the table, 7 is a new string
    // of 3 bytes.
    if ((h & 1) == 0) {
        uint32_t i = h >> 1;
        if (i >= strings_.size())
            throw Error("AMF3::getStringReference - Error : Undefined string reference '" + std::to_string(i) + "'");
        spendText(strings_[i].size());
        return strings_[i];
    }
    std::string s = readUtf8(h >> 1);
    spendText(s.size());
    // AMF3 never sends the empty string by reference; storing it would shift the index of each
    // later string.
    if (!s.empty()) strings_.push_back(s);
    return s;
}

uint32_t Reader::readLength(const char* what) {
    uint32_t n = readU29() >> 1;
    if (n > remaining())
        throw Error(std::string("AMF3: ") + what + " of " + std::to_string(n) + " items longer than the " +
                    std::to_string(remaining()) + " bytes left");
    return n;
}

Value Reader::objectRef(uint32_t index) const {
    if (index >= objects_.size())
        throw Error("AMF3::getObjectReference - Error : Undefined object reference '" + std::to_string(index) + "'");
    // open_ runs parallel to objects_, so a push to one needs a push to the other.
    if (open_[index])
        throw Error("AMF3: reference " + std::to_string(index) + " to a container that is still being read (a cycle)");
    return objects_[index];
}

namespace {
// Marks an entry of the objects table open while its container is read.
struct OpenMark {
    std::vector<bool>& open;
    // An index rather than a pointer to the entry, because nested values grow the vector while
    // this mark is held.
    size_t slot;
    OpenMark(std::vector<bool>& o, size_t s) : open(o), slot(s) { open[slot] = true; }
    ~OpenMark() { open[slot] = false; }
};
}  // namespace

// Shared path for values that contain no other values. They can join the table after being read,
// since nothing inside them takes an index. A reference to a value of another kind gives null.
template <class Make>
Value Reader::leaf(bool (Value::*kind)() const, Make make) {
    uint32_t h = readU29();
    if ((h & 1) == 0) {
        Value v = objectRef(h >> 1);
        return (v.*kind)() ? v : Value::null();
    }
    Value v = make(h >> 1);
    objects_.push_back(v);
    open_.push_back(false);
    return v;
}

Value Reader::readValue() {
    uint8_t marker = readByte();
    switch (marker) {
        case kUndefined: return Value::undefined();
        case kNull: return Value::null();
        case kFalse: return Value(false);
        case kTrue: return Value(true);
        case kInteger: {
            uint32_t v = readU29();
            // Sign extension from 29 bits: 0x1FFFFFFF has the top bit set and becomes -1, while
            // 0x0FFFFFFF stays positive.
            int32_t i = (v & 0x10000000u) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
            return Value(i);
        }
        case kDouble: return Value(readDouble());
        case kString: return Value(readString());
        case kXmlDoc:
        case kXml: return leaf(&Value::isXml, [&](uint32_t length) { return Value::xml(readUtf8(length)); });
        case kDate: return leaf(&Value::isDate, [&](uint32_t) { return Value::date(readDouble()); });
        case kByteArray: return leaf(&Value::isBytes, [&](uint32_t length) { return Value::bytes(readBytes(length)); });
        case kArray: return readArray();
        case kObject: return readObject();
        default: return Value::null();
    }
}

Value Reader::readArray() {
    uint32_t h = readU29();
    if ((h & 1) == 0) {
        Value v = objectRef(h >> 1);
        return v.isArray() ? v : Value::null();
    }
    uint32_t dense = h >> 1;
    // An element takes at least its marker byte, so a count above the bytes left cannot be
    // complete.
    if (dense > remaining())
        throw Error("AMF3: array of " + std::to_string(dense) + " elements longer than the " +
                    std::to_string(remaining()) + " bytes left");
    DepthGuard guard(depth_, opts_.maxDepth);
    Value a = Value::array();
    // Added before the contents are read, because a container's index precedes those of the values
    // inside it.
    objects_.push_back(a);
    open_.push_back(false);
    OpenMark mark(open_, objects_.size() - 1);
    // The named part comes first on the wire, but a numeric name must not push
    // the dense elements out of place; dense elements win, as in the runtime.
    std::vector<std::pair<std::string, Value>> named;
    for (;;) {
        std::string name = readString();
        if (name.empty()) break;
        named.emplace_back(std::move(name), readValue());
    }
    for (uint32_t i = 0; i < dense; ++i) a.setAt(i, readValue());
    for (auto& [name, value] : named) {
        uint32_t index = 0;
        auto r = std::from_chars(name.data(), name.data() + name.size(), index);
        bool isIndex = r.ec == std::errc() && r.ptr == name.data() + name.size();
        // With 3 dense elements the name "1" is dropped and "7" is kept; "1a" is not an index at
        // all. The dropped value has already been read, so the stream stays in step.
        if (isIndex && index < dense) continue;
        a.set(name, std::move(value));
    }
    return a;
}

// The header's low bits choose the form: 0 is an object reference, 01 reuses known traits, 11
// brings new ones. For example 0x2B means new traits, dynamic, with two members.
Value Reader::readObject() {
    uint32_t h = readU29();
    if ((h & 1) == 0) return objectRef(h >> 1);
    size_t traitsIndex;
    if ((h & 3) == 1) {
        traitsIndex = h >> 2;
        if (traitsIndex >= traits_.size())
            throw Error("AMF3::getTraitReference - Error : Undefined trait reference '" + std::to_string(traitsIndex) +
                        "'");
    } else {
        Traits t;
        t.externalizable = (h & 4) != 0;
        t.dynamic = (h & 8) != 0;
        uint32_t count = h >> 4;
        // A name takes at least one byte, so this bounds the count before memory is reserved for
        // it.
        if (count > remaining())
            throw Error("AMF3: traits of " + std::to_string(count) + " members longer than the " +
                        std::to_string(remaining()) + " bytes left");
        t.className = opts_.aliases->classNameFor(readString());
        t.members.reserve(count);
        for (uint32_t i = 0; i < count; ++i) t.members.push_back(readString());
        // Stored before any member value is read, so nested objects can already refer to these
        // traits.
        traits_.push_back(std::move(t));
        traitsIndex = traits_.size() - 1;
    }
    // Copied: reading the members may add traits and move the table.
    Traits t = traits_[traitsIndex];
    DepthGuard guard(depth_, opts_.maxDepth);
    Value obj = Value::object();
    size_t slot = objects_.size();
    objects_.push_back(obj);
    open_.push_back(false);
    OpenMark mark(open_, slot);
    if (t.externalizable) {
        // An externalizable body carries no length, so without a hook to read it there is no way
        // to skip to the next value.
        if (!opts_.externalizable) throw Error("AMF3: externalizable class '" + t.className + "' cannot be read");
        obj = opts_.externalizable(t.className, *this);
        // Replaces the placeholder, so later references get the value the hook returned.
        objects_[slot] = obj;
    } else {
        for (const auto& name : t.members) {
            // Each object of a class holds its own copy of the member names.
            if ((h & 3) == 1) spendText(name.size());
            obj.set(name, readValue());
        }
        if (t.dynamic) {
            for (;;) {
                std::string name = readString();
                if (name.empty()) break;
                obj.set(name, readValue());
            }
        }
    }
    // Set last, so it wins over a member with the same key; the hook may also return something
    // that cannot hold keys.
    if (!t.className.empty() && obj.isContainer()) obj.set(kClassNameKey, Value(t.className));
    return obj;
}

// On failure the partly read value is dropped, and consumed still tells how far the reader got.
ReadResult read(std::span<const uint8_t> data, const ReadOptions& opts) {
    ReadResult r;
    Reader reader(data, opts);
    try {
        r.value = reader.readValue();
        r.ok = true;
    } catch (const std::exception& e) {
        r.value = Value();
        r.error = e.what();
    }
    r.consumed = reader.position();
    return r;
}

}  // namespace rt::amf3
