/*
 * Builds the symbols of a game room's panels as trees of plain values: small helpers make the
 * sprite, clip and area nodes, and others paint the pictures. The main function registers the
 * pictures and nests the names it gets back into the symbols, so pictures come before their users.
 * The ball icon and the photo frame are registered once and serve several symbols. Local lambdas
 * make the variants of a symbol that differ in name, colour or one extra child.
 */
#include "democontent/GamePanelsArt.h"

#include <string>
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

// Takes the vector by value so that each node can be moved, not copied, into the array. The order
// is kept, and it is the drawing order of the children.
Value list(std::vector<Value> items) {
    Value out = Value::array();
    for (auto& c : items) out.push(std::move(c));
    return out;
}

// The "buttonMode" key is written only for buttons; other sprites lack it altogether.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    v.set("children", list(std::move(children)));
    return v;
}

// A clip of labelled frames; `playing` clips run their frames, the others start stopped.
Value clip(const std::string& name, double x, double y, std::vector<std::pair<std::string, Value>> frames,
           bool playing = false) {
    // Each pair is a label and that frame's array of children. An empty label writes no "label"
    // key, so such a frame can be reached by number only.
    Value out = Value::array();
    for (auto& f : frames) {
        Value frame = Value::object({{"children", f.second}});
        if (!f.first.empty()) frame.set("label", f.first);
        out.push(frame);
    }
    Value v = Value::object({{"type", "clip"}, {"name", name}, {"x", x}, {"y", y}, {"frames", out}});
    if (!playing) v.set("stopped", true);
    return v;
}

// A transparent area of a size (list areas and holders the code measures).
Value area(const std::string& name, double x, double y, double w, double h) {
    // The rectangle is filled with alpha 0, which gives the sprite a width and height without
    // showing anything. Each inner list is one drawing command: its name, then its arguments.
    return Value::object(
        {{"type", "sprite"},
         {"name", name},
         {"x", x},
         {"y", y},
         {"graphics", list({list({"beginFill", 0xffffff, 0.0}), list({"drawRect", 0, 0, w, h}), list({"endFill"})})},
         {"children", Value::array()}});
}

PixelBuffer card() {
    Drawing d(34, 34);
    d.roundRect(2, 2, 30, 30, 6, pal::CREAM);
    // Squares of 5 at a step of 8 start at 7, 15 and 23. An even sum of row and column gives the
    // warm colour, so the corners and the centre are warm and the other four are lilac.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) d.rect(7 + c * 8, 7 + r * 8, 5, 5, (r + c) % 2 ? pal::LILAC : pal::WARM);
    return d.pixels();
}

PixelBuffer person(uint32_t colour) {
    Drawing d(34, 34);
    // The body ellipse starts at 20 and is 20 high, so the 34 high canvas cuts it off flat as
    // shoulders.
    d.circle(17, 11, 8, colour);
    d.ellipse(4, 20, 26, 20, colour);
    return d.pixels();
}

PixelBuffer ball(uint32_t colour) {
    Drawing d(34, 34);
    d.circle(17, 17, 16, colour);
    d.circle(17, 17, 9, pal::CREAM);
    return d.pixels();
}

// Both states have the same size and rim and differ in the gradient alone, so the button does not
// shift when its frame changes.
PixelBuffer patternsFace(bool lit) {
    Drawing d(150, 56);
    d.roundRect(0, 0, 150, 56, 18, pal::GOLD_DARK);
    d.verticalGradient(3, 3, 144, 50, lit ? 0xffd46b : 0x5fd99a, lit ? pal::WARM : pal::GREEN, 16);
    return d.pixels();
}

// The shape is the same for every alpha, so frames made from it differ only in strength.
PixelBuffer sparkle(double alpha) {
    Drawing d(24, 24);
    d.star(12, 12, 4, 11, 3, pal::CREAM, alpha);
    return d.pixels();
}

// The night plate shows as a rim 1 wide around the coloured one.
PixelBuffer entryFace(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 10, pal::NIGHT);
    d.roundRect(1, 1, w - 2, h - 2, 9, colour);
    return d.pixels();
}

PixelBuffer photoFrame(int size) {
    Drawing d(size, size);
    d.roundRect(0, 0, size, size, 5, pal::CREAM);
    d.roundRect(2, 2, size - 4, size - 4, 4, pal::LILAC);
    // Head and shoulders in fractions of the size. At 30 the shoulders go from 18 to 33, so the
    // bottom edge cuts them.
    d.circle(size / 2.0, size * 0.38, size * 0.18, pal::CREAM);
    d.ellipse(size * 0.2, size * 0.6, size * 0.6, size * 0.5, pal::CREAM);
    return d.pixels();
}

PixelBuffer crown(uint32_t colour) {
    Drawing d(30, 22);
    // Seven points as x, y pairs: bottom left, three peaks at y 6, 1 and 6 with dips to 13 between
    // them, then bottom right.
    const double shape[] = {1, 21, 1, 6, 8, 13, 15, 1, 22, 13, 29, 6, 29, 21};
    d.polygon(shape, 7, colour);
    d.circle(15, 16, 3, pal::RED);
    return d.pixels();
}

PixelBuffer badge(int size, uint32_t colour) {
    Drawing d(size, size);
    // The full disc in dark gold stays visible as a ring 2 wide around the inner disc.
    d.circle(size / 2.0, size / 2.0, size / 2.0, pal::GOLD_DARK);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 2, colour);
    return d.pixels();
}

PixelBuffer previewButton(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 14, pal::GOLD_DARK);
    d.verticalGradient(3, 3, w - 6, h - 6, colour, pal::PURPLE, 12);
    return d.pixels();
}

}  // namespace

void gamePanelsArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    // The counter strip along the bottom of the room.
    const std::string strip = lib.addImage("GamePanels_strip", windowkit::slimFrame(620, 70, pal::VIOLET, pal::PURPLE));
    const std::string cardIcon = lib.addImage("GamePanels_card", card());
    const std::string playerIcon = lib.addImage("GamePanels_player", person(pal::CREAM));
    const std::string ballIcon = lib.addImage("GamePanels_ball", ball(pal::RED));
    // The counters start empty and are to be filled by name. "bingosLeft" names both the clip and
    // the text in its one frame, so the text has to be looked up inside the clip. The 150 x 56
    // area has the size of the patterns button's face.
    lib.addSymbol(
        "GamePanels_dialog_CounterPanel",
        Value::object(
            {{"children",
              list({sprite("counterPanelMC", 20, 556,
                           {LM::bitmap(strip, 0, 0, "bg"), LM::bitmap(playerIcon, 14, 18),
                            LM::text("playersCounter", "", 50, 18, 70, 34, title, 28, pal::CREAM, "left"),
                            LM::bitmap(cardIcon, 124, 18),
                            LM::text("cardsCounter", "", 160, 18, 70, 34, title, 28, pal::CREAM, "left"),
                            clip("bingosLeft", 236, 12,
                                 {{"", list({LM::bitmap(ballIcon, 0, 6), LM::text("bingosLeft", "", 38, 6, 200, 36,
                                                                                  title, 24, pal::GOLD, "left")})}}),
                            area("iconPatternsContainer", 484, 12, 150, 56)})})}}));

    const std::string faceNormal = lib.addImage("GamePanels_patterns", patternsFace(false));
    const std::string faceLit = lib.addImage("GamePanels_patterns_lit", patternsFace(true));
    const std::string sparkOn = lib.addImage("GamePanels_spark_on", sparkle(1));
    const std::string sparkOff = lib.addImage("GamePanels_spark_off", sparkle(0.35));
    // Its two frames alternate between the full and the faint picture, as the clip is made
    // playing. Each call builds a new node.
    auto sparkClip = [&] {
        return clip("sparkle", 118, 6, {{"", list({LM::bitmap(sparkOn)})}, {"", list({LM::bitmap(sparkOff)})}}, true);
    };
    // Children of one button frame; only the face picture differs between frames, so the sparkle
    // and the caption keep their places.
    auto face = [&](const std::string& image) {
        return list({sparkClip(), LM::bitmap(image, 0, 0, "face"),
                     LM::text("label", "PATTERNS", 0, 12, 150, 32, title, 24, pal::NIGHT)});
    };
    // Frame 1 normal, 2 pressed, 3 highlighted; the sparkle is its first child on every frame.
    Value button = clip("", 0, 0, {{"", face(faceNormal)}, {"", face(faceLit)}, {"", face(faceLit)}});
    lib.addSymbol("GamePanels_cl_button_paytable", button);

    // Four coins that turn; the animation stops on "frameEnd".
    std::vector<std::string> turns;
    // The coin narrows from full width to 0.2 and widens again, so the loop back to the first
    // frame is smooth. The name uses the size before the push, which numbers the pictures from 0
    // to 3.
    for (double s : {1.0, 0.6, 0.2, 0.6})
        turns.push_back(lib.addImage("GamePanels_coin" + std::to_string(turns.size()), windowkit::turningCoin(s)));
    auto coinClip = [&](int n, double x, double y) {
        std::vector<std::pair<std::string, Value>> frames;
        // With four pictures only index 3 gets the "frameEnd" label; the first three frames have
        // none.
        for (size_t i = 0; i < turns.size(); ++i)
            frames.emplace_back(i + 1 == turns.size() ? "frameEnd" : "", list({LM::bitmap(turns[i])}));
        return clip("coin" + std::to_string(n), x, y, frames, true);
    };
    // The coins stand 46 apart with every second one raised by 10. Both frames of the outer clip
    // hold the same four, so the picture does not change between "start" and "frameEnd"; the
    // movement is that of the inner clips.
    Value coins = list({coinClip(1, 0, 0), coinClip(2, 46, -10), coinClip(3, 92, 0), coinClip(4, 138, -10)});
    lib.addSymbol("GamePanels_cl_anim_bingo", clip("", 0, 0, {{"start", coins}, {"frameEnd", coins}}, true));

    // The winners panel at the right of the room.
    const std::string column =
        lib.addImage("GamePanels_column", windowkit::slimFrame(250, 470, pal::VIOLET, pal::NIGHT));
    const std::string chatBar = lib.addImage("GamePanels_chatBar", entryFace(226, 30, pal::LILAC));
    // The list area is 226 wide at 12, which leaves 12 on either side of the 250 wide column. It
    // ends at 405, just above the chat bar at 410. The entries are drawn 226 wide to fill it.
    lib.addSymbol(
        "GamePanels_dialog_WinnersPanel",
        Value::object(
            {{"children",
              list({sprite(
                  "winnersPanelMC", 596, 70,
                  {LM::bitmap(column, 0, 0, "bg"), LM::text("playerTitle", "", 0, 12, 250, 34, title, 30, pal::GOLD),
                   area("winnersContainer", 12, 52, 226, 353),
                   sprite("buttonDelimiter", 12, 410, {LM::bitmap(chatBar)}),
                   sprite("panelAllowedChat", 12, 430,
                          {LM::text("txt", "Chat from level 5", 0, 4, 226, 24, body, 16, pal::CREAM)})})})}}));

    const std::string photo = lib.addImage("GamePanels_photo", photoFrame(30));
    // Registers one row's face and symbol under the same name. The photo frame is 30 high at 3, so
    // it is centred in the 36 high row. Place and name start empty.
    auto entry = [&](const std::string& symbol, uint32_t colour, uint32_t placeColour) {
        const std::string face = lib.addImage("GamePanels_" + symbol, entryFace(226, 36, colour));
        lib.addSymbol(
            "GamePanels_" + symbol,
            Value::object(
                {{"children",
                  list({LM::bitmap(face, 0, 0, "bg"), LM::text("place", "", 4, 6, 30, 26, title, 22, placeColour),
                        sprite("photoHolder", 38, 3, {LM::bitmap(photo)}),
                        LM::text("nameHolder", "", 76, 8, 146, 24, body, 17, pal::CREAM, "left")})}}));
    };
    // The first three rows have their own metal-like colours with cream numbers; the ordinary row
    // is purple and marks its place in gold.
    entry("cl_WinnerFirst", 0xb8860b, pal::CREAM);
    entry("cl_WinnerSecond", 0x8a8fa0, pal::CREAM);
    entry("cl_WinnerThird", 0x9c5a2a, pal::CREAM);
    entry("cl_WinnerSimple", pal::PURPLE, pal::GOLD);

    lib.addSymbol("GamePanels_cl_WinnerText",
                  Value::object({{"children", list({LM::text("txt", "", 0, 0, 320, 64, title, 54, pal::GOLD)})}}));

    // The callers: three preview buttons at the right edge; the winners button holds the preview.
    const std::string balls = lib.addImage("GamePanels_btnBalls", previewButton(60, 100, pal::WARM));
    const std::string winnersFace = lib.addImage("GamePanels_btnWinners", previewButton(60, 320, pal::LILAC));
    const std::string chat = lib.addImage("GamePanels_btnChat", previewButton(60, 100, pal::GREEN));
    // Both callers get the same tree under two names. The buttons run from 20 to 120, 128 to 448
    // and 456 to 556, so the gaps are 8; a change of one height means moving the buttons below it.
    auto caller = [&](const std::string& symbol) {
        lib.addSymbol(
            symbol,
            Value::object(
                {{"children",
                  list({sprite("ballsHistoryPreview", 0, 20,
                               {LM::bitmap(balls), LM::bitmap(ballIcon, 13, 22),
                                LM::text("label", "BALLS", 0, 62, 60, 26, title, 18, pal::CREAM)},
                               true),
                        sprite("winnersPanelPreview", 0, 128, {LM::bitmap(winnersFace, 0, 0, "bg")}, true),
                        sprite("chatPreview", 0, 456,
                               {LM::bitmap(chat), LM::text("label", "CHAT", 0, 36, 60, 26, title, 18, pal::CREAM)},
                               true)})}}));
    };
    caller("GamePanels_dialog_GamePanelsCaller");
    caller("GamePanels_dialog_GamePanelsCallerTouch169");

    const std::string small = lib.addImage("GamePanels_small", entryFace(56, 74, pal::PURPLE));
    const std::string placeBg = lib.addImage("GamePanels_placeBg", badge(24, pal::WARM));
    const std::string dummy = lib.addImage("GamePanels_dummy", person(pal::LILAC));
    std::vector<std::pair<std::string, Value>> crowns;
    // The arguments are evaluated before the pair is added, so the pictures are numbered 1 to 3 in
    // the order of the colours.
    for (uint32_t c : {0xffc83du, 0xc9ced8u, 0xd08a4au})
        crowns.emplace_back(
            "", list({LM::bitmap(lib.addImage("GamePanels_crown" + std::to_string(crowns.size() + 1), crown(c)))}));
    // The small entry in two forms. The dummy figure comes after the photo holder at almost the
    // same spot, so it covers the holder while visible.
    auto smallEntry = [&](const std::string& symbol, bool top) {
        std::vector<Value> kids = {LM::bitmap(small, 2, 4, "bg"), sprite("photoHolder", 14, 22, {LM::bitmap(photo)}),
                                   LM::bitmap(dummy, 12, 22, "dummy")};
        // The clip starts stopped on the first crown, and its three frames let one symbol serve
        // three colours. It goes in before the place badge, so the badge and the number have a
        // different child index in the two forms; find them by name.
        if (top) kids.push_back(clip("crown", 15, 2, crowns));
        kids.push_back(LM::bitmap(placeBg, 32, 52, "bgPlace"));
        kids.push_back(LM::text("place", "", 32, 54, 24, 22, title, 16, pal::NIGHT));
        lib.addSymbol("GamePanels_" + symbol, Value::object({{"children", list(std::move(kids))}}));
    };
    smallEntry("cl_WinnerFirstSmallTouch169", true);
    smallEntry("cl_WinnerSimpleSmallTouch169", false);
}

}  // namespace democontent
