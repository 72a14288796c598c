/*
 * Draws the demo album's pictures in code and describes its page, cells, popups and stickers as
 * trees of Values for a LibraryMaker. The flow is the same throughout: pixels are drawn, addImage
 * registers them and returns the name, bitmap() places that name in a tree, and addSymbol stores
 * the finished tree. Children are listed from back to front. Positions are worked out by hand from
 * picture sizes, so changing a size means changing the offsets that go with it. albumPictures()
 * stands apart: it returns pictures under file names and does not touch the library.
 */
#include "democontent/AlbumArt.h"

#include <cmath>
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

// Builds a sprite node with its children in the order given. The buttonMode member is written only
// for buttons, so it is absent elsewhere and not false.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// The rectangle starts at the node's own origin and the position goes into x and y, so scaling the
// node keeps its left and top edges in place. The graphics are a list of drawing commands, each
// with its arguments.
Value box(const std::string& name, double x, double y, double w, double h, uint32_t colour, double alpha) {
    return Value::object(
        {{"type", "shape"},
         {"name", name},
         {"x", x},
         {"y", y},
         {"graphics", Value::array({Value::array({"beginFill", colour, alpha}), Value::array({"drawRect", 0, 0, w, h}),
                                    Value::array({"endFill"})})}});
}

// Turns a vector into the array a node needs. The vector is taken by value, so passing a named one
// leaves the caller's list intact.
Value children(std::vector<Value> list) {
    Value out = Value::array();
    for (auto& c : list) out.push(std::move(c));
    return out;
}

PixelBuffer lockIcon(int size) {
    Drawing d(size, size);
    // The shape is designed on a 40-unit grid and scaled to the wanted size: 56 gives a factor of
    // 1.4 and 28 gives 0.7, with the same proportions.
    const double s = size / 40.0;
    d.ring(10 * s, 2 * s, 20 * s, 24 * s, 10 * s, 4 * s, pal::GOLD_DARK);
    // The body is drawn after the ring and covers its lower part, so only the upper arc shows as
    // the shackle.
    d.roundRect(6 * s, 16 * s, 28 * s, 22 * s, 5 * s, pal::GOLD);
    d.circle(20 * s, 26 * s, 3.5 * s, pal::GOLD_DARK);
    return d.pixels();
}

// A landscape of our own drawing: sky, sun, hills and houses in each episode's colours.
PixelBuffer landscape(int index, int w, int h) {
    static const uint32_t skies[3][2] = {{0x3f8fd8, 0xbfe6ff}, {0xff8a4a, 0xffd98a}, {0x1a1f5a, 0x6a4ab0}};
    static const uint32_t hills[3][2] = {{0x2f9f4f, 0x1f7a3a}, {0xc77a2a, 0x8f4f1a}, {0x2a3a6a, 0x1a2448}};
    // index counts from 1 and the three colour sets repeat, so episode 4 would use the first set
    // again. An index below 1 would give a negative subscript.
    const int i = (index - 1) % 3;
    Drawing d(w, h);
    d.verticalGradient(0, 0, w, h, skies[i][0], skies[i][1]);
    d.circle(w * 0.78, h * 0.26, h * 0.12, i == 2 ? 0xf4f0d8 : 0xffe45a);
    for (int k = 0; k < 3; ++k) d.ellipse(w * (0.1 + k * 0.28), h * 0.12 + k * 9, w * 0.2, h * 0.08, 0xffffff, 0.7);
    d.ellipse(-w * 0.2, h * 0.55, w * 0.9, h * 0.7, hills[i][0]);
    d.ellipse(w * 0.35, h * 0.62, w * 0.95, h * 0.7, hills[i][1]);
    // Houses come after the hills so that they stand in front of them. For a width of 480 they
    // start at x 57.6 and follow every 100.8 pixels, and each second one stands lower by 6% of the
    // height.
    for (int k = 0; k < 4; ++k) {
        const double x = w * (0.12 + k * 0.21), y = h * (0.66 + (k % 2) * 0.06);
        d.rect(x, y, w * 0.09, h * 0.12, k % 2 ? 0xf6e7c8 : 0xe8d0a0);
        // The three corners of the roof: it overhangs the wall by 4 pixels on both sides and peaks
        // above the middle of the house.
        const double roof[] = {x - 4, y, x + w * 0.045, y - h * 0.08, x + w * 0.09 + 4, y};
        d.polygon(roof, 3, 0xb8322a);
        d.rect(x + w * 0.03, y + h * 0.05, w * 0.03, h * 0.07, 0x6a3a1a);
    }
    // Drawn last, so the caption lies over the hills; its size follows the picture's height.
    d.text("EPISODE " + std::to_string(index), 0, h * 0.86, w, h * 0.12, h * 0.07, pal::CREAM, true, "center",
           0x1a0633);
    return d.pixels();
}

PixelBuffer hallPicture(int w, int h) {
    Drawing d(w, h);
    d.verticalGradient(0, 0, w, h, 0x3a1a6a, 0x8a3a9a);
    d.star(w * 0.5, h * 0.45, 5, h * 0.32, h * 0.14, pal::GOLD);
    d.text("RIO", 0, h * 0.72, w, h * 0.26, h * 0.2, pal::CREAM, true, "center", 0x1a0633);
    return d.pixels();
}

// The label box is 200 wide to match the 200 by 64 button picture its callers pass; another
// picture width would put the text off centre.
Value okButton(const std::string& img, double x, double y, const std::string& title) {
    return sprite(
        "btnOk", x, y,
        {LibraryMaker::bitmap(img), LibraryMaker::text("btnOkText", "OK", 0, 12, 200, 40, title, 32, pal::CREAM)},
        true);
}
}  // namespace

// The sizes match the places made for these pictures below: 220 by 130 is the box in a hall cell,
// and 480 by 320 is the picture area of the album popup.
std::vector<std::pair<std::string, PixelBuffer>> albumPictures() {
    std::vector<std::pair<std::string, PixelBuffer>> out;
    out.emplace_back("hallsrio.png", hallPicture(220, 130));
    for (int i = 1; i <= 3; ++i)
        out.emplace_back("collection/rio/episode" + std::to_string(i) + ".png", landscape(i, 480, 320));
    return out;
}

void albumProfileArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    // The album page: a row of hall cells over a dark band and the overall progress below it.
    const std::string pageBg =
        lib.addImage("Profile_album_page", windowkit::goldEdgedPanel(552, 360, pal::VIOLET, pal::PURPLE));
    // The track is 440 by 30 and the green bar on it 434 by 24 at (3, 3), which leaves a 3-pixel
    // border all round.
    Drawing track(440, 30);
    track.roundRect(0, 0, 440, 30, 15, pal::NIGHT);
    const std::string totalTrack = lib.addImage("Profile_album_total", track.pixels());
    // Nested positions add up: the page content starts at (164, 130), so the total progress stands
    // at (180, 400), inside the panel that spans 124 to 676 across and 110 to 470 down. The two
    // cell holders are left empty here.
    lib.addSymbol(
        "Profile_dialog_ProfilePageCollection",
        Value::object(
            {{"children",
              children(
                  {LibraryMaker::bitmap(pageBg, 124, 110, "bg"),
                   sprite("pageCollection", 164, 130,
                          {sprite("collectionElemRoomSubject", 0, 0, {}), sprite("collectionElemSubject", 0, 0, {}),
                           sprite("totalProgress", 16, 270,
                                  {LibraryMaker::bitmap(totalTrack),
                                   sprite("progress", 0, 0, {box("progressMask", 3, 3, 434, 24, pal::GREEN, 1)}),
                                   LibraryMaker::text("progressTxt", "", 0, 2, 440, 26, body, 20, pal::CREAM)})})})}}));
    // A hall cell: the picture, the sticker progress and, when closed, a dimmed look with a lock.
    const std::string cellBg =
        lib.addImage("Profile_album_cell", windowkit::goldEdgedPanel(260, 220, pal::LILAC, pal::VIOLET));
    // Drawn in a lambda called on the spot, which keeps the temporary drawing out of the
    // function's scope. It has the size and position of the cell background, so it dims the whole
    // cell.
    const std::string cellOff = lib.addImage("Profile_album_cell_off", [] {
        Drawing d(260, 220);
        d.roundRect(0, 0, 260, 220, 18, 0x000000, 0.45);
        return d.pixels();
    }());
    Drawing bar(220, 24);
    bar.roundRect(0, 0, 220, 24, 12, pal::NIGHT);
    const std::string barTrack = lib.addImage("Profile_album_track", bar.pixels());
    const std::string lock = lib.addImage("Profile_album_lock", lockIcon(56));
    // A lambda, because both frames of the cell clip need the same content: each call builds a
    // fresh list, and the closed look can be extended without changing the open one.
    auto common = [&] {
        return std::vector<Value>{LibraryMaker::bitmap(cellBg, 0, 0, "bg"),
                                  sprite("mcImageHalls", 20, 14, {box("", 0, 0, 220, 130, 0x000000, 0.25)}),
                                  sprite("progressMC", 20, 160,
                                         {LibraryMaker::bitmap(barTrack), box("progress", 2, 2, 216, 20, pal::GREEN, 1),
                                          LibraryMaker::text("progressTxt", "", 0, 0, 220, 24, body, 18, pal::CREAM)})};
    };
    std::vector<Value> off = common();
    // The dimming goes over the common content and the lock over the dimming, so the lock keeps
    // its full brightness.
    off.push_back(LibraryMaker::bitmap(cellOff, 0, 0, "dim"));
    // Half of the 56-pixel icon is taken off each way, which centres it on the sprite's origin at
    // (130, 70).
    off.push_back(sprite("lock", 130, 70, {LibraryMaker::bitmap(lock, -28, -28)}));
    // The clip is marked stopped so that its frames serve as states: the first is the open cell,
    // the second, labelled "disabled", the closed one.
    lib.addSymbol(
        "Profile_CollectionHolder",
        Value::object(
            {{"type", "clip"},
             {"stopped", true},
             {"frames", Value::array({Value::object({{"children", children(common())}}),
                                      Value::object({{"label", "disabled"}, {"children", children(off)}})})}}));

    // The album popup: a book with the picture in the middle, bookmarks at both edges.
    const std::string frame = lib.addImage("Profile_album_frame", windowkit::panel(800, 600));
    const std::string closeImg = lib.addImage("Profile_album_close", windowkit::popupCloseButton());
    const std::string border = lib.addImage("Profile_album_border", [] {
        Drawing d(496, 336);
        d.ring(0, 0, 496, 336, 12, 8, pal::GOLD);
        return d.pixels();
    }());
    const std::string fold = lib.addImage("Profile_album_fold", [] {
        Drawing d(24, 320);
        // Each strip is a pixel further in on both sides, so the shadow deepens towards the fold.
        // The outermost columns get one layer of 4%, the two middle ones all twelve, about 39% (1
        // - 0.96^12).
        for (int i = 0; i < 12; ++i) d.rect(i, 0, 24 - 2 * i, 320, 0x000000, 0.04);
        return d.pixels();
    }());
    const std::string infoImg = lib.addImage("Profile_album_info", [] {
        Drawing d(64, 64);
        d.image(windowkit::roundButton(64, pal::VIOLET), 0, 0, 64, 64);
        d.text("i", 0, 8, 64, 48, 40, pal::CREAM);
        return d.pixels();
    }());
    const std::string noticeBg =
        lib.addImage("Profile_album_notice", windowkit::goldEdgedPanel(360, 220, pal::VIOLET, pal::PURPLE));
    const std::string okImg = lib.addImage("Profile_album_ok", windowkit::wideButton(200, 64, pal::GREEN));
    const std::string smallLock = lib.addImage("Profile_album_lock_small", lockIcon(28));
    // The popup's children are gathered step by step from here on; the order of the push_back
    // calls is the stacking order, so the dialogs come last to cover the rest.
    std::vector<Value> look{LibraryMaker::bitmap(frame, 0, 0, "bg"),
                            LibraryMaker::text("txtNameRoom", "", 200, 26, 400, 44, title, 40, pal::GOLD),
                            LibraryMaker::text("txtEpisode", "", 200, 68, 400, 30, body, 22, pal::CREAM)};
    // Makes six bookmarks, three for each edge of the picture. Side 0 builds the "btnEpisodeRight"
    // ones and side 1 the "btnEpisodeLeft" ones, and both sides use the same colour for the same
    // episode.
    for (int side = 0; side < 2; ++side)
        for (int i = 1; i <= 3; ++i) {
            Drawing tab(52, 84);
            tab.roundRect(0, 0, 52, 84, 10, pal::GOLD_DARK);
            tab.roundRect(3, 3, 46, 78, 8, i == 1 ? pal::WARM : i == 2 ? pal::GREEN : pal::LILAC);
            tab.text(std::to_string(i), 0, 10, 52, 40, 32, pal::CREAM, true, "center", 0x1a0633);
            // The side and the number both go into the name, as in "Profile_album_tab01" for side
            // 0 and episode 1, so the six images stay distinct.
            const std::string img =
                lib.addImage("Profile_album_tab" + std::to_string(side) + std::to_string(i), tab.pixels());
            // The tabs are 84 high and 96 apart, so they start at 130, 226 and 322 with 12 pixels
            // between them.
            const double y = 130 + (i - 1) * 96;
            // The origin is the edge next to the picture: a right tab extends from x 649 to the
            // right, a left one from 152 to the left, hence the -52. The picture's border spans
            // 152 to 648. The lock is 12 pixels in from the tab's left side in both cases (-52 +
            // 12 = -40), which centres its 28 pixels in the 52.
            look.push_back(sprite(std::string(side == 0 ? "btnEpisodeRight" : "btnEpisodeLeft") + std::to_string(i),
                                  side == 0 ? 649 : 152, y,
                                  {LibraryMaker::bitmap(img, side == 0 ? 0 : -52, 0),
                                   sprite("lock", side == 0 ? 12 : -40, 50, {LibraryMaker::bitmap(smallLock)})},
                                  true));
        }
    // The sticker layer is drawn clear over the whole picture, so presses anywhere on it reach "container".
    Value stickerLayer = sprite("stickersContainer", 0, 0, {});
    // sprite() takes no graphics, so they are added to the finished node. The rectangle has to
    // match the 480 by 320 picture area.
    stickerLayer.set("graphics", Value::array({Value::array({"beginFill", 0xffffff, 0}),
                                               Value::array({"drawRect", 0, 0, 480, 320}), Value::array({"endFill"})}));
    // The border is 496 by 336, so an offset of -8 puts it evenly around the 480 by 320 picture.
    // The fold's 24 pixels start at 228 to lie in the middle. The sticker layer goes last, above
    // both.
    look.push_back(sprite("container", 160, 110,
                          {sprite("puzzleContainer", 0, 0, {box("stretcher", 0, 0, 480, 320, 0xffffff, 0.15)}),
                           LibraryMaker::bitmap(border, -8, -8, "imageBorder"),
                           sprite("centerShadow", 228, 0, {LibraryMaker::bitmap(fold)}), stickerLayer}));
    look.push_back(sprite("btnInfo", 660, 470, {LibraryMaker::bitmap(infoImg)}, true));
    look.push_back(sprite("btnClose", 716, 20, {LibraryMaker::bitmap(closeImg)}, true));
    Drawing starPic(60, 60);
    starPic.star(30, 30, 5, 29, 13, pal::GOLD);
    const std::string starImg = lib.addImage("Profile_album_star", starPic.pixels());
    // The two frames differ only in the star's height, by 4 pixels. Unlike the cell clip, this one
    // is not marked stopped.
    Value anim = Value::object(
        {{"type", "clip"},
         {"name", "anim"},
         {"x", 280},
         {"y", 220},
         {"frames", Value::array({Value::object({{"children", children({LibraryMaker::bitmap(starImg)})}}),
                                  Value::object({{"children", children({LibraryMaker::bitmap(starImg, 0, -4)})}})})}});
    // The shadow covers the whole 800 by 600 popup. The dialog has a "btnInfo" and a "btnClose" of
    // its own with the same names as the popup's, so a lookup by name has to begin at the dialog.
    look.push_back(sprite("infoDialog", 0, 0,
                          {box("shadow", 0, 0, 800, 600, 0x000000, 0.6), LibraryMaker::bitmap(noticeBg, 220, 190), anim,
                           LibraryMaker::text("", "COMPLETE THE EPISODE", 240, 290, 320, 30, title, 26, pal::GOLD),
                           LibraryMaker::text("countDailyBonus", "", 240, 324, 320, 30, body, 22, pal::CREAM),
                           sprite("btnInfo", 470, 200, {LibraryMaker::bitmap(infoImg)}, true),
                           sprite("btnClose", 518, 170, {LibraryMaker::bitmap(closeImg)}, true)}));
    // Stacked above infoDialog with the same shadow and panel. sprite() writes no visibility, so
    // nothing in this symbol hides any of the three dialogs.
    look.push_back(
        sprite("soonDialog", 0, 0,
               {box("shadow", 0, 0, 800, 600, 0x000000, 0.6), LibraryMaker::bitmap(noticeBg, 220, 190),
                LibraryMaker::text("", "COMING SOON", 240, 216, 320, 50, title, 44, pal::GOLD),
                LibraryMaker::text("", "This episode is on its way.", 240, 272, 320, 30, body, 20, pal::CREAM),
                okButton(okImg, 300, 324, title)}));
    // Laid out like soonDialog, except that its message "txt" is left empty here, so the text has
    // to be filled in from outside.
    look.push_back(sprite(
        "lockedDialog", 0, 0,
        {box("shadow", 0, 0, 800, 600, 0x000000, 0.6), LibraryMaker::bitmap(noticeBg, 220, 190),
         LibraryMaker::text("", "LOCKED", 240, 216, 320, 50, title, 44, pal::GOLD),
         LibraryMaker::text("txt", "", 240, 272, 320, 30, body, 20, pal::CREAM), okButton(okImg, 300, 324, title)}));
    lib.addSymbol("Profile_dialog_ProfileCollectionPuzzle", Value::object({{"children", children(look)}}));

    // A sticker: a white card around the picture's part, centred on its registration point.
    const std::string card = lib.addImage("Profile_album_sticker", [] {
        // The dark card fills the 88 pixels and the white one covers 1 to 85, so 3 pixels of
        // shadow stay visible on the right and below but only 1 on the left and above.
        Drawing d(88, 88);
        d.roundRect(0, 0, 88, 88, 8, 0x000000, 0.35);
        d.roundRect(1, 1, 84, 84, 7, 0xffffff);
        return d.pixels();
    }());
    // Offsets of half the size, -44 for the 88-pixel card and -40 for the 80-pixel container, put
    // the origin in the middle, so a sticker turns and scales around its centre. The clear box
    // gives the empty container its extent.
    lib.addSymbol("Profile_CollectionSticker",
                  sprite("", 0, 0,
                         {LibraryMaker::bitmap(card, -44, -44),
                          sprite("container", -40, -40, {box("", 0, 0, 80, 80, 0xffffff, 0)})}));
    lib.addSymbol(
        "Profile_sticker_animationText",
        sprite("", 0, 0, {LibraryMaker::text("txtLocale", "NEW STICKER!", 0, 0, 400, 60, title, 52, pal::GOLD)}));
}

// Both dialogs share one frame and one close picture, which are registered once before either
// symbol is built.
void albumPopupArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    const std::string frame = lib.addImage("Popup_episode_frame", windowkit::panel(800, 600));
    const std::string closeImg = lib.addImage("Popup_episode_close", windowkit::popupCloseButton());
    const std::string bookBg = lib.addImage("Popup_episode_book", [] {
        // The pale pages are inset by 4 pixels to leave a golden cover, and the faint strip from
        // 218 to 222 marks the spine in the middle of the 440.
        Drawing d(440, 330);
        d.roundRect(0, 0, 440, 330, 14, pal::GOLD_DARK);
        d.roundRect(4, 4, 432, 322, 12, 0xf6e7c8);
        d.rect(218, 4, 4, 322, 0x000000, 0.15);
        return d.pixels();
    }());
    const std::string btnImg = lib.addImage("Popup_episode_btn", windowkit::wideButton(240, 70, pal::GREEN));
    // Parts are centred by hand on the 800-pixel frame: the 440-pixel book stands at 180 and the
    // 240-pixel button at 280. The book's picture area of 360 by 240 is three quarters of the
    // album's 480 by 320, so a picture keeps its proportions there. The room, episode and value
    // texts are left empty.
    lib.addSymbol(
        "Popup_dialog_EpisodeCompleteDialog",
        Value::object(
            {{"children",
              children(
                  {LibraryMaker::bitmap(frame, 0, 0, "bg"),
                   LibraryMaker::text("title", "EPISODE COMPLETE!", 60, 24, 680, 56, title, 48, pal::GOLD),
                   sprite("book", 180, 88,
                          {LibraryMaker::bitmap(bookBg),
                           LibraryMaker::text("txtNameRoom", "", 20, 10, 400, 34, title, 30, pal::PURPLE),
                           LibraryMaker::text("txtEpisode", "", 20, 42, 400, 24, body, 18, pal::VIOLET),
                           sprite("puzzleContainer", 40, 74, {box("", 0, 0, 360, 240, 0x000000, 0.1)})}),
                   LibraryMaker::text("txt2", "Your daily bonus grows by", 100, 430, 600, 30, body, 22, pal::CREAM),
                   LibraryMaker::text("txtVale", "", 100, 462, 600, 44, title, 42, pal::GOLD),
                   sprite("btn", 280, 512,
                          {LibraryMaker::bitmap(btnImg),
                           LibraryMaker::text("btnText", "GREAT!", 0, 14, 240, 44, title, 36, pal::CREAM)},
                          true),
                   sprite("btnClose", 716, 20, {LibraryMaker::bitmap(closeImg)}, true)})}}));
    const std::string cup = lib.addImage("Popup_collection_cup", [] {
        Drawing d(200, 200);
        d.circle(100, 100, 96, pal::GOLD_DARK);
        d.circle(100, 100, 88, pal::GOLD);
        d.star(100, 100, 5, 70, 30, pal::CREAM);
        return d.pixels();
    }());
    // The 200-pixel emblem stands at x 300, the middle of the frame. This dialog has the close
    // button as its only control.
    lib.addSymbol(
        "Popup_dialog_GotCollectionDialog",
        Value::object({{"children",
                        children({LibraryMaker::bitmap(frame, 0, 0, "bg"),
                                  LibraryMaker::text("title", "ALBUM COMPLETE!", 60, 24, 680, 56, title, 48, pal::GOLD),
                                  LibraryMaker::bitmap(cup, 300, 110),
                                  LibraryMaker::text("txt", "You collected every sticker of this hall.", 80, 340, 640,
                                                     40, body, 24, pal::CREAM),
                                  sprite("btnClose", 716, 20, {LibraryMaker::bitmap(closeImg)}, true)})}}));
}

}  // namespace democontent
