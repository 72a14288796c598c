/*
 * Draws the support dialog's pictures and builds its node tree, then does the same for the unread
 * and read inbox rows. Each picture goes through addImage first, because the string that call
 * returns is what the bitmap nodes refer to; a tree can only be built once its images are added.
 * Small helpers make the sprites, fills and text flags, while windowkit supplies the frame and
 * button faces. Positions inside a sprite are counted from that sprite's own corner.
 */
#include "democontent/SupportArt.h"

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

// The buttonMode key is written only for buttons, so a plain sprite carries no such key at all.
// The vector is taken by value, which lets each child be moved into the array.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// One flat rounded fill; with an alpha below 1 the panel behind it shows through.
PixelBuffer area(int w, int h, double alpha) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 16, pal::NIGHT, alpha);
    return d.pixels();
}

// The rim is the part of the lilac shape that the cream one leaves uncovered: 740 x 230 gets a
// cream face of 736 x 226 at 2, 2. The inner radius is 8, two less than the outer, so the rim
// stays even around the corners.
PixelBuffer field(int w, int h) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 10, pal::LILAC);
    d.roundRect(2, 2, w - 4, h - 4, 8, pal::CREAM);
    return d.pixels();
}

// Sets both flags on a text node the caller has just built, and hands it back so the call can sit
// inside a child list.
Value wrapped(Value text) {
    text.set("multiline", true);
    text.set("wordWrap", true);
    return text;
}
}  // namespace

// The four pages, MessagesList, NoMessages, Message and Support, share the origin 40, 108 and so
// lie on top of each other; the tree marks none of them as hidden. A page area of 780 x 392 leaves
// 40 pixels on either side of the 860 wide frame and ends at y 500, just above the player id at
// 510.
void supportArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    const std::string frame = lib.addImage("Popup_support_frame", windowkit::panel(860, 600));
    const std::string closeImg = lib.addImage("Popup_support_close", windowkit::popupCloseButton());
    const std::string light = lib.addImage("Popup_support_tab_light", windowkit::wideButton(250, 60, pal::WARM));
    const std::string dark = lib.addImage("Popup_support_tab_dark", windowkit::wideButton(250, 60, pal::PURPLE));
    // Each tab holds both faces and both label colours in the same place, told apart by name: the
    // prefix "txtMessages" gives "txtMessages1" in cream and "txtMessages3" in lilac. Tabs 250
    // wide at x 40 and 300 leave a gap of 10.
    auto tab = [&](const char* name, double x, const char* prefix, const char* word) {
        const std::string p = prefix;
        return sprite(name, x, 28,
                      {LibraryMaker::bitmap(dark, 0, 0, "dark"), LibraryMaker::bitmap(light, 0, 0, "light"),
                       LibraryMaker::text(p + "1", word, 0, 12, 250, 40, title, 34, pal::CREAM),
                       LibraryMaker::text(p + "3", word, 0, 12, 250, 40, title, 34, pal::LILAC)},
                      true);
    };
    // Radius 19 keeps one pixel free at the edge of the 40 pixel square, and the red disc of
    // radius 17 leaves a cream ring two pixels wide.
    Drawing badge(40, 40);
    badge.circle(20, 20, 19, pal::CREAM);
    badge.circle(20, 20, 17, pal::RED);
    const std::string badgeImg = lib.addImage("Popup_support_badge", badge.pixels());
    // One picture serves as the ground of the list, the empty note and the single message page.
    const std::string listArea = lib.addImage("Popup_support_area", area(780, 392, 0.55));
    const std::string boxImg = lib.addImage("Popup_support_field", field(740, 230));
    const std::string mailImg = lib.addImage("Popup_support_mail", field(470, 56));
    const std::string sendImg = lib.addImage("Popup_support_send", windowkit::wideButton(230, 72, pal::GREEN));
    const std::string backImg = lib.addImage("Popup_support_back", windowkit::wideButton(200, 60, 0x3f6fb8));
    const std::string copyImg = lib.addImage("Popup_support_copy", windowkit::wideButton(200, 56, 0x3f6fb8));

    // The text sits inside the box picture placed at 20, 10: 14 pixels in from the left and right,
    // 12 from the top and bottom. A change to the box size has to be repeated here.
    Value prompt = wrapped(LibraryMaker::text("message", "", 34, 22, 712, 206, body, 26, pal::NIGHT, "left"));
    prompt.set("input", true);
    // Left unwrapped, unlike the message above, so the address field gets neither the multiline
    // nor the wordWrap flag.
    Value mail = LibraryMaker::text("mail", "", 34, 286, 446, 36, body, 26, pal::NIGHT, "left");
    mail.set("input", true);

    // The background leads the children and the badge follows both tabs, because it overlaps them:
    // it spans x 262 to 302, while the first tab ends at 290 and the second starts at 300.
    lib.addSymbol(
        "Popup_dialog_SupportDialog",
        Value::object(
            {{"children",
              Value::array(
                  {LibraryMaker::bitmap(frame, 0, 0, "bg"), tab("btnPage1", 40, "txtMessages", "MESSAGES"),
                   tab("btnPage2", 300, "txtSupport", "SUPPORT"),
                   sprite("mcBackCounter", 262, 16,
                          {LibraryMaker::bitmap(badgeImg),
                           LibraryMaker::text("txtCountGift", "", 0, 6, 40, 28, body, 20, pal::CREAM)}),
                   sprite("MessagesList", 40, 108, {LibraryMaker::bitmap(listArea)}),
                   sprite("NoMessages", 40, 108,
                          {LibraryMaker::bitmap(listArea), LibraryMaker::text("txtNoMessages", "NO MESSAGES YET", 0,
                                                                              160, 780, 60, title, 44, pal::LILAC)}),
                   sprite("Message", 40, 108,
                          {LibraryMaker::bitmap(listArea),
                           LibraryMaker::text("txtDate", "", 24, 14, 730, 32, body, 22, pal::LILAC, "left"),
                           wrapped(LibraryMaker::text("txtBody", "", 24, 54, 730, 240, body, 28, pal::CREAM, "left")),
                           sprite("btnBack", 24, 312,
                                  {LibraryMaker::bitmap(backImg),
                                   LibraryMaker::text("txtBack1", "BACK", 0, 12, 200, 36, title, 30, pal::CREAM)},
                                  true)}),
                   sprite("Support", 40, 108,
                          {LibraryMaker::bitmap(boxImg, 20, 10),
                           LibraryMaker::text("txtMailLabel", "E-MAIL", 24, 248, 200, 24, body, 16, pal::LILAC, "left"),
                           LibraryMaker::bitmap(mailImg, 20, 276), prompt, mail,
                           sprite("btnSend", 530, 268,
                                  {LibraryMaker::bitmap(sendImg),
                                   LibraryMaker::text("txtSend1", "SEND", 0, 14, 230, 44, title, 36, pal::CREAM)},
                                  true)}),
                   // A player's id is long: the line wraps after its label where a language needs it.
                   wrapped(LibraryMaker::text("txtUserID", "", 44, 510, 560, 64, body, 21, pal::CREAM, "left")),
                   sprite("btnCopy", 616, 512,
                          {LibraryMaker::bitmap(copyImg),
                           LibraryMaker::text("txtCopy", "COPY ID", 0, 12, 200, 34, title, 28, pal::CREAM)},
                          true),
                   sprite("btnClose", 780, 16, {LibraryMaker::bitmap(closeImg)}, true)})}}));

    // The inbox rows, drawn at twice their size on screen.
    const std::string acceptImg = lib.addImage("Popup_support_read", windowkit::wideButton(260, 96, pal::GREEN));
    const std::string ignoreImg = lib.addImage("Popup_support_ignore", [] {
        Drawing d(96, 96);
        d.image(windowkit::roundButton(96, pal::RED), 0, 0, 96, 96);
        // One outline of twelve corners, written as x, y pairs, runs around the whole cross. It
        // spans 22 to 74 both ways, which centres it on 48, the middle of the button.
        const double cross[] = {28, 22, 48, 42, 68, 22, 74, 28, 54, 48, 74, 68,
                                68, 74, 48, 54, 28, 74, 22, 68, 42, 48, 22, 28};
        // The count is in points, not numbers: 24 values make 12 points.
        d.polygon(cross, 12, pal::CREAM);
        return d.pixels();
    }());
    // Both rows share one layout and differ in colours, the dot and their names. The image names
    // must differ too, since both pictures go into the same library.
    for (bool read : {false, true}) {
        Drawing bg(1520, 176);
        bg.roundRect(0, 0, 1520, 176, 28, read ? pal::PURPLE : pal::VIOLET);
        bg.ring(0, 0, 1520, 176, 28, 4, read ? 0x5a5266 : pal::GOLD);
        // The unread mark covers x 26 to 54, clear of the message text that starts at 76, and 88
        // is half the row's height.
        if (!read) bg.circle(40, 88, 14, pal::WARM);
        const std::string bgImg = lib.addImage(read ? "Popup_support_row_read" : "Popup_support_row", bg.pixels());
        lib.addSymbol(read ? "Popup_mc_SupportMessageLineReaded" : "Popup_mc_SupportMessageLine",
                      sprite("", 0, 0,
                             {LibraryMaker::bitmap(bgImg, 0, 0, "bg"),
                              wrapped(LibraryMaker::text("txtMessage", "", 76, 24, 960, 128, body, 40,
                                                         read ? 0xb8a8cc : pal::CREAM, "left")),
                              sprite("btnAccept", 1070, 40,
                                     {LibraryMaker::bitmap(acceptImg),
                                      LibraryMaker::text("txtBtnAccept1", "", 0, 22, 260, 52, title, 44, pal::CREAM)}),
                              sprite("btnIgnore", 1370, 40, {LibraryMaker::bitmap(ignoreImg)})}));
    }
}

}  // namespace democontent
