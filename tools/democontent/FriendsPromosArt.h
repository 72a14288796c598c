#pragma once
// The friends promotions' art of the "Promos" library: the friends picker
// and its cell, the three ask-for windows, the invitation game and its places.

#include <functional>
#include <string>
#include <vector>

#include "democontent/OffersArt.h"
#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// The windows with the symbols each window's own file holds (the window first).
std::vector<OfferWindow> friendsPromosArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                                          const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
