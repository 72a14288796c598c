#pragma once
// The code table: token ids by item code (a hall's code, a product's code +
// "_title", a collection's code + "_" + item id + "_title"). The table is
// data, built into the program (data/builtin/token_items.json).

#include "rt/core/Value.h"

class Tokens {
public:
    // Filled once, by the localization's init.
    static inline rt::Value items = rt::Value::object();

    static void init();
    static void reset();
};
