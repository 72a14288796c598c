// The tournament prize popup on the demo content's art: its texts, Collect
// tapped where it stands, and wins that come while the dialog cannot show.
#include <gtest/gtest.h>

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/FontManager.h"
#include "engine/user/User.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "rt/io/Storage.h"
#include "rt/vector/Container.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "view/popups/common/TournamentWinDialog.h"
#include "wiring/MachineWiring.h"

namespace {

class TournamentWinDialogTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        storage.useAsStorageRoot();  // the device cache of this test alone
        Settings::setSetting("LANGUAGE", "en");
        Settings::OFFLINE_BEHAVIOR = true;  // the rounds end without a report
        MachineWiring::tournamentWinDialog();
        Framework::user().setCredits(50);
    }

    void registerDialog() {
        dialog = registered<TournamentWinDialog>();
        settle();
    }

    // A round of a category ended at `place`, with the pool set before its end.
    static std::shared_ptr<TournamentModel> roundEndedAt(int category, int place, double pool) {
        auto t = std::make_shared<TournamentModel>(category, std::vector<double>{50, 100, 500}, 0.95);
        rt::Value rows = rt::Value::array();
        for (int i = 1; i <= 5; ++i) {
            const double step = i < place ? 1000000 : 0;
            rows.push(rt::Value::object(
                {{"id", i}, {"stepfrequency", 5}, {"pointsperstep", step}, {"pontperlaststep", step}}));
        }
        t->fillBots(rows);
        t->updatePoints(10);
        for (int s = 0; s < TournamentModel::DURATION; ++s) t->makeStep();
        t->setPrizePool(pool);
        t->makeStep();
        return t;
    }

    rt::vector::Container* look() const { return dynamic_cast<rt::vector::Container*>(dialog->MC.list.get()); }
    // A tap on the Collect button where it stands on the screen.
    void tapCollect() {
        ASSERT_TRUE(look());
        auto btn = look()->getChildByName("btn");
        ASSERT_TRUE(btn);
        rt::Rect b = btn->getBounds(nullptr);
        engine->input().mouseDown(b.x + b.width / 2, b.y + b.height / 2);
        engine->input().mouseUp(b.x + b.width / 2, b.y + b.height / 2);
        settle();
    }
    bool onScreen() const { return dialog && dialog->isVisible(); }

    std::shared_ptr<TournamentWinDialog> dialog;
    TempDir storage;
};

TEST_F(TournamentWinDialogTest, ItShowsPlaceSuffixAndPrizeAndCollectPaysOnce) {
    struct Case {
        int place;
        double pool;
        const char* suffix;
        const char* credits;
        double paid;
    } cases[] = {{1, 2000000, "st", "1.400.000", 1400000}, {2, 5000, "nd", "1.000", 1000}, {3, 9000, "rd", "900", 900}};
    registerDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Framework::user().setCredits(50);
        auto t = roundEndedAt(1, c.place, c.pool);
        TournamentServices::get().showWinDialog(t);
        settle();
        ASSERT_TRUE(onScreen());
        EXPECT_EQ(dialog->tournament(), t);
        EXPECT_EQ(dialog->text("place1"), std::to_string(c.place));
        EXPECT_EQ(dialog->text("place2"), c.suffix);
        EXPECT_EQ(dialog->text("credits"), c.credits);
        EXPECT_EQ(dialog->text("btnTf"), "COLLECT");
        tapCollect();
        EXPECT_FALSE(onScreen());
        EXPECT_EQ(Framework::user().credits(), 50 + c.paid);
        EXPECT_TRUE(TournamentWinDialog::unpaid().empty());
        // Shown again by hand, it has nothing more to pay.
        PopupManager::showPopup(TournamentWinDialog::QUALIFIED_NAME);
        settle();
        EXPECT_EQ(dialog->text("credits"), "0");
        tapCollect();
        EXPECT_EQ(Framework::user().credits(), 50 + c.paid);
    }
}

TEST_F(TournamentWinDialogTest, APrizeWonWhileTheDialogCannotShowWaitsUntilItIsCollected) {
    // Won before the lobby has registered the dialog with the popup queue.
    auto early = roundEndedAt(1, 1, 1000);
    TournamentServices::get().showWinDialog(early);
    settle();
    EXPECT_EQ(TournamentWinDialog::unpaid().size(), 1u);
    registerDialog();
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(dialog->text("credits"), "700");

    // The queue stops with the dialog on screen, and starts again.
    PopupManager::stop();
    settle();
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(Framework::user().credits(), 50);
    PopupManager::start();
    settle();
    ASSERT_TRUE(onScreen());

    // Every popup hidden and the queue cleared: it comes back.
    EventDispatcherFW::dispatchEventWith(FwEventType::HIDE_POPUPS_AND_MESSAGES);
    PopupManager::hideAllPopups();
    settle();
    ASSERT_TRUE(onScreen());

    // A second win while the first is on screen waits its turn; each pays its own.
    auto second = roundEndedAt(2, 2, 5000);
    TournamentServices::get().showWinDialog(second);
    settle();
    EXPECT_EQ(dialog->tournament(), early);
    tapCollect();
    EXPECT_EQ(Framework::user().credits(), 750);
    settle();
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(dialog->tournament(), second);
    EXPECT_EQ(dialog->text("place1"), "2");
    tapCollect();
    EXPECT_EQ(Framework::user().credits(), 1750);
    settle();
    EXPECT_FALSE(onScreen());
    EXPECT_TRUE(TournamentWinDialog::unpaid().empty());
}

TEST_F(TournamentWinDialogTest, ClosedWithoutCollectItComesAgain) {
    registerDialog();
    auto t = roundEndedAt(1, 3, 9000);
    TournamentServices::get().showWinDialog(t);
    settle();
    ASSERT_TRUE(onScreen());
    dialog->hide();
    settle();
    ASSERT_TRUE(onScreen());
    tapCollect();
    EXPECT_EQ(Framework::user().credits(), 950);
}

// Japanese has no face among the fonts built in: the switch fetches its font
// movie from the installed content, and the dialog is drawn with that face.
TEST_F(TournamentWinDialogTest, InJapaneseItIsDrawnWithTheFaceOfTheFontMovie) {
    rt::Storage::setInstallDir(testsupport::contentDir());
    ASSERT_FALSE(FontManager::isFontRegistered(FontAssets::JAPANESE_FONT));
    Locale::relocalize("jp");
    ASSERT_TRUE(pumpUntil(run, [] { return Settings::LANGUAGE() == "jp"; }));
    EXPECT_TRUE(FontManager::isFontRegistered(FontAssets::JAPANESE_FONT));
    EXPECT_TRUE(FontManager::fontHasGlyphs(FontAssets::JAPANESE_FONT, "トーナメント入賞"));
    registerDialog();
    TournamentServices::get().showWinDialog(roundEndedAt(1, 1, 2000000));
    settle();
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(dialog->text("txtTitle"), "トーナメント入賞！");
    EXPECT_EQ(dialog->text("btnTf"), "受け取る");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "tournament_win_dialog_jp"));
}

TEST_F(TournamentWinDialogTest, AFontMovieThatDoesNotComeLeavesTheLanguageAsItWas) {
    TempDir empty;
    rt::Storage::setInstallDir(empty.path());  // no font movie installed
    Settings::setSetting("LANGUAGE", "en");
    Locale::relocalize("jp");
    ASSERT_TRUE(pumpUntil(run, [] { return !Locale::isRelocalizing(); }));
    EXPECT_EQ(Settings::LANGUAGE(), "en");
    EXPECT_FALSE(FontManager::isFontRegistered(FontAssets::JAPANESE_FONT));
}

}  // namespace
