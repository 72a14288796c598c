/*
 * Builds the cashier's library in code: the helpers in the unnamed namespace either return Value
 * nodes (sprites, clips, shapes) or paint a PixelBuffer, and kassaArt combines the two. A picture
 * is stored with addImage, which gives back the name that bitmap nodes then use, so a picture has
 * to be added before the tree that shows it is built. The finished trees go to addSymbol, one for
 * the tile, one for each dialog and one for each small button or tile. Children are listed back to
 * front, so moving an entry in an array changes what covers what. Many texts are left blank and
 * several parts start hidden, which leaves a symbol incomplete until its user fills it in.
 */
#include "democontent/KassaArt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "democontent/WindowKit.h"

namespace democontent {

namespace {
namespace pal = palette;
using rt::PixelBuffer;
using rt::Value;
using LM = LibraryMaker;

// The tile: 216 x 170 (narrower than the gift cashier's pitch), its registration point 16 from the
// left edge and in the middle of its height, so the struck quantity centred at x 92 is the tile's middle.
constexpr double TILE_W = 216, TILE_H = 170, TILE_LEFT = -16, TILE_TOP = -85;

// The buttonMode key is written only for buttons, so a plain sprite's record doesn't carry it at
// all. The children argument has to be an array, even for an empty container.
Value sprite(const std::string& name, double x, double y, Value children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
    if (button) v.set("buttonMode", true);
    return v;
}

// Takes a finished node, so it can wrap the result of any builder here. The node keeps its name
// and its place in the tree, and can be found there and shown later.
Value hidden(Value v) {
    v.set("visible", false);
    return v;
}

// The graphics entry is a list of draw commands, each an array with the command's name first and
// its arguments after it. The fill has to be opened before the rectangle and closed after it. The
// rectangle starts at 0, 0, so x and y are its top left corner.
Value box(const std::string& name, double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
    return Value::object(
        {{"type", "shape"},
         {"name", name},
         {"x", x},
         {"y", y},
         {"graphics", Value::array({Value::array({Value("beginFill"), Value(static_cast<double>(rgb)), Value(alpha)}),
                                    Value::array({Value("drawRect"), Value(0), Value(0), Value(w), Value(h)}),
                                    Value::array({Value("endFill")})})}});
}

// Frames come out in the order of the vector, which is why it holds pairs and not a map that would
// sort the labels. Each frame is a label with its own array of children.
Value stoppedClip(const std::string& name, double x, double y, const std::vector<std::pair<std::string, Value>>& f) {
    Value list = Value::array();
    for (const auto& [label, children] : f) list.push(Value::object({{"label", label}, {"children", children}}));
    return Value::object({{"type", "clip"}, {"name", name}, {"x", x}, {"y", y}, {"stopped", true}, {"frames", list}});
}

// For texts that may need more than one line; the width given to the text node is then the width
// it wraps at.
Value wrapped(Value t) {
    t.set("multiline", true);
    t.set("wordWrap", true);
    return t;
}

// A chip of the credits: a round token with notches.
PixelBuffer chip(int size, uint32_t face) {
    // For size 80 the radii are 39 for the white rim, 37 for the face, 22 for the pale ring and
    // 16.8 for the middle. Each disc covers part of the one before, so the order of the calls
    // makes the rings.
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, 0xffffff);
    d.circle(c, c, c - 3, face);
    // Eight notches, 45 degrees apart. At size 80 they are centred 31.2 from the middle with
    // radius 4.8 and end at 36, just inside the face; at size 30 they end at 13.5, past the face's
    // 12, and run into the white rim.
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        d.circle(c + std::cos(a) * c * 0.78, c + std::sin(a) * c * 0.78, c * 0.12, 0xffffff);
    }
    d.circle(c, c, c * 0.55, mix(face, 0xffffff, 0.25));
    d.circle(c, c, c * 0.42, face);
    return d.pixels();
}

// n pieces in a heap, wider and taller as n grows.
PixelBuffer heap(int n, int w, int h, const PixelBuffer& piece) {
    // A piece is sized so that three overlapping ones fit the width and three rows fit the height.
    // For 110 x 64 it is min(32, 34.4) = 32; for 150 x 110 it is min(55, 46.9) = 46.9.
    Drawing d(w, h);
    const double size = std::min(h / 2.0, w / 3.2);
    int placed = 0;
    for (int row = 0; placed < n; ++row) {
        // Rows hold 3, 2 and 1 pieces, so six make a full heap. The lower bound of 1 keeps the
        // outer loop moving for a larger n; with empty rows it would never end.
        const int inRow = std::max(1, 3 - row);
        for (int col = 0; col < inRow && placed < n; ++col, ++placed) {
            // Neighbours are 0.84 of a piece apart, so the last one sticks out 0.16 beyond its
            // step, and the 0.08 term shares that between both sides. Three pieces of 32 in a
            // width of 110 run from 12.12 to 97.88, which is centred on 55.
            const double x = w / 2.0 - inRow * size * 0.42 + col * size * 0.84 - size * 0.08;
            // Each row rises by half a piece. In a 64 high picture with pieces of 32 the rows
            // start at y 32, 16 and 0, so the third row just touches the top and a fourth would be
            // cut off.
            d.image(piece, x, h - size - row * size * 0.5, size, size);
        }
    }
    return d.pixels();
}

// Two stars on the same centre: the dark one shows only as an outline, 3 pixels at the tips,
// because the second is drawn smaller over it.
PixelBuffer star(int size, uint32_t rgb) {
    Drawing d(size, size);
    d.star(size / 2.0, size / 2.0, 5, size / 2.0 - 1, size / 4.5, pal::GOLD_DARK);
    d.star(size / 2.0, size / 2.0, 5, size / 2.0 - 4, size / 5.5, rgb);
    return d.pixels();
}

// Three nested layers give a 3 pixel dark edge, a 4 pixel gold border and then the gradient. The
// corner radius shrinks with each inset so that the border stays even round the corners. Both
// sides have to be larger than 14, or nothing is left for the gradient.
PixelBuffer card(int w, int h, uint32_t top, uint32_t bottom) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 22, pal::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, 20, pal::GOLD);
    d.verticalGradient(7, 7, w - 14, h - 14, top, bottom, 17);
    return d.pixels();
}

// A radius of half the height makes the ends full half circles, and the darker shape beneath
// leaves a 2 pixel edge.
PixelBuffer ribbon(int w, int h, uint32_t rgb) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 2.0, mix(rgb, 0x000000, 0.35));
    d.roundRect(2, 2, w - 4, h - 4, h / 2.0 - 2, rgb);
    return d.pixels();
}

PixelBuffer homeButton(int size) {
    Drawing d(size, size);
    d.image(windowkit::roundButton(size, pal::VIOLET), 0, 0, size, size);
    // The house is laid out on a 64 pixel grid and scaled from there. On that grid the roof has
    // its tip at 32, 14 and its base at y 30, where the walls begin.
    const double s = size / 64.0;
    const double roof[] = {32 * s, 14 * s, 50 * s, 30 * s, 14 * s, 30 * s};
    // The polygon takes x, y pairs and the number of points, so the six values count as 3.
    d.polygon(roof, 3, pal::CREAM);
    d.rect(19 * s, 30 * s, 26 * s, 18 * s, pal::CREAM);
    // The door is painted in the colour given to the round button, so it looks like an opening in
    // the wall.
    d.rect(29 * s, 37 * s, 7 * s, 11 * s, pal::VIOLET);
    return d.pixels();
}

PixelBuffer saleCornerPicture(int size) {
    Drawing d(size, size);
    const double outer[] = {0, 0, static_cast<double>(size), 0, 0, static_cast<double>(size)};
    d.polygon(outer, 3, pal::GOLD_DARK);
    // The red triangle shares the corner and is 8 shorter on both legs, so the gold shows only as
    // a strip along the slanted side, about 5.7 pixels wide.
    const double inner[] = {0, 0, size - 8.0, 0, 0, size - 8.0};
    d.polygon(inner, 3, pal::RED);
    return d.pixels();
}

// A glyph on a tinted disc, or a star where the emoji font draws nothing.
PixelBuffer badgeIcon(int size, uint32_t rgb, const PixelBuffer& glyph) {
    Drawing d(size, size);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 1, pal::GOLD_DARK);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 4, rgb);
    // The test has to come before the glyph's width is used as a divisor. The width is fitted to
    // 64% of the disc and the height follows the glyph's own proportions, so a square glyph sits
    // exactly in the middle.
    if (!glyph.empty())
        d.image(glyph, size * 0.18, size * 0.18, size * 0.64, size * 0.64 * glyph.height() / glyph.width());
    else
        d.star(size / 2.0, size / 2.0, 5, size * 0.32, size * 0.14, pal::CREAM);
    return d.pixels();
}
}  // namespace

void kassaArt(LibraryMaker& lib, const std::string& title, const std::string& body, const Value& powerUps,
              const std::function<PixelBuffer(const std::string&)>& emoji) {
    // Shortens LM::text for this function: the font is chosen by the last argument, the title font
    // unless heading is false, and centred text is the default. It captures by reference, so it is
    // for use inside this call only.
    auto T = [&](const std::string& name, const std::string& text, double x, double y, double w, double h, double size,
                 uint32_t colour, const std::string& align = "center", bool heading = true) {
        return LM::text(name, text, x, y, w, h, heading ? title : body, size, colour, align);
    };
    const PixelBuffer goldCoin = windowkit::coin(80), silverCoin = windowkit::coin(80, 0xc9ced6);
    const PixelBuffer redChip = chip(80, pal::RED);
    // The 30 pixel icons stand beside numbers and are painted at that size; the chip and gold coin
    // of 80 above go into the heaps, where they are scaled down.
    const std::string coinIcon = lib.addImage("Kassa_coin", windowkit::coin(30));
    const std::string chipIcon = lib.addImage("Kassa_chip", chip(30, pal::RED));
    const std::string boltIcon = lib.addImage("Kassa_bolt", badgeIcon(30, pal::LILAC, emoji("\xE2\x9A\xA1")));

    // ---- the tile -------------------------------------------------------------
    {
        const std::string bg = lib.addImage(
            "Kassa_tile", card(static_cast<int>(TILE_W), static_cast<int>(TILE_H), pal::VIOLET, pal::PURPLE));
        const std::string priceBg = lib.addImage("Kassa_tile_price", windowkit::wideButton(170, 40, pal::GREEN));
        const std::string best = lib.addImage("Kassa_best", star(46, pal::GOLD));
        const std::string popular = lib.addImage("Kassa_popular", badgeIcon(46, pal::RED, emoji("\xF0\x9F\x94\xA5")));
        // The lambda is called on the spot, which keeps the drawing next to the name it is stored
        // under. The two texts of "freeCount" are placed to fit this 62 pixel disc.
        const std::string bonus = lib.addImage("Kassa_bonus", [] {
            Drawing d(62, 62);
            d.circle(31, 31, 30, pal::GOLD_DARK);
            d.circle(31, 31, 27, pal::GREEN);
            return d.pixels();
        }());
        const std::string pack = lib.addImage("Kassa_double", ribbon(54, 24, pal::WARM));
        // One picture per tab and position: more of the goods further along.
        std::vector<std::pair<std::string, Value>> pictures;
        // A null picture marks the tab that has no heap; its frames are drawn from the glyph list
        // below. The other entries point at pictures owned by this function.
        const std::pair<const char*, const PixelBuffer*> kinds[] = {
            {"credits", &redChip}, {"coins", &goldCoin}, {"boosters", nullptr}};
        // One glyph for each of the six positions, so this list and the loop's bound have to
        // change together.
        const char* boosterGlyphs[] = {"\xE2\x9A\xA1",     "\xF0\x9F\x8E\xAF", "\xE2\x9C\xA8",
                                       "\xF0\x9F\x9A\x80", "\xF0\x9F\x8D\x80", "\xF0\x9F\x92\x8E"};
        // Gives 18 frames labelled by tab and position, from "credits0" to "boosters5". The same
        // text ends the image's name, so label and picture can't drift apart.
        for (const auto& [tab, piece] : kinds)
            for (int i = 0; i < 6; ++i) {
                PixelBuffer picture;
                // The catalogue lists the largest pack first.
                if (piece) {
                    // Position 0 gets the full heap of 6 and position 5 a single piece; a seventh
                    // position would ask for an empty heap.
                    picture = heap(6 - i, 110, 64, *piece);
                } else {
                    Drawing d(110, 64);
                    // The tint's weight runs from 0 to 5/6, so the six discs differ in colour as
                    // well as in glyph. The 62 pixel disc starts at 24, 1, the middle of the 110 x
                    // 64 picture.
                    d.image(badgeIcon(62, mix(pal::LILAC, pal::RED, i / 6.0), emoji(boosterGlyphs[i])), 24, 1, 62, 62);
                    picture = d.pixels();
                }
                const std::string img = lib.addImage("Kassa_picture_" + std::string(tab) + std::to_string(i), picture);
                pictures.emplace_back(std::string(tab) + std::to_string(i), Value::array({LM::bitmap(img)}));
            }
        // The amount is right-aligned in the first 100 pixels and the currency starts at 104,
        // left-aligned, so the two stay together however long the amount is.
        Value priceReal = sprite(
            "priceReal", 0, 0,
            Value::array(
                {T("price", "", 0, 6, 100, 30, 24, pal::CREAM, "right"),
                 stoppedClip("iconCurrency", 104, 8,
                             {{"default", Value::array({T("currency", "", 0, 0, 60, 26, 18, pal::CREAM, "left")})}})}));
        // Price with a picture in front: the 30 pixel icon ends at x 66 and the number starts at
        // 70. The text has the same name, "price", as in priceReal, so it has to be looked up
        // inside its own sprite.
        auto iconPrice = [&](const std::string& name, const std::string& icon) {
            return sprite(
                name, 0, 0,
                Value::array({LM::bitmap(icon, 36, 5), T("price", "", 70, 6, 90, 30, 24, pal::CREAM, "left")}));
        };
        // The tile's left and upper edge, so the offsets below read as distances from its corner.
        // The picture, for example, starts at L + 53 = 37 and is 110 wide, which puts its middle
        // at 92, the same as the tile's.
        const double L = TILE_LEFT, U = TILE_TOP;
        // Alternatives share their space: the two corner marks have one position, the sale fields
        // overlap the plain count, and the three price sprites lie on one button. None of these is
        // hidden here, so showing one means hiding the others. The "Color" texts sit 2 pixels
        // right and down, before their gold twins, and act as a shadow; both need the same text.
        // The red line runs at U + 79, halfway down the 20 pixel field of the old price.
        lib.addSymbol(
            "Kassa_mcElemKassa",
            Value::object(
                {{"children",
                  Value::array({LM::bitmap(bg, L, U), stoppedClip("mcContainerImage", L + 53, U + 6, pictures),
                                sprite("mostPopular", L + 8, U + 8, Value::array({LM::bitmap(popular)})),
                                sprite("bestDeal", L + 8, U + 8, Value::array({LM::bitmap(best)})),
                                sprite("freeCount", L + 148, U + 6,
                                       Value::array({LM::bitmap(bonus), T("txt", "", 0, 10, 62, 26, 22, pal::CREAM),
                                                     T("free", "", 0, 34, 62, 18, 13, pal::CREAM)})),
                                hidden(sprite("doublePack", L + 8, U + 52, Value::array({LM::bitmap(pack)}))),
                                T("countColor", "", L + 2, U + 80, TILE_W, 36, 32, pal::GOLD_DARK),
                                T("count", "", L, U + 78, TILE_W, 36, 32, pal::GOLD),
                                T("priceSale", "", L + 33, U + 69, 150, 20, 16, pal::LILAC),
                                box("redLine", 0, U + 79, 100, 2, pal::RED),
                                T("priceRealSaleColor", "", L + 2, U + 91, TILE_W, 32, 30, pal::GOLD_DARK),
                                T("priceRealSale", "", L, U + 89, TILE_W, 32, 30, pal::GOLD),
                                sprite("price", L + 23, U + 124,
                                       Value::array({LM::bitmap(priceBg), priceReal, iconPrice("priceCoins", coinIcon),
                                                     iconPrice("priceCredits", chipIcon)}))})}}));
    }

    // ---- the cashier ------------------------------------------------------------
    const std::string frame = lib.addImage("Kassa_frame", windowkit::panel(800, 600));
    // The close button and the sale tape are used again by the gift cashier, so a new size here
    // moves things in both dialogs.
    const std::string close = lib.addImage("Kassa_close", windowkit::closeButton(56));
    const std::string home = lib.addImage("Kassa_home", homeButton(64));
    const std::string corner = lib.addImage("Kassa_sale_corner", saleCornerPicture(124));
    const std::string tape = lib.addImage("Kassa_sale_tape", ribbon(110, 34, pal::RED));
    const std::string green = lib.addImage("Kassa_wide_green", windowkit::wideButton(300, 56, pal::GREEN));
    const std::string small = lib.addImage("Kassa_small_button", windowkit::wideButton(150, 44, pal::WARM));
    const std::string pill = lib.addImage("Kassa_pill", ribbon(200, 46, pal::NIGHT));
    const std::string band = lib.addImage("Kassa_band", card(760, 112, pal::PURPLE, pal::NIGHT));
    const std::string hintBg = lib.addImage("Kassa_hint", card(270, 104, pal::NIGHT, pal::PURPLE));
    const std::string dim = lib.addImage("Kassa_dim", [] {
        Drawing d(220, 250);
        d.roundRect(0, 0, 220, 250, 22, 0x000000, 0.45);
        return d.pixels();
    }());
    // A home-page button: a card with its goods and a label, registered at its centre.
    auto homeCard = [&](const std::string& name, const std::string& label, const std::string& labelText,
                        const PixelBuffer& picture, uint32_t top, bool saleTape) {
        // The node's name also completes the image's name, so two cards must not share one. The
        // goods are stretched to 150 x 110, the size the callers draw them at, so they keep their
        // proportions.
        const std::string face = lib.addImage("Kassa_card_" + name, [&] {
            Drawing d(200, 250);
            d.image(card(200, 250, top, pal::PURPLE), 0, 0, 200, 250);
            d.image(picture, 25, 40, 150, 110);
            return d.pixels();
        }());
        // Face and label are placed around 0, 0, so the position set later is the card's middle: a
        // card at 175 covers x 75 to 275.
        Value kids =
            Value::array({LM::bitmap(face, -100, -125), T(label, labelText, -100, 50, 200, 44, 34, pal::CREAM)});
        // Only cards that asked for it get a tape, so code that looks for "saleTape" on the coins
        // card finds nothing. It is added last and lies over the card's upper edge.
        if (saleTape)
            kids.push(
                hidden(sprite("saleTape", 0, -140,
                              Value::array({LM::bitmap(tape), T("txt", "SALE", 0, 4, 110, 28, 24, pal::CREAM)}))));
        return sprite(name, 0, 0, kids, true);
    };
    // homeCard leaves its node at 0, 0; this sets the real position on the finished node.
    auto place = [](Value v, double x, double y) {
        v.set("x", x);
        v.set("y", y);
        return v;
    };
    // The cards are 200 wide and 225 apart, which leaves gaps of 25 and equal margins of 75 in the
    // 800 wide frame. On the free credits button two captions share one place with the second
    // hidden, and the cover comes after them so that it darkens the whole button once shown.
    Value homePage = sprite(
        "homePage", 0, 0,
        Value::array(
            {place(homeCard("btnCredits", "localeTxtCredits", "CREDITS", heap(6, 150, 110, redChip), pal::RED, true),
                   175, 250),
             place(homeCard("btnCoins", "localeTxtCoins", "COINS", heap(6, 150, 110, goldCoin), pal::GOLD_DARK, false),
                   400, 250),
             place(homeCard(
                       "btnBoosters", "localeTxtBoosters", "BOOSTERS",
                       [&] {
                           Drawing d(150, 110);
                           d.image(badgeIcon(100, pal::LILAC, emoji("\xF0\x9F\x9A\x80")), 25, 5, 100, 100);
                           return d.pixels();
                       }(),
                       pal::LILAC, true),
                   625, 250),
             sprite("btnFreeCredits", 400, 425,
                    Value::array({LM::bitmap(green, -150, -28),
                                  T("localeTxtFreeCredits", "FREE CREDITS", -150, -20, 300, 40, 34, pal::CREAM),
                                  hidden(T("localeTxtFreeKreds", "FREE KREDS", -150, -20, 300, 40, 34, pal::CREAM)),
                                  hidden(T("UnavailableTXT", "SOON", 80, -34, 80, 26, 20, pal::GOLD)),
                                  hidden(box("UnavailableMC", -150, -28, 300, 56, 0x000000, 0.45))}),
                    true)}));
    // The free page: three ways to earn credits without paying.
    auto freeCard = [&](const std::string& name, const std::string& caption, const char* glyph, double x, Value extra) {
        // Stored under the card's name, as on the home page but with another prefix, so the two
        // sets of names can't collide.
        const std::string face = lib.addImage("Kassa_free_" + name, [&] {
            Drawing d(200, 230);
            d.image(card(200, 230, pal::VIOLET, pal::PURPLE), 0, 0, 200, 230);
            d.image(badgeIcon(96, pal::LILAC, emoji(glyph)), 52, 24, 96, 96);
            return d.pixels();
        }());
        // Centred on the card's position like the home cards. The cover and the "SOON" text are
        // separate nodes and both start hidden, so marking a card unavailable takes showing both.
        Value kids = Value::array({LM::bitmap(face, -100, -115),
                                   wrapped(T("caption", caption, -90, 15, 180, 60, 26, pal::CREAM)),
                                   hidden(T("UnavailableTXT", "SOON", -90, 78, 180, 28, 22, pal::GOLD)),
                                   hidden(LM::bitmap(dim, -100, -115, "UnavailableMC"))});
        // Extras are added one by one to become direct children of the card, next to "caption",
        // and they lie above the cover because they come after it.
        for (size_t i = 0; i < extra.size(); ++i) kids.push(extra.at(i));
        return sprite(name, x, 260, kids, true);
    };
    // The sharing card passes an empty caption and brings its own texts, two of them in one place
    // with "txtLocale" hidden. The cards stand 210 apart, leaving 10 between them.
    Value freePage =
        sprite("freePage", 0, 0,
               Value::array({freeCard("askFriends", "ASK FRIENDS", "\xF0\x9F\x91\xAB", 190, Value::array()),
                             freeCard("offers", "OFFERS", "\xF0\x9F\x8E\x81", 400, Value::array()),
                             freeCard("shareOnFacebook", "", "\xF0\x9F\x93\xA3", 610,
                                      Value::array({T("txtPost", "POST", -90, 15, 180, 30, 26, pal::CREAM),
                                                    hidden(T("txtLocale", "SHARE", -90, 15, 180, 30, 26, pal::CREAM)),
                                                    T("countCredits", "1", -90, 46, 180, 30, 26, pal::GOLD)})),
                             sprite("btnLike", 400, 440, Value::array({LM::bitmap(small, -75, -22)}), true)}));
    // The player's boosters: one clip per power-up of the game data.
    Value boosterClips = Value::array(
        {LM::bitmap(band, 20, 0), T("txtBoostersJP", "YOUR BOOSTERS", 40, 6, 300, 24, 20, pal::GOLD, "left")});
    // When powerUps isn't an array there are no rows, and the strip is just its band and title.
    const std::vector<Value>* rows = powerUps.items();
    const size_t n = rows ? rows->size() : 0;
    const std::string bubble = lib.addImage("Kassa_count_bg", [] {
        Drawing d(40, 40);
        d.circle(20, 20, 19, pal::GOLD_DARK);
        d.circle(20, 20, 16, pal::GREEN);
        return d.pixels();
    }());
    // Glyphs and tints go by the record's position, not by its id; the glyphs start again at the
    // fifth record.
    const char* glyphs[] = {"\xE2\x9A\xA1", "\xF0\x9F\x8E\xAF", "\xE2\x9C\xA8", "\xF0\x9F\x9A\x80"};
    for (size_t i = 0; i < n; ++i) {
        const Value& row = (*rows)[i];
        // The id goes into both the image's and the clip's name, so id 3 gives "Kassa_powerup_3"
        // and "mcPowerUp3". Two records with the same id would claim the same names.
        const int id = static_cast<int>(row.get("id").toNumber());
        const std::string icon = lib.addImage("Kassa_powerup_" + std::to_string(id),
                                              badgeIcon(60, mix(pal::LILAC, pal::RED, i / 4.0), emoji(glyphs[i % 4])));
        // Spreads the clips evenly round x 400: four stand at 100, 300, 500 and 700, a single one
        // at 400. The casts matter because the subtraction in size_t would wrap round for the
        // clips left of the middle.
        const double x = 400 + (static_cast<double>(i) - (static_cast<double>(n) - 1) / 2) * 200;
        // The number sits in "countMC", whose origin is the middle of the 40 pixel bubble, so
        // scaling that sprite keeps the number centred.
        boosterClips.push(sprite(
            "mcPowerUp" + std::to_string(id), x, 12,
            Value::array(
                {LM::bitmap(icon, -80, 16),
                 sprite("CountPowerUp", -6, 22,
                        Value::array({LM::bitmap(bubble, 0, 0),
                                      sprite("countMC", 20, 20,
                                             Value::array({T("Count", "0", -30, -13, 60, 26, 22, pal::CREAM)}))})),
                 T("txt_name", "", -20, 64, 160, 26, 18, pal::CREAM, "left", false),
                 sprite("chance", 40, 22, Value::array({LM::bitmap(coinIcon)}))})));
    }
    // Three pills of one build, 200 wide and 210 apart; the icon ends at x 40 and the number
    // starts at 48.
    Value counter =
        sprite("mcCounterStatusBar", 0, 500,
               Value::array({sprite("credits", 90, 0,
                                    Value::array({LM::bitmap(pill), LM::bitmap(chipIcon, 10, 8),
                                                  T("userCredits", "0", 48, 8, 140, 32, 28, pal::GOLD)})),
                             sprite("coins", 300, 0,
                                    Value::array({LM::bitmap(pill), LM::bitmap(coinIcon, 10, 8),
                                                  T("userMoney", "0", 48, 8, 140, 32, 28, pal::GOLD)})),
                             sprite("powerUps", 510, 0,
                                    Value::array({LM::bitmap(pill), LM::bitmap(boltIcon, 10, 8),
                                                  T("userPowerUps", "0", 48, 8, 140, 32, 28, pal::GOLD)}))}));
    Value saleCorner =
        sprite("saleCorner", 0, 0, Value::array({LM::bitmap(corner), [&] {
                                                     Value t = T("txt", "SALE", -12, 62, 100, 30, 26, pal::CREAM);
                                                     // The angle is in degrees, unlike the radians in the
                                                     // layout files. Turned by -45, the text runs up to
                                                     // the right, parallel to the triangle's slanted
                                                     // side.
                                                     t.set("rotation", -45);
                                                     return t;
                                                 }()}));
    // Both pages have the same origin and are left visible, so the dialog's user has to choose
    // one. "container" is empty and waits for the tiles. The hint is last so that it covers
    // everything else when it is shown.
    lib.addSymbol(
        "Kassa_dialog_Kassa",
        Value::object(
            {{"children",
              Value::array(
                  {LM::bitmap(frame, 0, 0, "bgKassa"), saleCorner,
                   T("txtTitleColor", "SHOP", 102, 24, 596, 64, 56, pal::GOLD_DARK),
                   T("txtTitle", "SHOP", 100, 22, 596, 64, 56, pal::GOLD),
                   sprite("btnHome", 150, 58, Value::array({LM::bitmap(home, -32, -32)}), true),
                   sprite("btnClose", 728, 16, Value::array({LM::bitmap(close)}), true), homePage, freePage,
                   sprite("container", -84, 95, Value::array()), sprite("userBoosters", 0, 470, boosterClips), counter,
                   sprite("redeemGiftCard", 324, 510,
                          Value::array({sprite("btnRedeemGiftCard", 0, 0, Value::array({LM::bitmap(small)}), true),
                                        T("txtRedeemGiftCard", "GIFT CARD", 0, 10, 150, 26, 22, pal::CREAM)})),
                   sprite("payMobile", 418, 510,
                          Value::array({sprite("btnPayMobile", 0, 0, Value::array({LM::bitmap(small)}), true),
                                        T("txtPayMobile", "BY MOBILE", 0, 10, 150, 26, 22, pal::CREAM)})),
                   hidden(sprite("HintPowerUp", 0, 0,
                                 Value::array({LM::bitmap(hintBg), T("NamePowerUp", "", 14, 10, 242, 30, 26, pal::GOLD),
                                               wrapped(T("DescriptionPowerUp", "", 14, 42, 242, 56, 17, pal::CREAM,
                                                         "center", false)),
                                               sprite("chance", 236, 6, Value::array({LM::bitmap(coinIcon)}))})))})}}));
    // The same picture and caption as the button inside the dialog's "payMobile", here as a symbol
    // of its own; a change to one has to be repeated in the other.
    lib.addSymbol(
        "Kassa_btnPayByMobile",
        Value::object(
            {{"children", Value::array({LM::bitmap(small), T("txt", "BY MOBILE", 0, 10, 150, 26, 22, pal::CREAM)})}}));
    // Registered at its middle, unlike the product tile, whose registration point is near the left
    // edge.
    lib.addSymbol(
        "Kassa_mcElemKassaAskBooster",
        Value::object(
            {{"children",
              Value::array(
                  {LM::bitmap(lib.addImage("Kassa_ask_booster", card(200, 150, pal::VIOLET, pal::PURPLE)), -100, -75),
                   T("txt", "ASK A FRIEND", -90, -14, 180, 28, 24, pal::CREAM)})}}));

    // ---- the gift cashier ----------------------------------------------------------
    {
        // Placed at 40, 65, this panel has equal margins in an 800 x 600 area: 40 at the sides, 65
        // above and below.
        const std::string panel = lib.addImage("KassaGift_panel", windowkit::panel(720, 470));
        // Left empty as the place for the gift cashier's tiles.
        Value grid = sprite("containerKassaElemPopup", -20, 165, Value::array());
        // The panel's parts are one level down, in "KassaPopupMC", while the sale tape is its
        // sibling and has to be shown separately. The close button is called "btnClosed" here and
        // "btnClose" in the main dialog, so a lookup can't use one name for both.
        lib.addSymbol(
            "Kassa_dialog_KassaGift",
            Value::object(
                {{"children",
                  Value::array(
                      {sprite("KassaPopupMC", 0, 0,
                              Value::array({LM::bitmap(panel, 40, 65, "bgPopupKassa"),
                                            T("txtBuyProductColor", "", 122, 87, 556, 56, 48, pal::GOLD_DARK),
                                            T("txtBuyProduct", "", 120, 85, 556, 56, 48, pal::GOLD), grid,
                                            sprite("btnClosed", 690, 72, Value::array({LM::bitmap(close)}), true)})),
                       hidden(sprite(
                           "SaleTapePage", 60, 90,
                           Value::array({LM::bitmap(tape), T("txt", "SALE", 0, 4, 110, 28, 24, pal::CREAM)})))})}}));
    }
}

}  // namespace democontent
