/*
 * Draws the numbered avatar tiles and registers the dialog that offers them. The emoji callback
 * turns a face string into pixels, snoutPicture sets those on a tinted tile, and avatarChoiceArt
 * puts each tile into a clip with four looks. Images go into the library first, because the
 * symbols refer to them by the names addImage returns. The dialog frame and the item grid are two
 * separate symbols.
 */
#include "democontent/AvatarArt.h"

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

constexpr uint32_t kTints[] = {0x7a1030, 0x1a2a7a, 0x6b4a08, 0x0a3a7a, 0x0a5a3a, 0x5a2a8a, 0x7a3a08, 0x2a1a6a};

Value sprite(const std::string& name, double x, double y, Value children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
    if (button) v.set("buttonMode", true);
    return v;
}
}  // namespace

const std::vector<std::string>& snoutFaces() {
    static const std::vector<std::string> faces{"🐷", "🐶",    "🐱", "🐭", "🐹", "🐰", "🦊", "🐻", "🐼",    "🐨",
                                                "🐯", "🦁", "🐮", "🐸", "🐵", "🐔", "🐧",    "🐙", "🦄", "🐲"};
    return faces;
}

// n counts from 1 and is not checked, so it must stay within the face list. Two different tints
// make the gradient: n = 8 gives i = 7, so the top is a lightened kTints[7] and the bottom
// kTints[(7 + 3) % 8], which is kTints[2].
PixelBuffer snoutPicture(int n, const std::function<PixelBuffer(const std::string&)>& emoji) {
    const int i = n - 1;
    Drawing d(100, 100);
    d.roundRect(0, 0, 100, 100, 16, pal::GOLD);
    d.verticalGradient(4, 4, 92, 92, mix(kTints[i % 8], 0xffffff, 0.3), kTints[(i + 3) % 8], 12);
    PixelBuffer g = emoji(snoutFaces()[i]);
    // An empty picture from the callback leaves the bare tile, and the test also keeps the width
    // out of the division. Otherwise the width is fixed at 72 and the height follows the
    // proportions: a 100 x 50 glyph is drawn 72 x 36.
    if (!g.empty()) d.image(g, 14, 16, 72, 72.0 * g.height() / g.width());
    return d.pixels();
}

void avatarChoiceArt(LibraryMaker& lib, const std::string& title, const std::string& body,
                     const std::function<PixelBuffer(const std::string&)>& emoji) {
    const std::string frame = lib.addImage("Popup_avatar_frame", windowkit::panel(800, 600));
    const std::string closeImg = lib.addImage("Popup_avatar_close", windowkit::popupCloseButton());
    const std::string confirmImg = lib.addImage("Popup_avatar_confirm", windowkit::wideButton(260, 70, pal::GREEN));
    auto shape = [](const std::string& name, double x, double y, double w, double h, double alpha) {
        return Value::object(
            {{"type", "shape"},
             {"name", name},
             {"x", x},
             {"y", y},
             {"graphics", Value::array({Value::array({"beginFill", 0x000000, alpha}),
                                        Value::array({"drawRect", 0, 0, w, h}), Value::array({"endFill"})})}});
    };
    lib.addSymbol(
        "Popup_dialog_ChooseAvatar",
        Value::object(
            {{"children",
              Value::array({LibraryMaker::bitmap(frame, 0, 0, "bg"),
                            LibraryMaker::text("txtTitle", "CHOOSE YOUR AVATAR", 60, 26, 640, 56, title, 44, pal::GOLD),
                            shape("lws", 60, 100, 680, 400, 0),
                            sprite("btnConfirm", 270, 508, Value::array({LibraryMaker::bitmap(confirmImg)}), true),
                            LibraryMaker::text("confirmText", "CONFIRM", 270, 522, 260, 44, title, 36, pal::CREAM),
                            sprite("btnClose", 716, 20, Value::array({LibraryMaker::bitmap(closeImg)}), true)})}}));

    // The grid: four columns of 170 x 134 cells, each item a clip with the looks 1, "over", "out", "selected".
    const char* looks[] = {"", "over", "out", "selected"};
    // Indexed like looks. "out" shares the violet of the first look and differs only by its 0.8
    // alpha, while "selected" also gets a gold ring.
    const uint32_t faces[] = {pal::VIOLET, pal::LILAC, pal::VIOLET, pal::WARM};
    std::string lookImg[4];
    for (int f = 0; f < 4; ++f) {
        Drawing d(160, 126);
        d.roundRect(0, 0, 160, 126, 14, faces[f], f == 2 ? 0.8 : 1);
        if (f == 3) d.ring(0, 0, 160, 126, 14, 4, pal::GOLD);
        lookImg[f] = lib.addImage("Popup_avatar_look" + std::to_string(f), d.pixels());
    }
    Value items = Value::array();
    // Item 0 has no snout face: it holds a faint 100 x 100 placeholder at the spot where items 1
    // to 20 show their picture. All 21 items take six rows.
    for (int n = 0; n <= 20; ++n) {
        Value picture =
            n == 0
                ? sprite("photoHolderSocialNetwork", 30, 13, Value::array({shape("", 0, 0, 100, 100, 0.25)}))
                : LibraryMaker::bitmap(lib.addImage("Popup_snout" + std::to_string(n), snoutPicture(n, emoji)), 30, 13);
        Value frames = Value::array();
        for (int f = 0; f < 4; ++f) {
            Value one = Value::object({{"children", Value::array({LibraryMaker::bitmap(lookImg[f]), picture})}});
            // The first look stays without a label, so that frame can be reached by number only.
            if (*looks[f]) one.set("label", looks[f]);
            frames.push(one);
        }
        // The item number gives the cell: n = 6 is column 2, row 1, so x = 340 and y = 134.
        items.push(Value::object({{"type", "clip"},
                                  {"name", "mcSnout" + std::to_string(n)},
                                  {"stopped", true},
                                  {"x", (n % 4) * 170},
                                  {"y", (n / 4) * 134},
                                  {"frames", frames}}));
    }
    lib.addSymbol("Popup_cl_avatarsContainer", sprite("", 0, 0, items));
}

}  // namespace democontent
