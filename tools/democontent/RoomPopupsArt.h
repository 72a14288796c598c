#pragma once
// The bingo room's popups: the new-hall announcement and the winning patterns
// ("Popup"), and the call back to the running round ("Messages").

#include <string>

namespace democontent {

class LibraryMaker;

void roomPopupArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
void returnGameArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);

}  // namespace democontent
