/*
 * Binds views to a player with addUserSprite and checks what the player writes into them: texts on
 * binding and on each change, and photos, frames and flags when those are rebuilt. SetUp replaces
 * the hooks for frame art, pictures and countries, so no real picture is loaded and each requested
 * path lands in loads instead. Most tests use vector views built by row(); the last one does the
 * same with a GPU view.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "engine/user/UserSprite.h"
#include "rt/core/StaticState.h"
#include "rt/scene/Image.h"
#include "rt/text/TextField.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "support/CoreState.h"

namespace {

// The filled rectangle gives the holder a size, which a sprite with nothing drawn in it would
// lack.
std::shared_ptr<rt::vector::Sprite> box(const std::string& name, double w = 80, double h = 80) {
    auto s = std::make_shared<rt::vector::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x123456);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<rt::vector::TextField> field(const std::string& name) {
    auto f = std::make_shared<rt::vector::TextField>();
    f->setName(name);
    return f;
}

// A row of a list on the display list: names at the top, level and photo one level down.
std::shared_ptr<rt::vector::Sprite> row(const std::string& name) {
    auto r = std::make_shared<rt::vector::Sprite>();
    r->setName(name);
    r->addChild(field("nameHolder"));
    auto inner = std::make_shared<rt::vector::Sprite>();
    inner->addChild(field("levelHolder"));
    inner->addChild(box("photoHolder"));
    inner->addChild(box("countryFlagHolder", 30, 20));
    r->addChild(inner);
    r->addChild(box("mcObvodka"));
    return r;
}

class UserSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        // Answers with no art, yet the frame child named photoHolderSprite is still expected by
        // the photo test.
        UserSprite::frameArt = [](bool) { return rt::vector::DisplayObjectPtr(); };
        UserSprite::loadPicture = [this](const UserSprite::Target&, const std::string& path, bool) {
            loads.push_back(path);
        };
        UserSprite::useCountries = [this] { return countries; };
        other.setExternalID("fb_42");
        other.setFirstName("Ann");
        other.setIsApp(true);
        other.set("level", rt::Value(7));
    }
    // The static state is reset while the fixture still exists, because two of the hooks set above
    // capture it.
    void TearDown() override { rt::StaticState::resetAll(); }

    static std::string text(const rt::vector::DisplayObjectPtr& o) {
        auto f = std::dynamic_pointer_cast<rt::vector::TextField>(o);
        return f ? f->text() : "<none>";
    }
    static rt::vector::DisplayObjectPtr find(const std::shared_ptr<rt::vector::Sprite>& o, const std::string& n) {
        // Uses the search of UserSprite itself, which also goes down into children, so the nested
        // levelHolder and photoHolder are found by name.
        return UserSprite::searchForElement(*o, n);
    }

    User other;
    // The flag true makes this the own player, whose photo gets no click layer.
    User own{std::make_shared<FwUserVO>(), true};
    std::vector<std::string> loads;
    bool countries = false;
};

TEST_F(UserSpriteTest, BoundViewsAreFilledAtOnceAndRefilledOnEveryChange) {
    auto first = row("userInfo_1");
    auto second = row("userInfo_1");
    other.addUserSprite(first);
    EXPECT_EQ(text(find(first, "nameHolder")), "Ann");
    EXPECT_EQ(text(find(first, "levelHolder")), "7");  // found one level down
    other.addUserSprite(second);                       // the same name: only the second stays bound
    other.setFirstName("Bea");
    EXPECT_EQ(text(find(second, "nameHolder")), "Bea");
    // A view that is no longer bound keeps its last text; it is not cleared.
    EXPECT_EQ(text(find(first, "nameHolder")), "Ann");

    auto panel = row("userInfoPanel");
    auto avatar = row("avatar");
    other.addUserSprite(panel);
    other.addUserSprite(avatar);
    // With true the name matches as a part, so this one call removes both "userInfo_1" and
    // "userInfoPanel".
    other.removeUserSpriteByName("userInfo", true);
    EXPECT_FALSE(other.userSprite().isBound("userInfo_1"));
    EXPECT_FALSE(other.userSprite().isBound("userInfoPanel"));
    EXPECT_TRUE(other.userSprite().isBound("avatar"));
    other.removeUserSpriteByName("ava");  // exact names only without part
    EXPECT_TRUE(other.userSprite().isBound("avatar"));
    other.removeUserSpriteByName("avatar");
    EXPECT_EQ(other.userSprite().size(), 0u);
    other.addUserSprite(rt::vector::DisplayObjectPtr());  // nothing
    EXPECT_EQ(other.userSprite().size(), 0u);
}

TEST_F(UserSpriteTest, APlayerOutsideTheApplicationKeepsTheLevelShown) {
    auto r = row("r");
    // The starting text differs from both levels used, 7 and 9, so any write to the holder would
    // show.
    std::dynamic_pointer_cast<rt::vector::TextField>(find(r, "levelHolder"))->setText("12");
    other.setIsApp(false);
    other.addUserSprite(r);
    other.set("level", rt::Value(9));
    EXPECT_EQ(text(find(r, "levelHolder")), "12");
    EXPECT_EQ(text(find(r, "nameHolder")), "Ann");
}

TEST_F(UserSpriteTest, PhotosAreRebuiltOnlyForThePhotoFields) {
    auto theirs = row("theirs");
    other.set("photo", rt::Value("http://pics/ann.png"));
    other.addUserSprite(theirs);
    // Two forced rebuilds follow the binding, to show that old layers and frames are replaced and
    // do not pile up.
    other.userSprite().update(true);
    other.userSprite().update(true);
    auto holder = std::dynamic_pointer_cast<rt::vector::Container>(find(theirs, "photoHolder"));
    // The click layer is found by its name, which is the external id. If the id were empty,
    // children without a name would be counted as layers.
    ASSERT_FALSE(other.externalID().empty());
    int layers = 0, frames = 0;
    for (int i = 0; i < holder->numChildren(); ++i) {
        // Each comparison adds 0 or 1, so the sums are the numbers of matching children.
        layers += holder->getChildAt(i)->name() == other.externalID();
        frames += holder->getChildAt(i)->name() == "photoHolderSprite";
    }
    EXPECT_EQ(layers, 1);  // another player's: exactly one click layer
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(holder->getChildAt(holder->numChildren() - 1)->name(), "photoHolderSprite");  // above the layer
    EXPECT_FALSE(find(theirs, "mcObvodka")->visible());                                     // countries off
    size_t before = loads.size();
    other.set("credits", rt::Value(500));
    EXPECT_EQ(loads.size(), before);  // texts only
    other.setGameAvatar("mcSnout7");
    // An avatar change asks for exactly one picture, without a forced update, and its path is made
    // from the avatar's name.
    ASSERT_EQ(loads.size(), before + 1);
    EXPECT_EQ(loads.back(), "avatars/mcSnout7.png");

    auto mine = row("mine");
    own.addUserSprite(mine);
    auto ownHolder = std::dynamic_pointer_cast<rt::vector::Container>(find(mine, "photoHolder"));
    EXPECT_EQ(ownHolder->numChildren(), 1);  // the frame, no click layer

    countries = true;
    own.setGameCountry("deu");
    own.userSprite().update(true);
    EXPECT_TRUE(find(mine, "mcObvodka")->visible());
    // The flag is requested after the photo, so its path is the last one recorded.
    EXPECT_EQ(loads.back(), "countries/deu.png");
}

TEST_F(UserSpriteTest, APeersUnknownAvatarOrCountryShowsTheSocialPhotoAndNoFlag) {
    countries = true;
    other.set("photoSocial", rt::Value("http://pics/ann.png"));
    other.setGameCountry("");  // no flag to load while the avatars are looked at
    auto theirs = row("theirs");
    other.addUserSprite(theirs);
    // The name becomes part of a file path, so it must match a known avatar exactly. 7 and 20 are
    // accepted in these tests, while 0, 21, the leading zero in 07, added path parts and a bare
    // number are refused.
    for (const char* avatar : {"mcSnout0", "mcSnout21", "mcSnout07", "../../x", "mcSnout1/../../y", "7"}) {
        SCOPED_TRACE(avatar);
        other.setGameAvatar(avatar);
        other.userSprite().update(true);
        EXPECT_EQ(loads.back(), "http://pics/ann.png");
        EXPECT_EQ(other.photo(), "http://pics/ann.png");
    }
    other.setGameAvatar("mcSnout20");
    other.userSprite().update(true);
    EXPECT_EQ(loads.back(), "avatars/mcSnout20.png");
    // The code must match exactly: "deu" is accepted in the test above, but capitals, two letters
    // and an unknown code are not.
    for (const char* country : {"xyz", "../usa", "USA", "de"}) {
        SCOPED_TRACE(country);
        other.setGameCountry(country);
        // Drops what setting the country may have requested, so only the forced update is looked
        // at. The photo may still load; only paths under countries/ must be absent.
        loads.clear();
        other.userSprite().update(true);
        for (const auto& l : loads) EXPECT_EQ(l.find("countries/"), std::string::npos) << l;
        EXPECT_FALSE(find(theirs, "mcObvodka")->visible());
    }
}

TEST_F(UserSpriteTest, TheGpuFillerSetsTextsAndKeepsOnePlaceholder) {
    auto view = rt::make<rt::Sprite>();
    view->setName("gpuInfo");
    auto name = rt::make<rt::TextField>(100, 20);
    name->setName("nameHolder");
    view->addChild(name);
    view->addChild(User::createGpuPhotoHolder(64, 64, false));
    // The pointer type selects the filler: an rt::DisplayObjectPtr is a GPU view, while the tests
    // above pass vector ones.
    other.addUserSprite(rt::DisplayObjectPtr(view));
    EXPECT_EQ(name->text(), "Ann");
    other.userSprite().update(true);
    auto inner =
        std::dynamic_pointer_cast<rt::Sprite>(std::dynamic_pointer_cast<rt::Sprite>(view->getChildByName("photoHolder"))
                                                  ->getChildByName("photoHolderSprite"));
    // Stops the test here if the holder or its inner sprite has another type or name, before the
    // pointer is used below.
    ASSERT_TRUE(inner);
    int images = 0;
    for (int i = 0; i < inner->numChildren(); ++i) images += inner->getChildAt(i)->name() == "photoHolderImage";
    // The holder has been filled on binding and again by the forced update, and still has a single
    // placeholder.
    EXPECT_EQ(images, 1);
    other.setFirstName("Cleo");
    EXPECT_EQ(name->text(), "Cleo");
}

}  // namespace
