/*
 * Draws the purchase-offer windows and records them in the maker as images and symbols. A block
 * per window renders its bitmaps first, because addImage returns the name by which the child list
 * refers to them, then adds one symbol and pushes one entry on the result. Child lists run from
 * back to front, so the backdrop comes first and the close button last. Coordinates are hand-set
 * against each backdrop's size, so resizing a frame or a shared button face means moving what
 * stands on it. A few images and helper lambdas are shared between blocks and must be made before
 * the windows that use them.
 */
#include "democontent/OffersArt.h"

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

// Coins are painted from the bottom up, each later one over the earlier ones. The measures are
// fractions of size, so the 100 and 90 pixel piles have the same shape. Zero coins leaves the
// canvas as it was created.
PixelBuffer coinPile(int size, int coins) {
    Drawing d(size, size);
    for (int i = 0; i < coins; ++i) {
        // i / 2 is integer division, so the first two coins share the centre and later ones fan
        // out in pairs, even i to the left and odd i to the right. At size 100, i = 4 gives x = 26
        // and i = 5 gives x = 74; with a half width of 26 these just touch the edges at 0 and 100.
        // A seventh coin would have x = 14 and run off the left side, so six is the most that
        // fits.
        const double x = size / 2.0 + (i % 2 ? 1 : -1) * (i / 2) * size * 0.12, y = size * 0.72 - i * size * 0.09;
        // The dark ellipse is slightly larger and reaches lower than the bright one drawn next, so
        // a rim stays visible under the face. At size 100 the dark one ends 12 below y and the
        // bright one 7 below it, leaving 5 pixels of edge.
        d.ellipse(x - size * 0.26, y - size * 0.1, size * 0.52, size * 0.22, pal::GOLD_DARK);
        d.ellipse(x - size * 0.24, y - size * 0.13, size * 0.48, size * 0.2, pal::GOLD);
    }
    return d.pixels();
}

}  // namespace

// The work is done through lib, which receives the images and symbols as the function runs; the
// returned list just ties window names to symbol names. title and body are the fonts handed to the
// labels. emoji is called during this function and may give back an empty buffer, which emojiImage
// handles.
std::vector<OfferWindow> offersArt(LibraryMaker& lib, const std::string& title, const std::string& body,
                                   const std::function<PixelBuffer(const std::string&)>& emoji) {
    std::vector<OfferWindow> out;
    // These three faces are made once and reused by the windows below, so a change of size here
    // shifts the fit in several places.
    const std::string close = lib.addImage("Offers_close", windowkit::closeFace(60));
    // At 260 wide the face is centred in an 800 wide window at x = 270. Its captions start 18
    // below the button's top and are 44 high, which leaves 18 below them as well (18 + 44 + 18 =
    // 80).
    const std::string green = lib.addImage("Offers_green", windowkit::face(260, 80, pal::GREEN));
    // Captions on this face start 12 below its top and are 40 high, which centres them in the 64
    // (12 + 40 + 12).
    const std::string lilac = lib.addImage("Offers_lilac", windowkit::face(200, 64, pal::LILAC));
    // Callers pick x so that the 60 wide face keeps the same margin to the right as y gives at the
    // top: in an 800 wide window 724 + 60 leaves 16, and y is 16; in a 686 wide one 612 + 60
    // leaves 14, and y is 14.
    auto closeButton = [&](const char* name, double x, double y) {
        return windowkit::group(name, x, y, {LibraryMaker::bitmap(close)}, true);
    };
    // Returns the image name even when there is no glyph, so the windows that use the icon can
    // still be built.
    auto emojiImage = [&](const std::string& name, const char* glyph, int size) {
        Drawing d(size, size);
        PixelBuffer g = emoji(glyph);
        // The empty check also keeps g.width() from being a zero divisor. The glyph is fitted to
        // the width and its height follows the proportions: 50 wide by 40 high at size 100 becomes
        // 100 by 80. The double() is needed because two integers would divide to a whole number.
        if (!g.empty()) d.image(g, 0, 0, size, size * double(g.height()) / g.width());
        return lib.addImage(name, d.pixels());
    };

    // The first-purchase pack tile: a pile of coins per position, the amount, the prices, the badges.
    {
        Drawing t(145, 230);
        t.roundRect(0, 0, 145, 230, 16, pal::GOLD);
        // The gradient is inset by 3 on each side (3 + 139 + 3 = 145, 3 + 224 + 3 = 230), which
        // leaves the gold beneath it showing as a border. Its corner radius is smaller to follow
        // the outer one.
        t.verticalGradient(3, 3, 139, 224, pal::VIOLET, pal::PURPLE, 14);
        const std::string tileBg = lib.addImage("Offers_tile", t.pixels());
        // Holds one frame per pile, labelled coins1 to coins5. The label numbers the frame and not
        // the coins: coins1 shows two coins and coins5 shows six, the largest pile coinPile can
        // fit.
        Value frames = Value::array();
        for (int k = 1; k <= 5; ++k) {
            const std::string img = lib.addImage("Offers_pile" + std::to_string(k), coinPile(100, k + 1));
            frames.push(Value::object(
                {{"label", "coins" + std::to_string(k)}, {"children", Value::array({LibraryMaker::bitmap(img)})}}));
        }
        // Both ribbons are placed at the same spot, 10 above the tile's top edge, so the later one
        // covers the earlier if both are visible. They sit in separately named groups so that each
        // can be addressed on its own.
        const std::string best = lib.addImage("Offers_best", windowkit::ribbon(120, 26, pal::RED));
        const std::string popular = lib.addImage("Offers_popular", windowkit::ribbon(120, 26, pal::GREEN));
        const std::string priceFace = lib.addImage("Offers_price", windowkit::face(125, 44, pal::GREEN));
        // The tile is a symbol of its own and not part of a window's child list. Its positions
        // count from the tile's corner: the price face ends at 182 + 44 = 226, just inside the 230
        // high background, and the price text sits 6 below the face's top.
        lib.addSymbol(
            "Promos_cl_mcElemBuyProduct",
            windowkit::children(
                {LibraryMaker::bitmap(tileBg, 0, 0, "bg"),
                 Value::object({{"type", "clip"},
                                {"name", "mcContainerImage"},
                                {"x", 22},
                                {"y", 22},
                                {"stopped", true},
                                {"frames", frames}}),
                 windowkit::label("value", "", 4, 114, 137, 34, title, 30, pal::GOLD),
                 windowkit::label("oldValue", "", 4, 100, 137, 20, body, 16, pal::LILAC),
                 windowkit::label("percent", "", 4, 146, 137, 20, body, 16, pal::CREAM),
                 windowkit::label("oldPrice", "", 4, 164, 137, 18, body, 14, pal::LILAC),
                 LibraryMaker::bitmap(priceFace, 10, 182),
                 windowkit::label("price", "", 10, 188, 125, 32, title, 28, pal::CREAM),
                 windowkit::group("bestValue", 12, -10,
                                  {LibraryMaker::bitmap(best),
                                   windowkit::label("txt", "BEST VALUE", 0, 5, 120, 18, title, 14, pal::CREAM)}),
                 windowkit::group("mostPopular", 12, -10,
                                  {LibraryMaker::bitmap(popular),
                                   windowkit::label("txt", "POPULAR", 0, 5, 120, 18, title, 14, pal::CREAM)})}));
    }
    // The first-purchase offer.
    {
        const std::string bg =
            lib.addImage("Offers_first_bg", windowkit::windowFrame(800, 520, 0x5a2a8a, pal::NIGHT, true));
        // Both faces have the same size and shape with different colours, so changing from one
        // frame to the other does not move the button. The word is part of the pixels here, so
        // unlike the labels it cannot be changed without drawing the image again.
        Drawing b1(240, 70), b2(240, 70);
        b1.roundRect(0, 0, 240, 70, 24, pal::RED);
        b2.roundRect(0, 0, 240, 70, 24, pal::GOLD);
        b1.text("HOT!", 0, 10, 240, 50, 40, pal::CREAM);
        b2.text("HOT!", 0, 10, 240, 50, 40, pal::RED);
        const std::string hot1 = lib.addImage("Offers_hot1", b1.pixels());
        const std::string hot2 = lib.addImage("Offers_hot2", b2.pixels());
        // These two frames carry no label, unlike the coin piles, so they can be told apart by
        // position alone: red first, then gold.
        Value hotFrames = Value::array({Value::object({{"children", Value::array({LibraryMaker::bitmap(hot1)})}}),
                                        Value::object({{"children", Value::array({LibraryMaker::bitmap(hot2)})}})});
        // The group named container is left without children. A pack tile, 230 high, set at its
        // top would reach from 160 to 390 and stay clear of the note at 410. The HOT! clip lies
        // inside btnHot under the name btnBuy, so its path has two steps.
        lib.addSymbol(
            "Promos_dialog_FirstTimeBuyerSpecialPromo",
            windowkit::children(
                {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                 windowkit::label("txtTitle", "FIRST PURCHASE", 90, 40, 620, 56, title, 46, pal::GOLD),
                 windowkit::label("txtBasic", "Double credits on your first pack!", 40, 96, 720, 34, body, 26,
                                  pal::CREAM),
                 windowkit::group("container", 168, 160, {}),
                 windowkit::label("txtAllAbove", "", 40, 410, 720, 30, body, 22, pal::LILAC),
                 // The currency icon: a guest pays in the store's currency, which the
                 // note above names, so its frame is empty; other networks show the code.
                 Value::object(
                     {{"type", "clip"},
                      {"name", "iconCurrency"},
                      {"x", 640},
                      {"y", 440},
                      {"stopped", true},
                      {"frames", Value::array({Value::object({{"label", "default"},
                                                              {"children", Value::array({windowkit::label(
                                                                               "currency", "", 0, 0, 120, 30, title, 26,
                                                                               pal::GOLD)})}}),
                                               Value::object({{"label", "gst"}, {"children", Value::array()}})})}}),
                 windowkit::group(
                     "btnHot", 30, 430,
                     {Value::object({{"type", "clip"}, {"name", "btnBuy"}, {"stopped", true}, {"frames", hotFrames}})}),
                 closeButton("btnClosed", 724, 16)}));
        // The one entry that lists two symbols: the window and the pack tile registered in the
        // block above. The window name is the symbol name without its Promos_dialog_ prefix, a
        // pattern the other entries follow too.
        out.push_back(
            {"FirstTimeBuyerSpecialPromo", {"Promos_dialog_FirstTimeBuyerSpecialPromo", "Promos_cl_mcElemBuyProduct"}});
    }
    // The first purchase's reward: credits, coins and boosters, one collect button.
    {
        const std::string bg =
            lib.addImage("Offers_reward_bg", windowkit::windowFrame(800, 530, 0x1a4a7a, pal::NIGHT, true));
        // The same glyphs are rendered again at other sizes for later windows, each time under a
        // different image name, so that the sizes do not share a name.
        const std::string creditsIcon = emojiImage("Offers_reward_credits", "\xF0\x9F\x92\xB0", 96);
        const std::string coinsIcon = emojiImage("Offers_reward_coins", "\xF0\x9F\xAA\x99", 96);
        const std::string boostersIcon = emojiImage("Offers_reward_boosters", "\xF0\x9F\x9A\x80", 96);
        // The amount field is 160 wide and the 96 wide icon starts at 32, so both are centred on
        // the same line (32 + 96 + 32). Three prizes at 120, 320 and 520 span 120 to 680, centred
        // in the 800 wide window.
        auto prize = [&](const char* name, const std::string& icon, double x) {
            return windowkit::group(name, x, 190,
                                    {LibraryMaker::bitmap(icon, 32, 0),
                                     windowkit::label("value", "", 0, 104, 160, 44, title, 40, pal::GOLD)});
        };
        // The container group stands at 0, 0, so the prizes inside it can use window coordinates;
        // moving the group would move all three together.
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "window"),
                                   windowkit::label("txtTitle", "THANK YOU!", 90, 40, 620, 56, title, 46, pal::GOLD),
                                   windowkit::label("txtBasic", "Your first purchase earns you a gift:", 40, 110, 720,
                                                    34, body, 26, pal::CREAM),
                                   windowkit::group("container", 0, 0,
                                                    {prize("credits", creditsIcon, 120), prize("coins", coinsIcon, 320),
                                                     prize("boosters", boostersIcon, 520)}),
                                   windowkit::group("btnCollectReward", 270, 410, {LibraryMaker::bitmap(green)}, true)};
        // The caption is added to the list by the call itself, which is why it is not in the
        // initialiser above. It has to follow the button, or the green face would cover it.
        windowkit::twinLabel(list, "txtCollectReward", "COLLECT", 270, 428, 260, 44, title, 38);
        list.push_back(closeButton("btnClosed", 724, 16));
        // The list is moved into the symbol and must not be used after this, so further children
        // have to be pushed before this line.
        lib.addSymbol("Promos_dialog_RewardsCollectFirstBuyPromo", windowkit::children(std::move(list)));
        out.push_back({"RewardsCollectFirstBuyPromo", {"Promos_dialog_RewardsCollectFirstBuyPromo"}});
    }
    // The starter pack: credits and boosters, its price against the old one, Buy and Later.
    {
        const std::string bg =
            lib.addImage("Offers_starter_bg", windowkit::windowFrame(686, 452, 0x7a1030, pal::NIGHT, true));
        const std::string creditsIcon = emojiImage("Offers_starter_credits", "\xF0\x9F\x92\xB0", 80);
        const std::string boostersIcon = emojiImage("Offers_starter_boosters", "\xF0\x9F\x9A\x80", 80);
        // The layout mirrors around x = 343, half of the 686 wide frame. The left icon and amount
        // are centred on 160 and the right ones on 526, each 183 from the middle, and both price
        // fields run from 243 to 443.
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                   windowkit::label("txtTitle", "STARTER PACK", 60, 34, 566, 56, title, 46, pal::GOLD),
                                   LibraryMaker::bitmap(creditsIcon, 120, 110),
                                   windowkit::label("amount_credits", "0", 60, 196, 200, 40, title, 38, pal::GOLD),
                                   LibraryMaker::bitmap(boostersIcon, 486, 110),
                                   windowkit::label("amount_boosters", "0", 426, 196, 200, 40, title, 38, pal::GOLD),
                                   windowkit::label("priceOld", "", 243, 250, 200, 30, body, 24, pal::LILAC),
                                   windowkit::label("price", "", 243, 280, 200, 44, title, 42, pal::CREAM),
                                   windowkit::group("btnBuy", 300, 340, {LibraryMaker::bitmap(green)}, true),
                                   windowkit::label("txtBuyNow", "BUY NOW", 300, 358, 260, 44, title, 38, pal::CREAM),
                                   windowkit::group("btnLater", 30, 380, {LibraryMaker::bitmap(lilac)}, true)};
        windowkit::twinLabel(list, "txtLater", "LATER", 30, 392, 200, 40, title, 32);
        list.push_back(closeButton("btnClose", 612, 14));
        lib.addSymbol("Promos_dialog_ExclusiveStarterPackPromo", windowkit::children(std::move(list)));
        out.push_back({"ExclusiveStarterPackPromo", {"Promos_dialog_ExclusiveStarterPackPromo"}});
    }
    // The pack for everybody: its contents, the regular and the special price, the countdown.
    const std::string creditsIcon = emojiImage("Offers_credits", "\xF0\x9F\x92\xB0", 72);
    // The 72 pixel icons and the content helper live outside the blocks because four windows use
    // them: the pack for everybody, the one for non-buyers, the combo pack and the network's own
    // pack.
    const std::string coinsIcon = emojiImage("Offers_coins", "\xF0\x9F\xAA\x99", 72);
    const std::string boostersIcon = emojiImage("Offers_boosters", "\xF0\x9F\x9A\x80", 72);
    // Adds an icon with its amount below to the list the caller is building. The field's name is
    // prefix and type joined, so "count" with "Credits" gives countCredits and "value" gives
    // valueCredits; changing either part renames the field.
    auto content = [&](std::vector<Value>& list, const std::string& prefix, const char* type, const std::string& icon,
                       double x, double y) {
        // The offset of 44 assumes a 72 wide icon over a 160 wide field (44 + 72 + 44). With x =
        // 110 the icon covers 154 to 226 and the field 110 to 270, both centred on 190. The amount
        // starts 6 below the icon, and the whole column is 118 high.
        list.push_back(LibraryMaker::bitmap(icon, x + 44, y));
        windowkit::twinLabel(list, prefix + type, "0", x, y + 78, 160, 40, title, 36);
    };
    {
        const std::string bg =
            lib.addImage("Offers_all_bg", windowkit::windowFrame(800, 600, 0x6b4a08, pal::NIGHT, true));
        // One slot image serves hours, minutes and seconds. Slots 80 apart leave gaps of 10 and
        // make a strip 230 wide, which is centred in the 800 wide window when it starts at 285.
        Drawing slot(70, 60);
        slot.roundRect(0, 0, 70, 60, 12, pal::NIGHT);
        const std::string slotImg = lib.addImage("Offers_counter", slot.pixels());
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"),
            windowkit::label("txtTitle", "SPECIAL FOR ALL", 90, 40, 620, 56, title, 46, pal::GOLD)};
        // The three columns span 110 to 690, centred in the window. They end at 120 + 118 = 238,
        // above the price captions at 270.
        content(list, "count", "Credits", creditsIcon, 110, 120);
        content(list, "count", "Coins", coinsIcon, 320, 120);
        content(list, "count", "Boosters", boostersIcon, 530, 120);
        // The two prices stand in equal columns, 100 to 380 and 420 to 700, mirrored around the
        // middle at 400. The special one is set larger and in gold to stand out from the regular
        // one.
        list.push_back(windowkit::label("txtRegular", "Regular price", 100, 270, 280, 30, body, 22, pal::LILAC));
        list.push_back(windowkit::label("regularPriceCount", "", 100, 300, 280, 40, title, 34, pal::LILAC));
        list.push_back(windowkit::label("txtSpecial", "Special price", 420, 270, 280, 30, body, 22, pal::CREAM));
        list.push_back(windowkit::label("specialPriceCount", "", 420, 300, 280, 40, title, 40, pal::GOLD));
        // The digits are placed relative to the group and must keep the slots' x values of 0, 80
        // and 160. All slots come before the labels, so no slot can hide a digit.
        list.push_back(windowkit::group(
            "counters", 285, 370,
            {LibraryMaker::bitmap(slotImg, 0, 0), LibraryMaker::bitmap(slotImg, 80, 0),
             LibraryMaker::bitmap(slotImg, 160, 0), windowkit::label("h", "00", 0, 8, 70, 44, title, 40, pal::CREAM),
             windowkit::label("m", "00", 80, 8, 70, 44, title, 40, pal::CREAM),
             windowkit::label("s", "00", 160, 8, 70, 44, title, 40, pal::CREAM)}));
        list.push_back(windowkit::group("btnBuyNow", 270, 480, {LibraryMaker::bitmap(green)}, true));
        list.push_back(windowkit::label("txtLocaleBuyNow", "BUY NOW", 270, 498, 260, 44, title, 38, pal::CREAM));
        list.push_back(closeButton("btnClosed", 724, 16));
        lib.addSymbol("Promos_dialog_SpecialForAllPromo", windowkit::children(std::move(list)));
        out.push_back({"SpecialForAllPromo", {"Promos_dialog_SpecialForAllPromo"}});
    }
    // The pack for non-buyers, priced beside a cashier pack.
    {
        const std::string bg =
            lib.addImage("Offers_nonbuyers_bg", windowkit::windowFrame(800, 532, 0x1a6a4a, pal::NIGHT, true));
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"),
            windowkit::label("txtTitle", "YOUR FIRST DEAL", 90, 40, 620, 56, title, 46, pal::GOLD)};
        // The prefix here is "value", so the fields are valueCredits, valueCoins and
        // valueBoosters, while the other windows that use this helper have names starting with
        // "count".
        content(list, "value", "Credits", creditsIcon, 110, 120);
        content(list, "value", "Coins", coinsIcon, 320, 120);
        content(list, "value", "Boosters", boostersIcon, 530, 120);
        list.push_back(windowkit::label("price1", "", 100, 290, 280, 44, title, 36, pal::LILAC));
        list.push_back(windowkit::label("price2", "", 420, 290, 280, 44, title, 44, pal::GOLD));
        list.push_back(windowkit::group("btnBuy", 270, 410, {LibraryMaker::bitmap(green)}, true));
        windowkit::twinLabel(list, "txtBuy", "BUY", 270, 428, 260, 44, title, 38);
        list.push_back(closeButton("btnClosed", 724, 16));
        lib.addSymbol("Promos_dialog_SpecialForNonBuyersPromo", windowkit::children(std::move(list)));
        out.push_back({"SpecialForNonBuyersPromo", {"Promos_dialog_SpecialForNonBuyersPromo"}});
    }
    // The 30-day product: the price on its button, the old price, the currency note.
    {
        const std::string bg =
            lib.addImage("Offers_30days_bg", windowkit::windowFrame(1250, 740, 0x2a3a8a, pal::NIGHT, true));
        const std::string calendar = emojiImage("Offers_calendar", "\xF0\x9F\x93\x85", 200);
        // This window is 1250 wide, so the shared green face is replaced by a wider one, centred
        // at 445 (445 + 360 + 445). The price text btnTf is a sibling of the btn group and not its
        // child, so moving or hiding btn does not take the text along.
        const std::string wide = lib.addImage("Offers_30days_btn", windowkit::face(360, 104, pal::GREEN));
        const std::string sale = lib.addImage("Offers_sale", windowkit::ribbon(160, 40, pal::RED));
        lib.addSymbol("Promos_dialog_SpecialOffer30DaysPromo",
                      windowkit::children(
                          {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                           windowkit::label("txtTitle", "30 DAYS OF CREDITS", 200, 50, 850, 80, title, 66, pal::GOLD),
                           LibraryMaker::bitmap(calendar, 525, 150),
                           windowkit::group("sale", 860, 170,
                                            {LibraryMaker::bitmap(sale),
                                             windowkit::label("txt", "SALE", 0, 6, 160, 30, title, 28, pal::CREAM)}),
                           windowkit::label("btnTfOld", "", 445, 400, 360, 44, title, 40, pal::LILAC),
                           windowkit::group("btn", 445, 460, {LibraryMaker::bitmap(wide)}),
                           windowkit::label("btnTf", "", 445, 486, 360, 54, title, 40, pal::CREAM),
                           windowkit::label("txtAllAbove", "", 200, 620, 850, 40, body, 30, pal::LILAC),
                           closeButton("btnClose", 1170, 20)}));
        out.push_back({"SpecialOffer30DaysPromo", {"Promos_dialog_SpecialOffer30DaysPromo"}});
    }
    // Five credit packs for buyers, each with its free bonus.
    {
        const std::string bg =
            lib.addImage("Offers_buyers_bg", windowkit::windowFrame(820, 550, 0x5a2a8a, pal::NIGHT, true));
        Drawing t(140, 300);
        // The same 3 pixel border as on the first-purchase tile, here for a 140 by 300 card: 3 +
        // 134 + 3 across and 3 + 294 + 3 down.
        t.roundRect(0, 0, 140, 300, 16, pal::GOLD);
        t.verticalGradient(3, 3, 134, 294, pal::VIOLET, pal::PURPLE, 14);
        const std::string itemBg = lib.addImage("Offers_item", t.pixels());
        const std::string priceFace = lib.addImage("Offers_item_price", windowkit::face(120, 50, pal::GREEN));
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"),
            windowkit::label("txtTitle", "FOR OUR BEST PLAYERS", 90, 40, 640, 56, title, 46, pal::GOLD)};
        // Names run from item1 to item5 and the pile grows with n, from two coins to six. More
        // cards would need a new layout as well as a different pile, since both the row and
        // coinPile are at their limit with five.
        for (int n = 1; n <= 5; ++n) {
            const std::string pile = lib.addImage("Offers_item_pile" + std::to_string(n), coinPile(90, n + 1));
            // Cards are 140 wide and 150 apart, so they start at 45, 195, 345, 495 and 645, and
            // the last ends at 785 in the 820 wide frame. Fields such as price and countTotal have
            // the same name in each card and are told apart by the group around them.
            list.push_back(windowkit::group("item" + std::to_string(n), 45 + (n - 1) * 150, 130,
                                            {LibraryMaker::bitmap(itemBg), LibraryMaker::bitmap(pile, 25, 10),
                                             windowkit::label("countTotal", "", 0, 110, 140, 36, title, 32, pal::GOLD),
                                             windowkit::label("countFree", "", 2, 150, 136, 60, body, 12, pal::CREAM),
                                             LibraryMaker::bitmap(priceFace, 10, 230),
                                             windowkit::label("price", "", 10, 238, 120, 36, title, 30, pal::CREAM)},
                                            true));
        }
        // A plain label here, not the two-frame clip that has this name in the first-purchase
        // window, so it has no frames to switch. It stands below the cards, which end at 130 + 300
        // = 430.
        list.push_back(windowkit::label("iconCurrency", "", 660, 470, 120, 30, title, 26, pal::GOLD));
        list.push_back(closeButton("btnClosed", 744, 16));
        lib.addSymbol("Promos_dialog_SpecialForBuyers2Promo", windowkit::children(std::move(list)));
        out.push_back({"SpecialForBuyers2Promo", {"Promos_dialog_SpecialForBuyers2Promo"}});
    }
    // The combo pack: contents, both prices, Buy and Later.
    {
        const std::string bg =
            lib.addImage("Offers_combo_bg", windowkit::windowFrame(686, 452, 0x1a4a7a, pal::NIGHT, true));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                   windowkit::label("txtTitle", "COMBO PACK", 60, 34, 566, 56, title, 46, pal::GOLD)};
        // The narrower 686 frame needs columns 173 apart instead of 210: they start at 90, 263 and
        // 436, and the last ends at 596, leaving 90 on the right as on the left.
        content(list, "count", "Credits", creditsIcon, 90, 100);
        content(list, "count", "Coins", coinsIcon, 263, 100);
        content(list, "count", "Boosters", boostersIcon, 436, 100);
        list.push_back(windowkit::label("regularPriceValue", "", 80, 250, 240, 40, title, 32, pal::LILAC));
        list.push_back(windowkit::label("specialPriceValue", "", 366, 250, 240, 40, title, 40, pal::GOLD));
        // The currency is centred below both prices (283 + 60 = 343, the middle of the frame), so
        // one field serves the two amounts.
        list.push_back(windowkit::label("iconCurrency", "", 283, 300, 120, 30, title, 24, pal::GOLD));
        list.push_back(windowkit::group("btnBuyNow", 380, 350, {LibraryMaker::bitmap(green)}, true));
        list.push_back(windowkit::label("txtBuyNow", "BUY NOW", 380, 368, 260, 44, title, 38, pal::CREAM));
        list.push_back(windowkit::group("btnLater", 40, 360, {LibraryMaker::bitmap(lilac)}, true));
        windowkit::twinLabel(list, "txtLater", "LATER", 40, 372, 200, 40, title, 32);
        list.push_back(closeButton("btnClosed", 612, 14));
        lib.addSymbol("Promos_dialog_ManualComboPackSimplePromo", windowkit::children(std::move(list)));
        out.push_back({"ManualComboPackSimplePromo", {"Promos_dialog_ManualComboPackSimplePromo"}});
    }
    // The life-time pack: its VIP points, the credits paid out later, the price and the countdown.
    const std::string crown = emojiImage("Offers_crown", "\xF0\x9F\x91\x91", 110);
    {
        const std::string bg =
            lib.addImage("Offers_lifetime_bg", windowkit::windowFrame(800, 560, 0x6b4a08, pal::NIGHT, true));
        // The slot is drawn again under its own image name because the earlier one belongs to the
        // block of the pack for everybody.
        Drawing slot(70, 60);
        slot.roundRect(0, 0, 70, 60, 12, pal::NIGHT);
        const std::string slotImg = lib.addImage("Offers_lifetime_counter", slot.pixels());
        // The countdown has no group here: slots and digits lie directly in the window at 285, 365
        // and 445, and the fields are called timerH, timerM and timerS instead of h, m and s. The
        // caption txtVip2 is aligned right and ends at 480, and its value is aligned left from
        // 490, so the two read as one line whatever their lengths.
        lib.addSymbol(
            "Promos_dialog_LifeTimePromo",
            windowkit::children(
                {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                 windowkit::label("txtTitle", "LIFE-TIME PACK", 90, 40, 620, 56, title, 46, pal::GOLD),
                 LibraryMaker::bitmap(crown, 345, 100),
                 windowkit::label("vip1", "", 60, 220, 680, 40, title, 36, pal::CREAM),
                 windowkit::label("txtVip2", "Credits every day:", 60, 266, 420, 36, body, 26, pal::LILAC, "right"),
                 windowkit::label("vip2Value", "", 490, 262, 250, 40, title, 36, pal::GOLD, "left"),
                 LibraryMaker::bitmap(slotImg, 285, 320), LibraryMaker::bitmap(slotImg, 365, 320),
                 LibraryMaker::bitmap(slotImg, 445, 320),
                 windowkit::label("timerH", "00", 285, 328, 70, 44, title, 40, pal::CREAM),
                 windowkit::label("timerM", "00", 365, 328, 70, 44, title, 40, pal::CREAM),
                 windowkit::label("timerS", "00", 445, 328, 70, 44, title, 40, pal::CREAM),
                 windowkit::group("btn", 270, 410, {LibraryMaker::bitmap(green)}),
                 windowkit::label("btnTf", "", 270, 428, 260, 44, title, 38, pal::CREAM),
                 windowkit::label("txtAllAbove", "", 40, 504, 720, 30, body, 22, pal::LILAC),
                 closeButton("btnClose", 724, 16)}));
        out.push_back({"LifeTimePromo", {"Promos_dialog_LifeTimePromo"}});
    }
    // Becoming VIP: the bonuses of the next status, the pack's credits and price.
    {
        const std::string bg =
            lib.addImage("Offers_vip_bg", windowkit::windowFrame(800, 560, 0x5a2a8a, pal::NIGHT, true));
        Drawing info(50, 50);
        // The violet disc of radius 20 over the gold one of radius 24 leaves a ring 4 pixels wide.
        // The letter is drawn last, on top of both.
        info.circle(25, 25, 24, pal::GOLD);
        info.circle(25, 25, 20, pal::VIOLET);
        info.text("i", 0, 6, 50, 40, 32, pal::CREAM);
        const std::string infoImg = lib.addImage("Offers_info", info.pixels());
        // Builds a caption and its value as two labels. The caption's name is "txt" put before the
        // value's name, so tf1 gives txttf1. Captions end at 480 and values begin at 500, so rows
        // line up along that gap. The value starts 4 higher because its field is taller, 40
        // against 36.
        auto row = [&](const char* name, const char* caption, double y) {
            return std::vector<Value>{
                windowkit::label(std::string("txt") + name, caption, 60, y, 420, 36, body, 26, pal::LILAC, "right"),
                windowkit::label(name, "", 500, y - 4, 240, 40, title, 36, pal::GOLD, "left")};
        };
        // The crown is the image made ahead of the life-time window and shared with it; at 110
        // wide it is centred at x = 345.
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                   windowkit::label("txtTitle", "BECOME VIP", 90, 40, 620, 56, title, 46, pal::GOLD),
                                   LibraryMaker::bitmap(crown, 345, 96)};
        // The vector that row returns lives until its loop ends, so the references are valid while
        // the labels are copied into the list. Rows are 46 apart, and the last ends at 312 + 36 =
        // 348, above tf7 at 362.
        for (auto& v : row("tf1", "Daily bonus", 220)) list.push_back(v);
        for (auto& v : row("tf3", "Purchase bonus", 266)) list.push_back(v);
        for (auto& v : row("tf5", "Credits", 312)) list.push_back(v);
        list.push_back(windowkit::label("tf7", "", 60, 362, 680, 36, body, 28, pal::CREAM));
        list.push_back(windowkit::group("btn", 270, 410, {LibraryMaker::bitmap(green)}));
        list.push_back(windowkit::label("btnTf", "BUY", 270, 428, 260, 44, title, 38, pal::CREAM));
        list.push_back(windowkit::group("infoBtn", 40, 40, {LibraryMaker::bitmap(infoImg)}, true));
        list.push_back(windowkit::label("txtAllAbove", "", 40, 504, 720, 30, body, 22, pal::LILAC));
        list.push_back(closeButton("btnClose", 724, 16));
        lib.addSymbol("Promos_dialog_VipBecomePromo", windowkit::children(std::move(list)));
        out.push_back({"VipBecomePromo", {"Promos_dialog_VipBecomePromo"}});
    }
    // The network's own pack: its contents and Claim.
    {
        const std::string bg =
            lib.addImage("Offers_own_bg", windowkit::windowFrame(800, 528, 0x1a2a7a, pal::NIGHT, true));
        const std::string gift = emojiImage("Offers_gift", "\xF0\x9F\x8E\x81", 110);
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"),
            windowkit::label("txtTitle", "A GIFT FOR YOU", 90, 40, 620, 56, title, 46, pal::GOLD),
            LibraryMaker::bitmap(gift, 345, 96)};
        // The columns start at 220 and not at 120 as in the earlier 800 wide windows, since the
        // gift picture takes up 96 to 206. They end at 338, well above the button at 410.
        content(list, "count", "Credits", creditsIcon, 110, 220);
        content(list, "count", "Coins", coinsIcon, 320, 220);
        content(list, "count", "Boosters", boostersIcon, 530, 220);
        list.push_back(windowkit::group("btnClaim", 270, 410, {LibraryMaker::bitmap(green)}, true));
        list.push_back(windowkit::label("txtClaim", "CLAIM", 270, 428, 260, 44, title, 38, pal::CREAM));
        list.push_back(closeButton("btnClosed", 724, 16));
        lib.addSymbol("Promos_dialog_FacebookOwnPromo", windowkit::children(std::move(list)));
        out.push_back({"FacebookOwnPromo", {"Promos_dialog_FacebookOwnPromo"}});
    }
    // Entries are in the order the blocks ran, from the first-purchase offer to the network's own
    // pack.
    return out;
}

}  // namespace democontent
