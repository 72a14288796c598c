#pragma once
// The "LeaderBoard" library: the hub, the players board and its row, the
// nations board and its two rows, the five info dialogs, the flag
// confirmation and the congratulation dialog.

#include <string>

namespace democontent {

class LibraryMaker;

void leaderboardArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);

}  // namespace democontent
