#pragma once
// Every seam of the program joins this list once, from its own source file,
// so the list of members still on their stand-ins is never kept by hand:
//
//     static const SeamList::Join joinSeam{"LobbyLinks", &LobbyLinks::unfilled};
//
// A seam of static members joins with a function built on StaticSeamCheck.

#include <string>
#include <vector>

class SeamList {
public:
    using Unfilled = std::vector<std::string> (*)();
    struct Join {
        Join(const char* seam, Unfilled unfilled);
    };

    // The joined seams' names, in order of name.
    static std::vector<std::string> seams();
    // Every member still holding its stand-in, as "Seam.member", by seam name.
    static std::vector<std::string> unfilled();
};
