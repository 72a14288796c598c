#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/debug/Debug.h"
#include "rt/core/StaticState.h"

namespace {

// Every test starts from a fresh run, whatever the test before it left behind,
// so tests pass in any order and repeated; a fixture may reset again where its
// own set-up needs an order.
class FreshStaticState : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStaticState(bool echo) : echo_(echo) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        rt::StaticState::resetAll();
        Debug::setEcho(echo_);
    }

private:
    bool echo_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines are checked through Debug::getAllLog, not the terminal.
    bool echo = std::getenv("SLOTS_TEST_LOG") != nullptr;
    Debug::setEcho(echo);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStaticState(echo));
    return RUN_ALL_TESTS();
}
