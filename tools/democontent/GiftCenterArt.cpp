/*
 * Builds a popup with two tabs, and the list rows and small pictures that go with it. Its three
 * pages are sprites at the same position inside one frame, so which page is seen depends on their
 * visibility. Pictures are registered first and then shared by name: the page background serves
 * all three pages, and the row background both kinds of row. Most texts that vary start empty and
 * are found by name.
 */
#include "democontent/GiftCenterArt.h"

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

constexpr uint32_t BLUE = 0x3f6fb8;

// The children are taken by value and moved into the array in drawing order. The "buttonMode" key
// exists only when button is true.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// Works on its own copy of the text node and returns it with both flags set, so a long text breaks
// at the field's width and can take several lines.
Value wrapped(Value text) {
    text.set("multiline", true);
    text.set("wordWrap", true);
    return text;
}

PixelBuffer area(int w, int h) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 16, pal::NIGHT, 0.55);
    return d.pixels();
}

// Fully transparent but with a real size, so a holder takes up its space before a picture comes.
PixelBuffer clear(int w, int h) {
    Drawing d(w, h);
    d.rect(0, 0, w, h, 0x000000, 0);
    return d.pixels();
}

// A face in a ring: what a holder shows before the photo comes.
PixelBuffer face(int size, uint32_t ring) {
    Drawing d(size, size);
    // The ring is what the purple disc leaves uncovered. At size 80 the radii are 39 and 34.4, a
    // ring of 4.6; at 130 they are 64 and 55.9, a ring of 8.1.
    const double r = size / 2.0;
    d.circle(r, r, r - 1, ring);
    d.circle(r, r, r - size * 0.07, pal::PURPLE);
    d.circle(r, r * 0.8, size * 0.18, pal::LILAC);
    d.ellipse(r - size * 0.3, r * 1.15, size * 0.6, size * 0.42, pal::LILAC);
    return d.pixels();
}

PixelBuffer giftBox(int size) {
    Drawing d(size, size);
    // All numbers below are on a grid of 160 and scaled by s; at 170 s is 1.0625, so the 116 wide
    // body becomes 123.25. The order matters: the lid covers the body's top, the ribbon crosses
    // both, and the knot goes last to hide where the bows meet.
    const double s = size / 160.0;
    d.roundRect(22 * s, 70 * s, 116 * s, 80 * s, 8 * s, pal::RED);
    d.roundRect(14 * s, 50 * s, 132 * s, 28 * s, 6 * s, 0xf0606c);
    d.rect(70 * s, 50 * s, 20 * s, 100 * s, pal::GOLD);
    d.ellipse(40 * s, 18 * s, 42 * s, 36 * s, pal::GOLD);
    d.ellipse(78 * s, 18 * s, 42 * s, 36 * s, pal::GOLD);
    d.circle(80 * s, 44 * s, 12 * s, pal::GOLD_DARK);
    return d.pixels();
}
}  // namespace

void giftCenterArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    const std::string frame = lib.addImage("Popup_gifts_frame", windowkit::panel(952, 625));
    const std::string closeImg = lib.addImage("Popup_gifts_close", windowkit::popupCloseButton());
    const std::string light = lib.addImage("Popup_gifts_tab_light", windowkit::wideButton(250, 60, pal::WARM));
    const std::string dark = lib.addImage("Popup_gifts_tab_dark", windowkit::wideButton(250, 60, pal::PURPLE));
    // Both faces and both captions are stacked, and the caption names passed in tell the lit text
    // from the unlit one. The same word goes into both, so the tab reads alike in either state. At
    // 40 and 300 the 250 wide tabs leave a gap of 10.
    auto tab = [&](const char* name, double x, const char* lit, const char* unlit, const char* word) {
        return sprite(name, x, 28,
                      {LibraryMaker::bitmap(dark, 0, 0, "dark"), LibraryMaker::bitmap(light, 0, 0, "light"),
                       LibraryMaker::text(lit, word, 0, 12, 250, 40, title, 34, pal::CREAM),
                       LibraryMaker::text(unlit, word, 0, 12, 250, 40, title, 34, pal::LILAC)},
                      true);
    };
    // A red disc with a cream rim 2 wide. It is placed at 264, 12 after the tabs, so it lies over
    // the upper right corner of the first tab, which ends at 290.
    Drawing badge(44, 44);
    badge.circle(22, 22, 21, pal::CREAM);
    badge.circle(22, 22, 19, pal::RED);
    const std::string badgeImg = lib.addImage("Popup_gifts_badge", badge.pixels());
    // At 13, 110 the page ends at x 938 and y 600, inside the 952 x 625 frame.
    const std::string pageImg = lib.addImage("Popup_gifts_area", area(925, 490));
    const std::string giftBig = lib.addImage("Popup_gifts_big", giftBox(170));
    const std::string sendImg = lib.addImage("Popup_gifts_send", windowkit::wideButton(300, 84, pal::GREEN));
    const std::string askImg = lib.addImage("Popup_gifts_ask", windowkit::wideButton(300, 84, pal::WARM));
    const std::string inviteImg = lib.addImage("Popup_gifts_invite", windowkit::wideButton(300, 84, BLUE));

    // Labels over a button stand beside it, so they are siblings of it.
    auto labelled = [&](const char* button, const std::string& img, const char* label, const char* word, double x,
                        double y) {
        // The caption follows the button so that it is drawn over it. With 24 above and 36 of its
        // own height it is centred in the 84 high button: at y 300 it starts at 324. Moving or
        // hiding the button alone leaves the caption where it was.
        return std::vector<Value>{sprite(button, x, y, {LibraryMaker::bitmap(img)}, true),
                                  LibraryMaker::text(label, word, x, y + 24, 300, 36, title, 26, pal::CREAM)};
    };
    std::vector<Value> sendPage = {LibraryMaker::bitmap(pageImg),
                                   LibraryMaker::text("sendTitle", "", 0, 36, 925, 52, title, 44, pal::GOLD),
                                   LibraryMaker::bitmap(giftBig, 377, 110)};
    // On this page the captions are children of their buttons, so their coordinates are relative
    // and they move with them. The 300 wide buttons at 140 and 485 leave 140 on both sides of the
    // 925 wide page.
    sendPage.push_back(sprite("btnSend", 140, 330,
                              {LibraryMaker::bitmap(sendImg),
                               LibraryMaker::text("sendText", "SEND CREDITS", 0, 24, 300, 36, title, 26, pal::CREAM)},
                              true));
    sendPage.push_back(sprite("btnRequest", 485, 330,
                              {LibraryMaker::bitmap(askImg), LibraryMaker::text("requestText", "ASK FOR CREDITS", 0, 24,
                                                                                300, 36, title, 26, pal::CREAM)},
                              true));
    // The hint is 605 wide at 160, which leaves 160 on the right as well.
    std::vector<Value> emptyPage = {
        LibraryMaker::bitmap(pageImg),
        LibraryMaker::text("txtNoGifts", "NO GIFTS RIGHT NOW", 0, 90, 925, 56, title, 46, pal::GOLD),
        wrapped(LibraryMaker::text("txtNoGiftsHint",
                                   "Invite your friends or ask them for credits: they send gifts back!", 160, 170, 605,
                                   80, body, 28, pal::CREAM))};
    // Each call gives a button and its caption, and both are appended in that order to the page
    // itself, not to the button.
    for (auto& v : labelled("btnInviteAll", inviteImg, "inviteFriendsText", "INVITE FRIENDS", 140, 300))
        emptyPage.push_back(v);
    for (auto& v : labelled("btnSendGift", askImg, "sendGiftText", "ASK FOR CREDITS", 485, 300)) emptyPage.push_back(v);

    // The pages come after the tabs and all sit at 13, 110; the last one covers the others unless
    // it is hidden. The first holds only the background, and the gift counter's text starts empty.
    lib.addSymbol(
        "Popup_dialog_GiftCenterDialog",
        Value::object(
            {{"children",
              Value::array({LibraryMaker::bitmap(frame, 0, 0, "bg"),
                            tab("btnPageGiftCenter1", 40, "acceptText", "acceptTextDark", "ACCEPT"),
                            tab("btnPageGiftCenter2", 300, "sendText", "sendTextDark", "SEND"),
                            sprite("mcBackCounter", 264, 12,
                                   {LibraryMaker::bitmap(badgeImg),
                                    LibraryMaker::text("txtCountGift", "", 0, 8, 44, 28, body, 22, pal::CREAM)}),
                            sprite("CollectGiftDialog", 13, 110, {LibraryMaker::bitmap(pageImg)}),
                            sprite("SendGiftDialog", 13, 110, sendPage), sprite("NoGiftDialog", 13, 110, emptyPage),
                            sprite("btnClose", 872, 16, {LibraryMaker::bitmap(closeImg)}, true)})}}));

    // The rows, at full size in the list.
    const std::string rowImg = lib.addImage("Popup_gifts_row", [] {
        // Drawn in a lambda that is called at once, so the canvas lives only until its pixels are
        // registered. The ring is drawn last to stay on top of the plate.
        Drawing d(895, 105);
        d.roundRect(0, 0, 895, 105, 18, pal::VIOLET);
        d.ring(0, 0, 895, 105, 18, 3, pal::GOLD);
        return d.pixels();
    }());
    const std::string photoImg = lib.addImage("Popup_gifts_photo", face(80, pal::GOLD));
    const std::string pictureImg = lib.addImage("Popup_gifts_picture", clear(80, 80));
    const std::string acceptImg = lib.addImage("Popup_gifts_accept", windowkit::wideButton(170, 58, pal::GREEN));
    const std::string ignoreImg = lib.addImage("Popup_gifts_ignore", [] {
        Drawing d(44, 44);
        d.image(windowkit::roundButton(44, pal::RED), 0, 0, 44, 44);
        // Twelve corners of an X as x, y pairs, going round the outline. It is symmetric about 22,
        // 22, the middle of the 44 button: the inner corners lie 3 from it, the tips 9 and 12.
        const double cross[] = {13, 10, 22, 19, 31, 10, 34, 13, 25, 22, 34, 31,
                                31, 34, 22, 25, 13, 34, 10, 31, 19, 22, 10, 13};
        d.polygon(cross, 12, pal::CREAM);
        return d.pixels();
    }());
    // Builds a new node for each row, while the picture behind it is shared.
    auto photo = [&] { return sprite("photoHolder", 14, 12, {LibraryMaker::bitmap(photoImg)}); };
    // Only x varies, because the two kinds of row place the button differently.
    auto accept = [&](double x) {
        return sprite("btnAccept", x, 24,
                      {LibraryMaker::bitmap(acceptImg),
                       LibraryMaker::text("txtBtnAccept", "", 0, 12, 170, 34, title, 28, pal::CREAM)},
                      true);
    };
    // The accept button is 170 wide at 660 and ends at 830, which leaves 10 before the ignore
    // button at 840. That one ends at 884, inside the 895 wide row.
    lib.addSymbol("Popup_mcMessageLine",
                  sprite("", 0, 0,
                         {LibraryMaker::bitmap(rowImg, 0, 0, "bg"), photo(),
                          LibraryMaker::text("fullnameHolder", "", 110, 10, 520, 32, body, 26, pal::GOLD, "left"),
                          wrapped(LibraryMaker::text("txtMessage", "", 110, 44, 530, 56, body, 22, pal::CREAM, "left")),
                          sprite("mcContainerImage", 570, 12, {LibraryMaker::bitmap(pictureImg)}), accept(660),
                          sprite("btnIgnore", 840, 30, {LibraryMaker::bitmap(ignoreImg)}, true)}));
    // This row has no ignore button, so accept moves 30 to the right and ends at 860. Its second
    // text has another name, "additionalText", and starts at 340 instead of 110.
    lib.addSymbol(
        "Popup_mcMessageLine2",
        sprite("", 0, 0,
               {LibraryMaker::bitmap(rowImg, 0, 0, "bg"), photo(),
                LibraryMaker::text("fullnameHolder", "", 110, 8, 520, 32, body, 26, pal::GOLD, "left"),
                wrapped(LibraryMaker::text("additionalText", "", 340, 40, 330, 60, body, 22, pal::CREAM, "left")),
                sprite("mcContainerImage", 570, 12, {LibraryMaker::bitmap(pictureImg)}), accept(690)}));
    // The clear 100 square sits at 15, which leaves 15 on each side of the 130 face, so a photo
    // put there keeps the ring in view.
    const std::string avatarImg = lib.addImage("Popup_gifts_avatar", face(130, pal::CREAM));
    lib.addSymbol("Popup_mc_avatar",
                  sprite("", 0, 0,
                         {LibraryMaker::bitmap(avatarImg),
                          sprite("photoHolder", 15, 15,
                                 {LibraryMaker::bitmap(lib.addImage("Popup_gifts_avatar_hole", clear(100, 100)))})}));
    // At 160 the gift's scale is exactly 1, so it is drawn at its grid size.
    lib.addSymbol("Popup_mc_gift",
                  sprite("", 0, 0, {LibraryMaker::bitmap(lib.addImage("Popup_gifts_gift", giftBox(160)))}));
}

}  // namespace democontent
