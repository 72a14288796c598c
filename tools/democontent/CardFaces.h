#pragma once
// The card faces of the gamble game from the card-games data
// (gnome-cards-data): one SVG sheet of 13 columns (ace to king) by 5 rows
// (clubs, diamonds, hearts, spades, then jokers and the back), rendered once
// through SDL_image and cut into cards.

#include <map>
#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class CardFaces {
public:
    static constexpr const char* SHEET = "/usr/share/aisleriot/cards/anglo.svgz";
    static constexpr int COLUMNS = 13, ROWS = 5;

    // Renders the sheet at cardWidth per card; false with the reason when
    // the sheet is missing or SDL_image cannot render SVG.
    bool render(int cardWidth, std::string& error);
    // "card_1_clubs" .. "card_13_spades" and "card_back".
    const std::map<std::string, rt::PixelBuffer>& cards() const { return cards_; }

    // The SVG text with every <use> replaced by a copy of what it points at,
    // since the renderer draws no <use> elements. Exposed for tests.
    static std::string inlineUses(const std::string& svg);

private:
    std::map<std::string, rt::PixelBuffer> cards_;
};

}  // namespace democontent
