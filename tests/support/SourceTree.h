#pragma once
// The source and build folders of this checkout, for tests that read files of
// the tree or write their output beside the build. Only SourceTree.cpp knows
// them, so the other test sources compile alike in every clone (ccache).

#include <string>

namespace testsupport {

std::string sourceDir();
std::string binaryDir();
// The generated demo content (the program's "app:/" folder in the build tree).
std::string contentDir();

}  // namespace testsupport
