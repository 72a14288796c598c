#pragma once
// The end-of-round rewards popup: its frame, the scene clip with its titles,
// the cards, status bar, level-up and places pictures ("Popup"), and the
// pictures that fly into the status bar ("Dialogs").

#include <string>

namespace democontent {

class LibraryMaker;

void rewardsPopupArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
void rewardsDialogsArt(LibraryMaker& lib);

}  // namespace democontent
