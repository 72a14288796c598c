#pragma once
// Reads one AMF 3 value into a Value tree. Everything is checked against the
// bytes that are left, the reference tables and a nesting limit, so hostile
// data gives an error, never a crash or a huge allocation.

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/codec/ClassAliases.h"
#include "rt/codec/Decoded.h"
#include "rt/core/Value.h"

namespace rt::amf3 {

enum Marker : uint8_t {
    kUndefined = 0,
    kNull = 1,
    kFalse = 2,
    kTrue = 3,
    kInteger = 4,
    kDouble = 5,
    kString = 6,
    kXmlDoc = 7,
    kDate = 8,
    kArray = 9,
    kObject = 10,
    kXml = 11,
    kByteArray = 12,
};

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader;
// Reads the body of an externalizable object; what it returns takes the
// object's place (and its entry in the objects table).
using ExternalReader = std::function<Value(const std::string& className, Reader& reader)>;

struct ReadOptions {
    size_t maxDepth = 256;
    // All texts made, member names included: a reference is a byte or two
    // that stands for a whole earlier text.
    size_t maxTextBytes = kMaxDecodedBytes;
    const ClassAliases* aliases = nullptr;  // null: ClassAliases::global()
    ExternalReader externalizable;          // unset: externalizable objects are refused
};

struct ReadResult {
    Value value;
    bool ok = false;
    std::string error;
    size_t consumed = 0;  // bytes read; what follows the value is left alone
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> data, ReadOptions opts = {});

    // One marker and its value. Unknown markers (vectors and dictionaries
    // among them) give null and read nothing more. Throws Error.
    Value readValue();

    uint8_t readByte();
    uint32_t readU29();
    double readDouble();
    std::string readString();  // a string or name, through the strings table
    Bytes readBytes(size_t n);

    size_t position() const { return pos_; }
    size_t remaining() const { return data_.size() - pos_; }

private:
    struct Traits {
        std::string className;
        std::vector<std::string> members;
        bool externalizable = false;
        bool dynamic = false;
    };
    void need(size_t n) const;
    uint32_t readLength(const char* what);
    Value objectRef(uint32_t index) const;
    // A value read whole (XML, date, bytes): a reference to one read before
    // (null when of another kind), or one made by `make` from the header's
    // length and kept for later references.
    template <class Make>
    Value leaf(bool (Value::*kind)() const, Make make);
    Value readArray();
    Value readObject();
    std::string readUtf8(size_t n);
    void spendText(size_t n);

    std::span<const uint8_t> data_;
    ReadOptions opts_;
    size_t pos_ = 0;
    size_t depth_ = 0;
    size_t textBytes_ = 0;
    std::vector<std::string> strings_;
    std::vector<Value> objects_;
    // Whether each entry of objects_ is a container still being read: a
    // reference to one would make a cycle, which reference counting never frees.
    std::vector<bool> open_;
    std::vector<Traits> traits_;
};

// One value from the start of data; errors come back in the result.
ReadResult read(std::span<const uint8_t> data, const ReadOptions& opts = {});
inline ReadResult read(const Bytes& data, const ReadOptions& opts = {}) {
    return read(std::span<const uint8_t>(data), opts);
}

}  // namespace rt::amf3
