/*
 * Returns folder paths from preprocessor macros that are fixed at compile time.
 */
#include "support/SourceTree.h"

namespace testsupport {

std::string sourceDir() { return SLOTS_SOURCE_DIR; }
std::string binaryDir() { return SLOTS_BINARY_DIR; }
std::string contentDir() { return SLOTS_CONTENT_DIR; }

}  // namespace testsupport
