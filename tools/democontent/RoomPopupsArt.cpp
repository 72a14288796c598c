/*
 * Paints the pictures for three dialogs of the bingo room and describes each dialog as a tree of
 * sprites, clips, bitmaps and texts. The small builders at the top return Value nodes or vectors
 * of them, which join strings together in drawing order. The painters return pixels, and addImage
 * turns these into names that the nodes use, so a picture has to be added before the tree that
 * shows it. The two dialogs of roomPopupArt share their frame, green button, tick box and hit
 * area; returnGameArt adds pictures of its own.
 */
#include "democontent/RoomPopupsArt.h"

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
using rt::PixelBuffer;
using rt::Value;

// Moves the nodes into a Value array and keeps their order; an empty vector gives an empty array.
Value list(std::vector<Value> items) {
    Value out = Value::array();
    for (auto& c : items) out.push(std::move(c));
    return out;
}

Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    v.set("children", list(std::move(children)));
    return v;
}

// Unlike a sprite, a clip keeps its children inside a frame. This one has a single frame without a
// label.
Value clip(const std::string& name, double x, double y, std::vector<Value> children) {
    return Value::object({{"type", "clip"},
                          {"name", name},
                          {"x", x},
                          {"y", y},
                          {"frames", Value::array({Value::object({{"children", list(std::move(children))}})})}});
}

// A text drawn twice: the plain field as its shadow, the "Color" twin on top.
std::vector<Value> twins(const std::string& name, const std::string& text, double x, double y, double w, double h,
                         const std::string& font, double size, uint32_t colour) {
    // The shadow must come first, since later children cover earlier ones. The two fields hold the
    // same text separately, so a change of text has to reach both names, such as "roomName" and
    // "roomNameColor".
    return {LibraryMaker::text(name, text, x + 2, y + 2, w, h, font, size, pal::NIGHT),
            LibraryMaker::text(name + "Color", text, x, y, w, h, font, size, colour)};
}

// Appends b after a, so the nodes of b are drawn above those of a. The first vector is a copy of
// the caller's and can be changed freely.
std::vector<Value> join(std::vector<Value> a, const std::vector<Value>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

PixelBuffer tickBox(bool ticked) {
    Drawing d(36, 36);
    // The two pictures are layers, not alternatives: the ticked one holds just the green mark,
    // without a box. Both are 36 by 36, so the mark fits when laid at the same position as the
    // box.
    if (!ticked) {
        d.roundRect(0, 0, 36, 36, 8, pal::GOLD);
        d.roundRect(3, 3, 30, 30, 6, pal::CREAM);
        return d.pixels();
    }
    // Six corner points as x, y pairs; the count given to polygon is points, not numbers.
    const double tick[] = {6, 18, 12, 12, 17, 20, 30, 4, 34, 9, 17, 32};
    d.polygon(tick, 6, pal::GREEN);
    return d.pixels();
}

// A 5 x 5 bingo card with the cells of a pattern lit.
PixelBuffer patternCard(const std::vector<int>& lit) {
    Drawing d(130, 130);
    d.roundRect(0, 0, 130, 130, 12, pal::GOLD);
    d.roundRect(4, 4, 122, 122, 10, pal::PURPLE);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // Cells are numbered row by row from 0 to 24. Number 18 is row 3, column 3, as 3 * 5 +
            // 3 = 18. A repeated number changes nothing, and one outside the range lights no cell.
            bool on = false;
            for (int i : lit) on = on || i == r * 5 + c;
            // Cells are 20 wide at a step of 23. The last one ends at 9 + 4 * 23 + 20 = 121, which
            // leaves the same 9 pixels as on the left of the 130-pixel card. The dot's 19 is 9
            // plus half a cell.
            d.roundRect(9 + c * 23, 9 + r * 23, 20, 20, 4, on ? pal::WARM : pal::VIOLET);
            if (on) d.circle(19 + c * 23, 19 + r * 23, 5, pal::CREAM);
        }
    return d.pixels();
}

PixelBuffer hallPicture() {
    Drawing d(300, 170);
    // Painted from back to front: sky, sun, two hills, wall, roof, door. The hills reach past the
    // picture's edges, so just their upper curves show.
    d.verticalGradient(0, 0, 300, 170, 0x3f8fd8, 0xbfe6ff, 12);
    d.circle(240, 44, 22, 0xffe45a);
    d.ellipse(-40, 100, 220, 120, 0x2f9f4f);
    d.ellipse(120, 110, 260, 120, 0x1f7a3a);
    d.rect(118, 78, 64, 56, 0xf6e7c8);
    const double roof[] = {110, 80, 150, 46, 190, 80};
    d.polygon(roof, 3, 0xb8322a);
    d.rect(140, 104, 20, 30, 0x6a3a1a);
    return d.pixels();
}

PixelBuffer character(uint32_t shirt, uint32_t hair) {
    Drawing d(120, 220);
    // The body ends at 120 + 110 = 230, below the 220-pixel picture, which gives the figure a
    // cut-off lower edge. The hair comes after the head because it has to cover its top.
    d.ellipse(10, 120, 100, 110, shirt);
    d.circle(60, 70, 44, 0xf2c9a0);
    d.ellipse(14, 18, 92, 50, hair);
    d.circle(44, 72, 5, pal::NIGHT);
    d.circle(76, 72, 5, pal::NIGHT);
    d.ellipse(46, 90, 28, 14, pal::RED);
    return d.pixels();
}

PixelBuffer glint() {
    Drawing d(40, 40);
    // Centred in its 40 by 40 picture. The dialog places it at -20, -20 inside its sprite, so the
    // sprite's origin is the middle of the star and it can turn or scale around that point.
    d.star(20, 20, 4, 19, 4, pal::CREAM, 0.9);
    return d.pixels();
}

PixelBuffer burst() {
    Drawing d(360, 360);
    d.star(180, 180, 16, 178, 120, pal::GOLD, 0.35);
    d.circle(180, 180, 120, pal::LILAC, 0.3);
    return d.pixels();
}

}  // namespace

void roomPopupArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    const std::string frame = lib.addImage("Popup_room_frame", windowkit::panel(800, 600));
    const std::string green = lib.addImage("Popup_room_btnGreen", windowkit::wideButton(240, 70, pal::GREEN));
    const std::string warm = lib.addImage("Popup_room_btnWarm", windowkit::wideButton(240, 70, pal::WARM));
    const std::string box = lib.addImage("Popup_room_box", tickBox(false));
    const std::string tick = lib.addImage("Popup_room_tick", tickBox(true));
    const std::string hall = lib.addImage("Popup_room_hall", hallPicture());
    const std::string girl = lib.addImage("Popup_room_girl", character(pal::RED, 0xc8702a));
    const std::string boy = lib.addImage("Popup_room_boy", character(0x3f8fd8, 0x4a2a10));
    const std::string star = lib.addImage("Popup_room_glint", glint());
    const std::string rays = lib.addImage("Popup_room_burst", burst());
    // A square with a fill of zero opacity, as large as the tick box. It is the sole content of
    // the button sprites "checkbox" and "MaskBtnCheck", which lie above the box and the mark. If
    // tickBox changes size, this rectangle must follow.
    const Value hitArea = Value::object(
        {{"type", "shape"},
         {"name", "hit"},
         {"graphics", Value::array({Value::array({"beginFill", 0xffffff, 0.0}),
                                    Value::array({"drawRect", 0, 0, 36, 36}), Value::array({"endFill"})})}});

    // Positions inside a sprite count from that sprite: checkBoxMC at 0, 86 in newRoomConteiner at
    // 100, 272 lands at 100, 358 in the dialog. The rays come right after the frame, so that the
    // title, the hall and both figures cover them. The two buttons are 240 wide at 140 and 420,
    // which leaves 140 pixels free on either side.
    lib.addSymbol(
        "Popup_dialog_NewRoomDialog",
        Value::object(
            {{"children",
              list(join(join({LibraryMaker::bitmap(frame, 0, 0, "bg"),
                              clip("animationRoom", 220, 40, {LibraryMaker::bitmap(rays)})},
                             twins("newRoomText", "NEW ROOM UNLOCKED!", 60, 26, 680, 56, title, 48, pal::GOLD)),
                        {sprite("roomPreview", 250, 92, {LibraryMaker::bitmap(hall)}),
                         sprite("girlNewRoom", 60, 170, {LibraryMaker::bitmap(girl)}),
                         sprite("boyNewRoom", 620, 170, {LibraryMaker::bitmap(boy)}),
                         sprite("newRoomConteiner", 100, 272,
                                join(join(twins("roomName", "", 0, 0, 600, 44, title, 38, pal::CREAM),
                                          twins("shareText", "Share the news with your friends", 0, 48, 600, 26, body,
                                                20, pal::LILAC)),
                                     {sprite("checkBoxMC", 0, 86,
                                             join({LibraryMaker::bitmap(box, 0, 0),
                                                   sprite("checked", 0, 0, {LibraryMaker::bitmap(tick)}),
                                                   sprite("checkbox", 0, 0, {hitArea}, true)},
                                                  twins("shareText2", "Tell my friends", 46, 4, 200, 30, body, 22,
                                                        pal::CREAM)))})),
                         sprite("btnEnterNewRoom", 140, 480,
                                {LibraryMaker::bitmap(green),
                                 LibraryMaker::text("txtEnter", "ENTER", 0, 14, 240, 44, title, 36, pal::CREAM)},
                                true),
                         sprite("btnStayHere", 420, 480,
                                join({LibraryMaker::bitmap(warm)},
                                     twins("txtStayHere", "STAY HERE", 0, 14, 240, 44, title, 36, pal::CREAM)),
                                true),
                         sprite("newRoomBlik1", 153, 103, {LibraryMaker::bitmap(star, -20, -20)}),
                         sprite("newRoomBlik2", 414, 363, {LibraryMaker::bitmap(star, -20, -20)})}))}}));

    // Cell numbers as patternCard counts them: the middle row, the middle column, a diagonal and
    // the four corners.
    const std::vector<std::vector<int>> patterns = {
        {10, 11, 12, 13, 14}, {2, 7, 12, 17, 22}, {0, 6, 12, 18, 24}, {0, 4, 20, 24}};
    std::vector<Value> cards;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const std::string img = lib.addImage("Popup_pattern" + std::to_string(i + 1), patternCard(patterns[i]));
        // Cards are 130 wide at a step of 150, so four of them take 3 * 150 + 130 = 580 pixels.
        // The image names count from 1 while i counts from 0.
        cards.push_back(LibraryMaker::bitmap(img, static_cast<double>(i) * 150, 0));
    }
    lib.addSymbol("Popup_cl_variants_default_bingo", Value::object({{"children", list(cards)}}));
    // The sprite "container" is left empty here, and the strip of pattern cards is a symbol of its
    // own. A strip 130 high placed at the container's y of 160 would end at 290, above the tick
    // box at 352.
    lib.addSymbol(
        "Popup_dialog_Patterns",
        Value::object(
            {{"children",
              list({LibraryMaker::bitmap(frame, 0, 0, "bg"),
                    LibraryMaker::text("winningPattersText", "WINNING PATTERNS", 60, 26, 680, 56, title, 48, pal::GOLD),
                    sprite("titleMC", 60, 92,
                           {LibraryMaker::text("waysToWin", "", 0, 0, 680, 40, title, 34, pal::CREAM)}),
                    sprite("container", 105, 160, {}),
                    sprite("pinkCheckBox", 150, 352,
                           {LibraryMaker::bitmap(box, 0, 0), sprite("Check", 0, 0, {LibraryMaker::bitmap(tick)}),
                            LibraryMaker::text("label", "Show me the patterns before each round", 48, 4, 470, 30, body,
                                               20, pal::CREAM, "left"),
                            sprite("MaskBtnCheck", 0, 0, {hitArea}, true)}),
                    sprite("btnContinue", 280, 480,
                           {LibraryMaker::bitmap(green),
                            LibraryMaker::text("txtContinue", "CONTINUE", 0, 14, 240, 44, title, 36, pal::CREAM)},
                           true)})}}));
}

void returnGameArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    // A smaller panel than the room dialogs use. The 260-pixel button at x = 150 is centred in its
    // width: 150 + 260 + 150 = 560.
    const std::string panel = lib.addImage("Messages_return_frame", windowkit::panel(560, 300));
    const std::string green = lib.addImage("Messages_return_btn", windowkit::wideButton(260, 70, pal::GREEN));
    lib.addSymbol(
        "Messages_dialog_ReturnGameDialog",
        Value::object(
            {{"children",
              list({LibraryMaker::bitmap(panel, 0, 0, "bg"),
                    LibraryMaker::text("txtTitle", "YOUR ROUND IS ON!", 30, 30, 500, 52, title, 44, pal::GOLD),
                    LibraryMaker::text("txt1", "Your cards are still in play!", 50, 100, 460, 40, body, 24, pal::CREAM),
                    sprite("buttonAction", 150, 200,
                           {LibraryMaker::bitmap(green),
                            LibraryMaker::text("txtAction", "BACK TO GAME", 0, 16, 260, 40, title, 28, pal::CREAM)},
                           true)})}}));
}

}  // namespace democontent
