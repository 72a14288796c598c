/*
 * Runs the web Facebook processor against a scripted Graph server and a recording page that takes
 * the place of the browser side of the login. Making the processor starts the login: a stored
 * short token is first exchanged for a long one, the page is asked for its login status, and the
 * permissions are loaded, after which held calls run. A test plays the page by answering its
 * waiting request, and it sets Graph replies and listeners before the call that needs them.
 * Results arrive as bus events, so the loop is pumped until they are heard. The page, the Graph
 * server and the log keep what they saw during a test, so repeated rounds clear them or compare
 * counts.
 */
#include <gtest/gtest.h>

#include "FacebookFixture.h"
#include "engine/user/UserConsts.h"

namespace {

// Builds the page's answer for a user who is logged in and has authorised the application. The
// token is the short one, and the user id is always 42, which the /me replies in these tests use
// as well.
rt::Value connected(const std::string& token) {
    return rt::Value::object(
        {{"status", "connected"}, {"authResponse", rt::Value::object({{"accessToken", token}, {"userID", "42"}})}});
}

// Adds the page and a default set of permissions to the Facebook fixture. In that set user_friends
// is declined, so a test that loads friends must give its own permissions reply before the login.
class WebProcessorTest : public FacebookTest {
protected:
    void SetUp() override {
        // The base set-up comes first because graph is used below, and the page must be in place
        // before a processor is made, since making one already asks it for the login status.
        FacebookTest::SetUp();
        page = usePage();
        graph->reply("/me/permissions", R"({"data":[{"permission":"public_profile","status":"granted"},)"
                                        R"({"permission":"user_friends","status":"declined"},)"
                                        R"({"permission":"publish_actions","status":"granted"}]})");
    }
    // The processor with a long-lived token already set, logged in and ready.
    std::shared_ptr<SNProcessorFB> loggedIn() {
        // Must be set before the processor is made: with a long token present the login skips the
        // token exchange and its round trip.
        Settings::setSetting("FB_LONG_ACCESS_TOKEN", "long-1");
        auto p = SNProcessorFB::getInstance();
        EXPECT_EQ(page->waitingFunction(), "getLoginStatus");
        page->answer(connected("short-1"));
        // Pumps the loop until the login has ended, so a caller can use the returned processor at
        // once without having its calls held.
        EXPECT_TRUE(waitFor([&] { return p->ready(); }));
        return p;
    }
    std::shared_ptr<RecordingPage> page;
};

TEST_F(WebProcessorTest, WithALongTokenTheLoginGoesStraightToThePermissions) {
    auto heard = listen({SocialNetworkEvents::PERMISSIONS_UPDATED});
    // Has to come before loadInfo, because that call makes the processor and so starts the login.
    // The same setting inside loggedIn would be too late here.
    Settings::setSetting("FB_LONG_ACCESS_TOKEN", "long-1");
    SocialNetworkBase::loadInfo();  // makes the processor, held until it is ready
    graph->reply("/me", R"({"id":"42"})");
    auto p = loggedIn();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    // No exchange was asked for, as the long token was there from the start. The page's short
    // token is only stored, and Graph calls go out with the long one.
    EXPECT_TRUE(graph->exchanges().empty());
    EXPECT_EQ(p->ACCESS_TOKEN(), "long-1");
    EXPECT_EQ(SNProcessorFB::SHORT_ACCESS_TOKEN, "short-1");
    EXPECT_TRUE(p->hasPermission("public_profile"));
    EXPECT_TRUE(p->hasPermission("publish_actions"));
    EXPECT_FALSE(p->hasPermission("user_friends")) << "declined";
    EXPECT_TRUE(p->permissionsLoaded());
    // The held profile load ran once the processor was ready.
    ASSERT_TRUE(waitForCalls("/me", 1));
    EXPECT_EQ(graph->calls("/me/permissions")[0].params.get("access_token").toString(), "long-1");
}

TEST_F(WebProcessorTest, TheTokenExchangeReadsBothAnswerForms) {
    // The long token comes either inside a query text under "getlat", where LLL ends at the "&",
    // or as a plain field. A "getlat" text without an access_token part gives an empty token.
    struct Case {
        const char* answer;
        const char* longToken;
    } cases[] = {
        {R"({"getlat":"access_token=LLL&expires=5183999"})", "LLL"},
        {R"({"access_token":"MMM"})", "MMM"},
        {R"({"getlat":"error: no such token"})", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.answer);
        // Each round needs a new processor and bridge. The page's old request must go too, or the
        // wait below would be met by the getLoginStatus of the round before.
        SNProcessorFB::reset();
        FacebookJS::reset();
        page->pending.clear();
        // A stored short token makes the processor try the exchange before it asks the page
        // anything.
        Settings::setSetting("FB_SHORT_ACCESS_TOKEN", "short-0");
        graph->exchangeAnswers({k.answer});
        // The server's list of exchanges grows over the rounds, so one more than before is
        // expected, not one.
        size_t before = graph->exchanges().size();
        auto p = SNProcessorFB::getInstance();
        // The login status is asked for after the exchange has been answered, even when that gave
        // no token, so this wait also means LONG_ACCESS_TOKEN has its final value.
        ASSERT_TRUE(waitFor([&] { return page->waitingFunction() == "getLoginStatus"; }));
        EXPECT_EQ(graph->exchanges().size(), before + 1);
        EXPECT_EQ(graph->exchanges().back(), "short-0");
        EXPECT_EQ(SNProcessorFB::LONG_ACCESS_TOKEN, k.longToken);
    }
}

// An answer of "{}" never holds a token. Each page answer brings a new short token, its exchange
// fails and the page is asked again, until the limit turns the loop into a failed login.
TEST_F(WebProcessorTest, TheTokenExchangeIsBoundedAndThenTheLoginFails) {
    graph->exchangeAnswers({"{}"});
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, SocialNetworkEvents::LOGIN_FAILED});
    auto p = SNProcessorFB::getInstance();
    // The bound of ten keeps the test finite if the processor never gives up. It must stay above
    // TOKEN_EXCHANGE_LIMIT, or the loop would stop before the failure is heard.
    for (int round = 0; round < 10 && heard->empty(); ++round) {
        // Waits for either outcome, because after the last allowed exchange the page is not asked
        // again and only the failure events come.
        ASSERT_TRUE(waitFor([&] { return page->waitingFunction() == "getLoginStatus" || !heard->empty(); }));
        if (!heard->empty()) break;
        page->answer(connected("short-" + std::to_string(round)));
        settle(5);
    }
    EXPECT_EQ(static_cast<int>(graph->exchanges().size()), SNProcessorFB::TOKEN_EXCHANGE_LIMIT);
    // Whoever waits for the id is told first and the login's own failure follows, each one time.
    EXPECT_EQ(names(*heard),
              (std::vector<std::string>{std::string(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED),
                                        std::string(SocialNetworkEvents::LOGIN_FAILED)}));
    EXPECT_FALSE(p->ready());
    EXPECT_TRUE(page->pending.empty()) << "the sequence stopped";
}

// Only "not_authorized" leads on to a login request. An unknown status shows an alert and an empty
// answer does nothing, and in both cases no request is left waiting.
TEST_F(WebProcessorTest, LoginStatusAnswers) {
    struct Case {
        const char* name;
        rt::Value answer;
        const char* next;  // the page function asked next, "" for none
        bool alert;
    } cases[] = {
        {"not authorised", rt::Value::object({{"status", "not_authorized"}}), "login", false},
        {"unknown", rt::Value::object({{"status", "unknown"}}), "", true},
        {"empty", rt::Value::object(), "", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SNProcessorFB::reset();
        FacebookJS::reset();
        page->pending.clear();
        // The calls are cleared along with the pending requests, since called("alert") would
        // otherwise still find the alert of an earlier round.
        page->calls.clear();
        Settings::setSetting("FB_LONG_ACCESS_TOKEN", "long-1");
        SNProcessorFB::getInstance();
        ASSERT_EQ(page->waitingFunction(), "getLoginStatus");
        page->answer(k.answer);
        // There is no wait between the answer and this check: the processor handles a page answer
        // within the call that delivers it.
        EXPECT_EQ(page->waitingFunction(), k.next);
        EXPECT_EQ(page->called("alert"), k.alert);
    }
    // A refused login after a login: the sequence ends with a log line.
    page->pending.clear();
    SNProcessorFB::reset();
    FacebookJS::reset();
    SNProcessorFB::getInstance();
    page->answer(rt::Value::object({{"status", "not_authorized"}}));
    ASSERT_EQ(page->waitingFunction(), "login");
    EXPECT_TRUE(page->waiting()->args.at(1).isNull());
    // The same status as before, but now it answers the login request and not the status request.
    // It ends the sequence here, so a user who refuses is not asked in a loop.
    page->answer(rt::Value::object({{"status", "not_authorized"}}));
    EXPECT_TRUE(page->pending.empty());
    EXPECT_NE(Debug::getAllLog("\n").find("User cancelled login or did not fully authorize."), std::string::npos);
}

// Covers both ends of the id request: a reply with an id gives the received event with id and
// token, and one without gives the failure event and a report to the server.
TEST_F(WebProcessorTest, OwnIdAndItsEmptyReply) {
    auto p = loggedIn();
    auto heard = listen(
        {SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED, SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED});
    graph->reply("/me", R"({"id":"42"})");
    p->getUserId();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    EXPECT_EQ(heard->back().name, SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED);
    EXPECT_EQ(heard->back().data.get("eid").toString(), "42");
    // The token handed on is the long one in use for Graph calls, not the short one from the page.
    EXPECT_EQ(heard->back().data.get("external_data").toString(), "long-1");
    EXPECT_EQ(graph->calls("/me").back().params.get("fields").toString(), "id");

    // A valid reply without an id counts as a failure. The listener still holds the first event,
    // which is why the wait below is for two.
    graph->reply("/me", "{}");
    p->getUserId();
    ASSERT_TRUE(waitFor([&] { return heard->size() == 2; }));
    EXPECT_EQ(heard->back().name, SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED);
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(graph->reports()[0].subcode, 111);
    EXPECT_EQ(graph->reports()[0].data.get("function").toString(), "getUserIdHandler");
}

// Turns month/day/year into year-month-day with two-digit month and day, so "7/4/1990" becomes
// "1990-07-04". All three parts are needed: "12/31", a birthday without its year, gives empty text
// rather than half a date.
TEST_F(WebProcessorTest, ConvertDOB) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"7/4/1990", "1990-07-04"},
                 {"1/2/1985", "1985-01-02"},
                 {"12/31/2001", "2001-12-31"},
                 {"12/31", ""},
                 {"", ""},
                 {"1990", ""}};
    for (const auto& k : cases) EXPECT_EQ(SNProcessorFB::convertDOB(k.in), k.out) << k.in;
}

// One /me reply fills the player's names, birthday, place and currency, and a second request
// fetches the picture. The loaded event does not wait for that picture.
TEST_F(WebProcessorTest, TheOwnProfileFillsTheOwnPlayer) {
    auto p = loggedIn();
    Settings::setSetting("MODE", "LOCAL");
    graph->reply("/me",
                 R"({"id":"42","first_name":"Bo","last_name":"Ek","birthday":"3/9/1980","gender":"male",)"
                 R"("email":"bo@example.org","link":"http://fb/bo","third_party_id":"tp-9",)"
                 R"("currency":{"user_currency":"EUR","usd_exchange":0.9},"location":{"city":"Oslo","country":"NO"}})");
    graph->reply("/42/picture", R"({"data":{"url":"http://photos/42.jpg"}})");
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED});
    p->loadInfo();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    EXPECT_EQ(own().firstName(), "Bo");
    EXPECT_EQ(own().lastName(), "Ek");
    EXPECT_EQ(own().birthday(), "1980-03-09");
    EXPECT_EQ(own().sex(), UserConsts::MALE);
    EXPECT_EQ(own().email(), "bo@example.org");
    EXPECT_EQ(own().city(), "Oslo");
    EXPECT_EQ(own().country(), "NO");
    // The third_party_id is kept as "sid" and also passed to the page through setUserSid, checked
    // below.
    EXPECT_EQ(own().get("sid").toString(), "tp-9");
    EXPECT_EQ(own().get("currencyCode").toString(), "EUR");
    EXPECT_TRUE(own().isApp());
    // Compares addresses: the own player itself is registered under the network id, not a copy, so
    // later changes show through both ways of reaching it.
    EXPECT_EQ(SocialNetworkBase::getUser("42", "fb").get(), &own());
    ASSERT_TRUE(page->called("setUserSid"));
    EXPECT_EQ(page->calls.back().function, "setUserSid");
    EXPECT_EQ(page->calls.back().args.at(0).toString(), "tp-9");
    // Needs its own wait, because the picture comes from a separate request that may end after the
    // loaded event.
    ASSERT_TRUE(waitFor([&] { return own().photoTemp() == "http://photos/42.jpg"; }));
    auto photo = graph->calls("/42/picture")[0].params;
    // With redirect at 0 Graph answers with JSON that holds the picture's address. Otherwise it
    // would redirect to the image itself.
    EXPECT_EQ(photo.get("redirect").toString(), "0");
    EXPECT_EQ(photo.get("type").toString(), "square");

    // A gender other than male or female gives 0; a reply without gender leaves it.
    for (auto [reply, sex] : {std::pair{R"({"id":"42","gender":"custom"})", 0}, std::pair{R"({"id":"42"})", 0}}) {
        // Clears the event of the load before, or the wait would end at once. The player is not
        // reset, so the second round finds the 0 that the first one left.
        heard->clear();
        graph->reply("/me", reply);
        p->loadInfo();
        ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
        EXPECT_EQ(own().sex(), sex) << reply;
    }
}

TEST_F(WebProcessorTest, FriendPagesThenInvitableFriends) {
    Settings::setSetting("FB_LONG_ACCESS_TOKEN", "long-1");
    // Replaces the declined user_friends of the set-up. It has to be in place before the page
    // answers, as the login then reads the permissions.
    graph->reply("/me/permissions", R"({"data":[{"permission":"user_friends","status":"granted"}]})");
    auto p = SNProcessorFB::getInstance();
    page->answer(connected("short-1"));
    ASSERT_TRUE(waitFor([&] { return p->ready(); }));
    // The next links carry the token "old" on purpose, so that following a link unchanged could be
    // told from asking with the current token.
    std::string base = graph->graphUrl() + "/me/friends?limit=5&access_token=old&after=";
    // Three pages joined by the cursors p2 and p3. The last has no paging part, which ends the
    // walk and lets the invitable friends be asked for.
    graph->replies(
        "/me/friends",
        {R"({"data":[{"id":"1","first_name":"A","installed":true},{"id":"2","first_name":"B"}],"paging":{"next":")" +
             base + R"(p2"}})",
         R"({"data":[{"id":"3","first_name":"C","installed":true}],"paging":{"next":")" + base + R"(p3"}})",
         R"({"data":[{"id":"4","first_name":"D"}]})"});
    graph->reply("/me/invitable_friends",
                 R"({"data":[{"id":"inv-1","name":"Eve Ray","picture":{"data":{"url":"http://p/e.jpg"}}}]})");
    auto heard = listen(
        {SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED, SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED});
    p->loadFriendsList();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
    auto pages = graph->calls("/me/friends");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].params.get("limit").toString(), "5");
    EXPECT_EQ(pages[0].params.get("fields").toString(), "id,first_name,last_name,installed");
    EXPECT_EQ(pages[1].params.get("after").toString(), "p2");
    EXPECT_EQ(pages[2].params.get("after").toString(), "p3");
    EXPECT_EQ(pages[2].params.get("access_token").toString(), "long-1") << "the current token, not the page's";
    // The ids stand in the order of the pages, each with its network added, and the invitable
    // friend comes last.
    EXPECT_EQ(SocialNetworkBase::FriendsIDs(), (std::vector<std::string>{"1|fb", "2|fb", "3|fb", "4|fb", "inv-1|fb"}));
    auto eve = SocialNetworkBase::getUser("inv-1", "fb");
    ASSERT_TRUE(eve);
    // An invitable friend has a single "name", so "Eve Ray" is split to get the first name.
    // Nothing marks her as installed, so she does not count as an application player.
    EXPECT_EQ(eve->firstName(), "Eve");
    EXPECT_EQ(eve->photoSocial(), "http://p/e.jpg");
    EXPECT_FALSE(eve->isApp());
    EXPECT_TRUE(SocialNetworkBase::getUser("1", "fb")->isApp());

    // No friends at all: loaded, and no invitable friends asked for.
    heard->clear();
    size_t invitable = graph->calls("/me/invitable_friends").size();
    graph->reply("/me/friends", R"({"data":[],"summary":{"total_count":0}})");
    p->loadFriendsList();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    // Gives a late request time to reach the server. Without it the unchanged count below could
    // pass just because it was read too early.
    settle();
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
    EXPECT_EQ(graph->calls("/me/invitable_friends").size(), invitable);

    // A page without data fails the load and is reported.
    heard->clear();
    // A missing "data" is not the same as an empty one: the empty list above counted as loaded,
    // while this page is an error.
    graph->reply("/me/friends", R"({"paging":{}})");
    p->loadFriendsList();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(graph->reports().back().subcode, 113);
}

// The processor ready with the friends permission.
class FriendPagesTest : public WebProcessorTest {
protected:
    // Logs in with user_friends granted and only then starts to listen, so that heard begins
    // empty. The tests share this one log and must clear it before a second load.
    void SetUp() override {
        WebProcessorTest::SetUp();
        Settings::setSetting("FB_LONG_ACCESS_TOKEN", "long-1");
        graph->reply("/me/permissions", R"({"data":[{"permission":"user_friends","status":"granted"}]})");
        p = SNProcessorFB::getInstance();
        page->answer(connected("short-1"));
        ASSERT_TRUE(waitFor([&] { return p->ready(); }));
        heard = listen({SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED,
                        SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED});
    }
    // A page of one friend whose next page has the cursor `after` ("" for the last page).
    std::string friendsPage(const std::string& id, const std::string& after) const {
        std::string next = graph->graphUrl() + "/me/friends?limit=5&access_token=old&after=" + after;
        // For "1" and "c1" this gives data with the one id 1 and a next link ending in after=c1.
        // With an empty cursor the paging part is left out, which marks the last page.
        return R"({"data":[{"id":")" + id + R"("}])" +
               (after.empty() ? "" : R"(,"paging":{"next":")" + next + R"("})") + "}";
    }
    // Like friendsPage, but for the invitable friends, whose entries have a whole name and whose
    // link goes to their own path.
    std::string invitablePage(const std::string& id, const std::string& after) const {
        std::string next = graph->graphUrl() + "/me/invitable_friends?access_token=old&after=" + after;
        return R"({"data":[{"id":")" + id + R"(","name":"A B"}])" +
               (after.empty() ? "" : R"(,"paging":{"next":")" + next + R"("})") + "}";
    }
    // Either event ends the wait, so a failed load returns false at once instead of using up the
    // two minutes. It reads the first event heard, so an old one left in the log would decide the
    // answer.
    bool loaded() {
        // A long walk takes many round trips.
        return pumpUntil(
                   run, [&] { return !heard->empty(); }, 120000) &&
               heard->front().name == SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED;
    }
    // Counts how often a text occurs in the whole log. The log keeps the lines of earlier rounds,
    // so a test with several rounds compares with a count taken before.
    static size_t told(const std::string& line) {
        std::string all = Debug::getAllLog();
        size_t n = 0;
        for (size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++n;
        return n;
    }
    std::shared_ptr<SNProcessorFB> p;
    std::shared_ptr<std::vector<Heard>> heard;
};

TEST_F(FriendPagesTest, AnAnswerGivingACursorAgainEndsTheWalkWithALogLine) {
    struct Case {
        const char* name;
        std::vector<std::string> friends, invitable;  // the last answer repeats
        // These are the calls of this round alone, since the server's totals are taken before it
        // and subtracted.
        size_t friendCalls, invitableCalls;
        const char* told;
    };
    // In the first case the calls return c1, c2 and c2 again, so the third answer ends the walk.
    // In the second c1 comes back on the second call, which shows that the friend on the page does
    // not matter, only the cursor. In the third the friends end normally and the invitable pages
    // repeat k1 on their second call.
    const Case cases[] = {
        {"friends",
         {friendsPage("1", "c1"), friendsPage("2", "c2")},
         {invitablePage("i1", "")},
         3,
         1,
         "the friends pages end: a next page that was asked for already"},
        {"a next page back to an earlier one",
         {friendsPage("1", "c1"), friendsPage("2", "c1")},
         {invitablePage("i1", "")},
         2,
         1,
         "the friends pages end: a next page that was asked for already"},
        {"invitable friends",
         {friendsPage("1", "")},
         {invitablePage("i1", "k1")},
         1,
         2,
         "the invitable friends pages end: a next page that was asked for already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t toldBefore = told(c.told);
        heard->clear();
        size_t friendsBefore = graph->calls("/me/friends").size();
        size_t invitableBefore = graph->calls("/me/invitable_friends").size();
        graph->replies("/me/friends", c.friends);
        graph->replies("/me/invitable_friends", c.invitable);
        p->loadFriendsList();
        ASSERT_TRUE(loaded());
        // Lets one more page request or a second loaded event arrive, if there were any, before
        // the exact counts are checked.
        settle();
        EXPECT_EQ(graph->calls("/me/friends").size() - friendsBefore, c.friendCalls);
        EXPECT_EQ(graph->calls("/me/invitable_friends").size() - invitableBefore, c.invitableCalls);
        EXPECT_EQ(told(c.told), toldBefore + 1);
        // A walk cut short still counts as loaded, with the friends read so far, and is announced
        // one time.
        EXPECT_EQ(heard->size(), 1u);
    }
}

TEST_F(FriendPagesTest, AWalkEndsAtItsPageLimit) {
    std::vector<std::string> pages;
    // Makes one page more than the limit and gives each its own cursor, so the check for repeated
    // cursors cannot end the walk and only the limit can.
    for (int i = 1; i <= SNProcessorFB::FRIEND_PAGES_LIMIT + 1; ++i)
        pages.push_back(friendsPage(std::to_string(i), "c" + std::to_string(i)));
    graph->replies("/me/friends", pages);
    graph->reply("/me/invitable_friends", invitablePage("i1", ""));
    p->loadFriendsList();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(graph->calls("/me/friends").size(), static_cast<size_t>(SNProcessorFB::FRIEND_PAGES_LIMIT));
    EXPECT_EQ(SocialNetworkBase::FriendsIDs().size(), static_cast<size_t>(SNProcessorFB::FRIEND_PAGES_LIMIT) + 1)
        << "every page's friend, then the invitable one";
    // The expected text holds the number itself and not the constant, so it has to be kept in step
    // with FRIEND_PAGES_LIMIT.
    EXPECT_EQ(told("the friends pages end after 1000 pages"), 1u);
}

TEST_F(WebProcessorTest, FriendsNeedTheirPermission) {
    auto p = loggedIn();  // user_friends was declined
    auto heard = listen({SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED});
    p->loadFriendsList();
    // Checked without a wait: the refusal comes from the permissions already loaded, before
    // anything is sent.
    EXPECT_EQ(heard->size(), 1u);
    settle();
    EXPECT_TRUE(graph->calls("/me/friends").empty());
}

TEST_F(WebProcessorTest, OtherPlayersAreAskedForOnlyWhenTheyArePlayersOfTheNetwork) {
    auto p = loggedIn();
    // Registers the player under externalID() as it reads after both setters, not under the bare
    // id passed in. This is what lets getUser("10", "fb") find player 10 below.
    auto add = [](const std::string& id, const std::string& network, bool inApp) {
        auto u = std::make_shared<User>();
        u->setNetwork(network);
        u->setExternalID(id);
        u->setIsApp(inApp);
        SocialNetworkBase::registerUser(u->externalID(), u);
        return u;
    };
    add("10", "fb", true);
    add("11", "fb", false);
    SocialNetworkBase::FriendsIDs().push_back("11|fb");  // an invitable friend
    add("velm5", "fb", true);
    graph->reply("/10", R"({"id":"10","first_name":"Ten","installed":true,"birthday":"1/1/2000"})");
    auto heard = listen({SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED});
    // Only 10 leads to a request. Player 11 is known but not in the application, 12 is not
    // registered at all, and velm5 is left out although it is marked as in the application.
    p->loadExternalUsersData(rt::Value::array({"10", "11", "12", "velm5"}));
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    settle();
    // One event closes the whole list, however many of its ids were skipped.
    EXPECT_EQ(heard->size(), 1u);
    EXPECT_EQ(graph->calls("/10").size(), 1u);
    EXPECT_TRUE(graph->calls("/11").empty());
    EXPECT_TRUE(graph->calls("/12").empty());
    EXPECT_TRUE(graph->calls("/velm5").empty());
    auto ten = SocialNetworkBase::getUser("10", "fb");
    EXPECT_EQ(ten->firstName(), "Ten");
    EXPECT_EQ(ten->birthday(), "2000-01-01");
}

// The first id of the list is read from Graph, its sender goes to the game server as the inviter,
// and the page is told to delete the request.
TEST_F(WebProcessorTest, AnIncomingRequestNamesItsInviter) {
    auto p = loggedIn();
    Settings::setSetting("FB_REQUEST_IDS", "r1,r2");
    own().set("registration", true);
    graph->reply("/r1", R"({"id":"r1","from":{"id":"77"},"data":"viral-3"})");
    p->checkInvitor();
    ASSERT_TRUE(waitFor([&] { return !api->calls("game", "checkInvite").empty(); }));
    auto check = api->calls("game", "checkInvite")[0];
    // Graph gives the bare id 77, and the game server gets it with the network added, in the same
    // form as the own id.
    EXPECT_EQ(check.param("invitor"), "77|fb");
    EXPECT_EQ(check.param("eid"), "42|fb");
    ASSERT_TRUE(page->called("deleteRequest"));
    for (const auto& c : page->calls) {
        if (c.function == "deleteRequest") {
            // The request is deleted under its own id joined with that of the user who received
            // it, here r1 and 42.
            EXPECT_EQ(c.args.at(0).toString(), "r1_42");
        }
    }
    EXPECT_TRUE(graph->calls("/r2").empty()) << "only the first request is read";
}

TEST_F(WebProcessorTest, AnExpiredTokenBeforeTheApplicationIsReadyLogsInAgain) {
    auto p = loggedIn();
    // Code 190 is Graph's answer for a token that is no longer valid. It takes the relogin path
    // and not that of a failed call.
    graph->reply("/me", R"({"error":{"code":190,"message":"Session has expired"}})");
    auto heard = listen({SocialNetworkEvents::NEED_TO_RELOGIN, SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED,
                         SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED});
    p->getUserId();
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    // Gives a failure event time to follow, so the single name compared next shows that the caller
    // was not told of a failure as well.
    settle();
    EXPECT_EQ(names(*heard), (std::vector<std::string>{std::string(SocialNetworkEvents::NEED_TO_RELOGIN)}));
    EXPECT_TRUE(graph->reports().empty());
    // The relogin cleared both tokens and asked the page again.
    EXPECT_EQ(p->ACCESS_TOKEN(), "");
    EXPECT_EQ(page->waitingFunction(), "getLoginStatus");

    // Once the application is ready the event is the lobby's.
    page->pending.clear();
    SocialLinks::get().applicationIsReady = [] { return true; };
    // Sent by hand with the application ready: the processor still hears the event but leaves the
    // page alone, so nothing is pending. The getLoginStatus left from before was cleared for this
    // check.
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_RELOGIN);
    EXPECT_TRUE(page->pending.empty());
}

// A request with a callback gets the next number, from 1 up, and one without gets -1, since no
// answer has to be matched to it.
TEST_F(WebProcessorTest, PageBridgeNumbersRequestsAndReportsErrorAnswersWithoutTheToken) {
    auto& js = FacebookJS::getInstance();
    std::vector<rt::Value> answers;
    js.request("a", rt::Value::object({{"x", 1}}), [&](const rt::Value&, const rt::Value& a) { answers.push_back(a); });
    js.request("b", nullptr, [&](const rt::Value&, const rt::Value& a) { answers.push_back(a); });
    js.request("c");
    ASSERT_EQ(page->pending.size(), 3u);
    EXPECT_EQ(page->pending[0].args.at(2).toString(), "1");
    EXPECT_EQ(page->pending[1].args.at(2).toString(), "2");
    EXPECT_EQ(page->pending[2].args.at(2).toString(), "-1");
    page->answer(rt::Value(R"({"ok":true})"));
    // This answer has an error and a token together. The report must keep the error but lose
    // authResponse, which is checked below.
    page->answer(rt::Value(R"({"error":{"code":3},"authResponse":{"accessToken":"tok-secret"}})"));
    page->answer(rt::Value("plain"));
    // Three answers but two callbacks: the plain one belonged to the request made without a
    // callback and is dropped.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].get("ok").toBool()) << "JSON text reaches the callback parsed";
    EXPECT_TRUE(answers[1].has("error")) << "an error answer still reaches its callback";
    ASSERT_TRUE(waitForReports(1));
    auto report = graph->reports()[0];
    EXPECT_EQ(report.subcode, 103);
    EXPECT_EQ(report.data.get("function").toString(), "FacebookJS::callBack");
    EXPECT_FALSE(report.data.get("result").has("authResponse"));
    // An answered request is forgotten, also after an error answer, so callbacks do not pile up in
    // the bridge.
    EXPECT_EQ(js.waiting(), 0u);

    // A callback that throws is reported with its message.
    js.request("d", nullptr, [](const rt::Value&, const rt::Value&) { throw std::runtime_error("boom"); });
    page->answer(rt::Value("x"));
    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(graph->reports()[1].data.get("message").toString(), "boom");
}

}  // namespace
