#pragma once
// The "Popup" library's economy dialogs: the purchase results (success and
// failure), the credit shop with its tile and two tag badges, the
// out-of-credits offer with its tile, the money box and the VIP statuses
// (a row per status of the game data).

#include <string>
#include <utility>
#include <vector>

namespace democontent {

class LibraryMaker;

// Returns, per popup file under artwork/popups, the symbols it carries.
std::vector<std::pair<std::string, std::vector<std::string>>> shopArt(LibraryMaker& lib, const std::string& titleFont,
                                                                      const std::string& bodyFont);

}  // namespace democontent
