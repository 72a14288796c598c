#pragma once
// The notice and cross-promotion windows of the "Promos" library: the two
// cross-promotions, the store links, the album episode notice, the spotters
// pointer, the e-mail prompt and the two push prompts.

#include <string>
#include <vector>

#include "democontent/OffersArt.h"

namespace democontent {

class LibraryMaker;

std::vector<OfferWindow> noticesArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);

}  // namespace democontent
