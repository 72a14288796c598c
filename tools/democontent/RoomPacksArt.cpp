/*
 * Draws the pictures of the room-pack offer and lays them out as one symbol, a tree of Value
 * nodes. Each picture goes to the LibraryMaker first, because addImage returns the name by which
 * the bitmap nodes refer to it. The nodes are then nested with group and handed over in a single
 * addSymbol call. Children are listed back to front, so their order decides what covers what.
 */
#include "democontent/RoomPacksArt.h"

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

// Takes the children by value so that they can be moved into the array. The buttonMode key is
// written for buttons and left out otherwise.
Value group(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// Three nested layers make the rim: dark gold, gold 3 pixels in, then the face 6 pixels in. The
// radius shrinks along with them to keep the corners even; for h = 84 it goes 28, 26, 24.
PixelBuffer buttonFace(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 3.0, pal::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, h / 3.0 - 2, pal::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, mix(colour, 0xffffff, 0.25), colour, h / 3.0 - 4);
    return d.pixels();
}
}  // namespace

void roomPacksArt(LibraryMaker& lib, const std::string& title, const std::string& body,
                  const std::function<PixelBuffer(const std::string&)>& emoji) {
    Drawing frame(800, 600);
    frame.roundRect(0, 0, 800, 600, 28, pal::GOLD_DARK);
    frame.roundRect(4, 4, 792, 592, 25, pal::GOLD);
    frame.verticalGradient(10, 10, 780, 580, pal::VIOLET, pal::NIGHT, 20);
    // Three room doors behind the picture.
    for (int i = 0; i < 3; ++i) {
        const double x = 250 + i * 110;
        frame.roundRect(x, 130, 90, 130, 40, mix(pal::LILAC, pal::NIGHT, 0.3 * i));
        frame.roundRect(x + 8, 138, 74, 122, 34, pal::PURPLE);
        frame.circle(x + 70, 200, 5, pal::GOLD);
    }
    PixelBuffer castle = emoji("\xF0\x9F\x8F\xB0");
    // Skipping an empty glyph also keeps a zero width out of the division. 90.0 makes that
    // division floating point, so the height follows the glyph's proportions.
    if (!castle.empty()) frame.image(castle, 355, 150, 90, 90.0 * castle.height() / castle.width());
    const std::string bg = lib.addImage("Popup_roompacks_frame", frame.pixels());
    const std::string later = lib.addImage("Popup_roompacks_later", buttonFace(260, 84, pal::LILAC));
    const std::string download = lib.addImage("Popup_roompacks_download", buttonFace(260, 84, pal::GREEN));
    Drawing track(500, 40);
    track.roundRect(0, 0, 500, 40, 20, pal::GOLD_DARK);
    track.roundRect(3, 3, 494, 34, 17, pal::NIGHT);
    const std::string trackImg = lib.addImage("Popup_roompacks_track", track.pixels());
    // Six pixels smaller than the track on every side: 500 - 12 = 488 and 40 - 12 = 28. The
    // progressBar group sits at 6, 6 to match, so change these numbers together.
    Drawing fill(488, 28);
    fill.roundRect(0, 0, 488, 28, 14, pal::GREEN);
    fill.rect(8, 4, 472, 6, 0xffffff, 0.25);
    const std::string fillImg = lib.addImage("Popup_roompacks_fill", fill.pixels());

    Value offer = LibraryMaker::text("txtOffer", "New rooms are ready. Download them now and play them at once!", 90,
                                     290, 620, 110, body, 30, pal::CREAM);
    offer.set("multiline", true);
    offer.set("wordWrap", true);
    // The captions are siblings listed after their button sprites, so they lie over the faces.
    // Here the "Color" field is the shadow, 2 pixels right and down and listed first, and the
    // plain field lies on top.
    lib.addSymbol(
        "Popup_dialog_DownloadRoomPacksPopup",
        Value::object(
            {{"children",
              Value::array(
                  {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                   LibraryMaker::text("txtTitle", "NEW ROOMS", 40, 30, 720, 84, title, 68, pal::GOLD), offer,
                   group("loadingProgress", 150, 440,
                         {LibraryMaker::text("txtLoading", "Downloading...", 0, -50, 500, 40, body, 28, pal::CREAM),
                          LibraryMaker::bitmap(trackImg), group("progressBar", 6, 6, {LibraryMaker::bitmap(fillImg)})}),
                   group(
                       "buttons", 0, 0,
                       {group("btnLater", 110, 430, {LibraryMaker::bitmap(later)}, true),
                        LibraryMaker::text("txtLaterColor", "LATER", 112, 454, 260, 44, title, 34, pal::GOLD_DARK),
                        LibraryMaker::text("txtLater", "LATER", 110, 452, 260, 44, title, 34, pal::CREAM),
                        group("btnDownload", 430, 430, {LibraryMaker::bitmap(download)}, true),
                        LibraryMaker::text("txtDownloadColor", "DOWNLOAD", 432, 454, 260, 44, title, 34,
                                           pal::GOLD_DARK),
                        LibraryMaker::text("txtDownload", "DOWNLOAD", 430, 452, 260, 44, title, 34, pal::CREAM)})})}}));
}

}  // namespace democontent
