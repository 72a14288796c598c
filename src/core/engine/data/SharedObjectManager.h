#pragma once
// Key/value store of small flags, counters, the device identity and the device
// log, kept in the runtime's local shared-object store named after the
// application id. Writes flush at once; without an open store the system runs
// on (writes are lost, reads answer false or null).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"

namespace rt {
class SharedObjectStore;
}

class SharedObjectManager {
public:
    static constexpr const char* EVENT_EXCEPTION = "vyrSharedObjectException";

    static void init(const std::string& identifier);
    static bool enabled();

    static void setData(const std::string& key, const rt::Value& value);
    static bool hasData(const std::string& key);
    static rt::Value getData(const std::string& key);

    // The error of the last failure (an object with "operation" and "message").
    static const rt::Value& eventData();
    // Listeners of EVENT_EXCEPTION.
    static void addExceptionListener(std::function<void(const rt::Value& error)> fn);

    // Writes pending changes now (the device log batches its writes).
    static bool flush();
    // Closes the store and forgets the listeners (tests).
    static void reset();

private:
    static void report(const std::string& operation, const std::string& message);
    static bool flushStore();
};
