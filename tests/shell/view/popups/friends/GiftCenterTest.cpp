// The gift center against the test server's mailbox: the rows a mailbox
// gives (grouping, order, texts, buttons, badge), collecting with its credits,
// statistic and return gifts, partial answers, help and ignore, the send page
// with and without preset receivers, the empty state, the openers and a
// guest; every control is tapped where it stands on screen.

#include <cstdint>

#include "ApplicationLinks.h"
#include "FriendsFixture.h"
#include "ProductVariants.h"
#include "engine/display/DialogArt.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/UserConsts.h"
#include "support/ReferenceImage.h"
#include "testserver/Encoding.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/common/GiftCenterDialogTandrimo.h"
#include "view/popups/common/InformationPopupTandrimo.h"
#include "wiring/SocialWiring.h"

namespace {

using testserver::MailServer;

// Fixture for the gift center. A case fills the server's box with mail(), shows the dialog with
// open(), taps a control and then compares three places: the rows on screen, MessageCenter's list
// on the client, and the server's box and send log. The cases in a table share one test body, so
// loops call TearDown() and SetUp() themselves to start each case afresh.
class GiftCenterTest : public FriendsFixture {
protected:
    // The variants are installed before the popups are added and before getInstance(), so that
    // dialog is already the variant's object when variant() says so. The friends, invite and user
    // info popups get their variants in both fixtures; only the gift center's depends on
    // variant().
    void SetUp() override {
        FriendsFixture::SetUp();
        Framework::userRegistered = true;
        ProductVariants::install(FriendsPopup::QUALIFIED_NAME);
        ProductVariants::install(InviteFriends::QUALIFIED_NAME);
        ProductVariants::install(UserInfoPopup::QUALIFIED_NAME);
        if (variant()) ProductVariants::install(GiftCenterDialog::QUALIFIED_NAME);
        SocialWiring::friendsDialogs();
        PopupManager::addPopup<FriendsPopup>();
        PopupManager::addPopup<InviteFriends>();
        PopupManager::addPopup<GiftCenterDialog>();
        dialog = GiftCenterDialog::getInstance();
        // The server outlives a case's set-up: each case starts with an empty box.
        set.mail.clear(KEY);
        // mail.clear() empties the box but the log of sends is a separate list, so its length is
        // kept here as the starting point for sends().
        sentBefore = set.mail.sent().size();
    }
    // What was sent since the set-up.
    std::vector<MailServer::Sent> sends() const {
        // The log is fetched once into a local, so that both iterators below belong to the same
        // vector. The offset is valid as long as the log only grows after SetUp().
        auto all = set.mail.sent();
        return std::vector<MailServer::Sent>(all.begin() + static_cast<std::ptrdiff_t>(sentBefore), all.end());
    }
    // Flattens the sends into one list of receivers. Somebody thanked in two sends appears twice,
    // so a repeated thank-you shows up in a comparison.
    std::vector<std::string> sentToNow() const {
        std::vector<std::string> out;
        for (const auto& s : sends())
            for (const auto& to : s.to) out.push_back(to);
        return out;
    }

    // SetUp() calls this; gtest runs SetUp() on the finished object, so an override in a derived
    // fixture takes effect there.
    virtual bool variant() const { return true; }

    // Fills the player's box on the server and polls it into the mail box.
    void mail(const std::vector<rt::Value>& records) {
        // The wait below compares the whole client list with this batch alone. The list must
        // therefore be empty beforehand: with one message already there, a batch of two would end
        // at three and not match.
        for (const auto& r : records) set.mail.put(KEY, r);
        MessageCenter::updateMessages();
        wait([&] { return MessageCenter::list().size() == records.size(); });
    }
    static rt::Value gift(int id, const std::string& from, const char* currency = "credits", int amount = 100) {
        return MailServer::record(id, "gift", from, currency, amount);
    }
    static rt::Value help(int id, const std::string& from, const char* currency = "credits", int amount = 100) {
        return MailServer::record(id, "help_request", from, currency, amount);
    }
    // The tab asked for is not always the page shown: with no mail waiting, the collect tab lands
    // on the send page. Tests check face() afterwards for that reason.
    void open(const char* tab = GiftCenterDialog::COLLECT_GIFT) {
        dialog->openTab(tab);
        frames(40);
        settle();
    }
    rt::vector::DisplayObjectPtr part(const std::string& name) { return dialog->part(name); }
    // Searches inside one page only, whereas part() looks a name up in the dialog as a whole.
    rt::vector::DisplayObjectPtr page(const char* page, const char* name) { return DialogArt::find(part(page), name); }
    // A row's name is the ids of its messages joined by commas, so "1,2,3" is one row of three
    // messages. Comparing the names checks grouping and order together.
    std::vector<std::string> rowNames() {
        std::vector<std::string> out;
        for (const auto& r : dialog->rows()) out.push_back(r->name());
        return out;
    }
    // Gives null when no row has exactly this name. A group that loses or gains a message gets
    // another name, so a row has to be looked up anew after collecting.
    rt::vector::DisplayObjectPtr row(const std::string& name) {
        for (const auto& r : dialog->rows())
            if (r->name() == name) return r;
        return nullptr;
    }
    // Counts setAvatar0, setAvatar1 and so on up to the first missing number. A row of a single
    // message has no such children and gives 0.
    int avatars(const rt::vector::DisplayObjectPtr& r) {
        int n = 0;
        while (child(r, "setAvatar" + std::to_string(n))) ++n;
        return n;
    }
    // Rows of several messages carry additionalText, rows of one message carry txtMessage; the
    // presence of the first decides which is read.
    std::string rowText(const std::string& name) {
        auto r = row(name);
        auto several = child(r, "additionalText");
        return textOf(several ? several : child(r, "txtMessage"));
    }
    // Counts what the server still holds, which can differ from MessageCenter::list() on the
    // client until an answer has been handled.
    size_t boxSize() const { return set.mail.box(KEY).size(); }
    // Picks the parameters of one method from the queue in queueing order, so back() is the latest
    // entry and the size tells how often it was reported.
    std::vector<rt::Value> statistics(const std::string& method) {
        std::vector<rt::Value> out;
        for (const auto& r : Statistic::queue())
            if (r.method == method) out.push_back(r.param);
        return out;
    }
    // The page on screen: "send", "accept", "empty" or "" when none.
    std::string face() {
        if (!dialog->isVisible()) return "";
        // A visible dialog showing none of the three pages yields "?", which differs from the ""
        // of a hidden dialog, so a failed comparison tells the two apart.
        if (seen(part("SendGiftDialog"))) return "send";
        if (seen(part("NoGiftDialog"))) return "empty";
        if (seen(part("CollectGiftDialog"))) return "accept";
        return "?";
    }

    std::shared_ptr<GiftCenterDialog> dialog;
    size_t sentBefore = 0;
};

TEST_F(GiftCenterTest, AMailboxOfEveryKindGivesItsRowsInOrderWithTheirButtonsAndTheBadge) {
    EXPECT_TRUE(std::dynamic_pointer_cast<GiftCenterDialogTandrimo>(dialog));
    const char* const firstNames[] = {"Ada", "Bo", "Cy", "Di", "Ed", "Flo"};
    // Registers 1001 to 1006, the senders of the prepared mailbox, so that rows can show full
    // names instead of waiting for profiles.
    for (int i = 0; i < 6; ++i) {
        auto u = std::make_shared<User>();
        u->setExternalID(std::to_string(1001 + i) + "|fb");
        u->setFirstName(firstNames[i]);
        u->setLastName("Lark");
        SocialNetwork::registerUser(u->externalID(), u);
    }
    mail(MailServer::giftCenterMessages());
    open();
    ASSERT_EQ(face(), "accept");
    struct Row {
        const char* name;
        int avatars;
        const char* text;
        const char* button;
        bool ignore;
    };
    // Gift groups, fullest first, then help groups, then the collection item alone.
    const Row expected[] = {
        {"1,2,3,4", 4, "and 3 more friends sent you 400 credits!", "ACCEPT", false},
        {"5,6,7,8", 4, "and 3 more friends sent you 400 credits!", "ACCEPT", false},
        {"10,11", 2, "and one more friend sent you 2 coins!", "ACCEPT", false},
        {"9", 0, "sent you 100 credits!", "ACCEPT", false},
        {"12,13,14,15", 4, "and 3 more friends ask you for 400 credits!", "HELP", false},
        {"16", 0, "asks you for 100 credits!", "HELP", false},
        {"17", 0, "asks you for Cherry of the collection Fruits!", "HELP", true},
    };
    std::vector<std::string> names;
    for (const auto& r : expected) names.push_back(r.name);
    // Stops here on a mismatch, because the loop below looks rows up by these names and would work
    // on null.
    ASSERT_EQ(rowNames(), names);
    for (const auto& r : expected) {
        SCOPED_TRACE(r.name);
        auto line = row(r.name);
        EXPECT_EQ(avatars(line), r.avatars);
        // The mailbox's senders repeat in turns of six and stoi() stops at the comma, so the first
        // id gives the name: "5,6,7,8" gives 5, (5 - 1) % 6 = 4, Ed; "16" gives 15 % 6 = 3, Di.
        EXPECT_EQ(textOf(child(line, "fullnameHolder")),
                  std::string(firstNames[(std::stoi(r.name) - 1) % 6]) + " Lark");
        EXPECT_EQ(rowText(r.name), r.text);
        EXPECT_EQ(textOf(child(child(line, "btnAccept"), "txtBtnAccept")), r.button);
        EXPECT_EQ(child(line, "btnIgnore") && child(line, "btnIgnore")->visible(), r.ignore);
    }
    // The variant's rows: full size, 113 apart below a margin of 10, 15 from the left.
    EXPECT_DOUBLE_EQ(row("9")->y(), 3 * 113 + 10);
    // The base dialog places its rows at x 10 with a scale of 0.5, so this line and the next tell
    // the variant's layout from the base's.
    EXPECT_DOUBLE_EQ(row("9")->x(), 15);
    EXPECT_DOUBLE_EQ(row("9")->scaleX(), 1);
    EXPECT_TRUE(seen(part("mcBackCounter")));
    EXPECT_EQ(textOf(child(part("mcBackCounter"), "txtCountGift")), "17");
    // Opening reports itself once; a second entry would mean that the page was opened or rebuilt
    // with another report.
    EXPECT_EQ(statistics("user.giftDialog").size(), 1u);
    EXPECT_EQ(statistics("user.giftDialog")[0].get("eventId").toString(), "acceptWindow");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "gift_center_accept"));
}

TEST_F(GiftCenterTest, ASenderWithTwoMessagesInAGroupHasTwoAvatarsAndAFifthGiftStartsANewRow) {
    struct Case {
        const char* name;
        std::vector<std::string> senders;
        std::vector<std::string> rows;
        int avatars;
        const char* text;
    };
    // Avatars and words count messages, not different people: two gifts from f1 still read "one
    // more friend". A row holds at most four messages, so five gifts of 100 split into a row of
    // 400 credits and a row of its own for id 5.
    const Case cases[] = {
        {"two of one friend", {"f1|fb", "f1|fb"}, {"1,2"}, 2, "and one more friend sent you 200 credits!"},
        {"three, one twice", {"f1|fb", "f2|fb", "f1|fb"}, {"1,2,3"}, 3, "and 2 more friends sent you 300 credits!"},
        {"five of one friend",
         {"f1|fb", "f1|fb", "f1|fb", "f1|fb", "f1|fb"},
         {"1,2,3,4", "5"},
         4,
         "and 3 more friends sent you 400 credits!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp() once, so each round first tears that state down; gtest's
        // closing TearDown() then matches the last SetUp() made here.
        TearDown();
        SetUp();
        // A failed ASSERT inside SetUp() leaves only SetUp(), not this test, so the loop has to
        // check before it uses a half-built fixture.
        if (HasFatalFailure()) return;
        std::vector<rt::Value> box;
        // Ids run from 1 in the order of the senders, which is what makes the expected row names
        // predictable.
        for (size_t i = 0; i < c.senders.size(); ++i) box.push_back(gift(static_cast<int>(i) + 1, c.senders[i]));
        mail(box);
        open();
        EXPECT_EQ(rowNames(), c.rows);
        EXPECT_EQ(avatars(row(c.rows[0])), c.avatars);
        EXPECT_EQ(rowText(c.rows[0]), c.text);
    }
}

TEST_F(GiftCenterTest, TheSeveralMessagesTextsSayTheWordForFriendInThePlayersLanguage) {
    struct Case {
        const char* language;
        int count;
        bool help;
        const char* text;
    };
    // The number that picks the word is the count less one, as the first sender is named apart. In
    // Russian 1 takes "друг", 2 and 3 take "друга"; the form for five and more does not come up,
    // since a row holds at most four messages.
    const Case cases[] = {
        {"en", 2, false, "and one more friend sent you 200 credits!"},
        {"en", 3, false, "and 2 more friends sent you 300 credits!"},
        {"en", 4, true, "and 3 more friends ask you for 400 credits!"},
        {"ru", 2, false, "и ещё один друг прислали вам 200 кредитов!"},
        {"ru", 3, false, "и ещё 2 друга прислали вам 300 кредитов!"},
        {"ru", 4, false, "и ещё 3 друга прислали вам 400 кредитов!"},
        {"ru", 3, true, "и ещё 2 друга просят у вас 300 кредитов!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count) + (c.help ? " help" : " gifts"));
        TearDown();
        SetUp();
        if (HasFatalFailure()) return;
        // Set before the mail arrives and the dialog opens, so that the rows are built with this
        // language's texts.
        Settings::setSetting("LANGUAGE", c.language);
        std::vector<rt::Value> box;
        std::string name;
        for (int i = 1; i <= c.count; ++i) {
            const std::string from = "f" + std::to_string(i) + "|fb";
            box.push_back(c.help ? help(i, from) : gift(i, from));
            // Builds the expected row name along with the box: a count of 3 gives "1", then "1,2",
            // then "1,2,3".
            name += (name.empty() ? "" : ",") + std::to_string(i);
        }
        mail(box);
        open();
        ASSERT_EQ(rowNames(), std::vector<std::string>{name});
        EXPECT_EQ(rowText(name), c.text);
    }
}

// An item may be given away only if one stays behind, so two owned is the smallest number that
// lets the request through. The credits request in the same box serves as the control: it is
// answered in all three cases.
TEST_F(GiftCenterTest, HelpForACollectionItemIsSentOnlyWhenThePlayerOwnsItTwice) {
    struct Case {
        int owned;
        bool sent;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.owned);
        TearDown();
        SetUp();
        if (HasFatalFailure()) return;
        friendsAre(many(2));
        ASSERT_TRUE(loadFriends());
        rt::Value items = rt::Value::object();
        // With 0 owned the item has no entry at all, so this case covers the missing key and the
        // case of 1 covers a count that is too low.
        if (c.owned > 0) items.set("1", rt::Value::object({{"count", c.owned}}));
        Framework::user().setCollections(rt::Value::object({{"fruits", rt::Value::object({{"items", items}})}}));
        mail({help(1, "f1|fb", "collection_item", 1), help(2, "f2|fb")});
        open();
        ASSERT_TRUE(row("1"));
        tap(child(row("1"), "btnAccept"));
        quiet();
        // A granted request leaves the server's box, 2 to 1. A refused one stays there and in the
        // rows, behind the credits request because collection items come last.
        EXPECT_EQ(boxSize(), c.sent ? 1u : 2u);
        if (c.sent) {
            EXPECT_EQ(rowNames(), std::vector<std::string>{"2"});
            EXPECT_EQ(messageText(), "");
        } else {
            EXPECT_EQ(rowNames(), (std::vector<std::string>{"2", "1"}));
            EXPECT_EQ(messageText(), "Name1 asks for an item you own only once: you cannot give it away yet.");
        }
        // Any other help request is always answered.
        Message::getInstance()->hide();
        settle();
        tap(child(row("2"), "btnAccept"));
        quiet();
        // Answering the credits request takes one more away: 1 to 0 after a grant, 2 to 1 after a
        // refusal.
        EXPECT_EQ(boxSize(), c.sent ? 0u : 1u);
        EXPECT_FALSE(row("2"));
    }
}

TEST_F(GiftCenterTest, CollectingCreditsTheSumQueuesTheBonusAndThanksEachEligibleSenderOnce) {
    auto list = many(3);
    // A friend with gift 0 cannot be sent a gift now. The mail still credits f2's gift, but f2
    // must be missing from the return gifts.
    list[1].gift = 0;  // already gifted today
    friendsAre(list);
    ASSERT_TRUE(loadFriends());
    Framework::user().setCredits(1000);
    std::vector<double> credits;
    // Added after the starting balance is set, so the first value recorded is the one that
    // collecting makes. A row credited message by message would give 1100 first; 1000 + 3 * 100 =
    // 1300 in front shows a single change by the sum.
    Framework::user().addEventListener(UserConsts::EVENT_VALUE_CHANGED, [&credits](const FwEvent& e) {
        if (e.data.get("field").toString() == "credits") credits.push_back(e.data.get("value").toNumber());
    });
    mail({gift(1, "f1|fb"), gift(2, "f2|fb"), gift(3, "f1|fb")});
    open();
    ASSERT_EQ(rowNames(), std::vector<std::string>{"1,2,3"});
    tap(child(row("1,2,3"), "btnAccept"));
    wait([&] { return !sends().empty(); });
    quiet();
    ASSERT_FALSE(credits.empty());
    EXPECT_DOUBLE_EQ(credits.front(), 1300);
    // The row makes one bonus entry for its whole sum, not one entry for each of its three
    // messages.
    const auto bonus = statistics("bonus.messages");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].get("eid").toString(), "42|fb");
    EXPECT_EQ(bonus[0].get("bonusName").toString(), "messages");
    EXPECT_EQ(bonus[0].get("bonus").toNumber(), 300);
    EXPECT_EQ(bonus[0].get("currency").toString(), "credits");
    ASSERT_EQ(sends().size(), 1u);
    // The row has three messages, but f1 wrote two of them and f2 is not eligible, so one receiver
    // is left and is named once.
    EXPECT_EQ(sends()[0].to, std::vector<std::string>{"f1|fb"});
    EXPECT_EQ(sends()[0].message.get("actions").get("currency").toString(), "credits");
    EXPECT_EQ(boxSize(), 0u);
    EXPECT_TRUE(MessageCenter::list().empty());
    // With the last message gone the dialog stays open and changes to the empty page.
    EXPECT_EQ(face(), "empty");
}

// Amounts a server sends past any sum: the sum holds at the largest, and an
// amount of no whole number counts nothing.
TEST_F(GiftCenterTest, GiftsOfHugeAmountsSumToTheLargestNotPastIt) {
    friendsAre(many(3));
    ASSERT_TRUE(loadFriends());
    Framework::user().setCredits(1000);
    // Changes the amount in the actions and sets them back on the record, so the result does not
    // depend on get() handing out a shared object.
    auto huge = [](rt::Value g, const rt::Value& amount) {
        rt::Value actions = g.get("actions");
        actions.set("amount", amount);
        g.set("actions", actions);
        return g;
    };
    // The first amount alone stays under the 64-bit limit of about 9.22e18, so the expected result
    // needs another one to count as well; two of 9e18 make 1.8e19, which is past the limit.
    mail({huge(gift(1, "f1|fb"), 9e18), huge(gift(2, "f2|fb"), "9000000000000000000"), huge(gift(3, "f3|fb"), 1e300)});
    open();
    ASSERT_EQ(rowNames(), std::vector<std::string>{"1,2,3"});
    tap(child(row("1,2,3"), "btnAccept"));
    wait([&] { return !statistics("bonus.messages").empty(); });
    // As a double INT64_MAX rounds up to 2^63. Neighbouring doubles there are 2048 apart, and 1000
    // is less than half of that, so 1000 + largest below is again 2^63.
    const double largest = static_cast<double>(INT64_MAX);
    EXPECT_EQ(statistics("bonus.messages")[0].get("bonus").toNumber(), largest);
    EXPECT_EQ(Framework::user().credits(), 1000 + largest);
}

// A collected item has no sum in credits: both the bonus entry and the gift sent back to the
// sender use the currency "boosters".
TEST_F(GiftCenterTest, ACollectionItemGiftIsThankedWithBoosters) {
    friendsAre(many(1));
    ASSERT_TRUE(loadFriends());
    mail({gift(1, "f1|fb", "collection_item", 1)});
    open();
    ASSERT_EQ(rowNames(), std::vector<std::string>{"1"});
    EXPECT_EQ(rowText("1"), "sent you a collection item!");
    tap(child(row("1"), "btnAccept"));
    wait([&] { return !sends().empty(); });
    const auto bonus = statistics("bonus.messages");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].get("currency").toString(), "boosters");
    EXPECT_EQ(sends()[0].to, std::vector<std::string>{"f1|fb"});
    EXPECT_EQ(sends()[0].message.get("actions").get("currency").toString(), "boosters");
}

TEST_F(GiftCenterTest, OnlyTheIdsTheServerConfirmsAreCreditedAndRemovedTheRestComeBackRegrouped) {
    friendsAre(many(4));
    ASSERT_TRUE(loadFriends());
    Framework::user().setCredits(0);
    mail({gift(1, "f1|fb"), gift(2, "f2|fb"), gift(3, "f3|fb"), gift(4, "f4|fb")});
    // Held ids are left unconfirmed in the server's answer, so of the four gifts only 1 and 3 come
    // back as collected.
    set.mail.hold("2");
    set.mail.hold("4");
    open();
    tap(child(row("1,2,3,4"), "btnAccept"));
    wait([&] { return boxSize() == 2; });
    quiet();
    // Two confirmed gifts of 100 make 200. Crediting the sum shown on the row, 400, would pay for
    // gifts that are still in the box and can be collected again.
    EXPECT_DOUBLE_EQ(Framework::user().credits(), 200);
    EXPECT_EQ(statistics("bonus.messages").at(0).get("bonus").toNumber(), 200);
    // The two that stay are grouped anew: the row is now named "2,4", and its text and the badge
    // count two messages.
    EXPECT_EQ(rowNames(), std::vector<std::string>{"2,4"});
    EXPECT_EQ(rowText("2,4"), "and one more friend sent you 200 credits!");
    EXPECT_EQ(textOf(child(part("mcBackCounter"), "txtCountGift")), "2");
    // Return gifts only to the senders of the confirmed gifts.
    auto to = sentToNow();
    // Sorted because the order of the receivers is not what this test fixes, only who they are.
    std::sort(to.begin(), to.end());
    EXPECT_EQ(to, (std::vector<std::string>{"f1|fb", "f3|fb"}));
}

TEST_F(GiftCenterTest, AnAnswerWithoutAConfirmedIdCreditsSendsAndRemovesNothing) {
    struct Case {
        const char* name;
        std::function<void(testserver::ServerSet&)> spoil;
    };
    // Three ways to get no confirmation: an error, a connection dropped without an answer, and a
    // well-formed answer whose values are false, the string "true" and the number 1. Only a
    // boolean true confirms an id, so the last two values must not count either.
    const Case cases[] = {
        {"server error", [](testserver::ServerSet& s) { s.api.fault("game", "handle_messages", {}); }},
        {"dropped",
         [](testserver::ServerSet& s) {
             testserver::Fault f;
             f.kind = testserver::Fault::Kind::Drop;
             s.api.fault("game", "handle_messages", f);
         }},
        {"no id true",
         [](testserver::ServerSet& s) {
             s.api.answer("game", "handle_messages",
                          testserver::amf(rt::Value::object({{"1", false}, {"2", "true"}, {"3", 1}})));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (HasFatalFailure()) return;
        friendsAre(many(3));
        ASSERT_TRUE(loadFriends());
        Framework::user().setCredits(50);
        mail({gift(1, "f1|fb"), gift(2, "f2|fb"), gift(3, "f3|fb")});
        open();
        // Spoiled only once the mail is loaded and the row is on screen, so that the fault hits
        // the collecting and not the set-up.
        c.spoil(set);
        tap(child(row("1,2,3"), "btnAccept"));
        // There is no effect to wait for, so the test lets time pass and then checks that balance,
        // statistic, sends, row and list are as before.
        quiet(300);
        EXPECT_DOUBLE_EQ(Framework::user().credits(), 50);
        EXPECT_TRUE(statistics("bonus.messages").empty());
        EXPECT_TRUE(sends().empty());
        EXPECT_EQ(rowNames(), std::vector<std::string>{"1,2,3"});
        EXPECT_EQ(MessageCenter::list().size(), 3u);
    }
}

TEST_F(GiftCenterTest, IgnoringRemovesTheRequestOnlyWhenTheServerAgrees) {
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "known" : "unknown to the server");
        TearDown();
        SetUp();
        if (HasFatalFailure()) return;
        mail({help(1, "f1|fb", "collection_item", 1), gift(2, "f2|fb")});
        open();
        ASSERT_TRUE(row("1"));
        // Emptying the server's box after the client has loaded it leaves a request on screen that
        // the server no longer knows, so the ignore is not confirmed.
        if (!known) set.mail.clear(KEY);
        tap(child(row("1"), "btnIgnore"));
        quiet();
        // The ignored request stands last because collection items follow the gifts; if it is
        // refused, the order "2", "1" stays as it was.
        EXPECT_EQ(rowNames(), known ? std::vector<std::string>{"2"} : (std::vector<std::string>{"2", "1"}));
        EXPECT_EQ(MessageCenter::list().size(), known ? 1u : 2u);
    }
}

TEST_F(GiftCenterTest, TheSendPageSendsToPresetReceiversOrOpensTheFriendsPopupAndComesBackAfterIt) {
    struct Case {
        const char* button;
        bool preset;
        const char* code;
        int mode;
    };
    // The preset rows name the message code that is sent at once. The others name the mode in
    // which the friends popup must open; a mode of 0 means that the check further down derives it
    // from the button.
    const Case cases[] = {
        {"btnSend", true, "gift", 0},
        {"btnRequest", true, "help_request", 0},
        {"btnSend", false, "", FriendsPopup::DIALOG_TYPE_SEND_GIFTS},
        {"btnRequest", false, "", FriendsPopup::DIALOG_TYPE_HELP_REQUEST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.preset ? " preset" : ""));
        TearDown();
        SetUp();
        if (HasFatalFailure()) return;
        friendsAre(many(3));
        ASSERT_TRUE(loadFriends());
        // Must come before the page's button is tapped, since the tap decides by these receivers
        // whether to send directly or to open the friends popup.
        if (c.preset) dialog->setReceivers(rt::Value::array({"f2|fb"}));
        open(GiftCenterDialog::SEND_GIFT);
        ASSERT_EQ(face(), "send");
        EXPECT_EQ(textOf(page("SendGiftDialog", "sendTitle")), "SEND CREDITS TO YOUR FRIENDS");
        tap(page("SendGiftDialog", c.button));
        quiet();
        // The tap uses the receivers up in both branches; left in place, they would be applied to
        // a later send that was meant for others.
        EXPECT_EQ(dialog->receivers().size(), 0u);
        const auto clicks = statistics("user.giftDialog");
        // Only the latest entry is compared, since opening the page may have reported one before
        // the click.
        EXPECT_EQ(clicks.back().get("eventId").toString(), "click");
        auto friends = FriendsPopup::getInstance();
        if (c.preset) {
            wait([&] { return !sends().empty(); });
            EXPECT_EQ(sends()[0].to, std::vector<std::string>{"f2|fb"});
            EXPECT_EQ(sends()[0].message.get("code").toString(), c.code);
            EXPECT_EQ(face(), "");
            EXPECT_FALSE(friends->isVisible());
            // Preset receivers serve one send: the next opens the friends popup.
            open(GiftCenterDialog::SEND_GIFT);
            tap(page("SendGiftDialog", c.button));
            quiet();
        }
        // Both kinds of case meet here: without preset receivers after the first tap, with them
        // after the second one.
        ASSERT_TRUE(friends->isVisible());
        EXPECT_EQ(FriendsPopup::dialogType,
                  c.mode ? c.mode
                         : (std::string(c.button) == "btnSend" ? FriendsPopup::DIALOG_TYPE_SEND_GIFTS
                                                               : FriendsPopup::DIALOG_TYPE_HELP_REQUEST));
        EXPECT_FALSE(dialog->isVisible());
        // The gift center hid itself when the friends popup opened. Closing that popup has to
        // bring it back on the page it was left on, without another openTab().
        tap(DialogArt::child(friends->look(), "btnClose"));
        frames(40);
        settle();
        EXPECT_FALSE(friends->isVisible());
        EXPECT_EQ(face(), "send");
    }
}

TEST_F(GiftCenterTest, TabsSwitchPagesAndTheEmptyStateOffersWhatTheFriendsAllow) {
    struct Case {
        const char* name;
        bool outside, toGift;
    };
    // The two switches are independent: friends without the app allow inviting, friends who can
    // still get a gift allow the second button. All four combinations are tried, so neither can
    // stand in for the other.
    const Case cases[] = {
        {"both", true, true},
        {"invite only", true, false},
        {"ask only", false, true},
        {"neither", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (HasFatalFailure()) return;
        auto list = many(2);
        // The gift flag is set on the friends with the app only; the outsider is added afterwards
        // and must not make the second button appear.
        for (auto& f : list) f.gift = c.toGift ? 1 : 0;
        if (c.outside) list.push_back({"n1|fb", "Out", "Side", false});
        friendsAre(list);
        ASSERT_TRUE(loadFriends());
        // Nothing waits: "CollectGift" opens the send page.
        open();
        ASSERT_EQ(face(), "send");
        EXPECT_FALSE(seen(part("mcBackCounter")));
        // Opening with no mail leads to the send page, but tapping the collect tab shows the empty
        // page, so a player can still reach it.
        tap(part("btnPageGiftCenter1"));
        quiet();
        ASSERT_EQ(face(), "empty");
        EXPECT_TRUE(seen(child(part("btnPageGiftCenter1"), "light")));
        EXPECT_EQ(seen(page("NoGiftDialog", "btnInviteAll")), c.outside);
        EXPECT_EQ(seen(page("NoGiftDialog", "inviteFriendsText")), c.outside);
        EXPECT_EQ(seen(page("NoGiftDialog", "btnSendGift")), c.toGift);
        EXPECT_EQ(seen(page("NoGiftDialog", "sendGiftText")), c.toGift);
        if (std::string(c.name) == "both") {
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "gift_center_empty"));
            // The product's second button asks friends for credits.
            tap(page("NoGiftDialog", "btnSendGift"));
            quiet();
            EXPECT_TRUE(FriendsPopup::getInstance()->isVisible());
            EXPECT_EQ(FriendsPopup::dialogType, FriendsPopup::DIALOG_TYPE_HELP_REQUEST);
        }
        if (std::string(c.name) == "invite only") {
            tap(page("NoGiftDialog", "btnInviteAll"));
            quiet();
            EXPECT_TRUE(InviteFriends::getInstance()->isVisible());
        }
        if (std::string(c.name) == "neither") {
            // Mail arriving brings the accept page back; the send tab leaves it.
            mail({gift(1, "f1|fb")});
            // There is no open() in between: the arriving mail alone must move a visible dialog
            // from the empty page to the rows.
            EXPECT_EQ(face(), "accept");
            EXPECT_EQ(rowNames(), std::vector<std::string>{"1"});
            tap(part("btnPageGiftCenter2"));
            quiet();
            EXPECT_EQ(face(), "send");
            // The gift has not been collected, so the badge stays while the send page is shown.
            EXPECT_TRUE(seen(part("mcBackCounter")));
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "gift_center_send"));
        }
    }
}

TEST_F(GiftCenterTest, EveryOpenerOpensItsPageAndAGuestCollectsButIsAskedToConnectToSend) {
    mail({gift(1, "f1|fb")});
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* face;
    };
    // The openers go through the links that other parts of the shell call, not through the dialog,
    // which checks that these links are connected.
    const Case cases[] = {
        {"lobby gift button", [] { LobbyPanelLinks::get().openGiftCenter("CollectGift"); }, "accept"},
        {"gift toast", [] { InformationPopupTandrimo::openGiftCenter("CollectGift"); }, "accept"},
        {"web menu", [] { ApplicationLinks::get().mail.openGiftCenter("SendGift"); }, "send"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        frames(40);
        settle();
        EXPECT_EQ(face(), c.face);
        // Hidden after each opener; otherwise the next one could pass on a dialog that was still
        // visible.
        dialog->hide();
        settle();
    }
    int prompts = 0;
    // Counts the requests to connect. The expected tally is 1 after opening the send page as a
    // guest, still 1 after opening the collect page with a gift waiting, 3 after the two buttons,
    // and 4 after opening the collect page with nothing left.
    EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                        [&prompts](const FwEvent&) { ++prompts; });
    // A guest: what waits is collected without the network; sending and asking need its friends.
    Settings::setSetting("NETWORK", "gst");
    dialog->currentTab = "SendGift";
    dialog->openTab("SendGift");
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(prompts, 1);
    open();  // the gift waiting since the start
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(face(), "accept");
    EXPECT_EQ(prompts, 1);
    tap(part("btnPageGiftCenter2"));
    quiet();
    tap(child(part("SendGiftDialog"), "btnSend"));
    tap(child(part("SendGiftDialog"), "btnRequest"));
    quiet();
    EXPECT_EQ(prompts, 3) << "the send page's buttons ask to connect";
    EXPECT_FALSE(FriendsPopup::getInstance()->isVisible());
    dialog->hide();
    settle();
    set.mail.clear(KEY);
    // Clearing the server's box does not touch the list already loaded, so the message is removed
    // on the client as well. Only then has the guest nothing to collect.
    MessageCenter::removeMessage(1);
    dialog->openTab("CollectGift");
    settle();
    EXPECT_FALSE(dialog->isVisible()) << "nothing to collect";
    EXPECT_EQ(prompts, 4);
}

// The base dialog, without the product's variant registered.
class GiftCenterBaseTest : public GiftCenterTest {
protected:
    // Leaves out the gift center's variant alone; the other popups keep theirs, so differences
    // seen in this fixture come from the base dialog.
    bool variant() const override { return false; }
};

TEST_F(GiftCenterBaseTest, TheBaseKeepsItsOwnPitchScaleGiftPictureAndIgnoreShift) {
    EXPECT_FALSE(std::dynamic_pointer_cast<GiftCenterDialogTandrimo>(dialog));
    mail({gift(1, "f1|fb"), gift(2, "f2|fb"), help(3, "f1|fb", "collection_item", 1), help(4, "f2|fb")});
    open();
    ASSERT_EQ(rowNames(), (std::vector<std::string>{"1,2", "4", "3"}));
    // Row "4" is the second one, so its place is 1 * 125 + 10 = 135. Help for credits comes before
    // the collection item here too, although its id is higher.
    EXPECT_DOUBLE_EQ(row("4")->y(), 125 + 10);
    EXPECT_DOUBLE_EQ(row("4")->x(), 10);
    EXPECT_DOUBLE_EQ(row("4")->scaleX(), 0.5);
    // 130 px avatars, 10 apart.
    EXPECT_DOUBLE_EQ(child(row("1,2"), "setAvatar1")->x() - child(row("1,2"), "setAvatar0")->x(), 140);
    // The width comes from a scaled picture, hence the tolerance of half a pixel.
    EXPECT_NEAR(child(row("1,2"), "setAvatar0")->width(), 130, 0.5);
    // A gift shows the gift picture; a help request none.
    auto picture = std::dynamic_pointer_cast<rt::vector::Container>(child(row("1,2"), "mcContainerImage"));
    auto helpPicture = std::dynamic_pointer_cast<rt::vector::Container>(child(row("4"), "mcContainerImage"));
    ASSERT_TRUE(picture && helpPicture);
    // Compares the two containers instead of a fixed number, so whatever both hold from the
    // artwork cancels out and only the added picture counts.
    EXPECT_EQ(picture->numChildren(), helpPicture->numChildren() + 1);
    // Without the ignore button the accept button and the picture take its place.
    auto ignore = child(row("3"), "btnIgnore");
    ASSERT_TRUE(ignore && ignore->visible());
    // Row "4" has no ignore button, so its accept button stands further right than in row "3" by
    // exactly that button's width.
    EXPECT_DOUBLE_EQ(child(row("4"), "btnAccept")->x() - child(row("3"), "btnAccept")->x(), ignore->width());
    EXPECT_DOUBLE_EQ(child(row("4"), "mcContainerImage")->x() - child(row("3"), "mcContainerImage")->x(),
                     ignore->width());
    // Its empty state's second button shows the send page.
    set.mail.clear(KEY);
    // The client's list is emptied id by id, as clearing the server's box leaves it alone. The
    // event sent further down then makes the open dialog look at the list again.
    for (int id : {1, 2, 3, 4}) MessageCenter::removeMessage(id);
    // The empty page offers btnSendGift only when there are friends to gift, so they are loaded
    // before the dialog is refreshed.
    friendsAre(many(2));
    ASSERT_TRUE(loadFriends());
    EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
    settle();
    ASSERT_EQ(face(), "empty");
    tap(page("NoGiftDialog", "btnSendGift"));
    quiet();
    EXPECT_EQ(face(), "send");
    // In the variant the same button opens the friends popup to ask for credits; the base stays
    // within its own pages.
    EXPECT_FALSE(FriendsPopup::getInstance()->isVisible());
}

}  // namespace
