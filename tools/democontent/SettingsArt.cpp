/*
 * Draws the pictures of the settings panel and its related dialogs, and registers each as an image
 * or symbol in a LibraryMaker. Small helpers paint tiles and flags into pixel buffers, while two
 * others build the sprite and clip descriptions that place them. The usual path is to draw, call
 * addImage, pass the name it returns to LibraryMaker::bitmap, and nest that in a tree given to
 * addSymbol. Symbol, child and frame names are plain strings, so whatever looks them up by name
 * depends on their exact spelling. Texts that start empty are named fields placed over the
 * artwork.
 */
#include "democontent/SettingsArt.h"

#include <algorithm>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "democontent/WindowKit.h"
#include "rt/core/Value.h"

namespace democontent {

namespace pal = palette;
using rt::PixelBuffer;
using rt::Value;

namespace {
// The settings tiles: 150 x 110 cells, a round face with a picture and a word below.
constexpr int TILE_W = 150, TILE_H = 110;

// Paints one tile: the round face at the top, the picture or its fallback letter on it, and the
// word at the bottom. A look of 1 mixes white into the colour, and 3 turns the face grey, fades
// the picture and adds a minus badge. Other values give the plain face. An empty word leaves the
// bottom strip free for a text field.
PixelBuffer tile(const PixelBuffer& picture, const std::string& fallback, const std::string& word, uint32_t colour,
                 int look, const std::string& bodyFont) {
    Drawing d(TILE_W, TILE_H);
    const uint32_t face = look == 1 ? mix(colour, 0xffffff, 0.2) : look == 3 ? 0x5a5266 : colour;
    d.image(windowkit::roundButton(76, face), (TILE_W - 76) / 2.0, 2, 76, 76);
    if (!picture.empty()) {
        const double s = 42;
        // The width is fixed at 42 and the height follows the picture's proportions, so a 72 x 60
        // picture becomes 42 x 35. The empty check above also keeps this division away from a zero
        // width. Because s is a double, the ratio isn't cut to a whole number.
        d.image(picture, (TILE_W - s) / 2, 19, s, s * picture.height() / picture.width(), look == 3 ? 0.45 : 1);
    } else {
        d.text(fallback, 0, 14, TILE_W, 50, 40, pal::CREAM, true, "center", 0, bodyFont.c_str());
    }
    if (look == 3) {
        // The badge sits at the lower right of the face. Its centre is x = 75 + 26 = 101, y = 62,
        // and the 14 x 4 bar runs from 94 to 108 and from 60 to 64, so it is centred on the disc.
        d.circle(TILE_W / 2.0 + 26, 62, 12, pal::RED);
        d.rect(TILE_W / 2.0 + 19, 60, 14, 4, pal::CREAM);
    }
    d.text(word, 0, 80, TILE_W, 28, 20, look == 3 ? 0xb8a8cc : pal::CREAM, true, "center", 0x1a0633);
    return d.pixels();
}

// Paints a simplified flag for a language code, with all sizes taken as fractions of w and h. A
// code without a branch here gets only the border, so a new entry in kLanguages needs its own
// branch as well.
PixelBuffer flag(const std::string& code, int w, int h) {
    Drawing d(w, h);
    auto vertical = [&](uint32_t a, uint32_t b, uint32_t c) {
        d.rect(0, 0, w / 3.0, h, a);
        d.rect(w / 3.0, 0, w / 3.0, h, b);
        // The last band is one pixel wider than a third, so rounding leaves no bare strip at the
        // right edge; the excess falls outside the drawing.
        d.rect(2 * w / 3.0, 0, w / 3.0 + 1, h, c);
    };
    // Here mid is the middle band's share of the height, and the other two split the rest equally.
    // At h = 40, a mid of 0.5 gives bands of 10, 20 and 10, while 1/3 gives three equal ones.
    auto horizontal = [&](uint32_t a, uint32_t b, uint32_t c, double mid) {
        const double top = (h - h * mid) / 2;
        d.rect(0, 0, w, top, a);
        d.rect(0, top, w, h * mid, b);
        d.rect(0, top + h * mid, w, h - top - h * mid + 1, c);
    };
    if (code == "en") {
        // The order matters: blue field, white cross, then the narrower red cross on top, which
        // leaves white edges along the red. Both crosses are centred, for example 0.38 + 0.24 / 2
        // = 0.5 and 0.43 + 0.14 / 2 = 0.5.
        d.rect(0, 0, w, h, 0x1f3f8f);
        d.rect(0, h * 0.38, w, h * 0.24, 0xffffff);
        d.rect(w * 0.42, 0, w * 0.16, h, 0xffffff);
        d.rect(0, h * 0.43, w, h * 0.14, 0xc8102e);
        d.rect(w * 0.46, 0, w * 0.08, h, 0xc8102e);
    } else if (code == "fr") {
        vertical(0x1f3f8f, 0xffffff, 0xd8232a);
    } else if (code == "it") {
        vertical(0x169b62, 0xffffff, 0xd8232a);
    } else if (code == "es") {
        horizontal(0xc60b1e, 0xffc400, 0xc60b1e, 0.5);
    } else if (code == "de") {
        horizontal(0x111111, 0xdd0000, 0xffce00, 1.0 / 3);
    } else if (code == "jp") {
        d.rect(0, 0, w, h, 0xffffff);
        d.circle(w / 2.0, h / 2.0, h * 0.3, 0xbc002d);
    } else if (code == "pt") {
        d.rect(0, 0, w * 0.4, h, 0x046a38);
        d.rect(w * 0.4, 0, w * 0.6 + 1, h, 0xda291c);
        d.circle(w * 0.4, h / 2.0, h * 0.22, 0xffe900);
    }
    // Drawn last so the thin dark edge lies over the bands and sets off pale flags from the
    // background.
    d.ring(0, 0, w, h, 3, 2, 0x000000, 0.35);
    return d.pixels();
}

// The code does three jobs: it picks the flag, ends the image names and labels the frames in both
// clips of the language row. The name is written in the language itself and encoded as UTF-8.
struct Language {
    const char* code;
    const char* name;
};
const Language kLanguages[] = {{"en", "English"}, {"fr", "Français"}, {"es", "Español"},  {"it", "Italiano"},
                               {"de", "Deutsch"}, {"jp", "日本語"},   {"pt", "Português"}};

// Builds a sprite description with its children in list order, later ones lying over earlier ones.
// The children list is set even when empty, as for a bare container. The buttonMode key is written
// only for buttons and is otherwise absent.
Value sprite(const std::string& name, double x, double y, std::vector<Value> children, bool button = false) {
    Value v = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    Value list = Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

// Builds a stopped clip in which each pair becomes one frame holding a single child. Frame order
// follows the vector, and an empty label leaves the label key out.
Value clipOf(const std::string& name, double x, double y, std::vector<std::pair<std::string, Value>> frames) {
    Value list = Value::array();
    for (auto& [label, child] : frames) {
        Value f = Value::object({{"children", Value::array({child})}});
        if (!label.empty()) f.set("label", label);
        list.push(f);
    }
    return Value::object({{"type", "clip"}, {"name", name}, {"stopped", true}, {"x", x}, {"y", y}, {"frames", list}});
}
}  // namespace

// Adds all the settings symbols to lib. The emoji callback receives a UTF-8 string and may return
// an empty buffer: tiles then show their fallback letter, and the leaderboards button goes without
// its cup.
void settingsArt(LibraryMaker& lib, const std::string& title, const std::string& body,
                 const std::function<PixelBuffer(const std::string&)>& emoji) {
    // These two images are shared. The frame also backs the language chooser, and the close button
    // returns in the thank-you dialog, so both are added before any block that uses them.
    const std::string frameImg = lib.addImage("Popup_settings_frame", windowkit::panel(800, 600));
    const std::string closeImg = lib.addImage("Popup_settings_close", windowkit::popupCloseButton());

    // The panel: its title, the area of the buttons and the resume (close) button.
    lib.addSymbol(
        "Popup_dialog_PanelSettings",
        Value::object({{"children",
                        Value::array({LibraryMaker::bitmap(frameImg, 0, 0, "bg"),
                                      LibraryMaker::text("txtTitle", "SETTINGS", 40, 40, 720, 80, title, 64, pal::GOLD),
                                      sprite("mcContainer", 87, 160, {}),
                                      sprite("btnResume", 716, 20, {LibraryMaker::bitmap(closeImg)}, true)})}}));

    // The toggles and tiles: frame 1 on, 2 under the pointer, 3 off.
    struct Tile {
        // The symbol name is also the stem of the image names. The fallback letter is used only
        // when the emoji callback returns an empty picture, and toggle decides whether the clip
        // keeps all three frames or just the first.
        const char* symbol;
        const char* emoji;
        const char* fallback;
        const char* word;
        uint32_t colour;
        bool toggle;
    };
    const Tile tiles[] = {{"Popup_btnVoice", "\xF0\x9F\x97\xA3", "V", "VOICE", 0x7a3fb8, true},
                          {"Popup_btnMusic", "\xF0\x9F\x8E\xB5", "M", "MUSIC", 0x7a3fb8, true},
                          {"Popup_btnSound", "\xF0\x9F\x94\x8A", "S", "SOUND", 0x7a3fb8, true},
                          {"Popup_btnFullscreen", "\xE2\x9B\xB6", "F", "FULL SCREEN", 0x3f6fb8, true},
                          {"Popup_btnAssistant", "\xF0\x9F\xA4\x96", "A", "ASSISTANT", 0x3f6fb8, true},
                          {"Popup_btnNotifications", "\xF0\x9F\x94\x94", "N", "NOTIFICATIONS", 0x3f6fb8, true},
                          {"Popup_btnLanguage", "\xF0\x9F\x8C\x8D", "L", "LANGUAGE", 0x2f9f6f, false},
                          {"Popup_btnRateUs", "\xE2\xAD\x90", "*", "RATE US", 0xc07a10, false},
                          {"Popup_btnMobile", "\xF0\x9F\x93\xB1", "P", "MOBILE", 0x3f6fb8, false}};
    for (const auto& t : tiles) {
        const PixelBuffer pic = emoji(t.emoji);
        std::vector<std::pair<std::string, Value>> frames;
        // These are tile()'s look values, not frame numbers. Look 3 becomes the third frame,
        // labelled "off", so the music tile's off picture is named "Popup_btnMusic_3".
        for (int look : {0, 1, 3}) {
            const std::string img = lib.addImage(std::string(t.symbol) + "_" + std::to_string(look),
                                                 tile(pic, t.fallback, t.word, t.colour, look, body));
            frames.emplace_back(look == 0 ? "on" : look == 1 ? "over" : "off", LibraryMaker::bitmap(img));
        }
        // Tiles that don't switch keep only their first frame, "on". This relies on look 0 coming
        // first in the loop above.
        if (!t.toggle) frames.resize(1);
        Value clip = clipOf("", 0, 0, frames);
        clip.set("buttonMode", true);
        lib.addSymbol(t.symbol, clip);
    }

    // Support: the tile with the unread badge.
    {
        const std::string img =
            lib.addImage("Popup_btnSupport_up", tile(emoji("\xF0\x9F\x92\xAC"), "?", "SUPPORT", 0x2f9f6f, 0, body));
        // The red disc of radius 15 over the cream one of radius 17 leaves a rim two pixels wide.
        // Placed at x = 96, the 36-pixel badge ends at 132, inside the 150-pixel tile.
        Drawing b(36, 36);
        b.circle(18, 18, 17, pal::CREAM);
        b.circle(18, 18, 15, pal::RED);
        const std::string badge = lib.addImage("Popup_badge", b.pixels());
        lib.addSymbol("Popup_btnSupport",
                      sprite("", 0, 0,
                             {LibraryMaker::bitmap(img),
                              sprite("mcContainerCounter", 96, 0,
                                     {LibraryMaker::bitmap(badge),
                                      LibraryMaker::text("txtCounter", "", 0, 5, 36, 26, body, 18, pal::CREAM)})},
                             true));
    }
    // Community: the tile with its label field.
    {
        // The word is passed empty because the text field below takes its place, using the same
        // box as tile() uses: y = 80, full width, 28 high.
        const std::string img =
            lib.addImage("Popup_btnCommunity_up", tile(emoji("\xF0\x9F\x91\xA5"), "C", "", 0xc03f6f, 0, body));
        lib.addSymbol(
            "Popup_btnCommunity",
            sprite("", 0, 0,
                   {LibraryMaker::bitmap(img), LibraryMaker::text("txt", "", 0, 80, TILE_W, 28, body, 20, pal::CREAM)},
                   true));
    }
    // Quality: the tile with the name of the current quality.
    {
        const std::string img =
            lib.addImage("Popup_btnQuality_up", tile(emoji("\xE2\x9C\xA8"), "Q", "", 0x3f6fb8, 0, body));
        lib.addSymbol("Popup_btnQuality",
                      sprite("", 0, 0,
                             {LibraryMaker::bitmap(img),
                              LibraryMaker::text("settings_quality_text", "", 0, 80, TILE_W, 28, body, 20, pal::CREAM)},
                             true));
    }
    // The social connection: a tile whose inner button "btnConnect" carries the label.
    {
        Drawing d(TILE_W, TILE_H);
        d.image(windowkit::roundButton(76, 0x3b5998), (TILE_W - 76) / 2.0, 2, 76, 76);
        d.text("f", 0, 8, TILE_W, 64, 52, pal::CREAM, true, "center", 0, body.c_str());
        const std::string face = lib.addImage("Popup_btnFacebook_face", d.pixels());
        const std::string plate = lib.addImage("Popup_btnFacebook_plate", windowkit::wideButton(130, 30, 0x3b5998));
        // Only the inner "btnConnect" is in button mode here; the outer sprite isn't. The "btnTxt"
        // field is a sibling listed after it, so the label lies over the plate, which spans x 10
        // to 140.
        lib.addSymbol(
            "Popup_btnFacebook",
            sprite("", 0, 0,
                   {LibraryMaker::bitmap(face), sprite("btnConnect", 10, 78, {LibraryMaker::bitmap(plate)}, true),
                    LibraryMaker::text("btnTxt", "", 10, 82, 130, 24, body, 17, pal::CREAM)}));
    }
    // The leaderboards: a wide button at its own place under the grid.
    {
        Drawing d(240, 76);
        d.image(windowkit::wideButton(240, 76, 0x2f9f6f), 0, 0, 240, 76);
        const PixelBuffer cup = emoji("\xF0\x9F\x8F\x86");
        // The cup ends at x = 62 and the caption starts at 66. The caption keeps that place even
        // when there is no cup.
        if (!cup.empty()) d.image(cup, 14, 14, 48, 48);
        d.fittedText("LEADERBOARDS", 66, 20, 160, 36, 22, pal::CREAM, true, 0x1a0633, body.c_str(), false);
        const std::string img = lib.addImage("Popup_btnGameCenter_up", d.pixels());
        lib.addSymbol("Popup_btnGameCenter", sprite("", 0, 0, {LibraryMaker::bitmap(img)}, true));
    }

    // The language chooser and its row.
    {
        // The area is 680 x 320, exactly two language rows of 340 x 80 across and four down. That
        // makes eight places for the seven languages, so changing the row size or adding many
        // languages affects this size too.
        Drawing area(680, 320);
        area.roundRect(0, 0, 680, 320, 16, pal::NIGHT, 0.55);
        const std::string areaImg = lib.addImage("Popup_language_area", area.pixels());
        const std::string doneImg = lib.addImage("Popup_language_done", windowkit::wideButton(240, 72, 0x2fbf71));
        // The chooser closes without a choice: a cross, not the panel's bar.
        const std::string crossImg = lib.addImage("Popup_language_close", windowkit::popupCloseButton());
        lib.addSymbol(
            "Popup_dialog_ChooseLanguageDialog",
            Value::object({{"children",
                            Value::array({LibraryMaker::bitmap(frameImg, 0, 0, "bg"),
                                          LibraryMaker::text("txtTitle1", "", 60, 44, 640, 72, title, 48, pal::GOLD),
                                          sprite("container", 60, 140, {LibraryMaker::bitmap(areaImg)}),
                                          sprite("btnDone", 280, 490, {LibraryMaker::bitmap(doneImg)}, true),
                                          LibraryMaker::text("txtDone1", "", 280, 504, 240, 44, title, 36, pal::CREAM),
                                          sprite("btnClose", 716, 20, {LibraryMaker::bitmap(crossImg)}, true)})}}));

        Drawing bg(340, 80);
        bg.roundRect(4, 4, 332, 72, 14, pal::VIOLET);
        bg.ring(4, 4, 332, 72, 14, 2, pal::LILAC);
        const std::string bgImg = lib.addImage("Popup_language_row", bg.pixels());
        // Both clips are filled in the same loop, so they have the same labels in the same order,
        // and one language code selects the matching flag and name.
        std::vector<std::pair<std::string, Value>> flags, names;
        for (const auto& l : kLanguages) {
            flags.emplace_back(
                l.code, LibraryMaker::bitmap(lib.addImage(std::string("Popup_flag_") + l.code, flag(l.code, 60, 40))));
            Drawing n(170, 40);
            // The names are painted into images, so the Japanese one carries its glyphs with it
            // and only that row asks for the Japanese font. Wrapping the code in std::string makes
            // == compare the text and not two pointers.
            n.fittedText(l.name, 0, 0, 170, 40, 26, pal::CREAM, true, 0,
                         std::string(l.code) == "jp" ? Drawing::JAPANESE : nullptr, false);
            names.emplace_back(l.code,
                               LibraryMaker::bitmap(lib.addImage(std::string("Popup_language_") + l.code, n.pixels())));
        }
        Drawing box(40, 40);
        // The smaller dark shape over the gold one leaves a three-pixel border around the box.
        box.roundRect(0, 0, 40, 40, 8, pal::GOLD);
        box.roundRect(3, 3, 34, 34, 6, pal::NIGHT);
        const std::string boxImg = lib.addImage("Popup_checkbox", box.pixels());
        Drawing mark(40, 40);
        // Six points as x, y pairs. The count passed to polygon is the number of points, not of
        // the twelve numbers.
        const double tick[] = {6, 20, 12, 14, 18, 22, 32, 6, 38, 12, 18, 34};
        mark.polygon(tick, 6, pal::GREEN);
        const std::string markImg = lib.addImage("Popup_checkmark", mark.pixels());
        Drawing ribbon(150, 26);
        ribbon.roundRect(0, 0, 150, 26, 10, pal::WARM);
        const std::string ribbonImg = lib.addImage("Popup_coming_soon", ribbon.pixels());
        // The parts fit side by side: flag 20 to 80, name 88 to 258, box 280 to 320. The ribbon
        // starts at y = 48, just where the name image ends. The tick is a separate bitmap listed
        // after the box, so it lies over it and can be shown or hidden on its own.
        lib.addSymbol(
            "Popup_cl_languageRow",
            sprite("", 0, 0,
                   {LibraryMaker::bitmap(bgImg, 0, 0, "bg"), clipOf("mcFlag", 20, 20, flags),
                    clipOf("txtLanguage", 88, 8, names), LibraryMaker::bitmap(boxImg, 280, 20, "checkboxUnselect"),
                    LibraryMaker::bitmap(markImg, 280, 18, "checkbox"),
                    sprite("mcComingSoon", 98, 48,
                           {LibraryMaker::bitmap(ribbonImg),
                            LibraryMaker::text("txtComingSoon", "", 0, 2, 150, 22, body, 16, pal::CREAM)})}));
    }

    // The rating thank-you dialog: finish, close and write to support.
    {
        const std::string bg = lib.addImage("Popup_thankyou_frame", windowkit::panel(950, 636));
        const std::string done = lib.addImage("Popup_thankyou_done", windowkit::wideButton(300, 84, 0x2fbf71));
        const std::string send = lib.addImage("Popup_thankyou_send", windowkit::wideButton(300, 84, 0x3f6fb8));
        Drawing stars(420, 90);
        // The centres are 84 apart, from 42 to 378, so with a radius of 38 the last star ends at
        // 416 of 420. The first three are gold and the other two grey.
        for (int i = 0; i < 5; ++i) stars.star(42 + i * 84, 45, 5, 38, 16, i < 3 ? pal::GOLD : 0x5a5266);
        const std::string starsImg = lib.addImage("Popup_thankyou_stars", stars.pixels());
        Value thanks =
            LibraryMaker::text("txtBasic", "We are sorry the game did not please you. Tell us what to make better!",
                               120, 250, 710, 120, body, 32, pal::CREAM);
        // The sentence is too long for one line of 710 pixels at size 32, so the field needs both
        // flags. They are set before the field goes into the dialog's child list.
        thanks.set("multiline", true);
        thanks.set("wordWrap", true);
        // The frame is 950 wide: the stars are centred at (950 - 420) / 2 = 265, and the two
        // 300-pixel buttons leave 130 on either side. Each caption is a sibling listed after its
        // button, with the same x and width, so moving a button means moving its caption too.
        lib.addSymbol(
            "Popup_dialog_ThankYouDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                LibraryMaker::text("txtTitle", "THANK YOU!", 40, 40, 870, 90, title, 72, pal::GOLD),
                                LibraryMaker::bitmap(starsImg, 265, 140, "stars"), thanks,
                                sprite("doneBtn", 130, 440, {LibraryMaker::bitmap(done)}, true),
                                LibraryMaker::text("doneTf", "FINISH", 130, 458, 300, 48, title, 40, pal::CREAM),
                                sprite("sendBtn", 520, 440, {LibraryMaker::bitmap(send)}, true),
                                LibraryMaker::text("sendTf", "SUPPORT", 520, 458, 300, 48, title, 40, pal::CREAM),
                                sprite("closeBtn", 866, 20, {LibraryMaker::bitmap(closeImg)}, true)})}}));
    }
}

}  // namespace democontent
