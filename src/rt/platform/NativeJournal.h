#pragma once
// The one journal the desktop stand-ins of the native services write, in call
// order ("service.operation[ argument]" lines), so a test can read back what the
// program asked of them. `NativeServices` reads it and empties it on reset.

#include <string>
#include <vector>

namespace rt {

class NativeJournal {
public:
    static const std::vector<std::string>& lines();
    static void note(std::string line);
    static void clear();
};

}  // namespace rt
