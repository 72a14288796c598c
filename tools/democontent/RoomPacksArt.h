#pragma once
// The "Popup" library's room-pack offer: Later and Download, a progress bar.

#include <functional>
#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// emoji: a colour glyph by UTF-8 text (empty when the font is missing).
void roomPacksArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                  const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
