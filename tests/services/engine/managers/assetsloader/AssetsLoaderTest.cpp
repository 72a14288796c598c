/*
 * Drives the asset queue and its store with assets that finish on command, then with real raw,
 * image, movie, sound and XML assets fed from cached or downloaded bytes. The fixture gives one
 * AssetsStorage to one AssetsLoader and counts the loader's CHANGE and COMPLETE events, so a test
 * reads progress from the counters, the queue size and what the storage holds. Hand-driven assets
 * announce their outcome inside finish(), so its effects show on the next line. Image and network
 * results come through the Runtime, so those tests must pump it before they check.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/AssetsLoader.h"
#include "engine/managers/assetsloader/ImageAsset.h"
#include "engine/managers/assetsloader/MovieAsset.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SoundAsset.h"
#include "engine/managers/assetsloader/XMLAsset.h"
#include "rt/core/StaticState.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/Texture.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/SoundRecorder.h"
#include "support/VirtualRuntime.h"
#include "testserver/TestServer.h"

namespace {

// An asset that finishes when the test says so, and counts its starts.
class ManualAsset : public Asset {
public:
    // The address is built from the id, and the failure test looks for it in the log. It is not
    // requested, because load() is replaced.
    explicit ManualAsset(const std::string& id, std::string group = "")
        : Asset(id, "http://x.test/" + id, "", std::move(group)) {}
    void load() override { ++starts; }
    // removed() raises REMOVED. Without it the storage would keep a disposed asset in its index,
    // and the dispose test would record no order.
    void dispose() override {
        ++disposals;
        removed();
    }
    // An empty value means no content yet. The 1 is only a marker; no test here reads it back.
    std::any content() const override { return done ? std::any(1) : std::any(); }
    // The flag is set before the announcement because listeners run inside announce() and may ask
    // for content() there.
    void finish(bool ok = true) {
        done = ok;
        announce(ok ? COMPLETE : FAIL);
    }
    int starts = 0, disposals = 0;
    bool done = false;

protected:
    // Nothing is downloaded for this asset, so there are no bytes to take in.
    void onDownloaded(rt::Bytes) override {}
};

// Raw data from cached bytes: finishes inside its own load.
class CountedRawAsset : public RawDataAsset {
public:
    // The counter belongs to the test and is held by reference, so it must live as long as the
    // asset can still be loaded.
    CountedRawAsset(std::string id, int& starts)
        : RawDataAsset(std::move(id), "", "", "", std::make_shared<rt::Bytes>(rt::Bytes{1, 2, 3})), starts_(starts) {}
    // Counts before calling the base, which announces the result before it returns; a nested start
    // made by the loader then sees the right number.
    void load() override {
        ++starts_;
        RawDataAsset::load();
    }

private:
    int& starts_;
};

class AssetsLoaderTest : public ::testing::Test {
protected:
    // The members are already built when this runs, so the listeners can be attached here. Each
    // test gets its own fixture object, and with it counters at zero.
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        loader->addEventListener(AssetsLoader::CHANGE, [this](rt::Event&) { ++changes; });
        loader->addEventListener(AssetsLoader::COMPLETE, [this](rt::Event&) { ++completes; });
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // The index in the list matches the number in the id: list[5] is "a5".
    std::vector<std::shared_ptr<ManualAsset>> manual(int n) {
        std::vector<std::shared_ptr<ManualAsset>> out;
        for (int i = 0; i < n; ++i) out.push_back(std::make_shared<ManualAsset>("a" + std::to_string(i)));
        return out;
    }
    // The copies share ownership with the test's list, so a test can still finish an asset after
    // handing it to the loader.
    static std::vector<AssetPtr> asAssets(const std::vector<std::shared_ptr<ManualAsset>>& list) {
        return {list.begin(), list.end()};
    }
    static std::vector<int> starts(const std::vector<std::shared_ptr<ManualAsset>>& list) {
        std::vector<int> s;
        for (const auto& a : list) s.push_back(a->starts);
        return s;
    }

    // Declared first so that the runtime exists before the storage and loader and is destroyed
    // after them. The loader's initializer in turn needs the storage above it.
    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<AssetsStorage> storage = std::make_shared<AssetsStorage>();
    std::shared_ptr<AssetsLoader> loader = std::make_shared<AssetsLoader>(storage);
    int changes = 0, completes = 0;
};

// COMPLETE is not a once-only signal: load() with nothing to do raises it, and start() on the same
// empty queue raises it again. CHANGE stays silent, since no asset left the queue.
TEST_F(AssetsLoaderTest, AnIdleEmptyQueueCompletesAtOnce) {
    loader->load({});
    EXPECT_EQ(completes, 1);
    loader->start();
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(AssetsLoaderTest, TwelveAssetsLoadInBatchesOfFiveFiveAndTwo) {
    auto list = manual(12);
    // Stopping first makes load() only queue, so the untouched queue of 12 can be checked before
    // start() releases the first batch.
    loader->stop();
    loader->load(asAssets(list));
    EXPECT_EQ(starts(list), std::vector<int>(12, 0));
    EXPECT_EQ(loader->queueSize(), 12u);
    loader->start();
    EXPECT_EQ(starts(list), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<size_t> sizes;
    // The queue size includes the assets that are running: after the first finish it is 11, with 4
    // in flight and 7 waiting. Only the fifth finish (i == 4) starts a5 to a9, and the tenth
    // starts the last two.
    for (int i = 0; i < 12; ++i) {
        list[i]->finish();
        sizes.push_back(loader->queueSize());
        if (i == 3) {
            EXPECT_EQ(list[5]->starts, 0) << "the next batch waits for the whole batch";
        }
        if (i == 4) {
            EXPECT_EQ(starts(list), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
        }
    }
    EXPECT_EQ(starts(list), std::vector<int>(12, 1));
    EXPECT_EQ(sizes, (std::vector<size_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(changes, 12);
    // One COMPLETE for the whole queue, raised when it drains and not after each batch.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(storage->size(), 12u);
}

TEST_F(AssetsLoaderTest, SyncLoadsOneAtATimeInOrder) {
    // With sync set the batch is a single asset, so each finish starts exactly the next one.
    loader->sync = true;
    auto list = manual(3);
    loader->load(asAssets(list));
    EXPECT_EQ(starts(list), (std::vector<int>{1, 0, 0}));
    list[0]->finish();
    EXPECT_EQ(starts(list), (std::vector<int>{1, 1, 0}));
}

TEST_F(AssetsLoaderTest, CachedBytesFinishInsideTheWalkAndNoAssetStartsTwice) {
    int starts = 0;
    std::vector<AssetPtr> list;
    // Seven is more than one batch, so the second batch too must start from inside a load() that
    // has not returned yet. A walk that went over the changing queue carelessly would start an
    // asset twice or skip one.
    for (int i = 0; i < 7; ++i) list.push_back(std::make_shared<CountedRawAsset>("r" + std::to_string(i), starts));
    loader->load(list);
    EXPECT_EQ(starts, 7);
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(loader->queueSize(), 0u);
    auto stored = std::dynamic_pointer_cast<RawDataAsset>(storage->getAsset("r6"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored->data(), (rt::Bytes{1, 2, 3}));
}

TEST_F(AssetsLoaderTest, StopLetsTheRunningBatchFinishAndStartTheNext) {
    auto list = manual(6);
    loader->load(asAssets(list));
    // Unlike in the batch test, stop() comes when five assets already run. It does not hold back
    // the sixth, which starts as soon as the fifth finish closes the batch.
    loader->stop();
    for (int i = 0; i < 5; ++i) list[i]->finish();
    EXPECT_EQ(list[5]->starts, 1);
}

TEST_F(AssetsLoaderTest, AssetNowLoadingWhileQueuedOrRunning) {
    // Six assets make one full batch and one that waits, which gives both states the lookup has to
    // find. A finished asset is no longer found, even though the storage has it.
    auto list = manual(6);
    loader->load(asAssets(list));
    EXPECT_EQ(loader->isAssetNowLoading("a0"), list[0]);  // running
    EXPECT_EQ(loader->isAssetNowLoading("a5"), list[5]);  // queued
    list[0]->finish();
    EXPECT_EQ(loader->isAssetNowLoading("a0"), nullptr);
}

TEST_F(AssetsLoaderTest, AFailedAssetIsDisposedLoggedAndPassedOver) {
    auto list = manual(2);
    // One at a time, so the start of a1 proves that the failure of a0 let the queue move on.
    loader->sync = true;
    loader->load(asAssets(list));
    list[0]->finish(false);
    EXPECT_EQ(list[0]->disposals, 1);
    EXPECT_FALSE(storage->hasAsset("a0"));
    // A failure raises CHANGE just as a success does, so the count shows progress and not the
    // number of stored assets.
    EXPECT_EQ(changes, 1);
    EXPECT_NE(Debug::getAllLog().find("Error: [a0]An error occuring loading asset http://x.test/a0"),
              std::string::npos);
    EXPECT_EQ(list[1]->starts, 1);
}

TEST_F(AssetsLoaderTest, DisposeDropsTheQueuedLastFirstAndLeavesTheBatch) {
    // Five assets go into the running batch, which leaves a5 and a6 queued for dispose() to drop.
    auto list = manual(7);
    std::vector<std::string> order;
    // The listener holds a plain pointer: it is kept by the asset itself, and a shared one would
    // make the asset own itself and never be freed.
    for (auto& a : list)
        a->addEventListener(Asset::REMOVED, [&order, a = a.get()](rt::Event&) { order.push_back(a->id()); });
    loader->load(asAssets(list));
    int completesBefore = completes;
    loader->dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"a6", "a5"}));
    // One CHANGE covers both dropped assets, and no COMPLETE follows, because the five running
    // ones still count as queued.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(completes, completesBefore);
    EXPECT_EQ(loader->queueSize(), 5u);
    // An asset that was running at dispose() still reaches the storage when it finishes.
    list[0]->finish();
    EXPECT_TRUE(storage->hasAsset("a0"));
}

TEST_F(AssetsLoaderTest, StorageIndexAndGroups) {
    auto grouped = std::make_shared<ManualAsset>("g1", "lobby");
    auto grouped2 = std::make_shared<ManualAsset>("g2", "lobby");
    auto loose = std::make_shared<ManualAsset>("l1");
    for (auto& a : {grouped, grouped2, loose}) storage->setAsset(a);
    ASSERT_NE(storage->getGroup("lobby"), nullptr);
    EXPECT_EQ(storage->getGroup("lobby")->size(), 2u);
    // An asset without a group is indexed by id only; the empty name does not become a group of
    // its own.
    EXPECT_EQ(storage->getGroup(""), nullptr);
    // Removing an unknown group must be harmless.
    storage->removeGroup("absent");
    // The storage is not told directly: it drops the entry because the asset announces its own
    // removal.
    loose->dispose();  // by another party
    EXPECT_FALSE(storage->hasAsset("l1"));
    // Removing by id also disposes the asset and takes it out of its group, which shrinks from 2
    // to 1.
    storage->removeAsset("g1");
    EXPECT_EQ(grouped->disposals, 1);
    EXPECT_EQ(storage->getGroup("lobby")->size(), 1u);
    storage->removeGroup("lobby");
    EXPECT_EQ(grouped2->disposals, 1);
    // A removed group reads as null, not as an empty group.
    EXPECT_EQ(storage->getGroup("lobby"), nullptr);
    EXPECT_EQ(storage->size(), 0u);
}

rt::Bytes png(int w, int h, uint32_t argb) {
    rt::PixelBuffer p(w, h, argb);
    return p.encodePng();
}

TEST_F(AssetsLoaderTest, ImagesFromCachedBytesAreOpaqueOnlyForJpgAddresses) {
    struct Case {
        const char* url;
        bool transparent;
    };
    // The bytes are a half-transparent PNG in each case, so the address alone decides. The query
    // after .jpg is ignored, and the match is case-sensitive: .JPG keeps its transparency.
    for (const Case& c : {Case{"sources/a.jpg?v=3", false}, Case{"sources/a.png", true}, Case{"sources/a.JPG", true}}) {
        auto bytes = std::make_shared<rt::Bytes>(png(4, 3, 0x80ff0000));
        auto image = std::make_shared<ImageAsset>("i", c.url, "", "", bytes);
        bool done = false;
        image->addEventListener(Asset::COMPLETE, [&](rt::Event&) { done = true; });
        image->load();
        EXPECT_FALSE(done) << "the content loader reports later";
        run.pump();
        ASSERT_TRUE(done) << c.url;
        ASSERT_NE(image->bitmap(), nullptr);
        EXPECT_EQ(image->bitmap()->transparent(), c.transparent) << c.url;
        EXPECT_EQ(image->bitmap()->width(), 4);
    }
}

TEST_F(AssetsLoaderTest, APictureNobodyHoldsComesAgainFromItsFileAndATextureOfItLetsItsPixelsGo) {
    rt::PixelBuffer drawn(5, 4, 0xff2040ff);
    drawn.setPixel(1, 1, 0x00ff0000);  // clear, with a colour that reads as none
    drawn.setPixel(2, 3, 0x80ffffff);
    auto bytes = std::make_shared<rt::Bytes>(drawn.encodePng());
    auto image = std::make_shared<ImageAsset>("i", "sources/p.png", "", "", bytes);
    image->load();
    run.pump();
    ASSERT_TRUE(image->isLoaded());

    auto first = image->bitmap();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(image->bitmap(), first) << "held by someone, the same bitmap is handed out";
    // Read now, while the first bitmap is alive; the later decode is compared with these values
    // and not with the colours drawn.
    const uint32_t clear = first->getPixel32(1, 1), half = first->getPixel32(2, 3), full = first->getPixel32(4, 0);
    // A texture of it shares its pixels and can let them go: nothing else holds them.
    auto texture = rt::Texture::fromPixels(first->toPixels());
    // Drops the test's last handle on the bitmap. The asset still counts as loaded because it
    // keeps the encoded bytes it can decode again.
    first.reset();
    EXPECT_TRUE(image->isLoaded()) << "the file is kept";
    rt::Texture::releaseIdle(0), rt::Texture::releaseIdle(0);
    EXPECT_TRUE(texture->data()->released());
    // The texture has let its pixels go by now, yet a copy still gives the right colour, so the
    // release loses nothing.
    EXPECT_EQ(texture->copyPixels().pixel(4, 0), full);

    auto again = image->bitmap();
    ASSERT_NE(again, nullptr) << "decoded again";
    EXPECT_TRUE(again->transparent());
    EXPECT_EQ(again->getPixel32(1, 1), clear);
    EXPECT_EQ(again->getPixel32(2, 3), half);
    EXPECT_EQ(again->getPixel32(4, 0), full);
}

// A picture loads on its header: its pixels are decoded when first read.
// One whose data turns out broken then reads as missing, of its size, logged.
TEST_F(AssetsLoaderTest, APictureIsDecodedWhenFirstReadAndABrokenOneReadsAsMissing) {
    rt::Bytes cut = png(6, 5, 0xff2040ff);
    // A PNG ends with a 12-byte end chunk, so cutting 16 bytes also takes the 4-byte checksum of
    // the chunk before it. The header with the size stays whole, which is why loading still
    // succeeds.
    cut.resize(cut.size() - 16);
    struct Case {
        const char* url;
        rt::Bytes bytes;
        uint32_t read;
    } cases[] = {
        {"sources/p.png", png(6, 5, 0x80ff0000), 0x80ff0000},
        {"sources/photo.jpg", rt::PixelBuffer(6, 5, 0xff000000).encodeJpeg(), 0xff000000},
        {"sources/cut.png", cut, 0xffff00ff},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto image = std::make_shared<ImageAsset>("i", c.url, "", "", std::make_shared<rt::Bytes>(c.bytes));
        bool done = false;
        image->addEventListener(Asset::COMPLETE, [&](rt::Event&) { done = true; });
        image->load();
        run.pump();
        // The cut file completes too: success here says the header was read, not that the pixels
        // are good.
        ASSERT_TRUE(done);
        auto bitmap = image->bitmap();
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->width(), 6);
        EXPECT_EQ(bitmap->height(), 5);
        // This check must come before getPixel32(), whose first read triggers the decoding. Pixel
        // (5, 4) is the last one of a 6 by 5 picture, and the broken file gives opaque magenta
        // there.
        EXPECT_TRUE(bitmap->toPixels().pending()) << "not decoded on load";
        EXPECT_EQ(bitmap->getPixel32(5, 4), c.read);
        EXPECT_FALSE(bitmap->toPixels().pending());
    }
    EXPECT_NE(Debug::getAllLog().find("sources/cut.png does not decode"), std::string::npos);
}

TEST_F(AssetsLoaderTest, BadCachedBytesFailWithTheirReason) {
    struct Case {
        AssetPtr asset;
        const char* logged;
    };
    auto empty = std::make_shared<rt::Bytes>();
    // Four bytes that fit no image, archive or sound format, so each type must refuse them in its
    // own parser.
    auto junk = std::make_shared<rt::Bytes>(rt::Bytes{'n', 'o', 'p', 'e'});
    Case cases[] = {
        {std::make_shared<ImageAsset>("e", "e.png", "", "", empty), "Empty byteArray loaded."},
        {std::make_shared<MovieAsset>("m", "m.zip", "", "", empty), "Empty byteArray loaded."},
        {std::make_shared<ImageAsset>("j", "j.png", "", "", junk), ""},
        {std::make_shared<MovieAsset>("k", "k.zip", "", "", junk), "the artwork library cannot be read"},
        {std::make_shared<SoundAsset>("s", "s.mp3", "", "", junk), "SoundAsset: not an MP3 or WAV sound"},
    };
    for (auto& c : cases) {
        bool failed = false;
        c.asset->addEventListener(Asset::FAIL, [&](rt::Event&) { failed = true; });
        c.asset->load();
        // Pumped because a failure may be reported after load() has returned, as an image's
        // success is.
        run.pump();
        EXPECT_TRUE(failed) << c.asset->toString();
        EXPECT_FALSE(c.asset->isLoaded());
        EXPECT_NE(Debug::getAllLog().find(c.logged), std::string::npos) << c.logged;
    }
}

TEST_F(AssetsLoaderTest, DownloadsUseTheAlternateAddressAndRefuseEmptySounds) {
    testserver::TestServer server;
    ASSERT_TRUE(server.start());
    server.on("/ok.bin", [](const httplib::Request&) { return testserver::Reply{200, "payload"}; });
    // A WAV of 100 ms and one with no sound in it. The second arrives intact over the network, so
    // only the check on its length can refuse it.
    rt::Bytes good = silentWav(100), silent = silentWav(0);
    server.on("/beep.wav", [good](const httplib::Request&) {
        // Built from an iterator pair because the sound data holds zero bytes, which would end a C
        // string early.
        return testserver::Reply{200, std::string(good.begin(), good.end())};
    });
    server.on("/silent.wav", [silent](const httplib::Request&) {
        return testserver::Reply{200, std::string(silent.begin(), silent.end())};
    });
    std::string base = server.baseUrl();
    std::string dead = "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort());

    // The first address cannot answer, so the payload can only have come from the alternate one.
    auto raw = std::make_shared<RawDataAsset>("raw", dead + "/ok.bin", base + "/ok.bin");
    auto beep = std::make_shared<SoundAsset>("beep", base + "/beep.wav");
    auto quiet = std::make_shared<SoundAsset>("quiet", base + "/silent.wav");
    // Neither path has a handler, so both the first and the alternate request fail and the asset
    // is given up.
    auto missing = std::make_shared<XMLAsset>("x", base + "/missing.xml", base + "/missing2.xml");
    bool quietFailed = false;
    quiet->addEventListener(Asset::FAIL, [&](rt::Event&) { quietFailed = true; });
    loader->load({raw, beep, quiet, missing});
    // Four assets fit into one batch and run together. COMPLETE is the only safe point to check
    // at, since the replies may arrive in any order.
    ASSERT_TRUE(pumpUntil(run, [&] { return completes == 1; }));
    // Two successes and two failures, each counted once.
    EXPECT_EQ(changes, 4);
    ASSERT_TRUE(storage->hasAsset("raw"));
    EXPECT_EQ(std::string(raw->data()->begin(), raw->data()->end()), "payload");
    ASSERT_TRUE(storage->hasAsset("beep"));
    EXPECT_DOUBLE_EQ(beep->sound()->length(), 100);
    EXPECT_TRUE(quietFailed);
    EXPECT_FALSE(storage->hasAsset("quiet"));
    EXPECT_FALSE(storage->hasAsset("x"));
    EXPECT_EQ(server.hits("/missing2.xml"), 1);  // the alternate, once
}

}  // namespace
