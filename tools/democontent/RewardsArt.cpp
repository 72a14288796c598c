/*
 * Paints the rewards popup with its scenes, four achievement pictures, and three small symbols of
 * paired icons. The popup is split into many symbols: a frame, the two wells with their titles, a
 * status bar, and separate scenes for cards, level-up, bingos, stickers and achievements. Images
 * go through addImage first, and the strings it returns are used in the node trees given to
 * addSymbol. The three public functions do not depend on one another's order; they share just the
 * small helpers at the top. achievementPictures alone touches no library and hands its pixels
 * back.
 */
#include "democontent/RewardsArt.h"

#include <string>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "democontent/WindowKit.h"
#include "rt/core/Value.h"

namespace democontent {

namespace {
namespace pal = palette;
using LM = LibraryMaker;
using rt::Value;

// Turns a vector into an array Value, keeping its order. The vector is a copy of the caller's or a
// temporary, so moving the items out of it leaves the caller's own list intact.
Value list(std::vector<Value> items) {
    Value out = Value::array();
    for (auto& c : items) out.push(std::move(c));
    return out;
}

// An empty vector is fine and gives a node with a place and a name but nothing to see, which is
// what marker and the empty containers use.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", list(children)}});
    if (button) v.set("buttonMode", true);
    return v;
}

// An empty marker: a point the flights start from.
Value marker(const std::string& name, double x, double y) { return sprite(name, x, y, {}); }

// A small bingo card: a title strip over a 5 x 5 grid. At 130 x 170 a cell takes 22.8 x 26 px, and
// the grid ends 8 px short of the right and bottom edges. One cell in four is marked, and seed
// shifts which: with seed 1 the first is at column 3 of row 0, since 0 + 3 + 1 divides by 4.
rt::PixelBuffer card(int w, int h, int seed) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 10, pal::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, 8, pal::CREAM);
    const double cw = (w - 16) / 5.0, ch = (h - 40) / 5.0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const bool hit = (r * 5 + c + seed) % 4 == 0;
            d.roundRect(8 + c * cw + 1, 32 + r * ch + 1, cw - 2, ch - 2, 3, hit ? pal::WARM : pal::LILAC,
                        hit ? 1 : 0.35);
        }
    d.rect(8, 8, w - 16, 18, pal::VIOLET);
    return d.pixels();
}
}  // namespace

// The scene symbols are laid out in the coordinates of the 800 x 600 frame, not from their own
// corner, so they line up when placed at the frame's origin. The left well spans x 50 to 390 and
// the right one 410 to 750. Moving a well means moving the scenes that lie over it.
void rewardsPopupArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    const std::string frame = lib.addImage("Popup_rewards_frame", windowkit::panel(800, 600));
    const std::string closeImg = lib.addImage("Popup_rewards_close", windowkit::popupCloseButton());
    const std::string nextImg = lib.addImage("Popup_rewards_next", windowkit::wideButton(220, 64, pal::GREEN));
    lib.addSymbol(
        "Popup_dialog_RewardsDialog",
        Value::object(
            {{"children", list({LM::bitmap(frame, 0, 0, "bg"), sprite("btnNext", 290, 516, {LM::bitmap(nextImg)}, true),
                                LM::text("txtNext", "NEXT", 290, 528, 180, 44, title, 36, pal::CREAM),
                                LM::text("txtNextArrow", ">", 450, 528, 40, 44, title, 36, pal::CREAM),
                                sprite("btnClose", 716, 20, {LM::bitmap(closeImg)}, true)})}}));

    // The lambda is called on the spot: it gives the Drawing a scope of its own and hands over
    // just the pixels. One picture serves both wells.
    const std::string well = lib.addImage("Popup_rewards_well", [] {
        Drawing d(340, 300);
        d.roundRect(0, 0, 340, 300, 16, pal::NIGHT, 0.55);
        return d.pixels();
    }());
    auto titleText = [&](const std::string& name, const std::string& text, double x) {
        return LM::text(name, text, x, 44, 300, 44, title, 32, pal::GOLD);
    };
    // Three pairs of titles lie on the same two spots, so they can be read only while a single
    // pair is visible. The symbol hides none of them itself. collectionItems and glowCollection
    // are empty holders at the right well's corner.
    lib.addSymbol(
        "Popup_cl_rewardsContent",
        Value::object(
            {{"children",
              list({LM::bitmap(well, 50, 96, "leftWell"), LM::bitmap(well, 410, 96, "rightWell"),
                    titleText("rewardsLeftTitle", "YOUR CARDS", 50), titleText("rewardsRightTitle", "REWARDS", 410),
                    titleText("levelUpLeftTitle", "LEVEL BONUS", 50), titleText("levelUpRightTitle", "LEVEL UP!", 410),
                    titleText("winBingoLeftTitle", "YOUR BINGOS", 50), titleText("winBingoRightTitle", "BINGO!", 410),
                    sprite("collectionItems", 410, 96, {}), sprite("glowCollection", 410, 96, {})})}}));

    for (int n = 1; n <= 4; ++n) {
        std::vector<Value> kids;
        // One or two cards are large, three or four are small, so that the row fits the 340 px
        // well. For n = 2 the total is 270 and x0 is 85. For n = 4 it is 326 and x0 is 57, so the
        // last card ends at 383, just inside the edge at 390.
        const double cw = n <= 2 ? 130 : 74, ch = n <= 2 ? 170 : 100;
        const double gap = 10, total = n * cw + (n - 1) * gap, x0 = 50 + (340 - total) / 2;
        // One picture per n, with n as the seed, so the cards within a scene look alike while the
        // four scenes differ.
        const std::string img =
            lib.addImage("Popup_rewards_card" + std::to_string(n), card(static_cast<int>(cw), static_cast<int>(ch), n));
        for (int i = 0; i < n; ++i) kids.push_back(LM::bitmap(img, x0 + i * (cw + gap), 130));
        kids.push_back(LM::text("txt", std::to_string(n) + (n == 1 ? " CARD PLAYED" : " CARDS PLAYED"), 50, 330, 340,
                                34, body, 22, pal::CREAM));
        // The three starting points are fixed and do not follow the number of cards. Their names
        // have to be the same in all four card symbols, so that one piece of code can serve them.
        kids.push_back(marker("startPointCredit", 120, 170));
        kids.push_back(marker("startPointCoin", 220, 190));
        kids.push_back(marker("startPointRating", 320, 170));
        lib.addSymbol("Popup_cl_rewardsCard" + std::to_string(n), Value::object({{"children", list(kids)}}));
    }

    const std::string creditImg =
        lib.addImage("Popup_rewards_credit", windowkit::rewardCoin(44, pal::GOLD, pal::GOLD_DARK));
    const std::string coinImg = lib.addImage("Popup_rewards_coin", windowkit::rewardCoin(44, 0x7fd8ff, 0x1f6a9c));
    const std::string starImg = lib.addImage("Popup_rewards_star", [] {
        Drawing d(48, 48);
        d.star(24, 24, 5, 23, 10, pal::GOLD_DARK);
        d.star(24, 24, 5, 19, 8, pal::GOLD);
        return d.pixels();
    }());
    const std::string trackImg = lib.addImage("Popup_rewards_track", [] {
        Drawing d(240, 22);
        d.roundRect(0, 0, 240, 22, 11, pal::NIGHT);
        return d.pixels();
    }());
    const std::string lineImg = lib.addImage("Popup_rewards_line", [] {
        Drawing d(236, 18);
        d.verticalGradient(0, 0, 236, 18, 0x8fffb0, pal::GREEN, 9);
        return d.pixels();
    }());
    const std::string barBg = lib.addImage("Popup_rewards_bar", [] {
        Drawing d(700, 70);
        d.roundRect(0, 0, 700, 70, 20, pal::GOLD_DARK);
        d.roundRect(3, 3, 694, 64, 18, pal::PURPLE);
        return d.pixels();
    }());
    // The 236 x 18 line lies 2 px inside the 240 x 22 track. It has a sprite of its own, with the
    // picture at the origin, so narrowing that sprite keeps the left end in place. The star covers
    // the first 8 px of the track, and userLevel follows it in the list so that the number stays
    // on top.
    lib.addSymbol(
        "Popup_cl_rewardsStatusBar",
        Value::object(
            {{"children", list({LM::bitmap(barBg, 50, 420),
                                sprite("xp", 70, 432,
                                       {LM::bitmap(trackImg, 40, 12), sprite("line", 42, 14, {LM::bitmap(lineImg)}),
                                        LM::text("txt", "", 40, 10, 240, 26, body, 18, pal::CREAM),
                                        sprite("star", 0, 0, {LM::bitmap(starImg)}),
                                        LM::text("userLevel", "", 0, 12, 48, 26, title, 20, pal::NIGHT)}),
                                sprite("creditsIcon", 380, 433, {LM::bitmap(creditImg)}),
                                LM::text("creditsValue", "0", 430, 440, 120, 34, title, 30, pal::GOLD, "left"),
                                sprite("coinsIcon", 560, 433, {LM::bitmap(coinImg)}),
                                LM::text("coinsValue", "0", 610, 440, 120, 34, title, 30, 0x7fd8ff, "left")})}}));

    const std::string raysImg = lib.addImage("Popup_rewards_rays", [] {
        Drawing d(240, 240);
        for (int i = 0; i < 12; ++i) d.star(120, 120, 12, 118, 40, pal::GOLD, 0.08);
        d.circle(120, 120, 70, pal::GOLD, 0.25);
        return d.pixels();
    }());
    const std::string bigCredit =
        lib.addImage("Popup_rewards_bigCredit", windowkit::rewardCoin(110, pal::GOLD, pal::GOLD_DARK));
    // The rays picture is 240 px square and set at -120, -120, which puts its middle on the
    // sprite's origin, so the sprite turns or grows about its centre. The coin is centred on x
    // 220, the middle of the left well: 165 + 55.
    lib.addSymbol("Popup_cl_rewardsLevelUp",
                  Value::object({{"children", list({sprite("rays", 220, 250, {LM::bitmap(raysImg, -120, -120)}),
                                                    LM::bitmap(bigCredit, 165, 150),
                                                    LM::text("reward", "", 50, 300, 340, 60, title, 52, pal::GOLD),
                                                    marker("startPointCredit", 200, 180)})}}));

    const std::string badge = lib.addImage("Popup_rewards_badge", [] {
        Drawing d(120, 120);
        d.circle(60, 60, 58, pal::GOLD_DARK);
        d.circle(60, 60, 52, pal::WARM);
        d.circle(60, 60, 40, pal::GOLD);
        return d.pixels();
    }());
    for (int n = 1; n <= 4; ++n) {
        std::vector<Value> kids;
        for (int i = 0; i < n; ++i) {
            // Works out the badge's place, to which 50 is added below. One badge goes to 210, 150.
            // Two go to x 130 and 280 at y 170. Three or four fill a grid with columns 130 and 280
            // and rows 110 and 250; i / 2 is an integer division, so badges 0 and 1 share the
            // first row.
            const double x = n == 1 ? 160 : 80 + (i % 2) * 150, y = n <= 2 ? 150 : 110 + (i / 2) * 140;
            const double cx = n == 2 ? 80 + i * 150 : x;
            kids.push_back(
                sprite("bingo" + std::to_string(i + 1), cx + 50, n == 2 ? 170 : y,
                       {LM::bitmap(badge), LM::text("txtPlace", "PLACE", 0, 22, 120, 22, body, 16, pal::NIGHT),
                        LM::text("txtPlaceValue", "", 0, 42, 120, 50, title, 44, pal::NIGHT)}));
        }
        lib.addSymbol("Popup_cl_rewardsWinBingo" + std::to_string(n), Value::object({{"children", list(kids)}}));
    }
    // The album panel over the right well: a 270 x 180 picture of 6 x 4 cells of 45.
    const double px = 445, py = 160, pw = 270, ph = 180, cell = 45;
    // This lambda captures by reference because it reads the local pw and ph; those that use only
    // literals and palette constants need no capture. The picture is centred in the right well:
    // 445 is 410 plus half of 340 - 270.
    const std::string puzzleBg = lib.addImage("Popup_rewards_puzzle", [&] {
        Drawing d(static_cast<int>(pw), static_cast<int>(ph));
        d.rect(0, 0, pw, ph, pal::NIGHT);
        return d.pixels();
    }());
    // Larger than the picture by 8 px both ways and placed at -4, -4, so the border reaches 4 px
    // past it on all sides.
    const std::string border = lib.addImage("Popup_rewards_border", [&] {
        Drawing d(static_cast<int>(pw) + 8, static_cast<int>(ph) + 8);
        d.ring(0, 0, pw + 8, ph + 8, 6, 4, pal::GOLD);
        return d.pixels();
    }());
    // Painted with zero opacity: nothing shows, but the picture gives stickersContainer its full
    // 270 x 180 extent while it holds no stickers.
    const std::string stretch = lib.addImage("Popup_rewards_stretcher", [&] {
        Drawing d(static_cast<int>(pw), static_cast<int>(ph));
        d.rect(0, 0, pw, ph, pal::NIGHT, 0);
        return d.pixels();
    }());
    // Built apart from the tree because it needs one more key. It starts hidden, and has to be
    // made visible by name before the border shows.
    Value borderNode = LM::bitmap(border, -4, -4, "imageBorder");
    borderNode.set("visible", false);
    lib.addSymbol(
        "Popup_cl_rewardsCollectionItemsContainer",
        Value::object(
            {{"children", list({LM::text("txtTitle", "", 420, 100, 320, 30, title, 24, pal::GOLD),
                                LM::text("txtNameRoom", "", 430, 130, 150, 24, body, 18, pal::CREAM, "left"),
                                LM::text("txtEpisode", "", 580, 130, 150, 24, body, 18, pal::CREAM, "right"),
                                sprite("container", px, py,
                                       {sprite("puzzleContainer", 0, 0, {LM::bitmap(puzzleBg)}), borderNode,
                                        sprite("stickersContainer", 0, 0, {LM::bitmap(stretch, 0, 0, "stretcher")})}),
                                sprite("dailyBonus", 430, 348,
                                       {LM::text("txtValue", "", 0, 0, 110, 26, title, 20, pal::GOLD, "left"),
                                        LM::text("txt", "", 110, 2, 190, 24, body, 16, pal::CREAM, "left")})})}}));
    const std::string slot = lib.addImage("Popup_rewards_slot", [&] {
        Drawing d(static_cast<int>(cell), static_cast<int>(cell));
        d.rect(0, 0, cell, cell, pal::CREAM, 0.15);
        return d.pixels();
    }());
    // Shifted by half a cell, so the symbol's origin is the middle of the slot. In column 2, row 1
    // of the album it belongs at 2 * 45 + 22.5 = 112.5 and 45 + 22.5 = 67.5. cell is a double for
    // this reason: an integer 45 would halve to 22.
    lib.addSymbol("Popup_cl_rewardsSticker",
                  Value::object({{"children", list({sprite("container", -cell / 2, -cell / 2, {LM::bitmap(slot)})})}}));

    // The found sticker: a large card in the left well that moves into the panel.
    const std::string stickerCard = lib.addImage("Popup_rewards_stickerCard", [] {
        Drawing d(150, 150);
        d.roundRect(0, 0, 150, 150, 12, pal::GOLD_DARK);
        d.roundRect(4, 4, 142, 142, 10, pal::CREAM);
        return d.pixels();
    }());
    const std::string bigSlot = lib.addImage("Popup_rewards_bigSlot", [] {
        Drawing d(130, 130);
        d.rect(0, 0, 130, 130, pal::NIGHT);
        return d.pixels();
    }());
    // The slot sits 10 px inside the card, 10 + 130 + 10 = 150, and the card is centred in the
    // left well. The inner container bears the same name as the one in the small sticker symbol.
    // The caption is wrapped in a sprite, so it can move apart from the card.
    lib.addSymbol(
        "Popup_cl_rewardsCollectionItem",
        Value::object(
            {{"children",
              list({sprite("itemContainer", 145, 130,
                           {LM::bitmap(stickerCard),
                            sprite("sticker", 10, 10, {sprite("container", 0, 0, {LM::bitmap(bigSlot)})})}),
                    sprite("txtCollectionItem", 50, 300,
                           {LM::text("text", "NEW STICKER FOUND!", 0, 0, 340, 60, title, 26, pal::GOLD)})})}}));

    const std::string hallFrame = lib.addImage("Popup_rewards_hallFrame", [] {
        Drawing d(200, 140);
        d.roundRect(0, 0, 200, 140, 12, pal::VIOLET);
        return d.pixels();
    }());
    // Here too the frame is centred on x 220, 120 + 100, and the bonus text sits in a sprite named
    // txt, with bonusValue inside it.
    lib.addSymbol(
        "Popup_cl_rewardsCompleteCollection",
        Value::object(
            {{"children",
              list({sprite("itemContainer", 120, 130, {LM::bitmap(hallFrame)}),
                    sprite("txt", 50, 290, {LM::text("bonusValue", "", 0, 0, 340, 60, title, 48, pal::GOLD)})})}}));

    const std::string medal = lib.addImage("Popup_rewards_medal", [] {
        Drawing d(120, 120);
        d.circle(60, 60, 58, pal::GOLD_DARK);
        d.circle(60, 60, 50, pal::GOLD);
        d.star(60, 60, 5, 36, 15, pal::WARM);
        return d.pixels();
    }());
    const std::string shadowImg = lib.addImage("Popup_rewards_shadow", [] {
        Drawing d(120, 30);
        d.ellipse(0, 0, 120, 30, pal::NIGHT, 0.6);
        return d.pixels();
    }());
    const std::string profileBtn = lib.addImage("Popup_rewards_profileBtn", windowkit::wideButton(200, 50, pal::WARM));
    // A clear 120 x 120 picture that gives the icon's container the medal's size before anything
    // is put in it. It matches the pictures made by achievementPictures, so such a picture covers
    // the medal exactly.
    const std::string iconSlot = lib.addImage("Popup_rewards_iconSlot", [] {
        Drawing d(120, 120);
        d.rect(0, 0, 120, 120, pal::NIGHT, 0);
        return d.pixels();
    }());
    // The achievements scene fills the left well; the album panel stays on the right.
    lib.addSymbol(
        "Popup_cl_rewardsAchievements",
        Value::object(
            {{"children", list({sprite("shadow", 160, 222, {LM::bitmap(shadowImg)}),
                                sprite("icon", 160, 104,
                                       {sprite("source", 0, 0, {LM::bitmap(medal)}),
                                        sprite("container", 0, 0, {LM::bitmap(iconSlot)})}),
                                LM::text("txtYouHaveComplete", "", 55, 256, 330, 30, title, 16, pal::GOLD),
                                LM::text("txtAchivementsDescription", "", 60, 288, 320, 48, body, 17, pal::CREAM),
                                sprite("btn", 120, 340, {LM::bitmap(profileBtn)}, true),
                                LM::text("btnText", "MY ACHIEVEMENTS", 120, 351, 200, 28, title, 17, pal::CREAM)})}}));
}

// Returns name and pixel pairs and leaves storing them to the caller. The four pictures differ
// only in the disc's colour; the gold star and the half-clear cream one over it are the same for
// each kind.
std::vector<std::pair<std::string, rt::PixelBuffer>> achievementPictures() {
    const std::pair<const char*, uint32_t> kinds[] = {{"four_in_a_row", pal::GREEN},
                                                      {"frequenter_bronze", pal::LILAC},
                                                      {"bingo_bronze", pal::WARM},
                                                      {"discoverer_bronze", 0x7fd8ff}};
    std::vector<std::pair<std::string, rt::PixelBuffer>> out;
    for (const auto& kind : kinds) {
        Drawing d(120, 120);
        d.circle(60, 60, 58, pal::GOLD_DARK);
        d.circle(60, 60, 52, kind.second);
        d.star(60, 60, 5, 38, 16, pal::GOLD);
        d.star(60, 60, 5, 30, 12, pal::CREAM, 0.5);
        out.emplace_back(std::string("achievements") + kind.first + ".png", d.pixels());
    }
    return out;
}

// The credit and coin are painted with the same size and colours as the status bar's icons, but
// stored again under names of their own. A change of colour has to be made in both places, or the
// two will no longer match.
void rewardsDialogsArt(LibraryMaker& lib) {
    const std::string credit = lib.addImage("Dialogs_fly_credit", windowkit::rewardCoin(44, pal::GOLD, pal::GOLD_DARK));
    const std::string coinImg = lib.addImage("Dialogs_fly_coin", windowkit::rewardCoin(44, 0x7fd8ff, 0x1f6a9c));
    const std::string star = lib.addImage("Dialogs_fly_star", [] {
        Drawing d(48, 48);
        d.star(24, 24, 5, 23, 10, pal::GOLD);
        return d.pixels();
    }());
    // Symbol name and image, one row per kind. The loop gives them the same inner names, flyMC1
    // and flyMC2 with the same picture and an empty bangAnim, so the three symbols are
    // interchangeable to code that looks children up by name.
    const std::pair<const char*, std::string> kinds[] = {{"Dialogs_cl_animCredits_toStatusBar", credit},
                                                         {"Dialogs_cl_animCoins_toStatusBar", coinImg},
                                                         {"Dialogs_cl_animXP_toStatusBar", star}};
    for (const auto& kind : kinds)
        lib.addSymbol(kind.first, Value::object({{"children", list({sprite("flyMC1", 0, 0, {LM::bitmap(kind.second)}),
                                                                    sprite("flyMC2", 0, 0, {LM::bitmap(kind.second)}),
                                                                    sprite("bangAnim", 0, 0, {})})}}));
}

}  // namespace democontent
