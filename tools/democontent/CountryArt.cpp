/*
 * Paints flags from a small table of designs and fills a symbol library with the country chooser.
 * countryFlag() looks up a three-letter code, paints its row by pattern kind, with extra shapes
 * for a few codes, and rims the result; a code without a row gets a plain field. countryArt()
 * registers the pictures first, because symbols refer to them by the names addImage() returns,
 * then composes the dialog, an empty grid container and the flag tile out of nested Value objects.
 */
#include "democontent/CountryArt.h"

#include <cmath>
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

// The kind picks the painting order in countryFlag() and with it the meaning of the three colours;
// a new kind needs its own case there.
enum class Kind { Vertical, Horizontal, Nordic, Disc, Cross, Canton, Star, Triangle };

// The colours are read by kind: the stripes in order for Vertical and Horizontal, field, cross and
// inner cross for Nordic, field, cross or stars, and accent elsewhere. A kind may leave one
// unread, as Disc reads b for two codes alone.
struct Design {
    const char* iso3;
    Kind kind;
    uint32_t a, b, c;
};

constexpr uint32_t RED = 0xd52b1e, WHITE = 0xffffff, BLUE = 0x1f3f8f, GREEN = 0x169b62, YELLOW = 0xffcd00,
                   BLACK = 0x111111, SKY = 0x74acdf, ORANGE = 0xff883e;

// Codes are lower case and compared exactly, so "USA" would miss its row and get the plain field.
const Design kDesigns[] = {
    {"usa", Kind::Canton, RED, WHITE, BLUE},
    {"gbr", Kind::Cross, BLUE, WHITE, RED},
    {"deu", Kind::Horizontal, BLACK, 0xdd0000, YELLOW},
    {"fra", Kind::Vertical, BLUE, WHITE, RED},
    {"ita", Kind::Vertical, GREEN, WHITE, RED},
    {"esp", Kind::Horizontal, 0xc60b1e, YELLOW, 0xc60b1e},
    {"prt", Kind::Disc, 0x046a38, RED, YELLOW},
    {"nld", Kind::Horizontal, 0xae1c28, WHITE, 0x21468b},
    {"bel", Kind::Vertical, BLACK, YELLOW, RED},
    {"aut", Kind::Horizontal, 0xc8102e, WHITE, 0xc8102e},
    {"che", Kind::Cross, RED, WHITE, WHITE},
    {"pol", Kind::Horizontal, WHITE, WHITE, 0xdc143c},
    {"swe", Kind::Nordic, 0x006aa7, YELLOW, YELLOW},
    {"nor", Kind::Nordic, 0xba0c2f, WHITE, 0x00205b},
    {"dnk", Kind::Nordic, 0xc8102e, WHITE, WHITE},
    {"fin", Kind::Nordic, WHITE, 0x002f6c, 0x002f6c},
    {"irl", Kind::Vertical, GREEN, WHITE, ORANGE},
    {"cze", Kind::Triangle, WHITE, 0xd7141a, 0x11457e},
    {"hun", Kind::Horizontal, 0xcd2a3e, WHITE, 0x436f4d},
    {"rou", Kind::Vertical, 0x002b7f, YELLOW, 0xce1126},
    {"grc", Kind::Cross, 0x0d5eaf, WHITE, WHITE},
    {"tur", Kind::Star, 0xe30a17, WHITE, WHITE},
    {"ukr", Kind::Horizontal, 0x0057b7, 0x0057b7, 0xffd700},
    {"rus", Kind::Horizontal, WHITE, 0x0039a6, 0xd52b1e},
    {"isr", Kind::Horizontal, WHITE, 0x0038b8, WHITE},
    {"egy", Kind::Horizontal, 0xce1126, WHITE, BLACK},
    {"zaf", Kind::Triangle, 0x007a4d, 0xde3831, 0x002395},
    {"ind", Kind::Horizontal, 0xff9933, WHITE, 0x138808},
    {"chn", Kind::Star, 0xee1c25, YELLOW, YELLOW},
    {"jpn", Kind::Disc, WHITE, WHITE, 0xbc002d},
    {"kor", Kind::Disc, WHITE, WHITE, 0xcd2e3a},
    {"aus", Kind::Star, 0x00247d, WHITE, WHITE},
    {"can", Kind::Vertical, 0xd80621, WHITE, 0xd80621},
    {"mex", Kind::Vertical, 0x006847, WHITE, 0xce1126},
    {"bra", Kind::Disc, 0x009c3b, 0xffdf00, 0x002776},
    {"arg", Kind::Horizontal, SKY, WHITE, SKY},
};

// Builds a sprite node that takes over the given children in order, the later ones lying on top;
// the button flag adds "buttonMode" and leaves the key out otherwise.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// A filled rectangle as drawing commands. With alpha 0 it paints nothing but still carries its
// width and height, which is how the list area "lws" and the tile's "stracher" are made.
Value box(const std::string& name, double x, double y, double w, double h, uint32_t colour, double alpha) {
    return Value::object(
        {{"type", "shape"},
         {"name", name},
         {"x", x},
         {"y", y},
         {"graphics", Value::array({Value::array({"beginFill", colour, alpha}), Value::array({"drawRect", 0, 0, w, h}),
                                    Value::array({"endFill"})})}});
}
}  // namespace

// Works at any size because the shapes are fractions of w and h; the rim alone has fixed pixel
// widths. Matching is by the whole code, and several branches below test the code again for
// details that the table cannot hold.
PixelBuffer countryFlag(const std::string& iso3, int w, int h) {
    const Design* design = nullptr;
    for (const auto& d : kDesigns)
        if (iso3 == d.iso3) design = &d;
    Drawing d(w, h);
    if (!design) {
        d.rect(0, 0, w, h, 0x5a5266);
    } else {
        const uint32_t a = design->a, b = design->b, c = design->c;
        switch (design->kind) {
            case Kind::Vertical:
                d.rect(0, 0, w / 3.0, h, a);
                d.rect(w / 3.0, 0, w / 3.0, h, b);
                // The last stripe is one pixel wider than a third, so rounding leaves no bare
                // column at the edge: at w = 100 it runs from 66.7 to 101 and the picture's border
                // cuts it.
                d.rect(2 * w / 3.0, 0, w / 3.0 + 1, h, c);
                if (iso3 == "can") d.star(w / 2.0, h / 2.0, 11, h * 0.3, h * 0.16, a);
                break;
            case Kind::Horizontal:
                d.rect(0, 0, w, h / 3.0, a);
                d.rect(0, h / 3.0, w, h / 3.0, b);
                d.rect(0, 2 * h / 3.0, w, h / 3.0 + 1, c);
                if (iso3 == "ind")
                    d.ring(w / 2.0 - h / 7.0, h / 2.0 - h / 7.0, 2 * h / 7.0, 2 * h / 7.0, h / 7.0, 2, 0x000080);
                break;
            case Kind::Nordic:
                d.rect(0, 0, w, h, a);
                d.rect(w * 0.28, 0, h * 0.24, h, b);
                d.rect(0, h * 0.38, w, h * 0.24, b);
                // A two-colour cross is finished by now. With a third colour a band half as thick,
                // 0.12 h inside 0.24 h, is laid 0.06 h in from the edge of the first, leaving an
                // even border around it.
                if (c != b) {
                    d.rect(w * 0.28 + h * 0.06, 0, h * 0.12, h, c);
                    d.rect(0, h * 0.44, w, h * 0.12, c);
                }
                break;
            case Kind::Disc:
                d.rect(0, 0, w, h, a);
                if (iso3 == "bra") {
                    const double dia[] = {w * 0.08, h / 2.0, w / 2.0, h * 0.1, w * 0.92, h / 2.0, w / 2.0, h * 0.9};
                    d.polygon(dia, 4, b);
                } else if (iso3 == "prt") {
                    d.rect(w * 0.4, 0, w * 0.6 + 1, h, b);
                }
                d.circle(iso3 == "prt" ? w * 0.4 : w / 2.0, h / 2.0, h * 0.24, c);
                break;
            case Kind::Cross:
                d.rect(0, 0, w, h, a);
                if (iso3 == "che") {
                    d.rect(w / 2.0 - h * 0.09, h * 0.2, h * 0.18, h * 0.6, b);
                    d.rect(w / 2.0 - h * 0.3, h / 2.0 - h * 0.09, h * 0.6, h * 0.18, b);
                } else if (iso3 == "grc") {
                    // Ninths of the height: the field shows through as stripes 0, 2, 4, 6 and 8,
                    // and the second colour fills 1, 3, 5 and 7. The square over the top five
                    // ninths must come later, as it covers the stripes before its cross is drawn.
                    for (int i = 1; i < 9; i += 2) d.rect(0, i * h / 9.0, w, h / 9.0, b);
                    d.rect(0, 0, h * 5 / 9.0, h * 5 / 9.0, a);
                    d.rect(h * 2 / 9.0, 0, h / 9.0, h * 5 / 9.0, b);
                    d.rect(0, h * 2 / 9.0, h * 5 / 9.0, h / 9.0, b);
                } else {
                    d.rect(w * 0.42, 0, w * 0.16, h, b);
                    d.rect(0, h * 0.36, w, h * 0.28, b);
                    d.rect(w * 0.46, 0, w * 0.08, h, c);
                    d.rect(0, h * 0.42, w, h * 0.16, c);
                }
                break;
            case Kind::Canton:
                // Thirteen stripes: seven of the first colour at even places and six of the second
                // at odd ones. The corner field is 7/13 of the height, so its lower edge meets a
                // stripe's edge.
                for (int i = 0; i < 7; ++i) d.rect(0, i * h * 2 / 13.0, w, h / 13.0, a);
                for (int i = 0; i < 6; ++i) d.rect(0, (i * 2 + 1) * h / 13.0, w, h / 13.0, b);
                d.rect(0, 0, w * 0.4, h * 7 / 13.0, c);
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 4; ++k) d.circle(w * 0.05 + k * w * 0.1, h * 0.08 + r * h * 0.16, h * 0.03, b);
                break;
            case Kind::Star:
                d.rect(0, 0, w, h, a);
                if (iso3 == "tur") {
                    // The crescent is a disc with a smaller disc of the field colour over its
                    // right part. At 66 by 44 the first spans x 14.1 to 36.1 and the second 19.6
                    // to 37.2, leaving a sickle open to the right.
                    d.circle(w * 0.38, h / 2.0, h * 0.25, b);
                    d.circle(w * 0.43, h / 2.0, h * 0.2, a);
                    d.star(w * 0.6, h / 2.0, 5, h * 0.12, h * 0.05, c);
                } else if (iso3 == "aus") {
                    d.rect(0, 0, w * 0.5, h * 0.5, 0x00247d);
                    d.rect(w * 0.22, 0, w * 0.06, h * 0.5, RED);
                    d.rect(0, h * 0.22, w * 0.5, h * 0.06, RED);
                    for (const auto& p : {std::pair{0.25, 0.75}, {0.75, 0.25}, {0.85, 0.55}, {0.65, 0.8}})
                        d.star(w * p.first, h * p.second, 7, h * 0.08, h * 0.035, b);
                } else {
                    d.star(w * 0.18, h * 0.28, 5, h * 0.16, h * 0.07, b);
                    for (const auto& p : {std::pair{0.33, 0.1}, {0.4, 0.22}, {0.4, 0.38}, {0.33, 0.5}})
                        d.star(w * p.first, h * p.second, 5, h * 0.05, h * 0.02, c);
                }
                break;
            case Kind::Triangle:
                if (iso3 == "zaf") {
                    // Here the halves take the second and third colours and the first is the band
                    // between them, 0.28 h thick; the other codes of this kind have two halves and
                    // no band.
                    d.rect(0, 0, w, h / 2.0, b);
                    d.rect(0, h / 2.0, w, h / 2.0, c);
                    d.rect(0, h * 0.36, w, h * 0.28, a);
                } else {
                    d.rect(0, 0, w, h / 2.0, a);
                    d.rect(0, h / 2.0, w, h / 2.0, b);
                }
                const double tri[] = {0, 0, w * 0.45, h / 2.0, 0, static_cast<double>(h)};
                d.polygon(tri, 3, iso3 == "zaf" ? BLACK : c);
                break;
        }
    }
    // The translucent rim comes last so that it lies over whatever the pattern painted, which
    // keeps a white flag visible on a light ground.
    d.ring(0, 0, w, h, 3, 2, 0x000000, 0.35);
    return d.pixels();
}

// Adds three groups to the library: the dialog, the container the tiles go into, and the tile
// itself in two forms. The images must be registered before the symbols that name them.
void countryArt(LibraryMaker& lib, const std::string& title, const std::string& body) {
    const std::string frame = lib.addImage("Popup_country_frame", windowkit::panel(800, 600));
    const std::string closeImg = lib.addImage("Popup_country_close", windowkit::popupCloseButton());
    const std::string searchImg = lib.addImage("Popup_country_search", [] {
        Drawing d(460, 50);
        d.roundRect(0, 0, 460, 50, 12, pal::LILAC);
        d.roundRect(2, 2, 456, 46, 10, pal::CREAM);
        return d.pixels();
    }());
    const std::string areaImg = lib.addImage("Popup_country_area", [] {
        Drawing d(720, 352);
        d.roundRect(0, 0, 720, 352, 16, pal::NIGHT, 0.55);
        return d.pixels();
    }());
    const std::string confirmImg = lib.addImage("Popup_country_confirm", windowkit::wideButton(260, 70, pal::GREEN));
    // Built outside the list below because the "input" key, which turns the text into an entry
    // line, has to be set on the finished value.
    Value input = LibraryMaker::text("txtInput", "", 184, 98, 440, 36, body, 24, pal::NIGHT, "left");
    input.set("input", true);
    lib.addSymbol(
        "Popup_dialog_ChooseCountry",
        Value::object(
            {{"children",
              Value::array(
                  {LibraryMaker::bitmap(frame, 0, 0, "bg"),
                   LibraryMaker::text("txtTitle", "CHOOSE YOUR COUNTRY", 60, 26, 640, 56, title, 44, pal::GOLD),
                   LibraryMaker::bitmap(searchImg, 170, 90), input, LibraryMaker::bitmap(areaImg, 40, 148),
                   box("lws", 50, 156, 700, 336, 0x000000, 0),
                   sprite("btnConfirm", 270, 508, {LibraryMaker::bitmap(confirmImg)}, true),
                   LibraryMaker::text("confirmText", "CONFIRM", 270, 522, 260, 44, title, 36, pal::CREAM),
                   sprite("btnClose", 716, 20, {LibraryMaker::bitmap(closeImg)}, true)})}}));
    lib.addSymbol("Popup_cl_countriesContainer", sprite("", 0, 0, {}));
    // A tile: 140 x 112 cells, the flag above its name; looks 1, "over", "out", "selected".
    Value frames = Value::array();
    const char* labels[] = {"", "over", "out", "selected"};
    // Four pictures for the four looks: the plain and "out" faces are the same violet at 0.7,
    // "over" is lighter and opaque, and "selected" adds a gold ring.
    for (int f = 0; f < 4; ++f) {
        Drawing d(136, 108);
        const uint32_t face = f == 3 ? pal::WARM : f == 1 ? pal::LILAC : pal::VIOLET;
        d.roundRect(0, 0, 136, 108, 12, face, f == 2 || f == 0 ? 0.7 : 1);
        if (f == 3) d.ring(0, 0, 136, 108, 12, 4, pal::GOLD);
        const std::string img = lib.addImage(std::string("Popup_flag_tile_") + std::to_string(f), d.pixels());
        Value frameChildren = Value::array({LibraryMaker::bitmap(img, 2, 2)});
        Value one = Value::object({{"children", frameChildren}});
        // The first look has an empty string for its label, and an empty label is left out, so
        // that frame is reached by its number.
        if (*labels[f]) one.set("label", labels[f]);
        frames.push(one);
    }
    // Each look holds its face under the same cell, flag holder and name, which stay one instance.
    Value tileFrames = Value::array();
    // Takes the picture of the matching frame from the list above and lays the hit area, the 66 by
    // 44 flag holder and the name line over it at the same places in all four frames.
    for (int f = 0; f < 4; ++f) {
        Value children = Value::array({frames[f]["children"][0], box("stracher", 0, 0, 140, 112, 0x000000, 0),
                                       sprite("flag", 38, 12, {box("", 0, 0, 66, 44, 0x000000, 0.25)}),
                                       LibraryMaker::text("txtName", "", 4, 64, 132, 40, body, 17, pal::CREAM)});
        Value one = Value::object({{"children", children}});
        if (*labels[f]) one.set("label", labels[f]);
        tileFrames.push(one);
    }
    lib.addSymbol("Popup_mcFlagHolder",
                  Value::object({{"type", "clip"}, {"stopped", true}, {"buttonMode", true}, {"frames", tileFrames}}));
    lib.addSymbol("Popup_MCFlag", sprite("", 0, 0, {box("", 0, 0, 66, 44, 0x000000, 0.25)}));
}

}  // namespace democontent
