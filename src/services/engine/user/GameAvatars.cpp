/*
 * Checks an avatar name character by character, with no trimming or case folding.
 */
#include "engine/user/GameAvatars.h"

bool GameAvatars::isKnown(const std::string& name) {
    static const std::string prefix = "mcSnout";
    // At most two characters may follow the prefix, so n stays below 100 and cannot overflow.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 2 || name.rfind(prefix, 0) != 0) return false;
    const std::string number = name.substr(prefix.size());
    if (number[0] == '0') return false;
    int n = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= COUNT;
}
