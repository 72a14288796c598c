#pragma once
// The vocabulary of the configuration store: every key the system reads or
// writes, the type its getter gives and its value in the embedded game
// configuration (the configuration the build carries for a first start
// without network).

#include <string>
#include <vector>

#include "rt/core/Value.h"

class ConfigKeys {
public:
    enum class Kind { Text, Number, Boolean, Object, Array, Stored, NoGetter };

    struct Key {
        const char* name;
        Kind kind;
        rt::Value embedded;  // undefined: the embedded configuration does not carry it
    };

    static const std::vector<Key>& all();
    static const Key* find(const std::string& name);
    // The embedded game configuration: every key that has an embedded value.
    static rt::Value embeddedConfig();
};
