/*
 * Turns AMF 3 bytes into a tree of values and back. deserialize() hands readExternal() to the
 * runtime's reader, which picks an externalizable object's layout by class name and reads the body
 * from the same reader. A message body is a chain of flagged sections, base class first; the
 * section readers must run in that order and take exactly their own bytes, because the next value
 * starts where they stop. data_ holds the last value read and rawData_ the last bytes read or
 * written; destruct() empties both.
 */
#include "engine/transport/AMF3.h"

#include <cmath>
#include <stdexcept>

#include "rt/codec/Amf3Writer.h"
#include "rt/codec/ClassAliases.h"
#include "rt/codec/Zlib.h"

namespace {

// readExternal() goes by names that begin with "flex.", so a short wire name needs its long one to
// be decoded as a message. The reader gets a pointer to this table, which is static and so
// outlives it.
const rt::amf3::ClassAliases& flexAliases() {
    static const rt::amf3::ClassAliases aliases = [] {
        rt::amf3::ClassAliases a;
        a.registerClassAlias("DSK", "flex.messaging.messages.AcknowledgeMessageExt");
        a.registerClassAlias("DSA", "flex.messaging.messages.AsyncMessageExt");
        a.registerClassAlias("DSC", "flex.messaging.messages.CommandMessageExt");
        return a;
    }();
    return aliases;
}

// The high bit of a byte says that another follows: 0x81 0x01 gives two flag bytes, 0x01 alone
// gives one. The closing byte is stored too, so the result is never empty.
std::vector<uint8_t> readFlags(rt::amf3::Reader& r) {
    std::vector<uint8_t> flags;
    for (;;) {
        uint8_t b = r.readByte();
        flags.push_back(b);
        if ((b & 0x80) == 0) break;
    }
    return flags;
}

// Bits from `known` up to bit 5 each announce a value nobody reads.
void skipUnknown(rt::amf3::Reader& r, uint8_t flags, int known) {
    for (int bit = known; bit <= 5; ++bit)
        if ((flags >> bit) & 1) r.readValue();
}

// Reads the flag bytes, then for each the values `readKnown(index, byte)` knows
// (it gives how many bits it knows), then the values of the bits after those.
template <class ReadKnown>
void readFlagged(rt::amf3::Reader& r, ReadKnown readKnown) {
    auto flags = readFlags(r);
    // readKnown() is an argument of this call and so runs first, taking the known values off the
    // stream before the unknown ones. With 2 known bits and a byte of 0x05, bit 0 is stored, then
    // the value of bit 2 is read and dropped.
    for (size_t i = 0; i < flags.size(); ++i) skipUnknown(r, flags[i], readKnown(i, flags[i]));
}

rt::Value asText(const rt::Value& v) { return v.isNil() ? rt::Value::null() : rt::Value(v.toString()); }
rt::Value asNumber(const rt::Value& v) { return rt::Value(v.toNumber()); }

// 16 raw bytes as 8-4-4-4-12 upper-case hex digits; anything else is null.
rt::Value uuidText(const rt::Value& v) {
    const rt::Bytes* b = v.bytesData();
    if (!b || b->size() != 16) return rt::Value::null();
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < 16; ++i) {
        // Hyphens go before bytes 4, 6, 8 and 10. Each byte gives two digits, high half first, so
        // 0x0A becomes "0A".
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[(*b)[i] >> 4];
        out += hex[(*b)[i] & 15];
    }
    return rt::Value(out);
}

// Values come in bit order, lowest first, so the tests must keep this order: 0x11 means body, then
// messageId. The second flag byte carries the ids as raw bytes and overwrites what the first one
// set. Returning 7 leaves skipUnknown() nothing to do for the first byte.
void readMessageFlags(rt::amf3::Reader& r, rt::Value& m) {
    readFlagged(r, [&](size_t i, uint8_t f) {
        if (i == 0) {
            if (f & 0x01) m.set("body", r.readValue());
            if (f & 0x02) m.set("clientId", r.readValue());
            if (f & 0x04) m.set("destination", asText(r.readValue()));
            if (f & 0x08) m.set("headers", r.readValue());
            if (f & 0x10) m.set("messageId", asText(r.readValue()));
            if (f & 0x20) m.set("timestamp", asNumber(r.readValue()));
            if (f & 0x40) m.set("timeToLive", asNumber(r.readValue()));
            return 7;
        }
        if (i == 1) {
            if (f & 0x01) m.set("clientId", uuidText(r.readValue()));
            if (f & 0x02) m.set("messageId", uuidText(r.readValue()));
            return 2;
        }
        return 0;
    });
}

void readAsyncFlags(rt::amf3::Reader& r, rt::Value& m) {
    readFlagged(r, [&](size_t i, uint8_t f) {
        if (i != 0) return 0;
        if (f & 0x01) m.set("correlationId", asText(r.readValue()));
        if (f & 0x02) m.set("correlationId", uuidText(r.readValue()));
        return 2;
    });
}

// Takes a section's flag bytes and the values of bits 0 to 5 off the stream without storing them;
// left unread, they would be taken for the next value.
void skipAllFlags(rt::amf3::Reader& r) {
    readFlagged(r, [](size_t, uint8_t) { return 0; });
}

// The operation code is the index: 5 gives "client_ping", and 14, one past the end, gives
// "invalid.14".
std::string operationName(int op) {
    static const char* names[] = {"subscribe",
                                  "unsubscribe",
                                  "poll",
                                  "unused3",
                                  "client_sync",
                                  "client_ping",
                                  "unused6",
                                  "cluster_request",
                                  "login",
                                  "logout",
                                  "subscription_invalidate",
                                  "multi_subscribe",
                                  "disconnect",
                                  "trigger_connect"};
    if (op >= 0 && op < static_cast<int>(std::size(names))) return names[op];
    return "invalid." + std::to_string(op);
}

void readCommandFlags(rt::amf3::Reader& r, rt::Value& m) {
    readFlagged(r, [&](size_t i, uint8_t f) {
        if (i != 0) return 0;
        if (f & 0x01) {
            int op = r.readValue().toInt();
            m.set("operation", op);
            m.set("operationName", operationName(op));
        }
        return 1;
    });
}

// Each field is preset because a message sets only those whose flag bits are on.
rt::Value messageRecord(bool async) {
    rt::Value m = rt::Value::object({{"clientId", nullptr},
                                     {"destination", nullptr},
                                     {"messageId", nullptr},
                                     {"timestamp", 0.0},
                                     {"timeToLive", 0.0},
                                     {"headers", nullptr},
                                     {"body", nullptr}});
    if (async) m.set("correlationId", nullptr);
    return m;
}

}  // namespace

rt::Value AMF3::readExternal(const std::string& className, rt::amf3::Reader& r) {
    if (className.rfind("flex.", 0) != 0) {
        // No known body format: nothing of it is read.
        return rt::Value::object();
    }
    std::string record = className.substr(className.rfind('.') + 1);
    if (record == "AbstractMessage") {
        rt::Value m = messageRecord(false);
        readMessageFlags(r, m);
        return m;
    }
    if (record == "AsyncMessage" || record == "AsyncMessageExt") {
        rt::Value m = messageRecord(true);
        readMessageFlags(r, m);
        readAsyncFlags(r, m);
        return m;
    }
    if (record == "AcknowledgeMessage" || record == "AcknowledgeMessageExt" || record == "ErrorMessage") {
        rt::Value m = messageRecord(true);
        readMessageFlags(r, m);
        readAsyncFlags(r, m);
        skipAllFlags(r);
        return m;
    }
    if (record == "CommandMessage" || record == "CommandMessageExt") {
        rt::Value m = messageRecord(true);
        // These stand when the command section announces no operation, so they must be set before
        // readCommandFlags() runs.
        m.set("operation", 1000);
        m.set("operationName", "unknown");
        readMessageFlags(r, m);
        readAsyncFlags(r, m);
        readCommandFlags(r, m);
        return m;
    }
    if (record == "ArrayCollection" || record == "ArrayList") return rt::Value::object({{"source", r.readValue()}});
    if (record == "SerializationProxy") return rt::Value::object({{"defaultInstance", r.readValue()}});
    if (record == "ObjectProxy" || record == "ManagedObjectProxy") {
        // The proxy's one value is unwrapped: its members are set on a plain object, and a value
        // without members gives an empty one.
        rt::Value inner = r.readValue();
        rt::Value m = rt::Value::object();
        if (const auto* members = inner.members())
            for (const auto& [name, value] : *members) m.set(name, value);
        return m;
    }
    // An unknown record: its body is one value.
    return r.readValue();
}

rt::Value AMF3::deserialize(const rt::Value& bytes) {
    // Clearing first means a failed read leaves data() empty instead of holding the previous
    // value.
    reset();
    rawData_ = bytes;
    const rt::Bytes* b = bytes.bytesData();
    if (!b) throw std::invalid_argument("AMF3::deserialize - not a byte array");
    rt::amf3::ReadOptions o;
    o.aliases = &flexAliases();
    o.externalizable = &AMF3::readExternal;
    rt::amf3::Reader reader(std::span<const uint8_t>(*b), o);
    data_ = reader.readValue();
    return data_;
}

rt::Value AMF3::getObjectFromCompressedData(const rt::Value& bytes) {
    if (rt::Bytes* b = bytes.mutableBytes()) {
        // Bytes that do not inflate are left as they are, so plain AMF 3 goes on to deserialize()
        // unchanged.
        if (auto inflated = rt::zlib::inflate(*b)) *b = std::move(inflated.bytes);
    }
    return deserialize(bytes);
}

rt::Value AMF3::serialize(const rt::Value& value) {
    rt::amf3::Writer w;
    w.writeValue(value);
    rawData_ = rt::Value::bytes(w.take());
    return rawData_;
}

void AMF3::reset() { data_ = rt::Value(); }

void AMF3::destruct() {
    reset();
    if (rt::Bytes* b = rawData_.mutableBytes()) b->clear();
}
