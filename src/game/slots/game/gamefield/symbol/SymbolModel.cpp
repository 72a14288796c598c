/*
 * Maps types to texture names: 5 gives "s_5", 997 gives "s_s".
 */
#include "slots/game/gamefield/symbol/SymbolModel.h"

std::string SymbolModel::getTextureName() const {
    if (type_ == 0) return "";
    return type_ == SCATTER_TYPE ? "s_s" : "s_" + std::to_string(type_);
}
