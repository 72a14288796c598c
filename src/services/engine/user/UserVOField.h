#pragma once
// One field of a player's value object: its value and the two flags that let
// the device own it. The item and booster fields hold their containers beside
// the value.

#include <memory>

#include "rt/core/Value.h"

class FwUserItems;
class FwUserBingoBoosters;

// The type of the player property that reads and writes a field.
enum class FieldType { Int, Uint, Number, Text, Flag, Record, List, Items, Boosters };

class UserVOField {
public:
    // A field without a default is an error of the caller: logged, no value.
    UserVOField();
    explicit UserVOField(rt::Value initial);
    explicit UserVOField(std::shared_ptr<FwUserItems> initial);
    explicit UserVOField(std::shared_ptr<FwUserBingoBoosters> initial);

    rt::Value value;
    // The device owns the field: property writes are ignored unless updatable.
    bool local = false;
    bool updatable = false;
    std::shared_ptr<FwUserItems> items;
    std::shared_ptr<FwUserBingoBoosters> boosters;
};
