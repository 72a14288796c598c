#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "rt/core/StaticState.h"

// Programs of the system echo its log (Debug); those of rt alone have only the
// runtime's lines, which go to standard error when nothing installs a sink.
#ifdef SLOTS_TEST_SYSTEM_LOG
#include "engine/debug/Debug.h"
#include "support/CoreLinks.h"
static void setEcho(bool on) { Debug::setEcho(on); }
// The sources manager's kinds of handler, as the program installs them at start.
static void wireCore() { testsupport::sourceHandlers(); }
#else
static void setEcho(bool) {}
static void wireCore() {}
#endif

namespace {

// Every test starts from a fresh run, whatever the test before it left behind,
// so tests pass in any order and repeated; a fixture may reset again where its
// own set-up needs an order. Each test also gets a storage folder of its own
// (the default root, through SLOTS_DATA_DIR), so tests running at the same
// time never read each other's device files, and none writes to the home
// folder; a test may still set a root of its own.
class FreshStaticState : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStaticState(bool echo) : echo_(echo) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "slots-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            storage_ = made;
            ::setenv("SLOTS_DATA_DIR", made, 1);
        }
        rt::StaticState::resetAll();
        setEcho(echo_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (storage_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(storage_, ec);  // a folder left behind only costs space
        storage_.clear();
    }

private:
    bool echo_;
    std::string storage_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines are checked through Debug::getAllLog, not the terminal.
    bool echo = std::getenv("SLOTS_TEST_LOG") != nullptr;
    setEcho(echo);
    wireCore();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStaticState(echo));
    const int result = RUN_ALL_TESTS();
    // Let go of the singletons in the program's order (upper layers first),
    // not in the unordered destruction of statics at exit, as `slots` does.
    rt::StaticState::resetAll();
    return result;
}
