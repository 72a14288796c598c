/*
 * Drives the avatar dialog with simulated taps and pointer moves, then checks the result in three
 * places: the frame label of the tiles, the avatar stored on the player and the updates that
 * reached the profile server. The fixture registers the popup before asking for its instance.
 * Tests of the mark set the player's avatar before opening, because the opening takes its mark
 * from there. The helper class that watches the avatar and maps values to tiles is tested on its
 * own, without showing the dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/vector/MovieClip.h"
#include "view/popups/common/ChooseAvatar.h"
#include "view/popups/common/OwnAvatar.h"
#include "view/popups/profile/ProfileFixture.h"

namespace {

class ChooseAvatarTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        PopupManager::addPopup<ChooseAvatar>();
        dialog = ChooseAvatar::getInstance();
    }
    void open() {
        PopupManager::showPopup(*dialog);
        settle();
        ASSERT_TRUE(dialog->isVisible());
    }
    rt::vector::DisplayObjectPtr item(const std::string& name) const {
        return dialog->grid() ? dialog->grid()->getChildByName(name) : nullptr;
    }
    rt::vector::DisplayObjectPtr part(const char* name) const {
        auto* look = dynamic_cast<rt::vector::Container*>(dialog->MC.list.get());
        return look ? look->getChildByName(name) : nullptr;
    }
    // Collects the names of all selected tiles instead of stopping at the first, so a comparison
    // with a one-element list also proves that no second tile kept its mark.
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        if (auto g = dialog->grid())
            for (const auto& c : g->children())
                if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(c.get());
                    clip && clip->currentLabel() == "selected")
                    out.push_back(c->name());
        return out;
    }
    // Updates without an entry for the player are skipped. The rest stay in the order the server
    // reports them, so back() is the latest.
    std::vector<std::string> sentAvatars() {
        std::vector<std::string> out;
        for (const auto& u : profiles->updates(KEY))
            if (u.isObject() && u.has(OWN)) out.push_back(u[OWN].get("gameAvatar").toString());
        return out;
    }
    std::shared_ptr<ChooseAvatar> dialog;
};

TEST_F(ChooseAvatarTest, ATapOnlyMarksAndConfirmStoresSendsAndCloses) {
    Framework::user().setGameAvatar("mcSnout2");
    open();
    ASSERT_EQ(dialog->grid()->numChildren(), 21);
    EXPECT_EQ(marked(), std::vector<std::string>{"mcSnout2"});
    tap(item("mcSnout5"));
    EXPECT_EQ(marked(), std::vector<std::string>{"mcSnout5"});
    EXPECT_EQ(Framework::user().gameAvatar(), "mcSnout2") << "nothing stored before Confirm";
    tap(part("btnClose"));
    settle();
    EXPECT_TRUE(sentAvatars().empty()) << "closing stores nothing";

    open();
    EXPECT_EQ(marked(), std::vector<std::string>{"mcSnout2"});
    struct Case {
        const char* tapped;
        const char* stored;
    };
    size_t n = 0;
    // The tile mcSnout0 stands for the social photo and is stored as the empty text, while
    // mcSnout6 is stored under its own name.
    for (const Case& c : {Case{"mcSnout6", "mcSnout6"}, Case{"mcSnout0", ""}}) {
        SCOPED_TRACE(c.tapped);
        // The first round finds the dialog still open; the second must reopen it because Confirm
        // has hidden it.
        if (!dialog->isVisible()) open();
        tap(item(c.tapped));
        tap(part("btnConfirm"));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Framework::user().gameAvatar(), c.stored);
        // The update arrives some frames after the tap. Waiting for more than n entries keeps
        // round two from passing on round one's update: it needs a second entry when n is 1.
        ASSERT_TRUE(pumpUntil(run, [&] { return sentAvatars().size() > n; }));
        EXPECT_EQ(sentAvatars().back(), c.stored);
        ++n;
    }
}

TEST_F(ChooseAvatarTest, ConfirmWithNoMarkStoresTheEmptyTextAndAChangeElsewhereMovesTheMark) {
    Framework::user().setGameAvatar("mcSnout9");
    open();
    Framework::user().setGameAvatar("mcSnout1");
    EXPECT_EQ(marked(), std::vector<std::string>{"mcSnout1"});
    // A name that matches no tile clears the mark, which leaves Confirm with nothing selected.
    dialog->selectAvatar("none of them");
    EXPECT_TRUE(marked().empty());
    tap(part("btnConfirm"));
    EXPECT_EQ(Framework::user().gameAvatar(), "");
}

TEST_F(ChooseAvatarTest, TheOwnAvatarWatchHearsOnlyTheAvatarOnceAndEndsWithItsOwner) {
    int calls = 0;
    {
        OwnAvatar own;
        own.watch([&] { ++calls; });
        // The second callback adds 100, so a total of 1 proves both that the first callback stayed
        // and that the second was not added; otherwise the total would be 100 or 101.
        own.watch([&] { calls += 100; });
        EXPECT_TRUE(own.watching());
        Framework::user().setLevel(Framework::user().level() + 1);
        EXPECT_EQ(calls, 0) << "another field";
        Framework::user().setGameAvatar("mcSnout3");
        EXPECT_EQ(calls, 1) << "one watch, however often started";
    }
    Framework::user().setGameAvatar("mcSnout4");
    EXPECT_EQ(calls, 1) << "the listener went with the watch";
}

TEST_F(ChooseAvatarTest, AnAvatarValueShowsOnItsItemAndAnyOtherOnTheSocialPhoto) {
    struct Case {
        const char* value;
        const char* item;
    };
    // mcSnout20 is the last tile name accepted; mcSnout21 lies past it and falls back to mcSnout0,
    // as the empty text does.
    for (const Case& c : {Case{"mcSnout20", "mcSnout20"}, Case{"", "mcSnout0"}, Case{"mcSnout21", "mcSnout0"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(OwnAvatar::itemOf(c.value), c.item);
    }
}

TEST_F(ChooseAvatarTest, ThePointerLightsATileButLeavesTheMarkedOne) {
    Framework::user().setGameAvatar("mcSnout2");
    open();
    auto labelOf = [&](const char* name) {
        auto* clip = dynamic_cast<rt::vector::MovieClip*>(item(name).get());
        return clip ? clip->currentLabel() : std::string("no clip");
    };
    struct Case {
        const char* tile;
        const char* over;
        const char* out;
    };
    for (const Case& c : {Case{"mcSnout5", "over", "out"}, Case{"mcSnout2", "selected", "selected"}}) {
        SCOPED_TRACE(c.tile);
        ASSERT_TRUE(item(c.tile));
        // Bounds are taken in the coordinates of the display list, which the pointer uses too. For
        // a tile 50 wide at x 200 the pointer goes to 225, then to 100, two widths left of the
        // tile's edge.
        const rt::Rect b = item(c.tile)->getBounds(list.get());
        engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
        settle();
        EXPECT_EQ(labelOf(c.tile), c.over);
        engine->input().mouseMove(b.x - 2 * b.width, b.y - 2 * b.height);
        settle();
        EXPECT_EQ(labelOf(c.tile), c.out);
    }
}

}  // namespace
