// The chat's ignore list on the settings popup's "BlockList" clip with the
// demo content's art: rows in the reply's order, the players' names bound,
// unignore tapped where it stands, and the empty notice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/classes/Locale.h"
#include "engine/managers/ChatManager.h"
#include "engine/managers/ResourceManager.h"
#include "rt/core/Value.h"
#include "view/gui/game/ChatFixture.h"
#include "view/popups/common/ChatBlackList.h"

using rt::Value;

namespace {

// Builds the real settings popup from the demo art for each test and hands its BlockList clip to a
// ChatBlackList. Tests feed the list either by calling defineIgnoredUsers with a reply or by
// tapping, and read it back through ids() and rows(). What reached the server is checked apart
// from that, through the posts the chat fixture counts.
class ChatBlackListTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        popup = std::dynamic_pointer_cast<rt::vector::Container>(
            ResourceManager::getInstance().getSourceByClass("cl_popupSettingsChat", "Chat"));
        ASSERT_TRUE(popup);
        popup->setMouseEnabled(true);
        popup->setMouseChildren(true);
        popup->setPosition(100, 20);
        list->addChild(popup);
        clip = std::dynamic_pointer_cast<rt::vector::Container>(popup->getChildByName("BlockList"));
        ASSERT_TRUE(clip);
        clip->setMouseChildren(true);
        popup->getChildByName("FontSizeSelector")->setVisible(false);
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(clip->getChildByName("emptyBlacklist")))
            t->setText(Locale::T("emptyBlacklist"));
        blackList = std::make_unique<ChatBlackList>();
        blackList->init(clip);
    }
    void TearDown() override {
        // The list goes before the base fixture is torn down, so it never outlives the stage and
        // the players it was built on.
        blackList.reset();
        ChatFixture::TearDown();
    }
    bool emptyShown() const { return clip->getChildByName("emptyBlacklist")->visible(); }
    // Reads the names in row order, so an index here matches the same index in ids(). A row whose
    // name was not filled gives an empty string.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& row : blackList->rows()) out.push_back(textOf(row->getChildByName("nameHolder")));
        return out;
    }
    // Ignores the players on the server, as the chat panel's ignore button does.
    void ignoredOnServer(const std::vector<std::string>& ids) {
        // Each call makes one post. chatPosted takes a running total for the test, so call this
        // helper once, before other ignores.
        for (const auto& id : ids) ChatManager::ignoreUser(id);
        chatPosted("ignoreUser", ids.size());
    }

    std::shared_ptr<rt::vector::Container> popup, clip;
    std::unique_ptr<ChatBlackList> blackList;
};

TEST_F(ChatBlackListTest, SetUpHidesTheNoticeAndTheTemplateAndShowingNoIdsShowsTheNotice) {
    EXPECT_FALSE(emptyShown());
    EXPECT_FALSE(clip->getChildByName("userContainer")->visible());
    EXPECT_TRUE(blackList->ids().empty());
    // init() alone leaves the notice hidden; show() decides it from the ids, of which there are
    // none yet.
    blackList->show();
    EXPECT_TRUE(emptyShown());
    EXPECT_EQ(textOf(clip->getChildByName("emptyBlacklist")), "You are not ignoring anyone.");
    EXPECT_TRUE(blackList->rows().empty());
    blackList->hide();
    EXPECT_FALSE(clip->visible());
}

TEST_F(ChatBlackListTest, RowsStandOnePitchApartInTheReplysOrderWithThePlayersNames) {
    player("200|fb", 1)->set("firstName", "Kim");
    player("201|fb", 1)->set("firstName", "Lou");
    const double pitch = blackList->offsetY();
    auto row = ResourceManager::getInstance().getSourceByClass("cl_userContainer", "Chat");
    // The pitch is the row art's height plus a gap of 7, so the third row stands at twice that
    // sum.
    EXPECT_DOUBLE_EQ(pitch, row->height() + 7);

    struct Case {
        const char* what;
        Value reply;
        std::vector<std::string> ids, names;
    } cases[] = {
        {"an array", Value::array({"201|fb", "200|fb", "300"}), {"201|fb", "200|fb", "300"}, {"Lou", "Kim", ""}},
        {"an object's values", Value::object({{"b", "200|fb"}, {"a", "201|fb"}}), {"200|fb", "201|fb"}, {"Kim", "Lou"}},
        {"nothing", Value::array(), {}, {}},
    };
    // One list takes the replies in turn without a reset, so each must replace the rows of the one
    // before. The object has "b" ahead of "a" and must give 200 first: the reply's order counts,
    // not the sorted keys.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        blackList->defineIgnoredUsers(c.reply);
        EXPECT_EQ(blackList->ids(), c.ids);
        ASSERT_EQ(blackList->rows().size(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_DOUBLE_EQ(blackList->rows()[i]->y(), pitch * i);
        // An id without its network gets a row that no player's view fills.
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(emptyShown(), c.ids.empty());
    }
}

TEST_F(ChatBlackListTest, UnignoreTellsTheServerAndDropsTheRowUntilTheNoticeShows) {
    // The server must really hold these three, or its empty list at the end would prove nothing.
    ignoredOnServer({"200|fb", "201|fb", "202|fb"});
    blackList->show();
    blackList->defineIgnoredUsers(Value::array({"200|fb", "201|fb", "202|fb"}));
    settle();
    // The middle row is tapped, so a mixed-up index would show: 201 leaves and 202 moves from
    // twice the pitch up to one pitch.
    tap(blackList->rows()[1]->getChildByName("unignore"));
    chatPosted("unIgnoreUser", 1);
    EXPECT_EQ(posts("unIgnoreUser")[0].get("ignoredId").toString(), "201|fb");
    EXPECT_EQ(blackList->ids(), (std::vector<std::string>{"200|fb", "202|fb"}));
    ASSERT_EQ(blackList->rows().size(), 2u);
    EXPECT_DOUBLE_EQ(blackList->rows()[1]->y(), blackList->offsetY()) << "the rows close up";
    EXPECT_FALSE(emptyShown());

    // A tap on a row beside its button changes nothing.
    tap(blackList->rows()[0]->getChildByName("nameHolder"));
    // A post that must not happen cannot be waited for, so drained() runs before the count is read
    // again.
    drained();
    EXPECT_EQ(posts("unIgnoreUser").size(), 1u);
    EXPECT_EQ(blackList->rows().size(), 2u);

    // The last row goes first, which leaves row 0 in place for the second tap. With the earlier
    // one the total is three posts.
    tap(blackList->rows()[1]->getChildByName("unignore"));
    tap(blackList->rows()[0]->getChildByName("unignore"));
    chatPosted("unIgnoreUser", 3);
    EXPECT_TRUE(blackList->rows().empty());
    EXPECT_TRUE(emptyShown());

    // The server's list is empty again.
    Value reply;
    // The callback fills a local variable, so it is read only after the wait for the request.
    ChatManager::getIgnoredUsers("", [&](const Value& answer) { reply = answer; });
    chatPosted("getIgnoredUsers", 1);
    EXPECT_EQ(reply.toString(), "[]");
}

}  // namespace
