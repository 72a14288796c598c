#pragma once
// The sticker album's artwork: the album page, its hall cells, the album
// popup with its stickers, notices and caption ("Profile"), the
// episode-complete and collection-complete popups ("Popup"), and the pictures
// of the demo hall "rio": its cell picture and its three episode pictures.

#include <string>
#include <utility>
#include <vector>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

void albumProfileArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
void albumPopupArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
// Source paths (under "sources/") and pictures.
std::vector<std::pair<std::string, rt::PixelBuffer>> albumPictures();

}  // namespace democontent
