/*
 * Builds the chat's pictures and layout symbols: the main panel, the settings popup, an
 * ignored-player row, the emoticon picker, the shortcut list and the player actions. Small helpers
 * draw boxes, icon buttons and emoticons into pixel buffers; chatArt stores these in the library
 * and uses the returned names in its symbols. Within a symbol the order of children is the
 * stacking order, so backgrounds come first and captions follow their faces. Child names and
 * coordinates form the layout, and live and grey variants of a button share one position.
 */
#include "democontent/ChatArt.h"

#include <string>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "democontent/WindowKit.h"
#include "rt/core/Value.h"

namespace democontent {

// Each entry holds the symbol name, the typed code and the UTF-8 emoji. The order sets the place
// in the picker's grid, and the count of six is repeated in the loop that builds it.
const ChatSmile CHAT_SMILES[6] = {
    {"smile_happy", ":)", "\xF0\x9F\x98\x80"}, {"smile_sad", ":(", "\xF0\x9F\x98\xA2"},
    {"smile_wink", ";)", "\xF0\x9F\x98\x89"},  {"smile_love", "(love)", "\xF0\x9F\x98\x8D"},
    {"smile_cool", "B+)", "\xF0\x9F\x98\x8E"}, {"smile_luck", "(luck)", "\xF0\x9F\x8D\x80"},
};

namespace {
namespace pal = palette;
using rt::PixelBuffer;
using rt::Value;
using windowkit::children;
using windowkit::group;

// The rim is a full-size rectangle that the fill then covers except for a 2-pixel border, so fill
// and rim colours should differ for the edge to show.
PixelBuffer box(int w, int h, uint32_t fill, uint32_t rim, double radius = 10) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, radius, rim);
    d.roundRect(2, 2, w - 4, h - 4, radius - 1, fill);
    return d.pixels();
}

// A small square button face with a drawn sign on it.
PixelBuffer iconButton(int size, uint32_t colour, int sign) {
    // sign chooses the drawing: 0 is the face, 1 the speech lines, and any other value the gear.
    // Offsets in the first two are partly fixed pixels, so they suit the 48-pixel size used here
    // and do not fully scale with size.
    Drawing d(size, size);
    d.image(windowkit::face(size, size, colour), 0, 0, size, size);
    const double c = size / 2.0;
    if (sign == 0) {  // the face of the emoticon button
        d.circle(c, c, size * 0.28, pal::GOLD);
        d.circle(c - 5, c - 4, 2.5, pal::NIGHT);
        d.circle(c + 5, c - 4, 2.5, pal::NIGHT);
        d.ellipse(c - 7, c + 2, 14, 6, pal::NIGHT);
    } else if (sign == 1) {  // speech lines of the shortcuts
        // Each line is 5 shorter than the one above and shares its left edge: widths 22, 17 and
        // 12.
        for (int i = 0; i < 3; ++i) d.roundRect(c - 11, c - 9 + i * 7, 22 - i * 5, 4, 2, pal::CREAM);
    } else {  // the gear of the settings
        d.star(c, c, 8, size * 0.3, size * 0.2, pal::CREAM);
        // A disc in the button's own colour over the star reads as the hole of the gear, so it
        // must be drawn after the star.
        d.circle(c, c, size * 0.1, colour);
    }
    return d.pixels();
}

// Always yields a size x size picture, whether or not the callback finds a glyph. At size 48 the
// fallback is a gold disc of radius 23 with the code fitted into a 44 x 24 box.
PixelBuffer smileFace(const std::function<PixelBuffer(const std::string&)>& emoji, const ChatSmile& s, int size) {
    Drawing d(size, size);
    PixelBuffer g = emoji(s.emoji);
    if (!g.empty()) {
        d.image(g, 0, 0, size, size);
    } else {  // no emoji font here: a plain face with the code
        d.circle(size / 2.0, size / 2.0, size / 2.0 - 1, pal::GOLD);
        d.fittedText(s.code, 2, size / 4.0, size - 4, size / 2.0, size / 3.0, pal::NIGHT);
    }
    return d.pixels();
}

// Text for captions laid over button faces. Mouse handling is switched off so that the caption
// does not take the pointer from the button beneath it.
Value label(const std::string& name, const std::string& text, double x, double y, double w, double h,
            const std::string& font, double size, uint32_t colour, const std::string& align = "center") {
    Value v = LibraryMaker::text(name, text, x, y, w, h, font, size, colour, align);
    v.set("mouseEnabled", false);
    return v;
}

}  // namespace

void chatArt(LibraryMaker& lib, const std::string& title, const std::string& body,
             const std::function<PixelBuffer(const std::string&)>& emoji) {
    const std::string panel = lib.addImage("Chat_panel", windowkit::windowFrame(840, 390, pal::VIOLET, pal::NIGHT));
    const std::string area = lib.addImage("Chat_area", box(620, 300, pal::NIGHT, pal::LILAC, 12));
    const std::string input = lib.addImage("Chat_input", box(470, 44, pal::CREAM, pal::GOLD, 12));
    const std::string send = lib.addImage("Chat_send", windowkit::wideButton(140, 48, pal::GREEN));
    const std::string smiles = lib.addImage("Chat_btnSmiles", iconButton(48, pal::WARM, 0));
    const std::string shortcuts = lib.addImage("Chat_btnShortCuts", iconButton(48, pal::LILAC, 1));
    const std::string settings = lib.addImage("Chat_btnSettings", iconButton(48, pal::LILAC, 2));
    // The grey twins use the same signs as the live buttons. Both are placed in the panel at the
    // same coordinates, the twin later and without the button flag, so whoever shows the panel has
    // to choose which one is visible.
    const std::string greyCuts = lib.addImage("Chat_btnShortCutsDis", iconButton(48, 0x777777, 1));
    const std::string greySettings = lib.addImage("Chat_btnSettingsDis", iconButton(48, 0x777777, 2));

    // The panel: message area, style carriers, input line and buttons.
    lib.addSymbol(
        "Chat_dialog_ChatDialog",
        children(
            {LibraryMaker::bitmap(panel, 0, 0, "bg"),
             group("chat", 10, 12, {LibraryMaker::bitmap(area), group("chatContainer", 0, 0, {})}),
             group("chatFields", 10, 12,
                   {LibraryMaker::text("textDescriptorLogin", "Nick:", 0, 0, 200, 20, body, 14, pal::GOLD, "left"),
                    LibraryMaker::text("textDescriptorCommon", "Text", 0, 20, 200, 20, body, 14, pal::CREAM, "left")}),
             LibraryMaker::bitmap(input, 10, 328, "inputBackground"),
             [&] {
                 // Built in a lambda because the input and selectable flags must be set on the
                 // value after text() has made it. The field starts 12 right of and 10 below the
                 // corner of its background, so the two have to move together.
                 Value v = LibraryMaker::text("inputField", "", 22, 338, 446, 26, body, 18, pal::NIGHT, "left");
                 v.set("input", true);
                 v.set("selectable", true);
                 return v;
             }(),
             group("buttonSend", 490, 326,
                   {LibraryMaker::bitmap(send), label("txtSend", "SEND", 0, 8, 140, 34, title, 28, pal::CREAM)}, true),
             group("buttonSmiles", 650, 326, {LibraryMaker::bitmap(smiles)}, true),
             group("buttonShortCuts", 710, 326, {LibraryMaker::bitmap(shortcuts)}, true),
             group("buttonShortCutsDis", 710, 326, {LibraryMaker::bitmap(greyCuts)}),
             group("buttonChatSettings", 770, 326, {LibraryMaker::bitmap(settings)}, true),
             group("buttonChatSettingsDis", 770, 326, {LibraryMaker::bitmap(greySettings)})}));

    // The settings popup, drawn at twice its shown size (the panel shows it at half).
    const std::string popup =
        lib.addImage("Chat_settingsFrame", windowkit::windowFrame(400, 620, pal::VIOLET, pal::NIGHT));
    const std::string menuFace = lib.addImage("Chat_settingsButton", windowkit::wideButton(360, 64, pal::LILAC));
    const std::string sizeFace = lib.addImage("Chat_sizeButton", windowkit::wideButton(360, 90, pal::WARM));
    // The name identifies the button while the inner caption is "txt" in every one. Faces are 64
    // high and placed 74 apart, at 20, 94 and 168, which leaves gaps of 10.
    auto menuButton = [&](const std::string& name, const std::string& text, double y) {
        return group(name, 20, y,
                     {LibraryMaker::bitmap(menuFace), label("txt", text, 0, 16, 360, 36, title, 28, pal::CREAM)}, true);
    };
    // Shows the sample in the size it stands for, centred on the 90-high face with a line height
    // of 1.4 times the size. Size 28 gives a box 39.2 high starting at 25.4; size 20 gives 28 high
    // starting at 31.
    auto sizeButton = [&](const std::string& name, const std::string& sample, const std::string& text, double y,
                          double size) {
        return group(name, 0, y,
                     {LibraryMaker::bitmap(sizeFace),
                      label(sample, text, 0, (90 - size * 1.4) / 2, 360, size * 1.4, body, size, pal::CREAM)},
                     true);
    };
    // FontSizeSelector and BlockList cover the same area under the menu buttons, so only one of
    // them can sensibly be shown at a time. emptyBlacklist starts without text, and userContainer
    // holds just a row background of the same size as the row symbol's.
    lib.addSymbol(
        "Chat_cl_popupSettingsChat",
        children({LibraryMaker::bitmap(popup, 0, 0, "bg"), menuButton("SupportButton", "SUPPORT", 20),
                  menuButton("BlockListButton", "IGNORED PLAYERS", 94), menuButton("FontSizeButton", "FONT SIZE", 168),
                  group("FontSizeSelector", 20, 256,
                        {sizeButton("NormalTextButton", "FontSizeNormal", "Normal text", 0, 28),
                         sizeButton("SmallTextButtton", "FontSizeSmall", "Small text", 104, 20)}),
                  group("BlockList", 20, 260,
                        {group("userContainer", 10, 0,
                               {LibraryMaker::bitmap(
                                   lib.addImage("Chat_rowTemplate", box(340, 64, pal::VIOLET, pal::LILAC)))}),
                         label("emptyBlacklist", "", 0, 120, 360, 80, body, 26, pal::LILAC)})}));

    // One ignored player: the picture frame, the name the player's view fills and the unignore button.
    const std::string rowFace = lib.addImage("Chat_row", box(340, 64, pal::VIOLET, pal::LILAC));
    // Painted from back to front: gold ring, purple disc, then head and shoulders. The shoulders
    // end at y = 46, inside the 48-pixel picture.
    const std::string avatar = lib.addImage("Chat_rowAvatar", [] {
        Drawing d(48, 48);
        d.circle(24, 24, 23, pal::GOLD);
        d.circle(24, 24, 20, pal::PURPLE);
        d.circle(24, 18, 8, pal::LILAC);
        d.ellipse(10, 28, 28, 18, pal::LILAC);
        return d.pixels();
    }());
    const std::string unignore = lib.addImage("Chat_unignore", windowkit::wideButton(130, 44, pal::RED));
    // The row is 340 x 64 like the template in the popup's list. nameHolder starts empty and ends
    // at x = 206, slightly past the start of the button at 202.
    lib.addSymbol("Chat_cl_userContainer",
                  children({LibraryMaker::bitmap(rowFace, 0, 0, "bg"), LibraryMaker::bitmap(avatar, 8, 8, "avatar"),
                            LibraryMaker::text("nameHolder", "", 66, 18, 140, 30, body, 22, pal::CREAM, "left"),
                            group("unignore", 202, 10,
                                  {LibraryMaker::bitmap(unignore),
                                   label("txtUnignore", "UNIGNORE", 0, 11, 130, 26, title, 18, pal::CREAM)},
                                  true)}));

    // The emoticon picker's frame, its buttons and the emoticons themselves.
    lib.addSymbol(
        "Chat_cl_smiles",
        children({LibraryMaker::bitmap(lib.addImage("Chat_smilesFrame", box(190, 300, pal::PURPLE, pal::GOLD, 12)))}));
    std::vector<Value> smileButtons;
    // One image serves twice per emoticon: as a symbol of its own and as a button in the picker,
    // both under the same name.
    for (size_t i = 0; i < 6; ++i) {
        const ChatSmile& s = CHAT_SMILES[i];
        const std::string img = lib.addImage(std::string("Chat_") + s.name, smileFace(emoji, s, 48));
        lib.addSymbol(std::string("Chat_") + s.name, children({LibraryMaker::bitmap(img)}));
        // Three columns with a pitch of 58, the 48-pixel picture plus a gap of 10. Entry 4 is
        // column 1, row 1, so it lands at x = 70, y = 70. The remainder and quotient are taken as
        // integers before the cast; the row would otherwise be fractional.
        smileButtons.push_back(group(s.name, 12 + static_cast<double>(i % 3) * 58, 12 + static_cast<double>(i / 3) * 58,
                                     {LibraryMaker::bitmap(img)}, true));
    }
    lib.addSymbol("Chat_cl_smilesContainer", children(smileButtons));

    // The shortcut phrases: one 23-unit row each.
    const std::vector<std::string> phrases = {"Hello everyone!", "Good luck!",   "BINGO!",        "So close!",
                                              "Thanks!",         "Well played!", "See you soon!", "Have fun!"};
    // Rows are named from 1, so phrase 0 becomes "chatShortCutText1". Eight rows of 23 take 184,
    // and with the container's offset of 10 they end at 194 inside the 204-high frame; a ninth
    // would need a taller frame.
    std::vector<Value> rows;
    for (size_t i = 0; i < phrases.size(); ++i)
        rows.push_back(LibraryMaker::text("chatShortCutText" + std::to_string(i + 1), phrases[i], 10,
                                          static_cast<double>(i) * 23, 170, 23, body, 16, 0, "left"));
    lib.addSymbol(
        "Chat_cl_shortCuts",
        children({LibraryMaker::bitmap(lib.addImage("Chat_shortCutsFrame", box(190, 204, pal::CREAM, pal::GOLD, 12)), 0,
                                       0, "stratcher"),
                  group("container", 0, 10, rows)}));

    // The actions on another player.
    const std::string action = lib.addImage("Chat_action", windowkit::wideButton(200, 44, pal::LILAC));
    // The grey face lies exactly over the live profile button. The PAGE caption is a sibling
    // placed after both rather than a child of either, so it stays readable whichever face is
    // shown.
    const std::string actionGrey = lib.addImage("Chat_actionGrey", windowkit::wideButton(200, 44, 0x777777));
    // Three of these share one row: 62 wide at x = 10, 79 and 148, with gaps of 7, so the last
    // ends at 210, level with the right edge of the 200-wide buttons above.
    const std::string blockFace = lib.addImage("Chat_block", windowkit::wideButton(62, 36, pal::RED));
    lib.addSymbol(
        "Chat_cl_PanelUserActions",
        children({LibraryMaker::bitmap(lib.addImage("Chat_actionsFrame", box(220, 172, pal::PURPLE, pal::GOLD, 12))),
                  group("buttonMovePageUser", 10, 10, {LibraryMaker::bitmap(action)}, true),
                  group("buttonMovePageUser_gray", 10, 10, {LibraryMaker::bitmap(actionGrey)}),
                  label("PAGE", "PROFILE", 10, 18, 200, 30, title, 26, pal::CREAM),
                  group("buttonUserActionsIgnore", 10, 62, {LibraryMaker::bitmap(action)}, true),
                  label("IGNORE", "IGNORE", 10, 70, 200, 30, title, 26, pal::CREAM),
                  group("buttonUserActionsReport", 10, 114, {LibraryMaker::bitmap(action)}, true),
                  label("REPORT", "REPORT", 10, 122, 200, 30, title, 26, pal::CREAM),
                  group("buttonUserActionsBlockHour", 10, 166, {LibraryMaker::bitmap(blockFace)}, true),
                  group("buttonUserActionsBlockDay", 79, 166, {LibraryMaker::bitmap(blockFace)}, true),
                  group("buttonUserActionsBlockMonth", 148, 166, {LibraryMaker::bitmap(blockFace)}, true)}));
}

}  // namespace democontent
