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

    // The object rows of a table as `Row`s at the index `number(row)` gives,
    // 1 to `maxRows` (others are left out; a later row of a number replaces
    // the earlier one).
    template <class Row, class Number>
    static std::vector<std::optional<Row>> numberedRows(const rt::Value& table, int maxRows, Number number) {
        std::vector<std::optional<Row>> out;
        for (const rt::Value& r : rows(table)) {
            if (!r.isObject()) continue;
            Row row(r);
            const int n = number(row);
            if (n < 1 || n > maxRows) continue;
            if (out.size() <= static_cast<size_t>(n)) out.resize(static_cast<size_t>(n) + 1);
            out[static_cast<size_t>(n)] = row;
        }
        return out;
    }
    // The row numbered `n` of such rows, or none.
    template <class Row>
    static const Row* numbered(const std::vector<std::optional<Row>>& rows, int n) {
        if (n < 1 || static_cast<size_t>(n) >= rows.size() || !rows[static_cast<size_t>(n)]) return nullptr;
        return &*rows[static_cast<size_t>(n)];
    }
};
