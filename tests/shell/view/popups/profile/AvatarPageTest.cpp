/*
 * Drives the avatars tab of the profile popup by taps and checks three results together: which
 * grid clip carries the mark, what the user object stores, and which updates reach the profiles
 * backend. The fixture opens the page for the own user or for another player, and the tests
 * compare the marked names with the expected one. The own page must store and send each tap, while
 * another player's page must leave all of that untouched. A last test compares the drawn tab with
 * a reference picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationListeners.h"
#include "engine/events/EventDispatcherFW.h"
#include "rt/vector/MovieClip.h"
#include "support/ContentServerSettings.h"
#include "support/ReferenceImage.h"
#include "support/TempDir.h"
#include "testserver/ContentServer.h"
#include "view/popups/common/profile/ProfilePageChooseAvatar.h"
#include "view/popups/profile/ProfileFixture.h"

namespace {

class AvatarPageTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ApplicationListeners::addListeners();  // the photo taps reach the profile
        EventDispatcherFW::addEventListener(UserConsts::EVENT_USER_PHOTO_CLICKED, [this](const FwEvent& e) {
            photoTaps.push_back(e.data["uid"].toString());
        });
    }
    std::shared_ptr<ProfilePageChooseAvatar> page() { return ProfilePageChooseAvatar::getInstance(); }
    // Null while the page has no grid. The position checks dereference the result directly, so
    // they need the page open first.
    rt::vector::DisplayObjectPtr item(const std::string& name) {
        return page()->grid() ? page()->grid()->getChildByName(name) : nullptr;
    }
    // Collects every name whose clip stands on the "selected" frame, so comparing with a
    // one-element vector also proves that no second clip is marked. A missing grid or child gives
    // a null cast and is skipped.
    std::vector<std::string> marked() {
        std::vector<std::string> out;
        for (const auto& n : ProfilePageChooseAvatar::names())
            if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(item(n).get());
                clip && clip->currentLabel() == "selected")
                out.push_back(n);
        return out;
    }
    // Keeps only updates that hold the own user's entry, in the order they were sent, so back() is
    // the latest.
    std::vector<std::string> sentAvatars() {
        std::vector<std::string> out;
        for (const auto& u : profiles->updates(KEY))
            if (u.isObject() && u.has(OWN)) out.push_back(u[OWN].get("gameAvatar").toString());
        return out;
    }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    void openOwn() {
        popup()->showProfilePage();
        settle();
        tap("btnAvatars");
        ASSERT_TRUE(page()->isVisible());
    }
    void checkOther(const char* avatar, const char* expected) {
        player("1|fb", 1, rt::Value::object({{"level", 2}, {"gameAvatar", avatar}}));
        photoTap("1|fb");
        answered("getUserProfile", 1);
        ASSERT_TRUE(popup()->isVisible());
        tap("btnAvatars");
        ASSERT_TRUE(page()->isVisible());
        EXPECT_EQ(marked(), std::vector<std::string>{expected});
        // mcSnout2 differs from every expected value passed in, so a tap that took effect would
        // move the mark.
        tap(item("mcSnout2"));
        EXPECT_EQ(marked(), std::vector<std::string>{expected}) << "another player's choice stays";
        EXPECT_EQ(Framework::user().gameAvatar(), "");
        tap("btnClosed");
        EXPECT_FALSE(page()->isVisible()) << "closing the popup hides the page";
        settle();
        EXPECT_TRUE(sentAvatars().empty());
    }
    std::vector<std::string> photoTaps;
};

TEST_F(AvatarPageTest, TheGridTwoColumnsWideWithTheSocialPhotoFirst) {
    openOwn();
    ASSERT_EQ(page()->grid()->numChildren(), 21);
    const double w = item("mcSnout1")->width(), h = item("mcSnout1")->height();
    struct Case {
        const char* name;
        double x, y;
    };
    // Item i sits in column i % 2 and row i / 2, at y = row * (h + 4) + 1; mcSnout20 is thus row
    // 10, column 0. Only mcSnout0 lacks the extra 1.
    for (const Case& c : {Case{"mcSnout0", 0, 0}, Case{"mcSnout1", w + 15, 1}, Case{"mcSnout2", 0, (h + 4) + 1},
                          Case{"mcSnout3", w + 15, (h + 4) + 1}, Case{"mcSnout20", 0, 10 * (h + 4) + 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(item(c.name)->x(), c.x);
        EXPECT_DOUBLE_EQ(item(c.name)->y(), c.y);
    }
    EXPECT_EQ(marked(), std::vector<std::string>{"mcSnout0"}) << "no avatar: the social photo";
    EXPECT_TRUE(seen(at("tabAvatarsArea")));
}

TEST_F(AvatarPageTest, ATapStoresAndSendsEveryTimeTheSocialPhotoAsEmpty) {
    openOwn();
    struct Case {
        const char* tapped;
        const char* stored;
    };
    // Updates already accounted for. Each round waits for one more, so the repeated mcSnout3
    // passes only if it is sent a second time.
    size_t n = 0;
    for (const Case& c : {Case{"mcSnout3", "mcSnout3"}, Case{"mcSnout3", "mcSnout3"}, Case{"mcSnout0", ""}}) {
        SCOPED_TRACE(c.tapped);
        tap(item(c.tapped));
        EXPECT_EQ(marked(), std::vector<std::string>{c.tapped});
        EXPECT_EQ(Framework::user().gameAvatar(), c.stored);
        ASSERT_TRUE(pumpUntil(run, [&] { return sentAvatars().size() > n; })) << "sent again, also unchanged";
        ++n;
        EXPECT_EQ(sentAvatars().back(), c.stored);
        ASSERT_FALSE(photoTaps.empty());
        EXPECT_EQ(photoTaps.back(), c.stored);
    }
    EXPECT_TRUE(popup()->isVisible()) << "the photo tap with an avatar name opens nobody";

    // A change from elsewhere moves the mark.
    Framework::user().setGameAvatar("mcSnout7");
    // Nothing is pumped in between, so the mark has to move within the setter call.
    EXPECT_EQ(marked(), std::vector<std::string>{"mcSnout7"});
}

// Another player's page: that player's choice marked (a value off the game's
// names counts as the social photo), every tap ignored.
TEST_F(AvatarPageTest, AnotherPlayersPageShowsThatChoiceAndIgnoresTaps) { checkOther("mcSnout5", "mcSnout5"); }
TEST_F(AvatarPageTest, AnotherPlayersPathLikeAvatarShowsTheSocialPhoto) { checkOther("../../x", "mcSnout0"); }
// One past mcSnout20, the last of the 21 grid items counted from 0.
TEST_F(AvatarPageTest, AnotherPlayersAvatarOffTheNamesShowsTheSocialPhoto) { checkOther("mcSnout21", "mcSnout0"); }

TEST_F(AvatarPageTest, AnotherTabHidesThePage) {
    openOwn();
    tap("btnProfile");
    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(seen(at("pageProfile")));
}

TEST_F(AvatarPageTest, TheAvatarsTabOnScreen) {
    TempDir storage;
    storage.useAsStorageRoot();
    testserver::ContentServer content(server, testsupport::contentDir());
    // Set before the page opens, so that its picture requests go to the local server.
    testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    Framework::user().setGameAvatar("mcSnout4");
    openOwn();
    ASSERT_TRUE(pumpUntil(run, [&] {
        return content.hits("sources/avatars/mcSnout1.png") > 0 && content.hits("sources/avatars/mcSnout9.png") > 0;
    }));
    // A hit proves only that the request arrived. The condition is never true, so this runs for
    // its full limit and its false result is ignored.
    pumpUntil(
        run, [] { return false; }, 300);  // the pictures decode and land
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "profile_avatars"));
}

}  // namespace
