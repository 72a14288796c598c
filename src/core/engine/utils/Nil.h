#pragma once
// The do-nothing callback that stands wherever a caller passes no function.

#include "rt/core/Value.h"

struct Nil {
    template <class... A>
    static rt::Value Function(const A&...) {
        return rt::Value::null();
    }
};
