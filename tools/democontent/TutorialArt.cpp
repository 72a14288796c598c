/*
 * Builds the tutorial's symbols from drawing commands and text nodes, without adding a single
 * bitmap. Commands are gathered into graphics arrays, these into shapes, and the shapes into
 * sprites or labelled clips. The room pictures start from one shared base that is copied for each
 * frame before anything is laid over it. The entry point at the end registers every symbol, with
 * larger variants for the touch names where size matters.
 */
#include "democontent/TutorialArt.h"

#include <string>
#include <utility>
#include <vector>

#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"

namespace democontent {

namespace {
namespace pal = palette;
using rt::Value;
using LM = LibraryMaker;

// A command is an array with its name first and its arguments after it, such as "drawCircle", 30,
// 30, 30.
Value cmd(std::initializer_list<Value> items) {
    Value a = Value::array();
    for (const auto& v : items) a.push(v);
    return a;
}

Value shape(const std::string& name, double x, double y, Value graphics) {
    return Value::object({{"type", "shape"}, {"name", name}, {"x", x}, {"y", y}, {"graphics", graphics}});
}

// Returns a complete graphics array: begin the fill, draw, end the fill. A positive round is used
// for both corner axes, so a 56 x 56 cell with round 10 becomes drawRoundRect 0, 0, 56, 56, 10,
// 10; zero picks the plain drawRect.
Value rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1, double round = 0) {
    Value g = Value::array();
    g.push(cmd({"beginFill", static_cast<double>(rgb), alpha}));
    if (round > 0)
        g.push(cmd({"drawRoundRect", x, y, w, h, round, round}));
    else
        g.push(cmd({"drawRect", x, y, w, h}));
    g.push(cmd({"endFill"}));
    return g;
}

// The position is the centre, so radius 50 at 50, 50 fills the box from 0 to 100.
Value circle(double x, double y, double r, uint32_t rgb, double alpha = 1) {
    Value g = Value::array();
    g.push(cmd({"beginFill", static_cast<double>(rgb), alpha}));
    g.push(cmd({"drawCircle", x, y, r}));
    g.push(cmd({"endFill"}));
    return g;
}

Value sprite(const std::string& name, double x, double y, Value children) {
    return Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
}

// Frames keep the order given, and the clip is marked stopped, so it does not run through them by
// itself.
Value clip(const std::string& name, double x, double y, const std::vector<std::pair<std::string, Value>>& frames) {
    Value list = Value::array();
    for (const auto& f : frames) list.push(Value::object({{"label", f.first}, {"children", f.second}}));
    return Value::object({{"type", "clip"}, {"name", name}, {"x", x}, {"y", y}, {"stopped", true}, {"frames", list}});
}

// Builds a child array in the order given, which callers use to put grounds before what lies on
// them.
Value list(std::initializer_list<Value> items) {
    Value a = Value::array();
    for (const auto& v : items) a.push(v);
    return a;
}

// A button with the four states; its label keeps one instance over them.
Value stateButton(const std::string& name, double x, double y, double w, double h, uint32_t face, Value label) {
    // The "over" colour sets one bit in each channel: 0x40 becomes 0x60, while a channel that
    // already has the bit, such as 0x3f, stays as it is. "down" and "inactive" ignore the face
    // colour.
    const std::pair<const char*, uint32_t> states[] = {
        {"up", face}, {"over", face | 0x202020}, {"down", pal::GOLD_DARK}, {"inactive", 0x777777}};
    std::vector<std::pair<std::string, Value>> frames;
    for (const auto& [state, rgb] : states) {
        Value children = list({shape("face", 0, 0, rect(0, 0, w, h, rgb, 1, 18))});
        // The label's nodes are pushed without deepCopy into every state, which is what keeps them
        // one instance; a copy here would give each state its own text.
        for (size_t i = 0; i < label.size(); ++i) children.push(label.at(i));
        frames.emplace_back(state, children);
    }
    return clip(name, x, y, frames);
}

// The room: a ground, a bingo card of 5 x 5 cells, the ball tray and the chat column.
Value room(double w) {
    // Only the ground follows the width; everything else in the room has fixed positions.
    Value g = rect(0, 0, w, 600, pal::NIGHT);
    Value out = list({shape("ground", 0, 0, g), shape("stage", 280, 60, rect(0, 0, 560, 470, pal::PURPLE, 1, 24))});
    // Cells of 56 pixels step by 62, leaving gaps of 6. Row 2, column 3 is "cell13" at 516, 274.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            out.push(shape("cell" + std::to_string(r * 5 + c), 330 + c * 62, 150 + r * 62,
                           rect(0, 0, 56, 56, pal::CREAM, 1, 10)));
    out.push(shape("tray", 300, 80, rect(0, 0, 520, 54, pal::VIOLET, 1, 27)));
    out.push(shape("chat", 860, 60, rect(0, 0, 200, 470, pal::VIOLET, 0.8, 18)));
    return out;
}

// Makes a clip of three frames over the same room. The small variant differs only by an extra
// shadow in the first frame, apart from the width passed in.
Value picture(const std::string& title, const std::string& body, double width, bool small) {
    const double cx = 270 + 400;  // the lobby's centre inside the picture
    Value playLabel = list({LM::text("txt", "PLAY", 0, 14, 200, 44, title, 34, pal::NIGHT)});
    Value roomFrame = room(width);
    // Each frame needs its own copy, because the pushes below change the array; on a shared one,
    // the dimming and texts of one frame would turn up in the others.
    Value showRoom = roomFrame.deepCopy();
    showRoom.push(shape("dim", 0, 0, rect(0, 0, width, 600, 0x000000, 0.45)));
    // The shadow adds to the dim layer: 0.55 of the light passes the first and 0.3 of that the
    // second, leaving about 0.17 of the room's brightness.
    if (small) showRoom.push(shape("shadow", 0, 0, rect(0, 0, width, 600, 0x000000, 0.7)));
    // The text starts 40 left of its sprite, at x 370, and is 600 wide, so its middle falls on cx,
    // 670.
    showRoom.push(sprite("txtPlayersOnline", cx - 260, 70,
                         list({LM::text("txt", "Welcome to the bingo hall!", -40, 6, 600, 50, title, 30, pal::GOLD)})));
    showRoom.push(Value::object({{"type", "sprite"},
                                 {"name", "icon"},
                                 {"x", cx - 130},
                                 {"y", 170},
                                 {"children", list({shape("hall", 0, 0, rect(0, 0, 260, 130, pal::LILAC, 1, 20)),
                                                    shape("ball", 100, 35, circle(30, 30, 30, pal::GOLD)),
                                                    LM::text("", "BINGO", 0, 92, 260, 34, title, 28, pal::CREAM)})}}));
    showRoom.push(stateButton("btnPlay", cx - 100, 330, 200, 70, pal::GREEN, playLabel));
    showRoom.push(sprite("person", cx + 190, 300,
                         list({shape("", 0, 0, circle(50, 50, 50, pal::WARM)),
                               shape("", 10, 100, rect(0, 0, 80, 120, pal::WARM, 1, 30))})));
    showRoom.push(
        sprite("mcTootorial", cx - 250, 440,
               list({LM::text("txt", "Tap PLAY to join your first round", 0, 0, 500, 36, body, 22, pal::CREAM)})));

    Value clear = roomFrame.deepCopy();
    clear.push(shape("dim", 0, 0, rect(0, 0, width, 600, 0x000000, 0.6)));
    clear.push(LM::text("txtLoading", "Loading...", cx - 200, 270, 400, 50, title, 40, pal::CREAM));

    Value showBall = roomFrame.deepCopy();
    // The ball is 46 pixels across and starts at y 84, leaving 4 pixels above and below it in the
    // 54 pixel tray.
    showBall.push(shape("drawn", 310, 84, circle(23, 23, 23, pal::GOLD)));
    // Written out by hand because clip() gives every frame a label and these have none. The first
    // frame is empty, so the figure appears only once the clip is moved to its second.
    showBall.push(Value::object(
        {{"type", "clip"},
         {"name", "person2"},
         {"x", cx + 190},
         {"y", 300},
         {"stopped", true},
         {"frames",
          list({Value::object({{"children", list({})}}),
                Value::object({{"children", list({shape("", 0, 0, circle(50, 50, 50, pal::WARM)),
                                                  shape("", 10, 100, rect(0, 0, 80, 120, pal::WARM, 1, 30))})}})})}}));
    showBall.push(
        sprite("hint", cx - 262, 466,
               list({shape("", 0, 0, rect(0, 0, 460, 70, pal::VIOLET, 0.95, 20)),
                     LM::text("txt", "Tap the called numbers on your card!", 10, 18, 440, 36, body, 22, pal::CREAM)})));
    return clip("", 0, 0, {{"show_room", showRoom}, {"clear", clear}, {"show_ball", showBall}});
}

// Scale applies to the box, the text positions and the font sizes alike: 1.3 gives a button of 195
// x 91. The corner radius is fixed in stateButton and does not grow with it.
Value skipButton(const std::string& title, const std::string& body, double scale) {
    const double w = 150 * scale, h = 70 * scale;
    Value label = list({LM::text("skipText", "SKIP", 0, 8 * scale, w, 30 * scale, title, 20 * scale, pal::NIGHT),
                        LM::text("indicator", "1 / 7", 0, 38 * scale, w, 24 * scale, body, 18 * scale, pal::NIGHT)});
    Value b = stateButton("", 0, 0, w, h, pal::WARM, label);
    return b;
}

// Two frames hold the same hand, the second 6 pixels lower, so switching between them reads as a
// tap.
Value finger() {
    Value g = circle(20, 20, 18, pal::CREAM);
    return clip("", 0, 0,
                {{"f1", list({shape("", 0, 0, g), shape("", 12, 30, rect(0, 0, 16, 40, pal::CREAM, 1, 8))})},
                 {"f2", list({shape("", 0, 6, g), shape("", 12, 36, rect(0, 0, 16, 40, pal::CREAM, 1, 8))})}});
}

Value arrow() {
    Value g = Value::array();
    g.push(cmd({"beginFill", static_cast<double>(pal::GOLD), 1}));
    g.push(cmd({"moveTo", 0, 0}));
    g.push(cmd({"lineTo", 40, 20}));
    g.push(cmd({"lineTo", 0, 40}));
    // The notch in the tail: the outline turns inward to x 10 before returning to its start, with
    // the tip at 40, 20.
    g.push(cmd({"lineTo", 10, 20}));
    g.push(cmd({"lineTo", 0, 0}));
    g.push(cmd({"endFill"}));
    return sprite("", 0, 0, list({shape("", 0, 0, g)}));
}

}  // namespace

// finger() is called once per name, so each symbol has a tree of its own.
void tutorialArt(LibraryMaker& lib, const std::string& titleFont, const std::string& bodyFont) {
    lib.addSymbol("Tutorial_cl_background", picture(titleFont, bodyFont, 1340, false));
    lib.addSymbol("Tutorial_cl_backgroundTouch169", picture(titleFont, bodyFont, 1400, true));
    lib.addSymbol("Tutorial_cl_buttonSkip", skipButton(titleFont, bodyFont, 1));
    lib.addSymbol("Tutorial_cl_buttonSkipTouch169", skipButton(titleFont, bodyFont, 1.3));
    lib.addSymbol("Tutorial_cl_finger", finger());
    lib.addSymbol("Tutorial_cl_finger_touch169", finger());
    lib.addSymbol("Tutorial_cl_arrow", arrow());
}

}  // namespace democontent
