#pragma once
// One postponed call: the operation to call again (with its arguments, the
// completion callback included, bound in order) and its arguments as a list
// for inspection.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class IRequestProvider;

class PendingRequest {
public:
    std::string name;                               // the operation
    std::function<void(IRequestProvider&)> caller;  // calls it again on a provider
    rt::Value arguments = rt::Value::array();       // without the callback

    void empty() {
        caller = nullptr;
        arguments = rt::Value::array();
    }
};
