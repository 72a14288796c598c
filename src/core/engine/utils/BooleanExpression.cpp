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

// One pass over words without groups.
bool flat(const std::string& expr, const rt::Value& flags) {
    bool result = true, negate = false, isAnd = true;
    for (const auto& w : words(expr)) {
        std::string op = upper(w);
        if (op == "NOT") {
            negate = true;
        } else if (op == "AND" || op == "OR") {
            isAnd = op == "AND";
            negate = false;
        } else {
            bool v = w == "true" ? true : w == "false" ? false : flags.get(w).toBool();
            if (negate) v = !v;
            if (isAnd) {
                result = result && v;
            } else {
                if (result) return true;
                result = v;
            }
        }
    }
    return result;
}

// Innermost groups first: each becomes the word for its value. Done with a
// stack of open parentheses rather than recursion, so the depth of the
// grouping costs no call stack; a group left open runs to the end.
bool evaluate(const std::string& expr, const rt::Value& flags) {
    std::string out;
    std::vector<size_t> open;
    auto closeGroup = [&] {
        size_t at = open.back();
        open.pop_back();
        bool inner = flat(out.substr(at + 1), flags);
        out.resize(at);
        out += inner ? " true " : " false ";
    };
    for (char c : expr) {
        if (c == '(') {
            open.push_back(out.size());
            out += c;
        } else if (c == ')' && !open.empty()) {
            closeGroup();
        } else {
            out += c;
        }
    }
    while (!open.empty()) closeGroup();
    return flat(out, flags);
}

}  // namespace

bool BooleanExpression::exec(std::string_view expression, const rt::Value& flags) {
    // The caller's flags stay untouched: "true" and "false" are resolved here.
    return evaluate(std::string(expression), flags);
}
