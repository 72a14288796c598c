/*
 * Evaluates text such as "a AND NOT (b OR c)" against named flags. Bracketed groups are solved
 * first by recursion and written back into the text as "true" or "false", after which the flat
 * list of words is read once from left to right.
 */
#include "engine/utils/BooleanExpression.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    if (out.empty()) out.emplace_back();  // the empty expression is one unknown operand
    return out;
}

bool evaluate(std::string expr, const rt::Value& flags) {
    // Innermost groups first: each becomes the word for its value.
    for (;;) {
        size_t open = expr.find('(');
        if (open == std::string::npos) break;
        // The depth count finds the bracket matching the first one: in "(a OR (b AND c)) AND d"
        // the group ends before " AND d", and the recursive call handles the inner pair.
        int level = 0;
        size_t close = std::string::npos;
        for (size_t i = open; i < expr.size(); ++i) {
            if (expr[i] == '(') ++level;
            if (expr[i] == ')' && --level == 0) {
                close = i;
                break;
            }
        }
        if (close == std::string::npos) close = expr.size();  // an unclosed group runs to the end
        bool inner = evaluate(expr.substr(open + 1, close - open - 1), flags);
        std::string rest = close < expr.size() ? expr.substr(close + 1) : std::string();
        // The spaces keep the value a word of its own, so "NOT(a)" becomes "NOT true " or "NOT
        // false ". Each pass removes an opening bracket, so the loop ends.
        expr = expr.substr(0, open) + (inner ? " true " : " false ") + rest;
    }
    // Starting from true with AND pending makes the first operand simply become the result.
    bool result = true, negate = false, isAnd = true;
    for (const auto& w : words(expr)) {
        std::string op = upper(w);
        if (op == "NOT") {
            negate = true;
        } else if (op == "AND" || op == "OR") {
            isAnd = op == "AND";
            negate = false;
        } else {
            // Operators match in any case, but these literals only in lower case: "TRUE" is looked
            // up as a flag.
            bool v = w == "true" ? true : w == "false" ? false : flags.get(w).toBool();
            if (negate) v = !v;
            if (isAnd) {
                result = result && v;
            } else {
                // `result` holds the current run of ANDs, so AND binds tighter than OR. A true run
                // settles the whole expression; a false one is replaced by the next operand. For
                // "a OR b AND c" with only b true, the result goes false, true, false.
                if (result) return true;
                result = v;
            }
        }
    }
    return result;
}

}  // namespace

bool BooleanExpression::exec(std::string_view expression, const rt::Value& flags) {
    // The caller's flags stay untouched: "true" and "false" are resolved here.
    return evaluate(std::string(expression), flags);
}
