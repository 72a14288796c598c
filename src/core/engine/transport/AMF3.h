#pragma once
// One AMF 3 value out of a byte array, as a tree of values, with the Flex
// messaging records that such servers send (class names beginning "flex.",
// and the short aliases "DSK", "DSA" and "DSC"). Bounds, nesting and the
// reference tables are checked by the runtime's reader underneath.

#include <string>

#include "rt/codec/Amf3Reader.h"
#include "rt/core/Value.h"

class AMF3 {
public:
    static constexpr const char* VERSION = "3.0.0";

    // Reads one value from the bytes (a byte-array Value) into data(). Throws on bad data.
    rt::Value deserialize(const rt::Value& bytes);
    // Inflates zlib bytes in place when they inflate, then deserialize.
    rt::Value getObjectFromCompressedData(const rt::Value& bytes);
    // One value in AMF 3 form.
    rt::Value serialize(const rt::Value& value);

    const rt::Value& data() const { return data_; }
    const rt::Value& rawData() const { return rawData_; }
    void reset();
    // reset, and the input bytes emptied.
    void destruct();

    // The body of an externalizable object: a Flex record, or an empty typed
    // object for classes whose body format is unknown.
    static rt::Value readExternal(const std::string& className, rt::amf3::Reader& reader);

private:
    rt::Value data_;
    rt::Value rawData_;
};
