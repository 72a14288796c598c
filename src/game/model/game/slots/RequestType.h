#pragma once
// The broker request table: ten rows by id, and a lookup by name that also
// knows the two further names of existing rows ("updateUserData" is the user
// data row, "finishNoobRound" the award row). Rows are built on first lookup.

#include <string>
#include <string_view>

#include "engine/utils/EnumerableType.h"

class DataContainerType;

class RequestType : public EnumerableType {
public:
    static constexpr int NOOB_ROUND = 0, USER_DATA = 1, GAME_STATE = 2, ROOM_STATE = 3, USER_AWARD = 4, CARDS = 5,
                         LOG_OUT = 6, BINGO = 7, USED_BOOSTER = 8, UPDATED_CELL = 9;

    RequestType(int id, std::string name, bool queued, const DataContainerType* containerType)
        : EnumerableType(id), name_(std::move(name)), queued_(queued), containerType_(containerType) {}

    // The request name sent to the broker.
    const std::string& name() const { return name_; }
    // Answers come back in the order sent (the synchronous queue).
    bool queued() const { return queued_; }
    const DataContainerType* containerType() const { return containerType_; }

    static size_t size();
    // Null for an id outside 0..9.
    static const RequestType* getType(int id);
    static bool isNameValid(std::string_view name);
    // Null for a name that is neither a request name nor a further name.
    static const RequestType* getTypeByName(std::string_view name);
    // Drops both collections; the next lookup fills them again.
    static void empty();
    static void reset() { empty(); }

private:
    std::string name_;
    bool queued_;
    const DataContainerType* containerType_;
};
