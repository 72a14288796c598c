#pragma once
// Texts the offers share: a number in its shortest decimal form, the
// catalogue list of an offer group for the player's level and day, and their
// tiles made from the library with the texts in the player's language.

#include <string>

#include "engine/billing/DepositGroups.h"
#include "rt/vector/DisplayObject.h"

namespace shoptexts {

// "124.99", "5", "-0.01"; not a number gives "0".
std::string shortest(double v);
// The whole number with a blank between groups of three digits.
std::string blanks(double v);
// The credits of `group` + the offer suffix, in catalogue order.
ProductList offerList(const std::string& group);
// An instance of the library's symbol, localized; null when the library lacks it.
rt::vector::DisplayObjectPtr localized(const std::string& symbol);

}  // namespace shoptexts
