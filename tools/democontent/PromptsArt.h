#pragma once
// The prompt windows of the "Promos" library: the rating prompt's five stars,
// the slot-fun prompt's faces and machine picture, the bonus-link rating and
// share prompts.

#include <string>
#include <vector>

#include "democontent/OffersArt.h"

namespace democontent {

class LibraryMaker;

std::vector<OfferWindow> promptsArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);

}  // namespace democontent
