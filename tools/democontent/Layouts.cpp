// The slot screen's layout files (docs/layout-format.md): one reel field per
// machine layout name ("slot3" for the machines without their own, else
// "slot3_<id>"), and the status bar, controls panel and tournament panel.
// The element names are the ones the screens look up.

#include <cmath>
#include <map>
#include <set>

#include "democontent/DemoContent.h"
#include "democontent/Palette.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "slots/game/gamefield/FieldView.h"

namespace democontent {

using rt::Value;
namespace pal = palette;

namespace {

// Refers to a texture by name only; the picture itself isn't part of the layout.
Value texture(const std::string& name) { return Value::object({{"cls", "rt.res::Texture"}, {"textureName", name}}); }

// The two optional parts are left out when null. An empty array isn't null, so a sprite without
// content still gets an empty "children" list.
Value node(const std::string& cls, Value params, Value ctor = Value(), Value children = Value()) {
    Value n = Value::object({{"cls", cls}, {"params", std::move(params)}});
    if (!ctor.isNull()) n.set("constructorParams", std::move(ctor));
    if (!children.isNull()) n.set("children", std::move(children));
    return n;
}

Value sprite(const std::string& name, double x, double y, Value children = Value::array()) {
    return node("rt.scene::Sprite", Value::object({{"name", name}, {"x", x}, {"y", y}}), Value(), std::move(children));
}

// A scale of 1 isn't written, which keeps the files short. The texture is a constructor parameter,
// while name, position and scale are set as properties.
Value image(const std::string& name, const std::string& tex, double x, double y, double sx = 1, double sy = 1) {
    Value p = Value::object({{"name", name}, {"x", x}, {"y", y}});
    if (sx != 1) p.set("scaleX", sx);
    if (sy != 1) p.set("scaleY", sy);
    return node("rt.scene::Image", std::move(p), Value::array({texture(tex)}));
}

// Needs two textures made from one stem: "btn_spin" uses "btn_spin_up" and "btn_spin_down". The
// scale applies to both axes, so a button can't be stretched.
Value button(const std::string& name, const std::string& tex, double x, double y, double scale = 1) {
    Value p = Value::object({{"name", name}, {"x", x}, {"y", y}, {"downState", texture(tex + "_down")}});
    if (scale != 1) {
        p.set("scaleX", scale);
        p.set("scaleY", scale);
    }
    return node("rt.scene::Button", std::move(p), Value::array({texture(tex + "_up")}));
}

// Width, height and the string are constructor parameters and their order counts; everything else,
// the format included, is a property. The autoScale key appears only when it is wanted.
Value text(const std::string& name, double x, double y, double w, double h, const std::string& t, double size,
           uint32_t colour, const std::string& align = "center", bool bold = true, bool autoScale = false) {
    Value format = Value::object({{"cls", "rt.text::TextFormat"},
                                  {"params", Value::object({{"font", "Font_BigNoodleTitling"},
                                                            {"size", size},
                                                            {"color", static_cast<double>(colour)},
                                                            {"bold", bold},
                                                            {"horizontalAlign", align}})}});
    return node(
        "rt.text::TextField",
        autoScale ? Value::object({{"name", name}, {"x", x}, {"y", y}, {"format", format}, {"autoScale", true}})
                  : Value::object({{"name", name}, {"x", x}, {"y", y}, {"format", format}}),
        Value::array({Value::object({{"value", w}}), Value::object({{"value", h}}), Value::object({{"value", t}})}));
}

// Wraps a finished tree with the canvas size it was laid out for, so w and h have to match the
// coordinates used inside it.
std::string file(Value root, double w, double h) {
    Value f = Value::object({{"version", "2.0"},
                             {"setting", Value::object({{"canvasSize", Value::object({{"x", w}, {"y", h}})}})},
                             {"layout", std::move(root)}});
    return rt::json::stringify(f, 1);
}

// Field geometry: a symbol place, the reel pitch, the reel window's corner.
constexpr double S = 128, PITCH = 136, WX = 316, WY = 108;
// Taken in turn by line number: the tenth line starts again with the first colour.
constexpr uint32_t kLineColours[] = {0xffd23c, 0xff4f6d, 0x3cd2ff, 0x7dff5a, 0xff9a2e,
                                     0xc76bff, 0xffffff, 0x2effc4, 0xff6bd8};

// A piece of a win line between two points: a tinted bar turned along it.
Value segment(double x0, double y0, double x1, double y1, double thick, uint32_t colour) {
    // The bar is scaled from a 16 pixel texture and turned about the middle of its left end, which
    // lies on the first point. From 64, 64 to 200, 192 the length is 186.8, the scale 11.67 and
    // the angle 0.755 radians. The lower limit of 1 keeps two equal points from giving a scale of
    // zero.
    double len = std::hypot(x1 - x0, y1 - y0);
    Value p = Value::object({{"x", x0},
                             {"y", y0},
                             {"pivotY", 8},
                             {"scaleX", std::max(len, 1.0) / 16},
                             {"scaleY", thick / 16},
                             {"rotation", std::atan2(y1 - y0, x1 - x0)},
                             {"color", static_cast<double>(colour)},
                             {"touchable", false}});
    return node("rt.scene::Image", std::move(p), Value::array({texture("win_line")}));
}

// Covers the joint where two bars meet at an angle. The pivot is the middle of the 16 pixel
// texture, so x and y are the dot's centre.
Value dot(double x, double y, double size, uint32_t colour) {
    Value p = Value::object({{"x", x},
                             {"y", y},
                             {"pivotX", 8},
                             {"pivotY", 8},
                             {"scaleX", size / 16},
                             {"scaleY", size / 16},
                             {"color", static_cast<double>(colour)},
                             {"touchable", false}});
    return node("rt.scene::Image", std::move(p), Value::array({texture("win_dot")}));
}

// The soft light over the top of the reel window.
Value light(double x, double y, double sx) {
    Value l = image("light", "reel_light", x, y, sx, 1);
    // image() has no argument for alpha, so it is added to the finished node's params.
    l.get("params").set("alpha", 0.3);
    return l;
}

// Five reels give a window of 4 * 136 + 128 = 672 by 384. The last reel adds only its own width,
// without the gap that is part of the pitch.
std::string field(int reels, const std::vector<std::vector<int>>& lines) {
    const double W = (reels - 1) * PITCH + S, H = 3 * S;
    Value backs = Value::array(), field = Value::array();
    for (int c = 0; c < reels; ++c)
        backs.push(
            sprite("reel" + std::to_string(c + 1), c * PITCH, 0, Value::array({image("back", "reel_bg", 0, 0)})));
    // The backs have the same names, "reel1" and on, as the reels added next to this container, so
    // a lookup has to start from the right parent. They go in first to lie under the symbols.
    field.push(sprite("ReelsContainer", 0, 0, backs));
    for (int c = 0; c < reels; ++c) {
        Value places = Value::array();
        // Six places for three visible rows: 2 to 4 fill the window at y 0, 128 and 256, places 0
        // and 1 wait above it and 5 below. The placeholder is scaled by the full symbol size.
        for (int k = 0; k < 6; ++k)
            places.push(image("slotContainer_" + std::to_string(k), "placeholder", 0, (k - 2) * S, S, S));
        field.push(sprite("reel" + std::to_string(c + 1), c * PITCH, 0, places));
    }
    Value container = Value::array();
    for (size_t n = 0; n < lines.size(); ++n) {
        uint32_t colour = kLineColours[n % std::size(kLineColours)];
        std::vector<std::pair<double, double>> pts;
        for (int cell : lines[n]) {
            // Cells are counted along the rows, so the result depends on the right number of
            // reels. With five, cell 7 is row 1, reel 2, and its centre is at 336, 192.
            int row = cell / reels, reel = cell % reels;
            pts.emplace_back(reel * PITCH + S / 2, row * S + S / 2);
        }
        // Has to come before front() and back() are used. A skipped line still uses up its number
        // and colour, so the lines after it keep theirs.
        if (pts.empty()) continue;
        // Adds an end point at each side of the window, level with the first and the last cell, so
        // the line crosses the full width.
        pts.insert(pts.begin(), {0.0, pts.front().second});
        pts.emplace_back(W, pts.back().second);
        Value pieces = Value::array();
        // The whole dark outline is laid down before the coloured line. Done piece by piece, the
        // outline of one segment would cover the colour of the segment before it at the joint.
        for (int pass = 0; pass < 2; ++pass) {
            double thick = pass == 0 ? 12 : 7;
            uint32_t c = pass == 0 ? 0x1a0830 : colour;
            for (size_t i = 1; i < pts.size(); ++i)
                pieces.push(segment(pts[i - 1].first, pts[i - 1].second, pts[i].first, pts[i].second, thick, c));
            // Only the inner points get a dot; the two ends at the window's edges stay plain.
            for (size_t i = 1; i + 1 < pts.size(); ++i) pieces.push(dot(pts[i].first, pts[i].second, thick + 4, c));
        }
        container.push(sprite("winLine" + std::to_string(n + 1), 0, 0, pieces));
    }
    // The glass reaches 20 pixels past the window on every side. For five reels that is 712 x 424,
    // the divisors used below, so its scale is then exactly 1; other reel counts stretch it.
    const double gw = W + 40, gh = H + 40;
    // The light and the glass come after the symbols and the win lines after both, so a winning
    // line isn't dulled by the glass.
    Value root = sprite(
        "root", 0, 0,
        Value::array({image("mainBackground", "slot_bg", 0, 0), sprite("GameField", WX, WY, field),
                      light(WX, WY, W / 672), image("glass", "reel_glass", WX - 20, WY - 20, gw / 712, gh / 424),
                      sprite("WinLines", WX, WY, Value::array({sprite("winLinesContainer", 0, 0, container)}))}));
    return file(sprite("field", 0, 0, Value::array({root})), 1138, 747);
}

std::string statusBar() {
    // The panel picture is 1280 wide and is shrunk to the 1138 wide canvas. The other fractions
    // work the same way: wanted size over the picture's size.
    const double k = 1138.0 / 1280;
    Value kids = Value::array({
        sprite("levelup", 419, 0,
               // Drawn below the panel's own top: at the height it rises to, the
               // plate stands wholly under the bar.
               Value::array(
                   {image("levelup_bg", "levelup_bg", 0, 16), text("coins", 0, 16, 300, 64, "+0", 30, pal::GOLD)})),
        image("statusPanelBg", "statusbar_bg", 0, 0, k, 72.0 / 84),
        image("lobbyBtn", "btn_lobby_up", 12, 4),
        image("credits_counter", "counter_box", 92, 10),
        image("coin", "coin", 96, 12, 48.0 / 56, 48.0 / 56),
        text("userMoney", 146, 10, 240, 52, "0", 30, pal::CREAM),
        image("lvl_counter", "counter_box", 410, 10, 420.0 / 300, 1),
        text("userLevel", 418, 10, 140, 52, "Level 1", 22, pal::CREAM),
        image("progress_bg", "progress_bg", 592, 24),
        image("progress", "progress_fill", 594, 26),
        button("moneyBoxBtn", "btn_moneybox", 858, 4),
        sprite("buy", 944, 8,
               Value::array({image("bg", "btn_shop_up", 0, 0, 180.0 / 200, 56.0 / 64),
                             text("label", 100, 0, 76, 50, "BUY", 24, pal::CREAM, "center", true, true)})),
    });
    return file(sprite("statusbar", 0, 0, kids), 1138, 72);
}

std::string controlsPanel() {
    // The same reduction as in the status bar, but used for the height too, so the panel keeps its
    // proportions.
    const double k = 1138.0 / 1280;
    // The caption is always called "staticTf", while the number's field gets its own name, such as
    // "betLbl", and can be found without going through the box.
    auto box = [](const std::string& name, double x, const std::string& caption, const std::string& value) {
        return sprite(name, x, 29,
                      Value::array({image("box", "value_box", 0, 0, 200.0 / 220, 58.0 / 64),
                                    text("staticTf", 0, 2, 200, 20, caption, 15, pal::GOLD, "center", true, true),
                                    text(value, 0, 18, 200, 38, "0", 30, pal::CREAM)}));
    };
    // Spin and stop share one place, and so do the autostop button and its counter. The file
    // leaves them all visible, so the screen has to switch between them.
    Value normal = Value::array({
        image("bg", "controls_bg", 0, 0, k, k),
        button("creditsBtnIdle", "btn_buy", 14, 25, 0.92),
        box("betLblCont", 140, "BET", "betLbl"),
        button("decBetBtn", "btn_bet_minus", 352, 29, 58.0 / 72),
        button("incBetBtn", "btn_bet_plus", 416, 29, 58.0 / 72),
        button("spinBtn", "btn_spin", 515, 4, 0.72),
        button("stopBtn", "btn_stop", 515, 4, 0.72),
        button("maxbetBtnIdle", "btn_maxbet", 639, 25, 0.92),
        button("autostopBtn", "btn_autostop", 757, 25, 0.92),
        text("autoCounter", 757, 25, 110, 62, "", 28, pal::CREAM),
        box("winLblCont", 877, "WIN", "winLbl"),
        sprite("gambleBtn", 1082, 30, Value::array({image("icon", "btn_gamble_up", 0, 0, 0.85, 0.85)})),
    });
    return file(sprite("controls", 0, 0, Value::array({sprite("normalMode", 0, 0, normal)})), 1138, 116);
}

std::string tournament() {
    Value kids = Value::array({image("bg", "tournament_bg", 0, 0, 286.0 / 360, 400.0 / 480),
                               text("title", 0, 10, 286, 34, "TOURNAMENT", 24, pal::GOLD)});
    Value normal = Value::array();
    // All three prizes lie at the same place, to be shown one at a time, not side by side.
    for (int c = 1; c <= 3; ++c)
        normal.push(sprite("prize" + std::to_string(c), 0, 46,
                           Value::array({text("prize", 0, 0, 286, 36, "0", 30, pal::CREAM),
                                         text("bet", 0, 36, 286, 22, "", 15, pal::GOLD, "center", false)})));
    // Rows start at y 112, 190 and 268, so the last step ends at 346, just above the timer at 350.
    // "top" and "userTop" are the cream and gold forms of one text in one place, and "winToRank"
    // starts there too.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        double y = 112 + i * 78;
        normal.push(sprite(
            "info" + n, 8, y,
            Value::array({image("row_bg", "row_bg", 0, 0), text("top", 64, 4, 80, 30, "#" + n, 20, pal::CREAM, "left"),
                          text("userTop", 64, 4, 80, 30, "#" + n, 20, pal::GOLD, "left"),
                          text("desc1", 64, 38, 90, 24, "Points", 14, pal::GOLD, "left", false),
                          text("desc2", 150, 38, 110, 24, "0", 16, pal::CREAM, "left"),
                          sprite("vip", 228, 6, Value::array({image("size", "placeholder", 0, 0, 32, 32)})),
                          text("winToRank", 64, 4, 200, 30, "", 14, pal::GOLD, "left")})));
        // The avatar is a sibling of its row, not a child, so moving or hiding a row leaves it
        // behind. It stands 9 pixels in from the row's corner.
        normal.push(sprite("ava" + n, 17, y + 9, Value::array({image("frame", "ava_bg", 0, 0)})));
    }
    normal.push(text("timer", 0, 350, 286, 34, "05:00", 26, pal::CREAM));
    kids.push(sprite("normal", 0, 0, normal));
    // "normal", "win", "connect" and "notEnabled" are states stacked over the same background, and
    // the file hides none of them. Names such as "desc1" and "timer" occur in more than one, so
    // they have to be looked up from the state's own sprite.
    kids.push(sprite("win", 0, 0,
                     Value::array({text("desc1", 0, 56, 286, 30, "", 20, pal::CREAM),
                                   text("desc2", 0, 92, 286, 26, "", 16, pal::GOLD, "center", false),
                                   sprite("ava", 117, 126, Value::array({image("frame", "ava_bg", 0, 0)})),
                                   text("pos", 0, 186, 286, 56, "", 44, pal::GOLD),
                                   text("desc3", 0, 300, 286, 26, "", 16, pal::GOLD, "center", false),
                                   text("timer", 0, 330, 286, 34, "", 26, pal::CREAM)})));
    kids.push(sprite("connect", 0, 0, Value::array({text("desc1", 8, 170, 270, 60, "", 20, pal::CREAM)})));
    kids.push(sprite("notEnabled", 0, 0, Value::array({text("desc1", 8, 170, 270, 60, "", 20, pal::CREAM)})));
    return file(sprite("tournament", 0, 0, kids), 286, 400);
}

// "5,6,7|0,1,2": the lines' cells.
std::vector<std::vector<int>> parseLines(const std::string& s) {
    // Starts with one empty line so that there is always a last one to add to. An empty string
    // therefore gives one line without cells, which field() skips.
    std::vector<std::vector<int>> out(1);
    std::string num;
    auto flush = [&] {
        // Two separators in a row add nothing, so "5,,6" reads as 5 and 6.
        if (!num.empty()) out.back().push_back(std::stoi(num));
        num.clear();
    };
    // Other characters are passed over without ending a number: "5, 6" gives 5 and 6, but a minus
    // sign is simply lost.
    for (char c : s) {
        if (c == '|') {
            flush();
            out.emplace_back();
        } else if (c == ',') {
            flush();
        } else if (c >= '0' && c <= '9') {
            num += c;
        }
    }
    // The last number has no separator after it and would be dropped without this call.
    flush();
    return out;
}

}  // namespace

void DemoContent::layouts() {
    const Value data = BuiltinGameData::gameData();
    std::map<std::string, std::set<std::string>> reelsOf;
    // Counts the different reel numbers of each machine; the set makes repeated records for one
    // reel count once.
    if (const auto* rows = data["reels"].items())
        for (const auto& row : *rows) reelsOf[row["idGames"].toString()].insert(row["reelNum"].toString());
    Value names = Value::array();
    // Writing the file and listing its name go together, so the manifest can't name a layout that
    // wasn't put.
    auto add = [&](const std::string& name, const std::string& text) {
        put(std::string("layouts/") + name + ".json", text);
        names.push(name);
    };
    if (const auto* halls = data["halls"].members())
        for (const auto& [key, hall] : *halls) {
            (void)key;
            const std::string id = hall["id"].toString();
            // std::stoi throws when the id doesn't start with a number, which would stop the whole
            // run.
            const int n = std::stoi(id);
            Value settings = hall["settings"];
            // The settings may come as JSON text or as a ready object; only text needs parsing.
            if (settings.isString()) settings = rt::json::parse(settings.asString()).value;
            // A machine without reel records gets an empty set from operator[] and then falls back
            // to five reels.
            int reels = static_cast<int>(reelsOf[id].size());
            if (reels <= 0) reels = 5;
            std::string name = FieldView::layoutFor(n);
            // The common layout is drawn from the first machine that uses it.
            bool seen = false;
            for (const auto& v : *names.items()) seen = seen || v.asString() == name;
            // Later machines with the same layout name add nothing, so their own reel count and
            // lines have no effect on the file.
            if (!seen) add(name, field(reels, parseLines(settings["LINES"].toString())));
        }
    add("statusbar", statusBar());
    add("controls_panel", controlsPanel());
    add("tournament", tournament());
    // Set once at the end, when the list holds the fields and the three fixed panels.
    manifest_.set("layouts", names);
}

}  // namespace democontent
