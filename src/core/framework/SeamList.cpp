#include "framework/SeamList.h"

#include <map>

namespace {
// Filled during static initialisation, read after it; never reset (a seam's
// own reset puts its members back, the list of seams stays).
std::map<std::string, SeamList::Unfilled>& joined() {
    static std::map<std::string, SeamList::Unfilled> seams;
    return seams;
}
}  // namespace

SeamList::Join::Join(const char* seam, Unfilled unfilled) { joined()[seam] = unfilled; }

std::vector<std::string> SeamList::seams() {
    std::vector<std::string> out;
    for (const auto& [name, _] : joined()) out.push_back(name);
    return out;
}

std::vector<std::string> SeamList::unfilled() {
    std::vector<std::string> out;
    for (const auto& [name, members] : joined())
        for (const auto& m : members()) out.push_back(name + "." + m);
    return out;
}
