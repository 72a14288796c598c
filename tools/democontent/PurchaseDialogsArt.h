#pragma once
// The "Popup" library's small purchase dialogs: the first-purchase rewards,
// the spotters for coins with their tile, the room notice and the shop's
// two-button prompt.

#include <string>
#include <utility>
#include <vector>

namespace democontent {

class LibraryMaker;

// Returns, per popup file under artwork/popups, the symbols it carries.
std::vector<std::pair<std::string, std::vector<std::string>>> purchaseDialogsArt(LibraryMaker& lib,
                                                                                 const std::string& titleFont,
                                                                                 const std::string& bodyFont);

}  // namespace democontent
