#pragma once
// Texts the offers share: a number in its shortest decimal form and the
// catalogue list of an offer group for the player's level and day.

#include <string>

#include "engine/billing/DepositGroups.h"

namespace shoptexts {

// "124.99", "5", "-0.01"; not a number gives "0".
std::string shortest(double v);
// The whole number with a blank between groups of three digits.
std::string blanks(double v);
// The credits of `group` + the offer suffix, in catalogue order.
ProductList offerList(const std::string& group);

}  // namespace shoptexts
