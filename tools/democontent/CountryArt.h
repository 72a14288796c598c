#pragma once
// The country choice in the "Popup" library (dialog, grid, flag tile) and the
// flag pictures "countries/<code>.png", one per country of the built-in table.

#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

void countryArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont);
// A flag of our own drawing for a three-letter code (a plain one for a code without a design).
rt::PixelBuffer countryFlag(const std::string& iso3, int w, int h);

}  // namespace democontent
