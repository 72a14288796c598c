#pragma once
// The built-in game data set, read from the files compiled into the program:
// each call parses afresh, so every caller gets its own tree.
// A file that is missing or does not parse gives an empty object (logged):
// the build's own data are checked by the tests, so this only guards a broken build.

#include "rt/core/Value.h"

class BuiltinGameData {
public:
    static rt::Value gameData();
    static rt::Value gameTokens();
    static rt::Value describes();
    static rt::Value commonTokens();
    static rt::Value countries();
    static rt::Value viralTexts();
    // Token ids by item code (the localization's code table).
    static rt::Value tokenItems();
    // The shop catalogue in the form the build carries it: zlib-compressed AMF 3.
    static rt::Bytes catalogueBytes();
};
