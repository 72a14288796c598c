#pragma once
// One pay group of a machine, typed once from the group paytable so the line
// engines never touch dynamic values: for each line position the symbol ids
// accepted there, and the pay as a multiple of the bet.

#include <vector>

struct SymbolGroup {
    int number = 0;                      // 1, 2, 3 ... in paytable order
    std::vector<std::vector<int>> rows;  // rows[j]: ids accepted at line position j
    double pay = 0;

    bool rowHolds(size_t j, int id) const {
        if (j >= rows.size()) return false;
        for (int v : rows[j])
            if (v == id) return true;
        return false;
    }
    int firstId() const { return rows.empty() || rows[0].empty() ? -1 : rows[0][0]; }
};

using SymbolGroups = std::vector<SymbolGroup>;
