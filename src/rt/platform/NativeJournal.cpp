/*
 * Appends lines to one list shared by the whole process; the reference from `lines` shows later
 * notes too.
 */
#include "rt/platform/NativeJournal.h"

namespace rt {

namespace {
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

const std::vector<std::string>& NativeJournal::lines() { return journal(); }
void NativeJournal::note(std::string line) { journal().push_back(std::move(line)); }
void NativeJournal::clear() { journal().clear(); }

}  // namespace rt
