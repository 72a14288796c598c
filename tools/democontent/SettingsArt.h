#pragma once
// The "Popup" library's settings panel with its buttons, the language
// chooser with its row (a flag and a name for each known language) and the
// rating thank-you dialog.

#include <cstdint>
#include <functional>
#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// emoji: a colour glyph by UTF-8 text (empty when the font is missing).
void settingsArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                 const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
