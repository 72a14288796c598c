/*
 * Paints four purchase dialogs and a separate price tile, and registers them as symbols in a
 * LibraryMaker. Images are stored first with addImage, and the strings it returns go into bitmap
 * nodes; sprite, clip and the lambdas T and wrapped then build the tree of named nodes that
 * addSymbol receives. Four images made at the start of purchaseDialogsArt are shared between the
 * blocks, so they have to exist before the first dialog is built. The result lists the symbols by
 * dialog and has to be kept in step with the addSymbol calls.
 */
#include "democontent/PurchaseDialogsArt.h"

#include <cmath>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "democontent/WindowKit.h"
#include "rt/core/Value.h"

namespace democontent {

namespace {
namespace pal = palette;
using rt::PixelBuffer;
using rt::Value;

// A round marker over a bingo cell (daub) or over a card (bingo).
PixelBuffer spotter(int size, bool bingo) {
    Drawing d(size, size);
    if (bingo) {
        d.roundRect(size * 0.12, size * 0.12, size * 0.76, size * 0.76, 14, pal::CREAM);
        // Cells are 0.16 of the size at steps of 0.21, so the grid runs from 0.2 to 0.78 inside a
        // plate from 0.12 to 0.88. At 120 px that puts the columns at 24, 49.2 and 74.4. The r ==
        // c cells make the red diagonal.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                d.rect(size * (0.2 + 0.21 * c), size * (0.2 + 0.21 * r), size * 0.16, size * 0.16,
                       (r == c) ? pal::RED : pal::LILAC);
    } else {
        d.circle(size / 2.0, size / 2.0, size * 0.44, pal::GOLD_DARK);
        d.circle(size / 2.0, size / 2.0, size * 0.38, 0x2a9adf);
        d.circle(size / 2.0, size / 2.0, size * 0.2, pal::CREAM);
    }
    return d.pixels();
}

PixelBuffer arrow(int size, bool left) {
    Drawing d(size, size);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 1, pal::GOLD_DARK);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 4, pal::VIOLET);
    const double s = size, xy[] = {left ? s * 0.62 : s * 0.38, s * 0.25, left ? s * 0.62 : s * 0.38, s * 0.75,
                                   left ? s * 0.3 : s * 0.7,   s * 0.5};
    d.polygon(xy, 3, pal::GOLD);
    return d.pixels();
}

// children has to be an array Value, empty if there are none. The buttonMode key is written just
// for buttons and is absent otherwise, not false.
Value sprite(const std::string& name, double x, double y, Value children, bool asButton = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
    if (asButton) v.set("buttonMode", true);
    return v;
}

// A stopped clip of one frame per label.
Value clip(const std::string& name, double x, double y, const std::vector<std::pair<std::string, Value>>& frames) {
    // Frames come as a vector of pairs, not a map, so they keep the order in which they are
    // written and are not sorted by label.
    Value list = Value::array();
    for (const auto& [label, children] : frames) list.push(Value::object({{"label", label}, {"children", children}}));
    return Value::object({{"type", "clip"}, {"name", name}, {"x", x}, {"y", y}, {"stopped", true}, {"frames", list}});
}

}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> purchaseDialogsArt(LibraryMaker& lib,
                                                                                 const std::string& title,
                                                                                 const std::string& body) {
    // Text in one of the two fonts: heading true, the default, takes title, and false takes body.
    // As heading comes last, a body text has to spell out its alignment too, even when it is
    // "center".
    auto T = [&](const std::string& name, const std::string& text, double x, double y, double w, double h, double size,
                 uint32_t colour, const std::string& align = "center", bool heading = true) {
        return LibraryMaker::text(name, text, x, y, w, h, heading ? title : body, size, colour, align);
    };
    // Works on its own parameter and returns it, so it can wrap a T call in the middle of a child
    // list.
    auto wrapped = [&](Value t) {
        t.set("multiline", true);
        t.set("wordWrap", true);
        return t;
    };
    // Shared images: close serves three dialogs, green is the main button of three, red is the
    // shop prompt's No, and smallCoin goes on the spotter tile's price. The one called red is
    // painted in pal::WARM, so a change to pal::RED does not reach it.
    const std::string close = lib.addImage("Purchase_close", windowkit::closeButton(64));
    const std::string green = lib.addImage("Purchase_green", windowkit::wideButton(300, 80, pal::GREEN));
    const std::string red = lib.addImage("Purchase_red", windowkit::wideButton(300, 80, pal::WARM));
    const std::string smallCoin = lib.addImage("Purchase_coin_small", windowkit::purchaseCoin(34));

    // The rewards of a first purchase: three rewards drawn in, a time badge and Buy.
    {
        const std::string bg = lib.addImage("RewardsFirstBuy_bg", windowkit::panel(800, 530));
        Drawing badge(220, 44);
        badge.roundRect(0, 0, 220, 44, 16, pal::GOLD_DARK);
        badge.roundRect(3, 3, 214, 38, 14, pal::RED);
        badge.text("LIMITED TIME", 0, 6, 220, 32, 22, pal::CREAM, true, "center", 0, title.c_str());
        const std::string time = lib.addImage("RewardsFirstBuy_time", badge.pixels());
        Value rewards = Value::array();
        const char* captions[] = {"x2 CREDITS", "+100 COINS", "VIP POINTS"};
        // A reward is a painted tile with a caption as a live text node over it, at y 150 of the
        // tile's 200. The step of 225 leaves 25 px between tiles, so the row is 650 px wide. The
        // captions have empty names, so they cannot be told apart by name.
        for (int i = 0; i < 3; ++i) {
            Drawing tile(200, 200);
            tile.roundRect(0, 0, 200, 200, 22, pal::GOLD_DARK);
            tile.verticalGradient(4, 4, 192, 192, pal::LILAC, pal::PURPLE, 20);
            if (i == 0) {
                // Four coins climb to the right, each over the one before: from 20, 70 to 95, 34.
                // The last ends at x 165, inside the 200 px tile.
                for (int k = 0; k < 4; ++k) tile.image(windowkit::purchaseCoin(70), 20 + k * 25, 70 - k * 12, 70, 70);
            } else if (i == 1) {
                tile.image(windowkit::purchaseCoin(110), 45, 30, 110, 110);
            } else {
                tile.star(100, 85, 5, 62, 26, pal::GOLD);
                tile.star(100, 85, 5, 40, 17, 0xfff0a0);
            }
            const std::string img = lib.addImage("RewardsFirstBuy_reward_" + std::to_string(i), tile.pixels());
            rewards.push(LibraryMaker::bitmap(img, i * 225.0, 0));
            rewards.push(T("", captions[i], i * 225.0, 150, 200, 36, 26, pal::GOLD));
        }
        lib.addSymbol(
            "Popup_dialog_RewardsFirstBuyDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(bg, 0, 0, "window"),
                       T("txtTitle", "FIRST PURCHASE BONUS", 90, 28, 620, 60, 42, pal::GOLD),
                       T("txtBasic", "Make your first purchase and get all of this:", 60, 90, 680, 34, 24, pal::CREAM,
                         "center", false),
                       clip("txtLocaleLimitedTime", 290, 130, {{"on", Value::array({LibraryMaker::bitmap(time)})}}),
                       sprite("container", 63, 190, rewards),
                       sprite("btnBuyCredits", 250, 418, Value::array({LibraryMaker::bitmap(green)}), true),
                       T("txtBuyCredits", "", 250, 438, 300, 44, 30, pal::CREAM),
                       sprite("btnClose", 726, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
    }
    // Spotters for coins: three tiles, the kind's titles and the count owned.
    {
        const std::string bg = lib.addImage("BuySpotters_bg", windowkit::panel(800, 600));
        const std::string daub = lib.addImage("BuySpotters_daub", spotter(120, false));
        const std::string bingo = lib.addImage("BuySpotters_bingo", spotter(120, true));
        const std::string daubSmall = lib.addImage("BuySpotters_daub_small", spotter(56, false));
        const std::string bingoSmall = lib.addImage("BuySpotters_bingo_small", spotter(56, true));
        Drawing card(190, 270);
        card.roundRect(0, 0, 190, 270, 22, pal::GOLD_DARK);
        card.verticalGradient(4, 4, 182, 262, pal::LILAC, pal::PURPLE, 20);
        const std::string cardBg = lib.addImage("BuySpotters_tile", card.pixels());
        const std::string priceBg = lib.addImage("BuySpotters_price", windowkit::wideButton(160, 56, pal::GREEN));
        // One tile, kept as its own symbol so that a dialog can hold several. Two nodes are called
        // "price": the outer sprite with the green button, and the text two levels down inside
        // priceCoins. A search by name has to follow the path price, priceCoins, price to reach
        // the text. countColor is the shadow of count, 2 px right and down, and so comes first.
        lib.addSymbol(
            "Popup_mcElemBuySpotter",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(cardBg),
                                clip("mcContainerImage", 35, 18,
                                     {{"daub", Value::array({LibraryMaker::bitmap(daub)})},
                                      {"bingo", Value::array({LibraryMaker::bitmap(bingo)})}}),
                                T("countColor", "", 7, 144, 176, 40, 24, pal::GOLD_DARK),
                                T("count", "", 5, 142, 176, 40, 24, pal::GOLD),
                                sprite("price", 15, 196,
                                       Value::array({LibraryMaker::bitmap(priceBg),
                                                     sprite("priceCoins", 0, 0,
                                                            Value::array({LibraryMaker::bitmap(smallCoin, 18, 11),
                                                                          T("price", "", 52, 12, 100, 34, 28,
                                                                            pal::CREAM, "left")}))}))})}}));
        // The container is empty here; it is where tiles of the symbol above can be placed. The
        // labels "daub" and "bingo" are the same in spottersCount and in the tile's image clip, so
        // one kind name picks the frame in both. Each frame has an amount text of its own, and a
        // number set in one does not appear in the other. Both title boxes are centred on x 400,
        // so the shadow falls 3 px straight down.
        lib.addSymbol(
            "Popup_dialog_BuySpottersDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                       T("txtTitleColor", "", 43, 29, 714, 60, 48, pal::GOLD_DARK),
                       T("txtTitle", "", 40, 26, 720, 60, 48, pal::GOLD),
                       wrapped(T("txtNotify", "", 60, 92, 680, 60, 24, pal::CREAM, "center", false)),
                       sprite("container", 45, 120, Value::array()),
                       clip("spottersCount", 290, 500,
                            {{"daub", Value::array({LibraryMaker::bitmap(daubSmall),
                                                    T("amount", "", 66, 10, 160, 40, 32, pal::CREAM, "left")})},
                             {"bingo", Value::array({LibraryMaker::bitmap(bingoSmall),
                                                     T("amount", "", 66, 10, 160, 40, 32, pal::CREAM, "left")})}}),
                       sprite("btnClose", 726, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
    }
    // The room notice: its text twice (shadow and face), OK and two arrows.
    {
        const std::string bg = lib.addImage("BuyRoom_bg", windowkit::panel(800, 600));
        Drawing door(260, 200);
        // The violet leaf is inset by 8 px at the top and sides, but both shapes end at y 190, so
        // the door has no frame along the floor.
        door.roundRect(70, 10, 120, 180, 50, pal::GOLD_DARK);
        door.roundRect(78, 18, 104, 172, 44, pal::VIOLET);
        door.circle(160, 110, 8, pal::GOLD);
        door.star(40, 50, 5, 24, 10, pal::GOLD);
        door.star(222, 70, 5, 18, 8, pal::GOLD);
        const std::string room = lib.addImage("BuyRoom_door", door.pixels());
        // The texts ending in 2 are the shadows: they come first and lie 3 px, or 2 px on the
        // button, right and down of their partners. Both copies start empty and need the same
        // words, or the shadow shows different letters. The arrows stand 60 px from either side:
        // 660 + 80 + 60 = 800.
        lib.addSymbol(
            "Popup_dialog_BuyRoomDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(bg), LibraryMaker::bitmap(room, 270, 60),
                       sprite("arrowLeft", 60, 130,
                              Value::array({LibraryMaker::bitmap(lib.addImage("BuyRoom_left", arrow(80, true)))}),
                              true),
                       sprite("arrowRight", 660, 130,
                              Value::array({LibraryMaker::bitmap(lib.addImage("BuyRoom_right", arrow(80, false)))}),
                              true),
                       wrapped(T("afterFirstPurchaseText2", "", 83, 293, 640, 110, 38, pal::GOLD_DARK)),
                       wrapped(T("afterFirstPurchaseText", "", 80, 290, 640, 110, 38, pal::GOLD)),
                       sprite("btnOk", 250, 460, Value::array({LibraryMaker::bitmap(green)}), true),
                       T("btnOkText2", "", 252, 478, 300, 50, 40, pal::GOLD_DARK),
                       T("btnOkText1", "", 250, 476, 300, 50, 40, pal::CREAM),
                       sprite("btnClosed", 726, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
    }
    // The shop's prompt: a title, a line and two buttons with their labels drawn in.
    {
        const std::string bg = lib.addImage("UnlockNewGame_bg", windowkit::panel(950, 631));
        Drawing heap(300, 200);
        // Five coins 38 px apart, the odd ones raised by 40 px. The last ends at 20 + 4 * 38 + 110
        // = 282 and the lowest at 190, so nothing is cut off by the 300 x 200 picture.
        for (int k = 0; k < 5; ++k) heap.image(windowkit::purchaseCoin(110), 20 + k * 38, 80 - (k % 2) * 40, 110, 110);
        const std::string coins = lib.addImage("UnlockNewGame_coins", heap.pixels());
        // The only dialog here without a close button; its ways out are yesBtn and noBtn. They
        // span 150 to 450 and 500 to 800, which leaves 150 px at both sides of the 950 px window.
        lib.addSymbol(
            "Popup_dialog_UnlockNewGameDialog",
            Value::object({{"children",
                            Value::array({LibraryMaker::bitmap(bg), T("title", "", 40, 30, 870, 80, 66, pal::GOLD),
                                          LibraryMaker::bitmap(coins, 325, 130),
                                          wrapped(T("text", "", 80, 350, 790, 60, 44, pal::CREAM)),
                                          sprite("yesBtn", 150, 470, Value::array({LibraryMaker::bitmap(green)}), true),
                                          T("yesText", "YES", 150, 486, 300, 50, 40, pal::CREAM),
                                          sprite("noBtn", 500, 470, Value::array({LibraryMaker::bitmap(red)}), true),
                                          T("noText", "NO", 500, 486, 300, 50, 40, pal::CREAM)})}}));
    }
    // The spotters entry carries two symbols because its container relies on the tile. A symbol
    // added above but not listed here would be missing from what the caller gets.
    return {{"RewardsFirstBuyDialog", {"Popup_dialog_RewardsFirstBuyDialog"}},
            {"BuySpottersDialog", {"Popup_dialog_BuySpottersDialog", "Popup_mcElemBuySpotter"}},
            {"BuyRoomDialog", {"Popup_dialog_BuyRoomDialog"}},
            {"UnlockNewGameDialog", {"Popup_dialog_UnlockNewGameDialog"}}};
}

}  // namespace democontent
