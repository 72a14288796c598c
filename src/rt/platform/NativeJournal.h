#pragma once
// The one journal the desktop stand-ins of the native services write, in call
// order ("service.operation[ argument]" lines), so a test can read back what the
// program asked of them. `NativeServices` reads it and empties it on reset.

#include <string>
#include <utility>
#include <vector>

namespace rt {

class NativeJournal {
public:
    static const std::vector<std::string>& lines();
    static void note(std::string line);
    // A stand-in's query: notes `line` and gives `value`.
    template <class T>
    static T answer(std::string line, T value) {
        note(std::move(line));
        return value;
    }
    static void clear();
};

}  // namespace rt
