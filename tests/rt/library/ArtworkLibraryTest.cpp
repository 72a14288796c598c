// Artwork libraries built as zips in the test, drawn headless at each label.

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <map>

#include "rt/core/Json.h"
#include "rt/core/Log.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/StaticReset.h"
#include "support/TempDir.h"

using rt::Bytes;
using rt::Log;
using rt::PixelBuffer;
using namespace rt::vector;
using rt::library::ArtworkLibrary;
using rt::library::ClassRegistry;

namespace {

// Builds the archive as a file in a temporary folder and reads it back whole before that folder
// goes. Going through libzip gives the library under test a real zip rather than bytes written by
// hand.
Bytes zipOf(const std::map<std::string, Bytes>& entries) {
    TempDir dir;
    std::string path = dir.file("lib.zip");
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    // libzip does not copy a buffer source and reads it only in zip_close, so the data has to stay
    // alive until then. The last argument of zip_source_buffer, 0, leaves the memory with this
    // vector.
    std::vector<Bytes> keep;
    for (auto& [name, data] : entries) {
        keep.push_back(data);
        zip_source_t* s = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
        zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes png(int w, int h, uint32_t argb) { return PixelBuffer(w, h, argb).encodePng(); }

// A clip with frames "en" (red square, a text) and "de" (blue square, a green picture).
const char* kTable = R"({
  "format": 1,
  "symbols": {
    "Test_dialog_Box": {"type": "clip", "frames": [
      {"label": "en", "children": [
        {"type": "shape", "name": "bg", "graphics": [["beginFill", 16711680], ["drawRect", 0, 0, 40, 40]]},
        {"type": "text", "name": "title", "x": 0, "y": 50, "width": 100, "height": 30, "text": "HELLO",
         "format": {"size": 20, "color": 16777215}}
      ]},
      {"label": "de", "children": [
        {"type": "shape", "name": "bg", "graphics": [["beginFill", 255], ["drawRect", 0, 0, 40, 40]]},
        {"type": "bitmap", "name": "pic", "x": 60, "y": 0, "image": "img/green.png"}
      ]}
    ]},
    "Test_icon": {"type": "bitmapData", "image": "img/green.png"},
    "Test_button": {"type": "sprite", "children": [{"type": "symbol", "symbol": "Test_dialog_Box", "name": "inner"}]}
  }
})";

// Collects logged errors for as long as it lives. There is one sink: a later capture takes it over
// and the earlier one hears no more, and the destructor sets none rather than the previous one.
// The sink holds this object's address, so it must stay where it was built.
struct LogCapture {
    std::vector<std::string> errors;
    LogCapture() {
        Log::setSink([this](Log::Level l, const std::string& m) {
            // Lower levels are dropped, so a test that looks for a message also proves it was
            // logged as an error.
            if (l == Log::Level::Error) errors.push_back(m);
        });
    }
    ~LogCapture() { Log::setSink(nullptr); }
    bool mentions(const std::string& s) const {
        for (auto& e : errors)
            if (e.find(s) != std::string::npos) return true;
        return false;
    }
};

class ArtworkLibraryTest : public ::testing::Test {
protected:
    // ClassRegistry is shared by all tests of the process, and several use the same symbol names.
    // Without the reset, a library registered by one test would still be found in the next, where
    // has() is expected to be false.
    void SetUp() override { resetCoreState(); }
};

}  // namespace

TEST_F(ArtworkLibraryTest, ClipIsDrawnAtEachLabel) {
    auto lib =
        ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}, {"img/green.png", png(8, 8, 0xff00ff00)}}), "Test");
    ASSERT_TRUE(lib->ok()) << lib->error();
    // From here on the symbols can be found by name through the registry, without the library at
    // hand.
    ClassRegistry::registerLibrary(lib);
    auto cls = ClassRegistry::get("Test_dialog_Box");
    ASSERT_TRUE(cls);
    auto inst = cls->create();
    auto clip = std::dynamic_pointer_cast<MovieClip>(inst.object);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->className(), "Test_dialog_Box");
    EXPECT_EQ(clip->library(), lib);
    EXPECT_EQ(clip->totalFrames(), 2);

    auto stagePtr = make<Stage>(100, 100);
    Stage& stage = *stagePtr;
    stage.addChild(clip);

    ASSERT_TRUE(clip->gotoAndStop("en"));
    PixelBuffer en = stage.drawToPixels();
    // The table's 16711680 is 0xff0000; drawn opaque it gains the alpha byte ff. The point (20,
    // 20) is the middle of the 40 by 40 square.
    EXPECT_EQ(en.pixel(20, 20), 0xffff0000u);
    // The 8 by 8 picture of the other frame sits at (60, 0), so (64, 4) is its middle. The shift
    // leaves the alpha byte, which is 0 where nothing is drawn.
    EXPECT_EQ(en.pixel(64, 4) >> 24, 0u);  // no picture on this frame
    // Counts clearly opaque pixels in the rows of the text field, 50 to 79. A low count is asked
    // for, not a picture, so the test does not depend on how the font is drawn.
    int lit = 0;
    for (int y = 50; y < 80; ++y)
        for (int x = 0; x < 100; ++x) lit += (en.pixel(x, y) >> 24) > 128;
    EXPECT_GT(lit, 20) << "the text field draws letters";
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(clip->getChildByName("title")));

    ASSERT_TRUE(clip->gotoAndStop("de"));
    PixelBuffer de = stage.drawToPixels();
    EXPECT_EQ(de.pixel(20, 20), 0xff0000ffu);
    EXPECT_EQ(de.pixel(64, 4), 0xff00ff00u);
    // Moving to a label takes away the children that belong to the other frame only.
    EXPECT_EQ(clip->getChildByName("title"), nullptr);
    EXPECT_EQ(clip->currentLabel(), "de");

    // An unknown label leaves the clip where it is.
    LogCapture log;
    EXPECT_FALSE(clip->gotoAndStop("fr"));
    // Frames count from 1, so "de", the second in the table, is 2.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(log.mentions("fr"));
    stage.removeChildren();
}

TEST_F(ArtworkLibraryTest, ImageSymbolsNestedSymbolsAndBoundClasses) {
    auto lib =
        ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}, {"img/green.png", png(8, 8, 0xff00ff00)}}), "Test");
    // The result of create carries either an object or bitmapData, depending on the kind of
    // symbol; an image symbol fills the latter.
    auto icon = lib->create("Test_icon");
    ASSERT_TRUE(icon.bitmapData);
    EXPECT_EQ(icon.bitmapData->width(), 8);
    EXPECT_TRUE(lib->getDefinition("Test_icon")->isBitmapData());

    auto button = std::dynamic_pointer_cast<Container>(lib->create("Test_button").object);
    ASSERT_TRUE(button);
    EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(button->getChildByName("inner")));

    // A class of ours behind the symbol, and a product variant under another name.
    struct Ours : MovieClip {};
    // From now on the library makes an Ours wherever it needs this symbol, then fills it from the
    // table: the bare struct knows no frames, yet totalFrames gives 2 below.
    ClassRegistry::bind("Test_dialog_Box", [] { return make<Ours>(); });
    auto bound = lib->create("Test_dialog_Box").object;
    ASSERT_TRUE(std::dynamic_pointer_cast<Ours>(bound));
    EXPECT_EQ(std::static_pointer_cast<Ours>(bound)->totalFrames(), 2);
    // Registers the same definition under a second name. The library itself is not registered in
    // this test, and neither bind nor a direct create does that, so the symbol's own name stays
    // unknown to the registry.
    ClassRegistry::add("view.popups::BoxTandrimo", lib->getDefinition("Test_dialog_Box"));
    EXPECT_TRUE(ClassRegistry::has("view.popups::BoxTandrimo"));
    EXPECT_FALSE(ClassRegistry::has("Test_dialog_Box"));
}

TEST_F(ArtworkLibraryTest, DamagedLibrariesAreEmptyAndLogged) {
    // Whole archive from which the truncated case is cut. A zip keeps its directory at the end, so
    // the first half alone has lost the list of entries.
    Bytes good = zipOf({{"library.json", text(kTable)}, {"img/green.png", png(8, 8, 0xff00ff00)}});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* logged;
    };
    std::vector<Case> cases = {
        {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2), "zip"},
        {"empty", Bytes(), "no data"},
        {"not a zip", text("hello, not a zip at all"), "zip"},
        {"no symbol table", zipOf({{"img/green.png", png(8, 8, 0xff00ff00)}}), "no symbol table"},
        {"table is not json", zipOf({{"library.json", text("{nope")}}), "does not parse"},
        {"no symbols member", zipOf({{"library.json", text(R"({"format":1})")}}), "symbols"},
    };
    for (auto& c : cases) {
        // A fresh capture for each case, set up before the load, so that a message from an earlier
        // case cannot satisfy this one.
        LogCapture log;
        auto lib = ArtworkLibrary::load(c.bytes, "Bad");
        // A damaged file still gives a library object, never null. Callers tell by ok(), and every
        // lookup on it comes back empty.
        ASSERT_TRUE(lib) << c.what;
        EXPECT_FALSE(lib->ok()) << c.what;
        EXPECT_TRUE(lib->symbolNames().empty()) << c.what;
        EXPECT_TRUE(log.mentions(c.logged)) << c.what;
        EXPECT_FALSE(lib->create("Test_dialog_Box")) << c.what;
    }
}

TEST_F(ArtworkLibraryTest, MissingImageGivesAnEmptyBitmap) {
    LogCapture log;
    auto lib = ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}}), "NoPics");
    // A missing picture does not spoil the library: the load reports it and goes on, as the other
    // symbols are still usable.
    ASSERT_TRUE(lib->ok());
    EXPECT_TRUE(log.mentions("img/green.png"));
    auto clip = std::dynamic_pointer_cast<MovieClip>(lib->create("Test_dialog_Box").object);
    ASSERT_TRUE(clip);
    clip->gotoAndStop("de");
    auto pic = std::dynamic_pointer_cast<Bitmap>(clip->getChildByName("pic"));
    // The child exists under its name even without a picture, so code that looks it up finds a
    // bitmap of width 0 and not null.
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->bitmapData(), nullptr);
    EXPECT_EQ(pic->width(), 0);
    auto stage = make<Stage>(100, 100);
    stage->addChild(clip);
    EXPECT_EQ(stage->drawToPixels().pixel(64, 4), 0u);
    // A broken picture behaves the same.
    LogCapture log2;
    // Bytes that are no picture at all are noticed during the load, unlike the cut one further
    // down, whose header is intact.
    auto broken =
        ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}, {"img/green.png", text("garbage")}}), "B");
    EXPECT_TRUE(broken->ok());
    EXPECT_TRUE(log2.mentions("does not decode"));
    EXPECT_TRUE(broken->create("Test_dialog_Box"));

    // A picture cut short after its header reads at load; it fails when first
    // asked for, is logged then, and is drawn as missing too.
    Bytes cut = png(8, 8, 0xff00ff00);
    // A PNG begins with an 8 byte signature and a 25 byte header chunk, 33 bytes in all. Cutting
    // at 40 keeps the size readable and loses the pixels.
    cut.resize(40);
    LogCapture log3;
    auto truncated = ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}, {"img/green.png", cut}}), "T");
    ASSERT_TRUE(truncated->ok());
    EXPECT_FALSE(log3.mentions("img/green.png"));
    auto again = std::dynamic_pointer_cast<MovieClip>(truncated->create("Test_dialog_Box").object);
    ASSERT_TRUE(again);
    // Entering this frame asks for the picture for the first time, and that is when the decoding
    // fails and is logged.
    again->gotoAndStop("de");
    EXPECT_TRUE(log3.mentions("does not decode"));
    auto cutPic = std::dynamic_pointer_cast<Bitmap>(again->getChildByName("pic"));
    ASSERT_TRUE(cutPic);
    EXPECT_EQ(cutPic->bitmapData(), nullptr);
    EXPECT_EQ(cutPic->width(), 0);
}

// The library holds a picture only while something shows it: shown twice it
// is one picture, and once the last showing goes it is decoded again, the same.
TEST_F(ArtworkLibraryTest, APictureGoesWithTheLastThingShowingItAndComesBackTheSame) {
    auto lib =
        ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}, {"img/green.png", png(8, 8, 0xff00ff00)}}), "Test");
    // The clip is dropped when the lambda returns, so the bitmap handed out is then what keeps the
    // picture alive.
    auto picOf = [&] {
        auto clip = std::dynamic_pointer_cast<MovieClip>(lib->create("Test_dialog_Box").object);
        EXPECT_TRUE(clip);
        clip->gotoAndStop("de");
        return std::dynamic_pointer_cast<Bitmap>(clip->getChildByName("pic"));
    };
    auto first = picOf(), second = picOf();
    ASSERT_TRUE(first && second && first->bitmapData());
    // Same pointer from two separate clips: the library hands out the picture that is already
    // decoded.
    EXPECT_EQ(first->bitmapData(), second->bitmapData());
    // A weak pointer watches the picture without keeping it; a shared one would make the check
    // below fail.
    std::weak_ptr<BitmapData> held = first->bitmapData();
    first.reset(), second.reset();
    EXPECT_TRUE(held.expired());
    auto third = picOf();
    ASSERT_TRUE(third && third->bitmapData());
    // Read from a picture decoded anew, as the first one is gone by now.
    EXPECT_EQ(third->bitmapData()->getPixel32(3, 3), 0xff00ff00u);
    // A picture that does not decode is logged once, however often it is asked for.
    Bytes cut = png(8, 8, 0xff00ff00);
    cut.resize(40);
    auto truncated = ArtworkLibrary::load(zipOf({{"library.json", text(kTable)}, {"img/green.png", cut}}), "T");
    // Starts after the load, so the single error counted below comes from the three requests
    // alone.
    LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(truncated->image("img/green.png"), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

// Colours are whole numbers from the file: a negative or huge one is an error
// and the colour's default (black) is drawn.
TEST_F(ArtworkLibraryTest, ColoursOutOfRangeGiveTheDefault) {
    // One value below the range and two above. Cut to 32 bits, -16711936 would become 0xff00ff00,
    // an opaque green, and so fail the pixel checks. 4294967296 is 2^32 and would wrap to 0, which
    // is black as well; for that one only the logged error tells a refusal from a wrap.
    for (const char* colour : {"-16711936", "1e20", "4294967296"}) {
        SCOPED_TRACE(colour);
        std::string table = std::string(R"({"symbols": {"S": {"type": "sprite", "children": [
            {"type": "shape", "graphics": [["lineStyle", 4, )") +
                            colour + R"(], ["beginFill", )" + colour + R"(], ["drawRect", 0, 0, 40, 40]]}]}}})";
        LogCapture log;
        auto lib = ArtworkLibrary::load(zipOf({{"library.json", text(table)}}), "C");
        ASSERT_TRUE(lib->ok()) << lib->error();
        auto sprite = lib->create("S").object;
        ASSERT_TRUE(sprite);
        auto stage = make<Stage>(50, 50);
        stage->addChild(sprite);
        PixelBuffer px = stage->drawToPixels();
        EXPECT_EQ(px.pixel(20, 20), 0xff000000u);
        EXPECT_EQ(px.pixel(0, 20), 0xff000000u);  // the line
        EXPECT_TRUE(log.mentions("colour")) << (log.errors.empty() ? "" : log.errors[0]);
        stage->removeChildren();
    }
}

TEST_F(ArtworkLibraryTest, SelfContainingSymbolStops) {
    const char* table =
        R"({"symbols": {"Loop": {"type": "sprite", "children": [{"type": "symbol", "symbol": "Loop"}]}}})";
    LogCapture log;
    auto lib = ArtworkLibrary::load(zipOf({{"library.json", text(table)}}), "L");
    // The outer object is still returned; only the nested copy is left out. Without that stop,
    // building Loop would call itself without end.
    ASSERT_TRUE(lib->create("Loop"));
    EXPECT_TRUE(log.mentions("contains itself"));
}

namespace {

// A font movie: a font symbol names a TrueType entry; what carries no such face gives none.
TEST_F(ArtworkLibraryTest, AFontSymbolGivesTheFaceItNames) {
    // The bytes are no font on purpose: the library hands out the entry as it stands and does not
    // parse it.
    const Bytes face = text("not really TrueType, but the bytes the entry holds");
    auto lib = ArtworkLibrary::load(zipOf({{"library.json", text(R"({"format": 1, "symbols": {
        "Font_A": {"type": "font", "file": "a.ttf"},
        "Font_Missing": {"type": "font", "file": "gone.ttf"},
        "Font_Clip": {"type": "clip", "frames": []}}})")},
                                           {"a.ttf", face}}),
                                    "fonts");
    ASSERT_TRUE(lib->ok());
    // Three ways to have no face: the file is not in the archive, the symbol is of another kind,
    // or the name is not in the table. Each gives null, and the missing file does not make the
    // load fail.
    struct Case {
        const char* symbol;
        bool hasFace;
    } cases[] = {{"Font_A", true}, {"Font_Missing", false}, {"Font_Clip", false}, {"Font_None", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const Bytes* got = lib->font(c.symbol);
        ASSERT_EQ(got != nullptr, c.hasFace);
        if (got) {
            EXPECT_EQ(*got, face);
        }
    }
}

}  // namespace
