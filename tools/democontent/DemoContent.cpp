/*
 * Generates a whole set of game content in memory and saves it to a directory: pictures, atlases,
 * skeletal bundles, symbol libraries, sounds, fonts and packs. make() runs the builders in a fixed
 * order; they store bytes in files_ through put(), hold pictures for the contact sheet in images_
 * and record what they made in manifest_. Later builders read earlier results: libraries() finds
 * backgrounds and machine tiles in images_, machines() uses the wheel that wheel() drew, and
 * packs() gathers the finished source files. write() then saves files_, skipping those already the
 * same on disk.
 */
#include "democontent/DemoContent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include "content/BigWinBundle.h"
#include "content/PackWriter.h"
#include "content/ZipWriter.h"
#include "democontent/AlbumArt.h"
#include "democontent/AvatarArt.h"
#include "democontent/BitmapFontMaker.h"
#include "democontent/CardFaces.h"
#include "democontent/ChatArt.h"
#include "democontent/ContactSheet.h"
#include "democontent/CountryArt.h"
#include "democontent/Drawing.h"
#include "democontent/FriendsPromosArt.h"
#include "democontent/GamePanelsArt.h"
#include "democontent/GiftCenterArt.h"
#include "democontent/KassaArt.h"
#include "democontent/LeaderboardArt.h"
#include "democontent/LibraryMaker.h"
#include "democontent/MenuArt.h"
#include "democontent/NoticesArt.h"
#include "democontent/OffersArt.h"
#include "democontent/Palette.h"
#include "democontent/PromptsArt.h"
#include "democontent/PurchaseDialogsArt.h"
#include "democontent/RewardsArt.h"
#include "democontent/RoomPacksArt.h"
#include "democontent/RoomPopupsArt.h"
#include "democontent/SaleOffersArt.h"
#include "democontent/SettingsArt.h"
#include "democontent/ShopArt.h"
#include "democontent/SocialPromosArt.h"
#include "democontent/SoundMaker.h"
#include "democontent/SupportArt.h"
#include "democontent/TutorialArt.h"
#include "democontent/WindowKit.h"
#include "engine/classes/Countries.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/ResourcesConfig.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"

namespace democontent {

namespace fs = std::filesystem;
using rt::PixelBuffer;
using rt::Value;
namespace pal = palette;

namespace {

constexpr double kPi = std::numbers::pi;

// A small fixed-seed generator, so star fields come out the same every run.
struct Lcg {
    // The whole state of the generator. Two generators started with the same number give the same
    // sequence, and one extra next() call shifts all values after it, which would move stars or
    // clouds drawn later.
    uint32_t s;
    double next() {
        // The multiplication wraps modulo 2^32, which unsigned arithmetic defines. The low eight
        // bits are dropped and the remaining 24 divided by 2^24, so the result lies in 0 up to but
        // not including 1; the largest value is 16777215 / 16777216.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    }
};

// Builds the dimmed twin of a reel symbol by moving its colour towards the night colour. The
// factor is the share of the original that stays: 0.45 keeps 45 percent and blends in 55 percent
// of night.
PixelBuffer darkened(const PixelBuffer& p, double factor) {
    PixelBuffer out(p.width(), p.height());
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            uint32_t c = p.pixel(x, y);
            uint32_t rgb = mix(c & 0xffffff, pal::NIGHT, 1 - factor);
            // The alpha byte is taken over unchanged from the source, so the rounded corners of a
            // tile stay transparent in the dimmed copy as well.
            out.setPixel(x, y, (c & 0xff000000u) | rgb);
        }
    return out;
}

// The icon of a button, drawn in its centre.
enum class Icon { None, Play, Stop, Plus, Minus, Close, Check, Auto, Lines, Info, Home, Gear, Left, Right, Cart };

// Draws one symbol centred on (cx, cy) inside a square of about side s. Shapes are multiples of s,
// so the same code serves a 30-pixel close button and a 150-pixel spin button. The drawing goes
// over what is already there; None leaves the face bare.
void icon(Drawing& d, Icon ic, double cx, double cy, double s, uint32_t rgb) {
    switch (ic) {
        case Icon::None: break;
        case Icon::Play: {
            // A triangle whose tip lies 0.5 s to the right and whose back lies 0.35 s to the left
            // of the centre, so its weight looks centred although its box is not.
            double xy[] = {cx - s * 0.35, cy - s * 0.45, cx + s * 0.5, cy, cx - s * 0.35, cy + s * 0.45};
            d.polygon(xy, 3, rgb);
            break;
        }
        case Icon::Stop: d.roundRect(cx - s * 0.38, cy - s * 0.38, s * 0.76, s * 0.76, s * 0.1, rgb); break;
        case Icon::Plus:
            d.rect(cx - s * 0.45, cy - s * 0.12, s * 0.9, s * 0.24, rgb);
            d.rect(cx - s * 0.12, cy - s * 0.45, s * 0.24, s * 0.9, rgb);
            break;
        case Icon::Minus: d.rect(cx - s * 0.45, cy - s * 0.12, s * 0.9, s * 0.24, rgb); break;
        case Icon::Close: {
            // Two bars crossing at 45 and 135 degrees. The cosine and sine give the bar's
            // direction, l is half its length and t half its thickness; the four corners are the
            // centre plus or minus l along the bar and t across it. For s = 28.8 the bar is 28.8
            // long and about 6.9 thick.
            for (int k = 0; k < 2; ++k) {
                double a = kPi / 4 + k * kPi / 2, c = std::cos(a), sn = std::sin(a), l = s * 0.5, t = s * 0.12;
                double xy[] = {cx + c * l - sn * t, cy + sn * l + c * t, cx + c * l + sn * t, cy + sn * l - c * t,
                               cx - c * l + sn * t, cy - sn * l - c * t, cx - c * l - sn * t, cy - sn * l + c * t};
                d.polygon(xy, 4, rgb);
            }
            break;
        }
        case Icon::Check: {
            // Six points: along the upper edge of the tick from left to right, then back along its
            // lower edge. The order matters, as the polygon is closed from the last point to the
            // first.
            double xy[] = {cx - s * 0.45, cy,           cx - s * 0.15, cy + s * 0.3, cx + s * 0.45, cy - s * 0.35,
                           cx + s * 0.45, cy - s * 0.1, cx - s * 0.15, cy + s * 0.5, cx - s * 0.45, cy + s * 0.22};
            d.polygon(xy, 6, rgb);
            break;
        }
        case Icon::Auto:
            d.circle(cx, cy, s * 0.45, rgb);
            d.circle(cx, cy, s * 0.3, pal::NIGHT, 0.8);
            // Draws itself again with the play triangle at half the size, shifted 0.05 s to the
            // right. The recursion ends there, because the Play case makes no further call.
            icon(d, Icon::Play, cx + s * 0.05, cy, s * 0.5, rgb);
            break;
        case Icon::Lines:
            // Three bars 0.16 s thick at steps of 0.32 s, which fills the height from -0.4 s to
            // +0.4 s around the centre with gaps as thick as the bars.
            for (int i = 0; i < 3; ++i) d.rect(cx - s * 0.45, cy - s * 0.4 + i * s * 0.32, s * 0.9, s * 0.16, rgb);
            break;
        case Icon::Info:
            d.circle(cx, cy - s * 0.32, s * 0.11, rgb);
            d.rect(cx - s * 0.1, cy - s * 0.12, s * 0.2, s * 0.55, rgb);
            break;
        case Icon::Home: {
            // The roof's base line is the centre line, and the walls start on the same line, so
            // the two shapes meet without a gap.
            double roof[] = {cx, cy - s * 0.5, cx + s * 0.5, cy, cx - s * 0.5, cy};
            d.polygon(roof, 3, rgb);
            d.rect(cx - s * 0.32, cy, s * 0.64, s * 0.42, rgb);
            break;
        }
        case Icon::Gear:
            // An eight-pointed star with shallow notches stands for the teeth; the hole is painted
            // in the night colour rather than cut out, so it does not show the button's face.
            d.star(cx, cy, 8, s * 0.5, s * 0.36, rgb);
            d.circle(cx, cy, s * 0.16, pal::NIGHT);
            break;
        case Icon::Left:
        case Icon::Right: {
            // One set of points serves both directions: k flips the horizontal offsets, so Left is
            // the mirror image of Right about cx.
            double k = ic == Icon::Left ? -1 : 1;
            double xy[] = {cx - k * s * 0.25, cy - s * 0.45, cx + k * s * 0.35, cy, cx - k * s * 0.25, cy + s * 0.45};
            d.polygon(xy, 3, rgb);
            break;
        }
        case Icon::Cart:
            d.roundRect(cx - s * 0.45, cy - s * 0.3, s * 0.9, s * 0.5, s * 0.08, rgb);
            d.circle(cx - s * 0.25, cy + s * 0.38, s * 0.1, rgb);
            d.circle(cx + s * 0.25, cy + s * 0.38, s * 0.1, rgb);
            break;
    }
}

// A button in one of its looks: 0 up, 1 over (lighter), 2 down (pressed:
// darker, sunk by its rim, no gloss).
PixelBuffer button(int w, int h, uint32_t colour, Icon ic, int look, bool round = false) {
    Drawing d(w, h);
    // Round buttons take half the shorter side, which makes a square one a circle. Others take a
    // third of the height up to 18: a height of 40 gives 13.3, one of 72 gives 18. The inner
    // layers subtract from this radius, so their corners run parallel to the rim.
    const double r = round ? std::min(w, h) / 2.0 : std::min(18.0, h / 3.0);
    // The pressed look moves the face down by three pixels within the same picture. The size stays
    // the same for the three looks, so exchanging them on screen does not shift the button.
    const double sink = look == 2 ? 3 : 0;
    uint32_t face = look == 1 ? mix(colour, 0xffffff, 0.18) : look == 2 ? mix(colour, 0x000000, 0.25) : colour;
    // The shadow starts four pixels down and fills the strip that the shorter face leaves free at
    // the bottom. A pressed button has none, as its face moves into that strip.
    if (look != 2) d.roundRect(0, 4, w, h - 4, r, 0x000000, 0.35);
    // Three nested layers make the rim: dark gold, gold two pixels further in, and the coloured
    // face five pixels in. The face is h - 4 high, and with a sink of 3 it ends at h - 1, still
    // inside the picture.
    d.roundRect(0, sink, w, h - 4, r, pal::GOLD_DARK);
    d.roundRect(2, sink + 2, w - 4, h - 8, r - 2, pal::GOLD);
    // The face runs from a lighter to a darker mix of its own colour, so one colour per button is
    // enough. Note that the hover and pressed tints have already gone into that colour above.
    d.verticalGradient(5, sink + 5, w - 10, h - 14, mix(face, 0xffffff, 0.25), mix(face, 0x000000, 0.2), r - 4);
    if (look != 2) d.roundRect(10, sink + 7, w - 20, (h - 14) * 0.35, r / 2, 0xffffff, 0.18);
    // The icon is centred on the face, not on the picture: at a height of 64 its centre is at 30
    // when up and at 33 when pressed, so it sinks together with the face.
    icon(d, ic, w / 2.0, sink + (h - 4) / 2.0, std::min(w, h) * 0.45, pal::CREAM);
    return d.pixels();
}

// Adds the three pictures of a button under the suffixes "_up", "_over" and "_down". The caller's
// list becomes an atlas, where these names are what a look is found by.
void buttonLooks(std::vector<std::pair<std::string, PixelBuffer>>& out, const std::string& name, int w, int h,
                 uint32_t colour, Icon ic, bool round = false) {
    out.emplace_back(name + "_up", button(w, h, colour, ic, 0, round));
    out.emplace_back(name + "_over", button(w, h, colour, ic, 1, round));
    out.emplace_back(name + "_down", button(w, h, colour, ic, 2, round));
}

// A round button with a picture (an emoji glyph, else the icon) in its up and down looks.
void pictureButton(std::vector<std::pair<std::string, PixelBuffer>>& out, const std::string& up,
                   const std::string& down, int size, uint32_t colour, const PixelBuffer& picture, Icon fallback) {
    // Two looks, up and pressed; the names are the caller's, because these buttons use "Down" as a
    // suffix and no suffix for the up look, unlike buttonLooks().
    for (int look : {0, 2}) {
        Drawing d(size, size);
        // The button's own icon is drawn when there is no picture to lay over it. With an emoji
        // the face is asked for with Icon::None, so that the two do not overlap.
        d.image(button(size, size, colour, picture.empty() ? fallback : Icon::None, look, true), 0, 0, size, size);
        if (!picture.empty()) {
            // The picture takes 58 percent of the button's width and keeps its proportions in
            // height. For a size of 68 it is 39.4 wide and starts at x = 14.3; the same three
            // pixels of sink as in button() move it with the face.
            double s = size * 0.58, sink = look == 2 ? 3 : 0;
            d.image(picture, (size - s) / 2, (size - 4 - s) / 2 + sink, s, s * picture.height() / picture.width());
        }
        out.emplace_back(look == 0 ? up : down, d.pixels());
    }
}

// The speaker of the sound buttons, struck through when off.
PixelBuffer speakerButton(int size, bool on, int look) {
    Drawing d(size, size);
    d.image(button(size, size, pal::VIOLET, Icon::None, look, true), 0, 0, size, size);
    // The speaker's measures hang on its centre c, cy and on half the button's size; cy repeats
    // the centre and the sink that button() uses, so the drawing stays on the face in both looks.
    double c = size / 2.0, s = size * 0.5, sink = look == 2 ? 3 : 0, cy = (size - 4) / 2.0 + sink;
    d.rect(c - s * 0.5, cy - s * 0.18, s * 0.26, s * 0.36, pal::CREAM);
    // The cone opens from the height of the box to almost the full height of the sign, overlapping
    // the box a little at the left, so no seam shows between the two.
    double cone[] = {c - s * 0.3,  cy - s * 0.18, c + s * 0.05, cy - s * 0.48,
                     c + s * 0.05, cy + s * 0.48, c - s * 0.3,  cy + s * 0.18};
    d.polygon(cone, 4, pal::CREAM);
    if (on) {
        // Two bars of growing height stand for the sound waves. When off, a red cross takes their
        // place in the same area instead of covering the speaker.
        d.rect(c + s * 0.2, cy - s * 0.2, s * 0.1, s * 0.4, pal::CREAM);
        d.rect(c + s * 0.4, cy - s * 0.34, s * 0.1, s * 0.68, pal::CREAM);
    } else {
        icon(d, Icon::Close, c + s * 0.38, cy, s * 0.5, pal::RED);
    }
    return d.pixels();
}

// A night sky with stars and a glow along the floor. The same size and seed give the same picture
// on each run, which lets write() recognise an unchanged file and leave it alone.
PixelBuffer night(int w, int h, uint32_t seed) {
    Drawing d(w, h);
    d.verticalGradient(0, 0, w, h, 0x0e0320, pal::VIOLET);
    // Started afresh per picture, so the stars depend on the seed and the size alone and not on
    // which pictures were drawn before.
    Lcg rnd{seed};
    // One star per 6000 pixels, by integer division: 1280 by 720 gives 153 stars and 1138 by 640
    // gives 121. A picture smaller than 6000 pixels would have none.
    for (int i = 0; i < w * h / 6000; ++i) {
        // The declarations on one line are evaluated from left to right, so the draws come as x, y
        // and radius. Stars stay in the upper 80 percent of the height and have radii from 0.6 to
        // 2.2.
        double x = rnd.next() * w, y = rnd.next() * h * 0.8, r = 0.6 + rnd.next() * 1.6;
        // Drawn in this order on purpose: the set must not depend on the
        // compiler's order of evaluating arguments.
        double alpha = 0.3 + rnd.next() * 0.5;
        // The fifth and last draw for a star; about three in ten come out gold. Adding a draw
        // anywhere in the loop would change the places of the stars after it.
        uint32_t colour = rnd.next() < 0.3 ? pal::GOLD : pal::CREAM;
        d.circle(x, y, r, colour, alpha);
    }
    // A warm glow along the floor.
    for (int i = 0; i < 10; ++i)
        d.ellipse(w * 0.1 - i * 10, h * 0.78 + i * 6, w * 0.8 + i * 20, h * 0.5, pal::WARM, 0.03);
    return d.pixels();
}

}  // namespace

// Files are keyed by their path relative to the output directory, and a second call with the same
// path replaces the bytes. Nothing reaches the disk until write() is called.
void DemoContent::put(const std::string& path, rt::Bytes bytes) { files_[path] = std::move(bytes); }

// Gives popups a file of their own, cut from a library that is already filled. Must run after the
// last symbol has been added, since it reads the library as it stands.
void DemoContent::popupsOneToAFile(const LibraryMaker& lib, const std::string& library,
                                   const std::vector<std::string>& names) {
    // The symbol's name is built from the library and the popup: "Messages" and "Message" give the
    // symbol "Messages_dialog_Message", stored as artwork/popups/Message.art.
    for (const auto& name : names) put("artwork/popups/" + name + ".art", lib.zipOf({library + "_dialog_" + name}));
}

// Fills the gaps left by the hand-written lists: whatever dialog of a registered library has no
// file yet gets one here. It must come after the builders that append to popupLibraries_ and after
// those that put their own popup files, or it would claim their paths.
void DemoContent::everyPopupItsMovie() {
    // What a popup of the big "Popup" library fetches beside its own symbol
    // (its sourceClasses); the smaller libraries' dialogs take every part of theirs.
    const std::map<std::string, std::vector<std::string>> extras{
        {"GiftCenterDialog", {"Popup_mcMessageLine", "Popup_mcMessageLine2", "Popup_mc_avatar", "Popup_mc_gift"}},
        {"SupportDialog", {"Popup_mc_SupportMessageLine", "Popup_mc_SupportMessageLineReaded"}},
        {"ChooseLanguageDialog", {"Popup_cl_languageRow"}},
        {"ChooseCountry", {"Popup_cl_countriesContainer", "Popup_mcFlagHolder", "Popup_MCFlag"}},
        {"ChooseAvatar", {"Popup_cl_avatarsContainer"}},
        {"Patterns", {"Popup_cl_variants_default_bingo", "Popup_cl_variants_speed_bingo"}},
        {"PanelSettings",
         {"Popup_btnVoice", "Popup_btnMusic", "Popup_btnNotifications", "Popup_btnSound", "Popup_btnFullscreen",
          "Popup_btnQuality", "Popup_btnSupport", "Popup_btnAssistant", "Popup_btnLanguage", "Popup_btnFacebook",
          "Popup_btnRateUs", "Popup_btnGameCenter", "Popup_btnCommunity"}},
    };
    // The libraries were stored when they were complete, together with the name their symbols
    // begin with; that name decides below which rule picks a dialog's parts.
    for (const auto& [library, lib] : popupLibraries_) {
        const std::string prefix = library + "_dialog_";
        const std::vector<std::string> names = lib.symbolNames();
        for (const auto& symbol : names) {
            // Searching backwards from position 0 tests for the prefix at the very start, so a
            // symbol that contains the text further in is passed over.
            if (symbol.rfind(prefix, 0) != 0) continue;
            // The rest of the name is the popup's: "Popup_dialog_SupportDialog" leaves
            // "SupportDialog", which is the key into the table of extras and the name of the file.
            const std::string popup = symbol.substr(prefix.size());
            const std::string path = "artwork/popups/" + popup + ".art";
            // A file stored earlier was put together by hand with its own list of symbols and has
            // precedence. This test also keeps two libraries with a dialog of the same name from
            // overwriting each other: the first one registered wins.
            if (files_.count(path)) continue;
            std::vector<std::string> wanted{symbol};
            // In the big library a dialog gets its own symbol plus the extras listed for it.
            // "SupportDialog" thus takes three symbols, and a dialog that is not in the table
            // takes just itself.
            if (library == "Popup") {
                if (auto it = extras.find(popup); it != extras.end())
                    wanted.insert(wanted.end(), it->second.begin(), it->second.end());
            } else {
                // For the other libraries each symbol that is not itself a dialog goes along. That
                // makes the files larger but needs no table when a library gains a new row or
                // tile.
                for (const auto& part : names)
                    if (part.find("_dialog_") == std::string::npos) wanted.push_back(part);
            }
            put(path, lib.zipOf(wanted));
        }
    }
}

// Adds a picture to the list behind the contact sheet and hands back a reference to the stored
// one, so the caller can encode it without a copy. It does not look for an existing entry: keeping
// a name twice puts two pictures on the sheet.
const PixelBuffer& DemoContent::keep(const std::string& name, PixelBuffer p) {
    images_.emplace_back(name, std::move(p));
    return images_.back().second;
}

// Turns a list of named pictures into one page with its description and records the path in the
// manifest. Used for all the atlases drawn here, so a region's picture also reaches the contact
// sheet.
void DemoContent::atlas(const std::string& path, const Regions& regions) {
    content::SkeletalBundleWriter w;
    for (const auto& [name, p] : regions) {
        // Each region is kept under the path, a colon and its name, such as "Lobby/Lobby:icon5".
        // slotPrompts() searches images_ for exactly this form, so a change here must be made
        // there too.
        keep(path + ":" + name, p);
        w.addRegion(name, p);
    }
    // The description names its page by the file name alone: "Lobby/Lobby" gives "Lobby.png". For
    // a path without a slash rfind returns npos, and adding 1 wraps to 0, which takes the whole
    // path.
    std::string base = path.substr(path.rfind('/') + 1);
    // The page is read after all regions were added. Both files lie under "sources/", where
    // packs() looks for the files of a folder, while the manifest holds the path without that
    // prefix and without an ending.
    put("sources/" + path + ".png", w.page().encodePng());
    put("sources/" + path + ".xml", w.atlasXml(base + ".png"));
    manifest_["atlases"].push(path);
}

// Makes a small animation bundle out of a single picture that swells and brightens in a two-second
// loop. The main animation sits at the origin; the entries of "more" add animations of other
// names, places and strengths that share the same picture and bone.
void DemoContent::pulseBundle(const std::string& path, const std::string& name, const PixelBuffer& picture,
                              const std::string& animation, const std::vector<Placed>& more) {
    content::SkeletalBundleWriter w;
    // The region, the slot, the bone and the attachment all carry the name "glow". They refer to
    // each other by it, so renaming one means renaming it in the skeleton and in breath() as well.
    w.addRegion("glow", picture);
    keep(path, picture);
    // Builds one key frame: the given members plus its time. The curve is left out for the last
    // key, as there is no following key to ease towards.
    auto key = [](double t, std::initializer_list<rt::Member> m, const char* curve = nullptr) {
        Value k = Value::object(m);
        k.set("time", t);
        if (curve) k.set("curve", curve);
        return k;
    };
    // One breath of two seconds, at a place and with a strength.
    auto breath = [&](double x, double y, const std::string& dim, const std::string& full) {
        // Scale runs 1, 1.08, 1 at seconds 0, 1 and 2. The last key equals the first, so the loop
        // closes without a jump; the colour keys below follow the same pattern.
        Value bone = Value::object(
            {{"scale", Value::array({key(0, {{"x", 1}, {"y", 1}}, "easeInOut"),
                                     key(1, {{"x", 1.08}, {"y", 1.08}}, "easeInOut"), key(2, {{"x", 1}, {"y", 1}})})}});
        // The translation is written for animations away from the origin alone. A single key at
        // time 0 is enough, since the place does not change during the breath.
        if (x != 0 || y != 0) bone.set("translate", Value::array({key(0, {{"x", x}, {"y", y}})}));
        // The slot's colour goes from the dim value to the full one at second 1 and back at second
        // 2, in step with the scale, so the picture is at its brightest when it is at its largest.
        return Value::object(
            {{"duration", 2},
             {"bones", Value::object({{"glow", bone}})},
             {"slots",
              Value::object(
                  {{"glow", Value::object({{"color", Value::array({key(0, {{"color", dim}}), key(1, {{"color", full}}),
                                                                   key(2, {{"color", dim}})})}})}})}});
    };
    // The main animation breathes gently between two close values. Callers that need a stronger
    // change, such as a splash that disappears completely, pass their own pair of colours in
    // "more".
    Value animations = Value::object({{animation, breath(0, 0, "ffffffcc", "ffffffff")}});
    // An entry with the same name as the main animation would replace it, because set() works by
    // key.
    for (const auto& p : more) animations.set(p.name, breath(p.x, p.y, p.dim, p.full));
    // The fixed part of the skeleton: a root bone with one child, one slot on that child and one
    // attachment. The width and height are those of the picture, so the header fits whatever the
    // caller drew.
    Value skeleton = Value::object(
        {{"skeleton",
          Value::object({{"name", name}, {"width", picture.width()}, {"height", picture.height()}, {"fps", 30}})},
         {"bones",
          Value::array({Value::object({{"name", "root"}}), Value::object({{"name", "glow"}, {"parent", "root"}})})},
         {"slots", Value::array({Value::object({{"name", "glow"}, {"bone", "glow"}, {"attachment", "glow"}})})},
         {"attachments", Value::object({{"glow", Value::object({{"glow", Value::object({{"type", "region"}})}})}})},
         {"animations", animations}});
    w.setSkeleton(skeleton);
    // Stored as a zip next to the other sources of its folder, so a machine's animation ends up in
    // that machine's pack.
    put("sources/" + path + ".zip", w.zip(name));
    // The manifest names the animation to start with; the additional ones are not listed there and
    // are found in the bundle by name.
    manifest_["skeletal"].push(Value::object({{"path", path}, {"name", name}, {"animation", animation}}));
}

// Gives code outside this class's own methods the same glyph source. The drawing code here tests
// the result with empty() and falls back to a shape or leaves the place bare.
PixelBuffer DemoContent::emojiOrEmpty(const std::string& utf8) { return emoji_.glyph(utf8); }

namespace {

// Each machine's own look: the tile's emoji and tint, and the emoji of its
// five fruit-coded symbols (cherry, lemon, orange, plum, bell) with their
// tint. Machine 1 keeps the fruits of the symbol table below.
struct MachineTheme {
    // The machine's number as the configuration uses it. The ids have gaps, so the table is
    // searched by this field and not indexed.
    int id;
    const char* tile;
    uint32_t tint;
    // In the order cherry, lemon, orange, plum, bell, which is the order of the first five rows in
    // symbol()'s table. An empty entry is a null pointer and leaves the normal emoji in place, as
    // for machine 1.
    const char* symbols[5];
};
// A machine needs a row here to get a tile in the lobby: chooserArt() skips ids without one. The
// reel symbols and the frame manage without a row and use the common colours.
const MachineTheme kThemes[] = {
    {1, "🍒", 0x7a1030, {}},
    {2, "⭐", 0x1a2a7a, {"🎲", "⭐", "🍀", "🔔", "💰"}},
    {3, "❄️", 0x1a5a8a, {"❄️", "💎", "🧊", "⛄", "🔷"}},
    {4, "🔔", 0x6b4a08, {"💰", "👑", "🔔", "🏆", "💍"}},
    {5, "🎡", 0x0a3a7a, {"💎", "💍", "🔮", "🌟", "🎁"}},
    {6, "🔥", 0x7a2a08, {"🔥", "🌶️", "☄️", "🌋", "💥"}},
    {7, "🧚", 0x6a1a5a, {"🍒", "🌸", "🦋", "🍄", "🌈"}},
    {8, "⚔️", 0x3a3a4a, {"🛡️", "⚔️", "🐺", "🍺", "⛵"}},
    {9, "🐪", 0x8a5a10, {"🐪", "🌵", "🦂", "🏺", "☀️"}},
    {10, "💰", 0x0a5a2a, {"💵", "💰", "💳", "🏦", "💲"}},
    {11, "🦁", 0x4a5a08, {"🦁", "🐯", "🐘", "🦜", "🍌"}},
    {12, "🐚", 0x0a4a6a, {"🐠", "🐙", "🐬", "🐚", "🦀"}},
    {13, "🍀", 0x0a5a3a, {"🍀", "🌻", "🐞", "🌷", "🐝"}},
    {14, "🗝️", 0x5a3a1a, {"🗝️", "⚓", "🧭", "💰", "🏝️"}},
    {15, "🎰", 0x5a0a3a, {"🎰", "🎲", "🃏", "🎯", "💎"}},
    {17, "🚀", 0x1a1a5a, {"🚀", "🌍", "👽", "🛸", "🌙"}},
    {19, "❤️", 0x7a0a2a, {"💖", "🌹", "💌", "🍫", "💘"}},
    {25, "🐉", 0x6a0a0a, {"🐉", "🏮", "🎋", "🍵", "🧧"}},
};

// A linear search over a table of a few rows. Returns null for an id without a row, which the
// callers handle: symbol() keeps the common look, the slot parts take violet, and the chooser
// skips the tile.
const MachineTheme* themeOf(int machine) {
    for (const auto& t : kThemes)
        if (t.id == machine) return &t;
    return nullptr;
}

// The machine's name as the game's tokens give it in English, else "Slot N".
std::string machineName(int machine) {
    // Static, so the token table is built on the first call and reused for the other machines.
    static const Value tokens = BuiltinGameData::gameTokens();
    // Machine 3 reads the key "slot_name_103": the number is added to 100 before it is put into
    // the name.
    std::string name = tokens["slot_name_" + std::to_string(100 + machine)]["all"]["en"].toString();
    // A token that is not there gives an empty string, which is replaced by "Slot 3" for machine
    // 3; the plate on the tile is thus never blank.
    return name.empty() ? "Slot " + std::to_string(machine) : name;
}

}  // namespace

// Reel symbols: a tinted tile behind a colour emoji (or a drawn figure where
// no emoji says it as clearly: BAR, 7, the multipliers, WILD).
PixelBuffer DemoContent::symbol(const std::string& code, int id, int machine) {
    // How a symbol is shown. With an emoji and no label the picture fills the tile, with a label
    // alone the text does, and with both the text goes into a strip below a smaller picture.
    struct Look {
        const char* code;
        const char* emoji;
        uint32_t tint;
        const char* label;
    };
    // The first five rows must stay the fruit codes in this order, because the themes replace them
    // by index. Rows further down may be moved or added freely, as they are found by code.
    static const Look looks[] = {
        {"cherry", "\xF0\x9F\x8D\x92", 0x7a1030, nullptr},
        {"lemon", "\xF0\x9F\x8D\x8B", 0x6b6a10, nullptr},
        {"orange", "\xF0\x9F\x8D\x8A", 0x7a3a08, nullptr},
        {"plum", "\xF0\x9F\x8D\x87", 0x3a1070, nullptr},
        {"bell", "\xF0\x9F\x94\x94", 0x6b4a08, nullptr},
        {"bar", nullptr, 0x202040, "BAR"},
        {"seven", nullptr, 0x5a0818, "7"},
        {"x2", nullptr, 0x0a4a5a, "x2"},
        {"x3", nullptr, 0x0a5a3a, "x3"},
        {"scatter", "\xE2\xAD\x90", 0x1a2a7a, nullptr},
        {"bonus", "\xF0\x9F\x8E\x81", 0x6a0a6a, nullptr},
        {"wild", "\xF0\x9F\x92\x8E", 0x0a3a7a, "WILD"},
    };
    // Stays null for a code that is not in the table; such a symbol still gets a tile, with a
    // shade taken from its id and its code written on it.
    const Look* look = nullptr;
    for (const auto& l : looks)
        if (code == l.code) look = &l;
    // A machine of its own theme shows its own emoji for the five fruit codes
    // and its own tint behind every symbol.
    Look own{};
    // The initialiser yields null for machine 1, so that machine skips the block. Both conditions
    // are needed: a theme can recolour just a symbol that has a row in the table.
    if (const MachineTheme* theme = machine != 1 ? themeOf(machine) : nullptr; theme && look) {
        // Works on a copy, since the table is constant and shared by the machines; look then
        // points to the copy, which lives until the end of the function.
        own = *look;
        // Only the five fruit codes can match here. For machine 7 "lemon" takes the second entry
        // of that theme, while "bar" or "wild" keeps its sign and changes its colour below.
        for (int k = 0; k < 5; ++k)
            if (code == looks[k].code && theme->symbols[k]) own.emoji = theme->symbols[k];
        // Six parts of the theme's colour to four of the symbol's own, so symbols of one machine
        // look related and can still be told apart.
        own.tint = mix(look->tint, theme->tint, 0.6);
        look = &own;
    }
    const int S = 128;
    Drawing d(S, S);
    // Unknown codes differ by shade: the violet is darkened by a tenth for each step of id modulo
    // 5, so id 8 gets 0.3 and id 10 none.
    uint32_t tint = look ? look->tint : mix(pal::VIOLET, 0x000000, (id % 5) * 0.1);
    d.roundRect(2, 2, S - 4, S - 4, 18, pal::GOLD_DARK);
    d.verticalGradient(5, 5, S - 10, S - 10, mix(tint, 0xffffff, 0.25), mix(tint, 0x000000, 0.35), 15);
    // Stays an empty picture when the look has no emoji or the font gives no glyph for it; the
    // branches below ask for that once more instead of testing the font.
    PixelBuffer g = look && look->emoji ? emoji_.glyph(look->emoji) : PixelBuffer();
    if (!g.empty()) {
        // The width is fixed and the height follows from the glyph's proportions. Without a label
        // the picture is centred in the tile; with one it starts at y = 8 and leaves the strip
        // from 84 on for the text.
        double gw = look->label ? 80 : 100, gh = gw * g.height() / g.width();
        d.image(g, (S - gw) / 2, look->label ? 8 : (S - gh) / 2, gw, gh);
    }
    if (look && look->label) {
        // Also true when a look has both but the glyph is missing: the label then takes the whole
        // tile, so "WILD" stays readable without an emoji font.
        bool alone = g.empty();
        std::string l = look->label;
        // The size depends on the number of characters so that the word fits 128 pixels: "7" gets
        // 96, "x2" gets 64, and "BAR" and "WILD" get 46. Under an emoji it is 30 throughout.
        double size = alone ? (l.size() == 1 ? 96 : l.size() == 2 ? 64 : 46) : 30;
        uint32_t face = code == "seven" ? 0xff3040 : pal::GOLD;
        d.text(l, 0, alone ? 0 : 84, S, alone ? S : 40, size, face, true, "center", 0x2a0800);
    } else if (!look || (!look->emoji || g.empty())) {
        // No emoji font here: the symbol's code stands in.
        d.text(code.empty() ? std::to_string(id) : code, 0, 0, S, S, 26, pal::GOLD, true, "center", 0x2a0800);
    }
    return d.pixels();
}

// Draws the two large backgrounds and then the lobby's own set. Runs first in make(), because
// libraries() later searches images_ for "Background/bg_lobby" and "Background/bg_slot".
void DemoContent::backgrounds() {
    keep("Background/bg_lobby", night(1280, 720, 7));
    // back() is the picture that was kept in the line before; a keep() placed between the two
    // would write the wrong one.
    put("sources/Background/bg_lobby.png", images_.back().second.encodePng());
    PixelBuffer slot = night(1280, 720, 11);
    {
        Drawing d(1280, 720);
        d.image(slot, 0, 0, 1280, 720);
        // Curtains of warm light at both sides of the machine.
        for (int i = 0; i < 6; ++i) {
            // Six strips of 14 pixels on either side, the outermost at 0.30 and each further one
            // 0.05 weaker, so the light fades out 84 pixels from the edge.
            d.rect(i * 14, 0, 14, 720, pal::WARM, 0.05 * (6 - i));
            d.rect(1280 - (i + 1) * 14, 0, 14, 720, pal::WARM, 0.05 * (6 - i));
        }
        slot = d.pixels();
    }
    // Kept after the curtains were added, so the contact sheet, the file and the library made from
    // it later show the same picture.
    keep("Background/bg_slot", slot);
    put("sources/Background/bg_slot.png", slot.encodePng());
    // Paths in the manifest leave out the "sources/" folder but keep the ending, in contrast to
    // the atlases, which are listed without one.
    manifest_["images"].push("Background/bg_lobby.png");
    manifest_["images"].push("Background/bg_slot.png");
    lobbyBackgrounds();
}

// The lobby's day and night pictures, as wide as the 16:9 band at the design
// height, and the side border drawn beyond that band on wider screens.
void DemoContent::lobbyBackgrounds() {
    // 640 times 16 / 9 is 1137.8, rounded up to 1138. Many drawings and layouts of the phone
    // screens here use the same pair.
    const int W = 1138, H = 640;
    PixelBuffer nightSky = night(W, H, 5);
    {
        Drawing d(W, H);
        d.image(nightSky, 0, 0, W, H);
        // Lit windows of a row of halls along the floor.
        for (int i = 0; i < 9; ++i) {
            // Nine halls at steps of 122, the first at 40; the last one ends at 40 + 976 + 96 =
            // 1112 and so stays inside the picture. The day picture repeats these places, so the
            // row does not move between the two.
            double x = 40 + i * 122;
            d.roundRect(x, 430, 96, 150, 10, pal::PURPLE, 0.85);
            // The windows take three strengths in turn, 0.35, 0.40 and 0.45, so the row looks lit
            // unevenly without using random numbers.
            d.roundRect(x + 12, 446, 72, 52, 6, pal::GOLD, 0.35 + 0.05 * (i % 3));
        }
        d.rect(0, 580, W, 60, pal::NIGHT, 0.8);
        nightSky = d.pixels();
    }
    PixelBuffer day;
    {
        Drawing d(W, H);
        // The day picture is built from its own gradient, since night() would put stars into it;
        // the sun, the clouds and the halls follow on top.
        d.verticalGradient(0, 0, W, H, 0x3d8fd6, 0xffd9a0);
        Lcg rnd{21};
        for (int i = 0; i < 7; ++i) {
            // Two draws per cloud, first the place across, then the height between 40 and 240. The
            // seed is fixed, so the clouds are the same on each run.
            double x = rnd.next() * W, y = 40 + rnd.next() * 200;
            for (int k = 0; k < 4; ++k) d.ellipse(x + k * 34 - 60, y - (k % 2) * 14, 120, 46, 0xffffff, 0.45);
        }
        d.circle(930, 120, 60, 0xfff3b0, 0.9);
        for (int i = 0; i < 9; ++i) {
            double x = 40 + i * 122;
            d.roundRect(x, 430, 96, 150, 10, pal::VIOLET, 0.9);
            d.roundRect(x + 12, 446, 72, 52, 6, pal::CREAM, 0.6);
        }
        d.rect(0, 580, W, 60, pal::GOLD_DARK, 0.85);
        day = d.pixels();
    }
    PixelBuffer border;
    {
        Drawing d(220, H);
        d.verticalGradient(0, 0, 220, H, pal::PURPLE, pal::NIGHT);
        d.rect(196, 0, 10, H, pal::GOLD_DARK);
        d.rect(198, 0, 6, H, pal::GOLD);
        // Eight diamonds at steps of 80, centred from 40 to 600, so that half a step is left at
        // the top and at the bottom of the 640-pixel border.
        for (int i = 0; i < 8; ++i) {
            double cy = 40 + i * 80;
            double xy[] = {100, cy - 26, 126, cy, 100, cy + 26, 74, cy};
            d.polygon(xy, 4, pal::GOLD, 0.8);
            d.circle(100, cy, 8, pal::LILAC);
        }
        border = d.pixels();
    }
    const std::pair<const char*, const PixelBuffer*> files[] = {
        {"Background/LobbyDay", &day}, {"Background/LobbyNight", &nightSky}, {"Background/leftBorder", &border}};
    for (const auto& [path, picture] : files) {
        keep(path, *picture);
        // Stored as JPEG, which has no transparency. That works because each of the three pictures
        // first fills its whole area with a gradient or another picture.
        put(std::string("sources/") + path + ".jpg", picture->encodeJpeg(90));
        manifest_["images"].push(std::string(path) + ".jpg");
    }
}

// The slot chooser's art in the lobby atlas: a tile per machine ("icon" + id,
// the machine's emoji on its own tint), the overlays of the tiles' states
// (locked, coming soon, the VIP lock, the download mark) and the chooser's
// background "back_lobby".
void DemoContent::chooserArt(Regions& out) {
    constexpr int W = 250, H = 275;
    // The configurations must be registered before getConfigById() is asked for them. machines()
    // makes the same call again for its own use.
    SlotConfigRegistry::init();
    for (int id = 1; id <= 25; ++id) {
        const MachineTheme* theme = themeOf(id);
        // Both are needed for a tile: a theme for its look and a configuration so that the machine
        // can be played. Ids in the range that lack one of them get no region in the atlas.
        if (!theme || !SlotConfigRegistry::getConfigById(id)) continue;
        Drawing d(W, H);
        d.roundRect(0, 0, W, H, 22, pal::GOLD_DARK);
        d.roundRect(3, 3, W - 6, H - 6, 20, pal::GOLD);
        // The tile's gradient starts from the machine's colour and ends in night, so the tiles
        // share their lower edge with the lobby's background.
        d.verticalGradient(8, 8, W - 16, H - 16, mix(theme->tint, 0xffffff, 0.2), pal::NIGHT, 16);
        d.circle(W / 2.0, 168, 78, pal::GOLD, 0.12);
        // The glyph may be empty; a gold star then stands in its place, so a tile still has a
        // figure when the emoji font cannot be used.
        PixelBuffer g = emoji_.glyph(theme->tile);
        if (!g.empty())
            d.image(g, W / 2.0 - 62, 106, 124, 124.0 * g.height() / g.width());
        else
            d.star(W / 2.0, 168, 5, 60, 26, pal::GOLD);
        // The machine's name on a plate across the top, clear of the lock's
        // and the coming-soon overlays.
        d.roundRect(14, 12, W - 28, 46, 12, 0x000000, 0.45);
        // The text is fitted into the plate because names differ in length; the last argument
        // keeps it on one line, as the plate is 46 pixels high.
        d.fittedText(machineName(id), 20, 14, W - 40, 42, 30, pal::GOLD, true, 0x2a0800, nullptr, false);
        // The name is what the chooser and slotPrompts() look for: machine 5 becomes "icon5" in
        // this atlas and "Lobby/Lobby:icon5" in images_.
        out.emplace_back("icon" + std::to_string(id), d.pixels());
    }
    {
        Drawing d(W, H);
        // The overlays have the same size as a tile and start with a translucent shade over it, so
        // they can be laid at the tile's own place and dim it.
        d.roundRect(0, 0, W, H, 22, 0x000000, 0.55);
        // A darker band under the unlock texts.
        d.roundRect(8, 142, W - 16, 118, 14, 0x000000, 0.55);
        // A padlock from simple shapes: the body, a gold disc for the bow with a dark disc that
        // hollows it out, and a small disc for the keyhole. The dark disc has to follow the gold
        // one.
        d.roundRect(W / 2.0 - 30, 78, 60, 50, 8, pal::GOLD);
        d.circle(W / 2.0, 76, 22, pal::GOLD);
        d.circle(W / 2.0, 76, 13, 0x000000, 0.9);
        d.circle(W / 2.0, 100, 7, pal::GOLD_DARK);
        out.emplace_back("lock", d.pixels());
    }
    {
        Drawing d(W, H);
        d.roundRect(0, 0, W, H, 22, 0x000000, 0.55);
        d.roundRect(6, 196, W - 12, 60, 12, pal::VIOLET, 0.95);
        d.roundRect(6, 196, W - 12, 4, 2, pal::GOLD);
        for (int i = 0; i < 3; ++i) d.circle(W / 2.0 + (i - 1) * 36, 120, 10, pal::CREAM, 0.85);
        out.emplace_back("coming_soon", d.pixels());
    }
    {
        Drawing d(W, H);
        d.roundRect(0, 0, W, H, 22, 0x000000, 0.6);
        // Seven points: three tips at the top with two notches between them and the two corners of
        // the base. The crown spans x 85 to 165, which centres it on the 250-pixel tile.
        double crown[] = {85, 130, 95, 80, 115, 110, 125, 70, 135, 110, 155, 80, 165, 130};
        d.polygon(crown, 7, pal::GOLD);
        out.emplace_back("vipUnlockIcon", d.pixels());
    }
    {
        // Smaller than the other overlays, so it is a mark for part of the tile and does not dim
        // it.
        Drawing d(72, 72);
        d.circle(36, 36, 34, pal::GOLD_DARK);
        d.circle(36, 36, 31, pal::GREEN);
        d.rect(30, 14, 12, 26, pal::CREAM);
        double arrow[] = {18, 38, 54, 38, 36, 58};
        d.polygon(arrow, 3, pal::CREAM);
        d.rect(18, 56, 36, 4, pal::CREAM);
        out.emplace_back("DownlosdSlot", d.pixels());
    }
    {
        Drawing d(1138, 640);
        // The same size and seed as the night sky of lobbyBackgrounds(), so the stars behind the
        // chooser are in the same places as in that picture.
        d.image(night(1138, 640, 5), 0, 0, 1138, 640);
        // Two soft spotlights over the rows of tiles.
        for (int r = 300; r > 0; r -= 12) {
            // A soft spot from 25 discs, radius 300 down to 12, each at 0.015. The layers add up
            // towards the middle to about 0.31, since one minus 0.985 to the 25th power is 0.315.
            d.circle(300, 330, r, pal::LILAC, 0.015);
            d.circle(840, 330, r, pal::LILAC, 0.015);
        }
        d.rect(0, 600, 1138, 40, pal::NIGHT, 0.6);
        out.emplace_back("back_lobby", d.pixels());
    }
}

// Builds the lobby's atlases one after the other, each from its own list of regions, and a glow
// animation at the end. slotPrompts() later depends on the machine tiles made here.
void DemoContent::lobby() {
    Regions lobbyRegions;
    chooserArt(lobbyRegions);
    buttonLooks(lobbyRegions, "btn_left", 64, 96, pal::VIOLET, Icon::Left);
    buttonLooks(lobbyRegions, "btn_right", 64, 96, pal::VIOLET, Icon::Right);
    atlas("Lobby/Lobby", lobbyRegions);

    Regions bar;
    {
        Drawing d(1280, 84);
        d.verticalGradient(0, 0, 1280, 80, pal::VIOLET, pal::NIGHT);
        d.rect(0, 78, 1280, 6, pal::GOLD);
        bar.emplace_back("statusbar_bg", d.pixels());
    }
    // The coin is drawn at the size it is shown at, here 56, and again at 64 and 72 for other
    // places, so no atlas has to scale a coin from another one.
    bar.emplace_back("coin", windowkit::starCoinGlint(56));
    {
        Drawing d(64, 64);
        d.star(32, 33, 5, 31, 13, pal::GOLD_DARK);
        d.star(32, 32, 5, 27, 11, pal::GOLD);
        bar.emplace_back("level_star", d.pixels());
    }
    {
        Drawing d(300, 28);
        d.roundRect(0, 0, 300, 28, 14, pal::NIGHT);
        d.roundRect(2, 2, 296, 24, 12, 0x000000, 0.5);
        bar.emplace_back("level_bar_bg", d.pixels());
        // The filling is two pixels smaller on every side than its ground, 296 by 24 inside 300 by
        // 28, and a region of its own, so it can be cut to the progress while the ground stays
        // whole.
        Drawing f(296, 24);
        f.verticalGradient(0, 0, 296, 24, 0xfff0a0, pal::WARM, 12);
        bar.emplace_back("level_bar_fill", f.pixels());
    }
    buttonLooks(bar, "btn_shop", 200, 64, pal::GREEN, Icon::Cart);
    buttonLooks(bar, "btn_settings", 64, 64, pal::VIOLET, Icon::Gear, true);
    // The lobby's status bar (layout "statusbarLobby"): its strip, the credits box, the buy buttons in both
    // forms, the sound and menu buttons.
    {
        Drawing d(1138, 80);
        d.verticalGradient(0, 0, 1138, 74, pal::VIOLET, pal::NIGHT);
        d.rect(0, 74, 1138, 6, pal::GOLD_DARK);
        d.rect(0, 74, 1138, 3, pal::GOLD);
        d.rect(0, 0, 1138, 2, pal::LILAC, 0.6);
        bar.emplace_back("statusbarLobbyBg", d.pixels());
    }
    {
        Drawing d(290, 52);
        d.roundRect(0, 0, 290, 52, 24, pal::GOLD_DARK);
        d.roundRect(2, 2, 286, 48, 22, pal::GOLD);
        d.roundRect(5, 5, 280, 42, 19, 0x0e0320);
        bar.emplace_back("sbl_credits_box", d.pixels());
    }
    bar.emplace_back("sbl_coin", windowkit::starCoinGlint(64));
    // Two looks per button, without a hover picture. The up look takes the plain name and the
    // pressed one adds "Down", so "shopBtn" and "shopBtnDown" belong together.
    for (int look : {0, 2}) {
        const char* suffix = look == 0 ? "" : "Down";
        bar.emplace_back(std::string("shopBtn") + suffix, button(327, 47, pal::GREEN, Icon::None, look));
        // The two purchase buttons share a size and differ by colour, so one can take the other's
        // place in the bar.
        bar.emplace_back(std::string("creditsBtn") + suffix, button(163, 48, pal::GREEN, Icon::None, look));
        bar.emplace_back(std::string("firstDealBtn") + suffix, button(163, 48, pal::WARM, Icon::None, look));
        // On and off are separate pairs of pictures, which makes four regions: "soundBtn" and
        // "soundOffBtn", each with its pressed form.
        bar.emplace_back(std::string("soundBtn") + suffix, speakerButton(56, true, look));
        bar.emplace_back(std::string("soundOffBtn") + suffix, speakerButton(56, false, look));
        bar.emplace_back(std::string("menuBtn") + suffix, button(56, 56, pal::VIOLET, Icon::Lines, look, true));
    }
    atlas("Lobby/StatusbarLobby", bar);

    Regions panelR;
    panelR.emplace_back("panel_bg", windowkit::glossPanel(1280, 110, 0.5));
    // No button looks of the slot screen's names here: a texture is found by
    // name in whichever atlas holds it, and the machine's bar would draw these.
    // The lobby's buttons panel (layout "lobbyButtonsPanel"): its plate, the round buttons and the gift badge.
    {
        Drawing d(1138, 110);
        d.rect(0, 0, 1138, 6, pal::GOLD);
        d.rect(0, 6, 1138, 3, pal::GOLD_DARK);
        d.verticalGradient(0, 9, 1138, 101, pal::VIOLET, pal::NIGHT);
        panelR.emplace_back("lobbyPanelBg", d.pixels());
    }
    // A table for the round buttons: the region's name, the emoji on it, the face's colour and the
    // icon to draw when the emoji font gives nothing.
    const struct {
        const char* name;
        const char* emoji;
        uint32_t colour;
        Icon fallback;
    } panelButtons[] = {
        {"questBtn", "\xF0\x9F\x93\x9C", pal::VIOLET, Icon::Check},
        {"giftBtn", "\xF0\x9F\x8E\x81", pal::RED, Icon::Plus},
        {"collectionsBtn", "\xF0\x9F\x93\x9A", pal::VIOLET, Icon::Lines},
        {"moneyboxBtn", "\xF0\x9F\x90\xB7", pal::WARM, Icon::Cart},
        {"vipBtn", "\xF0\x9F\x91\x91", pal::GOLD_DARK, Icon::Info},
        {"tournamentBtn", "\xF0\x9F\x8F\x86", pal::VIOLET, Icon::Info},
    };
    for (const auto& b : panelButtons)
        pictureButton(panelR, b.name, std::string(b.name) + "Down", 68, b.colour, emoji_.glyph(b.emoji), b.fallback);
    // Kept out of the table because it is smaller, 56 instead of 68 pixels.
    pictureButton(panelR, "rateUsBtn", "rateUsBtnDown", 56, pal::GREEN, emoji_.glyph("\xF0\x9F\x91\x8D"), Icon::Check);
    {
        Drawing d(34, 34);
        d.circle(17, 17, 16.5, pal::CREAM);
        d.circle(17, 17, 14, pal::RED);
        panelR.emplace_back("giftCounterBg", d.pixels());
    }
    atlas("Lobby/LobbyButtonsPanel", panelR);

    Regions hourly;
    {
        Drawing d(260, 260);
        // 32 discs from radius 128 down to 4, at 0.04 each. The middle lies under all of them and
        // the rim under one, which gives a glow that fades outwards.
        for (int r = 128; r > 0; r -= 4) d.circle(130, 130, r, 0xffb347, 0.04);
        hourly.emplace_back("hourly_glow", d.pixels());
    }
    hourly.emplace_back("hourly_bg", windowkit::glossPanel(320, 120));
    buttonLooks(hourly, "btn_collect", 220, 72, pal::GREEN, Icon::Check);
    // The hourly bonus on the panel: its plate, the collect button, the coin and the collect animation's
    // splash, spinning coin and coin-end sparkle frames.
    {
        Drawing d(320, 96);
        d.roundRect(0, 0, 320, 96, 20, pal::GOLD_DARK);
        d.roundRect(2, 2, 316, 92, 18, pal::GOLD);
        d.roundRect(5, 5, 310, 86, 15, 0x0e0320);
        hourly.emplace_back("hourlyPanelBg", d.pixels());
    }
    // The collect button fills the plate's inside, so it covers the caption and the count-down behind it;
    // the coin sits at its left end.
    hourly.emplace_back("hourlyBonusBtn", button(300, 82, pal::GREEN, Icon::None, 0));
    hourly.emplace_back("hourlyBonusBtnDown", button(300, 82, pal::GREEN, Icon::None, 2));
    // Drawn once and put into the atlas as the resting coin; the frames of the turning coin below
    // draw a smaller one of their own.
    const PixelBuffer bigCoin = windowkit::starCoinGlint(72);
    hourly.emplace_back("hourlyCoin", bigCoin);
    for (int f = 0; f < 8; ++f) {
        char index[8];
        // Two digits, so the frame names run from "00" to "07" and sort in playing order. The
        // buffer of eight holds the digits and the end mark with room to spare.
        std::snprintf(index, sizeof index, "%02d", f);
        Drawing splash(240, 240);
        // The splash grows from radius 30 to 121 over eight frames while its strength falls from
        // 0.9 to 0.2, so it spreads and fades at the same time.
        double r = 30 + f * 13, a = 0.9 - f * 0.1;
        for (int k = 0; k < 6; ++k) splash.circle(120, 120, r - k * 4, pal::GOLD, a * 0.12);
        splash.star(120, 120, 10, r, r * 0.45, pal::CREAM, a * 0.5);
        hourly.emplace_back(std::string("SPLASH_seq_") + index, splash.pixels());
        Drawing spin(60, 60);
        // The turning coin is the flat one squeezed by the cosine of its angle: 60 pixels wide in
        // frame 0, 42.4 in frame 2 and edge-on in frame 4. The lower limit of 0.12 keeps 7.2
        // pixels there, so the coin does not vanish.
        double w = 60 * std::max(0.12, std::fabs(std::cos(f * kPi / 8)));
        spin.image(windowkit::starCoinGlint(60), 30 - w / 2, 0, w, 60);
        hourly.emplace_back(std::string("COIN-Rotation_") + index, spin.pixels());
        // The sparkle has six frames against eight for the others, so its names end at "05".
        if (f < 6) {
            Drawing end(60, 60);
            end.star(30, 30, 4, 8 + f * 4, 3 + f, pal::CREAM, 1 - f * 0.15);
            end.star(30, 30, 4, 5 + f * 3, 2 + f, pal::GOLD, 1 - f * 0.15);
            hourly.emplace_back(std::string("COINs_END_") + index, end.pixels());
        }
    }
    atlas("Lobby/HourlyBonus", hourly);

    Drawing glow(200, 200);
    // The same layering as the other glows, with 0.04 per disc, before a pale star is laid in the
    // middle. The finished picture becomes the pulsing bundle of the lobby.
    for (int r = 98; r > 0; r -= 3) glow.circle(100, 100, r, pal::GOLD, 0.04);
    glow.star(100, 100, 8, 60, 24, pal::CREAM, 0.6);
    pulseBundle("Lobby/Lobby_anim", "Lobby_anim", glow.pixels(), "idle");
}

// Draws the slot screen's bar and the tournament panel as two atlases. Some regions carry the same
// names as in the lobby's bar, "coin" and "btn_shop" among them, with the same drawings behind
// them.
void DemoContent::statusBars() {
    Regions r;
    {
        Drawing d(1280, 84);
        d.verticalGradient(0, 0, 1280, 80, pal::VIOLET, pal::NIGHT);
        d.rect(0, 78, 1280, 6, pal::GOLD);
        r.emplace_back("statusbar_bg", d.pixels());
    }
    r.emplace_back("coin", windowkit::starCoinGlint(56));
    buttonLooks(r, "btn_lobby", 64, 64, pal::VIOLET, Icon::Home, true);
    buttonLooks(r, "btn_settings", 64, 64, pal::VIOLET, Icon::Gear, true);
    buttonLooks(r, "btn_shop", 200, 64, pal::GREEN, Icon::Cart);
    // The slot screen's bar: counters, the level bar, the money box and the level-up plate.
    {
        Drawing d(300, 52);
        d.roundRect(0, 0, 300, 52, 20, pal::GOLD_DARK);
        d.roundRect(3, 3, 294, 46, 18, 0x000000, 0.75);
        r.emplace_back("counter_box", d.pixels());
    }
    {
        Drawing d(220, 24);
        d.roundRect(0, 0, 220, 24, 12, pal::GOLD_DARK);
        d.roundRect(2, 2, 216, 20, 10, 0x120624);
        r.emplace_back("progress_bg", d.pixels());
    }
    {
        // The filling matches the inside of its ground, 216 by 20 within 220 by 24, and has its
        // own gloss line, so it looks finished at full length.
        Drawing d(216, 20);
        d.verticalGradient(0, 0, 216, 20, 0x9dff6a, 0x2f9a1a, 10);
        d.roundRect(6, 3, 204, 5, 3, 0xffffff, 0.35);
        r.emplace_back("progress_fill", d.pixels());
    }
    r.emplace_back("levelup_bg", windowkit::glossPanel(300, 64, 20));
    for (int look = 0; look < 3; ++look) {
        // The button is drawn without an icon and the coin laid over it, as the icons of button()
        // are plain one-colour shapes.
        PixelBuffer b = button(64, 64, pal::VIOLET, Icon::None, look, true);
        Drawing d(64, 64);
        d.image(b, 0, 0, 64, 64);
        // The coin moves from y = 11 to 14 in the pressed look, the same three pixels by which
        // button() sinks the face.
        d.image(windowkit::starCoinGlint(34), 15, look == 2 ? 14 : 11, 34, 34);
        r.emplace_back(std::string("btn_moneybox_") + (look == 0 ? "up" : look == 1 ? "over" : "down"), d.pixels());
    }
    atlas("Statusbar/Statusbar", r);

    Regions t;
    t.emplace_back("tournament_bg", windowkit::glossPanel(360, 480));
    PixelBuffer cup = emoji_.glyph("\xF0\x9F\x8F\x86");
    // The region exists only if the font has the glyph. Without it the atlas has no "cup" at all,
    // rather than an empty picture.
    if (!cup.empty()) t.emplace_back("cup", cup);
    static const uint32_t medal[] = {pal::GOLD, 0xc8c8d8, 0xc87a3a};
    // Places one to three in gold, silver and bronze; the index plus one is both the number on the
    // medal and the end of the region's name.
    for (int i = 0; i < 3; ++i) {
        Drawing d(56, 56);
        d.circle(28, 28, 27, pal::GOLD_DARK);
        d.circle(28, 28, 24, medal[i]);
        d.text(std::to_string(i + 1), 0, 0, 56, 56, 30, pal::NIGHT);
        t.emplace_back("place_" + std::to_string(i + 1), d.pixels());
    }
    {
        Drawing d(270, 70);
        d.roundRect(0, 0, 270, 70, 14, pal::GOLD_DARK, 0.8);
        d.roundRect(2, 2, 266, 66, 12, 0x120624, 0.9);
        t.emplace_back("row_bg", d.pixels());
    }
    {
        Drawing d(52, 52);
        d.circle(26, 26, 25.5, pal::GOLD);
        d.circle(26, 26, 23, pal::VIOLET);
        t.emplace_back("ava_bg", d.pixels());
    }
    static const uint32_t vips[] = {0xc87a3a, 0xc8c8d8, pal::GOLD, 0x5ad2ff, 0xff5ad2};
    for (int i = 0; i < 5; ++i) {
        Drawing d(32, 32);
        // A diamond in a darker mix of the colour with a smaller one in the full colour on top,
        // which gives a rim. The names run from "vip1" to "vip5" in the order of the colours.
        double xy[] = {16, 1, 31, 12, 16, 31, 1, 12};
        d.polygon(xy, 4, mix(vips[i], 0x000000, 0.35));
        double in[] = {16, 4, 27, 12, 16, 27, 5, 12};
        d.polygon(in, 4, vips[i]);
        t.emplace_back("vip" + std::to_string(i + 1), d.pixels());
    }
    atlas("Tournament/Tournament", t);
}

// Draws the slot machine's control panel and, as a second atlas, the paytable with the popups that
// share its artwork.
void DemoContent::controls() {
    Regions r;
    {
        Drawing d(1280, 130);
        d.verticalGradient(0, 6, 1280, 124, pal::PURPLE, pal::NIGHT);
        d.rect(0, 0, 1280, 6, pal::GOLD);
        r.emplace_back("controls_bg", d.pixels());
    }
    // Start and stop have the same size and shape, so one can replace the other in place while the
    // reels turn; the colour and the icon tell them apart.
    buttonLooks(r, "btn_spin", 150, 150, pal::WARM, Icon::Play, true);
    buttonLooks(r, "btn_stop", 150, 150, pal::RED, Icon::Stop, true);
    buttonLooks(r, "btn_auto", 120, 72, pal::VIOLET, Icon::Auto);
    buttonLooks(r, "btn_bet_plus", 72, 72, pal::VIOLET, Icon::Plus, true);
    buttonLooks(r, "btn_bet_minus", 72, 72, pal::VIOLET, Icon::Minus, true);
    buttonLooks(r, "btn_lines", 120, 72, pal::VIOLET, Icon::Lines);
    buttonLooks(r, "btn_paytable", 72, 72, pal::VIOLET, Icon::Info, true);
    buttonLooks(r, "btn_maxbet", 120, 72, pal::WARM, Icon::Plus);
    // Plain red: the auto-play counter stands on it and reads as the stop.
    buttonLooks(r, "btn_autostop", 120, 72, pal::RED, Icon::None);
    buttonLooks(r, "btn_buy", 120, 72, pal::GREEN, Icon::Cart);
    buttonLooks(r, "btn_gamble", 64, 64, pal::VIOLET, Icon::Right, true);
    {
        // The common ground for the numbers on the panel, one picture for however many fields the
        // layout shows.
        Drawing d(220, 64);
        d.roundRect(0, 0, 220, 64, 14, pal::GOLD_DARK);
        d.roundRect(3, 3, 214, 58, 12, 0x000000, 0.8);
        r.emplace_back("value_box", d.pixels());
    }
    atlas("ControlsPanel/ControlsPanel", r);

    Regions p;
    p.emplace_back("paytable_bg", windowkit::glossPanel(1000, 600));
    buttonLooks(p, "btn_arrow_left", 72, 72, pal::VIOLET, Icon::Left, true);
    buttonLooks(p, "btn_arrow_right", 72, 72, pal::VIOLET, Icon::Right, true);
    buttonLooks(p, "btn_close", 64, 64, pal::RED, Icon::Close, true);
    // The paged paytables and the free-spin and unlocked popups (their layouts are built in).
    {
        // The page and its frame are equally large but separate: the frame is a ring with an empty
        // middle, so it can lie over the page's contents and cover their edges.
        Drawing d(860, 380);
        d.roundRect(0, 0, 860, 380, 16, pal::VIOLET, 0.55);
        p.emplace_back("paytable_page", d.pixels());
        Drawing f(860, 380);
        f.ring(0, 0, 860, 380, 16, 4, pal::GOLD_DARK);
        p.emplace_back("paytable_frame", f.pixels());
        // The active dot is larger than the resting one inside the same 36 by 36 area, so
        // exchanging them keeps the centre in place.
        Drawing dot(36, 36), on(36, 36);
        dot.circle(18, 18, 14, pal::LILAC, 0.7);
        on.circle(18, 18, 16, pal::GOLD_DARK);
        on.circle(18, 18, 13, pal::GOLD);
        p.emplace_back("paytable_dot", dot.pixels());
        p.emplace_back("paytable_dot_active", on.pixels());
    }
    p.emplace_back("freespins_bg", windowkit::glossPanel(900, 600));
    // One look is enough here, as the region has no pressed counterpart in this atlas.
    p.emplace_back("freespins_btn_ok", button(260, 72, pal::GREEN, Icon::None, 0));
    // The function is called on the spot, which keeps its drawing surface out of the surrounding
    // scope.
    p.emplace_back("freespins_close_back", [] {
        Drawing d(80, 80);
        d.circle(40, 40, 38, pal::NIGHT, 0.8);
        return d.pixels();
    }());
    buttonLooks(p, "btn_red_close", 64, 64, pal::RED, Icon::Close, true);
    for (const auto& [name, face] :
         {std::pair("unlocked_bunny", "\xF0\x9F\x90\xB0"), std::pair("unlocked_girl", "\xF0\x9F\x91\xA7")}) {
        // A medallion with a gold rim that is complete before the face is added. Without the glyph
        // the region is still made, with an empty disc, so a layout naming it finds something.
        Drawing d(220, 220);
        d.circle(110, 110, 106, pal::GOLD);
        d.circle(110, 110, 100, pal::PURPLE);
        PixelBuffer g = emoji_.glyph(face);
        if (!g.empty()) d.image(g, 40, 40, 140, 140.0 * g.height() / g.width());
        p.emplace_back(name, d.pixels());
    }
    atlas("Paytable/Paytable", p);
}

// The slot screen's GPU container: its frame, the machine's title plate and a
// close button, composed in code from one atlas by the entries of
// "GameContainer/GameContainer.json" (a list the container's composition returns;
// the title's text is the open machine's, set by the screen).
void DemoContent::gameContainer() {
    // The entries written at the end refer to these regions by name, so the atlas and the list
    // have to be changed together.
    Regions r;
    {
        // Half the size of the 1138 by 640 screen. The first entry of the list stretches it to the
        // full size, which doubles the width of its border and its corners.
        Drawing d(569, 320);
        d.roundRect(0, 0, 569, 320, 24, pal::GOLD_DARK);
        d.roundRect(6, 6, 557, 308, 20, pal::NIGHT, 0.0);
        r.emplace_back("game_frame", d.pixels());
    }
    r.emplace_back("title_plate", windowkit::glossPanel(360, 60, 16));
    buttonLooks(r, "btnClose", 64, 64, pal::RED, Icon::Close, true);
    atlas("GameContainer/GameContainer", r);
    // The plate and the title share one rectangle: x 389 is (1138 - 360) / 2, which centres 360
    // units on the screen. The close button ends at 1064 + 64 = 1128, ten units from the right
    // edge. The order of the entries puts the frame at the bottom.
    Value entries = Value::array({
        Value::object(
            {{"type", "image"}, {"name", "game_frame"}, {"width", 1138}, {"height", 640}, {"proportional", true}}),
        Value::object({{"type", "image"}, {"name", "title_plate"}, {"x", 389}, {"y", 8}}),
        Value::object({{"type", "textField"},
                       {"name", "title"},
                       {"x", 389},
                       {"y", 8},
                       {"width", 360},
                       {"height", 60},
                       {"fontSize", 30},
                       {"color", 0xffecfe}}),
        Value::object({{"type", "button"}, {"name", "btnClose"}, {"x", 1064}, {"y", 10}}),
    });
    // Written beside the atlas under the same base name, so packs() treats it like the other files
    // of that folder.
    put("sources/GameContainer/GameContainer.json", rt::json::stringify(entries, 1));
    // Set as a whole instead of pushed, because make() does not prepare an empty list under this
    // key.
    manifest_.set("compositions", Value::array({Value("GameContainer/GameContainer")}));
}

// Makes the dialog shown after a purchase: its atlas and the burst of light behind its texts.
void DemoContent::dialogs() {
    Regions r;
    {
        // The purchase success: a panel with a ribbon for the title and a pile of coins above the count.
        Drawing d(750, 631);
        // The panel begins 40 pixels down, so the ribbon drawn next can stand out above its upper
        // edge. The picture is 631 high, which leaves 31 pixels free below the panel.
        d.image(windowkit::glossPanel(750, 560), 0, 40, 750, 560);
        d.rect(150, 0, 450, 90, pal::GOLD_DARK);
        d.rect(156, 6, 438, 78, pal::PURPLE);
        // A pile of nine coins in rows of four, four and one. A new row starts 20 further right
        // and 30 higher, so the rows lie at y = 200, 170 and 140 and later coins overlap earlier
        // ones.
        for (int i = 0; i < 9; ++i) {
            PixelBuffer c = windowkit::starCoinGlint(70);
            d.image(c, 255 + (i % 4) * 45 + (i / 4) * 20, 200 - (i / 4) * 30, 70, 70);
        }
        r.emplace_back("ThankYouBg", d.pixels());
    }
    r.emplace_back("thankYouBtn", button(259, 68, pal::GREEN, Icon::None, 0));
    atlas("BuyDoneDialogSB/BuyDoneDialogSB", r);
    Drawing burst(220, 220);
    // Twelve rays, one every 30 degrees, each a triangle from the centre with an opening of pi /
    // 14, about 13 degrees. More than half of each step stays open, so the rays remain separate.
    for (int k = 0; k < 12; ++k) {
        double a0 = k * 2 * kPi / 12, a1 = a0 + kPi / 14;
        double xy[] = {110,
                       110,
                       110 + 108 * std::cos(a0),
                       110 + 108 * std::sin(a0),
                       110 + 108 * std::cos(a1),
                       110 + 108 * std::sin(a1)};
        burst.polygon(xy, 3, k % 2 ? pal::WARM : pal::GOLD, 0.5);
    }
    // The coin comes after the rays and covers the point where they meet.
    burst.image(windowkit::starCoinGlint(90), 65, 65, 90, 90);
    // The idle glow loops behind the texts; the splash breathes once over the dialog's top.
    pulseBundle("BuyDoneDialogSB/BuyDoneAnim", "BuyDoneAnim", burst.pixels(), "LIGHTS",
                {{"1-SPLASH", 0, 0, "ffffff00", "ffffffff"}});
}

// Draws the daily wheel's atlas and prepares the bonus wheel. The latter is not stored here:
// wheelBonus_ and bonusParts_ are held until machines() puts them into the folders of the machines
// that need them, so this must run before it.
void DemoContent::wheel() {
    // Draws a wheel face for any number of sectors. The colours alternate by index, so an odd
    // number would put two equal ones side by side where the last meets the first; 16 and 22 are
    // used.
    auto wheelPicture = [](int size, int sectors) {
        Drawing d(size, size);
        const double c = size / 2.0, R = c - 4;
        d.circle(c, c, c - 1, pal::GOLD_DARK);
        d.circle(c, c, c - 4, pal::GOLD);
        for (int i = 0; i < sectors; ++i) {
            // Half a sector is taken off so that sector 0 is centred at the top, at -90 degrees.
            // With 16 sectors each covers 22.5 degrees and the first runs from -101.25 to -78.75.
            double a0 = -kPi / 2 + (i - 0.5) * 2 * kPi / sectors, a1 = a0 + 2 * kPi / sectors;
            // The outline starts at the centre and then takes seven points along the arc, eight in
            // all. Straight edges between points this close pass for a curve.
            std::vector<double> xy{c, c};
            for (int k = 0; k <= 6; ++k) {
                double a = a0 + (a1 - a0) * k / 6;
                xy.push_back(c + (R - 8) * std::cos(a));
                xy.push_back(c + (R - 8) * std::sin(a));
            }
            // The vector holds x and y in turn, so the number of points is half its length.
            d.polygon(xy.data(), static_cast<int>(xy.size() / 2), i % 2 ? pal::VIOLET : pal::PURPLE);
            // A light peg on the border at the beginning of each sector, just outside the coloured
            // area, which ends at R - 8.
            d.circle(c + (R - 4) * std::cos(a0), c + (R - 4) * std::sin(a0), 4, pal::CREAM);
        }
        d.circle(c, c, R * 0.2, pal::GOLD_DARK);
        d.circle(c, c, R * 0.17, pal::GOLD);
        return d.pixels();
    };
    // The daily wheel: its layout's textures (data/builtin/layout_wheelOfFortune.json).
    Regions r;
    r.emplace_back("reel", wheelPicture(460, 16));
    {
        // The ring around the wheel is 560 wide against 460 for the wheel itself, which leaves 50
        // pixels around it for the rim and the bulbs.
        Drawing d(560, 560);
        d.circle(280, 280, 279, pal::GOLD_DARK);
        d.circle(280, 280, 270, pal::NIGHT);
        // 32 bulbs on a circle of radius 252, two for each of the 16 sectors, in two alternating
        // colours.
        for (int k = 0; k < 32; ++k) {
            double a = k * 2 * kPi / 32;
            d.circle(280 + 252 * std::cos(a), 280 + 252 * std::sin(a), 7, k % 2 ? pal::CREAM : pal::WARM);
        }
        r.emplace_back("wheelBg", d.pixels());
    }
    {
        Drawing d(60, 80);
        // A triangle pointing down, drawn twice: the smaller red one inside the dark gold one
        // leaves a rim. The same outer points are used for the bonus wheel's pointer in
        // machines().
        double xy[] = {4, 4, 56, 4, 30, 76};
        d.polygon(xy, 3, pal::GOLD_DARK);
        double in[] = {10, 8, 50, 8, 30, 66};
        d.polygon(in, 3, pal::RED);
        r.emplace_back("pointer", d.pixels());
    }
    {
        Drawing d(150, 150);
        d.circle(75, 75, 74, pal::GOLD_DARK);
        d.circle(75, 75, 68, pal::RED);
        d.text("SPIN", 0, 52, 150, 46, 38, pal::CREAM);
        r.emplace_back("spin", d.pixels());
    }
    {
        Drawing d(120, 70);
        // An arrow pointing up: the tip, the two ends of the head and the four corners of the
        // shaft, walked around clockwise.
        double xy[] = {60, 4, 116, 40, 84, 40, 84, 66, 36, 66, 36, 40, 4, 40};
        d.polygon(xy, 7, pal::CREAM);
        r.emplace_back("hint", d.pixels());
    }
    {
        Drawing d(8, 8);
        // A small plain tile that is meant to be stretched, since a single colour loses nothing
        // when it is scaled.
        d.rect(0, 0, 8, 8, pal::NIGHT, 0.75);
        r.emplace_back("shadow", d.pixels());
    }
    r.emplace_back("claimBg", windowkit::glossPanel(620, 250, 24));
    r.emplace_back("dayBg", windowkit::glossPanel(150, 96, 14));
    buttonLooks(r, "collect", 240, 70, pal::WARM, Icon::None);
    {
        // The three day overlays match the size and the corner radius of "dayBg", so each can be
        // laid exactly over it: a shade, a red frame and a light veil.
        Drawing d(150, 96);
        d.roundRect(0, 0, 150, 96, 14, pal::NIGHT, 0.55);
        r.emplace_back("dayOld", d.pixels());
    }
    {
        Drawing d(150, 96);
        d.ring(0, 0, 150, 96, 14, 6, pal::RED);
        r.emplace_back("dayCurrent", d.pixels());
    }
    {
        Drawing d(150, 96);
        d.roundRect(0, 0, 150, 96, 14, pal::CREAM, 0.25);
        r.emplace_back("dayNext", d.pixels());
    }
    atlas("Wheel/WheelOfFortuneDialogSB", r);
    // The same drawing at 400 pixels with 22 sectors. It is kept as a member because each machine
    // with a bonus round gets a copy in its own atlas.
    wheelBonus_ = wheelPicture(400, 22);
    // The bonus wheel's frame, backdrop, spin button and win panel (machines with a Bonus atlas).
    {
        Drawing d(460, 460);
        d.circle(230, 230, 229, pal::GOLD_DARK);
        d.circle(230, 230, 224, pal::GOLD);
        d.circle(230, 230, 214, pal::NIGHT);
        // One bulb for each of the 22 sectors, at radius 219, the middle of the gold band between
        // 214 and 224.
        for (int k = 0; k < 22; ++k) {
            double a = k * 2 * kPi / 22;
            d.circle(230 + 219 * std::cos(a), 230 + 219 * std::sin(a), 3, k % 2 ? pal::CREAM : pal::WARM);
        }
        bonusParts_.emplace_back("bonus_frame", d.pixels());
    }
    {
        Drawing d(64, 64);
        d.rect(0, 0, 64, 64, pal::NIGHT, 0.85);
        bonusParts_.emplace_back("bonus_back", d.pixels());
    }
    // Up and pressed looks of the spin button, listed with the other parts so that machines() can
    // copy the whole list without knowing what is in it.
    bonusParts_.emplace_back("bonus_spin_up", button(150, 150, pal::WARM, Icon::Play, 0, true));
    bonusParts_.emplace_back("bonus_spin_down", button(150, 150, pal::WARM, Icon::Play, 2, true));
    bonusParts_.emplace_back("bonus_win_bg", windowkit::glossPanel(600, 300));
}

// Makes the folder of each machine: its symbols, the parts of its reel field, a bonus wheel where
// the configuration asks for one, and an animation bundle. Needs wheel() to have run, and fills
// the manifest's list of machines that packs() reads.
void DemoContent::machines() {
    SlotConfigRegistry::init();
    const Value data = BuiltinGameData::gameData();
    // From a symbol's code to its number. The number is stored as text or number in the data,
    // hence the way through toString(); std::stod throws on text that is not a number, so a broken
    // row stops the run.
    std::map<std::string, int> ids;
    if (const auto* syms = data["symbols"].items())
        for (const auto& s : *syms) ids[s["code"].asString()] = static_cast<int>(std::stod(s["intcode"].toString()));
    // For each game id the codes on its strips, gathered from the normal and the free-spin reels.
    // The set removes repetitions, as a strip shows a symbol many times.
    std::map<std::string, std::set<std::string>> onReels;
    for (const char* table : {"reels", "freespinReels"})
        if (const auto* rows = data[table].items())
            for (const auto& row : *rows) onReels[row["idGames"].toString()].insert(row["codeSymbols"].asString());
    // Holds a symbol's bright and dimmed picture under a key such as "5|cherry", so a look is
    // drawn once even if it were asked for again.
    std::map<std::string, std::pair<PixelBuffer, PixelBuffer>> symbolLooks;
    // The reel frame and its parts in each machine's own colours: the frame's
    // metal and the hall behind the reels take the machine's tint.
    auto slotParts = [](int machine) {
        const MachineTheme* theme = themeOf(machine);
        // A machine without a theme gets violet and so still has a complete set of parts.
        const uint32_t tint = theme ? theme->tint : pal::VIOLET;
        // A little less than half of the machine's colour goes into the gold, so the metal still
        // reads as metal but differs from machine to machine.
        const uint32_t metal = mix(pal::GOLD, tint, 0.45), metalDark = mix(pal::GOLD_DARK, tint, 0.45);
        const uint32_t reelTop = mix(0x24103f, tint, 0.5), reelBottom = mix(0x120624, tint, 0.3);
        Regions slot;
        {
            // Five reels by three rows of 140-pixel cells with a border of 20 on each side, which
            // makes 740 by 460.
            const int W = 5 * 140 + 40, H = 3 * 140 + 40;
            Drawing d(W, H);
            d.roundRect(0, 0, W, H, 24, metalDark);
            d.roundRect(4, 4, W - 8, H - 8, 22, metal);
            d.roundRect(12, 12, W - 24, H - 24, 16, pal::NIGHT);
            // Each reel's ground is 136 wide in a step of 140, so four pixels of the dark ground
            // stay visible between the reels as a dividing line.
            for (int k = 0; k < 5; ++k) d.verticalGradient(20 + k * 140, 20, 136, H - 40, reelTop, reelBottom);
            slot.emplace_back("reels_frame", d.pixels());
        }
        {
            Drawing d(136, 136);
            // Two rings, the dark one wider than the light one laid on it; the middle stays empty,
            // so the symbol remains visible through the frame.
            d.ring(0, 0, 136, 136, 14, 7, metalDark);
            d.ring(1, 1, 134, 134, 13, 5, metal);
            slot.emplace_back("win_frame", d.pixels());
        }
        {
            Drawing d(400, 90);
            d.verticalGradient(0, 0, 400, 90, mix(pal::VIOLET, tint, 0.5), mix(pal::PURPLE, tint, 0.3), 20);
            d.roundRect(0, 0, 400, 8, 4, metal);
            slot.emplace_back("logo_plate", d.pixels());
        }
        // The field's own parts: the hall behind the reels, a reel's backdrop, the
        // frame over the reel window, the light over its top half and the win-line pieces.
        {
            // The machine's number goes into the seed, so each hall has its own stars and keeps
            // them from run to run.
            PixelBuffer sky = night(1138, 747, 23 + static_cast<uint32_t>(machine));
            Drawing d(1138, 747);
            d.image(sky, 0, 0, 1138, 747);
            for (int i = 0; i < 6; ++i) {
                // The same fading curtains as in the common slot background, but tinted half in
                // the machine's colour.
                d.rect(i * 14, 0, 14, 747, mix(pal::WARM, tint, 0.5), 0.05 * (6 - i));
                d.rect(1138 - (i + 1) * 14, 0, 14, 747, mix(pal::WARM, tint, 0.5), 0.05 * (6 - i));
            }
            slot.emplace_back("slot_bg", d.pixels());
        }
        {
            Drawing d(128, 384);
            d.verticalGradient(0, 0, 128, 384, mix(0x2a1248, tint, 0.5), mix(0x0e0420, tint, 0.3));
            // A dark line one pixel wide at both sides separates neighbouring reels when the
            // backdrops stand edge to edge.
            d.rect(0, 0, 1, 384, 0x000000, 0.5);
            d.rect(127, 0, 1, 384, 0x000000, 0.5);
            slot.emplace_back("reel_bg", d.pixels());
        }
        {
            // The frame over the reel window: machine 1 keeps the rounded metal
            // band; the others take one of three shapes by their id, so no two
            // neighbours in the lobby share a frame.
            const int W = 712, H = 424;
            Drawing d(W, H);
            // Machine 1 gives 0 and so takes the default shape. For the others 1 + id % 3 yields 1
            // to 3: machine 2 gets 3, machine 3 gets 1 and machine 4 gets 2.
            switch (machine == 1 ? 0 : 1 + machine % 3) {
                case 1: {  // square marquee with bulbs along its band
                    // Three rings build the band: dark underneath, the metal on top and a dark
                    // line at the inner edge. The bulbs follow last, so they sit on the metal.
                    d.ring(0, 0, W, H, 6, 22, metalDark);
                    d.ring(3, 3, W - 6, H - 6, 5, 16, metal);
                    d.ring(14, 14, W - 28, H - 28, 3, 4, metalDark);
                    // Sixteen bulbs along the top and bottom, from x = 24 to 684. The loops for
                    // the sides start at y = 55 and stop before the corners, so no bulb is drawn
                    // twice there.
                    for (double x = 24; x < W - 12; x += 44) {
                        d.circle(x, 11, 5, pal::CREAM);
                        d.circle(x, H - 11, 5, pal::CREAM);
                    }
                    for (double y = 55; y < H - 40; y += 44) {
                        d.circle(11, y, 5, pal::CREAM);
                        d.circle(W - 11, y, 5, pal::CREAM);
                    }
                    break;
                }
                case 2: {  // a thick band with a gem at each corner
                    d.ring(0, 0, W, H, 40, 26, metalDark);
                    d.ring(4, 4, W - 8, H - 8, 36, 18, metal);
                    d.ring(18, 18, W - 36, H - 36, 24, 4, mix(metal, 0xffffff, 0.4));
                    // The centres of the four gems, 22 pixels in from both edges. The values with
                    // .0 keep the braces from narrowing an int to a double.
                    const double corners[4][2] = {{22, 22}, {W - 22.0, 22}, {22, H - 22.0}, {W - 22.0, H - 22.0}};
                    for (const auto& [x, y] : corners) {
                        d.circle(x, y, 17, metalDark);
                        d.star(x, y, 4, 15, 6, mix(tint, 0xffffff, 0.5));
                    }
                    break;
                }
                case 3: {  // two thin rails with a glow between them
                    d.ring(0, 0, W, H, 18, 8, metalDark);
                    d.ring(2, 2, W - 4, H - 4, 17, 4, metal);
                    // The glow lies between the two rails and is translucent; the inner rail is
                    // drawn after it and so keeps a sharp edge.
                    d.ring(8, 8, W - 16, H - 16, 12, 10, mix(tint, 0xffffff, 0.3), 0.45);
                    d.ring(16, 16, W - 32, H - 32, 8, 4, metal);
                    break;
                }
                default:
                    d.ring(0, 0, W, H, 26, 20, metalDark);
                    // The rounded metal band of machine 1, built from the same three rings as the
                    // marquee but with larger corners and without bulbs.
                    d.ring(3, 3, W - 6, H - 6, 24, 14, metal);
                    d.ring(12, 12, W - 24, H - 24, 16, 6, metalDark);
            }
            slot.emplace_back("reel_glass", d.pixels());
        }
        {
            Drawing d(672, 192);
            // A light tint above that darkens downwards; at 672 by 192 it covers half the height
            // of a 384-pixel reel.
            d.verticalGradient(0, 0, 672, 192, mix(0x8a6ac0, tint, 0.4), 0x1a0a30);
            slot.emplace_back("reel_light", d.pixels());
        }
        {
            Drawing d(16, 16);
            // White, with one half-transparent row above and below the solid part, so the line's
            // edges look smooth when it is drawn at an angle.
            d.rect(0, 2, 16, 12, 0xffffff);
            d.rect(0, 1, 16, 1, 0xffffff, 0.5);
            d.rect(0, 14, 16, 1, 0xffffff, 0.5);
            slot.emplace_back("win_line", d.pixels());
            Drawing dot(16, 16);
            dot.circle(8, 8, 7.5, 0xffffff);
            slot.emplace_back("win_dot", dot.pixels());
        }
        return slot;
    };
    Drawing glow(300, 160);
    // 26 ellipses from r = 78 down to 3, given by their bounding boxes: the largest starts at
    // (9.6, 2) and is 280.8 by 156. Stacking them at 0.035 makes the middle the brightest.
    for (int r = 78; r > 0; r -= 3) glow.ellipse(150 - r * 1.8, 80 - r, r * 3.6, r * 2, pal::WARM, 0.035);
    // Drawn once outside the loop, because all the machines use the same glow and differ in the
    // names of their bundles alone.
    const PixelBuffer glowPicture = glow.pixels();
    if (const auto* halls = data["halls"].members())
        for (const auto& [key, hall] : *halls) {
            (void)key;
            // The id comes from the hall's own field and not from the key of the table, which is
            // left unused here.
            const int id = static_cast<int>(std::stod(hall["id"].toString()));
            const SlotConfig* cfg = SlotConfigRegistry::getConfigById(id);
            // A hall in the data without a configuration is noted and passed over. It does not
            // enter the manifest's list, and packs() relies on that when it looks up the
            // configuration of each listed machine.
            if (!cfg) {
                notes_ += "machine " + std::to_string(id) + " has no client configuration; skipped\n";
                continue;
            }
            // The folder's name is also the name of the machine's pack; packs() collects whatever
            // lies under "sources/" plus this name.
            const std::string folder = "Slot" + std::to_string(id);
            // Every symbol the data know, so a strip change needs no new art;
            // those of this machine's strips first.
            Regions syms;
            // Both loops below may offer the same code; the set lets the first one through, so a
            // symbol appears in the atlas once.
            std::set<std::string> done;
            auto add = [&](const std::string& code) {
                // A code without a number is skipped, since the region's name is made from the
                // number. The order of the test matters: an unknown code returns before it is
                // entered as done.
                auto it = ids.find(code);
                if (it == ids.end() || !done.insert(code).second) return;
                // Number 5 becomes "s_5", while 997 is named "s_s". A further "s" marks the dimmed
                // picture, so these become "s_5s" and "s_ss".
                std::string name = it->second == 997 ? "s_s" : "s_" + std::to_string(it->second);
                // Each machine has its own looks of a symbol, drawn once.
                auto& looks = symbolLooks[std::to_string(id) + "|" + code];
                if (looks.first.empty()) {
                    looks.first = symbol(code, it->second, id);
                    // The dimmed copy keeps the size and outline of the bright one, so the two can
                    // be exchanged on a stopped reel without moving.
                    looks.second = darkened(looks.first, 0.45);
                }
                syms.emplace_back(name + "s", looks.second);
                syms.emplace_back(name, looks.first);
            };
            // Looking up a machine that has no strips creates an empty set, so the first loop does
            // nothing and the second one still adds all the known symbols.
            for (const auto& code : onReels[std::to_string(id)]) add(code);
            for (const auto& [code, sid] : ids) {
                (void)sid;
                add(code);
            }
            // Written as "sources/Slot5/Symbols" with its page and description for machine 5, and
            // listed in the manifest by atlas().
            atlas(folder + "/Symbols", syms);
            atlas(folder + "/Slot", slotParts(id));
            // The configuration's list of files decides whether a machine has a wheel round: a
            // path ending in "Bonus.xml" means that the client will ask for this atlas.
            for (const auto& f : cfg->binariesArray())
                if (f.path.ends_with("Bonus.xml")) {
                    Regions bonus;
                    bonus.emplace_back("bonus_wheel", wheelBonus_);
                    // The pointer is the daily wheel's triangle in plain gold, without a second
                    // colour.
                    Drawing d(60, 80);
                    double xy[] = {4, 4, 56, 4, 30, 76};
                    d.polygon(xy, 3, pal::GOLD);
                    bonus.emplace_back("bonus_pointer", d.pixels());
                    // The parts are copied, not moved, because the next machine with a bonus round
                    // needs them as well.
                    for (auto& part : bonusParts_) bonus.push_back(part);
                    atlas(folder + "/Bonus", bonus);
                }
            // The screen's machine animations: behind the reels, at the spin button (the
            // controls panel's bottom edge is its origin) and softly over the reels.
            std::vector<Placed> placed;
            for (const char* what : {"win_big", "win_small", "rewind", "intrigue", "start_freespin", "win_freespin"}) {
                // Each of the six events gets three animations, so the bundle holds 18 besides
                // "idle". The places are in the screen's units, and the pair of colours sets how
                // strongly each of them shows.
                placed.push_back({std::string("bg_") + what, 652, 300, "ffffffcc", "ffffffff"});
                placed.push_back({std::string("hud_hotspot_") + what, 569, -58, "ffffff88", "ffffffdd"});
                // The glow over the reels uses the weakest pair of the three, so the symbols
                // underneath stay readable.
                placed.push_back({std::string("reel_glow_") + what, 652, 300, "ffffff30", "ffffff60"});
            }
            pulseBundle(folder + "/slot_" + std::to_string(id), "slot_" + std::to_string(id), glowPicture, "idle",
                        placed);
            // Done last, so that a machine is listed once its folder is complete.
            manifest_["machines"].push(id);
        }
    // The big-win effect is one bundle shared by the machines and lies in a folder of its own; its
    // content comes ready-made from BigWinBundle.
    put("sources/SlotAnims/big_win.zip", content::BigWinBundle::zip());
    manifest_["skeletal"].push(Value::object(
        {{"path", "SlotAnims/big_win"}, {"name", "big_win"}, {"animation", content::BigWinBundle::ANIMATION}}));
    // The writer is asked for a second time just to get the page for the contact sheet; the zip
    // above was stored already.
    content::SkeletalBundleWriter bw = content::BigWinBundle::writer();
    keep("SlotAnims/big_win", bw.page());
}

// Draws the playing cards and the table of the gamble game into one atlas. Returns false with the
// reason in "error" if the card faces cannot be rendered, and then adds no atlas.
bool DemoContent::cards(std::string& error) {
    CardFaces faces;
    if (!faces.render(100, error)) return false;
    // Starts the list with the card pictures under the names CardFaces gave them; the table and
    // the buttons are added to the same list.
    Regions r(faces.cards().begin(), faces.cards().end());
    // The gamble game's table: background, the two guesses, collect and close, the final-win panel.
    {
        Drawing d(1128, 600);
        d.roundRect(0, 0, 1128, 600, 24, pal::GOLD_DARK);
        d.roundRect(4, 4, 1120, 592, 22, pal::GOLD);
        d.verticalGradient(10, 10, 1108, 580, 0x0f5a3a, 0x06301e, 18);
        d.roundRect(70, 290, 220, 270, 14, 0x000000, 0.35);
        r.emplace_back("gamble_bg", d.pixels());
    }
    // A plain button in two looks: the pressed one sits three pixels lower and its colour is mixed
    // with black, while the raised one has a lighter inner field. The gold rim of button() is left
    // out, so the two colours to guess stand out.
    auto guess = [&](const std::string& name, uint32_t colour, int look) {
        Drawing d(180, 90);
        d.roundRect(0, look == 2 ? 3 : 0, 180, 87, 22, mix(colour, 0x000000, look == 2 ? 0.35 : 0));
        d.roundRect(4, (look == 2 ? 3 : 0) + 4, 172, 79, 19, mix(colour, 0xffffff, look == 2 ? 0 : 0.15));
        r.emplace_back(name, d.pixels());
    };
    guess("gamble_btn_red_up", pal::RED, 0);
    guess("gamble_btn_red_down", pal::RED, 2);
    // A dark grey rather than black, since the raised look mixes in white and pure black would
    // hide the edge of the pressed one.
    guess("gamble_btn_black_up", 0x202020, 0);
    guess("gamble_btn_black_down", 0x202020, 2);
    r.emplace_back("gamble_btn_collect_up", button(180, 90, pal::GREEN, Icon::Check, 0));
    r.emplace_back("gamble_btn_collect_down", button(180, 90, pal::GREEN, Icon::Check, 2));
    r.emplace_back("gamble_btn_close_up", button(180, 90, pal::VIOLET, Icon::Close, 0));
    r.emplace_back("gamble_btn_close_down", button(180, 90, pal::VIOLET, Icon::Close, 2));
    r.emplace_back("gamble_win_bg", windowkit::glossPanel(480, 200));
    atlas("Gamble/Gamble", r);
    // The notes collect remarks about how the set was made; this one is written after the atlas
    // succeeded.
    notes_ += "card faces: gnome-cards-data anglo.svgz through SDL_image's SVG renderer\n";
    return true;
}

// Makes three groups of loose pictures: the avatars of players, the numbered game avatars and a
// flag per country. They are written as separate files and listed among the images, not packed
// into an atlas.
void DemoContent::avatars() {
    static const char* faces[] = {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x8E", "\xF0\x9F\xA4\xA0", "\xF0\x9F\x98\xBA",
                                  "\xF0\x9F\xA6\x8A", "\xF0\x9F\x90\xBC", "\xF0\x9F\xA6\x81", "\xF0\x9F\x90\xB8"};
    static const uint32_t tints[] = {0x7a1030, 0x1a2a7a, 0x6b4a08, 0x0a3a7a, 0x0a5a3a, 0x5a2a8a, 0x7a3a08, 0x2a1a6a};
    for (int i = 0; i < 8; ++i) {
        Drawing d(100, 100);
        d.roundRect(0, 0, 100, 100, 16, pal::GOLD);
        // The face colour runs from a lighter mix to the plain tint of the same row, and the gold
        // drawn before it stays visible as a rim of four pixels.
        d.verticalGradient(4, 4, 92, 92, mix(tints[i], 0xffffff, 0.2), tints[i], 12);
        PixelBuffer g = emoji_.glyph(faces[i]);
        if (!g.empty()) d.image(g, 14, 16, 72, 72.0 * g.height() / g.width());
        const std::string n = std::to_string(i + 1);
        // Holds the stored picture by reference, as it is encoded once at full size and, for some,
        // once more at a smaller size.
        const PixelBuffer& p = keep("avatars/avatar_" + n, d.pixels());
        put("sources/avatars/avatar_" + n + ".png", p.encodePng());
        manifest_["images"].push("avatars/avatar_" + n + ".png");
        // The first four also serve as opponents in the tournament list, scaled to 64 by 64 under
        // a folder of their own but with the same numbers.
        if (i < 4) {
            put("sources/tournament_avatars/avatar_" + n + ".png", p.scaled(64, 64).encodePng());
            manifest_["images"].push("tournament_avatars/avatar_" + n + ".png");
        }
    }
    // The game avatars "mcSnout" 1 to 20 (a guest is given one of the first 19).
    for (int i = 0; i < 20; ++i) {
        // The glyph source is passed in as a function, so the drawing code in the other unit does
        // not need to know this class. These pictures are not kept, so the contact sheet does not
        // show them.
        const PixelBuffer picture = snoutPicture(i + 1, [this](const std::string& s) { return emoji_.glyph(s); });
        const std::string name = "avatars/mcSnout" + std::to_string(i + 1);
        put("sources/" + name + ".png", picture.encodePng());
        manifest_["images"].push(name + ".png");
    }
    // A flag per country of the built-in table.
    for (const auto& country : Countries::definitions()) {
        // The file is named by the three-letter code from the country table, the same code that
        // countryFlag() uses to find its design. A country without a design gets the plain field,
        // so no listed country is left without a file.
        const std::string name = "countries/" + country.get("iso3").toString();
        // 66 by 44 is the size of the flag holder in the country tile and on the profile page, so
        // the picture needs no scaling there.
        put("sources/" + name + ".png", countryFlag(country.get("iso3").toString(), 66, 44).encodePng());
        manifest_["images"].push(name + ".png");
    }
}

// The machine-unlocked prompt (the new machine's tile, one frame of
// "slotContainer" per machine id, a play and a close button) and the
// download prompt (download, later and close), in the "Popup" library.
void DemoContent::slotPrompts(LibraryMaker& lib, bool unlocked, bool download) {
    // The two font names appear throughout the libraries: the first for titles, buttons and
    // numbers, the second for running text. fonts() registers real faces under these names.
    const std::string title = "BigNoodleTitlingCyr", body = "HelveticaNeueCyr";
    // A sprite around one picture that reacts as a button. The caption is a separate text laid
    // over it in the dialog and has a name of its own, so it can be set without touching the
    // button.
    auto buttonNode = [](const std::string& name, const std::string& image, double x, double y) {
        Value b = Value::object({{"type", "sprite"},
                                 {"name", name},
                                 {"x", x},
                                 {"y", y},
                                 {"children", Value::array({LibraryMaker::bitmap(image)})}});
        b.set("buttonMode", true);
        return b;
    };
    // Kept once for the contact sheet, however many libraries hold it.
    auto once = [this](const std::string& name, PixelBuffer p) -> PixelBuffer {
        // Returns a copy of the stored picture if the name is known, otherwise keeps the new one.
        // The prompts are built up to three times, and this way their panel appears on the sheet
        // once.
        for (const auto& [n, px] : images_)
            if (n == name) return px;
        return keep(name, std::move(p));
    };
    // Indexed by machine number, 1 to 21; index 0 is unused. An entry stays null for a machine
    // whose tile is missing from images_.
    const PixelBuffer* tiles[22] = {};
    for (const auto& [name, px] : images_)
        if (name.rfind("Lobby/Lobby:icon", 0) == 0) {
            // Reads the number behind the prefix: "Lobby/Lobby:icon12" gives 12. The limits keep
            // machine 25, which has a tile but no frame here, from writing past the end of the
            // array.
            int id = std::atoi(name.c_str() + std::string("Lobby/Lobby:icon").size());
            if (id > 0 && id < 22) tiles[id] = &px;
        }
    // Either prompt can be built alone. Together they go into the big library, and one by one into
    // a file per popup.
    if (unlocked) {
        std::string bg =
            lib.addImage("Unlocked_bg", once("artwork/Popup_NewGameUnlocked_bg", windowkit::glossPanel(950, 631, 30)));
        std::string yes = lib.addImage("Unlocked_yes", button(260, 84, pal::GREEN, Icon::Play, 0));
        std::string no = lib.addImage("Unlocked_no", button(260, 84, pal::RED, Icon::Close, 0));
        Value frames = Value::array();
        // One frame per id, also for ids without a tile, so that the frame's number equals the
        // machine's number. Leaving out the empty ones would shift the rest and show the wrong
        // machine.
        for (int id = 1; id <= 21; ++id) {
            Value children = Value::array();
            if (tiles[id])
                children.push(LibraryMaker::bitmap(lib.addImage("Unlocked_tile" + std::to_string(id), *tiles[id])));
            frames.push(Value::object({{"children", children}}));
        }
        // The texts are empty here and have names by which they can be filled. "slotContainer" is
        // stopped, so it stays on the frame it is sent to instead of running through the machines.
        lib.addSymbol(
            "Popup_dialog_NewGameUnlockedDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                LibraryMaker::text("title", "", 40, 30, 870, 70, title, 56, pal::GOLD),
                                Value::object({{"type", "clip"},
                                               {"name", "slotContainer"},
                                               {"stopped", true},
                                               {"x", 350},
                                               {"y", 112},
                                               {"frames", frames}}),
                                LibraryMaker::text("text", "", 60, 400, 830, 70, body, 30, pal::CREAM),
                                buttonNode("yesBtn", yes, 180, 500),
                                LibraryMaker::text("yesText", "", 180, 512, 260, 60, title, 40, pal::CREAM),
                                buttonNode("noBtn", no, 510, 500),
                                LibraryMaker::text("noText", "", 510, 512, 260, 60, title, 40, pal::CREAM)})}}));
    }
    if (download) {
        // The panel is slightly different in size from the other prompt's, so it is kept under its
        // own name.
        std::string bg =
            lib.addImage("Download_bg", once("artwork/Popup_DownloadSlot_bg", windowkit::glossPanel(951, 647, 30)));
        Drawing arrow(260, 84);
        // The download sign is not among the icons of button(), hence a bare button with a shaft
        // and an arrowhead pointing down, both centred on x = 130.
        arrow.image(button(260, 84, pal::GREEN, Icon::None, 0), 0, 0, 260, 84);
        arrow.rect(122, 18, 16, 28, pal::CREAM);
        double head[] = {106, 44, 154, 44, 130, 68};
        arrow.polygon(head, 3, pal::CREAM);
        std::string dl = lib.addImage("Download_go", arrow.pixels());
        std::string later = lib.addImage("Download_later", button(260, 84, pal::VIOLET, Icon::Close, 0));
        std::string close = lib.addImage("Download_close", button(64, 64, pal::RED, Icon::Close, 0, true));
        lib.addSymbol(
            "Popup_dialog_DownloadSlotDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"), buttonNode("downloadBtn", dl, 180, 520),
                                LibraryMaker::text("downloadTf", "", 180, 532, 260, 60, title, 40, pal::CREAM),
                                buttonNode("laterBtn", later, 510, 520),
                                LibraryMaker::text("laterTf", "", 510, 532, 260, 60, title, 40, pal::CREAM),
                                buttonNode("closeBtn", close, 867, 20)})}}));
    }
}

// Builds the shared symbol libraries one block at a time. Each block fills a fresh LibraryMaker,
// puts the zip into files_ and, where popups have files of their own, cuts those from the same
// library. Needs the pictures from backgrounds() and lobby().
void DemoContent::libraries() {
    const std::string title = "BigNoodleTitlingCyr", body = "HelveticaNeueCyr";
    // The frame and the close button that several libraries begin with. The prefix goes into the
    // image names, so the pictures of two libraries remain apart on the contact sheet. Returns the
    // two image names for use in symbols.
    auto frame = [&](LibraryMaker& lib, const std::string& prefix, int w, int h) {
        std::string bg =
            lib.addImage(prefix + "_frame", keep("artwork/" + prefix + "_frame", windowkit::glossPanel(w, h)));
        std::string close = lib.addImage(
            prefix + "_close", keep("artwork/" + prefix + "_close", button(64, 64, pal::RED, Icon::Close, 0, true)));
        return std::pair(bg, close);
    };
    {
        LibraryMaker lib;
        auto [bg, close] = frame(lib, "Dialogs", 800, 600);
        std::string closeDown = lib.addImage("Dialogs_close_down", button(64, 64, pal::RED, Icon::Close, 2, true));
        // A clip with the two labels "up" and "down". It is stopped, so it shows the first until
        // the program moves it to the other.
        lib.addSymbol(
            "Dialogs_CloseButton",
            Value::object(
                {{"type", "clip"},
                 {"stopped", true},
                 {"buttonMode", true},
                 {"frames",
                  Value::array(
                      {Value::object({{"label", "up"}, {"children", Value::array({LibraryMaker::bitmap(close)})}}),
                       Value::object(
                           {{"label", "down"}, {"children", Value::array({LibraryMaker::bitmap(closeDown)})}})})}}));
        // Half-transparent black over 1280 by 720, drawn by commands instead of a picture, so it
        // costs no image and can be stretched without loss.
        lib.addSymbol("Dialogs_ModalBackdrop",
                      Value::object({{"type", "shape"},
                                     {"graphics", Value::array({Value::array({"beginFill", 0, 0.5}),
                                                                Value::array({"drawRect", 0, 0, 1280, 720}),
                                                                Value::array({"endFill"})})}}));
        // The close button is placed by reference to its own symbol, so the frame follows any
        // change made to "Dialogs_CloseButton". The title and the message are empty and filled by
        // name.
        lib.addSymbol(
            "Dialogs_DialogFrame",
            Value::object(
                {{"children", Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                            LibraryMaker::text("title", "", 40, 20, 720, 70, title, 48, pal::GOLD),
                                            LibraryMaker::text("message", "", 60, 120, 680, 360, body, 26, pal::CREAM),
                                            Value::object({{"type", "symbol"},
                                                           {"symbol", "Dialogs_CloseButton"},
                                                           {"name", "btnClose"},
                                                           {"x", 720},
                                                           {"y", 16}})})}}));
        Drawing holder(120, 120);
        // Gold, lighter gold and night nested inside each other; the dark field of 102 by 102 is
        // where a photo shows.
        holder.roundRect(0, 0, 120, 120, 18, pal::GOLD_DARK);
        holder.roundRect(3, 3, 114, 114, 16, pal::GOLD);
        holder.roundRect(9, 9, 102, 102, 12, pal::NIGHT);
        std::string h = lib.addImage("PhotoHolderSprite", keep("artwork/Dialogs_PhotoHolderSprite", holder.pixels()));
        // The "stretcher" gives a picture loaded into the frame its size in the
        // frame's own units, however the frame is scaled into its holder.
        Value stretcher = Value::object(
            {{"type", "shape"},
             {"name", "stretcher"},
             {"graphics", Value::array({Value::array({"beginFill", 0x000000, 0}),
                                        Value::array({"drawRect", 0, 0, 120, 120}), Value::array({"endFill"})})}});
        lib.addSymbol("Dialogs_PhotoHolderSprite",
                      Value::object({{"children", Value::array({LibraryMaker::bitmap(h), stretcher})}}));
        // Adds further dialogs to the same library. It has to come before the zip is taken in the
        // next line, or they would be missing from it.
        rewardsDialogsArt(lib);
        put("artwork/Dialogs.art", lib.zip());
    }
    {
        LibraryMaker lib;
        auto [bg, close] = frame(lib, "Messages", 640, 400);
        {
            // The pay-by-mobile bridge: a shade behind the page's own dialog.
            Drawing shade(800, 600);
            shade.roundRect(0, 0, 800, 600, 24, pal::NIGHT, 0.6);
            lib.addSymbol("Messages_dialog_MobilePaymentsDialog",
                          Value::object({{"children", Value::array({LibraryMaker::bitmap(
                                                          lib.addImage("MobilePayments_shade", shade.pixels()))})}}));
        }
        const uint32_t blue = 0x2f7fd8;
        // Marks a text as running over several lines with breaks at words. Titles and captions are
        // left without it, so they stay on one line.
        auto wrapped = [](Value t) {
            t.set("multiline", true);
            t.set("wordWrap", true);
            return t;
        };
        auto sprite = [](const std::string& name, double x, double y, rt::Value children) {
            return Value::object(
                {{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", std::move(children)}});
        };
        // Reuses the sprite helper and adds the button flag; the image name has to come from
        // addImage() beforehand.
        auto buttonOf = [&](const std::string& name, const std::string& image, double x, double y) {
            Value b = sprite(name, x, y, Value::array({LibraryMaker::bitmap(image)}));
            b.set("buttonMode", true);
            return b;
        };
        // The message box: a band as wide as the box (the product stretches it
        // over the stage) and the two forms laid over it.
        Drawing band(640, 400);
        // Bands across the full width without rounded corners, because the picture is stretched
        // sideways and corners would be distorted.
        band.rect(0, 0, 640, 400, pal::GOLD_DARK);
        band.rect(0, 3, 640, 394, pal::GOLD);
        band.verticalGradient(0, 8, 640, 384, pal::VIOLET, pal::PURPLE);
        band.rect(0, 84, 640, 2, pal::GOLD, 0.5);
        std::string bandImg = lib.addImage("Messages_band", keep("artwork/Messages_band", band.pixels()));
        // Two button faces without icons, used by several dialogs of this library, so that the
        // captions can change with the language.
        std::string green = lib.addImage("Messages_green", button(220, 72, pal::GREEN, Icon::None, 0));
        std::string blueImg = lib.addImage("Messages_blue", button(220, 72, blue, Icon::None, 0));
        // A function rather than a value: each form of the message box calls it for its own title,
        // and both may then carry the same name inside different parents.
        auto heading = [&] { return LibraryMaker::text("txtTitle", "", 30, 22, 580, 56, title, 44, pal::GOLD); };
        auto basic = [&] {
            return wrapped(LibraryMaker::text("txtBasic", "", 50, 110, 540, 160, body, 26, pal::CREAM));
        };
        // The caption's box is as wide as the button and starts at the same x, which centres the
        // text on it whatever its length.
        auto label = [&](const std::string& name, double x) {
            return LibraryMaker::text(name, "", x, 314, 220, 48, title, 36, pal::CREAM);
        };
        // Two complete forms lie in one symbol and one of them is to be shown. In the question
        // form a green and a blue face share each place, so either answer can be the highlighted
        // one. The buttons start at 90 and 330 and leave 90 units free at both edges of the
        // 640-unit box.
        lib.addSymbol(
            "Messages_dialog_Message",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(bandImg, 0, 0, "bg"),
                       sprite("messageSimple", 0, 0,
                              Value::array({heading(), basic(), buttonOf("buttonOk", green, 210, 300),
                                            label("okText", 210), buttonOf("btnClose", close, 566, 10)})),
                       sprite("messageYesNo", 0, 0,
                              Value::array({heading(), basic(), buttonOf("buttonYesGreen", green, 90, 300),
                                            buttonOf("buttonYesBlue", blueImg, 90, 300),
                                            buttonOf("buttonNoBlue", blueImg, 330, 300),
                                            buttonOf("buttonNoGreen", green, 330, 300), label("yesText", 90),
                                            label("noText", 330), buttonOf("btnClose", close, 566, 10)}))})}}));
        // The toasts' stack holds nothing of its own; a toast is 420 x 72,
        // centred on the 854-unit design width.
        lib.addSymbol("Messages_dialog_InformationPopup", Value::object({{"children", Value::array()}}));
        // (854 - 420) / 2, the left edge of a centred toast. The items below are placed relative
        // to it, so the whole toast moves with this one number.
        const double tx = 217;
        Drawing toast(420, 72);
        toast.roundRect(0, 0, 420, 72, 16, pal::GOLD);
        toast.verticalGradient(3, 3, 414, 66, pal::VIOLET, pal::NIGHT, 14);
        std::string toastImg = lib.addImage("Messages_toast", keep("artwork/Messages_toast", toast.pixels()));
        std::string smallClose = lib.addImage("Messages_toast_close", button(30, 30, pal::RED, Icon::Close, 0, true));
        std::string play = lib.addImage("Messages_toast_play", button(110, 40, pal::GREEN, Icon::None, 0));
        std::string refill = lib.addImage("Messages_toast_refill", button(150, 40, pal::WARM, Icon::None, 0));
        std::string coinImg = lib.addImage("Messages_toast_coin", windowkit::starCoinGlint(48));
        Drawing holder(52, 52);
        holder.roundRect(0, 0, 52, 52, 10, pal::GOLD);
        holder.roundRect(3, 3, 46, 46, 8, pal::NIGHT);
        std::string holderImg = lib.addImage("Messages_toast_photo", holder.pixels());
        // A nearly invisible area over the toast that takes the click. It comes before the texts
        // and buttons in the list, so those lie above it and keep their own clicks.
        Value hit = Value::object(
            {{"type", "sprite"},
             {"name", "btnInfoPopup"},
             {"x", tx},
             {"y", 0},
             {"graphics", Value::array({Value::array({"beginFill", 0, 0.01}), Value::array({"drawRect", 0, 0, 420, 72}),
                                        Value::array({"endFill"})})}});
        // One labelled frame per kind of reward. The three show the same coin, but the labels must
        // exist, because the program selects a frame by them.
        Value items = Value::array();
        for (const char* kind : {"coins", "credits", "boosters"})
            items.push(Value::object({{"label", kind}, {"children", Value::array({LibraryMaker::bitmap(coinImg)})}}));
        Value social = Value::array();
        for (const char* net : {"default", "fb"})
            social.push(Value::object({{"label", net}, {"children", Value::array({LibraryMaker::bitmap(coinImg)})}}));
        // Everything a toast can contain is present at once: the photo, two buttons with captions,
        // the reward and the network mark. The refill button and the network mark lie at y = 80,
        // below the 72-unit plate.
        lib.addSymbol(
            "cl_InformationPopup",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(toastImg, tx, 0, "bg"), hit,
                                wrapped(LibraryMaker::text("txtInformationPopup", "", tx + 76, 10, 290, 52, body, 20,
                                                           pal::CREAM)),
                                Value::object({{"type", "clip"},
                                               {"name", "typeItem"},
                                               {"x", tx + 14},
                                               {"y", 12},
                                               {"stopped", true},
                                               {"frames", items}}),
                                buttonOf("photoUsers", holderImg, tx + 12, 10),
                                buttonOf("btnReturnGame", play, tx + 262, 16),
                                LibraryMaker::text("txtReturnGame", "", tx + 262, 22, 110, 30, title, 24, pal::CREAM),
                                buttonOf("btnRefillCoins", refill, tx + 135, 80),
                                LibraryMaker::text("txtRefillCoins", "", tx + 135, 86, 150, 30, title, 24, pal::CREAM),
                                Value::object({{"type", "clip"},
                                               {"name", "iconSocial"},
                                               {"x", tx + 372},
                                               {"y", 80},
                                               {"stopped", true},
                                               {"frames", social}}),
                                buttonOf("btnClosePopup", smallClose, tx + 382, 8)})}}));
        // The double-login and request time-out dialogs.
        std::string panelImg =
            lib.addImage("Messages_panel", keep("artwork/Messages_panel", windowkit::glossPanel(640, 400)));
        // The title exists twice, the darker copy two units to the right and below, which makes a
        // shadow. Both need the same text when it is set.
        lib.addSymbol(
            "Messages_dialog_DoubleReloadDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(panelImg, 0, 0, "bg"),
                                LibraryMaker::text("txtTitleColor", "", 32, 24, 580, 56, title, 44, pal::GOLD_DARK),
                                LibraryMaker::text("txtTitle", "", 30, 22, 580, 56, title, 44, pal::GOLD),
                                wrapped(LibraryMaker::text("txtBasic1", "", 50, 100, 540, 90, body, 26, pal::CREAM)),
                                wrapped(LibraryMaker::text("txtBasic2", "", 50, 190, 540, 90, body, 22, pal::LILAC)),
                                buttonOf("buttonReload", green, 210, 300), label("reloadText", 210),
                                buttonOf("btnClose", close, 566, 10)})}}));
        // This dialog has its wording built in, unlike most of its neighbours here, so it is
        // readable even if nobody fills its texts.
        lib.addSymbol(
            "Messages_dialog_GameRequestTimeoutDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(panelImg, 0, 0, "bg"),
                       LibraryMaker::text("txtTitle", "Connection lost", 30, 22, 580, 56, title, 44, pal::GOLD),
                       wrapped(LibraryMaker::text("txtBasic", "The server does not answer.", 50, 110, 540, 160, body,
                                                  26, pal::CREAM)),
                       buttonOf("btnConnect", green, 210, 300),
                       LibraryMaker::text("txtConnect", "RECONNECT", 210, 318, 220, 40, title, 28, pal::CREAM)})}}));
        // The updating dialog: a spinner while the server updates, a button once it has.
        Drawing spinner(96, 96);
        spinner.ring(0, 0, 96, 96, 48, 12, pal::NIGHT, 0.6);
        {
            // A quarter of the ring, from the top clockwise.
            std::vector<double> arc;
            // Nineteen points every five degrees from -90 to 0 on the outer radius of 48, then the
            // same angles backwards on the inner radius of 36. Going back is what closes the
            // outline into a band without crossing itself.
            for (int i = 0; i <= 18; ++i) {
                const double a = (-90 + i * 5) * M_PI / 180;
                arc.push_back(48 + 48 * std::cos(a));
                arc.push_back(48 + 48 * std::sin(a));
            }
            for (int i = 18; i >= 0; --i) {
                const double a = (-90 + i * 5) * M_PI / 180;
                arc.push_back(48 + 36 * std::cos(a));
                arc.push_back(48 + 36 * std::sin(a));
            }
            // 38 points in all; the arc lies exactly on the ring drawn before, which is 12 thick
            // and reaches from 36 to 48.
            spinner.polygon(arc.data(), static_cast<int>(arc.size() / 2), pal::GOLD);
        }
        std::string spinnerImg = lib.addImage("Messages_spinner", spinner.pixels());
        // The spinner is centred on the box, 272 + 48 = 320, and the button occupies nearly the
        // same place; the two belong to different phases of the dialog.
        lib.addSymbol(
            "Messages_dialog_GameUpdatingDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(panelImg, 0, 0, "bg"), heading(),
                       wrapped(LibraryMaker::text("txtBasic", "", 50, 100, 540, 150, body, 26, pal::CREAM)),
                       sprite("preloader", 272, 260, Value::array({LibraryMaker::bitmap(spinnerImg)})),
                       buttonOf("buttonAction", green, 210, 300),
                       LibraryMaker::text("reloadText", "RELOAD", 210, 314, 220, 48, title, 36, pal::CREAM)})}}));
        // The relogin dialog: log in again or ask the support.
        std::string blueBtn = lib.addImage("Messages_relogin_support", button(220, 72, blue, Icon::None, 0));
        // The two buttons stand at 90 and 330, the same places as the answers in the message box,
        // so they can share the button pictures' width of 220.
        lib.addSymbol(
            "Messages_dialog_FacebookReloginDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(panelImg, 0, 0, "bg"),
                       LibraryMaker::text("txtTitle", "Log in again", 30, 22, 580, 56, title, 44, pal::GOLD),
                       wrapped(LibraryMaker::text("txtBasic1", "Facebook asks you to log in once more.", 50, 100, 540,
                                                  90, body, 26, pal::CREAM)),
                       wrapped(LibraryMaker::text("txtBasic2", "Your game and your balance are kept.", 50, 190, 540, 90,
                                                  body, 22, pal::LILAC)),
                       buttonOf("btnContinue", green, 90, 300),
                       LibraryMaker::text("txtContinue", "CONTINUE", 90, 314, 220, 48, title, 36, pal::CREAM),
                       buttonOf("btnSupport", blueBtn, 330, 300),
                       LibraryMaker::text("txtSupport", "SUPPORT", 330, 314, 220, 48, title, 36, pal::CREAM)})}}));
        // Adds its symbols before the library is zipped and copied below; after that point an
        // addition would reach neither.
        returnGameArt(lib, title, body);
        put("artwork/Messages.art", lib.zip());
        // A copy of the finished library for everyPopupItsMovie(), which makes files for the
        // dialogs not named in the list that follows.
        popupLibraries_.emplace_back("Messages", lib);
        popupsOneToAFile(lib, "Messages",
                         {"Message", "DoubleReloadDialog", "GameRequestTimeoutDialog", "GameUpdatingDialog",
                          "MobilePaymentsDialog"});
    }
    {
        LibraryMaker lib;
        auto [bg, close] = frame(lib, "Popup", 800, 600);
        // The bare frame with its close button as a symbol of its own, for popups that bring their
        // own contents.
        lib.addSymbol("Popup_frame",
                      Value::object({{"children", Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                                                LibraryMaker::bitmap(close, 720, 16, "btnClose")})}}));
        std::string retry = lib.addImage("Popup_retry", button(260, 76, pal::GREEN, Icon::None, 0));
        Value retryButton = Value::object({{"type", "sprite"},
                                           {"name", "btn"},
                                           {"x", 270},
                                           {"y", 460},
                                           {"buttonMode", true},
                                           {"children", Value::array({LibraryMaker::bitmap(retry)})}});
        // The caption lies over the button as a separate text and is named "btnTf"; the dialog's
        // wording is part of the artwork. The message is built by a function called on the spot,
        // since it needs two settings after it was made.
        lib.addSymbol(
            "Popup_dialog_ReconnectDialog",
            Value::object(
                {{"children",
                  Value::array(
                      {LibraryMaker::bitmap(bg, 0, 0, "bg"),
                       LibraryMaker::text("txtTitle", "No connection", 40, 30, 720, 70, title, 56, pal::GOLD),
                       [&] {
                           Value t = LibraryMaker::text("txtBasic", "Check your connection and try again.", 80, 160,
                                                        640, 240, body, 30, pal::CREAM);
                           t.set("multiline", true);
                           t.set("wordWrap", true);
                           return t;
                       }(),
                       retryButton,
                       LibraryMaker::text("btnTf", "TRY AGAIN", 270, 482, 260, 40, title, 30, pal::CREAM)})}}));
        std::string c = lib.addImage("Popup_coin", windowkit::starCoinGlint(96));
        // A bare picture under a symbol name, for code that asks for image data and not for
        // something to place on the stage.
        lib.addSymbol("Popup_coin", Value::object({{"type", "bitmapData"}, {"image", c}}));
        // The administrators' test popups (624 x 602): the payout simulator and the next-result picker.
        {
            // 624 by 602, smaller than the common frame, so it needs its own panel; the close
            // button's picture is shared.
            std::string testBg = lib.addImage("Popup_test_frame", windowkit::glossPanel(624, 602));
            std::string ok = lib.addImage("Popup_test_ok", button(200, 64, pal::GREEN, Icon::Check, 0));
            std::string arrowUp = lib.addImage("Popup_test_up", button(56, 40, pal::VIOLET, Icon::Plus, 0));
            std::string arrowDown = lib.addImage("Popup_test_down", button(56, 40, pal::VIOLET, Icon::Minus, 0));
            // A container with children and without a type; the drawing order inside follows the
            // list.
            auto clip = [](const std::string& name, double x, double y, Value children) {
                return Value::object({{"name", name}, {"x", x}, {"y", y}, {"children", children}});
            };
            // An entry line with a light ground and dark text. The given value is the default the
            // tester sees, for example 100000 spins.
            auto input = [&](const std::string& name, double x, double y, const std::string& value) {
                Value t = LibraryMaker::text(name, value, x, y, 220, 40, body, 26, 0x1a0633, "left");
                t.set("input", true);
                t.set("selectable", true);
                t.set("background", true);
                t.set("backgroundColor", static_cast<double>(pal::CREAM));
                return t;
            };
            // Made once and used by both test dialogs, which have the same size and thus the same
            // place for it at the bottom centre: 212 + 100 = 312, half of 624.
            Value okBtn = clip("btn_ok", 212, 510,
                               Value::array({LibraryMaker::bitmap(ok), LibraryMaker::text("label", "OK", 0, 10, 200, 44,
                                                                                          title, 32, pal::CREAM)}));
            // The entry lines and the result texts share the same area. The result starts empty,
            // so both can be in the symbol without disturbing each other before the test has run.
            lib.addSymbol(
                "Popup_dialog_SpinTestDialog",
                Value::object(
                    {{"children", Value::array({LibraryMaker::bitmap(testBg, 0, 0, "bg"),
                                                LibraryMaker::text("title1", "PAYOUT TEST", 40, 24, 544, 56, title, 40,
                                                                   pal::GOLD),
                                                LibraryMaker::text("lvlLbl", "Spins", 60, 120, 220, 40, body, 26,
                                                                   pal::CREAM, "left"),
                                                input("spinsInputLbl", 300, 120, "100000"),
                                                LibraryMaker::text("lvlLbl2", "Bet", 60, 190, 220, 40, body, 26,
                                                                   pal::CREAM, "left"),
                                                input("betInputLbl", 300, 190, "1"),
                                                LibraryMaker::text("lvlLbl3", "Credits", 60, 260, 220, 40, body, 26,
                                                                   pal::CREAM, "left"),
                                                input("credsInputLbl", 300, 260, "0"),
                                                LibraryMaker::text("spinsLbl", "", 40, 100, 544, 40, title, 32,
                                                                   pal::GOLD),
                                                [&] {
                                                    Value t = LibraryMaker::text("resultLbl", "", 40, 150, 544, 340,
                                                                                 body, 16, pal::CREAM, "left");
                                                    t.set("multiline", true);
                                                    t.set("wordWrap", true);
                                                    return t;
                                                }(),
                                                okBtn, LibraryMaker::bitmap(close, 548, 14, "btn_red_close")})}}));
            Value reels = Value::array();
            // Four columns 130 apart, each with a button above at y = 0 and one below at y = 300;
            // the number at the end of the name tells the reel.
            for (int r = 1; r <= 4; ++r) {
                const double x = 60 + (r - 1) * 130;
                reels.push(clip("btn_up_" + std::to_string(r), x, 0, Value::array({LibraryMaker::bitmap(arrowUp)})));
                reels.push(
                    clip("btn_down_" + std::to_string(r), x, 300, Value::array({LibraryMaker::bitmap(arrowDown)})));
            }
            for (int slot = 1; slot <= 10; ++slot) {
                // Slots 1 to 9 fill three reels from top to bottom: slot 5 gives reel 4 / 3 = 1
                // and row 4 % 3 = 1. The tenth stands alone in the fourth column, in the middle
                // row.
                const int reel = slot <= 9 ? (slot - 1) / 3 : 3, row = slot <= 9 ? (slot - 1) % 3 : 1;
                // The middle row is larger and gold, the two around it smaller and pale, so the
                // line that counts can be seen at a glance.
                reels.push(LibraryMaker::text("slot_" + std::to_string(slot), "", 40 + reel * 130, 60 + row * 76, 96,
                                              60, title, row == 1 ? 44 : 30, row == 1 ? pal::GOLD : pal::CREAM));
            }
            lib.addSymbol(
                "Popup_dialog_SpinResultTestDialog",
                Value::object({{"children", Value::array({LibraryMaker::bitmap(testBg, 0, 0, "bg"),
                                                          LibraryMaker::text("title1", "NEXT RESULT", 40, 24, 544, 56,
                                                                             title, 40, pal::GOLD),
                                                          clip("reels", 60, 110, reels), okBtn,
                                                          LibraryMaker::bitmap(close, 548, 14, "btn_red_close")})}}));
        }
        // The update prompt: its texts are the artwork's, localized when it is built.
        {
            std::string update = lib.addImage("Popup_update", button(300, 80, pal::GREEN, Icon::None, 0));
            Drawing arrow(72, 72);
            arrow.circle(36, 36, 34, pal::GOLD);
            arrow.circle(36, 36, 28, pal::NIGHT);
            // An arrow pointing down with seven points: the tip, the left side of the head, the
            // four corners of the shaft and the right side of the head.
            const double head[] = {36, 56, 16, 34, 28, 34, 28, 14, 44, 14, 44, 34, 56, 34};
            arrow.polygon(head, 7, pal::GREEN);
            std::string icon = lib.addImage("Popup_update_icon", arrow.pixels());
            // Close button, heading and caption use the same coordinates as in the reconnect
            // dialog's frame of 800 by 600, while the icon on the left leaves the title centred
            // over the full width.
            lib.addSymbol(
                "Popup_dialog_PermissionsTimeForUpdateDialog",
                Value::object(
                    {{"children",
                      Value::array(
                          {LibraryMaker::bitmap(bg, 0, 0, "bg"), LibraryMaker::bitmap(icon, 120, 38, "icon"),
                           LibraryMaker::text("title", "Time for an update", 40, 40, 720, 70, title, 56, pal::GOLD),
                           [&] {
                               Value t = LibraryMaker::text("txtUpdatePrompt",
                                                            "A new version of the game is ready with new machines.", 90,
                                                            170, 620, 220, body, 30, pal::CREAM);
                               t.set("multiline", true);
                               t.set("wordWrap", true);
                               return t;
                           }(),
                           Value::object({{"type", "sprite"},
                                          {"name", "btnUpdateNow"},
                                          {"x", 250},
                                          {"y", 440},
                                          {"buttonMode", true},
                                          {"children", Value::array({LibraryMaker::bitmap(update)})}}),
                           LibraryMaker::text("txtUpdateNow", "UPDATE NOW", 250, 458, 300, 44, title, 34, pal::CREAM),
                           Value::object({{"type", "sprite"},
                                          {"name", "btnClose"},
                                          {"x", 720},
                                          {"y", 16},
                                          {"buttonMode", true},
                                          {"children", Value::array({LibraryMaker::bitmap(close)})}})})}}));
        }
        // The two permission explainers and the invitation to log in.
        {
            std::string ok = lib.addImage("Popup_explainer_ok", button(260, 76, pal::GREEN, Icon::None, 0));
            std::string fb = lib.addImage("Popup_facebook", button(460, 84, 0x3b5998, Icon::None, 0));
            auto sprite = [](const std::string& name, double x, double y, const std::string& image) {
                return Value::object({{"type", "sprite"},
                                      {"name", name},
                                      {"x", x},
                                      {"y", y},
                                      {"buttonMode", true},
                                      {"children", Value::array({LibraryMaker::bitmap(image)})}});
            };
            auto paragraph = [&](const std::string& name, const std::string& text, double x, double y, double w) {
                Value t = LibraryMaker::text(name, text, x, y, w, 220, body, 30, pal::CREAM);
                t.set("multiline", true);
                t.set("wordWrap", true);
                return t;
            };
            // Two dialogs with the same layout that differ in wording alone. The kind is also part
            // of the symbol's name, which gives "Popup_dialog_PermissionsJoinFriendsDialog" and
            // the same with "Share".
            for (const char* kind : {"Join", "Share"}) {
                const bool join = std::string(kind) == "Join";
                lib.addSymbol(
                    std::string("Popup_dialog_Permissions") + kind + "FriendsDialog",
                    Value::object(
                        {{"children",
                          Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                        LibraryMaker::text("txtTitle", join ? "Play with friends" : "Share your wins",
                                                           40, 40, 720, 70, title, 56, pal::GOLD),
                                        paragraph("txtBasic",
                                                  join ? "Allow the game to see your friends who play, to send "
                                                         "and receive gifts."
                                                       : "Allow the game to post your big wins for your friends "
                                                         "to see.",
                                                  90, 170, 620),
                                        sprite("btnOk", 270, 440, ok),
                                        LibraryMaker::text("txtOk", "OK", 270, 458, 260, 44, title, 34, pal::CREAM),
                                        sprite("btnClose", 720, 16, close)})}}));
            }
            std::string wide = lib.addImage("Popup_besocial_frame", windowkit::glossPanel(951, 631));
            std::string closeBig = lib.addImage("Popup_besocial_close", button(72, 72, pal::RED, Icon::Close, 0, true));
            // Larger than the other explainers, 951 by 631, so it has its own frame and close
            // button. The login button is 460 wide and starts at 245, which puts its middle at
            // 475, close to that of the panel.
            lib.addSymbol(
                "Popup_dialog_BeSocial",
                Value::object(
                    {{"children",
                      Value::array({LibraryMaker::bitmap(wide, 0, 0, "bg"),
                                    LibraryMaker::text("txtTitle", "Be social", 40, 40, 871, 80, title, 64, pal::GOLD),
                                    paragraph("txtBasic",
                                              "Log in with Facebook to play with your friends and keep "
                                              "your progress on every device.",
                                              120, 180, 711),
                                    sprite("btnFacebook", 245, 470, fb),
                                    LibraryMaker::text("logInWithFacebook", "LOG IN WITH FACEBOOK", 245, 494, 460, 40,
                                                       title, 28, pal::CREAM),
                                    sprite("btnClose", 863, 16, closeBig)})}}));
        }
        {
            // The free-credits window: a green (ready) and a red (waiting) button per bonus.
            std::string wide =
                lib.addImage("FreeCredits_bg", keep("artwork/Popup_FreeCredits_bg", windowkit::glossPanel(800, 600)));
            std::string closeBtn = lib.addImage("FreeCredits_close", button(64, 64, pal::RED, Icon::Close, 0, true));
            std::string green = lib.addImage("FreeCredits_green", button(300, 200, pal::GREEN, Icon::None, 0));
            std::string red = lib.addImage("FreeCredits_red", button(300, 200, pal::RED, Icon::None, 0));
            std::string wall = lib.addImage("FreeCredits_offers", button(300, 80, pal::VIOLET, Icon::None, 0));
            std::string ask = lib.addImage("FreeCredits_ask", button(300, 80, pal::VIOLET, Icon::None, 0));
            std::string c = lib.addImage("FreeCredits_coin", windowkit::starCoinGlint(72));
            Drawing clock(72, 72);
            clock.circle(36, 36, 34, pal::CREAM);
            clock.circle(36, 36, 29, pal::NIGHT);
            clock.rect(34, 14, 4, 24, pal::CREAM);
            clock.rect(34, 34, 18, 4, pal::CREAM);
            std::string wait = lib.addImage("FreeCredits_clock", clock.pixels());
            // One button with its icon, title and value, in a ready or waiting form. The waiting
            // one has an additional small line for the caption above the remaining time, so
            // "txtCollect" exists in that form alone.
            auto bonusButton = [&](const char* name, const std::string& face, const std::string& icon, bool ready) {
                Value children =
                    Value::array({Value::object({{"type", "sprite"},
                                                 {"name", "btn"},
                                                 {"buttonMode", true},
                                                 {"children", Value::array({LibraryMaker::bitmap(face)})}}),
                                  LibraryMaker::bitmap(icon, 114, 20, "icon"),
                                  LibraryMaker::text("title", "", 10, 92, 280, 40, title, 30, pal::CREAM),
                                  LibraryMaker::text("value", "", 10, 146, 280, 44, title, 36, pal::GOLD)});
                if (!ready) children.push(LibraryMaker::text("txtCollect", "", 10, 128, 280, 22, body, 16, pal::CREAM));
                return Value::object({{"type", "sprite"}, {"name", name}, {"children", children}});
            };
            // Both forms of a bonus lie at the same place inside a named group. The program hides
            // one of them; as long as it does not, the red one covers the green one because it
            // comes later.
            auto group = [&](const char* name, double x) {
                return Value::object({{"type", "sprite"},
                                      {"name", name},
                                      {"x", x},
                                      {"y", 140},
                                      {"children", Value::array({bonusButton("btnGreen", green, c, true),
                                                                 bonusButton("btnRed", red, wait, false)})}});
            };
            auto pressable = [](const char* name, const std::string& image, double x, double y) {
                return Value::object({{"type", "sprite"},
                                      {"name", name},
                                      {"x", x},
                                      {"y", y},
                                      {"buttonMode", true},
                                      {"children", Value::array({LibraryMaker::bitmap(image)})}});
            };
            // Two groups at 70 and 430, each 300 wide, with the two wide buttons under them in the
            // same columns. The close button comes last, so nothing in the window lies over it.
            lib.addSymbol(
                "Popup_dialog_FreeCreditsDialog",
                Value::object(
                    {{"children",
                      Value::array(
                          {LibraryMaker::bitmap(wide, 0, 0, "bg"),
                           LibraryMaker::text("title", "", 40, 36, 720, 70, title, 60, pal::GOLD),
                           group("bonus_3_hours", 70), group("bonus_daily", 430), pressable("btnOffers", wall, 70, 420),
                           LibraryMaker::text("txtOffers", "", 70, 438, 300, 44, title, 32, pal::CREAM),
                           pressable("btnAskFriends", ask, 430, 420),
                           LibraryMaker::text("txtAskFriends", "", 430, 438, 300, 44, title, 32, pal::CREAM),
                           Value::object(
                               {{"type", "sprite"},
                                {"name", "unavailable"},
                                {"children", Value::array({LibraryMaker::text("txtUnavailable", "", 40, 520, 720, 40,
                                                                              body, 24, pal::CREAM)})}}),
                           pressable("btnClose", closeBtn, 720, 16)})}}));
            // The daily bonus's claim window: the level and collection bonuses, their total, two figures.
            std::string dbg =
                lib.addImage("DailyBonus_bg", keep("artwork/Popup_DailyBonus_bg", windowkit::glossPanel(560, 380)));
            std::string claimBtn = lib.addImage("DailyBonus_claim", button(260, 76, pal::GREEN, Icon::Check, 0));
            std::string boxImg = lib.addImage("DailyBonus_box", button(40, 40, pal::CREAM, Icon::None, 0));
            Drawing tick(40, 40);
            tick.image(button(40, 40, pal::GREEN, Icon::Check, 0), 0, 0, 40, 40);
            std::string tickImg = lib.addImage("DailyBonus_check", tick.pixels());
            std::string bigCoin = lib.addImage("DailyBonus_coin", windowkit::starCoinGlint(64));
            // The picture is shifted by -75 and -150, half its width and its whole height, so the
            // sprite's own point is at the middle of the figure's lower edge and a scaling
            // animation grows from the floor.
            auto figure = [&](const char* name, const char* emoji, double x) {
                Drawing d(150, 150);
                PixelBuffer g = emoji_.glyph(emoji);
                if (!g.empty()) d.image(g, 0, 0, 150, 150.0 * g.height() / g.width());
                std::string img = lib.addImage(std::string("DailyBonus_") + name, d.pixels());
                // The offset assumes a figure 150 high, the size of the drawing surface, whatever
                // proportions the glyph has.
                Value v = LibraryMaker::bitmap(img, -75, -150);
                return Value::object(
                    {{"type", "sprite"}, {"name", name}, {"x", x}, {"y", 560}, {"children", Value::array({v})}});
            };
            // The label is centred on the sprite's point, reaching from -90 to 90, so the given x
            // is the middle of the column.
            auto badge = [&](const char* name, double x, const char* label) {
                return Value::object({{"type", "sprite"},
                                      {"name", name},
                                      {"x", x},
                                      {"y", 230},
                                      {"children", Value::array({LibraryMaker::text("label", label, -90, -30, 180, 30,
                                                                                    body, 22, pal::LILAC)})}});
            };
            // The texts that have a "Color" twin are listed with the darker copy first and the
            // bright one two units up and to the left, so the pair reads as a text with a shadow.
            // Both names have to be filled with the same value.
            Value items = Value::array(
                {LibraryMaker::text("thankYouTextColor", "Welcome back!", 122, 152, 560, 40, body, 28, pal::GOLD_DARK),
                 LibraryMaker::text("thankYouText", "Welcome back!", 120, 150, 560, 40, body, 28, pal::GOLD),
                 badge("mcBonusLevel", 260, "LEVEL"), badge("mcBonusCollections", 540, "COLLECTIONS"),
                 LibraryMaker::text("txtDailyBonusColor", "", 172, 232, 180, 50, title, 44, pal::GOLD_DARK),
                 LibraryMaker::text("txtDailyBonus", "", 170, 230, 180, 50, title, 44, pal::CREAM),
                 Value::object({{"type", "sprite"},
                                {"name", "plus"},
                                {"x", 400},
                                {"y", 255},
                                {"children", Value::array({LibraryMaker::text("sign", "+", -25, -30, 50, 60, title, 52,
                                                                              pal::GOLD)})}}),
                 LibraryMaker::text("txtCollectionsBonusColor", "", 452, 232, 180, 50, title, 44, pal::GOLD_DARK),
                 LibraryMaker::text("txtCollectionsBonus", "", 450, 230, 180, 50, title, 44, pal::CREAM),
                 LibraryMaker::bitmap(bigCoin, 250, 312, "iconTotalBonus"),
                 LibraryMaker::text("txtTotalBonus", "", 320, 314, 260, 60, title, 56, pal::GOLD)});
            // The panel and the list of items sit inside a container of their own, so the group
            // can be moved as one while the title, the figures and the claim button stay outside.
            lib.addSymbol(
                "Popup_dialog_DailyBonus",
                Value::object(
                    {{"children",
                      Value::array(
                          {Value::object(
                               {{"type", "sprite"},
                                {"name", "conteinerDailyBonus"},
                                {"children", Value::array({LibraryMaker::bitmap(dbg, 120, 110, "bgDailyBonys"),
                                                           Value::object({{"type", "sprite"},
                                                                          {"name", "mcArrayObject"},
                                                                          {"children", items}})})}}),
                           LibraryMaker::text("title", "DAILY BONUS", 120, 40, 560, 70, title, 60, pal::GOLD),
                           figure("mcGirl", "\xF0\x9F\x91\xA7", 90), figure("mcBoy", "\xF0\x9F\x91\xA6", 710),
                           pressable("btnClaim", claimBtn, 270, 500),
                           Value::object(
                               {{"type", "sprite"},
                                {"name", "dsaCheckbox"},
                                {"x", 250},
                                {"y", 440},
                                {"children", Value::array({LibraryMaker::bitmap(boxImg),
                                                           LibraryMaker::bitmap(tickImg, 0, 0, "check"),
                                                           LibraryMaker::text("txtShareColor", "Share", 52, 6, 240, 32,
                                                                              body, 24, pal::GOLD_DARK),
                                                           LibraryMaker::text("txtShare", "Share", 50, 4, 240, 32, body,
                                                                              24, pal::CREAM)})}})})}}));
        }
        // With both flags set, both prompts become part of the big library; their separate files
        // are made after this block.
        slotPrompts(lib, true, true);
        settingsArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); });
        // Each entry names a popup file and the symbols it needs. The files can be written only
        // after the library is finished, so the list is held until then and grows by the purchase
        // dialogs' entries.
        auto shopFiles = shopArt(lib, title, body);
        for (auto& file : purchaseDialogsArt(lib, title, body)) shopFiles.push_back(std::move(file));
        // These calls each add their symbols to the same library. They write no files themselves;
        // the zip, the copy and the separate files are all taken after the last of them.
        supportArt(lib, title, body);
        giftCenterArt(lib, title, body);
        countryArt(lib, title, body);
        albumPopupArt(lib, title, body);
        rewardsPopupArt(lib, title, body);
        roomPopupArt(lib, title, body);
        avatarChoiceArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); });
        menuArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); });
        roomPacksArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); });
        {
            // The tournament prize: a cup, the place with its suffix, the prize and Collect.
            std::string bg = lib.addImage("TournamentWin_bg",
                                          keep("artwork/Popup_TournamentWin_bg", windowkit::glossPanel(950, 640, 30)));
            Drawing cup(200, 200);
            // The round ground is complete without the trophy, so a missing glyph leaves an empty
            // medal and not a hole in the dialog.
            cup.circle(100, 100, 96, pal::GOLD_DARK);
            cup.circle(100, 100, 90, pal::VIOLET);
            PixelBuffer trophy = emoji_.glyph("\xF0\x9F\x8F\x86");
            if (!trophy.empty()) cup.image(trophy, 30, 30, 140, 140.0 * trophy.height() / trophy.width());
            std::string c = lib.addImage("TournamentWin_cup", cup.pixels());
            std::string m = lib.addImage("TournamentWin_coin", windowkit::starCoinGlint(64));
            std::string go = lib.addImage("TournamentWin_collect", button(320, 90, pal::GREEN, Icon::None, 0));
            // The place is split in two texts: the number is aligned to the right and ends at x =
            // 300, the suffix begins at 304 and is aligned to the left. They stay together for one
            // digit as well as for two.
            lib.addSymbol(
                "Popup_dialog_TournamentWinDialog",
                Value::object(
                    {{"children",
                      Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                    LibraryMaker::text("txtTitle", "", 40, 30, 870, 76, title, 60, pal::GOLD),
                                    LibraryMaker::bitmap(c, 375, 110, "cup"),
                                    LibraryMaker::text("txtPlace", "", 60, 330, 380, 50, body, 34, pal::CREAM),
                                    LibraryMaker::text("place1", "", 150, 380, 150, 110, title, 96, pal::GOLD, "right"),
                                    LibraryMaker::text("place2", "", 304, 392, 110, 60, title, 44, pal::GOLD, "left"),
                                    LibraryMaker::text("txtPrize", "", 480, 330, 410, 50, body, 34, pal::CREAM),
                                    LibraryMaker::bitmap(m, 500, 400, "coin"),
                                    LibraryMaker::text("credits", "", 574, 396, 330, 76, title, 60, pal::GOLD, "left"),
                                    Value::object({{"name", "btn"},
                                                   {"x", 315},
                                                   {"y", 510},
                                                   {"buttonMode", true},
                                                   {"children", Value::array({LibraryMaker::bitmap(go)})}}),
                                    LibraryMaker::text("btnTf", "", 315, 524, 320, 62, title, 44, pal::CREAM)})}}));
        }
        {
            // The screenshot to publish (800 x 600: the picture's frame, the description, Publish) and the
            // confirmation after an invitation (514 x 548).
            using LM = LibraryMaker;
            auto sprite = [](const std::string& name, double x, double y, Value children) {
                return Value::object({{"name", name}, {"x", x}, {"y", y}, {"children", children}});
            };
            std::string bg = lib.addImage("Screenshot_bg", windowkit::glossPanel(800, 600));
            std::string publishBtn = lib.addImage("Screenshot_publish", button(260, 70, pal::GREEN, Icon::None, 0));
            std::string closeBtn = lib.addImage("Screenshot_close", button(56, 56, pal::RED, Icon::Close, 0, true));
            // A dark rectangle of 560 by 340 that shows where the picture goes; its name and
            // measures stand in for the screenshot until that is placed.
            Value frame = Value::object(
                {{"type", "shape"},
                 {"name", "screenSize"},
                 {"x", 120},
                 {"y", 96},
                 {"graphics", Value::array({Value::array({"beginFill", pal::NIGHT, 1}),
                                            Value::array({"drawRect", 0, 0, 560, 340}), Value::array({"endFill"})})}});
            Value promt = LM::text("txtPromt", "", 100, 446, 600, 40, body, 24, pal::CREAM);
            promt.set("input", true);
            // The publish button is nested: an outer sprite for the whole, an inner "btn" for the
            // face, and the caption twice for the shadow. The caption moves along when the outer
            // one is moved.
            lib.addSymbol(
                "Popup_dialog_ScreenshotDialog",
                Value::object(
                    {{"children",
                      Value::array(
                          {LM::bitmap(bg), LM::text("txtTitle2", "", 42, 22, 716, 60, title, 50, pal::GOLD_DARK),
                           LM::text("txtTitle", "", 40, 20, 716, 60, title, 50, pal::GOLD), frame, promt,
                           sprite("btnPublish", 270, 500,
                                  Value::array({sprite("btn", 0, 0, Value::array({LM::bitmap(publishBtn)})),
                                                LM::text("txtPublish2", "", 2, 16, 260, 40, title, 36, pal::GOLD_DARK),
                                                LM::text("txtPublish", "", 0, 14, 260, 40, title, 36, pal::CREAM)})),
                           sprite("btnClose", 730, 14, Value::array({LM::bitmap(closeBtn)}))})}}));
            std::string okBg = lib.addImage("Excellent_bg", windowkit::glossPanel(514, 548));
            auto wrap = [](Value t) {
                t.set("multiline", true);
                t.set("wordWrap", true);
                return t;
            };
            std::string go = lib.addImage("Excellent_continue", button(280, 76, pal::GREEN, Icon::None, 0));
            Drawing stars(300, 120);
            // Three stars 90 apart; the middle one is larger, 50 against 40, and stands 14 pixels
            // higher. A dark star under each gold one makes the rim.
            for (int i = 0; i < 3; ++i) {
                stars.star(60 + i * 90, i == 1 ? 52 : 66, 5, i == 1 ? 50 : 40, i == 1 ? 22 : 18, pal::GOLD_DARK);
                stars.star(60 + i * 90, i == 1 ? 52 : 66, 5, i == 1 ? 44 : 35, i == 1 ? 19 : 15, pal::GOLD);
            }
            std::string starArt = lib.addImage("Excellent_stars", stars.pixels());
            // The image size of the panel, 514 by 548, sets the places here: the button of 280
            // starts at 117, which leaves 117 on the other side too.
            lib.addSymbol(
                "Popup_dialog_ExcellentDialog",
                Value::object(
                    {{"children",
                      Value::array({LM::bitmap(okBg),
                                    LM::text("txtTitle", "EXCELLENT!", 20, 30, 474, 70, title, 64, pal::GOLD),
                                    LM::bitmap(starArt, 107, 120),
                                    wrap(LM::text("txtText",
                                                  "Your friends are invited. Credits are on their way for each "
                                                  "friend who joins!",
                                                  50, 260, 414, 120, body, 26, pal::CREAM)),
                                    sprite("btnContinue", 117, 420,
                                           Value::array({LM::bitmap(go), LM::text("txtContinue", "CONTINUE", 0, 18, 280,
                                                                                  40, title, 36, pal::CREAM)}))})}}));
        }
        // From here on the library is complete. The copy below and the separate files all come
        // from this state.
        put("artwork/Popup.art", lib.zip());
        popupLibraries_.emplace_back("Popup", lib);
        {
            // The status-bar menu fetches its dialog with every row it may list.
            std::vector<std::string> menu{"Popup_dialog_MenuStatusBarDialogTouch169"};
            for (const char* row : {"btnCrossMenuVelmaran", "btnFullscreen", "btnFacebook", "btnFunPage", "btnLanguage",
                                    "btnRateUs", "btnMusic", "btnSound", "btnSupport", "btnVoice", "btnSoundsSettings",
                                    "btnMobile", "btnFacebookConnect", "btnGameCenter"})
                menu.push_back(std::string("Popup_menu_") + row + "Mobile");
            put("artwork/popups/MenuStatusBarDialogTouch169.art", lib.zipOf(menu));
        }
        // Dialogs that consist of a single symbol. Those needing more, like the shop's, follow
        // with their own lists of symbols.
        popupsOneToAFile(lib, "Popup",
                         {"ReconnectDialog", "SpinTestDialog", "SpinResultTestDialog", "PermissionsTimeForUpdateDialog",
                          "TournamentWinDialog", "FreeCreditsDialog", "DailyBonus", "DownloadRoomPacksPopup"});
        // A name that occurs here and above would replace the earlier file, as put() overwrites.
        for (const auto& [file, symbols] : shopFiles) put("artwork/popups/" + file + ".art", lib.zipOf(symbols));
    }
    // The prompts again one to a file, as the popups fetch artwork they do not find.
    for (const char* name : {"NewGameUnlockedDialog", "DownloadSlotDialog"}) {
        LibraryMaker lib;
        // A fresh library for each prompt with just one flag set, so the file holds that prompt's
        // pictures and nothing of the other one.
        slotPrompts(lib, std::string(name) == "NewGameUnlockedDialog", std::string(name) == "DownloadSlotDialog");
        put(std::string("artwork/popups/") + name + ".art", lib.zip());
    }
    {
        LibraryMaker lib;
        // The same bar as in the atlases of the lobby and the slot screen, but as artwork of the
        // display list, where a symbol and not a region is asked for.
        Drawing bar(1280, 84);
        bar.verticalGradient(0, 0, 1280, 80, pal::VIOLET, pal::NIGHT);
        bar.rect(0, 78, 1280, 6, pal::GOLD);
        std::string b = lib.addImage("StatusBar_bg", bar.pixels());
        std::string c = lib.addImage("StatusBar_coin", windowkit::starCoinGlint(56));
        lib.addSymbol(
            "StatusBar_bar",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(b, 0, 0, "bg"), LibraryMaker::bitmap(c, 20, 12, "coin"),
                                LibraryMaker::text("credits", "", 84, 14, 240, 52, title, 40, pal::GOLD, "left")})}}));
        // Adds the hint bubbles to the status bar's library. The popup file below lists the dialog
        // and the four bubble forms, as it is fetched without the library around it.
        hintArt(lib, "HelveticaNeueCyr");
        put("artwork/StatusBar.art", lib.zip());
        put("artwork/popups/HintDialog.art",
            lib.zipOf({"StatusBar_dialog_HintDialog", "StatusBar_cl_hintStatusBar", "StatusBar_cl_hintStatusBar_small",
                       "StatusBar_cl_hintStatusBarUp", "StatusBar_cl_hintStatusBarUp_small"}));
    }
    {
        LibraryMaker lib;
        for (const char* n : {"lobby", "slot"}) {
            const PixelBuffer* p = nullptr;
            // Looks the picture up by the name backgrounds() kept it under. The pointer is used
            // without a test, so that method has to run first and keep both names.
            for (const auto& [name, px] : images_)
                if (name == std::string("Background/bg_") + n) p = &px;
            // Stored at half size and shown at double scale, 640 by 360 to 1280 by 720. The file
            // is smaller for it, and a soft background loses little.
            std::string img = lib.addImage(std::string("bg_") + n, p->scaled(640, 360));
            lib.addSymbol(std::string("Background_") + n, Value::object({{"children", Value::array({[&] {
                                                                              Value v = LibraryMaker::bitmap(img);
                                                                              v.set("scaleX", 2);
                                                                              v.set("scaleY", 2);
                                                                              return v;
                                                                          }()})}}));
        }
        put("artwork/Background.art", lib.zip());
    }
    {
        LibraryMaker lib;
        struct Banner {
            const char* name;
            const char* emoji;
            uint32_t tint;
        };
        // The names become parts of the symbol and image names, "Promos_banner_Vip" for example,
        // so they are keys and not wording.
        static const Banner banners[] = {{"LikeUs", "\xF0\x9F\x91\x8D", 0x1a2a7a},
                                         {"Vip", "\xF0\x9F\x91\x91", 0x5a2a8a},
                                         {"RateUs", "\xE2\xAD\x90", 0x6b4a08},
                                         {"FanPage", "\xF0\x9F\x8E\x89", 0x7a1030}};
        // The common look of the banners: a gold rim, a tinted gradient, the emoji at the left and
        // three stars. Without the glyph the left part stays plain.
        for (const auto& b : banners) {
            Drawing d(300, 120);
            d.roundRect(0, 0, 300, 120, 18, pal::GOLD);
            d.verticalGradient(4, 4, 292, 112, mix(b.tint, 0xffffff, 0.25), b.tint, 14);
            PixelBuffer g = emoji_.glyph(b.emoji);
            if (!g.empty()) d.image(g, 18, 18, 84, 84.0 * g.height() / g.width());
            for (int i = 0; i < 3; ++i) d.star(150 + i * 50, 60, 5, 16, 7, pal::GOLD, 0.8);
            std::string img = lib.addImage(std::string("banner_") + b.name,
                                           keep(std::string("artwork/Promos_banner_") + b.name, d.pixels()));
            lib.addSymbol(std::string("Promos_banner_") + b.name,
                          Value::object({{"children", Value::array({LibraryMaker::bitmap(img)})}}));
        }
        {
            // The daily wheel's banner.
            Drawing d(300, 120);
            d.roundRect(0, 0, 300, 120, 18, pal::GOLD);
            d.verticalGradient(4, 4, 292, 112, mix(0x0a6b5a, 0xffffff, 0.25), 0x0a6b5a, 14);
            PixelBuffer g = emoji_.glyph("\xF0\x9F\x8E\xA1");
            if (!g.empty()) d.image(g, 18, 18, 84, 84.0 * g.height() / g.width());
            std::string img = lib.addImage("banner_Wheel", keep("artwork/Promos_banner_Wheel", d.pixels()));
            // Like the other banners but with its wording in it, as a text beside the wheel rather
            // than stars.
            lib.addSymbol("Promos_banner_Wheel",
                          Value::object({{"children",
                                          Value::array({LibraryMaker::bitmap(img),
                                                        LibraryMaker::text("title", "DAILY WHEEL", 104, 38, 190, 44,
                                                                           "BigNoodleTitlingCyr", 22, pal::CREAM)})}}));
        }
        {
            // A timed offer's banner: a pulsing star over the face and the
            // window's countdown in "counters" (hours, minutes, seconds).
            const std::string font = "BigNoodleTitlingCyr";
            Drawing d(300, 120);
            d.roundRect(0, 0, 300, 120, 18, pal::GOLD);
            d.verticalGradient(4, 4, 292, 112, mix(0x8a1a5a, 0xffffff, 0.25), 0x8a1a5a, 14);
            std::string face = lib.addImage("banner_HappyHours", keep("artwork/Promos_banner_HappyHours", d.pixels()));
            Drawing plate(180, 44);
            plate.roundRect(0, 0, 180, 44, 10, 0x2a0a1e);
            std::string box = lib.addImage("banner_HappyHours_plate", plate.pixels());
            // Hours, minutes and seconds are three texts with the colons between them as texts of
            // their own, so a change of digits does not move the separators. The value is made
            // once and used in all the frames.
            Value counters = Value::object(
                {{"name", "counters"},
                 {"x", 106},
                 {"y", 62},
                 {"children", Value::array({LibraryMaker::bitmap(box),
                                            LibraryMaker::text("h", "00", 4, 2, 48, 40, font, 34, pal::CREAM),
                                            LibraryMaker::text("sep1", ":", 52, 2, 16, 40, font, 34, pal::GOLD),
                                            LibraryMaker::text("m", "00", 66, 2, 48, 40, font, 34, pal::CREAM),
                                            LibraryMaker::text("sep2", ":", 114, 2, 16, 40, font, 34, pal::GOLD),
                                            LibraryMaker::text("s", "00", 128, 2, 48, 40, font, 34, pal::CREAM)})}});
            // The whole banner is the clip, so a show restarts the pulse; the
            // face, title and counters stay one instance across its frames.
            Value frames = Value::array();
            for (int i = 0; i < 12; ++i) {
                // One full wave over twelve frames: the radius is 20 at i = 0, 26 at i = 3 and 14
                // at i = 9. Frame 12 would equal frame 0, so the loop closes smoothly.
                const double r = 20 + 6 * std::sin(i * 3.14159265358979 / 6);
                Drawing star(80, 80);
                star.star(40, 40, 5, r, r * 0.45, pal::GOLD, 0.9);
                // Just the star changes from frame to frame, so each frame adds one small picture
                // and shares the large face.
                std::string img = lib.addImage("banner_HappyHours_star" + std::to_string(i), star.pixels());
                frames.push(Value::object(
                    {{"children",
                      Value::array({LibraryMaker::bitmap(face, 0, 0, "face"), LibraryMaker::bitmap(img, 14, 20, "star"),
                                    LibraryMaker::text("title", "HAPPY HOUR", 104, 14, 188, 44, font, 26, pal::CREAM),
                                    counters})}}));
            }
            lib.addSymbol("Promos_banner_HappyHours", Value::object({{"type", "clip"}, {"frames", frames}}));
        }
        // Collects, from several drawing units, the windows with the symbols each one needs. They
        // add their symbols to this library now; the separate files are cut after the zip.
        auto offers = offersArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); });
        for (auto& w : friendsPromosArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); }))
            offers.push_back(std::move(w));
        for (auto& w : saleOffersArt(lib, title, body, [this](const std::string& s) { return emoji_.glyph(s); }))
            offers.push_back(std::move(w));
        for (auto& w : promptsArt(lib, title, body)) offers.push_back(std::move(w));
        for (auto& w : socialPromosArt(lib, title, body)) offers.push_back(std::move(w));
        for (auto& w : noticesArt(lib, title, body)) offers.push_back(std::move(w));
        // The sale window's pictures, which the catalogue's settings name.
        for (const auto& [name, picture] : salePictures()) put("sources/deposits/" + name, picture.encodePng());
        put("artwork/Promos.art", lib.zip());
        // The offers' windows one to a file, as a promotion fetches them from "promos".
        for (const auto& w : offers) put("artwork/promos/" + w.className + ".art", lib.zipOf(w.symbols));
    }
    {
        // The welcome dialog, fetched on its own by the popup (popups/WelcomeDialog).
        LibraryMaker lib;
        // The frame's width and height, 640 by 480, also determine the places below: the texts run
        // from 40 to 600 and the coin of 128 starts at 256, the middle.
        auto [bg, close] = frame(lib, "Welcome", 640, 480);
        std::string c = lib.addImage("Welcome_coin", windowkit::starCoinGlint(128));
        std::string play = lib.addImage("Welcome_play", button(280, 80, pal::GREEN, Icon::None, 0));
        // The symbol bears the prefix "Popup_dialog_" although the library is a separate one,
        // because the popup is looked up under that name.
        lib.addSymbol(
            "Popup_dialog_WelcomeDialog",
            Value::object(
                {{"children",
                  Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                                LibraryMaker::text("title", "WELCOME!", 40, 30, 560, 70, title, 56, pal::GOLD),
                                LibraryMaker::bitmap(c, 256, 120, "coin"),
                                LibraryMaker::text("bonus", "+5000", 40, 260, 560, 60, title, 48, pal::CREAM),
                                Value::object({{"name", "btn"},
                                               {"x", 180},
                                               {"y", 360},
                                               {"children", Value::array({LibraryMaker::bitmap(play)})}}),
                                LibraryMaker::text("btnTf", "", 180, 372, 280, 56, title, 36, pal::CREAM),
                                LibraryMaker::bitmap(close, 566, 10, "btnClose")})}}));
        put("artwork/popups/WelcomeDialog.art", lib.zip());
        // Listed with its folder, since it lies beside the other popup files; the names in the
        // loop below have none.
        manifest_["libraries"].push("popups/WelcomeDialog");
    }
    for (const char* name : {"Dialogs", "Messages", "Popup", "StatusBar", "Background", "Promos"})
        manifest_["libraries"].push(name);
}

// The profile popup in the "Profile" library: five tabs over one frame, the
// profile page (photo, name, flag and country button, level bar, totals, the
// visibility toggle), the coming-soon mark and the busy mark.
void DemoContent::profileLibrary() {
    const std::string title = "BigNoodleTitlingCyr", body = "HelveticaNeueCyr";
    LibraryMaker lib;
    auto sprite = [](const std::string& name, double x, double y, Value children, bool button = false) {
        Value s = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
        if (button) s.set("buttonMode", true);
        return s;
    };
    auto box = [](const std::string& name, double x, double y, double w, double h, uint32_t colour, double alpha) {
        return Value::object(
            {{"type", "shape"},
             {"name", name},
             {"x", x},
             {"y", y},
             {"graphics", Value::array({Value::array({"beginFill", colour, alpha}),
                                        Value::array({"drawRect", 0, 0, w, h}), Value::array({"endFill"})})}});
    };
    std::string bg = lib.addImage("Profile_frame", keep("artwork/Profile_frame", windowkit::glossPanel(800, 600)));
    std::string close = lib.addImage("Profile_close", button(64, 64, pal::RED, Icon::Close, 0, true));
    // A tab: "up", "over", "down" and their selected looks.
    std::string tabLooks[4];
    // Three shades of violet for up, over and down and one warm face for the selected tab,
    // whichever of its three states it is in.
    const uint32_t tabFaces[4] = {pal::VIOLET, mix(pal::VIOLET, 0xffffff, 0.15), mix(pal::VIOLET, 0x000000, 0.2),
                                  pal::WARM};
    for (int i = 0; i < 4; ++i)
        tabLooks[i] = lib.addImage("Profile_tab" + std::to_string(i), button(128, 56, tabFaces[i], Icon::None, 0));
    struct TabArt {
        const char* name;
        const char* label;
    };
    const TabArt tabs[] = {{"btnProfile", "PROFILE"},
                           {"btnCollection", "ALBUM"},
                           {"btnAvatars", "AVATARS"},
                           {"btnFriends", "FRIENDS"},
                           {"btnAchievements", "AWARDS"}};
    Value children = Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg")});
    // Five areas of the same size at the same place, one per tab. Lying on top of each other they
    // would add their shades, so the program is expected to show one at a time.
    for (const char* area :
         {"tabProfileArea", "tabCollectionsArea", "tabAvatarsArea", "tabFriendsArea", "tabAchievementsArea"})
        children.push(box(area, 24, 96, 752, 480, 0x000000, 0.22));
    for (int i = 0; i < 5; ++i) {
        Value frames = Value::array();
        const char* labels[] = {"up", "over", "down", "upSelected", "overSelected", "downSelected"};
        for (int f = 0; f < 6; ++f) {
            // Frames 3 to 5 are the selected ones and share the fourth picture; the others use the
            // picture with their own number.
            const int look = f >= 3 ? 3 : f;
            frames.push(Value::object({{"label", labels[f]},
                                       {"children", Value::array({LibraryMaker::bitmap(tabLooks[look]),
                                                                  LibraryMaker::text("txt", tabs[i].label, 0, 14, 128,
                                                                                     32, title, 22, pal::CREAM)})}}));
        }
        // The tabs are 128 wide at steps of 134, starting at 28. The fifth ends at 692 and so
        // stays clear of the close button at 720.
        children.push(Value::object({{"type", "clip"},
                                     {"name", tabs[i].name},
                                     {"stopped", true},
                                     {"x", 28 + i * 134},
                                     {"y", 28},
                                     {"frames", frames}}));
    }
    // The profile page.
    Drawing photo(184, 184);
    photo.roundRect(0, 0, 184, 184, 16, pal::GOLD);
    photo.verticalGradient(4, 4, 176, 176, pal::LILAC, pal::PURPLE, 12);
    std::string photoBg = lib.addImage("Profile_photo_bg", photo.pixels());
    std::string countryBtn = lib.addImage("Profile_country", button(190, 48, pal::GREEN, Icon::None, 0));
    std::string toggleBtn = lib.addImage("Profile_toggle", button(200, 48, pal::VIOLET, Icon::None, 0));
    Drawing star(76, 76);
    star.star(38, 38, 5, 37, 17, pal::GOLD_DARK);
    star.star(38, 38, 5, 33, 15, pal::GOLD);
    std::string levelStar = lib.addImage("Profile_level", star.pixels());
    Drawing track(440, 34);
    track.roundRect(0, 0, 440, 34, 17, pal::NIGHT);
    track.roundRect(2, 2, 436, 30, 15, 0x000000, 0.5);
    std::string barTrack = lib.addImage("Profile_track", track.pixels());
    // The track starts at (76, 17) and is 440 by 34; this bar begins four units further in and is
    // eight shorter and lower, so it lies inside the track with an even border. It is a shape with
    // a name, to be scaled to the progress.
    Value bar = box("progressXP", 80, 21, 432, 26, pal::GREEN, 1);
    // The contents are placed relative to the page's own corner, which is put at (42, 116) below.
    // The level star comes after the bar and covers its left end.
    Value page = Value::array(
        {sprite("photoHolder", 0, 0, Value::array({LibraryMaker::bitmap(photoBg)})),
         LibraryMaker::text("fullnameHolder", "", 210, 0, 500, 52, title, 42, pal::GOLD, "left"),
         sprite("countryFlagHolder", 210, 62, Value::array({box("", 0, 0, 66, 44, 0x000000, 0.3)})),
         sprite("btnChooseCountry", 290, 60,
                Value::array({LibraryMaker::bitmap(countryBtn),
                              LibraryMaker::text("txtCountry", "COUNTRY", 0, 10, 190, 32, title, 26, pal::CREAM)}),
                true),
         sprite("visibilityPanel", 500, 60,
                Value::array({sprite("btn", 0, 0, Value::array({LibraryMaker::bitmap(toggleBtn)}), true),
                              LibraryMaker::text("btnText", "", 0, 10, 200, 32, title, 24, pal::CREAM)})),
         sprite("progressXPMC", 200, 124,
                Value::array({LibraryMaker::bitmap(barTrack, 76, 17), bar, LibraryMaker::bitmap(levelStar, 0, 0),
                              LibraryMaker::text("level", "", 0, 24, 76, 32, title, 26, pal::NIGHT),
                              LibraryMaker::text("txtXP", "", 76, 56, 440, 30, body, 20, pal::CREAM)}))});
    const char* totals[][2] = {
        {"TOTAL CREDITS", "totalCreditsValue"}, {"TOTAL WINS", "totalWinValue"}, {"BIGGEST WIN", "biggestWinValue"}};
    // Three rows 72 apart, each with a ground, a fixed caption on the left and a value on the
    // right. The value's name comes from the table; the caption has none, as it does not change.
    for (int i = 0; i < 3; ++i) {
        const double y = 240 + i * 72;
        page.push(box("", 0, y, 716, 60, 0x000000, 0.25));
        page.push(LibraryMaker::text("", totals[i][0], 20, y + 14, 320, 34, title, 30, pal::LILAC, "left"));
        page.push(LibraryMaker::text(totals[i][1], "", 340, y + 12, 356, 38, title, 34, pal::GOLD, "right"));
    }
    children.push(sprite("pageProfile", 42, 116, page));
    // Over the page in the list, so it is visible for tabs whose page has not been filled, if the
    // program shows it.
    children.push(LibraryMaker::text("comingSoon", "COMING SOON", 100, 290, 600, 70, title, 60, pal::GOLD));
    Drawing spin(96, 96);
    spin.ring(0, 0, 96, 96, 48, 12, pal::LILAC, 0.5);
    spin.ring(0, 0, 96, 96, 48, 12, pal::GOLD, 0);
    // Eight dots on a circle of radius 34, every 45 degrees, growing from 4 to 11 and from 0.3 to
    // 0.86 in strength. The increase gives the still picture a direction of turning.
    for (int i = 0; i < 8; ++i)
        spin.circle(48 + 34 * std::cos(i * M_PI / 4), 48 + 34 * std::sin(i * M_PI / 4), 4 + i, pal::GOLD,
                    0.3 + i * 0.08);
    std::string busy = lib.addImage("Profile_busy", spin.pixels());
    children.push(sprite("preloader", 352, 300, Value::array({LibraryMaker::bitmap(busy)})));
    // The close button is the last child, so neither the areas nor the busy mark can cover it.
    children.push(sprite("btnClosed", 720, 16, Value::array({LibraryMaker::bitmap(close)}), true));
    lib.addSymbol("Profile_dialog_Profile", Value::object({{"children", children}}));

    // The avatars page: the shown player's picture beside a two-column grid of
    // the social photo and the twenty avatars (items 210 x 100, looks 1, "over",
    // "out", "selected").
    Drawing big(208, 208);
    big.roundRect(0, 0, 208, 208, 18, pal::GOLD);
    big.verticalGradient(4, 4, 200, 200, pal::LILAC, pal::PURPLE, 14);
    const std::string bigBg = lib.addImage("Profile_avatar_bg", big.pixels());
    // The picture of the shown player is placed at the left and the list's window at the right.
    // "lws" is invisible and gives the place and size of the grid, 440 wide for two columns of
    // 210.
    lib.addSymbol(
        "Profile_dialog_ProfilePageChooseAvatar",
        Value::object(
            {{"children",
              Value::array({sprite("avatar", 60, 150,
                                   Value::array({LibraryMaker::bitmap(bigBg),
                                                 sprite("photoHolder", 12, 12,
                                                        Value::array({box("", 0, 0, 184, 184, 0x000000, 0.2)}))})),
                            LibraryMaker::text("txtAvatar", "YOUR PICTURE", 40, 370, 248, 40, title, 30, pal::LILAC),
                            box("lws", 320, 112, 440, 456, 0x000000, 0)})}}));
    const char* looks[] = {"", "over", "out", "selected"};
    const uint32_t faces[] = {pal::VIOLET, pal::LILAC, pal::VIOLET, pal::WARM};
    std::string itemLooks[4];
    // The looks differ in colour and strength; the selected one also gets a gold ring, so it can
    // be recognised without relying on the colour.
    for (int f = 0; f < 4; ++f) {
        Drawing d(210, 100);
        d.roundRect(0, 0, 210, 100, 14, faces[f], f == 2 ? 0.8 : 1);
        if (f == 3) d.ring(0, 0, 210, 100, 14, 4, pal::GOLD);
        itemLooks[f] = lib.addImage("Profile_snout_look" + std::to_string(f), d.pixels());
    }
    // Makes a tile that can be pressed, with the photo holder and the label repeated in all four
    // looks. The first look has no label, so the frame is reached by its number.
    auto item = [&](const std::string& holder, const std::string& label) {
        Value frames = Value::array();
        for (int f = 0; f < 4; ++f) {
            Value kids = Value::array({LibraryMaker::bitmap(itemLooks[f]),
                                       sprite(holder, 12, 10, Value::array({box("", 0, 0, 80, 80, 0x000000, 0.25)})),
                                       LibraryMaker::text("txtLabel", label, 100, 32, 104, 36, title, 26, pal::CREAM)});
            Value one = Value::object({{"children", kids}});
            if (*looks[f]) one.set("label", looks[f]);
            frames.push(one);
        }
        return Value::object({{"type", "clip"}, {"stopped", true}, {"buttonMode", true}, {"frames", frames}});
    };
    // Both tiles have the same looks but different names for the holder, so the program can tell
    // the photo from the network and the game's avatars apart.
    lib.addSymbol("Profile_SnoutItem_SocialPhoto", item("photoHolderSocialNetwork", "PHOTO"));
    lib.addSymbol("Profile_SnoutItem", item("photoHolder", ""));

    // The friends page: a search line, a 4 x 2 window of friend tiles with
    // paging arrows beside it, the invite-all button, the empty notice and a
    // busy ring. Tiles are 84 x 110 in places of 110 x 125.
    {
        // The cream field inside the gold rim leaves two pixels around it, and the radius of half
        // the height makes the ends round.
        Drawing field(420, 44);
        field.roundRect(0, 0, 420, 44, 22, pal::GOLD_DARK);
        field.roundRect(2, 2, 416, 40, 20, pal::CREAM);
        const std::string fieldBg = lib.addImage("Profile_friends_field", field.pixels());
        const std::string smallX = lib.addImage("Profile_friends_x", button(34, 34, pal::VIOLET, Icon::Close, 0, true));
        // One function for both directions: it draws the same button face and chooses one of two
        // triangles, which have the same width of 32.
        auto arrow = [&](const std::string& name, bool up) {
            Drawing d(56, 56);
            d.roundRect(0, 0, 56, 56, 14, pal::VIOLET);
            d.roundRect(3, 3, 50, 50, 12, mix(pal::VIOLET, 0xffffff, 0.15));
            const double upXY[] = {28, 14, 44, 38, 12, 38};
            const double downXY[] = {12, 18, 44, 18, 28, 42};
            d.polygon(up ? upXY : downXY, 3, pal::CREAM);
            return lib.addImage(name, d.pixels());
        };
        const std::string upArt = arrow("Profile_friends_up", true), downArt = arrow("Profile_friends_down", false);
        const std::string addAll = lib.addImage("Profile_friends_add", button(260, 56, pal::GREEN, Icon::None, 0));
        // The order decides what covers what: the notice for an empty list and the busy ring come
        // after the list's window and so lie above it.
        Value kids = Value::array(
            {sprite("searchBlock", 190, 112,
                    Value::array({LibraryMaker::bitmap(fieldBg),
                                  [&] {
                                      Value t = LibraryMaker::text("searchBlockText", "", 18, 6, 360, 32, body, 22,
                                                                   pal::NIGHT, "left");
                                      t.set("input", true);
                                      t.set("selectable", true);
                                      return t;
                                  }(),
                                  sprite("btnX", 380, 5, Value::array({LibraryMaker::bitmap(smallX)}), true)})),
             box("lws", 180, 172, 440, 250, 0x000000, 0.15),
             sprite("btnUp", 640, 196, Value::array({LibraryMaker::bitmap(upArt)}), true),
             sprite("btnDown", 640, 330, Value::array({LibraryMaker::bitmap(downArt)}), true),
             sprite("btnAddFriends", 270, 470,
                    Value::array(
                        {LibraryMaker::bitmap(addAll), LibraryMaker::text("btnAddFriendsText", "INVITE ALL FRIENDS", 0,
                                                                          16, 260, 26, title, 20, pal::CREAM)}),
                    true),
             LibraryMaker::text("noFriends", "NO FRIENDS YET", 180, 270, 440, 50, title, 40, pal::GOLD),
             sprite("preloader", 352, 250, Value::array({LibraryMaker::bitmap(busy)}))});
        lib.addSymbol("Profile_dialog_ProfilePageFriends", Value::object({{"children", kids}}));
        // A tile on frame 1 and on "selected" (sent or invited: dimmed with a tick).
        auto tileLooks = [&](const std::string& key, uint32_t face, uint32_t buttonFace) {
            // Two pictures per kind, plain and chosen. The chosen one is darkened, its button
            // turns greyish, and a green disc with a tick marks the upper right corner.
            std::string out[2];
            for (int f = 0; f < 2; ++f) {
                Drawing d(84, 110);
                d.roundRect(0, 0, 84, 110, 12, f ? mix(face, 0x000000, 0.35) : face);
                d.roundRect(4, 72, 76, 32, 10, f ? mix(buttonFace, 0x808080, 0.6) : buttonFace);
                if (f) {
                    d.circle(73, 11, 10, pal::GREEN);
                    icon(d, Icon::Check, 73, 11, 12, pal::CREAM);
                }
                out[f] = lib.addImage("Profile_tile_" + key + std::to_string(f), d.pixels());
            }
            return std::pair<std::string, std::string>(out[0], out[1]);
        };
        // Builds a two-frame tile. With a photo the upper part is a holder of 52 by 52, centred on
        // the 84-unit tile; without one there is a title, as on the tile that addresses everybody.
        auto tile = [&](const std::string& key, uint32_t face, uint32_t buttonFace, bool photo) {
            auto [plain, chosen] = tileLooks(key, face, buttonFace);
            Value frames = Value::array();
            for (int f = 0; f < 2; ++f) {
                Value k = Value::array({LibraryMaker::bitmap(f ? chosen : plain)});
                if (photo)
                    k.push(sprite("photoHolder", 16, 10, Value::array({box("", 0, 0, 52, 52, 0x000000, 0.25)})));
                else
                    k.push(LibraryMaker::text("title", "", 2, 26, 80, 28, title, 11, pal::CREAM));
                k.push(LibraryMaker::text("btnText", "", 2, 81, 80, 20, title, 11, pal::CREAM));
                // The second frame alone gets a label; a fresh tile rests on the first one because
                // the clip is stopped.
                Value one = Value::object({{"children", k}});
                if (f) one.set("label", "selected");
                frames.push(one);
            }
            return Value::object({{"type", "clip"}, {"stopped", true}, {"frames", frames}});
        };
        // The three kinds share one drawing function and differ in colours and in whether there is
        // a photo; the key keeps their pictures' names apart.
        lib.addSymbol("Profile_SnoutItem_SendGift", tile("gift", pal::VIOLET, pal::GREEN, true));
        lib.addSymbol("Profile_SnoutItem_Invite", tile("invite", pal::PURPLE, pal::WARM, true));
        lib.addSymbol("Profile_SnoutItem_Invite50", tile("all", pal::WARM, pal::GREEN, false));
    }
    // The edit dialog: the photo beside four input lines with clear buttons,
    // the gender line with its sliding picker and the visibility drop-down.
    {
        // Entry lines here are light on dark, as they lie on the night-coloured line pictures. The
        // width of 340 leaves room for the clear button behind the field.
        auto input = [&](const std::string& name, double x, double y, double w) {
            Value t = LibraryMaker::text(name, "", x, y, w, 34, body, 22, pal::CREAM, "left");
            t.set("input", true);
            t.set("selectable", true);
            return t;
        };
        Drawing line(400, 46);
        line.roundRect(0, 0, 400, 46, 12, pal::GOLD_DARK);
        line.roundRect(2, 2, 396, 42, 10, pal::NIGHT);
        const std::string lineBg = lib.addImage("Profile_edit_line", line.pixels());
        const std::string smallX = lib.addImage("Profile_edit_x", button(34, 34, pal::VIOLET, Icon::Close, 0, true));
        const std::string change = lib.addImage("Profile_edit_change", button(150, 46, pal::WARM, Icon::None, 0));
        // One entry of the drop-down list; the head has the same size in other colours, so the
        // closed list looks like a row with a frame.
        Drawing choice(240, 40);
        choice.roundRect(0, 0, 240, 40, 10, pal::VIOLET);
        choice.roundRect(2, 2, 236, 36, 8, mix(pal::VIOLET, 0xffffff, 0.1));
        const std::string choiceBg = lib.addImage("Profile_edit_choice", choice.pixels());
        Drawing head(240, 40);
        head.roundRect(0, 0, 240, 40, 10, pal::GOLD_DARK);
        head.roundRect(2, 2, 236, 36, 8, pal::PURPLE);
        const std::string headBg = lib.addImage("Profile_edit_head", head.pixels());
        Drawing mark(20, 20);
        mark.circle(10, 10, 9, pal::GOLD);
        const std::string markDot = lib.addImage("Profile_edit_mark", mark.pixels());
        auto arrow = [&](const std::string& name, bool up) {
            Drawing d(36, 36);
            d.roundRect(0, 0, 36, 36, 8, pal::WARM);
            const double upXY[] = {18, 10, 28, 24, 8, 24};
            const double downXY[] = {8, 12, 28, 12, 18, 26};
            d.polygon(up ? upXY : downXY, 3, pal::CREAM);
            return lib.addImage(name, d.pixels());
        };
        const std::string showArt = arrow("Profile_edit_down", false), hideArt = arrow("Profile_edit_up", true);
        const char* labels[] = {"NAME", "AGE", "LOCATION", "STATUS"};
        const char* fields[] = {"fullnameHolder", "gameAgeHolder", "gameCurrentLocationHolder", "statusHolder"};
        Value kids =
            Value::array({LibraryMaker::bitmap(bg, 0, 0, "bg"),
                          LibraryMaker::text("", "EDIT PROFILE", 0, 34, 800, 56, title, 48, pal::GOLD),
                          sprite("photoHolder", 60, 120, Value::array({LibraryMaker::bitmap(photoBg)}), true)});
        // Four rows 60 apart from y = 106 on. The clear button's name is "btnX" plus the field's
        // name, "btnXstatusHolder" for the last one, so the program can find the partner of a
        // field.
        for (int i = 0; i < 4; ++i) {
            const double y = 106 + i * 60;
            kids.push(LibraryMaker::text("", labels[i], 262, y + 10, 118, 28, title, 20, pal::LILAC, "left"));
            kids.push(LibraryMaker::bitmap(lineBg, 380, y));
            kids.push(input(fields[i], 392, y + 6, 340));
            kids.push(sprite(std::string("btnX") + fields[i], 738, y + 6, Value::array({LibraryMaker::bitmap(smallX)}),
                             true));
        }
        kids.push(LibraryMaker::text("", "GENDER", 262, 362, 118, 28, title, 20, pal::LILAC, "left"));
        kids.push(LibraryMaker::text("genderTxt", "", 392, 360, 180, 30, title, 26, pal::CREAM, "left"));
        // Opens the picker that is built next; its own place, 590, is the picker's too, so the
        // picker appears right under the button.
        kids.push(sprite("btnGenderNotActiv", 590, 352,
                         Value::array({LibraryMaker::bitmap(change),
                                       LibraryMaker::text("", "CHANGE", 0, 10, 150, 28, title, 24, pal::CREAM)}),
                         true));
        // The picker: a masked window whose inside slides down from above.
        Value gender =
            Value::array({box("genderMask", 0, 0, 200, 100, 0x000000, 1),
                          sprite("btnHideGender", 0, 0, Value::array({box("", 0, 0, 200, 100, 0x000000, 0.01)}), true),
                          sprite("genderBg", 0, -82,
                                 Value::array({box("bgGender", 0, 0, 200, 85, pal::NIGHT, 0.95),
                                               sprite("male", 30, 15,
                                                      Value::array({box("", 0, 0, 160, 30, 0x000000, 0.01),
                                                                    LibraryMaker::text("", "MALE", 0, 2, 160, 26, title,
                                                                                       24, pal::CREAM, "left")}),
                                                      true),
                                               sprite("female", 30, 45,
                                                      Value::array({box("", 0, 0, 160, 30, 0x000000, 0.01),
                                                                    LibraryMaker::text("", "FEMALE", 0, 2, 160, 26,
                                                                                       title, 24, pal::CREAM, "left")}),
                                                      true),
                                               LibraryMaker::bitmap(markDot, 6, 23, "label")}))});
        // The picker's inside starts 82 units higher than the mask and is 85 high, so just its
        // last three units are in view until it slides down.
        Value editGender = sprite("editGender", 590, 400, gender);
        // The mask is given by the name of a child, which therefore has to exist inside this
        // sprite under exactly that name.
        editGender.set("mask", "genderMask");
        kids.push(editGender);
        kids.push(LibraryMaker::text("", "WHO SEES ME", 262, 424, 200, 28, title, 20, pal::LILAC, "left"));
        Value items = Value::array();
        // Three rows of 40, starting at 40 inside the list. The list begins at -140, so the rows
        // lie at -100, -60 and -20 while closed, the first two outside the mask and the last one
        // partly under the head.
        for (int i = 0; i < 3; ++i)
            items.push(
                sprite("btn" + std::to_string(i), 0, 40 + i * 40,
                       Value::array({LibraryMaker::bitmap(choiceBg),
                                     LibraryMaker::text("label", "", 14, 6, 190, 28, title, 24, pal::CREAM, "left"),
                                     LibraryMaker::bitmap(markDot, 210, 10, "mark")}),
                       true));
        // The head follows the list in the order and covers it where they overlap. The buttons for
        // opening and closing share one place, as one of them replaces the other.
        Value combo =
            sprite("cbVisibility", 480, 416,
                   Value::array({box("cbMask", 0, 0, 240, 160, 0x000000, 1), sprite("list", 0, -140, items),
                                 LibraryMaker::bitmap(headBg),
                                 LibraryMaker::text("label", "", 14, 6, 180, 28, title, 24, pal::GOLD, "left"),
                                 sprite("btnShow", 200, 2, Value::array({LibraryMaker::bitmap(showArt)}), true),
                                 sprite("btnHide", 200, 2, Value::array({LibraryMaker::bitmap(hideArt)}), true)}));
        combo.set("mask", "cbMask");
        kids.push(combo);
        kids.push(sprite("btnClose", 720, 16, Value::array({LibraryMaker::bitmap(close)}), true));
        lib.addSymbol("Profile_dialog_ProfileEditDialog", Value::object({{"children", kids}}));
    }
    // Adds the album's and the awards' symbols to this library. The zip is taken further down, so
    // this is the last point where symbols come in.
    albumProfileArt(lib, title, body);
    // Loose pictures, stored as files and listed among the images by their path; they do not go
    // through keep() and are not on the contact sheet.
    for (const auto& [path, picture] : albumPictures()) {
        put("sources/" + path, picture.encodePng());
        manifest_["images"].push(path);
    }
    for (const auto& [path, picture] : achievementPictures()) {
        put("sources/" + path, picture.encodePng());
        manifest_["images"].push(path);
    }
    // The complete library first, then a copy for the separate popup files; the file named after
    // the popup itself is written here with its own list, and everyPopupItsMovie() leaves it
    // alone.
    put("artwork/Profile.art", lib.zip());
    popupLibraries_.emplace_back("Profile", lib);
    // Fetched by the popup on its first showing, with its pages' symbols.
    put("artwork/popups/Profile.art",
        lib.zipOf({"Profile_dialog_Profile", "Profile_dialog_ProfilePageChooseAvatar", "Profile_SnoutItem",
                   "Profile_SnoutItem_SocialPhoto", "Profile_dialog_ProfilePageFriends", "Profile_SnoutItem_SendGift",
                   "Profile_SnoutItem_Invite", "Profile_SnoutItem_Invite50", "Profile_dialog_ProfileEditDialog"}));
}

// The bingo room's panels (switched off in the product; the tests draw them).
void DemoContent::gamePanelsLibrary() {
    // Like the two methods after it: a library filled by one call and stored as one file. This one
    // and the tutorial are also entered in the manifest's list.
    LibraryMaker lib;
    gamePanelsArt(lib, "BigNoodleTitlingCyr", "HelveticaNeueCyr");
    put("artwork/GamePanels.art", lib.zip());
    manifest_["libraries"].push("GamePanels");
}

void DemoContent::tutorialLibrary() {
    LibraryMaker lib;
    tutorialArt(lib, "BigNoodleTitlingCyr", "HelveticaNeueCyr");
    put("artwork/Tutorial.art", lib.zip());
    manifest_["libraries"].push("Tutorial");
}

// The bingo room's chat panel; the product never opens it, so no start loads it.
void DemoContent::chatLibrary() {
    LibraryMaker lib;
    // The file is made but not entered in the manifest. The emoji source goes along as a function,
    // as the picker's pictures come from the font.
    chatArt(lib, "BigNoodleTitlingCyr", "HelveticaNeueCyr", [this](const std::string& s) { return emoji_.glyph(s); });
    put("artwork/Chat.art", lib.zip());
}

void DemoContent::kassaLibrary() {
    LibraryMaker lib;
    // The boosters on sale come from the game's built-in data, so the cashier shows the same ones
    // as the game knows.
    kassaArt(lib, "BigNoodleTitlingCyr", "HelveticaNeueCyr", BuiltinGameData::gameData()["powerUps"],
             [this](const std::string& s) { return emoji_.glyph(s); });
    put("artwork/Kassa.art", lib.zip());
    // The popup base fetches the cashier's and the gift cashier's movie under the library's name.
    put("artwork/popups/Kassa.art", lib.zip());
}

// The leaderboards in the "LeaderBoard" library; each popup fetches its own
// file from "leaderboards/" (the flag confirmation from "popups/") with the
// rows it makes.
void DemoContent::leaderboardLibrary() {
    LibraryMaker lib;
    leaderboardArt(lib, "BigNoodleTitlingCyr", "HelveticaNeueCyr");
    put("artwork/LeaderBoard.art", lib.zip());
    // For each popup the rows it creates at run time, which its dialog does not contain and which
    // would be missing from its file otherwise. An empty list means the dialog is sufficient by
    // itself.
    const std::pair<const char*, std::vector<std::string>> own[] = {
        {"LeaderBoard", {}},
        {"TopBingos", {"LeaderBoard_cl_userTopPlace"}},
        {"TopNations", {"LeaderBoard_cl_countryPlace", "LeaderBoard_cl_userPlaceTopNations"}},
        {"LeaguesInfoDialog", {}},
        {"FriendsInfoDialog", {}},
        {"CountryInfoDialog", {}},
        {"WorldInfoDialog", {}},
        {"NationsInfoDialog", {}},
        {"CongratulationDialog", {}}};
    for (const auto& [name, rows] : own) {
        // The dialog's symbol comes first and the rows follow; "TopBingos" results in two symbols.
        std::vector<std::string> symbols{std::string("LeaderBoard_dialog_") + name};
        symbols.insert(symbols.end(), rows.begin(), rows.end());
        put(std::string("artwork/leaderboards/") + name + ".art", lib.zipOf(symbols));
    }
    // Put in the folder of the ordinary popups, so it is left out of the table above.
    put("artwork/popups/SetupFlagConfirmDialog.art", lib.zipOf({"LeaderBoard_dialog_SetupFlagConfirmDialog"}));
    manifest_["libraries"].push("LeaderBoard");
}

// The friends dialogs in the "FriendsPopup" library: the friends popup (tabs,
// search, the list's ground, the send and invite panels), the invitation
// dialog, the friend info panel, the four row kinds and the busy overlay.
void DemoContent::friendsLibrary() {
    // Builds the pieces from small to large: buttons and fields, the rows, the blocks used by both
    // dialogs, and the dialogs themselves. An image has to be added before the symbol that names
    // it.
    const std::string title = "BigNoodleTitlingCyr", body = "HelveticaNeueCyr";
    LibraryMaker lib;
    using LM = LibraryMaker;
    auto sprite = [](const std::string& name, double x, double y, Value children, bool button = false) {
        Value s = Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}, {"children", children}});
        if (button) s.set("buttonMode", true);
        return s;
    };
    auto box = [](const std::string& name, double x, double y, double w, double h, uint32_t colour, double alpha) {
        return Value::object(
            {{"type", "shape"},
             {"name", name},
             {"x", x},
             {"y", y},
             {"graphics", Value::array({Value::array({"beginFill", colour, alpha}),
                                        Value::array({"drawRect", 0, 0, w, h}), Value::array({"endFill"})})}});
    };
    // Dark text, because the search field under it is cream.
    auto input = [&](const std::string& name, double x, double y, double w) {
        Value t = LM::text(name, "", x, y, w, 34, body, 22, pal::NIGHT, "left");
        t.set("input", true);
        t.set("selectable", true);
        return t;
    };
    std::string close = lib.addImage("FriendsPopup_close", button(64, 64, pal::RED, Icon::Close, 0, true));
    std::string smallX = lib.addImage("FriendsPopup_x", button(36, 36, pal::VIOLET, Icon::Close, 0, true));
    std::string green = lib.addImage("FriendsPopup_send", button(240, 64, pal::GREEN, Icon::None, 0));
    std::string warm = lib.addImage("FriendsPopup_invite", button(240, 64, pal::WARM, Icon::None, 0));
    // A tab consists of two pictures, light and dark, of which one is shown; this is simpler than
    // a clip as the texts differ in colour too.
    std::string tabLight = lib.addImage("FriendsPopup_tab_light", button(210, 52, pal::WARM, Icon::None, 0));
    std::string tabDark = lib.addImage("FriendsPopup_tab_dark", button(210, 52, pal::VIOLET, Icon::None, 0));
    Drawing field(340, 48);
    field.roundRect(0, 0, 340, 48, 24, pal::GOLD_DARK);
    field.roundRect(2, 2, 336, 44, 22, pal::CREAM);
    std::string fieldBg = lib.addImage("FriendsPopup_field", field.pixels());
    // The check box, empty and ticked.
    Drawing emptyBox(44, 44);
    emptyBox.roundRect(0, 0, 44, 44, 8, pal::GOLD_DARK);
    emptyBox.roundRect(3, 3, 38, 38, 6, pal::CREAM);
    std::string unchecked = lib.addImage("FriendsPopup_box", emptyBox.pixels());
    Drawing tickBox(44, 44);
    tickBox.roundRect(0, 0, 44, 44, 8, pal::GOLD_DARK);
    tickBox.roundRect(3, 3, 38, 38, 6, pal::GREEN);
    // Six points of a tick: from its left end over the upper edge to the right end, then back
    // along the lower one. The order keeps the outline from crossing itself.
    const double tick[] = {9, 22, 14, 17, 20, 24, 32, 10, 37, 15, 20, 33};
    tickBox.polygon(tick, 6, pal::CREAM);
    std::string checked = lib.addImage("FriendsPopup_tick", tickBox.pixels());
    Drawing photo(58, 58);
    photo.roundRect(0, 0, 58, 58, 10, pal::GOLD);
    photo.verticalGradient(2, 2, 54, 54, pal::LILAC, pal::PURPLE, 8);
    photo.circle(29, 22, 10, pal::CREAM, 0.5);
    photo.ellipse(13, 34, 32, 22, pal::CREAM, 0.5);
    std::string photoBg = lib.addImage("FriendsPopup_photo", photo.pixels());
    // The ground of a row with a rim of two pixels, for any size; it is used for the narrow rows
    // of the two-column list and the wide ones of the full list.
    auto rowGround = [&](const std::string& name, int w, int h) {
        Drawing d(w, h);
        d.roundRect(0, 0, w, h, 14, pal::VIOLET);
        d.roundRect(2, 2, w - 4, h - 4, 12, pal::PURPLE);
        return lib.addImage(name, d.pixels());
    };
    std::string rowBg = rowGround("FriendsPopup_row", 446, 105);
    Drawing star(30, 30);
    star.star(15, 15, 5, 15, 7, pal::GOLD_DARK);
    star.star(15, 15, 5, 13, 6, pal::GOLD);
    std::string levelStar = lib.addImage("FriendsPopup_level", star.pixels());
    std::string gift = lib.addImage("FriendsPopup_gift", button(150, 48, pal::GREEN, Icon::None, 0));
    std::string play = lib.addImage("FriendsPopup_play", button(150, 40, pal::WARM, Icon::None, 0));
    std::string wideButton = lib.addImage("FriendsPopup_row_invite", button(150, 48, pal::WARM, Icon::None, 0));
    // The ground is shifted by two units, so the 54 by 54 opening of the 58-pixel frame starts at
    // the holder's own corner. A photo placed at (0, 0) then fits without an offset.
    Value photoHolder = sprite("photoHolder", 20, 24, Value::array({LM::bitmap(photoBg, -2, -2)}));

    // Rows: 446 x 105 in the product's 456 x 115 cells.
    lib.addSymbol(
        "FriendsPopup_cl_friendPlaceCheckBox",
        Value::object(
            {{"children", Value::array({LM::bitmap(rowBg), photoHolder,
                                        LM::text("fullnameHolder", "", 92, 34, 270, 40, title, 30, pal::CREAM, "left"),
                                        LM::bitmap(unchecked, 378, 30, "checkBoxUnchecked"),
                                        LM::bitmap(checked, 378, 30, "checkBoxChecked")})}}));
    // The same picture as the row above under another name, for friends who do not play yet. The
    // program tells the two kinds apart by the symbol.
    lib.addSymbol(
        "FriendsPopup_cl_friendPlaceNotInAppSmall",
        Value::object(
            {{"children", Value::array({LM::bitmap(rowBg), photoHolder,
                                        LM::text("fullnameHolder", "", 92, 34, 270, 40, title, 30, pal::CREAM, "left"),
                                        LM::bitmap(unchecked, 378, 30, "checkBoxUnchecked"),
                                        LM::bitmap(checked, 378, 30, "checkBoxChecked")})}}));
    // The all-friends rows fill the 840-unit cells of that mode: the last 160 units hold the gift, play or invite
    // button.
    std::string wideBg = rowGround("FriendsPopup_row_wide", 830, 66);
    Value widePhoto = sprite("photoHolder", 20, 6, Value::array({LM::bitmap(photoBg, -2, -2)}));
    lib.addSymbol(
        "FriendsPopup_cl_friendPlaceNotInApp",
        Value::object(
            {{"children", Value::array({LM::bitmap(wideBg), widePhoto,
                                        LM::text("fullnameHolder", "", 92, 14, 400, 38, title, 30, pal::CREAM, "left"),
                                        sprite("btnInvite", 670, 9, Value::array({LM::bitmap(wideButton)})),
                                        LM::text("txtInvite", "", 670, 18, 150, 30, title, 24, pal::CREAM)})}}));
    // The gift button and the group for joining a game share the place at x = 670, since a row
    // offers one of them. The price and the level notice lie to the left of the group, hence their
    // negative x.
    lib.addSymbol(
        "FriendsPopup_cl_friendPlaceInApp",
        Value::object(
            {{"children",
              Value::array(
                  {LM::bitmap(wideBg), widePhoto,
                   LM::text("fullnameHolder", "", 92, 2, 400, 36, title, 28, pal::CREAM, "left"),
                   sprite("levelHolder", 92, 34, Value::array({LM::bitmap(levelStar)})),
                   LM::text("txtLevel", "", 92, 40, 30, 20, title, 16, pal::NIGHT),
                   sprite("onlineHolder", 134, 36,
                          Value::array(
                              {Value::object({{"type", "shape"},
                                              {"graphics", Value::array({Value::array({"beginFill", pal::GREEN, 1}),
                                                                         Value::array({"drawCircle", 8, 13, 7}),
                                                                         Value::array({"endFill"})})}}),
                               LM::text("txtOnline", "", 20, 0, 100, 26, body, 18, pal::GREEN, "left")})),
                   sprite("btnGift", 670, 9, Value::array({LM::bitmap(gift)})),
                   LM::text("txtSendGift", "", 670, 18, 150, 30, title, 22, pal::CREAM),
                   sprite("joinHolder", 670, 0,
                          Value::array(
                              {LM::text("txtRoomName", "", 0, 2, 150, 20, title, 18, pal::GOLD),
                               sprite("btnPlay", 0, 22, Value::array({LM::bitmap(play)})),
                               LM::text("txtPlay", "", 0, 28, 150, 30, title, 22, pal::CREAM),
                               sprite("txtCardCost", -190, 22,
                                      Value::array(
                                          {LM::text("cardCost", "", 0, 0, 110, 24, body, 18, pal::CREAM, "right"),
                                           LM::text("priceCard", "", 114, 0, 70, 24, body, 18, pal::GOLD, "left")})),
                               LM::text("txtNeedLevel", "", -190, 22, 184, 24, body, 18, pal::RED, "right")}))})}}));

    // The busy overlay over the list's ground.
    Drawing spin(96, 96);
    spin.ring(0, 0, 96, 96, 48, 12, pal::LILAC, 0.5);
    // The ring of growing dots again, as on the profile popup; the picture is added to this
    // library separately because a library holds its own images.
    for (int i = 0; i < 8; ++i)
        spin.circle(48 + 34 * std::cos(i * M_PI / 4), 48 + 34 * std::sin(i * M_PI / 4), 4 + i, pal::GOLD,
                    0.3 + i * 0.08);
    std::string busy = lib.addImage("FriendsPopup_busy", spin.pixels());
    // The dark ground is 924 by 428, the size of the popup's list area, so the overlay covers the
    // list and nothing else. 414 + 48 = 462 puts the spinner in the middle.
    lib.addSymbol("FriendsPopup_cl_preloader",
                  Value::object({{"children", Value::array({box("", 0, 0, 924, 428, pal::NIGHT, 0.75),
                                                            LM::bitmap(busy, 414, 166, "spinner")})}}));

    // The select-all block and the search block, shared by both dialogs.
    auto selectBlock = [&](double x, double y) {
        // The mark lies over the empty box at the same place and has its own name, so it can be
        // shown and hidden while the box stays.
        return sprite(
            "selectBlock", x, y,
            Value::array({LM::bitmap(unchecked), LM::bitmap(checked, 0, 0, "selectMark"),
                          LM::text("txtSelect", "SELECT ALL", 54, 8, 200, 32, title, 26, pal::CREAM, "left")}),
            true);
    };
    auto searchBlock = [&](double x, double y) {
        return sprite("searchBlock", x, y,
                      Value::array({LM::bitmap(fieldBg), input("searchBlockText", 18, 7, 270),
                                    sprite("btnX", 298, 6, Value::array({LM::bitmap(smallX)}), true)}));
    };
    // The caption is a child of the button here, so the two move and hide together. The caption's
    // own name is passed in, as the program fills it by that name.
    auto labelled = [&](const std::string& name, double x, double y, const std::string& image, const std::string& label,
                        const std::string& text) {
        return sprite(name, x, y,
                      Value::array({LM::bitmap(image), LM::text(label, text, 0, 14, 240, 36, title, 30, pal::CREAM)}),
                      true);
    };

    // The friends popup: 1000 x 660.
    std::string frameBg = lib.addImage("FriendsPopup_frame", windowkit::glossPanel(1000, 676));
    // Both pictures and both texts are present. The names for the texts are given per tab; the
    // pictures are called "light" and "dark" in each one, which works since they have different
    // parents.
    auto tab = [&](const std::string& name, double x, const std::string& light, const std::string& dark,
                   const std::string& text) {
        return sprite(name, x, 92,
                      Value::array({LM::bitmap(tabLight, 0, 0, "light"), LM::bitmap(tabDark, 0, 0, "dark"),
                                    LM::text(light, text, 0, 12, 210, 30, title, 22, pal::NIGHT),
                                    LM::text(dark, text, 0, 12, 210, 30, title, 22, pal::CREAM)}),
                      true);
    };
    // The three panels at the bottom share one place and are alternatives for sending, inviting
    // and editing. "background" is the list's area, and the empty notice is centred in it.
    Value popup = Value::array(
        {LM::bitmap(frameBg, 0, 0, "frame"), LM::text("txtTitle", "FRIENDS", 100, 18, 800, 60, title, 52, pal::GOLD),
         tab("btnPageGiftCenter1", 40, "allFriendsText", "allFriendsTextDark", "ALL FRIENDS"),
         tab("btnPageGiftCenter2", 256, "friendsInGameText", "friendsInGameTextDark", "IN THE GAME"),
         box("line", 38, 146, 924, 4, pal::GOLD_DARK, 1), box("background", 38, 156, 924, 428, 0x000000, 0.3),
         LM::text("txtFindFriends", "INVITE YOUR FRIENDS TO PLAY", 38, 344, 924, 50, title, 40, pal::LILAC),
         sprite("panelSend", 38, 596,
                Value::array({selectBlock(0, 10), labelled("sendButton", 684, 0, green, "txtSend", "SEND")})),
         sprite("panelSendInvites", 38, 596,
                Value::array({selectBlock(0, 10), labelled("inviteButton", 684, 0, warm, "txtInvite", "INVITE")})),
         sprite("panelInvite", 38, 596,
                Value::array({sprite("btnInviteFriends", 684, 0, Value::array({LM::bitmap(warm)}), true),
                              LM::text("txtInviteFriends", "INVITE FRIENDS", 684, 16, 240, 32, title, 24, pal::CREAM),
                              sprite("btnEdit", 0, 0, Value::array({LM::bitmap(smallX)}), true),
                              LM::text("txtEdit", "EDIT", 44, 4, 120, 30, title, 24, pal::CREAM, "left")})),
         searchBlock(622, 96), sprite("btnClose", 920, 14, Value::array({LM::bitmap(close)}), true)});
    lib.addSymbol("FriendsPopup_dialog_FriendsPopup", Value::object({{"children", popup}}));

    // The invitation dialog: 950 x 632, the side panel left of the list.
    std::string inviteBg = lib.addImage("FriendsPopup_invite_frame", windowkit::glossPanel(950, 632));
    auto wrapped = [](Value t) {
        t.set("multiline", true);
        t.set("wordWrap", true);
        return t;
    };
    std::string coins = lib.addImage("FriendsPopup_coins", windowkit::starCoinGlint(110));
    // The controls are stacked in a column at the left, and the box from x = 468 on is the list's
    // area. The two panels at y = 392 are alternatives for one place.
    Value side = Value::array(
        {LM::bitmap(inviteBg, 0, 0, "frame"), box("", 468, 82, 465, 454, 0x000000, 0.3),
         LM::text("txtTitle", "INVITE FRIENDS", 40, 16, 870, 60, title, 52, pal::GOLD),
         LM::bitmap(coins, 40, 96, "giftPicture"),
         wrapped(LM::text("txtWouldYouLike", "", 164, 96, 290, 110, body, 22, pal::CREAM, "left")),
         wrapped(LM::text("txt30Credits", "", 40, 220, 410, 70, title, 30, pal::GOLD, "left")), searchBlock(40, 318),
         sprite("panelSendInvites", 40, 392,
                Value::array({selectBlock(0, 0), labelled("inviteButton", 0, 70, warm, "txtInvite", "INVITE")})),
         sprite("panelInvite", 40, 392,
                Value::array({sprite("btnInviteFriends", 0, 0, Value::array({LM::bitmap(warm)}), true),
                              LM::text("txtInviteFriends", "", 0, 14, 240, 36, title, 30, pal::CREAM),
                              sprite("btnEdit", 260, 0, Value::array({LM::bitmap(smallX)}), true),
                              LM::text("txtEdit", "", 300, 4, 120, 30, title, 24, pal::CREAM, "left")})),
         sprite("btnClose", 870, 12, Value::array({LM::bitmap(close)}), true)});
    // The side with its frame is wrapped in "backgroundSmall", while the notice for an empty list
    // lies outside it, over the list's area.
    lib.addSymbol("FriendsPopup_dialog_InviteFriends",
                  Value::object({{"children", Value::array({sprite("backgroundSmall", 0, 0, side),
                                                            LM::text("txtFindFriends", "ALL YOUR FRIENDS PLAY ALREADY",
                                                                     468, 290, 465, 40, title, 30, pal::LILAC)})}}));

    // The friend info panel: the buy row above the send row on the tall ground, the send row alone on the short one.
    Drawing tall(320, 250), low(320, 130);
    tall.roundRect(0, 0, 320, 250, 16, pal::GOLD);
    tall.roundRect(3, 3, 314, 244, 14, pal::NIGHT);
    low.roundRect(0, 0, 320, 130, 16, pal::GOLD);
    low.roundRect(3, 3, 314, 124, 14, pal::NIGHT);
    std::string tallBg = lib.addImage("FriendsPopup_info_tall", tall.pixels());
    std::string lowBg = lib.addImage("FriendsPopup_info_low", low.pixels());
    Drawing boosterIcon(60, 60);
    boosterIcon.circle(30, 30, 29, pal::VIOLET);
    boosterIcon.star(30, 30, 4, 24, 8, pal::CREAM);
    std::string booster = lib.addImage("FriendsPopup_booster", boosterIcon.pixels());
    Drawing silver(60, 60);
    silver.circle(30, 30, 29, 0x8c8c9c);
    silver.circle(30, 30, 23, 0xd9dbe6);
    std::string coinIcon = lib.addImage("FriendsPopup_coin_icon", silver.pixels());
    std::string creditIcon = lib.addImage("FriendsPopup_credit_icon", windowkit::starCoinGlint(60));
    // A round picture as a button on the base line of its row; three of them stand at 0, 90 and
    // 180.
    auto iconButton = [&](const std::string& name, double x, const std::string& image) {
        return sprite(name, x, 0, Value::array({LM::bitmap(image)}), true);
    };
    // The two rows have the same three icons in the same order but different names, "btnBuy..."
    // and "btnSend...", so a press tells which action is meant.
    lib.addSymbol(
        "FriendsPopup_dialog_UserInfoPopup",
        Value::object(
            {{"children",
              Value::array({LM::bitmap(tallBg, 0, 0, "bigBg"), LM::bitmap(lowBg, 0, 120, "bigSmall"),
                            LM::text("txtBuyGift", "BUY A GIFT", 0, 10, 320, 30, title, 26, pal::GOLD),
                            sprite("buyRow", 40, 44,
                                   Value::array({iconButton("btnBuyCredits", 0, creditIcon),
                                                 iconButton("btnBuyCoins", 90, coinIcon),
                                                 iconButton("btnBuyBoosters", 180, booster)})),
                            LM::text("txtSendGift", "SEND A FREE GIFT", 0, 130, 320, 30, title, 26, pal::GOLD),
                            sprite("sendRow", 40, 170,
                                   Value::array({iconButton("btnSendCredits", 0, creditIcon),
                                                 iconButton("btnSendCoins", 90, coinIcon),
                                                 iconButton("btnSendBoosters", 180, booster)}))})}}));

    put("artwork/FriendsPopup.art", lib.zip());
    // Registered for everyPopupItsMovie(), which gives each dialog a file with the rows and
    // overlays of this library included.
    popupLibraries_.emplace_back("FriendsPopup", lib);
    manifest_["libraries"].push("FriendsPopup");
    // A friend's photo, as the social network serves it.
    const uint32_t faces[] = {pal::WARM, pal::GREEN, pal::LILAC, pal::RED};
    for (int i = 0; i < 4; ++i) {
        Drawing face(54, 54);
        face.verticalGradient(0, 0, 54, 54, mix(faces[i], 0xffffff, 0.3), faces[i], 0);
        face.circle(27, 21, 11, pal::CREAM);
        face.ellipse(9, 34, 36, 26, pal::CREAM);
        put("photos/friend" + std::to_string(i + 1) + ".png", face.pixels().encodePng());
    }
}

// Makes a short sound for each row of the asset table that is one, choosing a recipe by the row's
// code. The table decides which files exist; the branches decide only how they sound.
void DemoContent::sounds() {
    // Notes of a C major pentatonic, so every cue sits in one key.
    const double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5, G4 = 392.0, C4 = 261.63;
    for (const auto* row : ApplicationAssetsConfig::rows()) {
        // The table holds assets of other kinds too; these have files of their own and are passed
        // over.
        if (row->type() != "sound") continue;
        const std::string& code = row->code();
        std::vector<short> pcm;
        // The first matching branch wins, and a code without one gets two plain notes, so a new
        // row in the table is never silent. Numbered codes read their last character as a digit:
        // "reel_stop3" sweeps from 220 + 120 = 340 down to 120, and a spin loop ending in 2 plays
        // its notes a tenth higher.
        if (code == "lobby_music")
            pcm = SoundMaker::melody(
                {{C4, 0.4}, {E5, 0.4}, {G4, 0.4}, {A5, 0.4}, {G4, 0.4}, {E5, 0.4}, {D5, 0.4}, {C5, 0.8}}, 0.08);
        else if (code == "click")
            pcm = SoundMaker::sweep(1800, 900, 0.04);
        else if (code.starts_with("reel_stop"))
            pcm = SoundMaker::sweep(220 + 40 * (code.back() - '0'), 120, 0.09, 0.2);
        else if (code.starts_with("spin_loop"))
            pcm = SoundMaker::melody({{C5 * (1 + 0.05 * (code.back() - '0')), 0.12},
                                      {0, 0.03},
                                      {E5 * (1 + 0.05 * (code.back() - '0')), 0.12},
                                      {0, 0.03}},
                                     0.1);
        else if (code == "big_win" || code == "popup_new_level" || code == "purchase_coins")
            pcm = SoundMaker::melody({{C5, 0.12}, {E5, 0.12}, {G5, 0.12}, {C6, 0.4}});
        else if (code == "slot_win" || code == "bonus_collect" || code == "add_counter")
            pcm = SoundMaker::melody({{G5, 0.08}, {C6, 0.16}});
        else if (code == "sound_show" || code == "usual_popup_open")
            pcm = SoundMaker::sweep(400, 900, 0.15);
        else if (code == "sound_hide")
            pcm = SoundMaker::sweep(900, 400, 0.15);
        else if (code == "wheel_turning")
            pcm = SoundMaker::melody({{A5, 0.05}, {0, 0.05}, {A5, 0.05}, {0, 0.05}, {A5, 0.05}, {0, 0.05}}, 0.12);
        else if (code == "bet_inc")
            pcm = SoundMaker::melody({{E5, 0.06}, {G5, 0.08}}, 0.15);
        else if (code == "bet_dec")
            pcm = SoundMaker::melody({{G5, 0.06}, {E5, 0.08}}, 0.15);
        else
            pcm = SoundMaker::melody({{D5, 0.1}, {A5, 0.2}}, 0.15);
        // The path comes from the table as it is, so the file lies exactly where the game will ask
        // for it.
        put(row->path(), SoundMaker::mp3(pcm));
        // "sounds/<collection>/<name>.mp3"
        std::string rest = row->path().substr(std::string("sounds/").size());
        // The manifest needs the collection, the part between "sounds/" and the next slash,
        // together with the code; the file's name is not repeated there.
        manifest_["sounds"].push(Value::array({rest.substr(0, rest.find('/')), code}));
    }
}

// Copies the faces, builds the Japanese font movie and renders the bitmap font. It stops at the
// first failure with a message in "error"; what was put into files_ before that stays there, and
// make() passes the failure on.
bool DemoContent::fonts(std::string& error) {
    // TrueType faces, each under the names the screens use for it (the program's FontAssets registers
    // the DejaVu faces from here under the same names).
    struct Face {
        const char* file;
        const char* source;
        // One face can stand for several names the screens use; the list goes into the manifest
        // beside the file.
        std::vector<const char*> aliases;
    };
    const std::vector<Face> faces = {
        {"DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         {"BigNoodleTitlingCyr", "Font_BigNoodleTitling", "a_FuturaRound Bold"}},
        {"DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {"HelveticaNeueCyr"}},
        {"VL-Gothic-Regular.ttf", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", {"JapaneseSans"}},
    };
    for (const auto& f : faces) {
        // Read from the system's font folders by absolute path, so the packages with these fonts
        // must be installed on the machine that runs this.
        auto bytes = rt::Storage::readFile(f.source);
        if (!bytes) {
            error = std::string("missing font ") + f.source;
            return false;
        }
        // The bytes are moved out of the optional here, so they cannot be used again further down.
        put(std::string("fonts/") + f.file, std::move(*bytes));
        Value aliases = Value::array();
        for (const char* a : f.aliases) aliases.push(a);
        // The lists under "fonts" were prepared by make(); this pushes into the one for plain
        // faces, the other two take the movie and the bitmap font.
        manifest_["fonts"]["ttf"].push(Value::object({{"file", std::string("fonts/") + f.file}, {"aliases", aliases}}));
    }
    // The Japanese face as a font movie (FontAssets::JAPANESE_FONT): a library whose font symbol
    // carries it, fetched when the language is switched to Japanese.
    {
        // The same file is read a second time, because its bytes went into files_ in the loop
        // above.
        auto face = rt::Storage::readFile("/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf");
        if (!face) {
            error = "missing font VL-Gothic-Regular.ttf";
            return false;
        }
        // A library file written by hand: a "library.json" with one font symbol, and the face
        // under the name that symbol gives. LibraryMaker is not involved, as there are no
        // pictures.
        content::ZipWriter movie;
        movie.add("library.json",
                  rt::json::stringify(
                      Value::object(
                          {{"format", 1},
                           {"symbols",
                            Value::object({{"Font_Japanese",
                                            Value::object({{"type", "font"}, {"file", "VL-Gothic-Regular.ttf"}})}})}}),
                      1));
        movie.add("VL-Gothic-Regular.ttf", *face);
        put("artwork/fonts/Font_Japanese.art", movie.bytes());
        manifest_["fonts"]["movies"].push(
            Value::object({{"file", "artwork/fonts/Font_Japanese.art"}, {"font", "Font_Japanese"}}));
    }
    // The display font as a bitmap font of the GPU tree.
    auto made = BitmapFontMaker::make(Drawing::SANS_BOLD, "BigNoodleTitlingCyr", 64, "BigNoodleTitlingCyr.png");
    // An empty page is the sign that nothing could be drawn; going on would store a font without
    // glyphs.
    if (made.page.empty()) {
        error = "the bitmap font did not render";
        return false;
    }
    // Page and description carry the same base name. The page's file name was already passed to
    // make(), since the description refers to it.
    keep("fonts/BigNoodleTitlingCyr", made.page);
    put("sources/fonts/BigNoodleTitlingCyr.fnt", made.fnt);
    put("sources/fonts/BigNoodleTitlingCyr.png", made.page.encodePng());
    manifest_["fonts"]["bitmap"].push(Value::object({{"name", "BigNoodleTitlingCyr"},
                                                     {"fnt", "fonts/BigNoodleTitlingCyr.fnt"},
                                                     {"page", "fonts/BigNoodleTitlingCyr.png"}}));
    return true;
}

// Each pack holds the sources of its folder: the start packs and every
// machine's pack ("Slot" + id) by the name its request uses.
void DemoContent::packs() {
    // First the packs that loading asks for, then one per machine, as pairs of name and version.
    std::vector<std::pair<std::string, int>> wanted;
    for (const auto& p : ResourcesConfig::resourcesForLoading())
        if (p.type == "pack") wanted.emplace_back(p.name, p.version);
    if (const auto* ms = manifest_["machines"].items())
        for (const auto& m : *ms) {
            // Used without a test for null: the manifest's list holds just those ids for which
            // machines() found a configuration.
            const SlotConfig* cfg = SlotConfigRegistry::getConfigById(static_cast<int>(m.asNumber()));
            wanted.emplace_back("Slot" + std::to_string(cfg->id), cfg->packVersion);
        }
    for (const auto& [name, version] : wanted) {
        // The slash at the end is necessary: without it "sources/Slot1" would also match the files
        // of Slot10 to Slot19.
        const std::string prefix = "sources/" + name + "/";
        std::vector<content::Entry> entries;
        // Whole paths including "sources/" go into the pack. Since files_ is read here, everything
        // that belongs into a pack must have been put before.
        for (const auto& [path, bytes] : files_)
            if (path.starts_with(prefix)) entries.emplace_back(path, bytes);
        char v[8];
        // Three digits with leading zeros, so version 7 is written "007". The remainder keeps the
        // number to three digits: 1012 becomes "012".
        std::snprintf(v, sizeof v, "%03d", version % 1000);
        // Written after the loop over files_ has ended, because put() changes that container.
        put("packs/" + name + "_v" + v + ".pack", content::writePack(entries, 1));
        Value list = Value::array();
        for (const auto& e : entries) list.push(e.first);
        // The entries are listed as well, so a reader of the manifest knows a pack's content
        // without opening it. A pack for a folder without files gets an empty list.
        manifest_["packs"].push(Value::object({{"name", name}, {"version", version}, {"entries", list}}));
    }
}

// Runs all the steps in the order they depend on each other. Backgrounds and lobby come before the
// libraries that reuse their pictures, the wheel before the machines, the popup files after the
// libraries, and the packs near the end. On false, "error" holds the reason and files_ an
// incomplete set that should not be written.
bool DemoContent::make(std::string& error) {
    // Text is drawn from the first steps on, so the fonts have to be known before anything else.
    if (!Drawing::registerFonts(error)) return false;
    notes_ = emoji_.colour() ? "reel symbols: colour emoji (fonts-noto-color-emoji through SDL_ttf)\n"
                             : "reel symbols: drawn shapes (the emoji font draws no colour here)\n";
    // The builders push into these lists and expect them to exist. A list that stays empty is
    // still written, so a reader finds every key.
    for (const char* k : {"atlases", "skeletal", "images", "libraries", "sounds", "packs", "machines"})
        manifest_.set(k, Value::array());
    manifest_.set("fonts",
                  Value::object({{"ttf", Value::array()}, {"bitmap", Value::array()}, {"movies", Value::array()}}));
    backgrounds();
    lobby();
    statusBars();
    controls();
    gameContainer();
    dialogs();
    wheel();
    machines();
    layouts();
    if (!cards(error)) return false;
    avatars();
    libraries();
    profileLibrary();
    friendsLibrary();
    kassaLibrary();
    tutorialLibrary();
    chatLibrary();
    gamePanelsLibrary();
    leaderboardLibrary();
    mobileDialogs();
    // Must follow each of the builders that register a library, and must come before the packs and
    // the manifest are closed.
    everyPopupItsMovie();
    sounds();
    if (!fonts(error)) return false;
    packs();
    // The very last file, as the steps before still add to the manifest.
    put(MANIFEST, rt::json::stringify(manifest_, 1));
    return true;
}

// Saves the set under a directory and creates the folders it needs. It stops at the first file
// that cannot be written, leaving those before it in place. Files from an earlier run that are no
// longer part of the set are not removed.
bool DemoContent::write(const std::string& dir, std::string& error) const {
    for (const auto& [path, bytes] : files_) {
        const std::string full = dir + "/" + path;
        // An equal file is not touched, so its time stamp stays and a second run without changes
        // writes nothing.
        if (auto old = rt::Storage::readFile(full); old && *old == bytes) continue;
        fs::create_directories(fs::path(full).parent_path());
        // Written through the atomic helper, with the folder created just before, as the target's
        // parent may not exist in a new directory.
        if (!rt::Storage::writeFileAtomic(full, bytes)) {
            error = "cannot write " + full;
            return false;
        }
    }
    return true;
}

// Draws the overview of the pictures kept so far; useful after make(), empty before it. The sheet
// stores pointers to the pictures in images_, which do not change while it draws.
rt::PixelBuffer DemoContent::contactSheet() const {
    ContactSheet sheet;
    for (const auto& [name, p] : images_) sheet.add(name, p);
    return sheet.draw();
}

}  // namespace democontent

namespace democontent {

namespace {
// The languages the text clips have a frame for, in this order. Each is both the key into the
// tokens and the label of the frame.
const char* const kLanguages[] = {"en", "fr", "es", "it", "de", "jp", "pt", "ru"};

// Falls back to English when the token has no text in the language, so a picture is not left
// blank; if English is missing too, the result is empty.
std::string tokenText(const std::string& key, const std::string& lang) {
    Value t = BuiltinGameData::gameTokens()[key]["all"];
    std::string s = t[lang].toString();
    return s.empty() ? t["en"].toString() : s;
}

// A line of text drawn as a picture, in the language's face.
PixelBuffer textPicture(const std::string& s, int w, int h, double size, uint32_t rgb, const std::string& lang,
                        uint32_t outline = 0, bool wrap = true) {
    // The picture is exactly w by h whatever the text, and the text is fitted into it, so the
    // pictures of all languages can take the same place. Japanese needs its own face, the others
    // use the default one.
    Drawing d(w, h);
    d.fittedText(s, 0, 0, w, h, size, rgb, true, outline, lang == "jp" ? Drawing::JAPANESE : nullptr, wrap);
    return d.pixels();
}

// The phone screens' background: the night, the game's name in gold, coins.
PixelBuffer bootBackground(int w, int h) {
    Drawing d(w, h);
    // The same fixed seed each time, so the sky behind the phone screens does not change between
    // runs.
    d.image(night(w, h, 4599189), 0, 0, w, h);
    // Coins on either side of the name, falling away from it.
    for (int i = 0; i < 4; ++i) {
        // Four coins on either side, 76, 64, 52 and 40 pixels large, each 70 lower and 26 further
        // in than the last. On the right the size is subtracted as well, so both sides are mirror
        // images.
        double y = 60 + i * 70, size = 76 - i * 12;
        d.image(windowkit::starCoinGlint(static_cast<int>(size)), 60 + i * 26, y, size, size, 0.8 - i * 0.12);
        d.image(windowkit::starCoinGlint(static_cast<int>(size)), w - 60 - i * 26 - size, y, size, size,
                0.8 - i * 0.12);
    }
    // The name lies over the coins and the sky, with a dark outline that keeps it readable where
    // it crosses a star.
    d.text("TANDRIMO", 0, 70, w, 130, 112, pal::GOLD, true, "center", pal::GOLD_DARK);
    d.text("SLOTS", 0, 190, w, 80, 64, pal::CREAM, true, "center", pal::PURPLE);
    for (int i = 0; i < 5; ++i) d.star(w / 2.0 - 200 + i * 100, 300, 5, 18, 8, pal::GOLD, 0.9);
    return d.pixels();
}

// A wide button with words, in the house look.
PixelBuffer wordButton(int w, int h, uint32_t colour, const std::string& words, const std::string& lang, double size) {
    Drawing d(w, h);
    // The face is drawn without an icon and the words are fitted into the width minus ten on each
    // side, on one line. The six pixels less in height lift the text towards the middle of the
    // raised face.
    d.image(button(w, h, colour, Icon::None, 0), 0, 0, w, h);
    d.fittedText(words, 10, 0, w - 20, h - 6, size, pal::CREAM, true, 0x000000,
                 lang == "jp" ? Drawing::JAPANESE : nullptr, false);
    return d.pixels();
}

}  // namespace

// Builds the library for the phone screens that appear before the game itself has loaded. Texts
// are pictures here, one per language, so these screens need no font at run time for their fixed
// wording.
void DemoContent::mobileDialogs() {
    using LM = LibraryMaker;
    const std::string title = "BigNoodleTitlingCyr";
    LibraryMaker lib;

    // The preloader: the background and a loading bar of 100 frames with its percentage.
    const PixelBuffer bg = bootBackground(1138, 640);
    std::string bgImg = lib.addImage("boot_background", keep("artwork/MobileDialogs_background", bg));
    {
        Drawing track(620, 44);
        track.roundRect(0, 0, 620, 44, 22, pal::GOLD_DARK);
        track.roundRect(3, 3, 614, 38, 19, pal::GOLD);
        track.roundRect(7, 7, 606, 30, 15, pal::NIGHT);
        std::string trackImg = lib.addImage("boot_bar", track.pixels());
        Value frames = Value::array();
        // Frame i shows i percent: the filling is 602 * i / 100 wide, 6 units in the first frame
        // and 602 in the last. It starts at 9 and so ends at 611, inside the track's opening,
        // which ends at 613.
        for (int i = 1; i <= 100; ++i) {
            double fw = 602.0 * i / 100;
            // Drawn by commands and not as a hundred pictures. The gloss is eight units shorter
            // than the filling; at 1 percent that would be -2, so it is held at 0.
            Value fill = Value::object(
                {{"type", "shape"},
                 {"name", "fill"},
                 {"graphics", Value::array({Value::array({"beginFill", pal::WARM, 1}),
                                            Value::array({"drawRoundRect", 9, 9, fw, 26, 13, 13}),
                                            Value::array({"endFill"}), Value::array({"beginFill", 0xffffff, 0.25}),
                                            Value::array({"drawRoundRect", 13, 11, std::max(0.0, fw - 8), 8, 4, 4}),
                                            Value::array({"endFill"})})}});
            frames.push(Value::object(
                {{"children", Value::array({LM::bitmap(trackImg, 0, 0, "track"), fill,
                                            LM::text("txtLoading", "", 0, 46, 620, 40, title, 28, pal::CREAM)})}}));
        }
        // (1138 - 620) / 2 = 259 centres the bar. The clip is stopped, so it shows whatever
        // percentage it is sent to.
        Value indicator = Value::object(
            {{"type", "clip"}, {"name", "indicator"}, {"stopped", true}, {"x", 259}, {"y", 520}, {"frames", frames}});
        lib.addSymbol("MobileDialogs_background",
                      Value::object({{"children", Value::array({LM::bitmap(bgImg, 0, 0, "bg"), indicator})}}));
    }

    // Text clips: one frame per key, inside it one frame per language.
    std::map<std::string, std::string> made;
    // A clip inside a clip: the outer frame chooses the text by its key, the inner clip "txt" the
    // language. The two can be set separately, so a change of language keeps the text.
    auto textClip = [&](const char* name, const std::vector<std::string>& keys, int w, int h, double size, uint32_t rgb,
                        double x, double y) {
        Value frames = Value::array();
        for (const auto& key : keys) {
            Value langs = Value::array();
            for (const char* lang : kLanguages) {
                // The first letter of the clip's name tells its kind: "title", "message", or
                // anything else, which counts as a button. The clips "ok", "yes" and "no"
                // therefore share pictures such as "button_continue_en".
                std::string id = std::string(name[0] == 't'   ? "title"
                                             : name[0] == 'm' ? "message"
                                                              : "button") +
                                 "_" + key + "_" + lang;
                // The first call decides size and colour of a shared picture. Clips of one kind
                // must therefore be given the same measures, as both dialogs do. Titles get an
                // outline, and messages alone are broken into lines.
                if (!made.count(id))
                    made[id] = lib.addImage(id, textPicture(tokenText(key, lang), w, h, size, rgb, lang,
                                                            name[0] == 't' ? pal::GOLD_DARK : 0, name[0] == 'm'));
                langs.push(Value::object({{"label", lang}, {"children", Value::array({LM::bitmap(made[id])})}}));
            }
            frames.push(Value::object(
                {{"label", key},
                 {"children", Value::array({Value::object(
                                  {{"type", "clip"}, {"name", "txt"}, {"stopped", true}, {"frames", langs}})})}}));
        }
        return Value::object(
            {{"type", "clip"}, {"name", name}, {"stopped", true}, {"x", x}, {"y", y}, {"frames", frames}});
    };
    // The keys are token names and frame labels at the same time, so a text added here needs a
    // token of that name.
    const std::vector<std::string> titles{"message", "update_n_go", "oops", "exit"};
    const std::vector<std::string> messages{"connection_problem", "menu_faild_connect_msg", "need_update",
                                            "cannot_connect_to_facebook", "are_you_sure"};
    const std::vector<std::string> answers{"try_again", "update_now", "continue", "ok", "yes", "no"};
    std::string boxImg =
        lib.addImage("box", keep("artwork/MobileDialogs_SystemDialog", windowkit::glossPanel(560, 340, 24)));
    // The image is named after the button, so the four buttons of the question dialog get a
    // picture each, although two pairs look alike.
    auto buttonNode = [&](const char* name, uint32_t colour, double x, double y) {
        std::string img = lib.addImage(std::string("box_") + name, button(240, 72, colour, Icon::None, 0));
        return Value::object({{"type", "sprite"},
                              {"name", name},
                              {"buttonMode", true},
                              {"x", x},
                              {"y", y},
                              {"children", Value::array({LM::bitmap(img)})}});
    };
    const uint32_t blue = 0x3b6fd8;
    // The coordinates start from the middle: the box of 560 by 340 is placed at (-280, -170), so
    // the dialog is centred by putting it at the middle of the screen.
    lib.addSymbol(
        "MobileDialogs_SystemDialog",
        Value::object(
            {{"type", "clip"},
             {"stopped", true},
             {"frames", Value::array({Value::object(
                            {{"children", Value::array({
                                              LM::bitmap(boxImg, -280, -170, "bg"),
                                              textClip("title", titles, 520, 60, 38, pal::GOLD, -260, -156),
                                              textClip("message", messages, 500, 120, 26, pal::CREAM, -250, -84),
                                              buttonNode("buttonOk", pal::GREEN, -120, 60),
                                              textClip("ok", answers, 224, 64, 26, pal::CREAM, -112, 62),
                                          })}})})}}));
    // A green and a blue face share each side, for highlighting either answer. The left pair is
    // centred at -255 + 120 = -135 and the right one at 15 + 120 = 135, evenly around the middle.
    lib.addSymbol(
        "MobileDialogs_SystemDialogYesNo",
        Value::object(
            {{"type", "clip"},
             {"stopped", true},
             {"frames", Value::array({Value::object(
                            {{"children", Value::array({
                                              LM::bitmap(boxImg, -280, -170, "bg"),
                                              textClip("title", titles, 520, 60, 38, pal::GOLD, -260, -156),
                                              textClip("message", messages, 500, 120, 26, pal::CREAM, -250, -84),
                                              buttonNode("buttonYesGreen", pal::GREEN, -255, 60),
                                              buttonNode("buttonYesBlue", blue, -255, 60),
                                              buttonNode("buttonNoBlue", blue, 15, 60),
                                              buttonNode("buttonNoGreen", pal::GREEN, 15, 60),
                                              textClip("yes", answers, 224, 64, 26, pal::CREAM, -247, 62),
                                              textClip("no", answers, 224, 64, 26, pal::CREAM, 23, 62),
                                          })}})})}}));

    // The connect screens, one per language with art of its own; the buttons
    // lie where the screen's press areas are.
    for (const char* lang : {"en", "es", "fr", "de", "it", "jp"}) {
        Drawing d(1138, 640);
        d.image(bg, 0, 0, 1138, 640);
        // A translucent ground under the two lines of text, since they would be hard to read
        // directly on the stars.
        d.roundRect(169, 318, 800, 124, 24, pal::NIGHT, 0.75);
        d.fittedText(tokenText("preconnect_welcome", lang), 189, 324, 760, 56, 40, pal::GOLD, true, pal::GOLD_DARK,
                     std::string(lang) == "jp" ? Drawing::JAPANESE : nullptr);
        d.fittedText(tokenText("preconnect_friends", lang), 189, 380, 760, 56, 22, pal::CREAM, false, 0,
                     std::string(lang) == "jp" ? Drawing::JAPANESE : nullptr);
        // The button is drawn first and then copied onto a surface of its own, where the round
        // mark with the letter is added at the left end.
        PixelBuffer fb = wordButton(520, 85, blue, tokenText("login_with_facebook", lang), lang, 30);
        Drawing f(fb.width(), fb.height());
        f.image(fb, 0, 0, fb.width(), fb.height());
        f.circle(46, 40, 26, 0xffffff);
        f.text("f", 20, 6, 52, 66, 44, blue, true, "center");
        // These coordinates have to match the areas that react to a press. The glow below uses
        // them too, so a moved button means changing both.
        d.image(f.pixels(), 300, 457, 520, 85);
        d.image(wordButton(345, 85, pal::WARM, tokenText("play_as_guest", lang), lang, 28), 385, 555, 345, 85);
        std::string img =
            lib.addImage(std::string("preconnect_") + lang,
                         keep(std::string("artwork/MobileDialogs_PreConnectToFacebook_") + lang, d.pixels()));
        // The login button's glow, a slow loop of four looks, each held a
        // quarter of a second (the list is composed again only when one changes).
        Value glow = Value::array();
        for (int f = 0; f < 60; ++f) {
            // Integer division gives 0 to 3, held for 15 frames each. The strengths are 0.35,
            // 0.50, 0.65 and 0.50, so the step back to the start is as small as the others.
            int i = f / 15;
            double a = 0.35 + 0.15 * (i < 2 ? i : 4 - i);
            // The line runs six units outside the button: it starts at (294, 451) and measures 532
            // by 97 around a face of 520 by 85 at (300, 457).
            glow.push(Value::object(
                {{"children",
                  Value::array({Value::object(
                      {{"type", "shape"},
                       {"graphics", Value::array({Value::array({"lineStyle", 6, pal::GOLD, a}),
                                                  Value::array({"drawRoundRect", 294, 451, 532, 97, 30, 30})})}})})}}));
        }
        // Picture and glow are combined under one name, so the fading below acts on both at once.
        Value inner = Value::object(
            {{"type", "sprite"},
             {"name", "innerSelector"},
             {"children", Value::array({LM::bitmap(img, 0, 0, "picture"),
                                        Value::object({{"type", "clip"}, {"name", "loginFb"}, {"frames", glow}})})}});
        // The closing animation fades the screen out between "start" and "end".
        Value frames = Value::array();
        const int steps = 12;
        // Twelve steps from full strength to nothing: dividing by 11 makes the last one exactly 0,
        // where dividing by 12 would leave a trace of the screen.
        for (int i = 0; i < steps; ++i) {
            // A deep copy per frame, so that setting its alpha does not reach the other frames.
            Value at = inner.deepCopy();
            at.set("alpha", 1.0 - static_cast<double>(i) / (steps - 1));
            Value fr = Value::object({{"children", Value::array({at})}});
            // The two labels mark the ends of the fade. The clip is stopped and rests on the first
            // frame, fully visible, until it is played.
            if (i == 0) fr.set("label", "start");
            if (i == steps - 1) fr.set("label", "end");
            frames.push(fr);
        }
        lib.addSymbol(std::string("MobileDialogs_PreConnectToFacebook_") + lang,
                      Value::object({{"type", "clip"}, {"stopped", true}, {"frames", frames}}));
    }

    // The balance choice: two panels, the title by language, two buttons.
    {
        // The title is a clip with a frame per language, like the text clips above but without the
        // outer level, as there is just one text.
        Value langs = Value::array();
        for (const char* lang : kLanguages)
            langs.push(Value::object({{"label", lang},
                                      {"children", Value::array({LM::bitmap(lib.addImage(
                                                       std::string("choose_title_") + lang,
                                                       textPicture(tokenText("choose_balance_title", lang), 900, 70, 40,
                                                                   pal::GOLD, lang, pal::GOLD_DARK)))})}}));
        std::string frame = lib.addImage("choose_bg", windowkit::glossPanel(1000, 560, 28));
        // One ground for both panels; they show the same fields for two different accounts.
        std::string side = lib.addImage("choose_side", windowkit::glossPanel(420, 300, 20));
        Drawing barPic(320, 22);
        barPic.roundRect(0, 0, 320, 22, 11, pal::GREEN);
        std::string bar = lib.addImage("choose_bar", barPic.pixels());
        Value tiers = Value::array();
        const uint32_t tierColours[] = {0xcd7f32, 0xc0c0c0, 0xffd700, 0x0f52ba, 0x50c878, 0xb9f2ff, 0x202020};
        for (uint32_t c : tierColours) {
            Drawing gem(48, 48);
            gem.circle(24, 24, 23, pal::GOLD_DARK);
            gem.circle(24, 24, 20, c);
            gem.star(24, 24, 5, 12, 5, 0xffffff, 0.5);
            // The number in the name is the list's length before the push, plus one, so the images
            // run from "tier_1" to "tier_7" in the order of the colours, as do the frames.
            tiers.push(Value::object({{"children", Value::array({LM::bitmap(lib.addImage(
                                                       "tier_" + std::to_string(tiers.size() + 1), gem.pixels()))})}}));
        }
        // Both panels have the same child names, which is possible because each sits in its own
        // named sprite. The values "0" and "1" are placeholders until the program sets them.
        auto panelNode = [&](const char* name, double x, const std::string& header) {
            return Value::object(
                {{"type", "sprite"},
                 {"name", name},
                 {"x", x},
                 {"y", 110},
                 {"children", Value::array({
                                  LM::bitmap(side, 0, 0, "bg"),
                                  LM::bitmap(lib.addImage(std::string("choose_head_") + name,
                                                          textPicture(header, 400, 50, 32, pal::GOLD, "en")),
                                             10, 12, "header"),
                                  LM::text("creditsValue", "0", 20, 70, 380, 56, title, 44, pal::GOLD),
                                  LM::text("levelTf", "LEVEL", 20, 134, 180, 40, title, 26, pal::CREAM, "right"),
                                  LM::text("level", "1", 210, 134, 190, 40, title, 26, pal::CREAM, "left"),
                                  LM::bitmap(bar, 50, 188, "progressMC"),
                                  LM::text("progressLabel", "XP: 0", 20, 212, 380, 32, title, 20, pal::CREAM),
                                  Value::object({{"type", "clip"},
                                                 {"name", "vipTier"},
                                                 {"stopped", true},
                                                 {"x", 96},
                                                 {"y", 244},
                                                 {"frames", tiers}}),
                                  LM::text("vipStatus", "", 150, 250, 220, 40, title, 24, pal::GOLD, "left"),
                              })}});
        };
        // The caption is part of the picture here and in English, so this button has no text to
        // fill.
        auto choice = [&](const char* name, uint32_t colour, double x, const std::string& token) {
            return Value::object(
                {{"type", "sprite"},
                 {"name", name},
                 {"buttonMode", true},
                 {"x", x},
                 {"y", 440},
                 {"children", Value::array({LM::bitmap(lib.addImage(std::string("choose_") + name,
                                                                    wordButton(300, 80, colour, token, "en", 30)))})}});
        };
        // The panels start at 60 and 520 and are 420 wide, which leaves 60 at each edge of the
        // 1000-unit frame. Each button is centred under its panel: 120 + 150 = 270, and so is 60 +
        // 210.
        lib.addSymbol(
            "MobileDialogs_PreConnectToFacebookChooseLogin",
            Value::object({{"children", Value::array({
                                            LM::bitmap(frame, 0, 0, "bg"),
                                            Value::object({{"type", "clip"},
                                                           {"name", "languagedObjects"},
                                                           {"stopped", true},
                                                           {"x", 50},
                                                           {"y", 24},
                                                           {"frames", langs}}),
                                            panelNode("guest", 60, tokenText("choose_balance_guest", "en")),
                                            panelNode("social", 520, tokenText("choose_balance_social", "en")),
                                            choice("btnGuest", pal::WARM, 120, tokenText("choose_balance_guest", "en")),
                                            choice("btnSocial", blue, 580, tokenText("choose_balance_social", "en")),
                                        })}}));
    }
    // The library is complete with the choice dialog; it is listed in the manifest under the name
    // its symbols begin with.
    put("artwork/MobileDialogs.art", lib.zip());
    manifest_["libraries"].push("MobileDialogs");

    // The splash picture the package shows before anything else.
    Drawing splash(1138, 640);
    // The plain colour lies underneath, and the background on it at 0.85 lets some of it through,
    // so the splash is an opaque but softer version of the first screen.
    splash.rect(0, 0, 1138, 640, 4599189);
    splash.image(bg, 0, 0, 1138, 640, 0.85);
    // Stored as a plain picture beside the libraries and not inside one, since it has to be shown
    // before any library can be read.
    put("artwork/Splash.png", keep("artwork/Splash", splash.pixels()).encodePng());
}

}  // namespace democontent
