#pragma once
// The "Kassa" library: the cashier's dialog (home, tile, boosters and free
// pages, the booster hint, the phone's counter bar), its product tile with a
// picture frame per tab and position, the pay-by-mobile button, the
// ask-for-booster tile and the gift cashier's dialog.

#include <functional>
#include <string>

#include "rt/core/Value.h"
#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker;

// powerUps: the game data's power-up records ({id, code}), one booster clip each.
void kassaArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont, const rt::Value& powerUps,
              const std::function<rt::PixelBuffer(const std::string&)>& emoji);

}  // namespace democontent
