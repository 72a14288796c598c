/*
 * Keeps the cursor kind and an optional callback in function-local statics, which are built on
 * first use and so do not depend on the order of static initialisation. The kind is stored before
 * the callback runs.
 */
#include "rt/input/Mouse.h"

#include "rt/core/StaticState.h"

namespace rt {

namespace {
std::string& current() {
    static std::string c = Mouse::AUTO;
    return c;
}
std::function<void(const std::string&)>& applier() {
    static std::function<void(const std::string&)> a;
    return a;
}
}  // namespace

void Mouse::setCursor(const std::string& kind) {
    current() = kind;
    if (applier()) applier()(kind);
}

const std::string& Mouse::cursor() { return current(); }

// The new applier is not called with the present kind; it first hears the next setCursor().
void Mouse::setApplier(std::function<void(const std::string&)> apply) { applier() = std::move(apply); }

void Mouse::reset() {
    current() = AUTO;
    applier() = nullptr;
}

static const StaticState::Join joinReset{"rt::Mouse", &Mouse::reset};

}  // namespace rt
