/*
 * The constructors given an argument fill one of the three holders and leave the others empty; the
 * one without only logs.
 */
#include "engine/user/UserVOField.h"

#include <utility>

#include "engine/debug/Debug.h"

UserVOField::UserVOField() { Debug::error("UserVOField::__constructor - No value transferred!"); }

UserVOField::UserVOField(rt::Value initial) : value(std::move(initial)) {}

UserVOField::UserVOField(std::shared_ptr<FwUserItems> initial) : items(std::move(initial)) {}

UserVOField::UserVOField(std::shared_ptr<FwUserBingoBoosters> initial) : boosters(std::move(initial)) {}
