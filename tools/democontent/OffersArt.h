#pragma once
// The pack offers' windows of the "Promos" library ("Promos_dialog_" + class)
// and the first-purchase offer's pack tile "Promos_cl_mcElemBuyProduct".

#include <functional>
#include <string>
#include <vector>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// The symbols each offer's own file holds (the window first).
struct OfferWindow {
    std::string className;
    std::vector<std::string> symbols;
};

// emoji: a colour glyph by UTF-8 text (empty when the font is missing).
std::vector<OfferWindow> offersArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                                   const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
