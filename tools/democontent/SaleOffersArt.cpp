/*
 * Builds the promotion windows, and separately a few loose pictures for the sale. saleOffersArt
 * first adds the images that several windows share, then runs one block per window: it adds the
 * window's own images, fills a list of nodes from back to front, registers the list as a symbol
 * and appends an entry with the short name and the symbol name to the result. salePictures needs
 * no library and returns file names with their pixels. Prices and amounts in the windows are empty
 * or "0" fields, and the field names are what other code can find them by, so treat those names as
 * fixed.
 */
#include "democontent/SaleOffersArt.h"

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

// A clip stopped on its first frame, one labelled frame per state.
Value states(const std::string& name, double x, double y,
             std::vector<std::pair<std::string, std::vector<Value>>> frames) {
    // The first entry is the state on show, because the clip is stopped there; the others are
    // reached by their label. So the order of the frames matters to the caller. Both the frame
    // list and its nodes are the function's own copies and can be moved from.
    Value list = Value::array();
    for (auto& [label, children] : frames) {
        Value c = Value::array();
        for (auto& v : children) c.push(std::move(v));
        list.push(Value::object({{"label", label}, {"children", c}}));
    }
    return Value::object({{"type", "clip"}, {"name", name}, {"x", x}, {"y", y}, {"stopped", true}, {"frames", list}});
}

// A gold border 3 pixels wide comes from laying the gradient over a larger gold shape. The inner
// radius is 14 against 16 so that the border stays even around the corners.
PixelBuffer tile(int w, int h, uint32_t top, uint32_t bottom) {
    Drawing t(w, h);
    t.roundRect(0, 0, w, h, 16, pal::GOLD);
    t.verticalGradient(3, 3, w - 6, h - 6, top, bottom, 14);
    return t.pixels();
}

// A gift box: closed, lit, pressed or open with stars coming out.
PixelBuffer giftBox(int size, uint32_t colour, double light, bool open) {
    Drawing d(size, size);
    // The lid's colour is derived from the body's, a fifth of the way to white, so it stays set
    // off from the body whatever light is passed in.
    const uint32_t body = mix(colour, 0xffffff, light), lid = mix(body, 0xffffff, 0.2);
    // All main measures are fractions of the side, so one drawing serves each size. For size 150
    // the body starts at 22.5, 63 and is 105 by 75. Corner radii and the points of the stars are
    // fixed pixels and do not grow.
    const double s = size;
    d.roundRect(s * 0.15, s * 0.42, s * 0.7, s * 0.5, 8, body);
    d.rect(s * 0.45, s * 0.42, s * 0.1, s * 0.5, pal::GOLD);
    if (open) {
        // Four corners of a tilted lid, raised at the right. The stars above the box step by 0.14
        // of the side and alternate between two heights, 0.2 and 0.26.
        const double lidXY[] = {s * 0.1, s * 0.3, s * 0.75, s * 0.05, s * 0.8, s * 0.17, s * 0.15, s * 0.42};
        d.polygon(lidXY, 4, lid);
        for (int i = 0; i < 4; ++i) d.star(s * (0.3 + 0.14 * i), s * (0.2 + 0.06 * (i % 2)), 5, 9, 4, pal::GOLD);
    } else {
        // The closed lid reaches down to 0.44 of the side while the body begins at 0.42, so no gap
        // can show between them. The ribbon is drawn again on the lid, which has covered that
        // part, and two discs form the bow.
        d.roundRect(s * 0.1, s * 0.3, s * 0.8, s * 0.14, 6, lid);
        d.rect(s * 0.45, s * 0.3, s * 0.1, s * 0.14, pal::GOLD);
        d.circle(s * 0.42, s * 0.25, s * 0.07, pal::GOLD);
        d.circle(s * 0.58, s * 0.25, s * 0.07, pal::GOLD);
    }
    return d.pixels();
}

// A button strip of three states side by side (up, hover, pressed).
PixelBuffer strip(int w, int h, uint32_t colour, const std::string& caption, double textSize) {
    // State i starts at i * w, so a user of the strip has to cut it at multiples of w. For w = 280
    // the picture is 840 wide and the states start at 0, 280 and 560.
    Drawing d(w * 3, h);
    const uint32_t faces[] = {colour, mix(colour, 0xffffff, 0.3), mix(colour, 0x000000, 0.25)};
    for (int i = 0; i < 3; ++i) {
        d.roundRect(i * w, 0, w, h, h / 3.0, pal::GOLD_DARK);
        d.roundRect(i * w + 3, 3, w - 6, h - 6, h / 3.0 - 2, pal::GOLD);
        d.verticalGradient(i * w + 6, 6, w - 12, h - 12, mix(faces[i], 0xffffff, 0.25), faces[i], h / 3.0 - 4);
        // The pressed caption sits 2 pixels lower, as if pushed in. With h = 80 the text box
        // starts at 14.4, or 16.4 when pressed. An empty caption leaves plain faces.
        if (!caption.empty()) d.text(caption, i * w, h * 0.18 + (i == 2 ? 2 : 0), w, h * 0.7, textSize, pal::CREAM);
    }
    return d.pixels();
}

// The currency icon of a price: its "default" state carries the code.
Value currencyIcon(double x, double y, const std::string& font, double size) {
    // The shadow field "currencyColor" comes first and "currency" lies over it, 2 pixels up and
    // left. Both start empty and need the same code. With a single frame the clip has no other
    // state to switch to.
    return states("iconCurrency", x, y,
                  {{"default",
                    {LibraryMaker::text("currencyColor", "", 2, 2, 70, size + 6, font, size, pal::GOLD_DARK, "left"),
                     LibraryMaker::text("currency", "", 0, 0, 70, size + 6, font, size, pal::GOLD, "left")}}});
}

}  // namespace

std::vector<OfferWindow> saleOffersArt(LibraryMaker& lib, const std::string& title, const std::string& body,
                                       const std::function<PixelBuffer(const std::string&)>& emoji) {
    std::vector<OfferWindow> out;
    // Shortens the many text nodes below; it passes everything on to LibraryMaker::text and adds
    // centred alignment as the default.
    auto T = [&](const std::string& name, const std::string& text, double x, double y, double w, double h,
                 const std::string& font, double size, uint32_t colour, const std::string& align = "center") {
        return LibraryMaker::text(name, text, x, y, w, h, font, size, colour, align);
    };
    // These images are added once and used by name in several windows below, so a change of size
    // here moves the layout of all windows that use them. The green face, for example, is 180 wide
    // to fit a 220-pixel pack with 20 pixels on either side.
    const std::string close = lib.addImage("Sale_close", windowkit::closeFace(60));
    const std::string green = lib.addImage("Sale_green", windowkit::face(180, 60, pal::GREEN));
    const std::string wideGreen = lib.addImage("Sale_green_wide", windowkit::face(280, 80, pal::GREEN));
    const std::string narrowGreen = lib.addImage("Sale_green_narrow", windowkit::face(260, 80, pal::GREEN));
    const std::string narrowLilac = lib.addImage("Sale_lilac_narrow", windowkit::face(260, 80, pal::LILAC));
    const std::string tagFace = lib.addImage("Sale_tag", windowkit::ribbon(150, 58, pal::RED));
    auto emojiImage = [&](const std::string& name, const char* glyph, int size) {
        // The drawing has its full size even when the glyph is empty, so the caller still gets a
        // valid image name and the layout stays as it is, with a blank spot in place of the icon.
        // Otherwise the glyph is scaled to the full width, and the cast to double keeps its
        // proportions from being cut to whole numbers.
        Drawing d(size, size);
        PixelBuffer g = emoji(glyph);
        if (!g.empty()) d.image(g, 0, 0, size, size * double(g.height()) / g.width());
        return lib.addImage(name, d.pixels());
    };
    const std::string coinsIcon = emojiImage("Sale_credits", "\xF0\x9F\x92\xB0", 64);
    const std::string boosterIcon = emojiImage("Sale_booster", "\xF0\x9F\x9A\x80", 64);
    auto closeButton = [&](const char* name, double x, double y) {
        return windowkit::group(name, x, y, {LibraryMaker::bitmap(close)}, true);
    };

    // Three packs side by side, their tags on the two bigger ones.
    {
        const std::string bg =
            lib.addImage("Sale_combo_bg", windowkit::windowFrame(800, 529, 0x1a4a7a, pal::NIGHT, true));
        const std::string packBg = lib.addImage("Sale_combo_pack", tile(220, 340, pal::VIOLET, pal::PURPLE));
        // This list is the drawing order: background and headings first, then packs, tags,
        // currency and the close button, so that the later ones lie on top.
        std::vector<Value> list = {
            windowkit::group("background", 0, 0, {LibraryMaker::bitmap(bg)}),
            T("title", "COMBO PACKS", 90, 30, 620, 54, title, 44, pal::GOLD),
            T("description", "Credits and boosters together", 90, 76, 620, 26, body, 20, pal::CREAM),
            T("txtLocaleLimitedTime", "LIMITED TIME", 300, 484, 200, 26, title, 20, pal::LILAC)};
        // Packs are 220 wide at a step of 245, so they start at 40, 285 and 530 with gaps of 25,
        // and the last ends at 750. The same step returns in the other windows with three packs.
        for (int n = 1; n <= 3; ++n) {
            std::vector<Value> pack = {LibraryMaker::bitmap(packBg), LibraryMaker::bitmap(coinsIcon, 78, 20),
                                       T("amountCredits", "0", 0, 88, 220, 40, title, 36, pal::GOLD)};
            // The first pack holds credits alone, so it has neither the booster icon nor the field
            // "amountBoosters". Code that fills the packs has to allow for their absence in
            // pack_1.
            if (n > 1) {
                pack.push_back(LibraryMaker::bitmap(boosterIcon, 88, 132, "boosterIcon"));
                pack.push_back(T("amountBoosters", "0", 0, 178, 220, 30, title, 26, pal::CREAM));
            }
            pack.push_back(T("priceOld", "", 0, 216, 220, 24, body, 18, pal::LILAC));
            pack.push_back(T("price", "", 0, 240, 220, 30, title, 26, pal::CREAM));
            pack.push_back(windowkit::group("btnBuy", 20, 274, {LibraryMaker::bitmap(green)}, true));
            // Two fields because the words differ in colour. They are siblings of btnBuy and are
            // pushed after it, otherwise the green face would hide them.
            pack.push_back(T("txtBuy1", "BUY", 34, 286, 80, 40, title, 30, pal::CREAM, "left"));
            pack.push_back(T("txtBuy2", "NOW", 108, 286, 80, 40, title, 30, pal::GOLD, "left"));
            list.push_back(windowkit::group("pack_" + std::to_string(n), 40 + (n - 1) * 245, 124, pack));
        }
        // A second loop, so that the tags come after all packs and lie above them. A tag starts at
        // y = 104, 20 pixels above its pack, and its 58-pixel ribbon overlaps the pack's top by
        // 38. There is no tag_1.
        for (int n = 2; n <= 3; ++n) {
            std::vector<Value> tag = {LibraryMaker::bitmap(tagFace)};
            // twinLabel is handed the tag's own list, so these calls have to follow the ribbon,
            // which is the bottom layer of the tag.
            windowkit::twinLabel(tag, "amount_instant_win", "0", 4, 4, 70, 24, title, 20);
            windowkit::twinLabel(tag, "amount_double_daub", "0", 76, 4, 70, 24, title, 20);
            tag.push_back(T("tagCaption", "WIN   DAUB", 0, 30, 150, 22, body, 14, pal::CREAM));
            list.push_back(windowkit::group("tag_" + std::to_string(n), 60 + (n - 1) * 245, 104, tag));
        }
        list.push_back(currencyIcon(690, 488, title, 22));
        list.push_back(closeButton("btnClosed", 724, 16));
        // The list is moved from here, so every node must have been pushed before this line.
        lib.addSymbol("Promos_dialog_ManualComboPackPromo", windowkit::children(std::move(list)));
        out.push_back({"ManualComboPackPromo", {"Promos_dialog_ManualComboPackPromo"}});
    }
    // Three booster packs.
    {
        const std::string bg =
            lib.addImage("Sale_boosters_bg", windowkit::windowFrame(800, 530, 0x6a1a5a, pal::NIGHT, true));
        const std::string packBg = lib.addImage("Sale_boosters_pack", tile(220, 320, 0x8a2a6a, pal::PURPLE));
        // A larger rocket than the shared 64-pixel one; at 100 pixels wide it is centred in the
        // pack by x = 60.
        const std::string rocket = emojiImage("Sale_boosters_rocket", "\xF0\x9F\x9A\x80", 100);
        std::vector<Value> list = {windowkit::group("background", 0, 0, {LibraryMaker::bitmap(bg)}),
                                   T("txtTitle", "BOOSTERS SUPER PACK", 90, 30, 620, 54, title, 44, pal::GOLD)};
        // All three packs have the same fields here, unlike the combo packs, so one braced list is
        // enough.
        for (int n = 1; n <= 3; ++n)
            list.push_back(windowkit::group("pack_" + std::to_string(n), 40 + (n - 1) * 245, 130,
                                            {LibraryMaker::bitmap(packBg), LibraryMaker::bitmap(rocket, 60, 24),
                                             T("amountBoosters", "0", 0, 136, 220, 50, title, 46, pal::GOLD),
                                             T("txtBoosters", "BOOSTERS", 0, 186, 220, 26, body, 20, pal::CREAM),
                                             T("price", "", 0, 216, 220, 30, title, 26, pal::CREAM),
                                             windowkit::group("btnBuy", 20, 252, {LibraryMaker::bitmap(green)}, true),
                                             T("txtBuy", "BUY", 20, 260, 180, 44, title, 34, pal::CREAM)}));
        // The tags carry the same field names as in the combo window, but as single texts made
        // with T instead of through twinLabel.
        for (int n = 2; n <= 3; ++n)
            list.push_back(windowkit::group(
                "tag_" + std::to_string(n), 60 + (n - 1) * 245, 108,
                {LibraryMaker::bitmap(tagFace), T("amount_instant_win", "0", 4, 4, 70, 24, title, 20, pal::CREAM),
                 T("amount_double_daub", "0", 76, 4, 70, 24, title, 20, pal::CREAM),
                 T("tagCaption", "WIN   DAUB", 0, 30, 150, 22, body, 14, pal::CREAM)}));
        list.push_back(currencyIcon(690, 476, title, 22));
        list.push_back(closeButton("btnClosed", 724, 16));
        lib.addSymbol("Promos_dialog_BoostersSuperPackPromo", windowkit::children(std::move(list)));
        out.push_back({"BoostersSuperPackPromo", {"Promos_dialog_BoostersSuperPackPromo"}});
    }
    // The hump-day sale: each pack with its saving.
    {
        const std::string bg =
            lib.addImage("Sale_hump_bg", windowkit::windowFrame(800, 600, 0x7a4a10, pal::NIGHT, true));
        const std::string packBg = lib.addImage("Sale_hump_pack", tile(220, 400, 0x9a5a10, pal::PURPLE));
        const std::string saveFace = lib.addImage("Sale_hump_save", windowkit::ribbon(180, 40, pal::RED));
        // Nothing is drawn on this picture. It becomes the bottom child "stracher" of priceSave, a
        // blank 100 by 26 area under the saved amount.
        Drawing clear(100, 26);
        const std::string stracher = lib.addImage("Sale_hump_stracher", clear.pixels());
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"), T("txtTitle", "HUMP DAY SALE", 90, 30, 620, 56, title, 46, pal::GOLD),
            T("txtDescription", "Halfway through the week: save on every pack", 60, 86, 680, 30, body, 22, pal::CREAM)};
        for (int n = 1; n <= 3; ++n) {
            // The name "price" occurs twice: once directly in the pack and once inside priceSave
            // for the saving. The group keeps them apart, so moving the inner field out would make
            // the name ambiguous. The save ribbon is 40 high at y = 294 and ends at 334, just
            // where the button begins.
            std::vector<Value> pack = {LibraryMaker::bitmap(packBg),
                                       LibraryMaker::bitmap(coinsIcon, 78, 16),
                                       T("amount_credits", "0", 0, 82, 220, 40, title, 36, pal::GOLD),
                                       LibraryMaker::bitmap(boosterIcon, 78, 128),
                                       T("amount_instant_win", "0", 0, 192, 220, 30, title, 28, pal::CREAM),
                                       T("oldPrice", "", 0, 232, 220, 24, body, 18, pal::LILAC),
                                       T("price", "", 0, 256, 220, 30, title, 26, pal::CREAM),
                                       LibraryMaker::bitmap(saveFace, 20, 294),
                                       T("txtSave", "SAVE", 30, 302, 70, 26, title, 20, pal::CREAM, "left"),
                                       windowkit::group("priceSave", 90, 302,
                                                        {LibraryMaker::bitmap(stracher, 0, 0, "stracher"),
                                                         T("price", "", 0, 0, 60, 26, title, 22, pal::GOLD, "left"),
                                                         currencyIcon(60, 0, title, 20)}),
                                       windowkit::group("btnBuy", 20, 334, {LibraryMaker::bitmap(green)}, true),
                                       T("txtBuy", "BUY", 20, 342, 180, 44, title, 34, pal::CREAM)};
            list.push_back(windowkit::group("pack_" + std::to_string(n), 40 + (n - 1) * 245, 140, pack));
        }
        // This window and some others call the button "btnClose", while the combo and booster
        // windows use "btnClosed". The spelling belongs to each window, so do not unify it on one
        // side alone.
        list.push_back(closeButton("btnClose", 724, 16));
        lib.addSymbol("Promos_dialog_HumpDaySalePromo", windowkit::children(std::move(list)));
        out.push_back({"HumpDaySalePromo", {"Promos_dialog_HumpDaySalePromo"}});
    }
    // The surprise sale: three boxes, their price ranges and VIP points.
    {
        const std::string bg =
            lib.addImage("Sale_surprize_bg", windowkit::windowFrame(800, 617, 0x1a5a4a, pal::NIGHT, true));
        const std::string infoBg = lib.addImage("Sale_surprize_info", tile(220, 96, pal::VIOLET, pal::PURPLE));
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"), T("txtTitle", "SURPRISE SALE", 90, 30, 620, 56, title, 46, pal::GOLD),
            T("txtDescription", "Pick a box: every box holds a credit pack", 60, 86, 680, 30, body, 22, pal::CREAM)};
        // Entry 0 of these three arrays is a filler, so that k runs from 1 to 3 like the numbers
        // in the node names.
        const uint32_t colours[] = {0, pal::GREEN, 0x2a7ae0, pal::RED};
        const int sizes[] = {0, 150, 170, 190};
        const char* infos[] = {"", "surprize_pack_small", "surprize_pack_medium", "surprize_pack_big"};
        for (int k = 1; k <= 3; ++k) {
            const double x = 40 + (k - 1) * 245;
            const int s = sizes[k];
            const std::string n = std::to_string(k);
            // Each box gets four frames in the order out, over, down, click. As states stops on
            // the first, the box begins closed in its plain colour. Every frame has its own image,
            // named like "Sale_box2_over", which makes twelve for the three boxes.
            std::vector<std::pair<std::string, std::vector<Value>>> frames;
            const std::pair<const char*, double> looks[] = {{"out", 0}, {"over", 0.25}, {"down", -0.15}};
            for (const auto& [label, light] : looks)
                frames.push_back({label,
                                  {LibraryMaker::bitmap(lib.addImage("Sale_box" + n + "_" + label,
                                                                     giftBox(s, colours[k], light, false)))}});
            // The open box has the same size as the closed ones, so switching to this frame does
            // not shift it.
            frames.push_back(
                {"click",
                 {LibraryMaker::bitmap(lib.addImage("Sale_box" + n + "_click", giftBox(s, colours[k], 0.2, true)))}});
            // Centres a box in its 220-pixel column and stands all three on one line at y = 330.
            // The first, 150 wide, goes to x = 40 + 35 = 75 and y = 180; the third, 190 wide, to x
            // = 530 + 15 = 545 and y = 140.
            list.push_back(states("box" + n, x + (220 - s) / 2.0, 330 - s, frames));
            // The outer group is numbered and the inner one is named after the size of the pack,
            // so a path to the fields needs both. The price range meets in the middle: the lower
            // price is right-aligned up to 104, the dash takes 12 pixels, and the upper price
            // starts at 116 and runs to 220.
            list.push_back(windowkit::group(
                "info" + n, x, 340,
                {windowkit::group(
                    infos[k], 0, 0,
                    {LibraryMaker::bitmap(infoBg), T("txtFrom", "FROM", 0, 6, 220, 20, body, 16, pal::LILAC),
                     T("priceMin", "", 0, 26, 104, 26, title, 18, pal::CREAM, "right"),
                     T("dash", "-", 104, 26, 12, 26, title, 18, pal::CREAM),
                     T("priceMax", "", 116, 26, 104, 26, title, 18, pal::CREAM, "left"),
                     T("vip", "", 0, 58, 220, 28, title, 22, pal::GOLD)})}));
            list.push_back(windowkit::group("btnBuy" + n, x + 20, 460, {LibraryMaker::bitmap(green)}, true));
            list.push_back(T("price" + n, "", x + 20, 470, 180, 40, title, 32, pal::CREAM));
        }
        list.push_back(T("txtAllAbove", "", 40, 556, 720, 30, body, 22, pal::LILAC));
        list.push_back(closeButton("btnClose", 724, 16));
        lib.addSymbol("Promos_dialog_SurprizeSalePromo", windowkit::children(std::move(list)));
        out.push_back({"SurprizeSalePromo", {"Promos_dialog_SurprizeSalePromo"}});
    }
    // The sale window: drawn at run time from the catalogue's pictures; this is its empty stage.
    {
        // A blank picture of the same 800 by 600 as the sale background made by salePictures. The
        // symbol holds this one bitmap and has no texts or buttons, not even a close button.
        Drawing clear(800, 600);
        lib.addSymbol(
            "Promos_dialog_SalePromo",
            windowkit::children({LibraryMaker::bitmap(lib.addImage("Sale_stage", clear.pixels()), 0, 0, "stage")}));
        out.push_back({"SalePromo", {"Promos_dialog_SalePromo"}});
    }
    // The double pack: twice the value for a while, to the cashier's boosters.
    {
        const std::string bg =
            lib.addImage("Sale_double_bg", windowkit::windowFrame(800, 600, 0x5a1a8a, pal::NIGHT, true));
        const std::string two = emojiImage("Sale_double_gift", "\xF0\x9F\x8E\x81", 150);
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"), T("txtHello", "", 60, 40, 680, 44, title, 36, pal::CREAM),
            T("txt2xMore", "2X MORE", 60, 92, 680, 80, title, 72, pal::GOLD), LibraryMaker::bitmap(two, 325, 176)};
        // These calls work on the window's own list, so their place among the other pushes sets
        // their layer, here above the gift at 325, 176.
        windowkit::twinLabel(list, "txtBuy", "", 60, 338, 680, 40, title, 32);
        windowkit::twinLabel(list, "txtToAllPosition", "", 60, 382, 680, 34, body, 24);
        // The ribbon goes in first and its empty label after it; the finished pair then becomes
        // the onlyNow group, which can be shown, hidden or moved as one.
        std::vector<Value> only = {
            LibraryMaker::bitmap(lib.addImage("Sale_double_only", windowkit::ribbon(220, 40, pal::RED)))};
        windowkit::twinLabel(only, "txt", "", 0, 6, 220, 30, title, 24);
        list.push_back(windowkit::group("onlyNow", 560, 190, only));
        // The 280-pixel button is centred: 260 + 280 + 260 = 800. Its caption is a sibling with
        // the same x and width, so move the two together.
        list.push_back(windowkit::group("btnGoShop", 260, 450, {LibraryMaker::bitmap(wideGreen)}, true));
        list.push_back(T("redeemNow", "REDEEM NOW", 260, 470, 280, 40, title, 32, pal::CREAM));
        list.push_back(closeButton("btnClosed", 724, 16));
        lib.addSymbol("Promos_dialog_BuyDoublePackPromo", windowkit::children(std::move(list)));
        out.push_back({"BuyDoublePackPromo", {"Promos_dialog_BuyDoublePackPromo"}});
    }
    // Boosters for a player who is nearly out: buy or ask friends.
    {
        const std::string bg =
            lib.addImage("Sale_buyboosters_bg", windowkit::windowFrame(592, 390, 0x6a1a5a, pal::NIGHT, true));
        const std::string rocket = emojiImage("Sale_buyboosters_rocket", "\xF0\x9F\x9A\x80", 110);
        // Two badges of the same 44 by 44 size, so the icon_social clip can change state without
        // moving.
        Drawing fb(44, 44), gst(44, 44);
        fb.roundRect(0, 0, 44, 44, 8, 0x3b5998);
        fb.text("f", 0, 4, 44, 40, 34, 0xffffff);
        gst.circle(22, 22, 20, pal::LILAC);
        const std::string fbImg = lib.addImage("Sale_social_fb", fb.pixels());
        const std::string gstImg = lib.addImage("Sale_social_default", gst.pixels());
        // This window is 592 wide, so it has its own positions: two 260-pixel buttons at 26 and
        // 306 leave 26 pixels at both edges and 20 between them. The social icon sits on the ask
        // button, 8 pixels in and 18 down, which centres its 44 pixels in the button's 80. The
        // clip shows "default" first because that frame is listed first.
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "bg"),
            T("txtTitle", "LOW ON BOOSTERS?", 60, 32, 450, 46, title, 34, pal::GOLD),
            windowkit::group("icon_booster", 241, 96, {LibraryMaker::bitmap(rocket)}),
            windowkit::group("btnBuy", 26, 280, {LibraryMaker::bitmap(narrowGreen)}, true),
            T("txtBuyNow", "BUY NOW", 26, 298, 260, 44, title, 32, pal::CREAM),
            windowkit::group("btnAsk", 306, 280, {LibraryMaker::bitmap(narrowLilac)}, true),
            T("txtAskForBoosters", "ASK FRIENDS", 356, 300, 200, 40, title, 26, pal::CREAM),
            states("icon_social", 314, 298,
                   {{"default", {LibraryMaker::bitmap(gstImg)}}, {"fb", {LibraryMaker::bitmap(fbImg)}}}),
            T("txtInfo", "Get more boosters and win big!", 40, 220, 512, 32, body, 24, pal::CREAM),
            closeButton("btnClosed", 520, 12)};
        lib.addSymbol("Promos_dialog_BuyBoostersPromo", windowkit::children(std::move(list)));
        out.push_back({"BuyBoostersPromo", {"Promos_dialog_BuyBoostersPromo"}});
    }
    // Double credits and unlimited boosters: to the cashier's credits.
    {
        const std::string bg =
            lib.addImage("Sale_unlimited_bg", windowkit::windowFrame(800, 600, 0x1a3a8a, pal::NIGHT, true));
        const std::string bag = emojiImage("Sale_unlimited_bag", "\xF0\x9F\x92\xB0", 150);
        const std::string rocket = emojiImage("Sale_unlimited_rocket", "\xF0\x9F\x9A\x80", 150);
        // The two 150-pixel pictures stand at 170 and 480, each 170 pixels from its edge, and the
        // plus sign fills the 100-pixel box centred between them.
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                   T("txtTitle", "DOUBLE CREDITS", 60, 40, 680, 60, title, 54, pal::GOLD),
                                   T("txtSubtitle", "+ UNLIMITED BOOSTERS", 60, 100, 680, 44, title, 36, pal::CREAM),
                                   LibraryMaker::bitmap(bag, 170, 180),
                                   LibraryMaker::bitmap(rocket, 480, 180),
                                   T("txtPlus", "+", 350, 210, 100, 80, title, 80, pal::GOLD),
                                   windowkit::group("btnBuy", 260, 440, {LibraryMaker::bitmap(wideGreen)})};
        // Comes after the list with the button, so that the caption lies on the button's face.
        windowkit::twinLabel(list, "txtBuy", "BUY CREDITS", 260, 456, 280, 48, title, 38);
        list.push_back(closeButton("btnClose", 724, 16));
        lib.addSymbol("Promos_dialog_DoubleCreditsAndUnlimitedBoostersPromo", windowkit::children(std::move(list)));
        out.push_back(
            {"DoubleCreditsAndUnlimitedBoostersPromo", {"Promos_dialog_DoubleCreditsAndUnlimitedBoostersPromo"}});
    }
    return out;
}

// The pictures are returned in a fixed order, paired with their file names; nothing is stored
// anywhere else. The three button pictures all hold up, hover and pressed side by side, so the
// width of one state is a third of the picture.
std::vector<std::pair<std::string, PixelBuffer>> salePictures() {
    std::vector<std::pair<std::string, PixelBuffer>> out;
    {
        Drawing d(800, 600);
        d.roundRect(0, 0, 800, 600, 28, pal::GOLD_DARK);
        d.roundRect(4, 4, 792, 592, 25, pal::GOLD);
        d.verticalGradient(10, 10, 780, 580, 0xb01a3a, pal::NIGHT, 20);
        // Twelve stars from x = 60 to 60 + 11 * 62 = 742, alternately at heights 40 and 60.
        for (int i = 0; i < 12; ++i) d.star(60 + i * 62, 40 + (i % 2) * 20, 5, 12, 5, pal::GOLD, 0.7);
        d.text("BIG SALE", 0, 90, 800, 120, 110, pal::GOLD);
        d.text("Every credit pack: +50% more", 0, 230, 800, 50, 40, pal::CREAM);
        for (int i = 0; i < 3; ++i) {
            // The gold disc is smaller by 4 and raised by 4, so both discs touch at the top, y =
            // 300, and a dark edge of 8 pixels shows below, which makes the coin look thick. The
            // text box starts 50 pixels left of the coin's centre and is 100 wide, so the label is
            // centred on it.
            d.circle(250 + i * 150, 350, 50, pal::GOLD_DARK);
            d.circle(250 + i * 150, 346, 46, pal::GOLD);
            d.text("+50%", 200 + i * 150, 328, 100, 40, 30, pal::RED);
        }
        out.push_back({"sale_background.png", d.pixels()});
    }
    out.push_back({"sale_button_buy.png", strip(280, 80, pal::GREEN, "BUY NOW", 44)});
    out.push_back({"sale_button_play.png", strip(200, 64, pal::LILAC, "PLAY", 36)});
    {
        Drawing d(180, 60);
        // The same three shades that strip derives, in the same order. The close button is drawn
        // here by itself because its faces are round; state i is centred at i * 60 + 30, and its X
        // stays at one height in all three states.
        const uint32_t faces[] = {pal::RED, mix(pal::RED, 0xffffff, 0.3), mix(pal::RED, 0x000000, 0.25)};
        for (int i = 0; i < 3; ++i) {
            d.circle(i * 60 + 30, 30, 30, pal::GOLD_DARK);
            d.circle(i * 60 + 30, 30, 27, faces[i]);
            d.text("X", i * 60, 10, 60, 44, 36, pal::CREAM);
        }
        out.push_back({"sale_button_close.png", d.pixels()});
    }
    return out;
}

}  // namespace democontent
