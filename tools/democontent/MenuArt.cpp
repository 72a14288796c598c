/*
 * Draws the pictures of the status-bar menu and the hint bubbles, and builds the display trees
 * that place them. Small helpers make the shared pieces (a button plate, a row strip, a label, a
 * word, a sprite node), and the two public functions put them together into symbols. Each picture
 * goes into the library first, and the name it returns is used in the bitmap node. Children are
 * listed back to front, so captions come after the plates they lie on. Most captions are empty
 * fields with a fixed name, so names and places must stay in step with the code that fills them.
 */
#include "democontent/MenuArt.h"

#include <utility>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "rt/core/Value.h"

namespace democontent {

namespace {
namespace pal = palette;
using rt::PixelBuffer;
using rt::Value;

// A row's height is 80 and the list's pitch is 85, so 5 stay free between one row and the next.
// The width also sets the two sound halves below.
constexpr int ROW_W = 560, ROW_H = 80;
// The row's button, in row units: the menu acts on taps between 212 and 368
// of its list, and the rows stand 8 to the right.
constexpr int PILL_X = 208, PILL_W = 148, PILL_Y = 14, PILL_H = 52;

// Builds a container node. The children are taken by value and moved out, so a caller can pass a
// braced list or a vector it has finished with. "buttonMode" is written only when true and is
// otherwise absent from the node.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// Three nested shapes, each inset further with its radius cut by the same amount, so the rims keep
// an even width around the ends. For 148 x 52 the radii are 26, 23 and 20. Both sides must be well
// over 12, or the inner face has no area left.
PixelBuffer pill(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 2.0, pal::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, h / 2.0 - 3, pal::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, mix(colour, 0xffffff, 0.25), colour, h / 2.0 - 6);
    return d.pixels();
}

// The row's strip: an icon and the button's plate; the label and the word
// are fields the menu's language fills.
PixelBuffer strip(const PixelBuffer& icon, uint32_t colour, bool withPill = true) {
    Drawing d(ROW_W, ROW_H);
    d.roundRect(0, 0, ROW_W, ROW_H, 18, pal::PURPLE, 0.9);
    d.ring(0, 0, ROW_W, ROW_H, 18, 2, pal::LILAC, 0.8);
    // The icon is fitted to a width of 52 and keeps its proportions. The check for an empty
    // picture must stay in front: it lets a row be drawn without its glyph, and it keeps the width
    // out of the division when there is none.
    if (!icon.empty()) d.image(icon, 16, 14, 52, 52.0 * icon.height() / icon.width());
    // The plate spans 208 to 356 in the row, which is 216 to 364 in the list once the row's own 8
    // is added. That lies inside the tapped range of 212 to 368 with 4 to spare on each side, so
    // moving or widening it would put part of the button out of reach.
    if (withPill) d.image(pill(PILL_W, PILL_H, colour), PILL_X, PILL_Y, PILL_W, PILL_H);
    return d.pixels();
}

// The label beside the icon.
Value label(const std::string& body) {
    // The field runs from 74 to 206 and so ends 2 short of the plate. Its width follows from
    // PILL_X, and a plate moved left narrows the label with it.
    return LibraryMaker::text("txt", "", 74, 26, PILL_X - 76, 30, body, 19, pal::CREAM, "left");
}
// The word on the button.
Value word(const std::string& font) {
    // Placed in row units, not inside a button sprite, so the plate's origin is added by hand. The
    // field starts 26 down the row, level with the label.
    return LibraryMaker::text("btnTxt", "", PILL_X + 4, PILL_Y + 12, PILL_W - 8, 30, font, 21, pal::CREAM);
}

// One half of the sound row: frame 1 on, 2 under the pointer, 3 off, each with its caption field.
Value soundHalf(LibraryMaker& lib, const std::string& name, double x, const PixelBuffer& icon,
                const std::string& body) {
    Value frames = Value::array();
    // The order of the looks is the order of the frames, so reordering this list would change
    // which frame number shows which state.
    for (int look : {1, 2, 3}) {
        // Each half is 276 wide. The left one ends at 276 and the right one starts at 284, which
        // leaves 8 between them and ends at 560, the row's full width.
        Drawing d(ROW_W / 2 - 4, ROW_H);
        const uint32_t face = look == 3 ? 0x3a3246 : look == 2 ? pal::LILAC : pal::VIOLET;
        d.roundRect(0, 0, ROW_W / 2 - 4, ROW_H, 18, face, 0.95);
        d.ring(0, 0, ROW_W / 2 - 4, ROW_H, 18, 2, look == 3 ? 0x6a6276 : pal::GOLD, 0.9);
        if (!icon.empty()) d.image(icon, 14, 14, 52, 52.0 * icon.height() / icon.width(), look == 3 ? 0.4 : 1);
        // The red bar is drawn after the icon and runs from 10 to 70, past both edges of the icon
        // at 14 and 66, so it reads as a strike through it.
        if (look == 3) d.rect(10, 38, 60, 5, pal::RED);
        // The switch's track covers 196 to 256 across and 26 to 54 down. The caption field ends at
        // 194, just before it.
        d.roundRect(196, 26, 60, 28, 14, look == 3 ? 0x5a5266 : pal::GREEN);
        // The knob has a radius of 12 and stays 2 inside the track at either end: centred at 242
        // it reaches 254, and at 210 it starts at 198. The frame under the pointer shows it on the
        // right, as the "on" frame does.
        d.circle(look == 3 ? 210 : 242, 40, 12, pal::CREAM);
        const std::string img = lib.addImage("Popup_menu_" + name + "_" + std::to_string(look), d.pixels());
        Value children =
            Value::array({LibraryMaker::bitmap(img), LibraryMaker::text("txt", "", 72, 22, 122, 36, body, 22,
                                                                        look == 3 ? 0xb8a8cc : pal::CREAM, "left")});
        Value frame = Value::object({{"children", children}});
        frame.set("label", look == 1 ? "on" : look == 2 ? "over" : "off");
        frames.push(frame);
    }
    // The clip is marked as stopped, so its three frames are states to be chosen and not an
    // animation to be played.
    return Value::object({{"type", "clip"}, {"name", name}, {"stopped", true}, {"x", x}, {"y", 0}, {"frames", frames}});
}
}  // namespace

// Adds the drop-down first and then one symbol for each row. The emoji callback may return an
// empty picture, and the strips are then drawn without an icon.
void menuArt(LibraryMaker& lib, const std::string& title, const std::string& body,
             const std::function<PixelBuffer(const std::string&)>& emoji) {
    // The drop-down: 600 wide, its top above the screen's edge (the menu sits 19 higher).
    {
        Drawing bg(600, 700);
        bg.verticalGradient(0, 0, 600, 700, pal::VIOLET, pal::NIGHT, 0);
        bg.rect(594, 0, 6, 700, pal::GOLD);
        // The line starts at 214, where the 54-high lobby and paytable buttons placed at 160 end,
        // and it stops at 594 to meet the gold edge.
        bg.rect(0, 214, 594, 3, pal::GOLD_DARK);
        const std::string bgImg = lib.addImage("Popup_menu_bg", bg.pixels());
        // Placed at 600 in the symbol, so it darkens the 900 to the right of the panel and does
        // not cover the panel itself.
        Drawing shade(900, 700);
        shade.rect(0, 0, 900, 700, 0x000000, 0.35);
        const std::string shadeImg = lib.addImage("Popup_menu_shade", shade.pixels());
        Drawing ring(116, 116);
        // Discs painted over one another leave a ring. The avatar is 100 wide and set at 8, so
        // both share the centre 58, and its disc of radius 48 sits inside the dark one of 50.
        ring.circle(58, 58, 57, pal::GOLD_DARK);
        ring.circle(58, 58, 54, pal::GOLD);
        ring.circle(58, 58, 50, pal::NIGHT);
        const std::string ringImg = lib.addImage("Popup_menu_avatar_ring", ring.pixels());
        Drawing who(100, 100);
        who.circle(50, 50, 48, 0x6a5a86);
        who.circle(50, 38, 18, pal::CREAM, 0.8);
        who.ellipse(20, 60, 60, 44, pal::CREAM, 0.8);
        const std::string whoImg = lib.addImage("Popup_menu_avatar_stub", who.pixels());
        Drawing track(300, 26);
        track.roundRect(0, 0, 300, 26, 13, pal::NIGHT);
        track.ring(0, 0, 300, 26, 13, 2, pal::GOLD_DARK);
        const std::string trackImg = lib.addImage("Popup_menu_xp_track", track.pixels());
        // 6 smaller than the track each way and placed at 3, 3, which leaves the same border all
        // round. The radius of 10 is the track's 13 less that border.
        Drawing fill(294, 20);
        fill.roundRect(0, 0, 294, 20, 10, pal::GREEN);
        fill.rect(4, 3, 286, 5, 0xffffff, 0.3);
        const std::string fillImg = lib.addImage("Popup_menu_xp_fill", fill.pixels());
        // Set at 290, -15 in the bar, its centre falls at 13, the middle of the 26-high track, and
        // it overlaps the track's last 10. The "level" field has the same left edge and width, so
        // its number is centred on the star.
        Drawing star(56, 56);
        star.star(28, 28, 5, 27, 14, pal::GOLD);
        const std::string starImg = lib.addImage("Popup_menu_level_star", star.pixels());
        Drawing close(52, 52);
        close.circle(26, 26, 25, pal::GOLD_DARK);
        close.circle(26, 26, 22, pal::RED);
        // Twelve corners as x, y pairs around the centre 26, 26, so the count passed to polygon is
        // 12 and not the array's length of 24.
        const double cross1[] = {16, 12, 26, 22, 36, 12, 40, 16, 30, 26, 40, 36,
                                 36, 40, 26, 30, 16, 40, 12, 36, 22, 26, 12, 16};
        close.polygon(cross1, 12, pal::CREAM);
        const std::string closeImg = lib.addImage("Popup_menu_close", close.pixels());
        Drawing wide(262, 54);
        wide.image(pill(262, 54, 0x3f6fb8), 0, 0, 262, 54);
        const std::string wideImg = lib.addImage("Popup_menu_wide", wide.pixels());
        // Set at 10, 232, this area ends at 590 across, clear of the gold edge at 594, and at 700
        // down, the panel's bottom.
        Drawing area(580, 468);
        area.roundRect(0, 0, 580, 468, 16, pal::NIGHT, 0.45);
        const std::string areaImg = lib.addImage("Popup_menu_area", area.pixels());
        // Fully transparent, so it adds nothing to see. What matters is its height of 85, the
        // distance from one row to the next.
        Drawing pitch(4, 85);
        pitch.rect(0, 0, 4, 85, 0x000000, 0);
        const std::string pitchImg = lib.addImage("Popup_menu_pitch", pitch.pixels());
        // The wide buttons and their captions are siblings, so a caption does not follow when its
        // button is moved: "btnLobby" and "lobbyTxt" have to be shifted together.
        lib.addSymbol(
            "Popup_dialog_MenuStatusBarDialogTouch169",
            Value::object(
                {{"children",
                  Value::array(
                      {sprite("modalSprite", 600, 0, {LibraryMaker::bitmap(shadeImg)}),
                       LibraryMaker::bitmap(bgImg, 0, 0, "bg"),
                       sprite(
                           "profile", 20, 40,
                           {sprite("btnProfile", 0, 0, {LibraryMaker::bitmap(ringImg)}, true),
                            sprite("statusBarUserAvatar", 8, 8, {LibraryMaker::bitmap(whoImg)}),
                            LibraryMaker::text("txtView", "", 134, 2, 240, 30, body, 22, pal::GOLD, "left"),
                            LibraryMaker::text("txtProfile", "", 134, 30, 380, 44, title, 38, pal::CREAM, "left"),
                            sprite("progressBar", 134, 80,
                                   {LibraryMaker::bitmap(trackImg), LibraryMaker::bitmap(fillImg, 3, 3, "progressXP"),
                                    LibraryMaker::bitmap(starImg, 290, -15),
                                    LibraryMaker::text("level", "", 290, -1, 56, 28, title, 24, pal::NIGHT)})}),
                       sprite("btnResume", 528, 28, {LibraryMaker::bitmap(closeImg)}, true),
                       sprite("btnLobby", 20, 160, {LibraryMaker::bitmap(wideImg)}, true),
                       LibraryMaker::text("lobbyTxt", "", 20, 168, 262, 38, title, 32, pal::CREAM),
                       sprite("paytableBtn", 310, 160, {LibraryMaker::bitmap(wideImg)}, true),
                       LibraryMaker::text("paytableTxt", "", 310, 168, 262, 38, title, 32, pal::CREAM),
                       sprite("mcContainer", 10, 232, {LibraryMaker::bitmap(areaImg)}),
                       LibraryMaker::bitmap(pitchImg, 0, 0, "stretcher")})}}));
    }

    // The listed rows and the ones the menu never lists; the menu's language
    // fills "txt" and "btnTxt" (the social and download captions come from the menu).
    struct Row {
        const char* name;
        const char* emoji;
        uint32_t colour;
    };
    // Each name goes into both the image name and the symbol name, "btnSupport" giving
    // "Popup_menu_btnSupportMobile", so renaming a row here renames its symbol.
    const Row rows[] = {{"btnSupport", "\xF0\x9F\x92\xAC", 0x2f9f6f},
                        {"btnFunPage", "\xF0\x9F\x91\xA5", 0xc03f6f},
                        {"btnLanguage", "\xF0\x9F\x8C\x8D", 0x2f9f6f},
                        {"btnFullscreen", "\xE2\x9B\xB6", 0x3f6fb8},
                        {"btnRateUs", "\xE2\xAD\x90", 0xc07a10},
                        {"btnGameCenter", "\xF0\x9F\x8F\x86", 0x2f9f6f},
                        {"btnCrossMenuVelmaran", "\xF0\x9F\x8E\xB0", 0xc07a10},
                        {"btnFacebook", "", 0x3b5998},
                        {"btnVoice", "\xF0\x9F\x97\xA3", 0x7a3fb8},
                        {"btnMusic", "\xF0\x9F\x8E\xB5", 0x7a3fb8},
                        {"btnSound", "\xF0\x9F\x94\x8A", 0x7a3fb8}};
    for (const auto& r : rows) {
        const std::string name = r.name;
        // These three get a strip without a plate and no "btnTxt" field, so their colour is not
        // used. Their images end in "_strip", which keeps them apart from the numbered images of
        // the sound row's halves.
        const bool single = name == "btnVoice" || name == "btnMusic" || name == "btnSound";
        const std::string img = lib.addImage("Popup_menu_" + name + "_strip", strip(emoji(r.emoji), r.colour, !single));
        std::vector<Value> children{LibraryMaker::bitmap(img), label(body)};
        if (!single) children.push_back(word(title));
        // The only row with a counter. The badge starts at 370, 14 past the plate's end at 356,
        // and its height of 40 from 20 down centres it in the row.
        if (name == "btnSupport") {
            Drawing b(40, 40);
            b.circle(20, 20, 19, pal::CREAM);
            b.circle(20, 20, 17, pal::RED);
            const std::string badge = lib.addImage("Popup_menu_badge", b.pixels());
            children.push_back(sprite("mcContainerCounter", 370, 20,
                                      {LibraryMaker::bitmap(badge),
                                       LibraryMaker::text("txtCounter", "", 0, 6, 40, 28, body, 20, pal::CREAM)}));
        }
        // The symbol's root has no name and is itself in button mode, so the whole row, not just
        // its plate, acts as a button.
        lib.addSymbol("Popup_menu_" + name + "Mobile", sprite("", 0, 0, children, true));
    }
    // The social connection: the caption on the button comes from the menu.
    {
        Drawing f(52, 52);
        f.circle(26, 26, 25, 0x3b5998);
        // The letter is drawn into the icon with the body font and so stays the same in every
        // language, unlike the fields.
        f.text("f", 0, 2, 52, 48, 40, pal::CREAM, true, "center", 0, body.c_str());
        const std::string img = lib.addImage("Popup_menu_btnFacebookConnect_strip", strip(f.pixels(), 0x3b5998));
        lib.addSymbol("Popup_menu_btnFacebookConnectMobile",
                      sprite("", 0, 0, {LibraryMaker::bitmap(img), label(body), word(title)}, true));
    }
    // The phone download: its inner button takes the caption.
    {
        // The colour is passed as 0 because it is not read without a plate. Here the plate is a
        // picture of its own inside "btnChange", at the place where a strip would have painted it,
        // and the word follows it in the list so that it lies on top.
        const std::string img = lib.addImage("Popup_menu_btnMobile_strip", strip(emoji("\xF0\x9F\x93\xB1"), 0, false));
        const std::string plate = lib.addImage("Popup_menu_btnMobile_plate", pill(PILL_W, PILL_H, 0x3f6fb8));
        lib.addSymbol("Popup_menu_btnMobileMobile",
                      sprite("", 0, 0,
                             {LibraryMaker::bitmap(img), label(body),
                              sprite("btnChange", PILL_X, PILL_Y, {LibraryMaker::bitmap(plate)}, true), word(title)},
                             true));
    }
    // The sound row: effects on the left half, music on the right.
    lib.addSymbol("Popup_menu_btnSoundsSettingsMobile",
                  sprite("", 0, 0,
                         {soundHalf(lib, "btnSound", 0, emoji("\xF0\x9F\x94\x8A"), body),
                          soundHalf(lib, "btnMusic", ROW_W / 2 + 4, emoji("\xF0\x9F\x8E\xB5"), body)},
                         true));
}

// The dialog symbol holds no children. The bubbles are symbols of their own, and their pointer
// side, size and font size follow from the table below.
void hintArt(LibraryMaker& lib, const std::string& body) {
    lib.addSymbol("StatusBar_dialog_HintDialog", Value::object({{"children", Value::array()}}));
    struct Bubble {
        // The suffix ends both the background's image name and the symbol's name, so it has to be
        // different in each entry.
        const char* suffix;
        int w, h;
        bool up;
    };
    const Bubble bubbles[] = {
        {"", 240, 64, false}, {"_small", 170, 50, false}, {"Up", 240, 64, true}, {"Up_small", 170, 50, true}};
    // The pointer's height outside the bubble and also half its width.
    constexpr int POINTER = 14;
    for (const auto& b : bubbles) {
        Drawing bg(b.w, b.h);
        bg.roundRect(0, 0, b.w, b.h, 14, pal::GOLD);
        bg.roundRect(3, 3, b.w - 6, b.h - 6, 11, pal::CREAM);
        const std::string bgImg = lib.addImage(std::string("StatusBar_hint_bg") + b.suffix, bg.pixels());
        // The extra 3 in height is the part that overlaps the bubble. It matches the width of the
        // gold rim, so the pointer joins the rim with no line between them.
        Drawing tip(2 * POINTER, POINTER + 3);
        const double upTip[] = {0, POINTER + 3.0, POINTER, 0, 2.0 * POINTER, POINTER + 3.0};
        const double downTip[] = {0, 0, 2.0 * POINTER, 0, POINTER, POINTER + 3.0};
        // An "Up" bubble stands above its button, so it takes the triangle with the tip at the
        // bottom. The other kinds take the one with the tip at the top.
        tip.polygon(b.up ? downTip : upTip, 3, pal::GOLD);
        const std::string tipImg =
            lib.addImage(std::string("StatusBar_hint_tip") + (b.up ? "_down" : "_up"), tip.pixels());
        // The bubble's body below its pointer, or above it for the "Up" kinds.
        const double bodyY = b.up ? -(b.h + POINTER) : POINTER;
        // For a 64-high "Up" bubble the body runs from -78 to -14 and the pointer from -17 to 0,
        // so they share 3 and the tip touches the origin. Below a button the pointer runs from 0
        // to 17 and the body starts at 14.
        const double tipY = b.up ? -(POINTER + 3.0) : 0;
        // The pointer's bitmap is shifted left by half its width, so the x of "piptikMC" is the
        // tip itself and can be set straight to the place it should point at. The text keeps 8
        // free on both sides.
        lib.addSymbol(std::string("StatusBar_cl_hintStatusBar") + b.suffix,
                      sprite("", 0, 0,
                             {LibraryMaker::bitmap(bgImg, 0, bodyY, "bg"),
                              sprite("piptikMC", b.w / 2.0, tipY, {LibraryMaker::bitmap(tipImg, -POINTER, 0)}),
                              LibraryMaker::text("txtHintStatusBar", "", 8, bodyY + 12, b.w - 16, 34, body,
                                                 b.w > 200 ? 24 : 20, pal::NIGHT)}));
    }
}

}  // namespace democontent
