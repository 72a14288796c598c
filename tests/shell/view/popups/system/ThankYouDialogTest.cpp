/*
 * Takes the thank-you dialog from a vote to the report a test support server receives. SetUp
 * starts the server, points the settings and the user at it and logs two secrets; a test then
 * opens the dialog with a rating, taps a button through the input router and pumps frames until
 * the report is in, or until enough time has passed to show that none comes. One test skips the
 * dialog and builds a report straight from SupportReport.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/display/UIContainerData.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/transport/TransportLinks.h"
#include "rt/core/Json.h"
#include "rt/vector/Stage.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "testserver/GameApiServer.h"
#include "testserver/SupportServer.h"
#include "testserver/TestServer.h"
#include "view/popups/system/SupportReport.h"
#include "view/popups/system/ThankYouDialog.h"
#include "wiring/CoreWiring.h"

namespace {

// The support dialog's place in the queue, with a plain panel for its look.
class SupportStandIn : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::SupportDialog";
    explicit SupportStandIn(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}
};

// Neither value could turn up in a report by chance, so a plain substring search tells whether it
// leaked.
constexpr const char* AUTH_KEY = "auth-key-7f3a9c";
constexpr const char* TOKEN = "EAAGtoken0123456789";

class ThankYouDialogTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
        ASSERT_TRUE(server.start());
        CoreWiring::gameApi();
        // Reads the user at each call, so the key set a few lines below is the one it returns.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        api = std::make_unique<testserver::GameApiServer>(server);
        support = std::make_unique<testserver::SupportServer>(*api);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("NETWORK", "fb");
        Framework::user().set("authKey", AUTH_KEY);
        Framework::user().set("externalID", "77|fb");
        SNProcessorFB::LONG_ACCESS_TOKEN = TOKEN;
        // Secrets that reached the log must not travel with it.
        Debug::log("login with key ", AUTH_KEY, " and token ", TOKEN);
        dialog = registered<ThankYouDialog>();
    }
    void TearDown() override {
        rt::StaticState::resetAll();
        server.stop();
        SystemDialogFixture::TearDown();
    }
    // The vote travels to the dialog as "rate" in the popup's data. A failed assertion leaves only
    // this helper, and the calling test goes on.
    void open(int vote) {
        auto data = std::make_shared<UIContainerData>();
        data->object.set("rate", vote);
        PopupManager::showPopup(*dialog, data);
        settle();
        ASSERT_TRUE(dialog->isVisible());
    }
    // Null when the dialog's list is not a container; tap reports a null as a failure before it
    // touches it.
    rt::vector::DisplayObjectPtr part(const char* name) const {
        auto* look = dynamic_cast<rt::vector::Container*>(dialog->MC.list.get());
        return look ? look->getChildByName(name) : nullptr;
    }
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // Waits for at least n, so a surplus report does not stall the wait; the caller checks the
    // exact count.
    bool reportsReach(size_t n) {
        return pumpUntil(run, [&] { return support->reports().size() >= n; });
    }

    // Declared in the order they are built, since each server object takes the one before it;
    // destruction runs in reverse, so this one outlives the two that rest on it.
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SupportServer> support;
    std::shared_ptr<ThankYouDialog> dialog;
};

TEST_F(ThankYouDialogTest, FinishAndCloseEachPostOneRatingReportWithoutSecrets) {
    struct Case {
        const char* button;
        int vote;
    };
    // Different votes, so a rating left over from the first round would show in the second.
    const Case cases[] = {{"doneBtn", 1}, {"closeBtn", 3}};
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        open(c.vote);
        tap(part(c.button));
        settle();
        EXPECT_FALSE(dialog->isVisible());
        // Reports pile up on the server across both rounds, so the expected count is 1 and then 2.
        ASSERT_TRUE(reportsReach(++n));
        // Thirty steps of 16, 480 in all, give a second report time to arrive before the count is
        // checked.
        for (int i = 0; i < 30; ++i) run.advance(16);
        ASSERT_EQ(support->reports().size(), n) << "one report per tap";
        const rt::Value r = support->reports().back();
        ASSERT_TRUE(r.isObject()) << support->rawReports().back();
        EXPECT_EQ(r["rate"].toNumber(), c.vote);
        EXPECT_EQ(r["message"].toString(), "Player rated " + std::to_string(c.vote) + " stars");
        EXPECT_FALSE(r.has("email"));
        EXPECT_EQ(r["lang"].toString(), "en") << "LANGUAGE unset";
        EXPECT_EQ(r["eid"].toString(), "77|fb");
        EXPECT_EQ(r["network"].toString(), "fb");
        for (const char* absent : {"il", "ill", "gll"}) EXPECT_FALSE(r.has(absent)) << absent;
        // Without this check the two secret searches below would also pass on a report with no log
        // in it.
        EXPECT_NE(r["debug"].toString().find("login with key"), std::string::npos) << "the log travels";
        const std::string text = rt::json::stringify(r);
        EXPECT_EQ(text.find(AUTH_KEY), std::string::npos) << "the auth key stays home";
        EXPECT_EQ(text.find(TOKEN), std::string::npos) << "the access token stays home";
    }
}

TEST_F(ThankYouDialogTest, TheSupportButtonPostsNothingAndOpensTheRatingPath) {
    artwork("Dialogs_dialog_SupportDialog");
    auto supportDialog = registered<SupportStandIn>();
    open(2);
    tap(part("sendBtn"));
    settle();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(supportDialog->isVisible());
    ASSERT_TRUE(supportDialog->dialogData);
    EXPECT_EQ(supportDialog->dialogData->object["rate"].toNumber(), 2);
    // There is no report to wait for here, so 60 steps of 16 pass before the list is checked.
    for (int i = 0; i < 60; ++i) run.advance(16);
    EXPECT_TRUE(support->reports().empty());
}

TEST_F(ThankYouDialogTest, TheReportKeepsTheSettingsItIsGiven) {
    Settings::setSetting("LANGUAGE", "de");
    Settings::setSetting("IL", "il-1");
    Settings::MOBILE = true;
    Settings::setSetting("GID", "g7");
    // An empty email is still a value and keeps its key, while the missing rating leaves "rate"
    // out altogether.
    const rt::Value r = SupportReport::make("hello", std::string(""), std::nullopt);
    EXPECT_EQ(r["lang"].toString(), "de");
    EXPECT_EQ(r["il"].toString(), "il-1");
    EXPECT_FALSE(r.has("ill"));
    EXPECT_FALSE(r.has("rate"));
    EXPECT_EQ(r["email"].toString(), "");
    EXPECT_EQ(r["gid"].toString(), "g7");
    EXPECT_EQ(r["data"].toString(), "null");
    EXPECT_EQ(testserver::SupportServer::decode(SupportReport::encode(r)), r);
}

TEST_F(ThankYouDialogTest, TheDialogOnScreen) {
    open(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "thank_you_dialog"));
}

}  // namespace
