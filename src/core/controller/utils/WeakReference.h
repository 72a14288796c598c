#pragma once
// Holds an object without keeping it alive, with a value attached to it.

#include <memory>

#include "rt/core/Value.h"

class WeakReference {
public:
    // An empty value (none, false, 0 or the empty text) is kept as true.
    explicit WeakReference(const std::shared_ptr<void>& object, const rt::Value& value = rt::Value())
        : object_(object), value_(isEmpty(value) ? rt::Value(true) : value) {}

    // The object, or null once it is gone.
    std::shared_ptr<void> object() const { return object_.lock(); }
    // The attached value, or null once the object is gone.
    rt::Value value() const { return object_.expired() ? rt::Value::null() : value_; }
    void setValue(const rt::Value& v) {
        if (!object_.expired()) value_ = v;
    }

private:
    static bool isEmpty(const rt::Value& v) {
        if (v.isNil()) return true;
        if (v.isBool()) return !v.asBool();
        if (v.isNumber()) return v.toNumber() == 0;
        if (v.isString()) return v.asString().empty();
        return false;
    }

    std::weak_ptr<void> object_;
    rt::Value value_;
};
