/*
 * Draws the notice windows and returns a list that pairs each window's name with the symbol it
 * needs. Local painters make the emblems, badges and icons, while frames, button faces and labels
 * come from the window kit. Each block adds its pictures, builds a list of nodes from back to
 * front and hands it to one shared step that stores the symbol and records the window, so the
 * result follows the order of the blocks. Positions are plain numbers chosen to centre things in
 * the frame, and a change to a picture's width needs its x changed too.
 */
#include "democontent/NoticesArt.h"

#include <cmath>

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

// A game's emblem for a cross-promotion: a coloured disc with a mark of its own.
PixelBuffer emblem(int size, uint32_t colour, bool crown) {
    // The rims and the star scale with the size, but the crown's corners are fixed distances from
    // the centre. At 200 the coloured disc has a radius of 88 and the crown's farthest corner is
    // about 67 out, so it fits. A much smaller emblem would let the crown run over the rim.
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, pal::GOLD_DARK);
    d.circle(c, c, c - 6, pal::GOLD);
    d.circle(c, c, c - 12, colour);
    if (crown) {
        const double xy[] = {c - 60, c + 30, c - 60, c - 30, c - 30, c,      c,
                             c - 50, c + 30, c,      c + 60, c - 30, c + 60, c + 30};
        d.polygon(xy, 7, pal::GOLD);
    } else {
        d.star(c, c, 5, c * 0.62, c * 0.26, pal::CREAM);
    }
    return d.pixels();
}

// A store badge: a dark plate with a coloured mark and its name.
PixelBuffer storeBadge(int w, int h, uint32_t mark, const std::string& name) {
    // The layout hangs on the height: the mark sits in a square of h by h at the left, and the
    // name gets what remains less 10. For 220 x 80 the mark spans 16 to 64 and the text has 130
    // from x 80.
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 16, pal::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, 14, 0x111118);
    d.circle(h / 2.0, h / 2.0, h * 0.3, mark);
    d.fittedText(name, h, h * 0.22, w - h - 10, h * 0.56, h * 0.36, pal::CREAM);
    return d.pixels();
}

// A phone with a bell for the push prompts.
PixelBuffer phoneBell(int w, int h) {
    // The frame and screen follow the size given, but the bell is a fixed 72 wide and starts 30%
    // down. At 120 x 200 it reaches from 62 to 138 on a screen that ends at 170. At 110 x 180 it
    // still fits, with 5 left on each side.
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 18, pal::GOLD_DARK);
    d.roundRect(6, 6, w - 12, h - 12, 14, 0x101020);
    d.roundRect(14, 24, w - 28, h - 54, 6, pal::VIOLET);
    const double c = w / 2.0, top = h * 0.3;
    d.circle(c, top + 30, 28, pal::GOLD);
    d.rect(c - 28, top + 30, 56, 26, pal::GOLD);
    d.rect(c - 36, top + 54, 72, 8, pal::GOLD);
    d.circle(c, top + 70, 8, pal::GOLD);
    d.circle(c, h - 18, 7, pal::LILAC);
    return d.pixels();
}

// An envelope for the e-mail prompt.
PixelBuffer envelope(int w, int h) {
    // The flap's point lies at 60% of the height and the seal's centre at 55%, so the seal, drawn
    // last, covers the point. At 180 x 120 the point is at 72 and the seal spans about 49 to 83.
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 10, pal::GOLD_DARK);
    d.roundRect(4, 4, w - 8, h - 8, 8, pal::CREAM);
    const double flap[] = {6, 6, w / 2.0, h * 0.6, w - 6.0, 6};
    d.polygon(flap, 3, mix(pal::CREAM, pal::GOLD, 0.5));
    d.circle(w / 2.0, h * 0.55, h * 0.14, pal::RED);
    return d.pixels();
}

// A spotter: a magnifier over a card.
PixelBuffer spotter(int size) {
    // All measures but the card's corner radius are fractions of the size, so the picture can be
    // drawn at other sizes. Order matters: the lens is painted over the card and its dots, and the
    // handle comes last.
    Drawing d(size, size);
    d.roundRect(size * 0.1, size * 0.2, size * 0.55, size * 0.7, 10, pal::CREAM);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            d.circle(size * (0.2 + c * 0.16), size * (0.35 + r * 0.18), size * 0.05, r == c ? pal::RED : pal::LILAC);
    // A full disc goes down first and the glass covers its middle, which leaves a rim of 0.06 of
    // the size, about 13 at 220.
    d.circle(size * 0.62, size * 0.45, size * 0.24, pal::GOLD_DARK);
    d.circle(size * 0.62, size * 0.45, size * 0.18, 0x9ad7ff, 0.8);
    const double handle[] = {size * 0.76, size * 0.62, size * 0.84, size * 0.56,
                             size * 0.98, size * 0.9,  size * 0.9,  size * 0.96};
    d.polygon(handle, 4, pal::GOLD_DARK);
    return d.pixels();
}

// The corners are a quarter of the height: 7.5 for the 30-high progress track and 37.5 for the
// 150-high picture frame.
PixelBuffer plate(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 4.0, colour);
    return d.pixels();
}
}  // namespace

// Each block is independent apart from the shared close picture and the result list, so a window
// can be added or taken out without touching the others.
std::vector<OfferWindow> noticesArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    std::vector<OfferWindow> out;
    // Encoded once and placed by every window that has a close button. The push prompt and the
    // reminder have none and are answered with their own two buttons.
    const std::string close = lib.addImage("Notice_close", closeFace(70));
    // Stores the tree and records the window in one step, so a window in the result has its symbol
    // in the library. "SpottersPromo" gives the symbol "Promos_dialog_SpottersPromo". The list is
    // moved from and must not be used after the call.
    auto add = [&](const std::string& cls, std::vector<Value> list) {
        lib.addSymbol("Promos_dialog_" + cls, children(std::move(list)));
        out.push_back({cls, {"Promos_dialog_" + cls}});
    };

    // The two cross-promotions: the other game's emblem, a line about it and Play.
    struct Cross {
        // This name becomes part of the symbol name and of the image names, so it must differ
        // between entries.
        const char* cls;
        const char* name;
        const char* line;
        uint32_t top, mark;
        bool crown;
    };
    for (const Cross& c :
         {Cross{"CrossPdrPromo", "PALACE OF RICHES", "A royal slot adventure by our studio", 0x5a1a2a, pal::RED, true},
          Cross{"CrossVelmaranPromo", "VELMARAN BINGO", "Daub your way across the islands", 0x1a4a5a, 0x2a8ac7,
                false}}) {
        // The prefix keeps the two windows' pictures apart, since both are drawn by the same lines
        // below.
        const std::string key = std::string("Notice_") + c.cls;
        const std::string bg = lib.addImage(key + "_bg", windowFrame(800, 530, c.top, pal::NIGHT));
        const std::string mark = lib.addImage(key + "_emblem", emblem(200, c.mark, c.crown));
        const std::string play = lib.addImage(key + "_play", face(320, 90, pal::GREEN));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", c.name, 60, 38, 640, 64, title, 50, pal::GOLD),
                                   LibraryMaker::bitmap(mark, 300, 110, "emblem"),
                                   label("txtDescription", c.line, 60, 322, 680, 40, body, 28, pal::CREAM)};
        // The button and its word are siblings with the same x and width, 240 and 320, which
        // centres both on 400, the middle of the frame. Here and in the windows below, a word
        // placed this way has to be moved together with its button.
        list.push_back(group("btnPlay", 240, 390, {LibraryMaker::bitmap(play)}, true));
        list.push_back(label("txtPlay", "PLAY NOW", 240, 408, 320, 56, title, 44, pal::CREAM));
        list.push_back(group("btnClose", 716, 14, {LibraryMaker::bitmap(close)}, true));
        add(c.cls, std::move(list));
    }
    // The store links: one badge per store, the close button armed after a second.
    {
        const std::string bg = lib.addImage("Notice_mobile_bg", windowFrame(800, 575, 0x2a1a6a, pal::NIGHT));
        const std::string phone = lib.addImage("Notice_mobile_phone", phoneBell(120, 200));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", "PLAY ON YOUR PHONE", 60, 38, 640, 64, title, 48, pal::GOLD),
                                   LibraryMaker::bitmap(phone, 340, 116),
                                   label("txtDescription", "Take your credits with you wherever you go", 60, 330, 680,
                                         40, body, 28, pal::CREAM)};
        struct Store {
            // Used both for the badge's image name and as the name of its button in the tree,
            // while the second string is only painted on the badge.
            const char* name;
            const char* label;
            uint32_t mark;
        };
        const Store stores[] = {{"appstore", "App Store", 0x2a8ac7},
                                {"googleplay", "Google Play", pal::GREEN},
                                {"amazon", "Amazon", pal::WARM}};
        // The badges stand at 45, 285 and 525. Each is 220 wide, so 20 stay free between them and
        // the last one ends at 745.
        for (int i = 0; i < 3; ++i) {
            const std::string img = lib.addImage(std::string("Notice_store_") + stores[i].name,
                                                 storeBadge(220, 80, stores[i].mark, stores[i].label));
            list.push_back(group(stores[i].name, 45 + i * 240, 420, {LibraryMaker::bitmap(img)}, true));
        }
        // The close button is named "btnClosed" in this window and "btnClose" in the others, so
        // code that looks it up by name must allow for both.
        list.push_back(group("btnClosed", 716, 14, {LibraryMaker::bitmap(close)}, true));
        add("PlayMobilePromo", std::move(list));
    }
    // The album episode notice: the hall's picture, the caption, the progress and the button.
    {
        const std::string bg = lib.addImage("Notice_episode_bg", windowFrame(800, 600, 0x4a1a6a, pal::NIGHT));
        const std::string frame = lib.addImage("Notice_episode_frame", plate(240, 150, pal::GOLD_DARK));
        const std::string track = lib.addImage("Notice_episode_track", plate(300, 30, 0x100820));
        const std::string fill = lib.addImage("Notice_episode_fill", plate(300, 30, pal::GREEN));
        // 20 smaller than the frame each way and placed at 10, 10, so 10 of the frame shows on
        // every side of the hall's picture.
        Drawing shade(220, 130);
        shade.rect(0, 0, 220, 130, 0x000000, 0.25);
        const std::string hallBox = lib.addImage("Notice_episode_hall", shade.pixels());
        const std::string go = lib.addImage("Notice_episode_button", face(320, 90, pal::WARM));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background"),
                                   label("txtTitle", "NEW EPISODE!", 60, 30, 680, 70, title, 60, pal::GOLD),
                                   label("caption", "", 60, 108, 680, 50, body, 30, pal::CREAM)};
        // Places inside the holder are relative to it. The bar is 300 wide under a 240-wide frame,
        // so its x of -30 centres it, and its y of 170 leaves 20 below the frame. The fill sits in
        // a sprite of its own, with its origin at the track's left end.
        list.push_back(
            group("iconHolder", 250, 180,
                  {LibraryMaker::bitmap(frame), group("mcImageHalls", 10, 10, {LibraryMaker::bitmap(hallBox)}),
                   group("progressMC", -30, 170,
                         {LibraryMaker::bitmap(track), group("progress", 0, 0, {LibraryMaker::bitmap(fill)}),
                          label("progressTxt", "", 0, 0, 300, 30, title, 26, pal::CREAM)})}));
        // The caption is a child of the button here, so its place counts from the button's corner
        // and it moves along with it.
        list.push_back(group(
            "btn", 240, 460,
            {LibraryMaker::bitmap(go), label("txtBtn", "OPEN ALBUM", 0, 18, 320, 56, title, 40, pal::CREAM)}, true));
        list.push_back(group("btnClose", 716, 14, {LibraryMaker::bitmap(close)}, true));
        add("UnlockEpisodePromo", std::move(list));
    }
    // The spotters pointer.
    {
        const std::string bg = lib.addImage("Notice_spotters_bg", windowFrame(800, 600, 0x1a5a3a, pal::NIGHT));
        const std::string icon = lib.addImage("Notice_spotters_icon", spotter(220));
        const std::string get = lib.addImage("Notice_spotters_button", face(340, 90, pal::GREEN));
        // The icon at 290 with a width of 220 and the button at 230 with a width of 340 both have
        // their middle at 400.
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "background"),
            label("txtTitle", "SPOTTERS", 60, 30, 680, 70, title, 60, pal::GOLD), LibraryMaker::bitmap(icon, 290, 110),
            label("txtDescription", "Spotters find the numbers you missed", 60, 350, 680, 40, body, 28, pal::CREAM)};
        list.push_back(group("btnGetSpotters", 230, 450, {LibraryMaker::bitmap(get)}, true));
        list.push_back(label("txtLocaleGetSpotters", "GET SPOTTERS", 230, 468, 340, 56, title, 38, pal::CREAM));
        list.push_back(group("btnClose", 716, 14, {LibraryMaker::bitmap(close)}, true));
        add("SpottersPromo", std::move(list));
    }
    // The e-mail prompt: the title with the bonus, the address field and Send.
    {
        const std::string bg = lib.addImage("Notice_email_bg", windowFrame(800, 600, 0x1a3a6a, pal::NIGHT));
        const std::string mail = lib.addImage("Notice_email_envelope", envelope(180, 120));
        // The border is a darker shape under a white one inset by 3, with the radius going from 12
        // to 10.
        Drawing field(560, 60);
        field.roundRect(0, 0, 560, 60, 12, pal::GOLD_DARK);
        field.roundRect(3, 3, 554, 54, 10, 0xffffff);
        const std::string fieldImg = lib.addImage("Notice_email_field", field.pixels());
        const std::string send = lib.addImage("Notice_email_send", face(300, 84, pal::GREEN));
        std::vector<Value> list = {LibraryMaker::bitmap(bg, 0, 0, "background")};
        twinLabel(list, "title", "", 60, 40, 640, 56, title, 28);
        list.push_back(LibraryMaker::bitmap(mail, 310, 110));
        twinLabel(list, "txtGetEmailContent", "", 60, 236, 680, 76, body, 24);
        // Reaches back for the last two nodes, the ones the call just above has added for the
        // message. It has to stay right behind that call: a node pushed in between would take the
        // wrapping in place of one of them.
        for (size_t i = list.size() - 2; i < list.size(); ++i) {
            list[i].set("multiline", true);
            list[i].set("wordWrap", true);
        }
        list.push_back(LibraryMaker::bitmap(fieldImg, 120, 318));
        // The input is kept 16 inside the drawn field at the left and right and 10 at the top and
        // bottom: 136 to 664 within 120 to 680. The field's picture is pushed before it and so
        // lies behind the typed text.
        Value input = label("enterEmail", "", 136, 328, 528, 40, body, 28, pal::NIGHT, "left");
        input.set("input", true);
        list.push_back(input);
        twinLabel(list, "txtToVerify", "", 60, 392, 680, 40, body, 22);
        list.push_back(group("btnSend", 250, 460, {LibraryMaker::bitmap(send)}, true));
        list.push_back(label("sendButtonText", "SEND", 250, 472, 300, 60, title, 46, pal::CREAM));
        list.push_back(group("btnClose", 716, 14, {LibraryMaker::bitmap(close)}, true));
        add("GetEmailPromo", std::move(list));
    }
    // The push permission prompt.
    {
        // This frame is 540 wide, so its middle is 270 and not 400: the phone at 215, the first
        // button at 150 and the second at 170 are all centred on it.
        const std::string bg = lib.addImage("Notice_push_bg", windowFrame(540, 540, 0x3a1a6a, pal::NIGHT));
        const std::string phone = lib.addImage("Notice_push_phone", phoneBell(110, 180));
        const std::string on = lib.addImage("Notice_push_on", face(240, 80, pal::GREEN));
        const std::string later = lib.addImage("Notice_push_later", face(200, 70, pal::VIOLET));
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "background"),
            label("txtTitle", "DON'T MISS A BONUS", 30, 32, 480, 56, title, 34, pal::GOLD),
            LibraryMaker::bitmap(phone, 215, 96),
            label("txtDescription", "Turn on notifications and we'll tell you when free credits wait", 40, 290, 460, 60,
                  body, 22, pal::CREAM)};
        // The description is the last node at this point. Both settings must be made before the
        // next push, or they would land on a button.
        list.back().set("multiline", true);
        list.back().set("wordWrap", true);
        list.push_back(group("btnTurnOn", 150, 370, {LibraryMaker::bitmap(on)}, true));
        twinLabel(list, "txtBtnTurnOn", "TURN ON", 150, 386, 240, 52, title, 34);
        // Starts at 458, 8 below the end of the first button at 450, and ends at 528 inside the
        // 540-high frame.
        list.push_back(group("btnLater", 170, 458, {LibraryMaker::bitmap(later)}, true));
        twinLabel(list, "txtLater", "LATER", 170, 468, 200, 50, title, 36);
        add("PushNotificationPermissionPromo", std::move(list));
    }
    // The reminder: the countdown to the next daily bonus, Yes and No.
    {
        // The digits and colons use this font by name, not one of the two passed in, so it has to
        // be available wherever the window is shown.
        const std::string font = "BigNoodleTitlingCyr";
        const std::string bg = lib.addImage("Notice_remind_bg", windowFrame(800, 530, 0x5a2a1a, pal::NIGHT));
        const std::string box = lib.addImage("Notice_remind_box", plate(90, 80, 0x100820));
        const std::string yes = lib.addImage("Notice_remind_yes", face(260, 84, pal::GREEN));
        const std::string no = lib.addImage("Notice_remind_no", face(260, 84, pal::RED));
        std::vector<Value> list = {
            LibraryMaker::bitmap(bg, 0, 0, "background"),
            label("txtTitle", "YOUR DAILY BONUS IS COMING", 60, 36, 680, 64, title, 38, pal::GOLD),
            label("txtDescription", "Shall we remind you when it is ready?", 60, 110, 680, 40, body, 28, pal::CREAM)};
        // One picture is placed three times. The boxes are 90 wide and 130 apart, which leaves
        // gaps of 40 at 90 and 220 for the colons.
        std::vector<Value> counters = {LibraryMaker::bitmap(box, 0, 0), LibraryMaker::bitmap(box, 130, 0),
                                       LibraryMaker::bitmap(box, 260, 0)};
        const char* names[] = {"h", "m", "s"};
        // The index sets the place, so the order of the names decides which field stands in which
        // box. The fields are pushed after the boxes to lie on top of them.
        for (int i = 0; i < 3; ++i)
            counters.push_back(label(names[i], "00", i * 130.0, 6, 90, 70, font, 64, pal::CREAM));
        counters.push_back(label("sep1", ":", 90, 6, 40, 70, font, 64, pal::GOLD));
        counters.push_back(label("sep2", ":", 220, 6, 40, 70, font, 64, pal::GOLD));
        // The row is 350 wide in all, so an x of 225 centres it on 400.
        list.push_back(group("counters", 225, 200, std::move(counters)));
        // The two buttons cover 120 to 380 and 420 to 680, equally far from the middle at 400.
        list.push_back(group("btnYes", 120, 380, {LibraryMaker::bitmap(yes)}, true));
        list.push_back(label("txtBtnYes", "YES", 120, 392, 260, 60, title, 48, pal::CREAM));
        list.push_back(group("btnNo", 420, 380, {LibraryMaker::bitmap(no)}, true));
        list.push_back(label("txtBtnNo", "NO", 420, 392, 260, 60, title, 48, pal::CREAM));
        add("RemindPromo", std::move(list));
    }
    return out;
}

}  // namespace democontent
