#include <gtest/gtest.h>

#include "engine/debug/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines are checked through Debug::getAllLog, not the terminal.
    Debug::setEcho(std::getenv("SLOTS_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
