/*
 * Drives the static SoundManager against a recording output and a virtual clock, then plays one
 * sound through the real mixer on SDL's dummy driver. The fixture clears shared static state
 * before and after a test, installs the output and then initialises the manager with two
 * collections. A test marks sounds loaded by hand, calls play or stop, and reads the outcome from
 * the recorded channels, the manager's channel keys and its pending plays. Those keys have the
 * form collection|name|instance, with an empty last part for an unnamed instance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/sound/SoundManager.h"
#include "model/common/Settings.h"
#include "rt/audio/SdlAudioOutput.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/SoundRecorder.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"
#include "testserver/TestServer.h"

namespace {

// An output that records what plays; a test ends a channel with finish().
class FakeOutput : public rt::AudioOutput {
public:
    class Channel : public rt::AudioChannel {
    public:
        explicit Channel(double v) : volume_(v) {}
        void setVolume(double v) override { volume_ = v; }
        double volume() const override { return volume_; }
        void stop() override { playing_ = false; }
        bool playing() const override { return playing_; }
        // Plays the part of a sound running out. The handler is moved out and cleared before it
        // runs, so a handler that sets a new onComplete or calls finish() again cannot be
        // overwritten or run twice.
        void finish() {
            playing_ = false;
            auto done = std::move(onComplete);
            onComplete = nullptr;
            if (done) done();
        }
        double volume_;
        bool playing_ = true;
    };
    // Ignores the sound itself and keeps the channel, its volume and the loop count of the latest
    // call.
    std::shared_ptr<rt::AudioChannel> play(const rt::SoundPtr&, int loops, double volume) override {
        auto c = std::make_shared<Channel>(volume);
        plays.push_back(c);
        lastLoops = loops;
        return c;
    }
    int playing() const {
        int n = 0;
        for (const auto& c : plays) n += c->playing();
        return n;
    }
    // Never shrinks, so indexes stay valid: size() counts the plays ever started, while playing()
    // counts those still going.
    std::vector<std::shared_ptr<Channel>> plays;
    int lastLoops = -1;
};

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        dir.useAsStorageRoot();
        // Loads that the tests start go nowhere (a port nobody listens on).
        Settings::setSetting("MODE", "PRODUCTION");
        Settings::setSetting("STATIC_SERVER_SRC", "127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()));
        rt::AudioOutput::install(output);
        SoundManager::init({SoundManager::COLLECTION_MUSIC, SoundManager::COLLECTION_SOUNDS});
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // Makes a sound loaded, as the sound handler does.
    void loaded(const std::string& collection, const std::string& name, uint32_t ms = 100) {
        // The collection must be one of the two given to init; getCollection() returns null for
        // others.
        auto data = SoundManager::sounds()->getCollection(collection)->createSound(name);
        std::string error;
        data->sound = rt::Sound::fromBytes(silentWav(ms), error);
        // Changes the data only. A play that is already waiting does not start until a test calls
        // onSoundLoaded().
        data->state = SoundData::STATE_LOADED;
    }

    TempDir dir;
    std::shared_ptr<FakeOutput> output = std::make_shared<FakeOutput>();
    // Built before SetUp() runs, so the runtime exists when init is called. Time advances through
    // run.advance().
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(SoundManagerTest, ParallelPlaysOverlapOnlyWithoutRestart) {
    loaded("sounds_sound", "click");
    for (int i = 0; i < 3; ++i) SoundManager::play("sounds_sound", "click", "parallel");
    EXPECT_EQ(output->playing(), 1);
    SoundManager::stopAll();
    // The last argument false turns restarting off, so the three plays sound together. The first
    // keeps the plain instance name and the next ones get 2 and 3 appended.
    for (int i = 0; i < 3; ++i) SoundManager::play("sounds_sound", "click", "parallel", 0, false);
    EXPECT_EQ(output->playing(), 3);
    EXPECT_EQ(SoundManager::channels()->keys(),
              (std::vector<std::string>{"sounds_sound|click|parallel", "sounds_sound|click|parallel2",
                                        "sounds_sound|click|parallel3"}));
}

TEST_F(SoundManagerTest, AtMostFourteenInstancesOfOneSound) {
    loaded("sounds_sound", "coin");
    for (int i = 0; i < 15; ++i) SoundManager::play("sounds_sound", "coin", "parallel", 0, false);
    EXPECT_EQ(output->plays.size(), 14u);
    // A channel that played out frees its name for the next play.
    output->plays[3]->finish();
    SoundManager::play("sounds_sound", "coin", "parallel", 0, false);
    // Finished channels stay in the list: 15 is the 14 earlier plays plus one new one, not 15
    // sounding at once.
    EXPECT_EQ(output->plays.size(), 15u);
}

TEST_F(SoundManagerTest, ASoundNotLoadedYetPlaysWhenItArrivesWithTheLatestArguments) {
    SoundManager::play("music_sound", "lobby", "", 3);
    EXPECT_TRUE(output->plays.empty());
    EXPECT_TRUE(SoundManager::hasPendingPlay("music_sound|lobby|"));
    // Shows that the first play also started a load, looked up by the identifier made from the
    // sound's URL.
    EXPECT_NE(SourcesManager::getInstance().assetsLoader()->isAssetNowLoading(
                  SourceHandler::identifierOf(SourcesManager::getInstance().getUrl("sounds/music_sound/lobby.mp3"))),
              nullptr);
    SoundManager::play("music_sound", "lobby", "", SoundManager::LOOP_FOREVER);  // replaces the pending one
    loaded("music_sound", "lobby");
    // Having the data in place is not enough; this notice starts the waiting play. Two play calls
    // were made, yet one channel results.
    SoundManager::onSoundLoaded("music_sound", "lobby", "");
    ASSERT_EQ(output->plays.size(), 1u);
    EXPECT_EQ(output->lastLoops, SoundManager::LOOP_FOREVER);
    // The play belonged to that load: a later load of the same sound replays nothing.
    SoundManager::stop("music_sound", "lobby");
    SoundManager::onSoundLoaded("music_sound", "lobby", "");
    EXPECT_EQ(output->plays.size(), 1u);
}

TEST_F(SoundManagerTest, StoppingAParallelInstanceStopsThemAll) {
    loaded("sounds_sound", "spin");
    for (int i = 0; i < 3; ++i) SoundManager::play("sounds_sound", "spin", "parallel", 0, false);
    SoundManager::stop("sounds_sound", "spin", "parallel2");
    EXPECT_EQ(output->playing(), 0);
    EXPECT_TRUE(SoundManager::channels()->keys().empty());
}

TEST_F(SoundManagerTest, StopAllOfOneCollectionForgetsEveryPendingPlay) {
    loaded("music_sound", "lobby");
    SoundManager::play("music_sound", "lobby");
    SoundManager::play("sounds_sound", "win");  // waits for its sound
    SoundManager::stopAll("music_sound");
    EXPECT_EQ(output->playing(), 0);
    // The waiting play belongs to the other collection and is dropped all the same, while the
    // channel stopped above was in the named one.
    EXPECT_FALSE(SoundManager::hasPendingPlay("sounds_sound|win|"));
}

TEST_F(SoundManagerTest, VolumesMultiplyAndTheLevelIsStored) {
    struct Case {
        double set, level, stored;
    };
    // Levels are clamped to 0..1 and stored as a percentage: 1.7 becomes 1 and is stored as 100.
    // The last case leaves the level at 0.5 for the checks below.
    for (const Case& c : {Case{1.7, 1, 100}, Case{-0.2, 0, 0}, Case{0.5, 0.5, 50}}) {
        SoundManager::setVolumeLevel(c.set);
        EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), c.level);
        EXPECT_DOUBLE_EQ(Settings::getSetting("soundLevel").toNumber(), c.stored);
    }
    SoundManager::changeCollectionVolumeLevel("music_sound", 0.8);
    loaded("music_sound", "lobby");
    SoundManager::play("music_sound", "lobby", "", SoundManager::LOOP_FOREVER);
    ASSERT_EQ(output->plays.size(), 1u);
    // Level 0.5 times collection volume 0.8.
    EXPECT_DOUBLE_EQ(output->plays[0]->volume(), 0.4);
    // A new level reaches channels that are already playing: 1 times 0.8.
    SoundManager::setVolumeLevel(1);
    EXPECT_DOUBLE_EQ(output->plays[0]->volume(), 0.8);
}

TEST_F(SoundManagerTest, SilenceAndNamelessSoundsPlayNothing) {
    SoundManager::play("sounds_sound", "silence");
    SoundManager::play("sounds_sound", "");
    SoundManager::play("no_such_collection", "click");
    EXPECT_TRUE(output->plays.empty());
    EXPECT_TRUE(SoundManager::channels()->keys().empty());
    // An ordinary sound that is not loaded would leave a pending play here, as "win" does in the
    // test above.
    EXPECT_FALSE(SoundManager::hasPendingPlay("sounds_sound|silence|"));
}

TEST_F(SoundManagerTest, DelayedPlaysWaitTheirTime) {
    loaded("sounds_sound", "ding");
    SoundManager::play("sounds_sound", "ding", "", 0, true, 15, 300, 300);
    run.advance(299);
    EXPECT_TRUE(output->plays.empty());
    // Total 301 ms, just past the 300 ms delay; at 299 ms nothing had started.
    run.advance(2);
    EXPECT_EQ(output->plays.size(), 1u);
}

TEST_F(SoundManagerTest, ASecondInitOnlyWarns) {
    SoundManager::init({"voice_sound"});
    EXPECT_NE(Debug::getAllLog().find("SoundManager already inited"), std::string::npos);
    // The first call's collections stand; the second call's are not added.
    EXPECT_EQ(SoundManager::sounds()->getCollection("voice_sound"), nullptr);
}

// The real mixer on SDL's dummy driver: nothing is heard, the channel still
// plays out and its completion reaches the loop.
TEST(SdlAudioOutput, ChannelsCompleteOnTheDummyDriver) {
    rt::Runtime run;
    rt::SdlAudioOutput out("dummy");
    if (!out.opened()) GTEST_SKIP() << "the mixer cannot open even with the dummy driver";
    std::string error;
    auto sound = rt::Sound::fromBytes(silentWav(50), error);
    ASSERT_NE(sound, nullptr) << error;
    auto channel = out.play(sound, 0, 0.5);
    ASSERT_NE(channel, nullptr);
    bool done = false;
    channel->onComplete = [&] { done = true; };
    // Real time, unlike the fixture's clock. The limit keeps a lost completion from hanging the
    // test, and the loop has to keep ticking for the completion to be delivered.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until) {
        run.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(channel->playing());
}

}  // namespace
