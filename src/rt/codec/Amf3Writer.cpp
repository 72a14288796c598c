/*
 * Turns a Value tree into AMF 3 bytes, depth first, appending to one buffer. writeValue picks the
 * marker and hands containers to writeArray and writeObject, which call it again for their
 * members. Strings, objects and traits have separate tables, numbered in the order entries are
 * written; a reader rebuilds them by counting, so a number skipped or given twice would shift the
 * references after it. A Writer keeps its tables between calls, while write() starts a fresh one
 * and turns Error into a result.
 */
#include "rt/codec/Amf3Writer.h"

#include <cmath>
#include <cstring>

#include "rt/codec/Amf3Reader.h"

namespace rt::amf3 {
namespace {

constexpr uint32_t kMaxU29 = (1u << 29) - 1;
constexpr uint32_t kMaxLength = (1u << 28) - 1;

// Puts a length or count above its flag bits, provided the result fits 29 bits. Three bytes of
// text with shift 1 and flag 1 give 3 << 1 | 1 = 7; low bit 1 means the content follows, not a
// reference.
uint32_t lengthHeader(size_t n, uint32_t flagBits, int shift) {
    if (n > (kMaxU29 >> shift)) throw Error("Integer out of range: " + std::to_string(n));
    return (static_cast<uint32_t>(n) << shift) | flagBits;
}

}  // namespace

Writer::Writer(WriteOptions opts) : opts_(opts) {
    if (!opts_.aliases) opts_.aliases = &ClassAliases::global();
}

// Groups of seven bits, highest first, with the top bit set when another byte follows: 300 becomes
// 0x82 0x2C.
void Writer::writeU29(uint32_t v) {
    if (v > kMaxU29) throw Error("Integer out of range: " + std::to_string(v));
    if (v < 0x80) {
        out_.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        out_.push_back(static_cast<uint8_t>(0x80 | (v >> 7)));
        out_.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(static_cast<uint8_t>(0x80 | (v >> 14)));
        out_.push_back(static_cast<uint8_t>(0x80 | ((v >> 7) & 0x7F)));
        out_.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
        // The fourth byte carries a full eight bits, since no fifth can follow; hence the shifts
        // 22, 15 and 8.
        out_.push_back(static_cast<uint8_t>(0x80 | (v >> 22)));
        out_.push_back(static_cast<uint8_t>(0x80 | ((v >> 15) & 0x7F)));
        out_.push_back(static_cast<uint8_t>(0x80 | ((v >> 8) & 0x7F)));
        out_.push_back(static_cast<uint8_t>(v & 0xFF));
    }
}

void Writer::writeDouble(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    for (int i = 7; i >= 0; --i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void Writer::writeString(const std::string& s) {
    if (s.empty()) {
        // The empty text goes out as inline length 0 and is never numbered, so it uses up no
        // index.
        writeU29(1);
        return;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    if (s.size() > kMaxLength) throw Error("Integer out of range: " + std::to_string(s.size()));
    strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
    writeU29(lengthHeader(s.size(), 1, 1));
    out_.insert(out_.end(), s.begin(), s.end());
}

void Writer::writeNumber(double d) {
    // Whole numbers that fit 29 bits take the short form; -0 keeps its sign.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -268435456.0 && d <= 268435455.0 &&
        !(d == 0 && std::signbit(d))) {
        out_.push_back(kInteger);
        // The mask keeps the low 29 bits of the two's complement form: -1 is written as
        // 0x1FFFFFFF.
        writeU29(static_cast<uint32_t>(static_cast<int32_t>(d)) & kMaxU29);
    } else {
        out_.push_back(kDouble);
        writeDouble(d);
    }
}

// Numbers a container on first sight and returns false, so the caller writes its content; later it
// writes the index with low bit 0 and returns true. Callers ask before writing members, so a cycle
// finds its container already numbered.
bool Writer::writeReference(const Value& v) {
    auto it = objects_.find(v.identity());
    if (it == objects_.end()) {
        // The size of objects_ would not do as the index, because XML and dates take numbers
        // without an entry here.
        objects_.emplace(v.identity(), objectCount_++);
        return false;
    }
    writeU29(it->second << 1);
    return true;
}

void Writer::writeUtf8Inline(uint8_t marker, const std::string& text) {
    out_.push_back(marker);
    ++objectCount_;  // the reader enters it in its objects table
    writeU29(lengthHeader(text.size(), 1, 1));
    out_.insert(out_.end(), text.begin(), text.end());
}

void Writer::writeValue(const Value& v) {
    switch (v.type()) {
        case Type::Undefined: out_.push_back(kUndefined); return;
        case Type::Null: out_.push_back(kNull); return;
        case Type::Bool: out_.push_back(v.asBool() ? kTrue : kFalse); return;
        case Type::Int:
        case Type::Double: writeNumber(v.asNumber()); return;
        case Type::String:
            out_.push_back(kString);
            writeString(v.asString());
            return;
        case Type::Xml: writeUtf8Inline(kXml, v.xmlText()); return;
        case Type::Date:
            out_.push_back(kDate);
            // Counted but not remembered: a date met twice is written in full twice, under two
            // numbers.
            ++objectCount_;
            writeU29(1);
            writeDouble(v.dateMs());
            return;
        case Type::Bytes: {
            out_.push_back(kByteArray);
            if (writeReference(v)) return;
            const Bytes& b = *v.bytesData();
            writeU29(lengthHeader(b.size(), 1, 1));
            out_.insert(out_.end(), b.begin(), b.end());
            return;
        }
        case Type::Array: writeArray(v); return;
        case Type::Object: writeObject(v); return;
    }
}

void Writer::writeArray(const Value& v) {
    out_.push_back(kArray);
    if (writeReference(v)) return;
    if (++depth_ > opts_.maxDepth) throw Error("AMF3: nesting deeper than " + std::to_string(opts_.maxDepth));
    writeU29(lengthHeader(v.size(), 1, 1));
    for (const auto& [name, value] : *v.members()) {
        // An empty name would be read as the mark that ends the named members.
        if (name.empty()) throw Error("AMF3: a member with an empty name cannot be written");
        writeString(name);
        writeValue(value);
    }
    writeU29(1);
    for (const auto& item : *v.items()) writeValue(item);
    --depth_;
}

void Writer::writeObject(const Value& v) {
    out_.push_back(kObject);
    if (writeReference(v)) return;
    if (++depth_ > opts_.maxDepth) throw Error("AMF3: nesting deeper than " + std::to_string(opts_.maxDepth));
    Value cls = v.get(kClassNameKey);
    const auto& members = *v.members();
    if (cls.isString() && !cls.asString().empty()) {
        // Typed: every member but the class name is sealed, in member order.
        std::vector<const Member*> sealed;
        for (const auto& m : members)
            if (m.first != kClassNameKey) sealed.push_back(&m);
        std::string alias = opts_.aliases->aliasFor(cls.asString());
        // Each name with its length before it: names may hold any byte, and
        // two different traits must never share a key.
        std::string key = "T" + std::to_string(alias.size()) + ":" + alias;
        // Alias A with members x and yy gives the key T1:A1:x2:yy.
        for (const auto* m : sealed) key += std::to_string(m->first.size()) + ":" + m->first;
        auto it = traits_.find(key);
        if (it != traits_.end()) {
            // Low bits 01: object inline, traits by reference. Traits number 2 gives 2 << 2 | 1 =
            // 9.
            writeU29((it->second << 2) | 1);
        } else {
            traits_.emplace(key, static_cast<uint32_t>(traits_.size()));
            // Low bits 0011: object and traits inline, neither externalizable nor dynamic. Two
            // sealed members give 2 << 4 | 3 = 35.
            writeU29(lengthHeader(sealed.size(), 3, 4));
            writeString(alias);
            for (const auto* m : sealed) {
                if (m->first.empty()) throw Error("AMF3: a member with an empty name cannot be written");
                writeString(m->first);
            }
        }
        // Values only: the names come from the traits, so this order must match the one in the
        // key.
        for (const auto* m : sealed) writeValue(m->second);
    } else {
        // Anonymous dynamic object: the traits are always the same.
        static const std::string kAnon = "D";  // typed keys begin with "T"
        auto it = traits_.find(kAnon);
        if (it != traits_.end()) {
            writeU29((it->second << 2) | 1);
        } else {
            traits_.emplace(kAnon, static_cast<uint32_t>(traits_.size()));
            // Binary 1011: object inline, traits inline, dynamic, no sealed members.
            writeU29(0x0B);
            writeString("");
        }
        for (const auto& [name, value] : members) {
            if (name.empty()) throw Error("AMF3: a member with an empty name cannot be written");
            writeString(name);
            writeValue(value);
        }
        writeU29(1);
    }
    --depth_;
}

WriteResult write(const Value& v, const WriteOptions& opts) {
    WriteResult r;
    Writer w(opts);
    try {
        w.writeValue(v);
        // Reached only when the whole tree was written, so a failed result carries no bytes.
        r.bytes = w.take();
        r.ok = true;
    } catch (const Error& e) {
        r.error = e.what();
    }
    return r;
}

}  // namespace rt::amf3
