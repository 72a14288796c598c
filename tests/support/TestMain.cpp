#include <gtest/gtest.h>

#include <cstdlib>

#include "rt/core/StaticState.h"

// Programs of the system echo its log (Debug); those of rt alone have only the
// runtime's lines, which go to standard error when nothing installs a sink.
#ifdef SLOTS_TEST_SYSTEM_LOG
#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"
static void setEcho(bool on) { Debug::setEcho(on); }
// The sources manager's kinds of handler, as the program installs them at start.
static void wireCore() { SourceHandlerRegistry::install(); }
#else
static void setEcho(bool) {}
static void wireCore() {}
#endif

namespace {

// Every test starts from a fresh run, whatever the test before it left behind,
// so tests pass in any order and repeated; a fixture may reset again where its
// own set-up needs an order.
class FreshStaticState : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStaticState(bool echo) : echo_(echo) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        rt::StaticState::resetAll();
        setEcho(echo_);
    }

private:
    bool echo_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines are checked through Debug::getAllLog, not the terminal.
    bool echo = std::getenv("SLOTS_TEST_LOG") != nullptr;
    setEcho(echo);
    wireCore();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStaticState(echo));
    return RUN_ALL_TESTS();
}
