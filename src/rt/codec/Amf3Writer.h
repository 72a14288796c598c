#pragma once
// Writes a Value tree as one AMF 3 value. Texts, traits and shared arrays,
// objects and byte arrays are written once and referred to afterwards, so
// shared and cyclic parts read back shared. A Value with a string
// "__className" is written as a typed object with sealed members under the
// class's registered alias; other objects are anonymous dynamic objects.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/codec/ClassAliases.h"
#include "rt/core/Value.h"

namespace rt::amf3 {

struct WriteOptions {
    size_t maxDepth = 256;
    const ClassAliases* aliases = nullptr;  // null: ClassAliases::global()
};

struct WriteResult {
    Bytes bytes;
    bool ok = false;
    std::string error;
};

class Writer {
public:
    explicit Writer(WriteOptions opts = {});

    // Appends one value; throws Error when the value cannot be written.
    void writeValue(const Value& v);
    void writeU29(uint32_t v);
    void writeString(const std::string& s);
    void writeDouble(double d);

    const Bytes& bytes() const { return out_; }
    Bytes take() { return std::move(out_); }

private:
    void writeNumber(double d);
    void writeArray(const Value& v);
    void writeObject(const Value& v);
    bool writeReference(const Value& v);
    void writeUtf8Inline(uint8_t marker, const std::string& text);

    WriteOptions opts_;
    Bytes out_;
    size_t depth_ = 0;
    uint32_t objectCount_ = 0;
    std::unordered_map<std::string, uint32_t> strings_;
    std::unordered_map<const void*, uint32_t> objects_;
    std::unordered_map<std::string, uint32_t> traits_;
};

WriteResult write(const Value& v, const WriteOptions& opts = {});

}  // namespace rt::amf3
