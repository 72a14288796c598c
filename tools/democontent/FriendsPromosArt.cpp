/*
 * Draws the pictures of several windows, registers each with the library maker and builds symbols
 * as nested display nodes that refer to the pictures by the names addImage returned. So a picture
 * has to be registered before the symbol that shows it, and the box, tick, close button and picker
 * frame are registered once and shared. The returned list pairs each window's class name with the
 * symbols it needs, its own symbol first.
 */
#include "democontent/FriendsPromosArt.h"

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

// A head and shoulders in a rounded frame: the place of a photo not loaded yet.
PixelBuffer silhouette(int size, uint32_t ground) {
    // The ground is inset by 3 on each side, which leaves a gold rim. The shoulders run past the
    // bottom edge on purpose of the bust shape: at size 80 they start at 49.6 and are 40 high, so
    // the canvas cuts them at 80.
    Drawing d(size, size);
    d.roundRect(0, 0, size, size, size / 6.0, pal::GOLD);
    d.roundRect(3, 3, size - 6, size - 6, size / 6.0 - 2, ground);
    d.circle(size / 2.0, size * 0.4, size * 0.18, pal::LILAC);
    d.ellipse(size * 0.22, size * 0.62, size * 0.56, size * 0.5, pal::LILAC);
    return d.pixels();
}

PixelBuffer tick(int size) {
    Drawing d(size, size);
    // Six corners as x, y pairs, as fractions of the size: the short arm on the left, the inner
    // elbow, the long arm's tip, then the bottom point. The count given to polygon is points, not
    // numbers, so it is 6 for these twelve values.
    const double xy[] = {size * 0.12, size * 0.52, size * 0.26, size * 0.38, size * 0.42, size * 0.56,
                         size * 0.78, size * 0.12, size * 0.92, size * 0.26, size * 0.42, size * 0.86};
    d.polygon(xy, 6, pal::GREEN);
    return d.pixels();
}

PixelBuffer box(int size) {
    Drawing d(size, size);
    // The inner radius is 2 smaller than the outer one, so the rim keeps a nearly even width round
    // the corners.
    d.roundRect(0, 0, size, size, 8, pal::GOLD);
    d.roundRect(3, 3, size - 6, size - 6, 6, pal::NIGHT);
    return d.pixels();
}
}  // namespace

std::vector<OfferWindow> friendsPromosArt(LibraryMaker& lib, const std::string& title, const std::string& body,
                                          const std::function<PixelBuffer(const std::string&)>& emoji) {
    std::vector<OfferWindow> out;
    auto label = [](const std::string& name, const std::string& text, double x, double y, double w, double h,
                    const std::string& font, double size, uint32_t colour, const std::string& align = "center") {
        return LibraryMaker::text(name, text, x, y, w, h, font, size, colour, align);
    };
    // The glyph is scaled to the full width and its height follows the aspect: 136 x 128 at size
    // 90 becomes 90 x 84.7. The cast keeps that division from being cut to a whole number. With no
    // glyph the picture stays blank but is still registered, so the returned name can be used
    // either way.
    auto emojiImage = [&](const std::string& name, const char* glyph, int size) {
        Drawing d(size, size);
        PixelBuffer g = emoji(glyph);
        if (!g.empty()) d.image(g, 0, 0, size, size * double(g.height()) / g.width());
        return lib.addImage(name, d.pixels());
    };
    const std::string close = lib.addImage("Friends_close", closeFace(60));
    const std::string boxImg = lib.addImage("Friends_box", box(40));
    const std::string tickImg = lib.addImage("Friends_tick", tick(40));

    // The picker's cell: a photo, the name and the tick.
    {
        Drawing c(455, 105);
        c.roundRect(0, 0, 455, 105, 18, pal::GOLD_DARK);
        c.verticalGradient(3, 3, 449, 99, pal::VIOLET, pal::PURPLE, 16);
        const std::string ground = lib.addImage("Friends_cell", c.pixels());
        const std::string photo = lib.addImage("Friends_cell_photo", silhouette(80, pal::NIGHT));
        // The empty box is a plain bitmap and only the tick sits in "checkbox", at the same 392,
        // 32. Hiding that group therefore clears the tick and leaves the box in view.
        lib.addSymbol(
            "Promos_cl_friendSprite",
            children(
                {LibraryMaker::bitmap(ground, 0, 0, "bg"), group("photoHolder", 14, 12, {LibraryMaker::bitmap(photo)}),
                 label("fullnameHolder", "", 110, 34, 260, 36, body, 24, pal::CREAM, "left"),
                 LibraryMaker::bitmap(boxImg, 392, 32), group("checkbox", 392, 32, {LibraryMaker::bitmap(tickImg)})}));
    }
    // The picker: title, picture, the two tabs, the grid's area, select all, send, close.
    const int W = 1000, H = 600;
    // Registered outside the block below because the ask-for windows use the same frame.
    const std::string frame = lib.addImage("Friends_picker_bg", windowFrame(W, H, 0x1a4a7a, pal::NIGHT));
    {
        Drawing area(963, 350);
        // Placed at 18, 160, this area ends at x 981 and y 510, just inside the 1000 wide frame
        // and 10 above the send button at 520.
        area.roundRect(0, 0, 963, 350, 16, pal::NIGHT, 0.55);
        const std::string areaImg = lib.addImage("Friends_picker_area", area.pixels());
        const std::string light = lib.addImage("Friends_tab_light", face(240, 60, pal::WARM));
        const std::string dark = lib.addImage("Friends_tab_dark", face(240, 60, pal::VIOLET));
        const std::string send = lib.addImage("Friends_send", face(260, 66, pal::GREEN));
        // One frame for each kind of gift. The kind is both the frame's label and the tail of the
        // picture's name, so "coins" gives "Friends_item_coins". The clip that holds them starts
        // stopped and shows a single picture until another frame is chosen.
        Value frames = Value::array();
        const std::pair<const char*, const char*> pictures[] = {
            {"coins", "\xF0\x9F\xAA\x99"}, {"credits", "\xF0\x9F\x92\xB0"}, {"boosters", "\xF0\x9F\x9A\x80"}};
        for (const auto& [kind, glyph] : pictures)
            frames.push(Value::object({{"label", kind},
                                       {"children", Value::array({LibraryMaker::bitmap(emojiImage(
                                                        std::string("Friends_item_") + kind, glyph, 90))})}}));
        // Both faces and both captions lie on the same spot, so a tab's state depends on which of
        // them are visible. The night caption reads on the light face and the cream one on the
        // dark face. At x 30 and 266 the 240 wide tabs overlap by 4.
        auto tab = [&](const char* name, double x, const char* caption) {
            return group(name, x, 92,
                         {LibraryMaker::bitmap(light, 0, 0, "light"), LibraryMaker::bitmap(dark, 0, 0, "dark"),
                          label("txtMessages1", caption, 0, 14, 240, 34, title, 28, pal::NIGHT),
                          label("txtMessages3", caption, 0, 14, 240, 34, title, 28, pal::CREAM)},
                         true);
        };
        // Title and send caption are doubled: the copy ending in 2 comes first, 2 right and 2 down
        // in dark gold, and acts as the shadow. Both copies need the same text. Unlike in the
        // cell, "checkbox" here holds the box as well, as one button, and the tick has its own
        // "checked" group inside it.
        lib.addSymbol(
            "Promos_dialog_GiftRequestInviteDialog",
            children(
                {LibraryMaker::bitmap(frame, 0, 0, "bg"),
                 Value::object(
                     {{"type", "clip"}, {"name", "item"}, {"x", 40}, {"y", 4}, {"stopped", true}, {"frames", frames}}),
                 label("txtTitle2", "", 142, 32, 760, 50, title, 36, pal::GOLD_DARK),
                 label("txtTitle1", "", 140, 30, 760, 50, title, 36, pal::GOLD), tab("btnPage1", 30, "ALL FRIENDS"),
                 tab("btnPage2", 266, "IN THE GAME"), LibraryMaker::bitmap(areaImg, 18, 160, "friendsContainer"),
                 group("checkbox", 40, 532,
                       {LibraryMaker::bitmap(boxImg), group("checked", 0, 0, {LibraryMaker::bitmap(tickImg)})}, true),
                 label("txtSelectAll1", "SELECT ALL", 90, 536, 300, 34, body, 26, pal::CREAM, "left"),
                 group(
                     "btnSend", 700, 520,
                     {LibraryMaker::bitmap(send), label("txtSend2", "SEND", 2, 13, 260, 44, title, 38, pal::GOLD_DARK),
                      label("txtSend1", "SEND", 0, 11, 260, 44, title, 38, pal::CREAM)},
                     true),
                 group("btnClose", W - 76, 16, {LibraryMaker::bitmap(close)}, true)}));
    }
    // The ask-for windows: the picker's look takes the place of what they hold.
    for (const char* cls : {"AskForCoinsPromo", "AskForCreditsPromo", "AskForBoostersPromo"}) {
        // These symbols hold nothing but the frame; the class name is the tail of the symbol's
        // name.
        lib.addSymbol(std::string("Promos_dialog_") + cls, children({LibraryMaker::bitmap(frame, 0, 0, "bg")}));
        // The picker and its cell are listed for each of the three windows, since each one shows
        // the same picker.
        out.push_back(
            {cls,
             {std::string("Promos_dialog_") + cls, "Promos_dialog_GiftRequestInviteDialog", "Promos_cl_friendSprite"}});
    }
    // The invitation game: two plates, skip and finish, ten places in a row, the counter.
    {
        const std::string bg = lib.addImage("Friends_invite_bg", windowFrame(791, 524, 0x7a1030, pal::NIGHT));
        // The 250 wide plates stand at 90 and 451. The left one ends at 340, the "OR" label fills
        // the 111 up to 451, and the right one ends at 701, which leaves 90 on both sides of the
        // 791 wide window.
        Drawing p(250, 230);
        p.roundRect(0, 0, 250, 230, 22, pal::GOLD_DARK);
        p.verticalGradient(3, 3, 244, 224, pal::VIOLET, pal::PURPLE, 20);
        const std::string plate = lib.addImage("Friends_plate", p.pixels());
        const std::string photo = lib.addImage("Friends_plate_photo", silhouette(130, pal::NIGHT));
        const std::string placePhoto = lib.addImage("Friends_place", silhouette(44, pal::PURPLE));
        // Ten places of 70 make up the 700 width. Within a place the 44 wide photo sits at 13,
        // leaving 13 on its right too, and the 20 high name starts at 49, just under the photo's
        // end at 48, so it fits in the 72 height. A change to one of these sizes needs the others
        // changed with it.
        Drawing r(700, 72);
        r.roundRect(0, 0, 700, 72, 18, pal::NIGHT, 0.7);
        const std::string row = lib.addImage("Friends_places_row", r.pixels());
        const std::string skip = lib.addImage("Friends_skip", face(200, 64, pal::LILAC));
        const std::string finish = lib.addImage("Friends_finish", face(240, 70, pal::GREEN));
        auto userPlate = [&](const char* name, double x) {
            return group(name, x, 110,
                         {LibraryMaker::bitmap(plate), group("photoHolder", 60, 18, {LibraryMaker::bitmap(photo)}),
                          label("nameHolder", "", 10, 168, 230, 40, body, 28, pal::CREAM)},
                         true);
        };
        // The counter is doubled for a shadow like the picker's title, so "countPlayersColor" and
        // "countPlayers" have to be given the same text.
        lib.addSymbol(
            "Promos_dialog_InviteChooseFriendsPromo",
            children(
                {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                 label("txtTitle", "WHO WOULD YOU PLAY WITH?", 60, 40, 671, 50, title, 36, pal::GOLD),
                 userPlate("userLeft", 90), label("txtOr", "OR", 340, 200, 111, 56, title, 48, pal::GOLD),
                 userPlate("userRight", 451),
                 group("containerUsers", 45, 356, {LibraryMaker::bitmap(row, 0, 0, "row")}),
                 label("countPlayersColor", "0/10", 322, 440, 150, 40, title, 36, pal::GOLD_DARK),
                 label("countPlayers", "0/10", 320, 438, 150, 40, title, 36, pal::GOLD),
                 group("btnSkip", 60, 436,
                       {LibraryMaker::bitmap(skip), label("txtSkip", "SKIP", 0, 12, 200, 40, title, 34, pal::CREAM)},
                       true),
                 group("btnFinish", 500, 432,
                       {LibraryMaker::bitmap(finish),
                        label("txtFinish", "INVITE", 0, 14, 240, 42, title, 36, pal::CREAM)},
                       true),
                 group("btnClose", 715, 16, {LibraryMaker::bitmap(close)}, true)}));
        // A place: an empty frame until a picked friend's photo comes.
        lib.addSymbol("Promos_cl_plashkaUser",
                      children({group("photoHolder", 13, 4, {LibraryMaker::bitmap(placePhoto)}),
                                label("nameHolder", "", 0, 49, 70, 20, body, 13, pal::CREAM)}));
        // This window needs only its own symbol and the place, not the picker or its cell.
        out.push_back(
            {"InviteChooseFriendsPromo", {"Promos_dialog_InviteChooseFriendsPromo", "Promos_cl_plashkaUser"}});
    }
    return out;
}

}  // namespace democontent
