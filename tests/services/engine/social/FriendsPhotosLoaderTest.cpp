// The friends' photos: downloads through a paused queue of three, pictures
// held for the run, one drawn per tick into its row, fitted into the box.

#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/social/FriendsPhotosLoader.h"
#include "rt/core/StaticState.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"
#include "testserver/ContentServer.h"
#include "testserver/TestServer.h"

namespace {

// The loader is a singleton, so SetUp and TearDown both reset the static state; otherwise queued
// ids, held pictures and the paused flag would leak from one test into the next. The draw loop
// runs on the virtual clock, while downloads go through a real test server, so tests pump for a
// download and advance the clock for a drawing.
class FriendsPhotosLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        Debug::setEcho(false);
        root.useAsStorageRoot();
        ASSERT_TRUE(server.start());
        content = std::make_unique<testserver::ContentServer>(server, files.path());
    }
    // Runs while the members below are still alive, so the loader's state is dropped before the
    // runtime and the server are destroyed.
    void TearDown() override { rt::StaticState::resetAll(); }

    static FriendsPhotosLoader& loader() { return FriendsPhotosLoader::getInstance(); }
    // A friend's picture on the content server.
    std::string photo(const std::string& uid, int w, int h) {
        // A real PNG of the asked size, so the test goes through the loader's own decoding and the
        // fitted sizes follow from w and h.
        rt::Bytes png = rt::PixelBuffer(w, h, 0xff3366cc).encodePng();
        content->put(file(uid), std::string(png.begin(), png.end()));
        return url(uid);
    }
    // "a|fb" is served as photos/a_fb.png.
    static std::string file(std::string uid) {
        // The uid is taken by value and changed in place. Putting a picture, building its address
        // and counting its hits all use this one name, so they agree on the file.
        for (char& c : uid)
            if (c == '|') c = '_';
        return "photos/" + uid + ".png";
    }
    std::string url(const std::string& uid) const { return content->rootUrl() + file(uid); }
    int hits(const std::string& uid) const { return content->hits(file(uid)); }
    // A list container with one row per uid, each with its empty holder.
    std::shared_ptr<rt::vector::Sprite> list(std::initializer_list<std::string> uids) {
        // Gives every uid a record in the loader with a 54 by 54 box, at y 0, 60, 120 and so on,
        // and then makes the new rows the loader's container. A later call replaces the container
        // but not the records.
        auto rows = std::make_shared<rt::vector::Sprite>();
        double y = 0;
        for (const auto& uid : uids) {
            auto row = std::make_shared<rt::vector::Sprite>();
            row->setName(uid);
            auto holder = std::make_shared<rt::vector::Sprite>();
            holder->setName("photoHolder");
            row->addChild(holder);
            rows->addChild(row);
            loader().addUserToQueue(uid, 0, y, 54, 54, 0, y);
            y += 60;
        }
        loader().container = rows;
        return rows;
    }
    // Finds the row by its uid and the holder by its name, then keeps only the holder's Shape
    // children, which are the drawn pictures. The uid must be one of the rows: neither lookup is
    // checked before it is used.
    static std::vector<std::shared_ptr<rt::vector::Shape>> bodies(const rt::vector::Sprite& rows,
                                                                  const std::string& uid) {
        std::vector<std::shared_ptr<rt::vector::Shape>> out;
        auto row = std::dynamic_pointer_cast<rt::vector::Container>(rows.getChildByName(uid));
        auto holder = std::dynamic_pointer_cast<rt::vector::Container>(row->getChildByName("photoHolder"));
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto s = std::dynamic_pointer_cast<rt::vector::Shape>(holder->getChildAt(i))) out.push_back(s);
        return out;
    }
    // Waits until the picture of uid is held.
    bool held(const std::string& uid) {
        // Looks up with find because a uid may have no record, and a record exists before its
        // picture does; both must be there for the wait to end.
        return pumpUntil(run, [&] {
            auto it = loader().usersPhotos.find(uid);
            return it != loader().usersPhotos.end() && it->second->photo();
        });
    }
    void tick() { run.advance(FriendsPhotosLoader::DRAW_INTERVAL_MS); }
    void settle() {
        // The condition is never true, so the pump runs its full span. Tests use it to give an
        // unwanted download time to show up before they assert that there was none.
        pumpUntil(
            run, [] { return false; }, 40);
    }

    // Members are destroyed in reverse order: the runtime first, then the content server, then the
    // server it was built on, and last the directories.
    TempDir root, files;
    testserver::TestServer server;
    std::unique_ptr<testserver::ContentServer> content;
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(FriendsPhotosLoaderTest, PicturesAreFittedIntoTheirBox) {
    struct Case {
        const char* uid;
        int w, h;
        double bodyW, bodyH, x, y;
    };
    // The longer side is scaled to 54 and the shorter one is centred. For 100 by 50 the scale is
    // 0.54, which gives 54 by 27 and a y of (54 - 27) / 2 = 13.5; the square one scales by 0.675
    // and needs no offset.
    const Case cases[] = {
        {"wide|fb", 100, 50, 54, 27, 0, 13.5},
        {"tall|fb", 50, 100, 27, 54, 13.5, 0},
        {"square|fb", 80, 80, 54, 54, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        auto rows = list({c.uid});
        // Downloads wait while the loader is paused, so without this call the picture would never
        // be held.
        loader().resume();
        loader().loadPhoto(photo(c.uid, c.w, c.h), c.uid);
        ASSERT_TRUE(held(c.uid));
        const FriendPhotoVO& record = *loader().usersPhotos.at(c.uid);
        // The row was registered at 0 and 0, so 20 and 4.5 come from the loader's own placing, not
        // from the test.
        EXPECT_EQ(record.x(), 20);
        EXPECT_EQ(record.y(), 4.5);
        tick();
        auto drawn = bodies(*rows, c.uid);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->name(), "photoBody");
        EXPECT_NEAR(drawn[0]->width(), c.bodyW, 1e-9);
        EXPECT_NEAR(drawn[0]->height(), c.bodyH, 1e-9);
        EXPECT_NEAR(drawn[0]->x(), c.x, 1e-9);
        EXPECT_NEAR(drawn[0]->y(), c.y, 1e-9);
        EXPECT_TRUE(loader().usersPhotosQueueArray.empty());
    }
}

TEST_F(FriendsPhotosLoaderTest, AHeldPictureIsDrawnAgainWithoutADownload) {
    auto first = list({"a|fb"});
    loader().resume();
    loader().loadPhoto(photo("a|fb", 20, 20), "a|fb");
    ASSERT_TRUE(held("a|fb"));
    tick();
    // The list opened again: a new container, the same record.
    auto again = list({"a|fb"});
    // Passes only the address and puts no new file. Because the record already holds its picture,
    // the id joins the draw queue at once, which the next check sees without any waiting.
    loader().loadPhoto(url("a|fb"), "a|fb");
    EXPECT_EQ(loader().usersPhotosQueueArray.size(), 1u);
    tick();
    // A second download would need time to reach the server, so the hit count means something only
    // after this wait.
    settle();
    EXPECT_EQ(bodies(*again, "a|fb").size(), 1u);
    EXPECT_EQ(hits("a|fb"), 1);
}

TEST_F(FriendsPhotosLoaderTest, APausedDownloadStartsOnResume) {
    auto rows = list({"a|fb"});
    loader().loadPhoto(photo("a|fb", 20, 20), "a|fb");
    settle();
    EXPECT_EQ(hits("a|fb"), 0);
    loader().resume();
    ASSERT_TRUE(held("a|fb"));
    EXPECT_EQ(hits("a|fb"), 1);
    // Paused again, nothing is drawn until the next resume.
    loader().pause();
    // The picture is held by now, so only the pause keeps the row empty while the clock moves on.
    run.advance(500);
    EXPECT_TRUE(bodies(*rows, "a|fb").empty());
    loader().resume();
    // There is no tick in between: resume itself draws the first waiting picture.
    EXPECT_EQ(bodies(*rows, "a|fb").size(), 1u);
}

TEST_F(FriendsPhotosLoaderTest, TwoResumesLeaveOneLoop) {
    auto rows = list({"a|fb", "b|fb", "c|fb", "d|fb"});
    for (const char* uid : {"a|fb", "b|fb", "c|fb", "d|fb"}) {
        // Pictures are planted in the records and the ids queued by hand, so the counts below
        // depend on the draw loop alone and not on download order.
        auto& record = loader().usersPhotos.at(uid);
        record->setPhoto(std::make_shared<rt::vector::BitmapData>(10, 10));
        loader().usersPhotosQueueArray.push_back(uid);
    }
    // Each resume draws one at once.
    loader().resume();
    loader().resume();
    // Four waiting ids less one for each resume leave two. If both resumes had started a loop, the
    // next tick would take two and leave none instead of one.
    EXPECT_EQ(loader().usersPhotosQueueArray.size(), 2u);
    // One loop: one picture per tick.
    tick();
    EXPECT_EQ(loader().usersPhotosQueueArray.size(), 1u);
    tick();
    EXPECT_TRUE(loader().usersPhotosQueueArray.empty());
    // An empty queue doesn't stop the loop; it keeps running for pictures that arrive later.
    EXPECT_TRUE(loader().drawing());
}

TEST_F(FriendsPhotosLoaderTest, ATickWithoutAContainerDropsTheWaitingId) {
    list({"a|fb"});
    loader().usersPhotos.at("a|fb")->setPhoto(std::make_shared<rt::vector::BitmapData>(10, 10));
    // Takes away the container that list() has just set but keeps the record and its picture, so
    // only the place to draw is absent.
    loader().container = nullptr;
    loader().usersPhotosQueueArray.push_back("a|fb");
    loader().resume();
    EXPECT_TRUE(loader().usersPhotosQueueArray.empty());
}

TEST_F(FriendsPhotosLoaderTest, FailedAndUnreadablePicturesLeaveTheRowEmpty) {
    auto rows = list({"gone|fb", "bad|fb", "stranger|fb"});
    content->put(file("bad|fb"), "not a picture");
    // list() made this record, and it is removed before the load, so a good picture arrives for a
    // uid the loader no longer knows.
    loader().usersPhotos.erase("stranger|fb");
    loader().resume();
    loader().loadPhoto(url("gone|fb"), "gone|fb");
    loader().loadPhoto(url("bad|fb"), "bad|fb");
    loader().loadPhoto(photo("stranger|fb", 10, 10), "stranger|fb");
    // None of the three ends in a held picture, so the test waits for the requests to reach the
    // server and then lets the replies be handled.
    ASSERT_TRUE(
        pumpUntil(run, [&] { return hits("gone|fb") >= 1 && hits("bad|fb") >= 1 && hits("stranger|fb") >= 1; }));
    settle();
    tick();
    tick();
    EXPECT_EQ(loader().usersPhotos.at("gone|fb")->photo(), nullptr);
    EXPECT_EQ(loader().usersPhotos.at("bad|fb")->photo(), nullptr);
    // The late picture must not bring the erased record back.
    EXPECT_EQ(loader().usersPhotos.count("stranger|fb"), 0u);
    EXPECT_TRUE(loader().usersPhotosQueueArray.empty());
    EXPECT_NE(Debug::getAllLog().find("FriendsPhotosLoader - photo_bad|fb|"), std::string::npos);
    for (const char* uid : {"gone|fb", "bad|fb", "stranger|fb"}) EXPECT_TRUE(bodies(*rows, uid).empty()) << uid;
}

}  // namespace
