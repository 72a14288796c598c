/*
 * Loads the shared item table from built-in data; the joined static reset empties it.
 */
#include "engine/classes/Tokens.h"

#include "model/generated/BuiltinGameData.h"
#include "rt/core/StaticState.h"

namespace {
static const rt::StaticState::Join joinReset{"Tokens", &Tokens::reset};
}

void Tokens::init() { items = BuiltinGameData::tokenItems(); }

void Tokens::reset() { items = rt::Value::object(); }
