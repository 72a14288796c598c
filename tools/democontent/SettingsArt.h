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

// The popups' gold-rimmed panel, round and wide buttons.
rt::PixelBuffer framePanel(int w, int h);
rt::PixelBuffer roundButton(int size, uint32_t colour);
rt::PixelBuffer wideButton(int w, int h, uint32_t colour);

// emoji: a colour glyph by UTF-8 text (empty when the font is missing).
void settingsArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
                 const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
