#pragma once
// The connect reward's window of the "Promos" library: the credits and the
// boosters a guest gets for connecting, each an amount over its word, and
// the claim button.

#include <string>
#include <vector>

#include "democontent/OffersArt.h"

namespace democontent {

class LibraryMaker;

std::vector<OfferWindow> socialPromosArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);

}  // namespace democontent
