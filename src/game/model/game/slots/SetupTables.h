#pragma once
// Reading the setup tables of the game data: a table is a list of rows or an
// object of rows by key, and its numbers often come as texts ("10").

#include <optional>
#include <vector>

#include "rt/core/Value.h"

class SetupTables {
public:
    // The rows of a table in the order they were read: the elements of a list,
    // or the member values of an object. Anything else has no rows.
    static std::vector<rt::Value> rows(const rt::Value& table);
    // A finite number, from a number or a numeric text; none otherwise
    // (an empty text, a boolean or null is no number).
    static std::optional<double> number(const rt::Value& v);
    // A number that is whole and fits 32 bits.
    static std::optional<int> wholeNumber(const rt::Value& v);
    // A flag as the server writes it: true, a non-zero number or numeric
    // text, or the text "true".
    static bool flag(const rt::Value& v);
};
