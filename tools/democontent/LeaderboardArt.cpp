/*
 * Draws the pictures of the leaderboard windows in code and builds the display trees that show
 * them, as nested Value objects. The small painters return a PixelBuffer; leaderboardArt registers
 * each picture with lib.addImage and keeps the returned string, which LM::bitmap then takes to
 * place it, so a picture has to be added before the tree that uses it. The helpers sprite, box,
 * twin, tab and placeParts assemble children in paint order, back to front. Finished trees go to
 * lib.addSymbol as whole dialogs or as single list rows. Dynamic texts start empty and are told
 * apart by name, so child names and their nesting matter as much as the layout.
 */
#include "democontent/LeaderboardArt.h"

#include <cmath>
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
using rt::PixelBuffer;
using rt::Value;

// Used by twin, and by the two wrapped shadow texts of the flag dialog that are built by hand.
constexpr uint32_t SHADOW = 0x3a1060;
// Silver and bronze colour both the medals and the leagues. Gold is not here because both take it
// from the palette.
constexpr uint32_t SILVER = 0xc8cdd8, BRONZE = 0xc0793a, RUBY = 0xd0304a, EMERALD = 0x2fbf71, DIAMOND = 0x7fd8ff;

// Children keep the order of the vector, so a later child lies over an earlier one. The vector is
// taken by value and its elements are moved out. The buttonMode key is set only for buttons and is
// absent otherwise.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// Stores a rectangle as drawing commands, so no image has to be registered. With alpha 0 it paints
// nothing but still puts a w by h area into the tree, which is how the list containers and some
// photo and flag holders get their size.
Value box(const std::string& name, double x, double y, double w, double h, uint32_t colour, double alpha) {
    return Value::object(
        {{"type", "shape"},
         {"name", name},
         {"x", x},
         {"y", y},
         {"graphics", Value::array({Value::array({"beginFill", colour, alpha}), Value::array({"drawRect", 0, 0, w, h}),
                                    Value::array({"endFill"})})}});
}

// A label and its "Color" twin: the twin a darker copy 2 px lower, beneath it.
void twin(std::vector<Value>& into, const std::string& name, double x, double y, double w, double h,
          const std::string& font, double size, uint32_t colour, const std::string& align = "center") {
    // Goes in before the label, since list order is paint order. For the name "title" the pair is
    // "titleColor" and "title", two separate fields that both start empty.
    into.push_back(LM::text(name + "Color", "", x, y + 2, w, h, font, size, SHADOW, align));
    into.push_back(LM::text(name, "", x, y, w, h, font, size, colour, align));
}

// Moves each element out of its own copy of the vector. Callers that pass std::move(kids) must not
// use kids afterwards.
Value listOf(std::vector<Value> items) {
    Value list = Value::array();
    for (auto& v : items) list.push(std::move(v));
    return list;
}

// Works on its own copy of the text and returns it, so the result has to be used; the argument of
// the caller stays as it was.
Value wrapped(Value t) {
    t.set("multiline", true);
    t.set("wordWrap", true);
    return t;
}

// Three discs laid over one another from the outside in. For size 40 the radii are 19, 17 and 13,
// which leaves a dark rim of 2 px and a band of 4 px in the plain colour. The insets are fixed
// pixels, so a size of 14 or less would leave no inner disc.
PixelBuffer medal(int size, uint32_t colour, int number) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, mix(colour, 0x000000, 0.4));
    d.circle(c, c, c - 3, colour);
    d.circle(c, c, c - 7, mix(colour, 0xffffff, 0.25));
    d.text(std::to_string(number), 0, size * 0.16, size, size * 0.7, size * 0.5, mix(colour, 0x000000, 0.55));
    return d.pixels();
}

// The head takes 60% of the height and the shaft 45%, so they overlap and no seam shows. For h =
// 16 pointing up, the head covers 0 to 9.6 and the shaft 8.8 to 16; pointing down, the shaft
// covers 0 to 7.2 and the head 6.4 to 16.
PixelBuffer arrow(int w, int h, bool up) {
    Drawing d(w, h);
    // Points run tip, right corner, left corner, as x, y pairs.
    const double tri[] = {w / 2.0, up ? 0.0 : double(h), double(w), up ? h * 0.6 : h * 0.4, 0, up ? h * 0.6 : h * 0.4};
    d.polygon(tri, 3, up ? pal::GREEN : pal::RED);
    d.rect(w * 0.32, up ? h * 0.55 : 0, w * 0.36, h * 0.45, up ? pal::GREEN : pal::RED);
    return d.pixels();
}

// The outer shape shows only as a 2 px border around the inner one, whose corner radius is 2 less
// so that both curves stay parallel.
PixelBuffer rowFace(int w, int h, bool selected) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 12, selected ? pal::GOLD : pal::NIGHT, selected ? 1 : 0.6);
    d.roundRect(2, 2, w - 4, h - 4, 10, selected ? pal::WARM : pal::PURPLE, selected ? 0.9 : 0.8);
    return d.pixels();
}

PixelBuffer backButton() {
    Drawing d(64, 64);
    d.image(windowkit::roundButton(64, pal::VIOLET), 0, 0, 64, 64);
    // An arrow pointing left: the tip is at x 18 and the base at x 36. The shaft starts at 34, 2
    // px inside the head, so that the two join without a gap.
    const double tri[] = {18, 32, 36, 18, 36, 46};
    d.polygon(tri, 3, pal::CREAM);
    d.rect(34, 27, 14, 10, pal::CREAM);
    return d.pixels();
}

PixelBuffer infoButton() {
    Drawing d(48, 48);
    d.image(windowkit::roundButton(48, pal::LILAC), 0, 0, 48, 48);
    // The dot spans y 11 to 19 and the stem starts at 21, both centred on x 24, the middle of the
    // 48 px button.
    d.circle(24, 15, 4, pal::CREAM);
    d.rect(21, 21, 6, 16, pal::CREAM);
    return d.pixels();
}

// The pictures of the three boards: coins, a globe, a bingo ball.
PixelBuffer coins(int size) {
    Drawing d(size, size);
    // Stacks from the bottom up, so each coin covers part of the one below. For size 120 the tops
    // of the dark ellipses are at y 74.4, 55.2 and 36.
    for (int i = 0; i < 3; ++i) {
        const double y = size * (0.62 - i * 0.16);
        d.ellipse(size * 0.18, y, size * 0.64, size * 0.26, pal::GOLD_DARK);
        // The face sits 4 px above its dark edge at any size, so the rim looks thicker in
        // proportion on the 44 px picture than on the 120 px one.
        d.ellipse(size * 0.18, y - 4, size * 0.64, size * 0.26, pal::GOLD);
    }
    d.star(size * 0.5, size * 0.34, 5, size * 0.1, size * 0.045, pal::GOLD_DARK);
    return d.pixels();
}

PixelBuffer globe(int size) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 2, 0x1f6fbf);
    d.ellipse(c - c * 0.5, c * 0.5, c * 0.7, c * 0.6, pal::GREEN);
    d.ellipse(c + c * 0.05, c * 1.0, c * 0.6, c * 0.7, pal::GREEN);
    // The corner radius is half the side of the box, which closes the ring to a circle: for size
    // 120 the side is 116 and the radius 58.
    d.ring(2, 2, size - 4, size - 4, c - 2, 3, pal::CREAM, 0.6);
    // A narrower ring around the same centre stands for a meridian. Its radius is half its width,
    // so the ends are fully round.
    d.ring(c * 0.55, 2, c * 0.9, size - 4, c * 0.45, 2, pal::CREAM, 0.4);
    d.rect(2, c - 1, size - 4, 2, pal::CREAM, 0.4);
    return d.pixels();
}

PixelBuffer ball(int size) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 2, pal::RED);
    d.circle(c, c, c * 0.55, pal::CREAM);
    d.star(c, c, 5, c * 0.4, c * 0.17, pal::GOLD_DARK);
    // The pale highlight goes on last so that it tints the star and the cream disc as well as the
    // red.
    d.ellipse(c * 0.4, c * 0.25, c * 0.6, c * 0.35, 0xffffff, 0.3);
    return d.pixels();
}

PixelBuffer hourglass(int size) {
    Drawing d(size, size);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 1, pal::NIGHT, 0.85);
    d.ring(1, 1, size - 2, size - 2, size / 2.0 - 1, 3, pal::GOLD);
    // Both triangles touch at the middle of the picture: for size 72 the top one narrows from y 18
    // to the point 36, 36, and the bottom one widens from there to y 54.
    const double top[] = {size * 0.3, size * 0.25, size * 0.7, size * 0.25, size * 0.5, size * 0.5};
    const double bottom[] = {size * 0.5, size * 0.5, size * 0.7, size * 0.75, size * 0.3, size * 0.75};
    d.polygon(top, 3, pal::CREAM);
    d.polygon(bottom, 3, pal::GOLD);
    return d.pixels();
}

PixelBuffer tileFace(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 20, pal::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, 18, pal::GOLD);
    // The inset of 8 leaves two rims visible around the gradient: 3 px of dark gold outside and 5
    // px of gold inside.
    d.verticalGradient(8, 8, w - 16, h - 16, mix(colour, 0xffffff, 0.15), mix(colour, 0x000000, 0.35), 14);
    return d.pixels();
}

PixelBuffer tabFace(int w, int h, int look) {
    // Look 0 is on, 1 is off and any other value is the disabled grey. Callers store the three
    // pictures in this same order, because tab picks them by index.
    const uint32_t face = look == 0 ? pal::WARM : look == 1 ? pal::VIOLET : 0x4a4458;
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 10, look == 0 ? pal::GOLD : pal::NIGHT);
    d.roundRect(2, 2, w - 4, h - 4, 8, face, look == 2 ? 0.8 : 1);
    return d.pixels();
}

// A tab: the three state looks under one label.
Value tab(const std::string& name, double x, double y, double w, double h, const std::string* looks,
          const std::string& label, const std::string& font, bool disabledLook = true) {
    // All looks lie at the same spot and nothing here hides any of them. As built, a later one
    // covers an earlier one, so the code that uses a tab has to show one by name.
    std::vector<Value> kids{LM::bitmap(looks[1], 0, 0, "stateOff"), LM::bitmap(looks[0], 0, 0, "stateOn")};
    // With disabledLook false the third entry of looks is not read, so a caller with only two
    // pictures can leave it blank.
    if (disabledLook) kids.push_back(LM::bitmap(looks[2], 0, 0, "stateDisabled"));
    Value t = LM::text("", label, 0, h / 2 - 11, w, 24, font, 15, pal::CREAM);
    // Keeps the label from catching the pointer, so that a press on the words reaches the tab
    // beneath.
    t.set("mouseEnabled", false);
    kids.push_back(t);
    return sprite(name, x, y, kids, true);
}

// The place children a row and the own-place elements share.
void placeParts(std::vector<Value>& kids, const std::string* medals, const std::string& up, const std::string& down,
                double h, const std::string& body, bool change) {
    // Here h is the height of the row layout, not of its picture: 70 for a face of 66 placed at y
    // 2, and 52 for a face of 50 placed at y 1. Both faces are thus centred on h / 2, which the
    // parts below rely on.
    kids.push_back(LM::text("rank", "", 4, h / 2 - 14, 54, 30, body, 22, pal::CREAM));
    // Medals share the place of the rank number. The text spans x 4 to 58 with its middle at 31,
    // and half of a 40 px medal is taken off. The names run rank1 to rank3 while the array starts
    // at 0.
    for (int i = 0; i < 3; ++i)
        kids.push_back(LM::bitmap(medals[i], 31 - 20, h / 2 - 20, "rank" + std::to_string(i + 1)));
    // Leaves out all three movement parts, so code that fills a row built this way will find no
    // rankUp, rankDown or rankChange.
    if (!change) return;
    // Both arrows use one spot, ending at the middle of the row; the number of places starts 2 px
    // below it.
    kids.push_back(LM::bitmap(up, 62, h / 2 - 16, "rankUp"));
    kids.push_back(LM::bitmap(down, 62, h / 2 - 16, "rankDown"));
    kids.push_back(LM::text("rankChange", "", 60, h / 2 + 2, 26, 20, body, 14, pal::CREAM));
}

// The inner box is a faint dark square that gives the holder its size before a photo is put in.
Value photoHolder(const std::string& name, double x, double y, double size) {
    return sprite(name, x, y, {box("", 0, 0, size, size, 0x000000, 0.3)});
}
}  // namespace

// Both title and body are font names handed to the text fields, not texts to show. Pictures used
// by several dialogs are registered once at the top and shared through their strings; the rest are
// added next to the tree that needs them.
void leaderboardArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    // Each dialog uses this 800 by 600 panel as its background at 0, 0, so the positions below are
    // measured on that area.
    const std::string frame = lib.addImage("LeaderBoard_frame", windowkit::panel(800, 600));
    const std::string close = lib.addImage("LeaderBoard_close", windowkit::popupCloseButton());
    const std::string back = lib.addImage("LeaderBoard_back", backButton());
    const std::string info = lib.addImage("LeaderBoard_info", infoButton());
    // Index 0 holds first place, which is the order placeParts and the prize box count in.
    const std::string medals[3] = {lib.addImage("LeaderBoard_medal1", medal(40, pal::GOLD, 1)),
                                   lib.addImage("LeaderBoard_medal2", medal(40, SILVER, 2)),
                                   lib.addImage("LeaderBoard_medal3", medal(40, BRONZE, 3))};
    const std::string up = lib.addImage("LeaderBoard_up", arrow(18, 16, true));
    const std::string down = lib.addImage("LeaderBoard_down", arrow(18, 16, false));
    const std::string coinImg = lib.addImage("LeaderBoard_coins", coins(120));
    const std::string globeImg = lib.addImage("LeaderBoard_globe", globe(120));
    const std::string ballImg = lib.addImage("LeaderBoard_ball", ball(120));
    // The small icons are painted again at 44 px instead of scaling the 120 px pictures down.
    const std::string coinSmall = lib.addImage("LeaderBoard_coins_small", coins(44));
    const std::string ballSmall = lib.addImage("LeaderBoard_ball_small", ball(44));
    const std::string soonImg = lib.addImage("LeaderBoard_soon", hourglass(72));
    // The lambda is called on the spot, so the Drawing lives only as long as it takes to return
    // its pixels. The same pattern recurs below for pictures used in one place.
    const std::string area = lib.addImage("LeaderBoard_area", [] {
        Drawing d(560, 354);
        d.roundRect(0, 0, 560, 354, 14, pal::NIGHT, 0.6);
        return d.pixels();
    }());
    const std::string wide = lib.addImage("LeaderBoard_wide", windowkit::wideButton(220, 64, pal::GREEN));
    const std::string wideWarm = lib.addImage("LeaderBoard_wide_warm", windowkit::wideButton(220, 64, pal::WARM));
    const std::string circleFace = lib.addImage("LeaderBoard_circle", windowkit::wideButton(160, 56, pal::VIOLET));

    // The hub: three tiles.
    {
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg")};
        twin(kids, "title", 60, 24, 680, 60, title, 50, pal::GOLD);
        const std::string faces[3] = {lib.addImage("LeaderBoard_tile1", tileFace(220, 400, pal::WARM)),
                                      lib.addImage("LeaderBoard_tile2", tileFace(220, 400, 0x1f6fbf)),
                                      lib.addImage("LeaderBoard_tile3", tileFace(220, 400, pal::GREEN))};
        const std::string pictures[3] = {coinImg, globeImg, ballImg};
        // Tiles are 220 wide and 240 apart: x is 50, 290 and 530, and the last ends at 750, which
        // leaves 50 px on both sides.
        for (int i = 0; i < 3; ++i) {
            std::vector<Value> tile{LM::bitmap(faces[i]), LM::bitmap(pictures[i], 50, 150)};
            // The names top, txt and soon repeat in each tile and are unique only inside their
            // parent, top1 to top3.
            twin(tile, "top", 10, 30, 200, 56, title, 52, pal::CREAM);
            twin(tile, "txt", 10, 88, 200, 40, title, 30, pal::GOLD);
            tile.push_back(sprite("soon", 74, 300, {LM::bitmap(soonImg)}));
            kids.push_back(sprite("top" + std::to_string(i + 1), 50 + i * 240, 120, tile, true));
        }
        kids.push_back(sprite("btnClose", 716, 20, {LM::bitmap(close)}, true));
        lib.addSymbol("LeaderBoard_dialog_LeaderBoard", Value::object({{"children", listOf(std::move(kids))}}));
    }

    // Listed as on, off, disabled, to match the indexes tab reads.
    const std::string tabLooks[3] = {lib.addImage("LeaderBoard_tab_on", tabFace(108, 40, 0)),
                                     lib.addImage("LeaderBoard_tab_off", tabFace(108, 40, 1)),
                                     lib.addImage("LeaderBoard_tab_disabled", tabFace(108, 40, 2))};
    // The players board.
    {
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg")};
        twin(kids, "title", 60, 20, 680, 56, title, 46, pal::GOLD);
        const char* circles[][2] = {
            {"btnLeague", "MY LEAGUE"}, {"btnFriends", "FRIENDS"}, {"btnCountry", "COUNTRY"}, {"btnWorld", "WORLD"}};
        // Buttons stand at y 96, 160, 224 and 288. With a face of 56 the last ends at 344, clear
        // of the prize box that starts at 360.
        for (int i = 0; i < 4; ++i) {
            Value label = LM::text("", circles[i][1], 0, 15, 160, 28, title, 21, pal::CREAM);
            label.set("mouseEnabled", false);
            kids.push_back(sprite(circles[i][0], 26, 96 + i * 64, {LM::bitmap(circleFace), label}, true));
        }
        // The circle's icon: one frame per circle and per league.
        Value icoFrames = Value::array();
        // Registers the picture and appends a frame under the same label, so a label gives both
        // the frame name and the end of the image name and must not repeat.
        auto icoFrame = [&](const char* label, const PixelBuffer& p) {
            const std::string img = lib.addImage(std::string("LeaderBoard_ico_") + label, p);
            icoFrames.push(Value::object({{"label", label}, {"children", Value::array({LM::bitmap(img)})}}));
        };
        // A buffer with nothing drawn on it, in the same 44 px as the other frames, serves as the
        // state without an icon.
        icoFrame("empty", PixelBuffer(44, 44));
        icoFrame("friends", [] {
            Drawing d(44, 44);
            d.circle(15, 14, 8, pal::CREAM);
            d.ellipse(3, 24, 24, 18, pal::CREAM);
            d.circle(30, 16, 7, pal::LILAC);
            d.ellipse(20, 26, 22, 16, pal::LILAC);
            return d.pixels();
        }());
        icoFrame("country", [] {
            Drawing d(44, 44);
            d.rect(6, 4, 4, 38, pal::CREAM);
            d.rect(10, 6, 28, 18, pal::RED);
            return d.pixels();
        }());
        icoFrame("world", globe(44));
        // These labels start with a capital letter, while the cards of the leagues dialog use
        // lower-case names. Code that looks up either has to keep to its own spelling.
        const std::pair<const char*, uint32_t> leagues[] = {{"Bronze", BRONZE},   {"Silver", SILVER},
                                                            {"Gold", pal::GOLD},  {"Ruby", RUBY},
                                                            {"Emerald", EMERALD}, {"Diamond", DIAMOND}};
        for (const auto& [name, colour] : leagues) {
            Drawing d(44, 44);
            // A larger, darker star under the coloured one leaves an outline of about 3 px at the
            // points.
            d.star(22, 22, 5, 21, 9, mix(colour, 0x000000, 0.3));
            d.star(22, 22, 5, 18, 8, colour);
            icoFrame(name, d.pixels());
        }
        // Built after the last icoFrame call, when the frame list is complete. The clip is marked
        // stopped, as its frames are states to choose by label and not an animation.
        kids.push_back(Value::object(
            {{"type", "clip"}, {"name", "ico"}, {"stopped", true}, {"x", 214}, {"y", 90}, {"frames", icoFrames}}));
        Value panelTitle = LM::text("panelTitle", "", 266, 96, 300, 40, title, 32, pal::CREAM, "left");
        kids.push_back(panelTitle);
        // The two icons share one position and are both in the tree; which one shows is not
        // decided here.
        kids.push_back(sprite("bingosIco", 600, 92, {LM::bitmap(ballSmall)}));
        kids.push_back(sprite("winningsIco", 600, 92, {LM::bitmap(coinSmall)}));
        kids.push_back(sprite("buttonInfo", 660, 90, {LM::bitmap(info)}, true));
        const char* tabs[][2] = {{"tabDaily", "TODAY"},
                                 {"tabYesterday", "YESTERDAY"},
                                 {"tabWeekly", "THIS WEEK"},
                                 {"tabPastWeek", "LAST WEEK"},
                                 {"tabHallOfFame", "ALL TIME"}};
        // Tabs are 108 wide and 112 apart, from x 212 to 768. The two week tabs, i = 2 and 3, get
        // no stateDisabled child, so code must not count on finding one there.
        for (int i = 0; i < 5; ++i)
            kids.push_back(tab(tabs[i][0], 212 + i * 112, 144, 108, 40, tabLooks, tabs[i][1], title, i != 2 && i != 3));
        twin(kids, "termLabel", 214, 194, 120, 30, body, 20, pal::LILAC, "left");
        std::vector<Value> term;
        // The three groups and their labels are all placed at x 0, so this tree does not settle
        // their spacing along the line.
        for (const char* group : {"days", "hours", "mins"}) {
            std::vector<Value> digits;
            // The left digit is num1, the tens, and the right one num0, the units: for 07, num1
            // holds 0 and num0 holds 7.
            for (int k = 0; k < 2; ++k) {
                digits.push_back(box("", k * 20, 0, 18, 28, pal::NIGHT, 0.8));
                digits.push_back(LM::text(k == 0 ? "num1" : "num0", "0", k * 20, 0, 18, 28, title, 24, pal::GOLD));
            }
            term.push_back(sprite(group, 0, 0, digits));
            term.push_back(LM::text(std::string(group) + "Label", "", 0, 4, 60, 24, body, 16, pal::CREAM, "left"));
        }
        kids.push_back(sprite("term", 330, 194, term));
        // The prize box.
        {
            std::vector<Value> prize{box("", 0, 0, 170, 190, pal::NIGHT, 0.6),
                                     LM::text("", "PRIZES", 0, 6, 170, 30, title, 26, pal::GOLD)};
            // Lines are 46 px apart, at y 42, 88 and 134. The texts are named place0 to place2,
            // counted from 0, unlike the medals in a row, which count from 1.
            for (int i = 0; i < 3; ++i) {
                prize.push_back(LM::bitmap(medals[i], 8, 42 + i * 46));
                prize.push_back(
                    LM::text("place" + std::to_string(i), "", 52, 50 + i * 46, 80, 26, body, 18, pal::CREAM, "left"));
            }
            // One frame per currency. The frame labelled credits shows the stack of coins, while
            // the one labelled coins shows a single disc with a C.
            Value currencyFrames = Value::array();
            const std::string creditImg = lib.addImage("LeaderBoard_currency_credits", coins(30));
            const std::string coinImgSmall = lib.addImage("LeaderBoard_currency_coins", [] {
                Drawing d(30, 30);
                d.circle(15, 15, 14, pal::GOLD_DARK);
                d.circle(15, 15, 11, pal::GOLD);
                d.text("C", 0, 4, 30, 22, 16, pal::GOLD_DARK);
                return d.pixels();
            }());
            currencyFrames.push(
                Value::object({{"label", "credits"}, {"children", Value::array({LM::bitmap(creditImg)})}}));
            currencyFrames.push(
                Value::object({{"label", "coins"}, {"children", Value::array({LM::bitmap(coinImgSmall)})}}));
            prize.push_back(Value::object({{"type", "clip"},
                                           {"name", "currency"},
                                           {"stopped", true},
                                           {"x", 134},
                                           {"y", 96},
                                           {"frames", currencyFrames}}));
            kids.push_back(sprite("prizeBonus", 20, 360, prize));
        }
        kids.push_back(LM::bitmap(area, 208, 230));
        // An unseen area 2 px inside the dark picture on all sides: 556 by 350 within 560 by 354.
        // It comes after that picture so that it lies above it.
        kids.push_back(box("containerUserPlace", 210, 232, 556, 350, 0x000000, 0));
        kids.push_back(sprite("btnBack", 24, 20, {LM::bitmap(back)}, true));
        kids.push_back(sprite("btnClose", 716, 20, {LM::bitmap(close)}, true));
        lib.addSymbol("LeaderBoard_dialog_TopBingos", Value::object({{"children", listOf(std::move(kids))}}));

        const std::string face = lib.addImage("LeaderBoard_row", rowFace(540, 66, false));
        const std::string faceSelected = lib.addImage("LeaderBoard_row_selected", rowFace(540, 66, true));
        // Both faces are in the row at the same place, the selected one on top, so a plain row
        // needs bgSelected hidden.
        std::vector<Value> row{LM::bitmap(face, 0, 2, "bg"), LM::bitmap(faceSelected, 0, 2, "bgSelected")};
        placeParts(row, medals, up, down, 70, body, true);
        // Centred in the 70 px layout: (70 - 56) / 2 = 7. The flag below follows the same rule
        // with (70 - 24) / 2 = 23.
        row.push_back(photoHolder("photoHolder", 94, 7, 56));
        row.push_back(sprite("countryFlagHolder", 160, 23, {box("", 0, 0, 36, 24, 0x000000, 0.25)}));
        row.push_back(LM::text("fullnameHolder", "", 204, 20, 210, 30, body, 20, pal::CREAM, "left"));
        row.push_back(LM::text("scores", "", 410, 20, 120, 30, title, 26, pal::GOLD, "right"));
        // A row symbol is a whole sprite with an empty name at 0, 0, whereas a dialog symbol is an
        // object that holds only children.
        lib.addSymbol("LeaderBoard_cl_userTopPlace", sprite("", 0, 0, row));
    }

    // The nations board.
    {
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg")};
        kids.push_back(LM::text("", "TOP NATIONS", 100, 20, 600, 56, title, 46, pal::GOLD));
        const std::string listBg = lib.addImage("LeaderBoard_nations_area", [] {
            Drawing d(372, 372);
            d.roundRect(0, 0, 372, 372, 14, pal::NIGHT, 0.6);
            return d.pixels();
        }());
        // One picture serves both columns. Each container below it is inset by 6 px at the sides
        // and 4 px at the top and bottom.
        kids.push_back(LM::bitmap(listBg, 18, 132));
        kids.push_back(LM::bitmap(listBg, 406, 132));
        kids.push_back(box("containerCountry", 24, 136, 360, 364, 0x000000, 0));
        kids.push_back(box("containerUsers", 412, 136, 360, 364, 0x000000, 0));
        kids.push_back(LM::text("txtTopPlayers", "", 412, 92, 360, 34, title, 28, pal::CREAM, "left"));
        kids.push_back(sprite("buttonInfo", 330, 84, {LM::bitmap(info)}, true));
        const std::string face = lib.addImage("LeaderBoard_nation_row", rowFace(356, 50, false));
        const std::string own = lib.addImage("LeaderBoard_nation_row_own", rowFace(356, 50, true));
        // Returns a fresh set of parts on each call. The fixed row of the own country and the list
        // row symbol both come from here, so they share child names and can be filled the same
        // way; only the background differs.
        auto countryParts = [&](const std::string& bg) {
            std::vector<Value> row{LM::bitmap(bg, 0, 1, "bg")};
            placeParts(row, medals, up, down, 52, body, true);
            row.push_back(sprite("countryFlagHolder", 92, 12, {box("", 0, 0, 42, 28, 0x000000, 0.25)}));
            row.push_back(LM::text("countryHolder", "", 142, 15, 104, 24, body, 15, pal::CREAM, "left"));
            row.push_back(LM::text("scores", "", 236, 14, 114, 26, title, 19, pal::GOLD, "right"));
            return row;
        };
        // The same idea for players. Passing change as false drops the movement parts for the own
        // place, and this row has no scores field in either form.
        auto playerParts = [&](const std::string& bg, bool change) {
            std::vector<Value> row{LM::bitmap(bg, 0, 1, "bg")};
            placeParts(row, medals, up, down, 52, body, change);
            row.push_back(photoHolder("photoHolder", 92, 5, 42));
            row.push_back(sprite("countryFlagHolder", 142, 16, {box("", 0, 0, 30, 20, 0x000000, 0.25)}));
            row.push_back(LM::text("fullnameHolder", "", 180, 14, 170, 26, body, 18, pal::CREAM, "left"));
            return row;
        };
        // The fixed rows start at y 520, below the lists that end at 504. The country row is a
        // button, the player row is not.
        kids.push_back(sprite("curCountryTopNations", 24, 520, countryParts(own), true));
        kids.push_back(sprite("curUserPlaceTopNations", 412, 520, playerParts(own, false)));
        // On this board the button named btnBack wears the close picture and stands in the corner
        // where the other dialogs have their close button.
        kids.push_back(sprite("btnBack", 716, 20, {LM::bitmap(close)}, true));
        lib.addSymbol("LeaderBoard_dialog_TopNations", Value::object({{"children", listOf(std::move(kids))}}));
        lib.addSymbol("LeaderBoard_cl_countryPlace", sprite("", 0, 0, countryParts(face)));
        lib.addSymbol("LeaderBoard_cl_userPlaceTopNations", sprite("", 0, 0, playerParts(face, true)));
    }

    // The info dialogs.
    auto infoDialog = [&](const std::string& name, const std::string& heading, const std::string& text) {
        // Heading and text are fixed here and carry no names, so btnClose and bg are the only
        // children to look up by name. The name argument becomes the end of the symbol name.
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg"),
                                LM::text("", heading, 60, 40, 680, 60, title, 48, pal::GOLD),
                                wrapped(LM::text("", text, 100, 150, 600, 300, body, 26, pal::CREAM)),
                                sprite("btnClose", 716, 20, {LM::bitmap(close)}, true)};
        lib.addSymbol("LeaderBoard_dialog_" + name, Value::object({{"children", listOf(std::move(kids))}}));
    };
    infoDialog("FriendsInfoDialog", "FRIENDS",
               "See how you rank among your friends who play. Beat them this week to climb the board.");
    infoDialog("CountryInfoDialog", "COUNTRY", "Players of your country, ranked by the period you pick.");
    infoDialog("WorldInfoDialog", "WORLD", "Every player of the game on one board. Who wins the most?");
    infoDialog("NationsInfoDialog", "NATIONS",
               "Every credit you win counts for your country. Help your nation to the top!");
    {
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg"),
                                LM::text("", "LEAGUES", 60, 24, 680, 56, title, 46, pal::GOLD)};
        // These tabs are built with disabledLook false, so the third entry is only there to fill
        // the array.
        const std::string looks[3] = {lib.addImage("LeaderBoard_itab_on", tabFace(150, 44, 0)),
                                      lib.addImage("LeaderBoard_itab_off", tabFace(150, 44, 1)), ""};
        const char* tabs[][2] = {
            {"tabOverview", "OVERVIEW"}, {"tabInfo", "INFO"}, {"tabRules", "RULES"}, {"tabResults", "RESULTS"}};
        // Tabs are 150 wide and 162 apart, from x 80 to 716.
        for (int i = 0; i < 4; ++i)
            kids.push_back(tab(tabs[i][0], 80 + i * 162, 92, 150, 44, looks, tabs[i][1], title, false));
        const std::pair<const char*, uint32_t> leagues[] = {{"bronze", BRONZE},   {"silver", SILVER},
                                                            {"gold", pal::GOLD},  {"ruby", RUBY},
                                                            {"emerald", EMERALD}, {"diamond", DIAMOND}};
        std::vector<Value> overview;
        int i = 0;
        // Lays the six cards out in rows of three, with i / 3 as a whole-number division. For
        // emerald, i is 4, which gives column 1 and row 1, so x 216 and y 176; cards of 200 by 160
        // then stand 16 px apart.
        for (const auto& [name, colour] : leagues) {
            Drawing d(200, 160);
            d.roundRect(0, 0, 200, 160, 14, pal::NIGHT, 0.6);
            d.star(100, 50, 5, 38, 16, mix(colour, 0x000000, 0.3));
            d.star(100, 50, 5, 33, 14, colour);
            const std::string img = lib.addImage(std::string("LeaderBoard_league_") + name, d.pixels());
            overview.push_back(sprite(name, (i % 3) * 216, (i / 3) * 176,
                                      {LM::bitmap(img), LM::text("level", "", 0, 96, 200, 26, body, 20, pal::CREAM),
                                       LM::text("prize", "", 0, 124, 200, 26, body, 18, pal::GOLD)}));
            ++i;
        }
        kids.push_back(sprite("overviewContent", 76, 170, overview));
        // Appends to kids through the reference, so the pages come after the overview. All four
        // contents overlap in the same area and none is hidden here, so switching tabs means
        // showing one and hiding the others.
        auto page = [&](const std::string& name, const std::string& text) {
            kids.push_back(sprite(name, 100, 180, {wrapped(LM::text("", text, 0, 0, 600, 320, body, 26, pal::CREAM))}));
        };
        page("infoContent", "Your league follows your level. Play the week in your league to win its prize.");
        page("rulesContent", "Bingos and winnings of the week count. The board closes on Saturday at midnight UTC.");
        page("resultsContent", "The first three of each league get their prize when the week ends.");
        kids.push_back(sprite("btnClose", 716, 20, {LM::bitmap(close)}, true));
        lib.addSymbol("LeaderBoard_dialog_LeaguesInfoDialog", Value::object({{"children", listOf(std::move(kids))}}));
    }

    // The flag confirmation.
    {
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg")};
        twin(kids, "title", 60, 36, 680, 60, title, 50, pal::GOLD);
        // A label and its shadow made by hand, because twin offers no wrapping. The names, the 2
        // px offset and the order, shadow first, follow the same scheme.
        Value content = wrapped(LM::text("txtContent", "", 100, 120, 600, 90, body, 26, pal::CREAM));
        Value contentShadow = wrapped(LM::text("txtContentColor", "", 100, 122, 600, 90, body, 26, SHADOW));
        kids.push_back(contentShadow);
        kids.push_back(content);
        const std::string flagBg = lib.addImage("LeaderBoard_flag_bg", [] {
            Drawing d(184, 128);
            d.roundRect(0, 0, 184, 128, 14, pal::GOLD);
            d.roundRect(4, 4, 176, 120, 12, pal::NIGHT);
            return d.pixels();
        }());
        // The holder of 160 by 100 is centred on the 184 by 128 card, with 12 px left at the sides
        // and 14 px above and below.
        kids.push_back(
            sprite("flag", 308, 226,
                   {LM::bitmap(flagBg), sprite("countryFlagHolder", 12, 14, {box("", 0, 0, 160, 100, 0, 0)})}));
        kids.push_back(sprite("btnYes", 150, 400, {LM::bitmap(wide)}, true));
        // The caption is a neighbour of btnYes and not its child, so it is looked up on the dialog
        // and does not move or hide with the button. The setup caption below is arranged alike.
        twin(kids, "txtYes", 150, 414, 220, 37, title, 30, pal::CREAM);
        kids.push_back(sprite("btnSetupFlag", 430, 400, {LM::bitmap(wideWarm)}, true));
        Value setup = wrapped(LM::text("txtSetupFlag", "", 430, 419, 220, 37, title, 26, pal::CREAM));
        Value setupShadow = wrapped(LM::text("txtSetupFlagColor", "", 430, 421, 220, 37, title, 26, SHADOW));
        kids.push_back(setupShadow);
        kids.push_back(setup);
        // Named btnClosed in this dialog and in the congratulation dialog, but btnClose in the
        // others that have one.
        kids.push_back(sprite("btnClosed", 716, 20, {LM::bitmap(close)}, true));
        lib.addSymbol("LeaderBoard_dialog_SetupFlagConfirmDialog",
                      Value::object({{"children", listOf(std::move(kids))}}));
    }

    // The congratulation dialog: five state panels over one frame.
    {
        // Each of the five panels is a sprite at 0, 0, so positions inside it are also positions
        // in the dialog. The panels overlap, and names such as txtTookPlace repeat among them, so
        // a field has to be reached through its panel.
        std::vector<Value> kids{LM::bitmap(frame, 0, 0, "bg")};
        const std::string trophy = lib.addImage("LeaderBoard_trophy", [] {
            Drawing d(140, 140);
            d.ellipse(20, 10, 100, 90, pal::GOLD_DARK);
            d.ellipse(24, 12, 92, 82, pal::GOLD);
            d.rect(60, 90, 20, 24, pal::GOLD_DARK);
            d.roundRect(36, 112, 68, 20, 6, pal::GOLD_DARK);
            d.star(70, 52, 5, 26, 11, pal::CREAM);
            return d.pixels();
        }());
        const std::string photoBg = lib.addImage("LeaderBoard_photo_bg", [] {
            Drawing d(132, 132);
            d.roundRect(0, 0, 132, 132, 14, pal::GOLD);
            d.verticalGradient(4, 4, 124, 124, pal::LILAC, pal::PURPLE, 10);
            return d.pixels();
        }());
        // The country panels call their holder mcFlagHolder, while the small flag of the user
        // panel is named countryFlagHolder.
        auto flagHolder = [&](double x, double y) {
            return sprite("mcFlagHolder", x, y, {box("", 0, 0, 150, 100, 0x000000, 0.25)});
        };
        {
            // The holder of 112 px lies 10 px inside the 132 px photo frame, and the flag is
            // placed after it so that it overlaps the lower right corner of the photo.
            std::vector<Value> p{LM::bitmap(trophy, 330, 70), LM::bitmap(photoBg, 130, 80),
                                 photoHolder("photoHolder", 140, 90, 112),
                                 sprite("countryFlagHolder", 224, 180, {box("", 0, 0, 36, 24, 0x000000, 0.25)})};
            twin(p, "txtTookPlace", 60, 230, 680, 80, title, 34, pal::GOLD);
            twin(p, "winAmount", 490, 116, 290, 40, title, 28, pal::CREAM, "left");
            twin(p, "userName", 100, 320, 600, 40, body, 26, pal::CREAM);
            Value panel = sprite("user", 0, 0, p);
            kids.push_back(panel);
        }
        {
            std::vector<Value> p{LM::bitmap(trophy, 120, 70), flagHolder(330, 90)};
            twin(p, "txtTookPlace", 60, 230, 680, 80, title, 34, pal::GOLD);
            // A single text here, without the Color copy that the user panel has under the same
            // name.
            p.push_back(LM::text("winAmount", "", 500, 116, 280, 40, title, 28, pal::CREAM, "left"));
            twin(p, "countryName", 100, 320, 600, 40, body, 28, pal::CREAM);
            kids.push_back(sprite("country", 0, 0, p));
        }
        {
            std::vector<Value> p{LM::bitmap(photoBg, 200, 80), photoHolder("photoHolder", 210, 90, 112),
                                 LM::bitmap(up, 400, 120)};
            twin(p, "txtTookPlace", 60, 230, 680, 80, title, 34, pal::GOLD);
            p.push_back(LM::text("upTo", "", 430, 104, 160, 60, title, 54, pal::GREEN, "left"));
            kids.push_back(sprite("userMoveUp", 0, 0, p));
        }
        {
            std::vector<Value> p{flagHolder(200, 90), LM::bitmap(up, 400, 120)};
            twin(p, "txtTookPlace", 60, 230, 680, 80, title, 34, pal::GOLD);
            p.push_back(LM::text("upTo", "", 430, 104, 160, 60, title, 54, pal::GREEN, "left"));
            kids.push_back(sprite("countryMoveUp", 0, 0, p));
        }
        {
            // The two photo frames have their middles at x 196 and 604, each 204 px from the
            // centre of the panel. The photos themselves are not children of this panel.
            std::vector<Value> p{LM::bitmap(photoBg, 130, 80), LM::bitmap(photoBg, 538, 80),
                                 LM::text("", "VS", 330, 120, 140, 60, title, 54, pal::GOLD)};
            twin(p, "txtYouBeat", 60, 230, 680, 60, title, 34, pal::GOLD);
            p.push_back(LM::text("userPlace", "", 100, 300, 200, 34, title, 30, pal::CREAM));
            p.push_back(LM::text("friendPlace", "", 500, 300, 200, 34, title, 30, pal::CREAM));
            p.push_back(LM::text("txtUserWinAmount", "", 100, 336, 200, 30, body, 22, pal::GOLD));
            p.push_back(LM::text("txtFriendWinAmount", "", 500, 336, 200, 30, body, 22, pal::GOLD));
            kids.push_back(sprite("battle", 0, 0, p));
        }
        // Empty until a battle binds its players.
        kids.push_back(sprite("userPhoto", 140, 90, {sprite("photoHolder", 0, 0, {box("", 0, 0, 112, 112, 0, 0)})}));
        // Both photo sprites belong to the dialog itself and come after the battle panel, so they
        // lie over its frames, 10 px inside them. Hiding the panel alone does not hide them.
        kids.push_back(sprite("friendPhoto", 548, 90, {sprite("photoHolder", 0, 0, {box("", 0, 0, 112, 112, 0, 0)})}));
        const std::string boxImg = lib.addImage("LeaderBoard_check", [] {
            Drawing d(34, 34);
            d.roundRect(0, 0, 34, 34, 6, pal::GOLD);
            d.roundRect(3, 3, 28, 28, 5, pal::NIGHT);
            return d.pixels();
        }());
        const std::string tickImg = lib.addImage("LeaderBoard_tick", [] {
            Drawing d(30, 30);
            // Six corners as x, y pairs; polygon takes the number of points, here 6, not the 12
            // numbers.
            const double t[] = {4, 16, 9, 11, 13, 17, 24, 4, 28, 9, 13, 26};
            d.polygon(t, 6, pal::GREEN);
            return d.pixels();
        }());
        // The tick is a child of the box button, inset by 2 px to centre 30 in 34. Showing or
        // hiding the child named checked changes the state without touching the box.
        std::vector<Value> share{
            sprite("checkbox", 0, 0, {LM::bitmap(boxImg), sprite("checked", 2, 2, {LM::bitmap(tickImg)})}, true)};
        twin(share, "txtShare", 44, 4, 300, 30, body, 22, pal::CREAM, "left");
        kids.push_back(sprite("checkShare", 200, 404, share));
        // Centred on the 800 px frame: 290 + 220 / 2 = 400. Its caption is again a neighbour laid
        // over the button.
        kids.push_back(sprite("btnLeaderBoard", 290, 460, {LM::bitmap(wide)}, true));
        twin(kids, "txtLeaderboard", 290, 477, 220, 32, title, 22, pal::CREAM);
        kids.push_back(sprite("btnClosed", 716, 20, {LM::bitmap(close)}, true));
        lib.addSymbol("LeaderBoard_dialog_CongratulationDialog",
                      Value::object({{"children", listOf(std::move(kids))}}));
    }
}

}  // namespace democontent
