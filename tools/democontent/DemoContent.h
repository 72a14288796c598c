#pragma once
// The demo content set: every picture, atlas, artwork library, skeletal
// bundle, font, sound and pack that the screens and loaders ask for, made
// from the product's own tables (start packs, asset table, machine
// configurations, built-in game data) so a new row there needs new content
// here. The same run always writes the same bytes.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/SkeletalBundleWriter.h"
#include "democontent/EmojiArt.h"
#include "democontent/LibraryMaker.h"
#include "rt/core/Value.h"
#include "rt/render/PixelBuffer.h"

namespace democontent {

class DemoContent {
public:
    // The index of the set at the root: what the loaders' test walks.
    static constexpr const char* MANIFEST = "content.json";

    // Makes the whole set in memory; false with the reason on a missing source.
    bool make(std::string& error);
    // Writes it under dir; files whose bytes did not change are left alone.
    bool write(const std::string& dir, std::string& error) const;
    rt::PixelBuffer contactSheet() const;

    const std::map<std::string, rt::Bytes>& files() const { return files_; }
    // How the reel symbols and cards were drawn, for the build log.
    std::string notes() const { return notes_; }

private:
    using Regions = std::vector<std::pair<std::string, rt::PixelBuffer>>;

    void put(const std::string& path, rt::Bytes bytes);
    void put(const std::string& path, const std::string& text) { put(path, rt::Bytes(text.begin(), text.end())); }
    const rt::PixelBuffer& keep(const std::string& name, rt::PixelBuffer p);
    // sources/<path>.xml and .png: one page of regions and its atlas.
    void atlas(const std::string& path, const Regions& regions);
    // An animation of the same breath at a place with a strength (colour keys "rrggbbaa").
    struct Placed {
        std::string name;
        double x, y;
        std::string dim, full;
    };
    // A small looping skeletal bundle: one picture that breathes and glows.
    void pulseBundle(const std::string& path, const std::string& name, const rt::PixelBuffer& picture,
                     const std::string& animation, const std::vector<Placed>& more = {});

    void backgrounds();
    void lobbyBackgrounds();
    void lobby();
    void chooserArt(Regions& out);
    void slotPrompts(LibraryMaker& lib, bool unlocked, bool download);
    // artwork/popups/<name>.art for each dialog "<library>_dialog_<name>": a
    // popup whose class is not loaded fetches its own file.
    void popupsOneToAFile(const LibraryMaker& lib, const std::string& library, const std::vector<std::string>& names);
    // Every dialog of the kept libraries that has no movie of its own yet gets
    // one: its symbol and the rows and parts it fetches with it.
    void everyPopupItsMovie();
    std::vector<std::pair<std::string, LibraryMaker>> popupLibraries_;
    void statusBars();
    void controls();
    void gameContainer();
    void dialogs();
    void wheel();
    void machines();
    // The layout files of the slot screen (layouts/<name>.json): the reel fields and the three panels.
    void layouts();
    bool cards(std::string& error);
    void avatars();
    void libraries();
    void profileLibrary();
    void friendsLibrary();
    // The cashier's "Kassa" library, also the popups' movie of the same name.
    void kassaLibrary();
    void tutorialLibrary();
    void chatLibrary();
    void gamePanelsLibrary();
    void leaderboardLibrary();
    // The phone boot's screens: preloader, message boxes, connect and balance screens, splash.
    void mobileDialogs();
    void sounds();
    bool fonts(std::string& error);
    void packs();

    // A reel symbol in the look of `machine` (machine 1: the plain fruit table).
    rt::PixelBuffer symbol(const std::string& code, int id, int machine = 1);
    rt::PixelBuffer emojiOrEmpty(const std::string& utf8);

    EmojiArt emoji_;
    std::map<std::string, rt::Bytes> files_;
    std::deque<std::pair<std::string, rt::PixelBuffer>> images_;
    rt::PixelBuffer wheelBonus_;
    std::vector<std::pair<std::string, rt::PixelBuffer>> bonusParts_;
    rt::Value manifest_ = rt::Value::object();
    std::string notes_;
};

}  // namespace democontent
