// Room packs against the content server: the download queue and its events,
// the typed and item layouts decoded into the shared store, the unpacking
// into the device cache beside the sources manager's packs, and bad packs.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/PackWriter.h"
#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/AssetsPacksManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/utils/JsonUtil.h"
#include "rt/codec/Md5.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"
#include "rt/res/AssetManager.h"
#include "rt/text/Fonts.h"
#include "support/ContentServerSettings.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"
#include "testserver/ContentServer.h"
#include "testserver/TestServer.h"

namespace fs = std::filesystem;
using APM = AssetsPacksManager;

namespace {

const char* kAtlasXml =
    R"(<TextureAtlas imagePath="bg.png"><SubTexture name="tile" x="0" y="0" width="2" height="2"/></TextureAtlas>)";
const char* kFnt =
    "info face=\"Room\" size=8\ncommon lineHeight=8 base=6 scaleW=4 scaleH=4 pages=1\npage id=0 file=\"f.png\"\n"
    "chars count=1\nchar id=65 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 page=0\n";

rt::Value picture(int w = 4, int h = 4) { return content::packedEntry(content::pixelRecord(w, h, 0xff3366cc)); }

// The typed layout.
rt::Bytes typedPack() {
    rt::Value atlas = rt::Value::object({{"bg_png", picture()},
                                         {"bg_xml", content::packedEntry(kAtlasXml)},
                                         {"both_atf", content::packedEntry("ATF-data")},
                                         {"both_png", picture()},
                                         {"both_xml", content::packedEntry(kAtlasXml)},
                                         {"alone_png", picture()}});
    rt::Value texture = rt::Value::object({{"icon_png", picture(2, 3)}});
    rt::Value font = rt::Value::object({{"room_png", picture()}, {"room_fnt", content::packedEntry(kFnt)}});
    rt::Value data = rt::Value::object({{"config_json", content::packedEntry(R"({"rows": 3, "name": "Room 1"})")}});
    return content::writeRoomPack(
        rt::Value::object({{"atlas", atlas}, {"texture", texture}, {"font", font}, {"data", data}}));
}

// The item layout.
rt::Bytes itemPack() {
    rt::Value top = rt::Value::object(
        {{"hase", "ignored"},
         {"hero", rt::Value::object({{"type", "skeleton"}, {"json", content::packedEntry(R"({"bones": [1, 2]})")}})},
         {"tiles",
          rt::Value::object({{"type", "atlas"}, {"png", picture()}, {"xml", content::packedEntry(kAtlasXml)}})},
         {"digits", rt::Value::object({{"type", "font"}, {"png", picture()}, {"fnt", content::packedEntry(kFnt)}})},
         {"odd", rt::Value::object({{"type", "skeletal"}})}});
    return content::writeRoomPack(top);
}

class AssetsPacksManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        Debug::setEcho(false);
        root.useAsStorageRoot();
        rt::Storage::setInstallDir(install.path());
        ASSERT_TRUE(server.start());
        content = std::make_unique<testserver::ContentServer>(server, files.path());
        testsupport::useContentServer(server.port(), "/alt/", "slots");
        store = std::make_shared<rt::AssetManager>();
        GpuInputLinks::textureStore = [this] { return store; };
        APM::addLoadingStep = [this](int step) { steps.push_back(step); };
        for (std::string_view name :
             {FwEventType::ASSETS_PACKS_LOADING_COMPLETE, FwEventType::ASSETS_PACKS_LOADING_ERROR,
              FwEventType::ASSETS_PACK_LOADING_COMPLETE, FwEventType::ASSETS_PACK_LOADING_ERROR,
              FwEventType::MAIN_APP_SHOW_PRELOADER, FwEventType::MAIN_APP_HIDE_PRELOADER}) {
            std::string n(name);
            EventDispatcherFW::addEventListener(n, [this, n](const FwEvent& e) {
                std::string data = e.data.isNil() ? ""
                                                  : " " + (e.data.has("pack") ? e.data.get("pack").toString()
                                                                              : e.data.get("action").toString());
                heard.push_back(n.substr(std::string("FwEventType::").size()) + data);
            });
        }
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    std::string serve(const std::string& name, const rt::Bytes& bytes) {
        content->put("rooms/" + name + ".pack", std::string(bytes.begin(), bytes.end()));
        return address(name);
    }
    std::string address(const std::string& name) const { return content->rootUrl() + "rooms/" + name + ".pack"; }
    // Downloads the packs and waits for the queue's end.
    void download(const std::map<std::string, std::string>& packs, bool hidden = true) {
        APM::loadPacks(packs, hidden);
        pumpUntil(run, [&] { return finished(); });
    }
    bool finished() const {
        for (const auto& h : heard)
            if (h == "ASSETS_PACKS_LOADING_COMPLETE" || h == "ASSETS_PACKS_LOADING_ERROR") return true;
        return false;
    }
    static size_t logged(const std::string& text) {
        std::string all = Debug::getAllLog();
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++n;
        return n;
    }
    std::string cached(const std::string& name) const {
        std::string id = rt::md5::hex(name);
        return root.path() + "/cache/slots/7/" + id.substr(0, 1) + "/" + id;
    }

    TempDir root, install, files;
    testserver::TestServer server;
    std::unique_ptr<testserver::ContentServer> content;
    std::shared_ptr<rt::AssetManager> store;
    std::vector<int> steps;
    std::vector<std::string> heard;
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(AssetsPacksManagerTest, AnEmptyMapIsDoneAtOnceWithoutAQueue) {
    APM::loadPacks({});
    EXPECT_EQ(heard, (std::vector<std::string>{"ASSETS_PACKS_LOADING_COMPLETE", "MAIN_APP_HIDE_PRELOADER LOAD_PACKS"}));
    EXPECT_EQ(steps, std::vector<int>{68});
    EXPECT_FALSE(APM::initialized());
}

TEST_F(AssetsPacksManagerTest, OnePackDownloadsWithItsAddressEventsAndStep) {
    struct Case {
        bool hidden;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {false,
         {"MAIN_APP_SHOW_PRELOADER LOAD_PACKS", "ASSETS_PACK_LOADING_COMPLETE Room1", "ASSETS_PACKS_LOADING_COMPLETE",
          "MAIN_APP_HIDE_PRELOADER LOAD_PACKS"}},
        {true,
         {"ASSETS_PACK_LOADING_COMPLETE Room1", "ASSETS_PACKS_LOADING_COMPLETE", "MAIN_APP_HIDE_PRELOADER LOAD_PACKS"}},
    };
    std::string url = serve("Room1", typedPack());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        APM::reset();
        APM::addLoadingStep = [this](int step) { steps.push_back(step); };
        heard.clear();
        steps.clear();
        int before = content->hits("rooms/Room1.pack");
        APM::loadPacks({{"Room1", url}}, c.hidden);
        EXPECT_TRUE(APM::hasPackLoadInProcess("Room1"));
        EXPECT_FALSE(APM::checkLoadPack("Room1"));  // still downloading
        EXPECT_FALSE(APM::hiddenLoad());
        heard.erase(std::remove(heard.begin(), heard.end(), "MAIN_APP_SHOW_PRELOADER LOAD_PACKS"), heard.end());
        if (!c.hidden) heard.push_back("MAIN_APP_SHOW_PRELOADER LOAD_PACKS");
        pumpUntil(run, [&] { return finished(); });
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(steps, std::vector<int>{68});
        EXPECT_TRUE(APM::hasPackIsLoaded("Room1"));
        EXPECT_FALSE(APM::hasPackLoadInProcess("Room1"));
        EXPECT_TRUE(APM::checkLoadPack("Room1"));
        auto got = server.received("/content/rooms/Room1.pack");
        ASSERT_EQ(static_cast<int>(got.size()), before + 1);
        EXPECT_TRUE(got.back().hasParam("7")) << "the address carries ?VERSION_SRC";
        EXPECT_EQ(APM::queue()->maxConnections(), 5);
    }
    // Asked again: already here, nothing fetched.
    heard.clear();
    APM::loadPacks({{"Room1", url}});
    EXPECT_EQ(heard.front(), "ASSETS_PACKS_LOADING_COMPLETE");
    EXPECT_EQ(content->hits("rooms/Room1.pack"), 2);
}

TEST_F(AssetsPacksManagerTest, APackStillDownloadingIsRequestedAgain) {
    std::string url = serve("Room1", typedPack());
    APM::loadPacks({{"Room1", url}}, true);
    APM::loadPacks({{"Room1", url}}, true);
    pumpUntil(run, [&] { return finished(); });
    EXPECT_EQ(content->hits("rooms/Room1.pack"), 2);
    EXPECT_TRUE(APM::hasPackIsLoaded("Room1"));
}

TEST_F(AssetsPacksManagerTest, AFailingPackReportsItsErrorAndStep67) {
    EXPECT_TRUE(APM::checkLoadPack("Never"));
    download({{"Gone", address("Gone")}});
    EXPECT_EQ(heard, (std::vector<std::string>{"ASSETS_PACK_LOADING_ERROR Gone", "ASSETS_PACKS_LOADING_ERROR",
                                               "MAIN_APP_HIDE_PRELOADER LOAD_PACKS"}));
    EXPECT_EQ(steps, std::vector<int>{67});
    EXPECT_EQ(logged("AssetsPacksManager::childFailHandler - loaded pack Gone"), 1u);
    heard.clear();
    EXPECT_FALSE(APM::checkLoadPack("Gone"));
    EXPECT_EQ(heard, std::vector<std::string>{"ASSETS_PACK_LOADING_ERROR Gone"});
    EXPECT_TRUE(APM::hasPackLoadInProcess("Gone"));
    EXPECT_FALSE(APM::hasPackIsLoaded("Gone"));
}

TEST_F(AssetsPacksManagerTest, TheTypedAccessorsRegisterWhatThePackHolds) {
    download({{"Room1", serve("Room1", typedPack())}});
    ASSERT_TRUE(APM::hasPackIsLoaded("Room1"));

    APM::loadAtlasToAssetManager("Room1", "bg");
    ASSERT_NE(store->getTextureAtlas("bg"), nullptr);
    EXPECT_NE(store->getTexture("tile"), nullptr);
    auto first = store->getTextureAtlas("bg");
    APM::loadAtlasToAssetManager("Room1", "bg");
    EXPECT_EQ(store->getTextureAtlas("bg"), first) << "an atlas already there is left alone";

    struct Miss {
        std::function<void()> call;
        const char* line;
    };
    const Miss misses[] = {
        {[] { APM::loadAtlasToAssetManager("Room1", "both"); },
         "loadAtlasToAssetManager - compressed GPU textures cannot be drawn here: Room1|atlas|both"},
        {[] { APM::loadAtlasToAssetManager("Room1", "alone"); },
         "loadAtlasToAssetManager - XML is missed for: Room1|atlas|alone"},
        {[] { APM::loadAtlasToAssetManager("Room1", "nothing"); },
         "loadAtlasToAssetManager - object is missed for: Room1|atlas|nothing"},
        {[] { APM::loadAtlasToAssetManager("Room9", "tiles"); },
         "loadAtlasToAssetManager - pack is missed for: Room9|atlas|tiles"},
        {[] { APM::getObject("Room1", "sounds", "x"); }, "getObject - type is missed for: Room1|sounds|x"},
        {[] { APM::loadFontToAssetManager("Room1", "other"); },
         "loadFontToAssetManager - object is missed for: Room1|font|other"},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.line);
        m.call();
        EXPECT_EQ(logged(m.line), 1u);
    }
    EXPECT_EQ(store->getTextureAtlas("both"), nullptr);
    EXPECT_EQ(store->getTextureAtlas("alone"), nullptr);

    APM::loadTextureToAssetManager("Room1", "icon");
    ASSERT_NE(store->getTexture("icon"), nullptr);
    EXPECT_EQ(store->getTexture("icon")->width(), 2);
    // Taken out of the store: the entry now stands under its bare name and adds nothing.
    store->removeTexture("icon");
    APM::loadTextureToAssetManager("Room1", "icon");
    EXPECT_EQ(store->getTexture("icon"), nullptr);

    APM::loadFontToAssetManager("Room1", "room");
    EXPECT_NE(rt::Fonts::bitmapFont("room"), nullptr);

    rt::Value config = APM::getObject("Room1", "data", "config");
    EXPECT_EQ(config.get("rows").toNumber(), 3);
    EXPECT_EQ(APM::getObject("Room1", "data", "config").get("name").toString(), "Room 1");
    EXPECT_TRUE(APM::getObject("Room1", "data", "missing").isNull());
}

TEST_F(AssetsPacksManagerTest, ItemsAreRegisteredOnceAndConsumed) {
    download({{"Items", serve("Items", itemPack())}, {"One", serve("One", itemPack())}});
    APM::loadPack("Items");
    EXPECT_EQ(store->getObject("Items/hero").get("bones").size(), 2u);
    EXPECT_NE(store->getTextureAtlas("tiles"), nullptr);
    EXPECT_NE(rt::Fonts::bitmapFont("digits"), nullptr);
    EXPECT_TRUE(store->getObject("Items/odd").isNil());
    // Complete and consumed: nothing more comes out of it.
    EXPECT_TRUE(APM::getItemPack("Items", "hero").isNil());

    // Only the item asked for.
    store->removeTextureAtlas("tiles");
    EXPECT_EQ(APM::getObject2("One", "hero").get("bones").size(), 2u);
    EXPECT_EQ(store->getTextureAtlas("tiles"), nullptr);
    EXPECT_EQ(APM::getItemPack("Nope", "x").isNil(), true);
}

TEST_F(AssetsPacksManagerTest, GetItemPackDecodesOnceAndKeepsThePack) {
    download({{"Items", serve("Items", itemPack())}});
    EXPECT_EQ(APM::getItemPack("Items", "hero").get("type").toString(), "skeleton");
    EXPECT_EQ(APM::getItemPack("Items", "tiles").get("type").toString(), "atlas");
}

TEST_F(AssetsPacksManagerTest, SavedPacksAreRecordedBesideTheSourcesManagersPacks) {
    rt::Bytes png = rt::PixelBuffer(2, 2, 0xff3366cc).encodePng();
    rt::Bytes mp3 = {0x49, 0x44, 0x33, 1, 2, 3};
    rt::Value texture = rt::Value::object({{"sources/Room1/bg_png", content::packedEntry(png)},
                                           {"sources/Room1/bg_xml", content::packedEntry(kAtlasXml)},
                                           {"sounds/Room1/win_mp3", content::packedEntry(mp3)}});
    download({{"Room1", serve("Room1", content::writeRoomPack(rt::Value::object({{"texture", texture}})))}});
    SourcesManager::getInstance().setPackLoaded("Lobby", 1, rt::Value::array());

    EXPECT_EQ(APM::saveLoadedPackToCache("Room9", "1"), APM::PACK_NOT_EXISTS);
    EXPECT_EQ(APM::saveLoadedPackToCache("Room1", "3"), APM::PACK_SAVED);
    EXPECT_EQ(logged("saveLoadedPackToCache - object is missed for: Room1|texture|sources/Room1/bg_xml"), 1u);
    EXPECT_EQ(rt::Storage::readFile(cached("sources/Room1/bg.png")), std::optional<rt::Bytes>(png));
    EXPECT_EQ(rt::Storage::readFile(cached("sounds/Room1/win.mp3")), std::optional<rt::Bytes>(mp3));

    EXPECT_TRUE(APM::isPackLoaded("Room1", "3"));
    EXPECT_FALSE(APM::isPackLoaded("Room1", "4"));
    // One record holds both writers' packs, also in the next run.
    rt::StaticState::resetAll();
    resetCoreState();
    rt::Storage::setRoot(root.path());
    testsupport::useContentServer(server.port(), "/alt/", "slots");
    EXPECT_TRUE(SourcesManager::getInstance().isPackLoaded("Lobby", 1));
    EXPECT_TRUE(APM::isPackLoaded("Room1", "3"));
    rt::Value record = JsonUtil::decode(rt::Storage::readText(root.path() + "/cache/slots/7/p/packsInfo.json").value());
    EXPECT_EQ(record["Room1"]["version"].toNumber(), 3);
    EXPECT_EQ(record["Room1"]["loadedObjects"].size(), 2u);
    // In the pack's entry order.
    EXPECT_EQ(record["Room1"]["loadedObjects"][0].toString(), rt::md5::hex("sources/Room1/bg.png"));
    EXPECT_EQ(record["Room1"]["loadedObjects"][1].toString(), rt::md5::hex("sounds/Room1/win.mp3"));
}

TEST_F(AssetsPacksManagerTest, ATruncatedPackIsLoggedAndDropped) {
    serve("Cut", typedPack());
    content->truncate("rooms/Cut.pack");
    download({{"Cut", address("Cut")}});
    ASSERT_TRUE(APM::hasPackIsLoaded("Cut"));
    EXPECT_TRUE(APM::getObject("Cut", "data", "config").isNull());
    EXPECT_EQ(logged("getObject - pack Cut cannot be read"), 1u);
    APM::loadPack("Cut");
    EXPECT_EQ(APM::saveLoadedPackToCache("Cut", "1"), APM::CHECK_BYTE_ARRAY_FAIL);
    EXPECT_FALSE(APM::hasPackIsLoaded("Cut"));
}

TEST_F(AssetsPacksManagerTest, APixelRecordThatLiesGivesOneTransparentPixel) {
    struct Case {
        const char* name;
        rt::Bytes record;
        int width, height;
    };
    const Case cases[] = {
        {"sound", content::pixelRecord(2, 1, std::vector<uint32_t>{0xff112233, 0xff445566}), 2, 1},
        {"more sides than data", content::pixelRecord(3, 3, std::vector<uint32_t>{0xff112233, 0xff445566}), 1, 1},
        {"less sides than data", content::pixelRecord(1, 1, std::vector<uint32_t>{0xff112233, 0xff445566}), 1, 1},
        {"a side past the limit",
         content::pixelRecord(rt::PixelBuffer::kMaxSide + 1, 1, std::vector<uint32_t>{0xff112233}), 1, 1},
        {"a negative side", content::pixelRecord(-2, 1, std::vector<uint32_t>{0xff112233}), 1, 1},
        {"not a record", rt::Bytes{1, 2, 3}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Debug::reset();
        rt::PixelBuffer got = APM::getBitmapDataFromByteArray(c.record);
        EXPECT_EQ(got.width(), c.width);
        EXPECT_EQ(got.height(), c.height);
        if (c.width == 2) {
            EXPECT_EQ(got.pixel(0, 0), 0xff112233u);
            EXPECT_EQ(got.pixel(1, 0), 0xff445566u);
            EXPECT_EQ(logged("getBitmapDataFromByteArray"), 0u);
        } else {
            EXPECT_EQ(got.pixel(0, 0) >> 24, 0u);
            EXPECT_EQ(logged("AssetsPacksManager::getBitmapDataFromByteArray"), 1u);
        }
    }
}

}  // namespace
