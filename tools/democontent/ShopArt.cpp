/*
 * Paints the pictures of the purchase, shop, money box and VIP popups and builds each popup as a
 * tree of Values stored under a symbol name. The helpers ahead of shopArt each make one kind of
 * node or one picture. shopArt paints with Drawing or windowkit, hands the pixels to addImage and
 * puts the name it gets back into bitmap nodes, so an image is added before a tree mentions it.
 * Pictures and frame lists used by several popups are made before the first of them. The symbol
 * names are written out again in the returned list, which has to stay in step with the addSymbol
 * calls.
 */
#include "democontent/ShopArt.h"

#include <algorithm>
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

// Sets the number of flags, badges, avatar rings and table rows alike. If the colour list is
// shorter than this, the rest become 0, which is black; a longer one does not compile. The VIP
// table has room for five: a sixth row would start at 300 + 5 * 62 = 610 and end at 654, below the
// 640 panel.
constexpr int VIP_ROWS = 5;
// Counted from 0 while the tiers count from 1, so tier i reads entry i - 1: vip1 takes 0xb0703a
// and vip5 takes 0x7ad0ff.
const uint32_t kTierColours[VIP_ROWS] = {0xb0703a, 0xc9ced6, 0xffc83d, 0x9fe3e8, 0x7ad0ff};

// A heap of n coins, wider as n grows.
PixelBuffer coinHeap(int n, int w, int h) {
    Drawing d(w, h);
    // Three coins side by side, each 0.8 of a coin further right, span 1 + 2 * 0.8 = 2.6 sizes;
    // three rows, each 0.45 higher, stand 1.9 sizes tall. Taking the smaller limit keeps both
    // inside the picture: 100 by 70 gives min(35, 38.5) = 35, and 150 by 150 gives min(75, 57.7) =
    // 57.7.
    const double size = std::min(h / 2.0, w / 2.6);
    for (int i = 0; i < n; ++i) {
        // Fills from the bottom: coins 0 to 2 in row 0, coins 3 and 4 in row 1, coin 5 on top.
        // Further coins would all land on that top place, so heaps above six look the same.
        const int row = i < 3 ? 0 : i < 5 ? 1 : 2;
        const int col = i < 3 ? i : i < 5 ? i - 3 : 0;
        // Half of the spare width goes to the left, and a higher row starts 0.4 of a coin further
        // in, so its coins sit between those below. For w 100 and size 35 the margin is 4.5, and
        // coin 4 (row 1, col 1) lands at 4.5 + 28 + 14 = 46.5.
        const double x = (w - 2.6 * size) / 2 + col * size * 0.8 + row * size * 0.4;
        d.image(windowkit::coin(size), x, h - size - row * size * 0.45, size, size);
    }
    return d.pixels();
}

// The gold plate goes down first and the coloured one, 3 smaller on each side, over it, which
// leaves a rim of 3. The plate does not grow with the word, so a new word has to fit 120 at size
// 22.
PixelBuffer badge(const char* word, uint32_t colour, const std::string& font) {
    Drawing d(120, 46);
    d.roundRect(0, 0, 120, 46, 14, pal::GOLD_DARK);
    d.roundRect(3, 3, 114, 40, 12, colour);
    d.text(word, 0, 6, 120, 34, 22, pal::CREAM, true, "center", 0, font.c_str());
    return d.pixels();
}

// Children are placed relative to x and y. The buttonMode key is written only for buttons; a plain
// sprite has no such key at all.
Value sprite(const std::string& name, double x, double y, Value children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
    if (button) v.set("buttonMode", true);
    return v;
}

// Keeps the node in the tree under its name but out of sight, for alternatives that share one
// place and for optional marks. Whoever uses the symbol has to switch on the one it wants.
Value hidden(Value v) {
    v.set("visible", false);
    return v;
}

// A stopped clip of one frame per label.
Value clip(const std::string& name, double x, double y, const std::vector<std::pair<std::string, Value>>& frames) {
    Value list = Value::array();
    // Frames keep the order of the list passed in. Labels are not checked for duplicates, so the
    // caller keeps them distinct.
    for (const auto& [label, children] : frames) list.push(Value::object({{"label", label}, {"children", children}}));
    return Value::object({{"type", "clip"}, {"name", name}, {"x", x}, {"y", y}, {"stopped", true}, {"frames", list}});
}

// The rectangle starts at the shape's own 0, 0 and x, y only place it, so scaling the node in
// width leaves its left edge where it is. The commands form an ordered list: the fill begins
// before drawRect and ends after it.
Value bar(const std::string& name, double x, double y, double w, double h, uint32_t rgb) {
    return Value::object(
        {{"type", "shape"},
         {"name", name},
         {"x", x},
         {"y", y},
         {"graphics", Value::array({Value::array({Value("beginFill"), Value(static_cast<double>(rgb)), Value(1)}),
                                    Value::array({Value("drawRect"), Value(0), Value(0), Value(w), Value(h)}),
                                    Value::array({Value("endFill")})})}});
}

}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> shopArt(LibraryMaker& lib, const std::string& title,
                                                                      const std::string& body) {
    // Uses the title font and centring unless told otherwise. As heading is the last parameter, a
    // text in the body font has to spell out its alignment too.
    auto T = [&](const std::string& name, const std::string& text, double x, double y, double w, double h, double size,
                 uint32_t colour, const std::string& align = "center", bool heading = true) {
        return LibraryMaker::text(name, text, x, y, w, h, heading ? title : body, size, colour, align);
    };
    // Shared by all the popups below. Each one puts it 74 left of the panel's right edge, 64 for
    // the picture and 10 for the margin: 700 - 74 = 626, 1077 - 74 = 1003. A change of size here
    // means moving every close button.
    const std::string close = lib.addImage("Shop_close", windowkit::closeButton(64));
    const std::string green = lib.addImage("Shop_green", windowkit::wideButton(300, 80, pal::GREEN));
    const std::string smallGreen = lib.addImage("Shop_green_small", windowkit::wideButton(190, 62, pal::GREEN));
    const std::string coin = lib.addImage("Shop_coin", windowkit::coin(56));
    const std::string bigCoin = lib.addImage("Shop_coin_big", windowkit::coin(150));
    // Declared outside the block that fills it because the success and the failure popup both use
    // these frames for mcSuccessItem. All pictures in it are made at size 150, so changing the
    // frame does not shift the layout.
    std::vector<std::pair<std::string, Value>> itemFrames;
    {
        Drawing crown(150, 150);
        // Seven x, y pairs: the two lower corners, three tips at (25, 40), (75, 20) and (125, 40),
        // and the two dips between them. The count passed to polygon is points, not numbers, so it
        // changes with the array.
        const double xy[] = {15, 130, 25, 40, 55, 90, 75, 20, 95, 90, 125, 40, 135, 130};
        crown.polygon(xy, 7, pal::GOLD);
        crown.rect(15, 120, 120, 14, pal::GOLD_DARK);
        const std::string boosters = lib.addImage("Shop_boosters", crown.pixels());
        const std::string heap = lib.addImage("Shop_heap", coinHeap(6, 150, 150));
        const std::string silver = lib.addImage("Shop_coin_silver", windowkit::coin(150, 0xc9ced6));
        itemFrames = {{"coins", Value::array({LibraryMaker::bitmap(silver)})},
                      {"credits", Value::array({LibraryMaker::bitmap(heap)})},
                      {"boosters", Value::array({LibraryMaker::bitmap(boosters)})},
                      {"item", Value::array({LibraryMaker::bitmap(bigCoin)})},
                      {"pack", Value::array({LibraryMaker::bitmap(heap)})}};
    }
    // One coin of 40, not a heap. It follows the 160-wide amount in each of the hidden lines of
    // the success popup.
    const std::string smallHeap = lib.addImage("Shop_icon_small", windowkit::coin(40));

    // The success dialog: a picture of what was bought, the amount and Continue.
    {
        const std::string bg = lib.addImage("BuyDone_bg", windowkit::panel(700, 460));
        Drawing glow(700, 460);
        // Sixteen wedges start every 360 / 16 = 22.5 degrees and are 9 degrees wide, which leaves
        // gaps of 13.5: the one for k = 1 runs from 22.5 to 31.5. They spring from (350, 170),
        // near the middle of the bought item's picture (275 + 75, 90 + 75), and their radius of
        // 420 carries them past the panel's sides, as 350 + 420 = 770 is more than 700.
        for (int k = 0; k < 16; ++k) {
            const double a0 = k * 2 * M_PI / 16, a1 = a0 + M_PI / 20;
            const double xy[] = {350,
                                 170,
                                 350 + 420 * std::cos(a0),
                                 170 + 420 * std::sin(a0),
                                 350 + 420 * std::cos(a1),
                                 170 + 420 * std::sin(a1)};
            glow.polygon(xy, 3, pal::LILAC, 0.25);
        }
        const std::string rays = lib.addImage("BuyDone_rays", glow.pixels());
        // One line per kind, named txtCoins, txtCredits, txtBoosters and txtItem. They all lie at
        // 0, 300 and would cover each other, so each starts hidden. The names inside repeat:
        // txtPlus also occurs in txtWithIcon and on the popup itself, so it has to be looked up
        // through its parent.
        Value lines = Value::array();
        for (const char* kind : {"Coins", "Credits", "Boosters", "Item"})
            lines.push(hidden(sprite(std::string("txt") + kind, 0, 300,
                                     Value::array({T("txtPlus", "", 0, 0, 160, 50, 40, pal::GOLD, "left"),
                                                   LibraryMaker::bitmap(smallHeap, 160, 4, "icon")}))));
        // The background comes first because later children lie over earlier ones. Frames a and b
        // of mcBackAnimation use the same rays picture, b merely at 0.6 alpha, so no second image
        // is needed. The continueText sprite is a sibling of btnContinue, not its child: moving
        // the button means moving both.
        Value children = Value::array(
            {LibraryMaker::bitmap(bg, 0, 0, "background"),
             clip("mcBackAnimation", 0, 0,
                  {{"a", Value::array({LibraryMaker::bitmap(rays)})},
                   {"b", Value::array({Value::object({{"type", "bitmap"}, {"image", rays}, {"alpha", 0.6}})})}}),
             T("title", "THANK YOU!", 40, 24, 620, 70, 60, pal::GOLD), clip("mcSuccessItem", 275, 90, itemFrames),
             T("txtPlus", "", 100, 280, 500, 80, 70, pal::GOLD), T("roomName", "", 100, 250, 500, 40, 30, pal::CREAM),
             hidden(sprite("txtWithIcon", 0, 280,
                           Value::array({T("txtPlus", "", 0, 0, 300, 80, 70, pal::GOLD, "left"),
                                         clip("icon", 300, 12,
                                              {{"coins", Value::array({LibraryMaker::bitmap(coin)})},
                                               {"credits", Value::array({LibraryMaker::bitmap(coin)})},
                                               {"boosters", Value::array({LibraryMaker::bitmap(coin)})}})}))),
             sprite("btnContinue", 200, 370, Value::array({LibraryMaker::bitmap(green)}), true),
             sprite("continueText", 200, 384, Value::array({T("txt", "CONTINUE", 0, 0, 300, 50, 40, pal::CREAM)})),
             sprite("btnClose", 626, 10, Value::array({LibraryMaker::bitmap(close)}), true)});
        // Added last, so a line that is switched on lies above the rest of the popup.
        for (size_t i = 0; i < lines.size(); ++i) children.push(lines.at(i));
        lib.addSymbol("Popup_dialog_BuyDoneDialog", Value::object({{"children", children}}));
    }
    // The failure: the same picture, the message and Try again.
    {
        const std::string bg = lib.addImage("BuyFailed_bg", windowkit::panel(640, 420));
        const std::string red = lib.addImage("BuyFailed_again", windowkit::wideButton(300, 80, pal::WARM));
        lib.addSymbol(
            "Popup_dialog_BuyFailedDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"), clip("mcSuccessItem", 245, 40, itemFrames),
                                [&] {
                                    // Built in a lambda called on the spot, because T has no
                                    // parameters for these two flags and the text has to take its
                                    // place in the middle of the list. The message may need
                                    // several lines; its box runs from 196 to 296, between the
                                    // picture's end at 190 and the button at 310.
                                    Value t = T("txtFailed", "", 40, 196, 560, 100, 34, pal::CREAM, "center", false);
                                    t.set("multiline", true);
                                    t.set("wordWrap", true);
                                    return t;
                                }(),
                                sprite("btnTryAgain", 170, 310, Value::array({LibraryMaker::bitmap(red)}), true),
                                T("txtTryAgain", "TRY AGAIN", 170, 324, 300, 50, 40, pal::CREAM),
                                sprite("btnClose", 566, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
    }
    // The credit shop: six rows of packs under the player's VIP flag.
    std::vector<std::pair<std::string, Value>> flagFrames;
    // Counts from 1 so that the labels read vip1 to vip5. The badges and avatar rings further down
    // use the same labels, so one tier's label fits all of these clips.
    for (int i = 1; i <= VIP_ROWS; ++i) {
        Drawing f(220, 60);
        f.roundRect(0, 0, 220, 60, 18, pal::GOLD_DARK);
        f.roundRect(3, 3, 214, 54, 16, kTierColours[i - 1]);
        flagFrames.push_back(
            {"vip" + std::to_string(i),
             Value::array({LibraryMaker::bitmap(lib.addImage("Vip_flag_" + std::to_string(i), f.pixels()))})});
    }
    auto flagClip = [&](const std::string& name, double x, double y) {
        Value v = clip(name, x, y, flagFrames);
        // The status name over every frame.
        const Value frames = v.get("frames");
        // The box is as wide as the flag and leaves 8 above and below: 8 + 44 + 8 = 60. The dark
        // text is meant to stand on the light tier colours.
        for (size_t i = 0; i < frames.size(); ++i)
            frames.at(i).get("children").push(T("tf", "", 0, 8, 220, 44, 34, pal::NIGHT));
        return v;
    };
    {
        // Six rows of 80 at 85 apart under a header of 100, in the design's 640 rows.
        const std::string bg = lib.addImage("Shop_bg", windowkit::panel(900, 640));
        // The container is empty here and marks where the tiles go. A tile is 840 wide, so from x
        // = 30 it leaves 900 - 30 - 840 = 30 on the right as well.
        lib.addSymbol(
            "Popup_dialog_ShopDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                T("title", "CREDITS", 40, 14, 820, 60, 54, pal::GOLD), flagClip("vipFlag", 40, 18),
                                T("vipDescription", "", 270, 74, 580, 26, 22, pal::CREAM, "left", false),
                                sprite("container", 30, 117, Value::array()),
                                T("txtAllAbove", "", 40, 606, 820, 26, 20, pal::LILAC, "center", false),
                                sprite("closeBtn", 826, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
        // The name serves twice, as the tail of the image name and as the child's name in the
        // tile. The gradient is inset by 3 on each side (840 - 6 = 834, 80 - 6 = 74) so that the
        // gold shows as a rim.
        auto tileBg = [&](const char* name, uint32_t top, uint32_t bottom) {
            Drawing d(840, 80);
            d.roundRect(0, 0, 840, 80, 16, pal::GOLD_DARK);
            d.verticalGradient(3, 3, 834, 74, top, bottom, 14);
            return hidden(LibraryMaker::bitmap(lib.addImage(std::string("ShopItem_") + name, d.pixels()), 0, 0, name));
        };
        // All three backgrounds fill the same place and start hidden, the normal one too, so a
        // tile has no background until one of them is switched on.
        Value tile = Value::array({tileBg("normalBg", pal::VIOLET, pal::PURPLE),
                                   tileBg("popularBg", 0x2a6a9a, 0x12305a), tileBg("bestBg", 0x9a3a6a, 0x5a1238)});
        // icon_1 to icon_6 hold one to six coins, as many as coinHeap has separate places for.
        // They share one spot, centred in height by (80 - 70) / 2 = 5, and only the chosen one
        // should be shown.
        for (int i = 1; i <= 6; ++i)
            tile.push(
                hidden(LibraryMaker::bitmap(lib.addImage("ShopItem_icon_" + std::to_string(i), coinHeap(i, 100, 70)),
                                            20, 5, "icon_" + std::to_string(i))));
        // The order matters for redline, which has to come after oldPrice to strike it through:
        // the price's box runs from 6 to 34, so the line at 19 crosses its middle. Both prices are
        // aligned right and end at 460 + 110 = 570, where the line ends too; the currency follows
        // at 576. The BUY text lies over the button as a sibling and has to move with it.
        for (Value v : {T("coins", "", 140, 8, 300, 44, 40, pal::GOLD, "left"),
                        T("vipBonus", "", 140, 50, 200, 26, 22, pal::LILAC, "left"),
                        T("oldPrice", "", 460, 6, 110, 28, 22, pal::CREAM, "right", false),
                        bar("redline", 480, 19, 90, 3, pal::RED),
                        T("price", "", 460, 40, 110, 30, 26, pal::CREAM, "right", false),
                        T("currency", "", 576, 42, 64, 28, 22, pal::CREAM, "left", false),
                        sprite("btn", 648, 9, Value::array({LibraryMaker::bitmap(smallGreen)}), true),
                        T("btnTf", "BUY", 648, 20, 190, 40, 34, pal::CREAM)})
            tile.push(v);
        lib.addSymbol("Popup_dialog_ShopItem", Value::object({{"children", tile}}));
        // The two tags are symbols of their own rather than children of the tile, so they are
        // placed on it separately. The popular tag uses the same blue as the top of popularBg.
        lib.addSymbol("Popup_dialog_best_icon",
                      Value::object({{"children", Value::array({LibraryMaker::bitmap(
                                                      lib.addImage("Shop_best", badge("BEST", pal::RED, title)))})}}));
        lib.addSymbol("Popup_dialog_popular_icon",
                      Value::object({{"children", Value::array({LibraryMaker::bitmap(lib.addImage(
                                                      "Shop_popular", badge("POPULAR", 0x2a6a9a, title)))})}}));
    }
    // The out-of-credits offer: two big packs and See more.
    {
        const std::string bg = lib.addImage("NotEnough_bg", windowkit::panel(950, 631));
        // No offers are in this tree; they are the separate item symbol below. Between the last
        // description, ending at 112 + 28 = 140, and the button at 530 lie 390, enough for two
        // tiles of 170 with 50 to spare.
        lib.addSymbol(
            "Popup_dialog_NotEnoughCreditsDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                T("title", "OUT OF CREDITS", 40, 20, 870, 60, 54, pal::GOLD),
                                T("description", "", 40, 80, 870, 36, 28, pal::CREAM, "center", false),
                                T("description2", "", 40, 112, 870, 28, 20, pal::LILAC, "center", false),
                                sprite("moreBtn", 325, 530, Value::array({LibraryMaker::bitmap(green)}), true),
                                T("btnTf", "SEE MORE", 325, 544, 300, 50, 40, pal::CREAM),
                                sprite("btnClose", 876, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
        // Same build as the shop's tile with a rim of 4, hence the sizes 900 - 8 = 892 and 170 - 8
        // = 162.
        Drawing d(900, 170);
        d.roundRect(0, 0, 900, 170, 22, pal::GOLD_DARK);
        d.verticalGradient(4, 4, 892, 162, pal::VIOLET, pal::PURPLE, 20);
        const std::string tileBg = lib.addImage("NotEnoughItem_bg", d.pixels());
        const std::string buy = lib.addImage("NotEnoughItem_buy", windowkit::wideButton(240, 80, pal::GREEN));
        // icon1 and icon2 share one place and start hidden, a heap of three against a heap of six.
        // The best tag starts at -14, so it sticks out above the tile, and whatever holds the
        // tiles has to leave room for that. btnTf is empty, so the button has no words until they
        // are set.
        lib.addSymbol(
            "Popup_dialog_NotEnoughCreditsItem",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(tileBg),
                                hidden(LibraryMaker::bitmap(lib.addImage("NotEnoughItem_icon1", coinHeap(3, 240, 140)),
                                                            0, 15, "icon1")),
                                hidden(LibraryMaker::bitmap(lib.addImage("NotEnoughItem_icon2", coinHeap(6, 240, 140)),
                                                            0, 15, "icon2")),
                                T("coins", "", 250, 45, 300, 70, 64, pal::GOLD, "left"),
                                T("saleTf", "SALE", 500, 30, 140, 40, 32, pal::RED),
                                T("oldPrice", "", 500, 84, 140, 40, 30, pal::CREAM, "center", false),
                                bar("oldPriceLine", 520, 104, 100, 3, pal::RED),
                                sprite("buyBtn", 650, 45, Value::array({LibraryMaker::bitmap(buy)}), true),
                                T("btnTf", "", 650, 62, 240, 44, 38, pal::CREAM),
                                hidden(sprite("best", 760, -14,
                                              Value::array({LibraryMaker::bitmap(lib.addImage(
                                                  "NotEnoughItem_best", badge("BEST", pal::RED, title)))})))})}}));
    }
    // The money box: a pig of coins, its value, the struck price and Break.
    {
        const std::string bg = lib.addImage("MoneyBox_bg", windowkit::panel(1077, 632));
        Drawing pig(300, 240);
        // Later shapes cover earlier ones: the eye has to follow the head, and the slot the body.
        // The legs end at 200 + 40 = 240, the very foot of the picture.
        pig.ellipse(20, 40, 260, 180, 0xf28db2);
        pig.circle(250, 110, 40, 0xf5a3c3);
        pig.circle(262, 106, 6, 0x6a2040);
        pig.rect(60, 200, 30, 40, 0xd8709a);
        pig.rect(200, 200, 30, 40, 0xd8709a);
        pig.rect(120, 40, 70, 10, 0x6a2040);
        // Drawn last, so the coin lies over the slot as if dropping in. It starts at -10, so its
        // top 10 rows fall outside the picture.
        pig.image(windowkit::coin(70), 115, -10, 70, 70);
        const std::string pigImg = lib.addImage("MoneyBox_pig", pig.pixels());
        const std::string breakBtn = lib.addImage("MoneyBox_break", windowkit::wideButton(380, 90, pal::GREEN));
        // The line through the old price is centred on it both ways: the box spans 560 to 760 and
        // 320 to 360, the bar runs from 590 to 730 at 340. Moving one means moving the other.
        lib.addSymbol(
            "Popup_dialog_MoneyBoxDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(bg, 0, 0, "bg"), T("title", "MONEY BOX", 40, 24, 997, 70, 60, pal::GOLD),
                       LibraryMaker::bitmap(pigImg, 100, 170, "pig"), LibraryMaker::bitmap(coin, 460, 210, "coin"),
                       T("coinsTf", "", 530, 200, 480, 80, 72, pal::GOLD, "left"),
                       T("oldPriceTf", "", 560, 320, 200, 40, 34, pal::CREAM, "center", false),
                       bar("redline", 590, 340, 140, 3, pal::RED),
                       sprite("sale", 780, 310,
                              Value::array({LibraryMaker::bitmap(
                                  lib.addImage("MoneyBox_sale", badge("SALE", pal::RED, title)))})),
                       sprite("breakBtn", 470, 400, Value::array({LibraryMaker::bitmap(breakBtn)}), true),
                       // Inside the button's rounded ends, so a price on it keeps a margin.
                       T("btnTf", "BREAK", 500, 423, 320, 44, 32, pal::CREAM),
                       T("txtAllAbove", "", 40, 580, 997, 30, 20, pal::LILAC, "center", false),
                       sprite("closeBtn", 1003, 10, Value::array({LibraryMaker::bitmap(close)}), true)})}}));
    }
    // The VIP statuses: the current and next badge, the progress and the table.
    {
        const std::string bg = lib.addImage("Vip_bg", windowkit::panel(950, 640));
        std::vector<std::pair<std::string, Value>> badges, avatars;
        for (int i = 1; i <= VIP_ROWS; ++i) {
            Drawing b(110, 110);
            // The star's count grows with the tier, from 5 + 1 = 6 at vip1 to 10 at vip5, so tiers
            // differ in shape as well as colour. The reach of 52 around 55 leaves a margin of 3 in
            // the picture.
            b.star(55, 55, 5 + i, 52, 32, kTierColours[i - 1]);
            // A dark disc between star and number; without it the number would vanish, as it has
            // the star's own colour.
            b.circle(55, 55, 24, pal::NIGHT);
            b.text(std::to_string(i), 30, 30, 50, 50, 34, kTierColours[i - 1], true, "center", 0, title.c_str());
            badges.push_back(
                {"vip" + std::to_string(i),
                 Value::array({LibraryMaker::bitmap(lib.addImage("Vip_badge_" + std::to_string(i), b.pixels()))})});
            Drawing a(120, 120);
            // A ring with an open middle, so that the photo under it stays visible.
            a.ring(0, 0, 120, 120, 60, 8, kTierColours[i - 1]);
            avatars.push_back(
                {"vip" + std::to_string(i),
                 Value::array({LibraryMaker::bitmap(lib.addImage("Vip_avatar_" + std::to_string(i), a.pixels()))})});
        }
        Drawing track(400, 24);
        track.roundRect(0, 0, 400, 24, 12, pal::NIGHT);
        // uPhoto comes before curTierAva so that the ring lies over the photo; its corner is 10
        // further in on both axes. The progress bar is listed after the track and has the same
        // place and size, so at full width it covers the track. Both tier badges draw on one frame
        // list, and each name box is centred under its badge: 210 + 55 = 190 + 75.
        Value children = Value::array(
            {LibraryMaker::bitmap(bg, 0, 0, "bg"), flagClip("flag", 365, 20), sprite("uPhoto", 70, 100, Value::array()),
             clip("curTierAva", 60, 90, avatars), clip("curTier", 210, 95, badges),
             T("curTierName", "", 190, 210, 150, 36, 30, pal::GOLD), clip("nextTier", 760, 95, badges),
             T("nextTierName", "", 740, 210, 150, 36, 30, pal::CREAM),
             LibraryMaker::bitmap(lib.addImage("Vip_track", track.pixels()), 330, 140),
             bar("progress", 330, 140, 400, 24, pal::GREEN), T("progressTf", "", 330, 172, 400, 34, 28, pal::CREAM),
             T("headName", "STATUS", 60, 260, 200, 34, 26, pal::LILAC, "left"),
             T("headPoints", "POINTS", 280, 260, 200, 34, 26, pal::LILAC),
             T("headPurchase", "PURCHASE", 480, 260, 220, 34, 26, pal::LILAC),
             T("headDaily", "DAILY", 700, 260, 200, 34, 26, pal::LILAC),
             sprite("btnClose", 876, 10, Value::array({LibraryMaker::bitmap(close)}), true)});
        for (int i = 1; i <= VIP_ROWS; ++i) {
            // Rows are 62 apart from 300: tier 1 at 300, tier 3 at 424, tier 5 at 548. The columns
            // repeat the x and the width of the headings above, so a heading and its column change
            // together.
            const double y = 300 + (i - 1) * 62;
            const std::string n = std::to_string(i);
            // The row's number is part of the name, as in tierName1 or dailyBonus5, and all the
            // texts start empty.
            children.push(T("tierName" + n, "", 60, y, 200, 44, 34, kTierColours[i - 1], "left"));
            children.push(T("points" + n, "", 280, y, 200, 44, 34, pal::LILAC));
            children.push(T("purchaseBonus" + n, "", 480, y, 220, 44, 34, pal::LILAC));
            children.push(T("dailyBonus" + n, "", 700, y, 200, 44, 34, pal::LILAC));
        }
        lib.addSymbol("Popup_dialog_VIPDialog", Value::object({{"children", children}}));
    }
    // Each symbol added above appears here once, spelled exactly as in its addSymbol call; the
    // compiler does not check that. Tiles and tags are listed with the popup they belong to.
    return {
        {"BuyDoneDialog", {"Popup_dialog_BuyDoneDialog"}},
        {"BuyFailedDialog", {"Popup_dialog_BuyFailedDialog"}},
        {"ShopDialog",
         {"Popup_dialog_ShopDialog", "Popup_dialog_ShopItem", "Popup_dialog_best_icon", "Popup_dialog_popular_icon"}},
        {"NotEnoughCreditsDialog", {"Popup_dialog_NotEnoughCreditsDialog", "Popup_dialog_NotEnoughCreditsItem"}},
        {"MoneyBoxDialog", {"Popup_dialog_MoneyBoxDialog"}},
        {"VIPDialog", {"Popup_dialog_VIPDialog"}}};
}

}  // namespace democontent
