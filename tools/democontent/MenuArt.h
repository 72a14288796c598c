#pragma once
// The "Popup" library's status-bar menu (the touch size): the drop-down with
// the player's block, the lobby and paytable rows and the list area, and one
// row symbol of 560 x 80 (pitch 85) for every row the menu can list; the
// status-bar hints.

#include <functional>
#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// emoji: a colour glyph by UTF-8 text (empty when the font is missing).
void menuArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont,
             const std::function<rt::PixelBuffer(const std::string&)>& emoji);

// The "StatusBar" library's hint layer (an empty sprite) and its four
// bubbles: normal and small below a button (pointer up, origin at the top
// left), "Up" and "Up_small" over it (pointer down, drawn above the origin).
void hintArt(LibraryMaker& lib, const std::string& bodyFont);

}  // namespace democontent
