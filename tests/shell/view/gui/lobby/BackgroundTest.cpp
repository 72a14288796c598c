/*
 * Checks how the lobby's background picture is chosen by the hour, loaded from the loopback
 * server, centred and flanked by its borders. A test asks Background for a picture, pumps the run
 * until the dispatcher's reply lands in answers, then compares the current code, the drawn bounds
 * and the requests the server noted. The word and picture stay in the shared instance between the
 * calls of a test. Tests that look at geometry call stage first.
 */
#include <gtest/gtest.h>

#include "engine/events/FwEventType.h"
#include "engine/scene/SceneBase.h"
#include "engine/scene/SceneLobby.h"
#include "support/ReferenceImage.h"
#include "view/gui/common/Background.h"
#include "view/gui/common/BackgroundEars.h"
#include "view/gui/lobby/LobbyFixture.h"
#include "wiring/CoreWiring.h"
#include "wiring/LobbyWiring.h"

namespace {

class BackgroundTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // Has to follow the base SetUp, which starts the server. serveStaged registers nothing for
        // an empty or unreadable file, so a missing picture shows up when it is asked for, not
        // here.
        for (const char* f : {"Background/LobbyDay.jpg", "Background/LobbyNight.jpg", "Background/leftBorder.jpg"})
            serveStaged(f);
        for (auto type : {FwEventType::BACKGROUND_CHANGED, FwEventType::BACKGROUND_LOADING_ERROR})
            EventDispatcherFW::addEventListener(type, [this](const FwEvent& e) {
                // Keeps what follows the "::" of the event type and appends string data after a
                // space, so a failed day picture is noted as BACKGROUND_LOADING_ERROR LobbyDay.
                answers.push_back(std::string(e.type.substr(e.type.find("::") + 2)) +
                                  (e.data.isString() ? " " + e.data.toString() : ""));
            });
    }
    // A stage of w x h pixels scaled by its height, the framework's dimensions with it.
    void stage(int w, int h) {
        stageOf(w, h);
        runtimeStage = std::make_shared<rt::RuntimeStage>(w, h);
        CoreWiring::framework();  // the framework's hooks, as the program wires them
        Framework::setStage(runtimeStage);
        Framework::dimensions().capture(runtimeStage.get()).rulesAny();
    }
    bool answered(size_t n) {
        return pumpUntil(run, [this, n] { return answers.size() >= n; });
    }
    // Measured in the object's own coordinates: where a parent puts the object, or how it scales
    // it, does not count.
    rt::Rect drawn(const rt::vector::DisplayObject& o) { return o.getBounds(&o); }

    std::vector<std::string> answers;
};

TEST_F(BackgroundTest, TheLobbyPictureIsTheDayOneFromEightToTwentyAndTheNightOneAfter) {
    auto bg = Background::getInstance();
    EXPECT_EQ(bg->dayOrNight(), "Day");
    struct Case {
        int hour;
        const char* word;
    };
    // Both edges are tried from both sides: 20 is still day and 21 is night, 7 is night and 8 is
    // day. The word lives in bg between rows, so changes in both directions are covered.
    for (const Case& c : {Case{20, "Day"}, Case{21, "Night"}, Case{23, "Night"}, Case{0, "Night"}, Case{7, "Night"},
                          Case{8, "Day"}, Case{14, "Day"}, Case{20, "Day"}, Case{21, "Night"}}) {
        bg->checkDayOrNight(c.hour);
        EXPECT_EQ(bg->dayOrNight(), c.word) << c.hour;
        EXPECT_EQ(bg->getCode("Lobby"), std::string("Lobby") + c.word) << c.hour;
    }
    EXPECT_EQ(bg->getCode("7"), "7");
    EXPECT_EQ(Background::getPath("LobbyNight"), "Background/LobbyNight.jpg");
    // Phones never check: showing the layer leaves the word as it is and asks for nothing.
    bg->checkDayOrNight(12);
    bg->show();
    EXPECT_EQ(bg->dayOrNight(), "Day");
    EXPECT_TRUE(requestOrder().empty());
}

TEST_F(BackgroundTest, APictureIsLoadedOnceDrawnCentredOnTheLobbyWidthAndAnswered) {
    stage(1024, 640);
    Settings::LOBBY_WIDTH = 854;
    auto bg = Background::getInstance();
    bg->checkDayOrNight(22);
    bg->ChangeBackground("Lobby");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers, std::vector<std::string>{"BACKGROUND_CHANGED"});
    EXPECT_EQ(bg->currentCode(), "LobbyNight");
    ASSERT_TRUE(bg->currentBitmap());
    rt::Rect r = drawn(*bg->backgroundSprite());
    // 1138 is the Scene::WIDTH_169 set by the fixture, 640 * 16 / 9 = 1137.8 rounded up, and not
    // the 1024 of the stage. Centred on 854 it starts at -142.
    EXPECT_DOUBLE_EQ(r.width, 1138);
    EXPECT_DOUBLE_EQ(r.x, (854 - 1138) / 2.0);
    // Not wider than 16:9: the borders stay hidden.
    EXPECT_FALSE(BackgroundEars::getInstance()->isVisible());
    // Nothing is pumped before the count is read, so a loaded picture has to be answered inside
    // the call. The single request noted shows it was not fetched again.
    bg->ChangeBackground("Lobby");
    EXPECT_EQ(answers.size(), 2u);  // at once
    EXPECT_EQ(requestOrder(), std::vector<std::string>{"Background/LobbyNight.jpg"});
}

TEST_F(BackgroundTest, OfTwoPicturesAskedTheLastStaysWhateverOrderTheyArrive) {
    server.fault("/content/sources/Background/LobbyDay.jpg", {testserver::Fault::Kind::Delay, 300, 200, 1});
    auto bg = Background::getInstance();
    bg->ChangeBackground("Lobby");
    bg->checkDayOrNight(22);
    bg->ChangeBackground("Lobby");
    ASSERT_TRUE(answered(1));
    pumpUntil(run, [this] { return requestOrder().size() == 2; });
    // Leaves the delayed day picture time to arrive. It must neither replace the night one nor add
    // a second answer.
    pumpFor(500);
    EXPECT_EQ(bg->currentCode(), "LobbyNight");
    EXPECT_EQ(answers, std::vector<std::string>{"BACKGROUND_CHANGED"});
}

TEST_F(BackgroundTest, APictureThatCannotBeLoadedLetsTheSceneChangeGoOn) {
    server.fault("/content/sources/Background/LobbyDay.jpg", {testserver::Fault::Kind::Fail, 0, 404, -1});
    LobbyWiring::scenes();
    LobbyWiring::chooser();
    int prepared = 0;
    EventDispatcherFW::addEventListener(FwEventType::SCENE_PREPARED, [&](const FwEvent&) { ++prepared; });
    auto scene = SceneBase::create<SceneLobby>();
    scene->prepare(2);  // back from a machine: the picture is asked for
    EXPECT_TRUE(scene->waitingForBackground());
    // The error has to end the wait just as a loaded picture would, or the change to the lobby
    // would hang on a missing picture.
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers, std::vector<std::string>{"BACKGROUND_LOADING_ERROR LobbyDay"});
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(scene->waitingForBackground());
    EXPECT_EQ(Background::getInstance()->currentCode(), "");
}

TEST_F(BackgroundTest, TheBordersLieJustOutsideTheCentredBandAndFollowTheStageHeight) {
    stage(1280, 640);
    auto bg = Background::getInstance();
    auto ears = BackgroundEars::getInstance();
    bg->ChangeBackground("Lobby");
    ASSERT_TRUE(answered(1));
    ASSERT_TRUE(pumpUntil(run, [&] { return !ears->dialogList->graphics().empty(); }));
    EXPECT_TRUE(ears->isVisible());
    EXPECT_EQ(BackgroundEars::container, ears->dialogList);
    // The border is 220 x 640: at scale 1 it is drawn 220 wide on each side of the band.
    rt::Rect r = drawn(*ears->dialogList);
    EXPECT_DOUBLE_EQ(r.x, -142 - 220);
    EXPECT_DOUBLE_EQ(r.width, 1138 + 2 * 220);
    EXPECT_DOUBLE_EQ(r.height, 640);
    // A second drawing replaces the first: a narrower border of 110 x 320 at scale 2.
    auto narrow = std::make_shared<rt::vector::BitmapData>(110, 320, false, 0xff402060);
    ears->drawMirroredEars(narrow);
    r = drawn(*ears->dialogList);
    EXPECT_DOUBLE_EQ(r.x, -142 - 220);
    // The 110 wide border at scale 2 covers 220 again, so its left edge equals the first one. At
    // 55 wide it covers 110 and the edge moves in to -252; had an earlier drawing stayed, it would
    // still be -362.
    ears->drawMirroredEars(std::make_shared<rt::vector::BitmapData>(55, 320, false, 0xff402060));
    r = drawn(*ears->dialogList);
    EXPECT_DOUBLE_EQ(r.x, -142 - 110);
    EXPECT_DOUBLE_EQ(r.width, 1138 + 2 * 110);
}

TEST_F(BackgroundTest, TheLobbyShellOnAWideStage) {
    stage(1280, 640);
    Settings::LOBBY_WIDTH = 854;
    auto bg = Background::getInstance();
    bg->show();
    bg->ChangeBackground("Lobby");
    ASSERT_TRUE(answered(1));
    auto ears = BackgroundEars::getInstance();
    ASSERT_TRUE(pumpUntil(run, [&] { return !ears->dialogList->graphics().empty(); }));
    Lobby::getInstance()->show();
    frames(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "lobby_shell"));
}

TEST_F(BackgroundTest, OnTheWebTheLayerPicksDayOrNightByTheLocalHourAndChecksEveryMinute) {
    Settings::MOBILE = false;
    auto bg = Background::getInstance();
    auto hourNow = [this] {
        time_t t = static_cast<time_t>(run.wallTimeMs() / 1000);
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm.tm_hour;
    };
    bool night = hourNow() >= 21 || hourNow() <= 7;
    // Nobody calls ChangeBackground here: off mobile, show alone picks the word and asks for the
    // picture.
    bg->show();
    EXPECT_EQ(bg->dayOrNight(), night ? "Night" : "Day");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(bg->currentCode(), night ? "LobbyNight" : "LobbyDay");
    // The minute check runs on its timer: a word set by hand is put right again.
    bg->checkDayOrNight(night ? 12 : 23);
    EXPECT_NE(bg->dayOrNight(), night ? "Night" : "Day");
    // 3660 frames are 61 seconds at 60 frames a second, just past the minute. The hour is read
    // afresh afterwards because that minute may cross from 20 to 21 or from 7 to 8.
    frames(60 * 61);
    bool nightLater = hourNow() >= 21 || hourNow() <= 7;
    EXPECT_EQ(bg->dayOrNight(), nightLater ? "Night" : "Day");
    Settings::MOBILE = true;
}

}  // namespace
