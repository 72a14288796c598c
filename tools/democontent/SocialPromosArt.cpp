/*
 * Paints the reward window's pictures, then collects its nodes in a vector from back to front and
 * stores them as one symbol. Two helpers do the repeated work: T makes a centred text, and twin
 * adds a text together with its shadow. The amounts and words start empty; only the claim label
 * has its text here. The result has one entry, which ties the window's name to its symbol.
 */
#include "democontent/SocialPromosArt.h"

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

using namespace windowkit;

// A lightning booster on a violet gem.
PixelBuffer boosterGem(int size) {
    // The bolt is laid out on a 100 by 100 grid and scaled by s, so at size 96 the x of 58 becomes
    // 55.7. The rim does not scale: the radii c - 1 and c - 5 make it 4 wide at any size.
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, pal::LILAC);
    d.circle(c, c, c - 5, pal::VIOLET);
    const double s = size / 100.0;
    const double bolt[] = {58 * s, 12 * s, 26 * s, 56 * s, 48 * s, 56 * s,
                           40 * s, 90 * s, 74 * s, 42 * s, 52 * s, 42 * s};
    d.polygon(bolt, 6, pal::GOLD);
    return d.pixels();
}

// The tile behind an amount.
PixelBuffer tile(int w, int h) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 22, pal::GOLD_DARK);
    d.verticalGradient(3, 3, w - 6, h - 6, pal::VIOLET, pal::PURPLE, 20);
    return d.pixels();
}
}  // namespace

std::vector<OfferWindow> socialPromosArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    std::vector<OfferWindow> out;
    auto T = [](const std::string& name, const std::string& text, double x, double y, double w, double h,
                const std::string& font, double size,
                uint32_t colour) { return LibraryMaker::text(name, text, x, y, w, h, font, size, colour, "center"); };
    // A label over its darker "Color" twin, two points lower right.
    auto twin = [&](std::vector<Value>& into, const std::string& name, double x, double y, double w, double h,
                    const std::string& font, double size, uint32_t colour) {
        // The dark copy goes in first so that it lies underneath. Both texts start empty and are
        // separate fields, so whoever sets one has to set the other to the same text.
        into.push_back(T(name + "Color", "", x + 2, y + 2, w, h, font, size, pal::NIGHT));
        into.push_back(T(name, "", x, y, w, h, font, size, colour));
    };
    const std::string close = lib.addImage("Social_close", closeFace(64));
    const std::string bg = lib.addImage("Social_reward_bg", windowFrame(686, 453, 0x2a4a9a, pal::NIGHT));
    const std::string back = lib.addImage("Social_reward_tile", tile(250, 210));
    const std::string coin = lib.addImage("Social_reward_coin", creditCoin(96));
    const std::string gem = lib.addImage("Social_reward_booster", boosterGem(96));
    const std::string claim = lib.addImage("Social_reward_claim", face(300, 86, pal::GREEN));
    std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background")};
    // The box ends at 36 + 570 = 606, just short of the close button at 608.
    twin(list, "logo", 36, 40, 570, 56, title, 30, pal::GOLD);
    // Two tiles of 250 with 30 between them leave 78 on both sides of the 686 window: 78 + 250 +
    // 30 + 250 + 78. Icons and texts are centred on their tile, so 155 + 48 = 78 + 125.
    list.push_back(LibraryMaker::bitmap(back, 78, 112));
    list.push_back(LibraryMaker::bitmap(back, 358, 112));
    list.push_back(LibraryMaker::bitmap(coin, 155, 122, "iconCredits"));
    list.push_back(LibraryMaker::bitmap(gem, 435, 122, "iconBoosters"));
    twin(list, "countCredits", 78, 220, 250, 56, title, 48, pal::CREAM);
    twin(list, "txtCredits", 78, 272, 250, 40, body, 30, pal::GOLD);
    twin(list, "countBoosters", 358, 220, 250, 56, title, 48, pal::CREAM);
    twin(list, "txtBoosters", 358, 272, 250, 40, body, 30, pal::GOLD);
    // The label is nested in the button and its coordinates count from the button's corner, so it
    // moves along. Its box leaves 14 above and below: 14 + 58 + 14 = 86.
    list.push_back(
        group("btnClaim", 193, 344,
              {LibraryMaker::bitmap(claim),
               group("txtClaim", 0, 0, {T("txtClaimLabel", "CLAIM", 0, 14, 300, 58, title, 48, pal::CREAM)})},
              true));
    list.push_back(group("btnClosed", 608, 12, {LibraryMaker::bitmap(close)}, true));
    lib.addSymbol("Promos_dialog_ConnectToFacebookRewardPromo", children(std::move(list)));
    out.push_back({"ConnectToFacebookRewardPromo", {"Promos_dialog_ConnectToFacebookRewardPromo"}});
    return out;
}

}  // namespace democontent
