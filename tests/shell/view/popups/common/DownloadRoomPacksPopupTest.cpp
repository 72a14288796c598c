// The room-pack offer on the demo content's "Popup" look, its packs served
// by the content server: Later, Download with its progress, a failure told
// and offered again for the missing packs only, completion.

#include <gtest/gtest.h>

#include "ProductVariants.h"
#include "content/PackWriter.h"
#include "engine/managers/AssetsPacksManager.h"
#include "rt/vector/Stage.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "testserver/ContentServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/DownloadRoomPacksPopup.h"
#include "view/popups/system/Message.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// Runs the room-pack popup against a local content server that serves files from a temporary
// directory. A test fills packsToLoad() with names and addresses, opens the popup, taps its
// buttons and pumps frames and network until the popup hides or a message shows. The server's hit
// counts then tell which packs were really asked for.
class DownloadRoomPacksPopupTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        engine->start();
        ASSERT_TRUE(server.start());
        content = std::make_unique<testserver::ContentServer>(server, files.path());
        Settings::setSetting("VERSION_SRC", "7");
        popup = registered<DownloadRoomPacksPopup>();
    }
    void TearDown() override {
        // packsToLoad() is reached without a popup instance, so its entries are not tied to this
        // fixture's members; static state is reset while the server still runs.
        rt::StaticState::resetAll();
        server.stop();
        SystemDialogFixture::TearDown();
    }

    // Stores a minimal pack with empty data, then returns its address. Called later in a test, it
    // makes a pack available that failed before.
    std::string serve(const std::string& name) {
        rt::Bytes pack = content::writeRoomPack(rt::Value::object({{"data", rt::Value::object()}}));
        content->put(path(name), std::string(pack.begin(), pack.end()));
        return address(name);
    }
    static std::string path(const std::string& name) { return "rooms/" + name + ".pack"; }
    // Gives the address without storing a file, which is how a test names a pack the server does
    // not have.
    std::string address(const std::string& name) const { return content->rootUrl() + path(name); }
    void open() {
        PopupManager::showPopup(*popup);
        settle();
        ASSERT_TRUE(popup->isVisible());
    }
    // Looks among the look's own children first and then inside "buttons", so callers need not
    // know where a button is nested. Without a look, or without the part, the result is null.
    rt::vector::DisplayObjectPtr part(const char* name) const {
        auto* look = dynamic_cast<rt::vector::Container*>(popup->MC.list.get());
        if (!look) return nullptr;
        if (auto direct = look->getChildByName(name)) return direct;
        auto buttons = std::dynamic_pointer_cast<rt::vector::Container>(look->getChildByName("buttons"));
        return buttons ? buttons->getChildByName(name) : nullptr;
    }
    rt::vector::DisplayObjectPtr bar() const {
        auto loading = std::dynamic_pointer_cast<rt::vector::Container>(part("loadingProgress"));
        return loading ? loading->getChildByName("progressBar") : nullptr;
    }
    // Presses the centre of the object's bounds in the stage list's coordinates. A failed ASSERT
    // ends only this helper; the calling test goes on.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // An empty string means that no message is open, so the same call serves as a check and as a
    // wait condition.
    std::string messageShown() {
        auto box = Message::getInstance();
        return box->isVisible() ? textOf(box->part(Message::SIMPLE, "txtBasic")) : "";
    }
    // Runs a frame on each poll, so the popup's animations move on while the network is awaited.
    bool waitFor(const std::function<bool()>& done) {
        return pumpUntil(run, [&] {
            frames(1);
            return done();
        });
    }

    TempDir files;
    testserver::TestServer server;
    std::unique_ptr<testserver::ContentServer> content;
    std::shared_ptr<DownloadRoomPacksPopup> popup;
};

TEST_F(DownloadRoomPacksPopupTest, TheOfferOnScreen) {
    open();
    EXPECT_TRUE(seen(part("btnDownload")));
    EXPECT_FALSE(seen(part("loadingProgress")));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "download_room_packs_popup"));
}

TEST_F(DownloadRoomPacksPopupTest, LaterHidesWithoutADownload) {
    DownloadRoomPacksPopup::packsToLoad() = {{"Room1", serve("Room1")}};
    open();
    tap(part("btnLater"));
    settle();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(content->hits(path("Room1")), 0);
}

TEST_F(DownloadRoomPacksPopupTest, DownloadShowsItsProgressAndCompletionHides) {
    DownloadRoomPacksPopup::packsToLoad() = {{"Room1", serve("Room1")}};
    open();
    tap(part("btnDownload"));
    EXPECT_TRUE(seen(part("loadingProgress")));
    EXPECT_FALSE(seen(part("buttons")));
    // Held here: a hidden popup lets go of its look.
    rt::vector::DisplayObjectPtr progress = bar();
    ASSERT_TRUE(progress);
    // The bar's horizontal scale is the progress as a fraction: 0 at the start, 1 at the end.
    EXPECT_EQ(progress->scaleX(), 0);
    ASSERT_TRUE(waitFor([&] { return !popup->isVisible(); }));
    EXPECT_TRUE(AssetsPacksManager::hasPackIsLoaded("Room1"));
    EXPECT_EQ(progress->scaleX(), 1) << "the last progress step reached the end";
    EXPECT_EQ(messageShown(), "");
}

TEST_F(DownloadRoomPacksPopupTest, AFailureIsToldAndDownloadAgainAsksOnlyForTheMissingPacks) {
    DownloadRoomPacksPopup::packsToLoad() = {{"Room1", serve("Room1")}};
    open();
    tap(part("btnDownload"));
    ASSERT_TRUE(waitFor([&] { return !popup->isVisible(); }));

    // Room1 stays in the map although it has loaded, so the next download has one pack to skip and
    // one to fetch.
    DownloadRoomPacksPopup::packsToLoad()["Gone"] = address("Gone");
    open();
    tap(part("btnDownload"));
    // A failure keeps the popup open, so the wait is for the message and not for the hiding.
    ASSERT_TRUE(waitFor([&] { return !messageShown().empty(); }));
    EXPECT_EQ(messageShown(), "Some game data did not load.");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(seen(part("buttons")));
    EXPECT_FALSE(seen(part("loadingProgress")));
    Message::getInstance()->hide();
    settle();

    // The map already holds this address, so storing the file is enough and the returned string is
    // not needed.
    serve("Gone");
    tap(part("btnDownload"));
    ASSERT_TRUE(waitFor([&] { return !popup->isVisible(); }));
    // Room1 is fetched once over all three downloads. Gone counts three hits: two from the failed
    // round and one from the round that succeeds.
    EXPECT_EQ(content->hits(path("Room1")), 1);
    // The failure tried the alternate, the same address, once more.
    EXPECT_EQ(content->hits(path("Gone")), 3);
    EXPECT_TRUE(AssetsPacksManager::hasPackIsLoaded("Gone"));
}

TEST_F(DownloadRoomPacksPopupTest, NothingToFetchHidesAtOnce) {
    // No pack was put into packsToLoad() here, so Download has nothing to wait for and the popup
    // hides without a pump for the network.
    open();
    tap(part("btnDownload"));
    settle();
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
