#pragma once
// The windows of the multi-pack, surprise-sale, booster and double-value
// offers ("Promos_dialog_" + class in "Promos"), and the sale window's
// pictures, which the catalogue's settings name in the content's "deposits"
// folder.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "democontent/OffersArt.h"
#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

std::vector<OfferWindow> saleOffersArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                                       const std::function<rt::PixelBuffer(const std::string&)>& emoji);

// The sale window's pictures by file name (under "sources/deposits/"); the
// buttons are strips of three states side by side: up, hover, pressed.
std::vector<std::pair<std::string, rt::PixelBuffer>> salePictures();

}  // namespace democontent
