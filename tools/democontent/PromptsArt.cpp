/*
 * Paints five prompt windows and registers them in a LibraryMaker: a rating, a slot-fun vote, two
 * bonus-link prompts and a purchase survey. Each block of promptsArt takes the same path: the
 * painters fill a PixelBuffer, addImage stores it and returns a string, and bitmap nodes built
 * from that string join labels and groups in a child list. The list goes to addSymbol, and an
 * entry for the window is appended to the result. The blocks share just the library, the two fonts
 * and the close image, so one can change without touching the rest.
 */
#include "democontent/PromptsArt.h"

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

// Two stars about one centre, the rim first and the smaller face over it. At size 130 the centre
// is 65, 67, the outer radii are 64 and 59 and the inner ones about 28.3 and 25.3. The insets are
// fixed pixels, so below 14 px the face's inner radius would turn negative.
PixelBuffer starFace(int size, uint32_t colour, uint32_t rim) {
    Drawing d(size, size);
    d.star(size / 2.0, size / 2.0 + 2, 5, size / 2.0 - 1, size / 4.6, rim);
    d.star(size / 2.0, size / 2.0 + 2, 5, size / 2.0 - 6, size / 4.6 - 3, colour);
    return d.pixels();
}

// A round face for the fun scale: the mouth bends from a frown (1) to a grin (5).
PixelBuffer funFace(int size, int level) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, pal::GOLD_DARK);
    // The share runs 0, 0.25, 0.5, 0.75, 1, from red at level 1 to green at level 5. The divisor
    // has to stay a double: with an integer 4, levels 2 to 4 would give 0.
    d.circle(c, c, c - 4, mix(pal::RED, pal::GREEN, (level - 1) / 4.0));
    d.circle(c - size * 0.16, c - size * 0.1, size * 0.06, pal::NIGHT);
    d.circle(c + size * 0.16, c - size * 0.1, size * 0.06, pal::NIGHT);
    // Zero at level 3, where the mouth is straight. At size 120 level 5 gives 12: the mouth's ends
    // stay at y 84 and its middle drops to 96. Level 1 gives -12 and lifts the middle to 72.
    const double bend = (level - 3) * size * 0.05;
    // Eleven overlapping dots form the line: at size 120 they stand 5.76 px apart across and are
    // 8.4 px wide. Fewer steps would leave a row of beads.
    for (int i = -5; i <= 5; ++i) {
        const double t = i / 5.0;
        d.circle(c + t * size * 0.24, c + size * 0.2 + bend * (1 - t * t), size * 0.035, pal::NIGHT);
    }
    return d.pixels();
}

// One frame per machine: its number on a reel-coloured plate.
PixelBuffer machinePlate(int w, int h, int id) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 16, pal::GOLD);
    // The top tint repeats every five ids: id 7 gives 2 * 0.08 = 0.16 of white, id 10 gives plain
    // lilac. Plates of one tint are told apart by the number.
    d.verticalGradient(4, 4, w - 8, h - 8, mix(pal::LILAC, 0xffffff, (id % 5) * 0.08), pal::VIOLET, 12);
    d.text("SLOT " + std::to_string(id), 0, h * 0.3, w, h * 0.4, h * 0.3, pal::CREAM);
    return d.pixels();
}
}  // namespace

// Returns one entry per prompt in the order built, holding the class name and its one symbol,
// which is "Promos_dialog_" plus that name. A new prompt needs both addSymbol and the push_back,
// or the result and the library no longer agree.
std::vector<OfferWindow> promptsArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    std::vector<OfferWindow> out;
    const std::string close = lib.addImage("Prompt_close", closeFace(70));

    // The rating prompt: five stars, each a lit and a grey face, over a vote button.
    {
        const std::string bg = lib.addImage("Prompt_rate_bg", windowFrame(950, 636, 0x1a4a7a, pal::NIGHT));
        const std::string lit = lib.addImage("Prompt_star_light", starFace(130, pal::GOLD, pal::GOLD_DARK));
        const std::string grey = lib.addImage("Prompt_star_grey", starFace(130, 0x6a6a7a, 0x3a3a4a));
        const std::string vote = lib.addImage("Prompt_rate_vote", face(360, 100, pal::GREEN));
        // List order is stacking order. The background covers the whole window, so it has to come
        // first, and a caption has to follow the button it lies on.
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "background"),
            label("txtTitle", "ENJOYING THE GAME?", 80, 50, 790, 80, title, 66, pal::GOLD),
            label("txtDescription", "Rate us and collect a bonus!", 80, 140, 790, 44, body, 34, pal::CREAM)};
        // Named star_1 to star_5, counted from one. At 130 px wide and 150 px apart they leave 20
        // px gaps and span 115 to 845. The lit face covers the grey one at the same origin, so a
        // star looks lit until "light" is hidden.
        for (int i = 1; i <= 5; ++i)
            list.push_back(group("star_" + std::to_string(i), 115 + (i - 1) * 150, 230,
                                 {LibraryMaker::bitmap(grey, 0, 0, "grey"), LibraryMaker::bitmap(lit, 0, 0, "light")},
                                 true));
        // The caption btnTf is a sibling of this group, not its child, so moving the button means
        // moving both. 295 + 360 + 295 = 950 keeps the face centred.
        list.push_back(group("btn", 295, 450, {LibraryMaker::bitmap(vote)}, true));
        list.push_back(label("btnTf", "RATE", 295, 466, 360, 70, title, 58, pal::CREAM));
        list.push_back(group("btnClose", 860, 20, {LibraryMaker::bitmap(close)}, true));
        lib.addSymbol("Promos_dialog_RateUsPromo", children(std::move(list)));
        out.push_back({"RateUsPromo", {"Promos_dialog_RateUsPromo"}});
    }
    // The slot-fun prompt: the open machine's picture and five faces from dull to fun.
    {
        const std::string bg = lib.addImage("Prompt_fun_bg", windowFrame(950, 632, 0x6a1a5a, pal::NIGHT));
        const std::string go = lib.addImage("Prompt_fun_button", face(360, 100, pal::WARM));
        // Filled in id order, so machine id sits at index id - 1, and an id above 30 has no frame.
        Value frames = Value::array();
        for (int id = 1; id <= 30; ++id) {
            const std::string plate = lib.addImage("Prompt_fun_slot" + std::to_string(id), machinePlate(320, 150, id));
            frames.push(Value::object({{"children", Value::array({LibraryMaker::bitmap(plate)})}}));
        }
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", "HOW FUN IS THIS SLOT?", 80, 44, 790, 70, title, 50, pal::GOLD),
                                   Value::object({{"type", "clip"},
                                                  {"name", "slotContainer"},
                                                  {"x", 315},
                                                  {"y", 126},
                                                  {"stopped", true},
                                                  {"frames", frames}})};
        // A face needs its own image per level, where the rating prompt reuses two for its five
        // stars. The number in the name is the level given to funFace.
        for (int i = 1; i <= 5; ++i) {
            const std::string img = lib.addImage("Prompt_fun_" + std::to_string(i), funFace(120, i));
            list.push_back(
                group("fun_" + std::to_string(i), 125 + (i - 1) * 150, 300, {LibraryMaker::bitmap(img)}, true));
        }
        list.push_back(group("btn", 295, 470, {LibraryMaker::bitmap(go)}, true));
        list.push_back(label("btnTf", "", 295, 490, 360, 62, title, 46, pal::CREAM));
        list.push_back(group("btnClose", 860, 20, {LibraryMaker::bitmap(close)}, true));
        lib.addSymbol("Promos_dialog_SlotFunPromo", children(std::move(list)));
        out.push_back({"SlotFunPromo", {"Promos_dialog_SlotFunPromo"}});
    }
    // The bonus-link rating prompt.
    {
        const std::string bg = lib.addImage("Prompt_link_rate_bg", windowFrame(800, 529, 0x1a5a4a, pal::NIGHT));
        const std::string star = lib.addImage("Prompt_link_star", starFace(100, pal::GOLD, pal::GOLD_DARK));
        const std::string rate = lib.addImage("Prompt_link_rate", face(320, 90, pal::GREEN));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", "LOVE THE GAME?", 60, 40, 680, 70, title, 56, pal::GOLD)};
        for (int i = 0; i < 3; ++i) list.push_back(LibraryMaker::bitmap(star, 250 + i * 100, 126));
        // twinLabel adds to the list it is given, so the place of the call fixes the stacking:
        // txtRate has to come after btnRate to show over the button.
        twinLabel(list, "txtBasic", "", 60, 250, 680, 80, body, 28);
        list.push_back(group("btnRate", 240, 370, {LibraryMaker::bitmap(rate)}, true));
        twinLabel(list, "txtRate", "RATE US", 240, 384, 320, 62, title, 50);
        list.push_back(group("btnClosed", 720, 16, {LibraryMaker::bitmap(close)}, true));
        lib.addSymbol("Promos_dialog_BonusLinkRateUsPromo", children(std::move(list)));
        out.push_back({"BonusLinkRateUsPromo", {"Promos_dialog_BonusLinkRateUsPromo"}});
    }
    // The bonus-link share prompt.
    {
        const std::string bg = lib.addImage("Prompt_link_share_bg", windowFrame(686, 452, 0x1a3a7a, pal::NIGHT));
        const std::string share = lib.addImage("Prompt_link_share", face(300, 84, pal::WARM));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", "SHARE THE FUN", 50, 34, 586, 64, title, 50, pal::GOLD)};
        twinLabel(list, "txtBasic", "", 50, 130, 586, 140, body, 28);
        list.push_back(group("btnShare", 193, 320, {LibraryMaker::bitmap(share)}, true));
        twinLabel(list, "txtShare", "SHARE", 193, 334, 300, 58, title, 46);
        list.push_back(group("btnClosed", 610, 14, {LibraryMaker::bitmap(close)}, true));
        lib.addSymbol("Promos_dialog_BonusLinkSharePromo", children(std::move(list)));
        out.push_back({"BonusLinkSharePromo", {"Promos_dialog_BonusLinkSharePromo"}});
    }
    // The purchase survey: six reasons with their ticks (the sixth a typed message) and Send.
    {
        const std::string bg = lib.addImage("Prompt_survey_bg", windowFrame(950, 631, 0x2a3a6a, pal::NIGHT));
        const std::string send = lib.addImage("Prompt_survey_send", face(300, 84, pal::GREEN));
        Drawing box(44, 44);
        box.roundRect(0, 0, 44, 44, 8, pal::GOLD_DARK);
        box.roundRect(3, 3, 38, 38, 6, pal::CREAM);
        const std::string boxImg = lib.addImage("Prompt_survey_box", box.pixels());
        Drawing tick(44, 44);
        // Six corners as x, y pairs, so polygon is told 6 and not 12. A new corner changes both
        // the array and that count.
        const double tickXY[] = {8, 22, 14, 16, 20, 24, 34, 6, 40, 12, 20, 36};
        tick.polygon(tickXY, 6, pal::GREEN);
        const std::string tickImg = lib.addImage("Prompt_survey_tick", tick.pixels());
        Drawing field(560, 52);
        field.roundRect(0, 0, 560, 52, 10, pal::GOLD_DARK);
        field.roundRect(2, 2, 556, 48, 9, 0xffffff);
        const std::string fieldImg = lib.addImage("Prompt_survey_field", field.pixels());
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", "WHY NOT THIS TIME?", 80, 36, 790, 70, title, 56, pal::GOLD)};
        // Three parallel arrays: index i picks a group's name, its label's name and the words
        // shown. They must keep one order and hold at least the six entries the loop reads.
        const char* items[] = {"checkPriceForeign", "checkUnexpectedFees", "checkNoSuitablePayment",
                               "checkPaymentError", "checkJustBrowsing",   "checkOtherReason"};
        const char* labels[] = {"txtPriceForeign", "txtUnexpectedFees", "txtNoSuitablePayment",
                                "txtPaymentError", "txtJustBrowsing",   "txtOtherReason"};
        const char* texts[] = {"The price is in a foreign currency",
                               "There were unexpected fees",
                               "No suitable way to pay",
                               "The payment failed",
                               "I was just browsing",
                               "Another reason:"};
        for (int i = 0; i < 6; ++i) {
            // Rows start at 122, 182 and so on to 422, and the last box ends at 466. A seventh row
            // would start at 482, on top of the typed field.
            const double y = 122 + i * 60;
            list.push_back(group(items[i], 110, y,
                                 {LibraryMaker::bitmap(boxImg), LibraryMaker::bitmap(tickImg, 0, 0, "check")}, true));
            list.push_back(label(labels[i], texts[i], 170, y + 6, 560, 40, body, 28, pal::CREAM, "left"));
        }
        list.push_back(LibraryMaker::bitmap(fieldImg, 170, 482));
        // Kept in a variable because it needs the extra input key before it joins the list. Its
        // box lies inside the painted field, 10 px in from the left and right edges.
        Value message = label("message", "", 180, 490, 540, 40, body, 26, pal::NIGHT, "left");
        message.set("input", true);
        list.push_back(message);
        list.push_back(group("btnSend", 325, 540, {LibraryMaker::bitmap(send)}, true));
        list.push_back(label("txtLocaleSend", "SEND", 325, 552, 300, 60, title, 46, pal::CREAM));
        list.push_back(group("btnClose", 860, 20, {LibraryMaker::bitmap(close)}, true));
        lib.addSymbol("Promos_dialog_SurveyPromo", children(std::move(list)));
        out.push_back({"SurveyPromo", {"Promos_dialog_SurveyPromo"}});
    }
    return out;
}

}  // namespace democontent
