/*
 * Checks the percentages shown while the program starts. The stage values are static and change
 * during a start: defaults apply first, and installing the product values replaces the later ones.
 * The fixture plays the stages in order and collects what is shown, and resets the static state on
 * both sides of a test so that installed values do not reach the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/common/LoadingProgress.h"
#include "rt/core/StaticState.h"

namespace {

class LoadingProgressTest : public ::testing::Test {
protected:
    void SetUp() override { rt::StaticState::resetAll(); }
    void TearDown() override { rt::StaticState::resetAll(); }

    // The stages a complete start reports, in order: the boot's three before
    // the application object exists, then the application's.
    static std::vector<int> fullStart(bool applicationMade) {
        std::vector<int> shown;
        // The value is read at the moment of the call, so the same stage gives its default before
        // the product values are installed and the product's value afterwards.
        auto report = [&](double v) { shown.push_back(LoadingProgress::shown(v)); };
        report(LoadingProgress::a_DEVICE_SETTINGS_LOADED);
        report(LoadingProgress::b_SERVER_DATA_READY);
        report(LoadingProgress::c_APP_LOADED);
        if (!applicationMade) return shown;
        LoadingProgress::installProductValues();  // the application object's constructor
        report(LoadingProgress::d_FRAMEWORK_INITIALIZED);
        report(LoadingProgress::e_SETTINGS_LOADED);
        report(LoadingProgress::f_APP_INITIALIZED);
        report(LoadingProgress::f_APP_INITIALIZED);
        report(LoadingProgress::f_EXTERNAL_USER_DATA_READY);
        report(LoadingProgress::g_PACKS_LOAD_START);
        report(LoadingProgress::g_PACKS_LOAD_FINISH);
        report(LoadingProgress::i_APP_READY);
        return shown;
    }
};

TEST_F(LoadingProgressTest, AFullStartShowsTheBootDefaultsThenTheProductValues) {
    EXPECT_EQ(fullStart(true), (std::vector<int>{5, 28, 30, 45, 50, 70, 70, 75, 85, 90, 100}));
    // The played start does not report these two stages, so they are checked directly.
    EXPECT_EQ(LoadingProgress::g_START_INITIALIZE, 80);
    EXPECT_EQ(LoadingProgress::h_DIALOG_INITIALIZED, 99);
}

TEST_F(LoadingProgressTest, AStartWithoutTheApplicationObjectKeepsTheDefaults) {
    EXPECT_EQ(fullStart(false), (std::vector<int>{5, 28, 30}));
    EXPECT_EQ(LoadingProgress::d_FRAMEWORK_INITIALIZED, 31);
    EXPECT_EQ(LoadingProgress::g_PACKS_LOAD_FINISH, 70);
}

TEST_F(LoadingProgressTest, ShownValuesCutTheFractionAndStopAtAHundred) {
    const struct {
        // Fractions are dropped, not rounded (89.999 shows 89), and the result is held between 0
        // and 100, so 250 shows 100 and -3 shows 0.
        double reported;
        int shown;
    } cases[] = {{86.25, 86}, {89.999, 89}, {100, 100}, {100.5, 100}, {250, 100}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(LoadingProgress::shown(c.reported), c.shown) << c.reported;
}

}  // namespace
