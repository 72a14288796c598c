/*
 * Evaluates conditions written as text against an object of flags and checks the answers of
 * BooleanExpression::exec. A table covers precedence, grouping, NOT and operands written side by
 * side, and a second test covers how flag values and missing flags count. The last test uses very
 * deep and very long expressions, where the answer must not depend on the size of the call stack.
 */
#include <gtest/gtest.h>

#include "engine/utils/BooleanExpression.h"

using rt::Value;

namespace {

// The four names match the operands in the table below, so each row can give its flags as plain
// bools.
Value flags(bool a, bool b, bool c, bool d) { return Value::object({{"a", a}, {"b", b}, {"c", c}, {"d", d}}); }

}  // namespace

TEST(BooleanExpression, OperatorsAndPrecedence) {
    // AND binds tighter than OR: with only a set, "a OR b AND c" is true, while grouping from the
    // left would give false. NOT takes just the next operand, and two operands without an operator
    // between them are joined as AND, also after a closing bracket. Operators may be in lower
    // case.
    struct {
        const char* expr;
        bool a, b, c, d;
        bool expected;
    } cases[] = {
        {"a OR b AND c", true, false, false, false, true},
        {"a OR b AND c", false, true, false, false, false},
        {"a OR b AND c", false, true, true, false, true},
        {"a AND b OR c AND d", true, true, false, false, true},
        {"a AND b OR c AND d", false, true, true, true, true},
        {"a AND b OR c AND d", true, false, true, false, false},
        {"NOT a AND b", false, true, false, false, true},
        {"NOT a AND b", true, true, false, false, false},
        {"NOT a b", false, false, false, false, true},
        {"NOT a b", false, true, false, false, false},
        {"a AND NOT b OR c", true, true, false, false, false},
        {"a AND NOT b OR c", true, true, true, false, true},
        {"NOT NOT a", true, false, false, false, false},  // a second NOT keeps negation on
        {"a b", true, true, false, false, true},
        {"(a OR b) AND c", false, true, true, false, true},
        {"((a OR b)) AND c", false, true, true, false, true},
        {"(a OR b) AND c", true, false, false, false, false},
        {"a AND (b OR (c AND d))", true, false, true, true, true},
        {"a AND (b OR (c AND d))", true, false, true, false, false},
        {"(a)b", true, false, false, false, false},
        {"(a)b", true, true, false, false, true},
        {"a or b", false, true, false, false, true},
        {"  a \t\n AND   b  ", true, true, false, false, true},
        {"OR a", false, false, false, false, true},
        {"", true, true, true, true, false},
    };
    // The message prints the text and the four flags, which tells apart rows that share one
    // expression.
    for (const auto& c : cases)
        EXPECT_EQ(BooleanExpression::exec(c.expr, flags(c.a, c.b, c.c, c.d)), c.expected)
            << c.expr << " with " << c.a << c.b << c.c << c.d;
}

TEST(BooleanExpression, OperandsAndFlagValues) {
    // Flag values need not be bools: 0 counts as false and the text "yes" as true. The keys "TRUE"
    // and "true" are both set to false to show that just the lower-case word is a constant.
    Value payer = Value::object({{"all", true},
                                 {"not_payer", false},
                                 {"active_payer", false},
                                 {"spend_high", 0},
                                 {"pur_cnt_1", "yes"},
                                 {"TRUE", false},
                                 {"true", false}});
    EXPECT_TRUE(BooleanExpression::exec("all", payer));
    EXPECT_FALSE(BooleanExpression::exec("not_payer OR active_payer", payer));
    EXPECT_TRUE(BooleanExpression::exec("spend_high or pur_cnt_1", payer));
    EXPECT_FALSE(BooleanExpression::exec("spend_high", payer));
    EXPECT_TRUE(BooleanExpression::exec("unknown_flag OR all", payer));
    EXPECT_FALSE(BooleanExpression::exec("unknown_flag", payer));
    EXPECT_FALSE(BooleanExpression::exec("TRUE", payer));  // an ordinary operand
    EXPECT_TRUE(BooleanExpression::exec("TRUE", Value::object({{"TRUE", 1}})));
    EXPECT_TRUE(BooleanExpression::exec("true", payer));  // the constant wins over the flag
    EXPECT_FALSE(BooleanExpression::exec("false OR not_payer", payer));
    EXPECT_FALSE(payer.has("false"));  // the caller's flags are untouched
    // Without an object of flags each name is unknown, and an unknown name is false.
    EXPECT_FALSE(BooleanExpression::exec("a", Value::null()));
}

// Conditions come from the server's promotion records: however deep the
// grouping, the answer comes back and the program does not fall over.
TEST(BooleanExpression, DeepGroupingIsEvaluatedWithoutRecursion) {
    Value f = flags(true, false, false, false);
    // The small depth shows that the answer is right, the large one that it does not cost a stack
    // frame for each bracket.
    for (size_t depth : {size_t{200}, size_t{200000}}) {
        std::string e = std::string(depth, '(') + "a" + std::string(depth, ')') + " AND NOT b";
        EXPECT_TRUE(BooleanExpression::exec(e, f)) << depth;
        // Brackets left open count as closed at the end, so this still gives b OR a, which is
        // true.
        std::string unclosed = std::string(depth, '(') + "b OR a";
        EXPECT_TRUE(BooleanExpression::exec(unclosed, f)) << depth;
    }
    // Each of the 50000 groups is false, so the result hangs on the last one and the whole text
    // has to be worked through.
    std::string many;
    for (int i = 0; i < 50000; ++i) many += "(b) OR ";
    EXPECT_TRUE(BooleanExpression::exec(many + "(a)", f));
}
