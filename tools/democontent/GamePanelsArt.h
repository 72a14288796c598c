#pragma once
// The "GamePanels" library: the bingo room's counter strip with its patterns
// button and coin animation, the winners panel with its entries and caption,
// and the side-panel callers with the winners preview's entries.

#include <string>

namespace democontent {
class LibraryMaker;
void gamePanelsArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
}  // namespace democontent
