#pragma once
// The end-of-round rewards popup: its frame, the scene clip with its titles,
// the cards, status bar, level-up and places pictures ("Popup"), and the
// pictures that fly into the status bar ("Dialogs"), and the achievements'
// pictures among the sources.

#include <string>
#include <utility>
#include <vector>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

void rewardsPopupArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
void rewardsDialogsArt(LibraryMaker& lib);
// Source path and picture of each sample achievement ("achievements<code>.png").
std::vector<std::pair<std::string, rt::PixelBuffer>> achievementPictures();

}  // namespace democontent
