#pragma once
// Conditions over named flags with AND, OR, NOT (any case) and parentheses.
// One left-to-right pass: AND binds tighter than OR, and an OR met with the
// result already true ends the evaluation. Unknown operands are false.

#include <string>
#include <string_view>

#include "rt/core/Value.h"

class BooleanExpression {
public:
    static bool exec(std::string_view expression, const rt::Value& flags);
};
