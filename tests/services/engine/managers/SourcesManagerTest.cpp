/*
 * Runs SourcesManager against a content server on loopback, following packs, pictures, XML and zip
 * files through memory, the disk cache and the network to a callback that reports 1 for success or
 * 0 for failure. Downloads finish only while the loop is pumped, so a test starts its status at -1
 * and waits for it to change, whereas cached content answers inside the request. An unpacked pack
 * leaves its entries in the cache under the MD5 of their paths and its version in packsInfo.json.
 * Calling restart() drops the process state but keeps those files, which separates what is on disk
 * from what is in memory.
 */
#include <filesystem>

#include "SourcesFixture.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/ImageAsset.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandler.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "engine/managers/assetsloader/handlers/PackSourceHandler.h"
#include "engine/utils/JsonUtil.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Lzma.h"
#include "rt/codec/Md5.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "support/PeakMemory.h"
#include "support/PngChunks.h"

namespace fs = std::filesystem;

namespace {

// One flat colour is enough, because the tests tell pictures apart by their size and not by their
// pixels.
rt::Bytes png(int w, int h) { return rt::PixelBuffer(w, h, 0xff3366cc).encodePng(); }
rt::Bytes text(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }

using SourcesManagerTest = SourcesTest;

TEST_F(SourcesManagerTest, AddressesOfEachKindOfRequest) {
    SourcesManager& s = SourcesManager::getInstance();
    std::string base = "http://127.0.0.1:" + std::to_string(server.port()) + "/content/";
    EXPECT_EQ(SourcesManager::BASE_URI(), base);
    EXPECT_EQ(SourcesManager::VERSION(), "?v=7");
    auto xml = s.getXML("Lobby/Lobby.xml");
    EXPECT_EQ(xml->url(), base + "sources/Lobby/Lobby.xml?v=7");
    EXPECT_EQ(xml->name, "Lobby/Lobby.xml");
    // The id is the MD5 of the path below the content root, without host or version query. The
    // same file therefore has one id whichever server sends it, and a pack entry can be found by
    // its path.
    EXPECT_EQ(xml->md5(), rt::md5::hex("sources/Lobby/Lobby.xml"));
    // An extension is added only when the name lacks one: "Slot/Slot" becomes "Slot/Slot.xml",
    // while "Lobby/Lobby.xml" above stays as it is.
    EXPECT_EQ(s.getXML("Slot/Slot")->name, "Slot/Slot.xml");
    EXPECT_EQ(s.getXML("xmlfeed")->name, "xmlfeed");  // the letters anywhere count
    EXPECT_EQ(s.getZip("bigwin")->name, "bigwin.zip");
    // A full address is used unchanged, with neither the content root in front nor the version
    // query behind.
    auto remote = s.getImage(std::string("code"), "https://cdn.example.test/a.png?x=1");
    EXPECT_EQ(remote->url(), "https://cdn.example.test/a.png?x=1");
    // With neither a sprite nor a code to deliver to, no request is made and the result is null.
    EXPECT_EQ(s.getImage(SourcesManager::ImageTarget{}, "a.png"), nullptr);
    // The version is padded with zeros to three digits, so 1 becomes "v001" and 42 becomes "v042".
    EXPECT_EQ(SourcesManager::packPath("Lobby", 1), "packs/Lobby_v001.pack");
    EXPECT_EQ(SourcesManager::packPath("Slot12", 42), "packs/Slot12_v042.pack");
    // The phone build reads its own copy from the installed application, without a query.
    EXPECT_EQ(s.getUrl("packs/Lobby_v001.pack", true), "app:/packs/Lobby_v001.pack");
}

TEST_F(SourcesManagerTest, DeveloperBuildsUseOneServerForBoth) {
    // The mode is set before the manager is first asked for, so that its start-up sees LOCAL when
    // it settles the two roots.
    Settings::setSetting("MODE", "LOCAL");
    SourcesManager::getInstance();
    EXPECT_EQ(SourcesManager::BASE_URI(), SourcesManager::ALT_URI());
}

TEST_F(SourcesManagerTest, APackIsDownloadedCachedRecordedAndNotFetchedAgain) {
    rt::Bytes lobbyXml = text("<TextureAtlas imagePath=\"Lobby.png\"/>"), lobbyPng = png(4, 4);
    serve("packs/Lobby_v001.pack",
          content::writePack({{"sources/Lobby/Lobby.xml", lobbyXml}, {"sources/Lobby/Lobby.png", lobbyPng}}));
    int status = -1;
    SourcesManager::getInstance().getPack("Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
    ASSERT_EQ(waitStatus(status), 1);
    EXPECT_EQ(hits("packs/Lobby_v001.pack"), 1);
    std::string xmlId = rt::md5::hex("sources/Lobby/Lobby.xml");
    // Cached files are spread over folders named after the first character of their id. An id that
    // begins with "a" lies in folder "a", and by the same rule packsInfo.json lies in folder "p".
    std::string file = root.path() + "/cache/slots/7/" + xmlId.substr(0, 1) + "/" + xmlId;
    EXPECT_TRUE(fs::exists(file));
    rt::Value record = JsonUtil::decode(rt::Storage::readText(root.path() + "/cache/slots/7/p/packsInfo.json").value());
    EXPECT_EQ(record["Lobby"]["version"].toNumber(), 1);
    // The record lists one object for each source in the pack, here the XML and the picture.
    EXPECT_EQ(record["Lobby"]["loadedObjects"].size(), 2u);
    // Once unpacked, the pack itself is no longer held in the asset storage; its entries live on
    // in the cache.
    EXPECT_FALSE(SourcesManager::getInstance().assetsStorage()->hasAsset(rt::md5::hex("packs/Lobby_v001.pack")));

    // The next run: the pack counts as installed, and its sources come from the cache.
    restart();
    // Null means there is nothing to fetch. The manager is new here, so it can know this only from
    // the record on disk.
    EXPECT_EQ(SourcesManager::getInstance().getPack("Lobby", 1), nullptr);
    int xmlStatus = -1;
    auto handler = SourcesManager::getInstance().getXML("Lobby/Lobby.xml",
                                                        [&](const SourceHandlerPtr&, int st) { xmlStatus = st; });
    // Nothing pumps the loop between the request and this check, so the status can only have been
    // set during the call.
    EXPECT_EQ(xmlStatus, 1) << "cached bytes load inside the request";
    // The server was never asked for this file, so its bytes came from the unpacked pack.
    EXPECT_EQ(hits("sources/Lobby/Lobby.xml"), 0);
    EXPECT_EQ(hits("packs/Lobby_v001.pack"), 1);
}

TEST_F(SourcesManagerTest, PackVersionsAgainstTheRecord) {
    SourcesManager& s = SourcesManager::getInstance();
    // Records version 2 directly, without a download, so the three requests below meet an older,
    // an equal and a newer number.
    s.setPackLoaded("Lobby", 2, rt::Value::array());
    int calls = 0;
    // An installed version covers requests for itself and for older ones. The callback is not
    // called then, so a caller has to take the null result as "already there" and must not wait
    // for a status.
    EXPECT_EQ(s.getPack("Lobby", 1, [&](const SourceHandlerPtr&, int) { ++calls; }), nullptr);
    EXPECT_EQ(s.getPack("Lobby", 2), nullptr);
    EXPECT_EQ(calls, 0);
    auto newer = s.getPack("Lobby", 3);
    ASSERT_NE(newer, nullptr);
    EXPECT_NE(newer->url().find("packs/Lobby_v003.pack?v=7"), std::string::npos);
    // A version three digits cannot name is refused, never fetched under another's name.
    int refused = -1;
    s.getPack("Slot9", 1000, [&](const SourceHandlerPtr&, int st) { refused = st; });
    // The refusal comes through the callback during the call, unlike the already installed case,
    // where no callback comes at all.
    EXPECT_EQ(refused, 0);
    EXPECT_NE(Debug::getAllLog().find("version 1000 is out of range"), std::string::npos);
}

TEST_F(SourcesManagerTest, ThePrimaryFailingSwitchesToTheAlternate) {
    // Only the alternate root gets the pack, so the request on the primary has to fail first.
    serve("packs/Lobby_v001.pack", content::writePack({{"sources/a.xml", text("<a/>")}}), true);
    int status = -1;
    SourcesManager::getInstance().getPack("Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 1);
    EXPECT_EQ(hits("packs/Lobby_v001.pack", true), 1);
}

TEST_F(SourcesManagerTest, ACutShortPackOrPictureFailsAndCanBeFetchedAgain) {
    rt::Bytes pack = content::writePack({{"sources/a.xml", text("<a/>")}, {"sources/b.png", png(8, 8)}});
    testserver::ContentServer content(server, install.path(), "/content");
    content.put("packs/Lobby_v001.pack", std::string(pack.begin(), pack.end()));
    rt::Bytes picture = png(32, 32);
    content.put("sources/pic.png", std::string(picture.begin(), picture.end()));
    // From here on the server cuts both files short, so the manager receives only part of what was
    // put.
    content.truncate("packs/Lobby_v001.pack");
    content.truncate("sources/pic.png");

    int status = -1;
    SourcesManager::getInstance().getPack("Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 0);
    EXPECT_NE(Debug::getAllLog().find("Pack [Lobby] error. Can't read object!"), std::string::npos);
    // A failed pack must stay out of the record; otherwise later requests would return null and
    // its sources would never arrive.
    EXPECT_FALSE(SourcesManager::getInstance().isPackLoaded("Lobby", 1));
    auto target = std::make_shared<rt::vector::Sprite>();
    int picStatus = -1;
    SourcesManager::getInstance().getImage(target, "pic.png", false, false, false,
                                           [&](const SourceHandlerPtr&, int st) { picStatus = st; });
    EXPECT_EQ(waitStatus(picStatus), 0);

    // Once the server sends whole files, the same requests succeed.
    content.put("packs/Lobby_v001.pack", std::string(pack.begin(), pack.end()));
    content.put("sources/pic.png", std::string(picture.begin(), picture.end()));
    // Drops what the failed attempts left in memory but keeps the files on disk, so a damaged file
    // saved to the cache would still spoil the second round.
    restart();
    status = picStatus = -1;
    SourcesManager::getInstance().getPack("Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 1);
    SourcesManager::getInstance().getImage(target, "pic.png", false, false, false,
                                           [&](const SourceHandlerPtr&, int st) { picStatus = st; });
    EXPECT_EQ(waitStatus(picStatus), 1);
    // The same sprite served both attempts, so one child means that the failed picture added
    // nothing.
    EXPECT_EQ(target->numChildren(), 1);
}

// Packs unpack away from the loop: each that cannot be read fails its
// request with the reason in the log, is not recorded, and leaves nothing in the cache.
TEST_F(SourcesManagerTest, APackThatDoesNotUnpackFailsWithItsReason) {
    // Valid AMF whose top value is an array. A pack must hold an object that maps paths to bytes,
    // so decoding succeeds and the shape check has to reject it.
    rt::Value notAnObject = rt::Value::array();
    notAnObject.push(1);
    // The top value has the right shape here, but the entry holds text where bytes are needed, so
    // the error names the entry.
    rt::Value entryNotBytes = rt::Value::object({{"sources/a.xml", "text, not bytes"}});
    const struct {
        const char* what;
        rt::Bytes pack;
        const char* logged;
    } cases[] = {
        {"nothing", {}, "Pack [Lobby] error. Empty byteArray loaded!"},
        {"not LZMA", text("just some bytes, no header"), "Pack [Lobby] error. Can't read object!"},
        {"LZMA of no AMF", rt::lzma::compress(text("\x7f\x7f\x7f not AMF")), "Pack [Lobby] error. Can't read object!"},
        {"AMF that is no object", rt::lzma::compress(rt::amf3::write(notAnObject).bytes),
         "Pack [Lobby] error. Can't read object!"},
        {"an entry without bytes", rt::lzma::compress(rt::amf3::write(entryNotBytes).bytes),
         "Pack [Lobby] error. Entry sources/a.xml holds no bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        serve("packs/Lobby_v001.pack", c.pack);
        // Several cases expect the same message. Searching from the length the log had before the
        // request keeps an earlier case's line from passing for this one's.
        const size_t logged = Debug::getAllLog().size();
        int status = -1;
        SourcesManager::getInstance().getPack("Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
        EXPECT_EQ(waitStatus(status), 0);
        EXPECT_NE(Debug::getAllLog().find(c.logged, logged), std::string::npos) << Debug::getAllLog();
        EXPECT_FALSE(SourcesManager::getInstance().isPackLoaded("Lobby", 1));
        // The cache folder outlives restart(), so an entry leaked by one case would also show in
        // the cases after it.
        EXPECT_EQ(CacheManager::getInstance().readFileFromCache(rt::md5::hex("sources/a.xml")), nullptr);
    }
}

TEST_F(SourcesManagerTest, TwoRequestsForOnePackShareItsDownloadAndOutcome) {
    serve("packs/Lobby_v001.pack", content::writePack({{"sources/a.xml", text("<a/>")}}));
    std::vector<int> statuses;
    auto record = [&](const SourceHandlerPtr&, int st) { statuses.push_back(st); };
    SourcesManager::getInstance().getPack("Lobby", 1, record);
    // The loop has not run since the first request, so that download is still open and the second
    // request has to join it. Both callbacks must still come.
    SourcesManager::getInstance().getPack("Lobby", 1, record);
    pumpUntil(run, [&] { return statuses.size() == 2; });
    EXPECT_EQ(statuses, (std::vector<int>{1, 1}));
    EXPECT_EQ(hits("packs/Lobby_v001.pack"), 1);
}

TEST_F(SourcesManagerTest, TwoPicturesOfOnePathShareOneDownload) {
    // The picture is served once and asked for by two sprites before the loop runs, so the second
    // request finds the first one's download under way.
    serve("sources/Lobby/tile.png", png(10, 10));
    auto a = std::make_shared<rt::vector::Sprite>(), b = std::make_shared<rt::vector::Sprite>();
    std::vector<std::string> order;
    SourcesManager::getInstance().getImage(a, "Lobby/tile.png", false, false, true,
                                           [&](const SourceHandlerPtr&, int) { order.push_back("a"); });
    SourcesManager::getInstance().getImage(b, "Lobby/tile.png", false, false, true,
                                           [&](const SourceHandlerPtr&, int) { order.push_back("b"); });
    pumpUntil(run, [&] { return order.size() == 2; });
    // Callbacks of a shared download come in the order in which the requests were made.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(hits("sources/Lobby/tile.png"), 1);
    // A loaded picture is attached to its target as a child named "source".
    EXPECT_EQ(a->getChildByName("source")->width(), 10);
    // Now in memory: the callback comes inside the request.
    bool inside = false;
    // Nothing pumps the loop after this request, so the flag can only be set if the callback comes
    // before getImage returns.
    SourcesManager::getInstance().getImage(a, "Lobby/tile.png", false, false, true,
                                           [&](const SourceHandlerPtr&, int st) { inside = st == 1; });
    EXPECT_TRUE(inside);
}

// The list expects 10 bytes, the primary sends 12 and the alternate 11. The first mismatch moves
// the request to the alternate, and that answer is accepted although its length is wrong too. Two
// bad lengths therefore end in one callback with status 1, not in a loop between the servers.
TEST_F(SourcesManagerTest, LengthMismatchFetchesOnceFromTheAlternateAndDropsThePrimary) {
    Settings::setSetting("CHECK_SOURCES_LENGTH", true);
    SourcesManager::assetsList = rt::Value::object({{"src", rt::Value::object({{"sources/bigwin.zip", "10"}})}});
    serve("sources/bigwin.zip", rt::Bytes(12, 'p'));
    serve("sources/bigwin.zip", rt::Bytes(11, 'a'), true);
    std::vector<int> statuses;
    auto handler = SourcesManager::getInstance().getZip(
        "bigwin", [&](const SourceHandlerPtr&, int st) { statuses.push_back(st); });
    pumpUntil(run, [&] { return !statuses.empty(); });
    // Keeps the loop running after the first callback, so that a second fetch or a second callback
    // would be caught by the checks below.
    settleLoop();
    EXPECT_EQ(statuses, std::vector<int>{1});
    EXPECT_TRUE(handler->useAltURL);
    EXPECT_EQ(hits("sources/bigwin.zip", true), 1);
    // The bytes from the primary must not stay in storage under this id, or a later request would
    // be given the rejected file.
    EXPECT_FALSE(SourcesManager::getInstance().assetsStorage()->hasAsset(rt::md5::hex("sources/bigwin.zip")));
}

TEST_F(SourcesManagerTest, CheckSourceComparesNumbers) {
    // One length is given as text and one as a number, and both compare by value: "10" matches 10.
    // A path that is not in the list does not match, whatever its length.
    SourcesManager::assetsList = rt::Value::object({{"src", rt::Value::object({{"a", "10"}, {"b", 12}})}});
    EXPECT_TRUE(SourcesManager::checkSource("a", 10));
    EXPECT_TRUE(SourcesManager::checkSource("b", 12));
    EXPECT_FALSE(SourcesManager::checkSource("a", 11));
    EXPECT_FALSE(SourcesManager::checkSource("missing", 10));
}

TEST_F(SourcesManagerTest, ACachedPictureThatDoesNotDecodeIsFetchedAgain) {
    std::string id = rt::md5::hex("sources/broken.png");
    // Puts bytes that are no picture under the id that the request will look up, so the cache
    // answers first and decoding fails. The request then goes on to the server and does not report
    // the failure.
    CacheManager::getInstance().saveFileToCache(id, rt::Value::bytes(text("not a picture")));
    serve("sources/broken.png", png(6, 6));
    auto target = std::make_shared<rt::vector::Sprite>();
    int status = -1;
    SourcesManager::getInstance().getImage(target, "broken.png", false, false, true,
                                           [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 1);
    EXPECT_EQ(hits("sources/broken.png"), 1);
}

TEST_F(SourcesManagerTest, AStoredAssetWithoutContentIsFetchedAgainNotWaitedFor) {
    // The server answers with status 200, so the download itself succeeds and the failure comes
    // only when the bytes are decoded.
    serve("sources/odd.png", text("<html>not a picture</html>"));
    int first = -1;
    SourcesManager::getInstance().getImage(std::string("c"), "odd.png", false, false, false,
                                           [&](const SourceHandlerPtr&, int st) { first = st; });
    EXPECT_EQ(waitStatus(first), 0);
    // The same path now gives a real picture, and no restart comes between, so the manager still
    // has the state that the failed request left behind.
    serve("sources/odd.png", png(3, 3));
    int second = -1;
    SourcesManager::getInstance().getImage(std::string("c"), "odd.png", false, false, false,
                                           [&](const SourceHandlerPtr&, int st) { second = st; });
    // If the second request took the leftover asset for a download still under way, no callback
    // would come and the status would stay at -1.
    EXPECT_EQ(waitStatus(second), 1);
}

// A downloaded picture (an avatar, a photo) whose chunks claim more data than
// it holds: it fails without taking that room even for a moment, and the
// whole picture sent later shows.
TEST_F(SourcesManagerTest, APictureClaimingMoreDataThanItHoldsFailsWithoutTakingTheRoom) {
    serve("sources/avatars/7.png", testsupport::pngDeclaringHugeData());
    auto holder = std::make_shared<rt::vector::Sprite>();
    int first = -1;
    // Taken before the request, because a peak only grows; the difference is what this request
    // added to it.
    long long peakBefore = testsupport::peakVirtualKiB();
    SourcesManager::getInstance().getImage(holder, "avatars/7.png", true, false, false,
                                           [&](const SourceHandlerPtr&, int st) { first = st; });
    EXPECT_EQ(waitStatus(first), 0);
    // When there is no usable reading, the memory check is skipped and the other checks still
    // count.
    if (peakBefore > 0) {
        // The readings are in KiB, so the limit of 512 * 1024 stands for 512 MiB.
        EXPECT_LT(testsupport::peakVirtualKiB() - peakBefore, 512 * 1024) << "KiB more at the peak";
    }
    // The failed picture leaves the holder empty, so the single child counted at the end is the
    // good picture.
    EXPECT_EQ(holder->numChildren(), 0);
    serve("sources/avatars/7.png", png(3, 3));
    int second = -1;
    SourcesManager::getInstance().getImage(holder, "avatars/7.png", true, false, false,
                                           [&](const SourceHandlerPtr&, int st) { second = st; });
    EXPECT_EQ(waitStatus(second), 1);
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(SourcesManagerTest, DispatcherAnnouncesTheCodeAndItsBitmap) {
    serve("sources/bg.png", png(5, 4));
    rt::vector::BitmapDataPtr got;
    std::string code;
    // A text target has no sprite to attach to, so the picture travels in an event that carries
    // the code and the content. The listener is added before the request so that it cannot miss
    // the event.
    EventDispatcherFW::addEventListener(FwEventType::SOURCE_LOADED, [&](const FwEvent& e) {
        code = e.data["code"].toString();
        got = ImageSourceHandlerDispatcher::bitmapOf(e.data["content"]);
    });
    int status = -1;
    SourcesManager::getInstance().getImage(std::string("lobby_bg"), "bg.png", false, false, false,
                                           [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 1);
    EXPECT_EQ(code, "lobby_bg");
    // This has to stop the test, because the next line reads through the pointer.
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width(), 5);
}

TEST_F(SourcesManagerTest, PicturesAreFittedToTheirTarget) {
    using P = ImageSourceHandler::Placement;
    // Exact comparison works here because the scales used, 0.25 and 0.5, have exact binary values.
    auto eq = [](P a, P b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; };
    // The target is 200 by 100 and the picture 400 by 400. With the first flag alone the picture
    // fits inside: the scale is min(0.5, 0.25) = 0.25, giving 100 by 100 at x = (200 - 100) / 2 =
    // 50.
    EXPECT_TRUE(eq(ImageSourceHandler::place(200, 100, 400, 400, true, false, false), P{50, 0, 100, 100}));
    // With the second flag as well it covers the target: the scale is max(0.5, 0.25) = 0.5, giving
    // 200 by 200, and y = (100 - 200) / 2 = -50 lets it stand out equally above and below.
    EXPECT_TRUE(eq(ImageSourceHandler::place(200, 100, 400, 400, true, true, false), P{0, -50, 200, 200}));
    // Without the first flag the proportions are given up and the picture takes the target's exact
    // size.
    EXPECT_TRUE(eq(ImageSourceHandler::place(200, 100, 400, 400, false, true, false), P{0, 0, 200, 100}));
    // The third flag overrides the fitting: the picture keeps its own size and sits at the origin.
    EXPECT_TRUE(eq(ImageSourceHandler::place(200, 100, 400, 400, true, false, true), P{0, 0, 400, 400}));

    serve("sources/wide.png", png(400, 400));
    auto target = std::make_shared<rt::vector::Sprite>();
    auto stretcher = std::make_shared<rt::vector::Shape>();
    stretcher->graphics().beginFill(0);
    // This shape gives the target its size of 300 by 150. The picture scales by min(0.75, 0.375) =
    // 0.375 to 150 by 150 and is centred at x = (300 - 150) / 2 = 75.
    stretcher->graphics().drawRect(0, 0, 300, 150);
    stretcher->setName("stretcher");
    target->addChild(stretcher);
    int status = -1;
    SourcesManager::getInstance().getImage(target, "wide.png", true, false, false,
                                           [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 1);
    ASSERT_EQ(target->numChildren(), 1);  // the stretcher went
    auto picture = target->getChildByName("source");
    EXPECT_DOUBLE_EQ(picture->width(), 150);
    EXPECT_DOUBLE_EQ(picture->x(), 75);
}

TEST_F(SourcesManagerTest, ABrokenRecordIsLoggedAndRewrittenWhole) {
    // The broken record is saved before the manager is first asked for in this test, because the
    // record is read and parsed when the manager starts.
    CacheManager::getInstance().saveFileToCache("packsInfo.json", rt::Value::bytes(text("{not json")));
    SourcesManager::getInstance();
    EXPECT_NE(Debug::getAllLog().find("SourcesManager::init - cannot parse packsInfo.json"), std::string::npos);
    // Recording a pack writes the file anew, so the broken text is replaced and does not block
    // later records.
    SourcesManager::getInstance().setPackLoaded("Lobby", 1, rt::Value::array());
    auto bytes = CacheManager::getInstance().readFileFromCache("packsInfo.json");
    EXPECT_EQ(JsonUtil::decode(std::string(bytes->begin(), bytes->end()))["Lobby"]["version"].toNumber(), 1);
}

TEST_F(SourcesManagerTest, APackThatRunsOutOfSpaceFailsAndKeepsWhatItSaved) {
    rt::Bytes pack = content::writePack({{"sources/1.xml", text("<a/>")},
                                         {"sources/2.xml", text("<b/>")},
                                         {"sources/3.xml", text("<c/>")},
                                         {"sources/4.xml", text("<d/>")}});
    serve("packs/Lobby_v001.pack", pack);
    int saves = 0;
    // Reports plenty of room for the first two checks and none from the third on, so two of the
    // four entries are saved before the pack fails.
    DeviceCacheManager::freeSpace = [&](const std::string&) -> long long { return ++saves >= 3 ? 0 : 1LL << 30; };
    int status = -1;
    SourcesManager::getInstance().getPack("Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 0);
    // The pack stays unrecorded although part of it was saved, so a later request fetches it again
    // and does not count it as installed.
    EXPECT_FALSE(SourcesManager::getInstance().isPackLoaded("Lobby", 1));
    int cached = 0;
    for (const char* p : {"sources/1.xml", "sources/2.xml", "sources/3.xml", "sources/4.xml"})
        cached += CacheManager::getInstance().readFileFromCache(rt::md5::hex(p)) != nullptr;
    // The entries saved before the failure are kept and not rolled back.
    EXPECT_EQ(cached, 2);
}

TEST_F(SourcesManagerTest, AnEmptyPackIsRecordedAndReady) {
    // A pack without entries is still a well-formed pack and succeeds, unlike a body of no bytes,
    // which fails as an empty download.
    serve("packs/Empty_v001.pack", content::writePack({}));
    int status = -1;
    SourcesManager::getInstance().getPack("Empty", 1, [&](const SourceHandlerPtr&, int st) { status = st; });
    EXPECT_EQ(waitStatus(status), 1);
    EXPECT_TRUE(SourcesManager::getInstance().isPackLoaded("Empty", 1));
}

TEST_F(SourcesManagerTest, TheInstalledApplicationServesLocalRequests) {
    // The pack is put only into the install folder and not on the server, so a request that went
    // to the network could not succeed.
    fs::create_directories(install.path() + "/packs");
    rt::Storage::writeFileAtomic(install.path() + "/packs/Lobby_v001.pack",
                                 content::writePack({{"sources/a.xml", text("<a/>")}}));
    int status = -1;
    // The last argument asks for the installed copy. Its bytes pass through the same unpacking and
    // end in the same callback as a download.
    auto handler = SourcesManager::getInstance().getPack(
        "Lobby", 1, [&](const SourceHandlerPtr&, int st) { status = st; }, true);
    EXPECT_EQ(handler->url(), "app:/packs/Lobby_v001.pack");
    EXPECT_EQ(waitStatus(status), 1);
    EXPECT_EQ(hits("packs/Lobby_v001.pack"), 0);
    // A path that would leave the folder is not read.
    int escaped = -1;
    // The "../" steps would climb out of the install folder. The request ends with status 0, so
    // the caller still gets an answer.
    SourcesManager::getInstance().getXML(
        "../../etc/hosts", [&](const SourceHandlerPtr&, int st) { escaped = st; }, true);
    EXPECT_EQ(waitStatus(escaped), 0);
}

}  // namespace
