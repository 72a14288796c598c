/*
 * Runs the support dialog against local test servers and checks its form, its message inbox and
 * its rating mode. The fixture starts the servers, points the settings at them, fills in a session
 * and registers the dialog; tests then open it, type and tap, and pump the run loop until a
 * request or reply arrives. Results are read from both ends: the look and the message box on one
 * side, the calls and reports the servers recorded on the other. Server calls and reports add up
 * within a test, so checks compare against earlier counts or wait with linger() to show that
 * nothing more comes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationListeners.h"
#include "GameApi.h"
#include "ProductVariants.h"
#include "controller/messages/MessageCenter.h"
#include "engine/debug/Debug.h"
#include "engine/display/UIContainerData.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/text/SoftboardTextfield.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/StringUtils.h"
#include "rt/core/Json.h"
#include "rt/textinput/Clipboard.h"
#include "rt/vector/Stage.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "testserver/ServerSet.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PanelSettings.h"
#include "view/popups/system/SupportDialog.h"
#include "view/popups/system/SupportDialogTandrimo.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// Both session values are distinctive strings, so a plain text search can show whether either of
// them got into a report.
constexpr const char* AUTH_KEY = "auth-key-5e81d2";
constexpr const char* TOKEN = "EAAGsupport0123456789";

// Builds one message as the server would deliver it. A readed of 0 marks it unread, type decides
// whether it belongs in the inbox, and added serves as the send time too, so one number sets both
// the sorting and the date shown.
rt::Value entry(int id, const char* type, int readed, double added, const std::string& text) {
    return rt::Value::object({{"id", id},
                              {"code", "message_custom"},
                              {"type", type},
                              {"tokenId", "message_custom"},
                              {"from", "game"},
                              {"actions", rt::Value::object()},
                              {"tokensValues", rt::Value::object({{"message", text}})},
                              {"readed", readed},
                              {"removable", 1},
                              {"added", added},
                              {"sendTime", added}});
}

// Fixture that owns the test servers and the dialog, with helpers that read the dialog's state
// without failing when a part is gone.
class SupportDialogTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
        // The servers must be running before their base URL is read for the settings below. The
        // assert ends the set-up if they do not start.
        ASSERT_TRUE(set.start());
        CoreWiring::gameApi();
        // A function and not a value: the key is read from the user at the time of a call, so it
        // may be set further down.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", set.api.baseUrl());
        Settings::setSetting("NETWORK", "fb");
        Framework::user().set("authKey", AUTH_KEY);
        // The dialog shows and copies the part before the bar, 4242, while a report carries the
        // whole string as eid.
        Framework::user().set("externalID", "4242|fb");
        SNProcessorFB::LONG_ACCESS_TOKEN = TOKEN;
        // Puts both values into the debug log on purpose, so the search in the first test also
        // covers log text that might travel with a report.
        Debug::log("session ", AUTH_KEY, " token ", TOKEN);
        SystemDialogsWiring::message();
        ProductVariants::install(InformationPopup::QUALIFIED_NAME);
        SystemDialogsWiring::informationPopup();
        ProductVariants::install(SupportDialog::QUALIFIED_NAME);
        ProductVariants::install(Message::QUALIFIED_NAME);
        // The variant has to be installed before this line, as the cast succeeds only if the
        // registered dialog is the Tandrimo class.
        dialog = std::dynamic_pointer_cast<SupportDialogTandrimo>(registered<SupportDialog>());
        ASSERT_TRUE(dialog);
        MessageCenter::init();
    }
    // Works back from the set-up: static state is dropped while the servers still run, then they
    // stop, and the base fixture goes last.
    void TearDown() override {
        rt::StaticState::resetAll();
        set.stop();
        SystemDialogFixture::TearDown();
    }
    // Without data the dialog opens in its ordinary mode. The failed assert would leave only this
    // helper, not the test that called it.
    void open(UIContainerDataPtr data = nullptr) {
        PopupManager::showPopup(*dialog, data, true);
        settle();
        ASSERT_TRUE(dialog->isVisible());
    }
    // The rate entry in the data is what puts the dialog into its rating mode.
    void openRated(int vote) {
        auto data = std::make_shared<UIContainerData>();
        data->object.set("rate", vote);
        open(data);
    }
    // Walks down the look by child names joined with bars. For "Support|btnSend" the first bar is
    // at 7, so the first name is "Support" and the search goes on from 8; no further bar is found,
    // and "btnSend" is the last step. A missing child, or a step that is no container, gives null.
    // With the dialog hidden the look is empty and the result is null as well.
    rt::vector::DisplayObjectPtr part(const std::string& path) const {
        rt::vector::DisplayObjectPtr at = dialog->MC.list;
        size_t from = 0;
        while (at && from <= path.size()) {
            const size_t bar = path.find('|', from);
            const std::string name = path.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
            auto* c = dynamic_cast<rt::vector::Container*>(at.get());
            at = c ? c->getChildByName(name) : nullptr;
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        return at;
    }
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        // Two frames let the dialog react, so tests may check the look straight after a tap.
        // Replies from the servers still need pumping.
        frames(2);
    }
    // Writes through the native input of each field, as a keyboard would. Both fields are replaced
    // on each call, so an empty string clears one.
    void type(const std::string& message, const std::string& mail) {
        ASSERT_TRUE(dialog->_messageTextField && dialog->_mailTextField);
        dialog->_messageTextField->nativeInput()->setText(message);
        dialog->_mailTextField->nativeInput()->setText(mail);
    }
    std::string typedMessage() const {
        // The marker keeps a field that no longer exists apart from one that exists and is empty.
        return dialog->_messageTextField ? dialog->_messageTextField->text() : "<gone>";
    }
    std::string typedMail() const { return dialog->_mailTextField ? dialog->_mailTextField->text() : "<gone>"; }
    // Enabled means two things together: the button takes the mouse and carries no filter. A
    // missing button counts as disabled.
    bool sendEnabled() const {
        auto* io = dynamic_cast<rt::vector::InteractiveObject*>(part("Support|btnSend").get());
        return io && io->mouseEnabled() && io->filters().empty();
    }
    // Waits for at least n reports. A test that needs an exact number lingers afterwards and
    // compares the size.
    bool reportsReach(size_t n) {
        return pumpUntil(run, [&] { return set.support.reports().size() >= n; });
    }
    // Lets answers that might still come arrive.
    void linger() {
        // Forty rounds of 16 advance the run by 640 in total. The condition is never true, so each
        // pump uses up its small limit and gives late traffic a chance to show itself.
        for (int i = 0; i < 40; ++i) {
            run.advance(16);
            pumpUntil(
                run, [] { return false; }, 2);
        }
    }
    // An empty result means that no message box is visible, and tests wait on that to learn that a
    // reply was handled.
    std::string messageText() const {
        auto box = Message::getInstance();
        return box && box->isVisible() ? textOf(box->part(Message::SIMPLE, "txtBasic")) : "";
    }
    std::vector<std::string> toastTexts() {
        std::vector<std::string> out;
        for (const auto& t : InformationPopup::getInstance()->toasts())
            out.push_back(textOf(t->getChildByName("txtInformationPopup")));
        return out;
    }
    // Rows are named after their message id, so the names give the order on screen. Without a
    // container the list is empty.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        if (SupportDialogTandrimo::container)
            for (const auto& r : SupportDialogTandrimo::container->children()) out.push_back(r->name());
        return out;
    }
    rt::vector::DisplayObjectPtr row(int id) const {
        return SupportDialogTandrimo::container ? SupportDialogTandrimo::container->getChildByName(std::to_string(id))
                                                : nullptr;
    }
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& o, const char* name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // Id 2 is unread and has the latest date of all. If gifts were not filtered out it would come
    // first and raise the unread badge from 2 to 3, so the data itself tests the filter.
    void fillInbox() {
        ASSERT_TRUE(MessageCenter::merge(rt::Value::array({
            entry(1, "message", 1, 1000, "An old read note"),
            entry(2, "gift", 0, 5000, "A gift is no inbox row"),
            entry(3, "message", 0, 2000, "An unread note"),
            entry(4, "message", 1, 3000, "A newer read note"),
            entry(5, "message", 0, 4000, "The newest unread note"),
        })));
    }

    testserver::ServerSet set;
    std::shared_ptr<SupportDialogTandrimo> dialog;
};

// Follows one report from the form to the server and back: the button locks, the report arrives
// once, the dialog closes and the thanks appear.
TEST_F(SupportDialogTest, SendPostsTheReportWithoutSecretsAndASuccessClosesTheDialog) {
    open();
    EXPECT_TRUE(seen(part("Support"))) << "no messages: the form opens";
    EXPECT_FALSE(seen(part("mcBackCounter")));
    EXPECT_EQ(textOf(part("txtUserID")), Locale::T("txtUserID") + " 4242");
    type("The reels froze", "");
    tap(part("Support|btnSend"));
    EXPECT_FALSE(sendEnabled()) << "disabled while the report travels";
    ASSERT_TRUE(reportsReach(1));
    ASSERT_TRUE(pumpUntil(run, [&] { return !dialog->isVisible(); }));
    EXPECT_EQ(messageText(), Locale::T("messageSupportSendSuccessfull"));
    // The exact count below means something only after a wait in which a second report could have
    // arrived.
    linger();
    ASSERT_EQ(set.support.reports().size(), 1u);
    const rt::Value r = set.support.reports().back();
    ASSERT_TRUE(r.isObject()) << set.support.rawReports().back();
    EXPECT_EQ(r["message"].toString(), "The reels froze");
    EXPECT_TRUE(r.has("email")) << "the form always sends the e-mail";
    EXPECT_EQ(r["email"].toString(), "");
    EXPECT_FALSE(r.has("rate"));
    EXPECT_EQ(r["lang"].toString(), "en") << "LANGUAGE unset";
    EXPECT_EQ(r["eid"].toString(), "4242|fb");
    for (const char* absent : {"il", "ill", "gll"}) EXPECT_FALSE(r.has(absent)) << absent;
    // The whole report is turned into text, so the search covers nested fields as well as the ones
    // named above.
    const std::string text = rt::json::stringify(r);
    EXPECT_EQ(text.find(AUTH_KEY), std::string::npos) << "the auth key stays home";
    EXPECT_EQ(text.find(TOKEN), std::string::npos) << "the access token stays home";

    // Opened again, the form starts empty.
    Message::getInstance()->hide();
    open();
    EXPECT_EQ(typedMessage(), "");
    EXPECT_EQ(typedMail(), "");
    EXPECT_TRUE(sendEnabled());
}

// Four ways for a send to fail must look the same to the player: the error message, the dialog
// still open, both texts kept and the button usable.
TEST_F(SupportDialogTest, AFailedSendKeepsTheTextsAndEnablesSendAgain) {
    using testserver::Fault;
    using testserver::SupportServer;
    struct Case {
        const char* name;
        std::function<void(testserver::ServerSet&)> spoil;
        bool reachesServer;
    };
    // The cases run in this order on the same servers, and what one spoils is not undone before
    // the next.
    const Case cases[] = {
        {"a reply with error", [](testserver::ServerSet& s) { s.support.answerWith(SupportServer::Answer::Error); },
         true},
        {"an empty reply", [](testserver::ServerSet& s) { s.support.answerWith(SupportServer::Answer::Empty); }, true},
        {"a transport failure",
         [](testserver::ServerSet& s) {
             // Sets the support server back to success, so the error seen here comes from the
             // failed transport and not from the answer left by the case before.
             s.support.answerWith(SupportServer::Answer::Success);
             s.api.fault("general", "helpscout", Fault{Fault::Kind::Fail, 0, 500, -1});
         },
         false},
        {"the offline answer",
         [](testserver::ServerSet&) {
             Settings::OFFLINE_BEHAVIOR = true;
             HttpChecker::reset();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(set);
        // Calls add up over the cases, so the offline check compares with the count just before
        // its own send.
        const size_t before = set.api.calls("general", "helpscout").size();
        open();
        type("Where are my credits?", "me@example.org");
        tap(part("Support|btnSend"));
        ASSERT_TRUE(pumpUntil(run, [&] { return !messageText().empty(); }));
        EXPECT_EQ(messageText(), Locale::T("messageSupportSendError"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(typedMessage(), "Where are my credits?");
        EXPECT_EQ(typedMail(), "me@example.org");
        EXPECT_TRUE(sendEnabled()) << "the player can retry";
        if (std::string(c.name) == "the offline answer") {
            EXPECT_EQ(set.api.calls("general", "helpscout").size(), before) << "offline nothing is sent";
        }
        // Needed for the next round: a message box still open would satisfy its wait at once,
        // before its own send had failed.
        Message::getInstance()->hide();
        dialog->hide();
        settle();
    }
}

TEST_F(SupportDialogTest, AnEmptyMessageOnlyToastsAndTheCopyButtonCopiesTheId) {
    open();
    type("", "me@example.org");
    tap(part("Support|btnSend"));
    // Time for a request to go out, without which the empty call list below would prove little.
    linger();
    EXPECT_TRUE(set.api.calls("general", "helpscout").empty());
    EXPECT_TRUE(sendEnabled());
    ASSERT_FALSE(toastTexts().empty());
    EXPECT_EQ(toastTexts().back(), Locale::T("didAttachMessage"));

    tap(part("btnCopy"));
    EXPECT_EQ(rt::textinput::Clipboard::text(), "4242");
    EXPECT_EQ(toastTexts().back(), Locale::T("yourIdCopiedToClipboard"));
}

// One long walk through the inbox, in which each step starts from the rows the last one left.
TEST_F(SupportDialogTest, TheInboxListsMessagesUnreadFirstNewestFirstWithTheUnreadBadge) {
    fillInbox();
    open();
    EXPECT_TRUE(seen(part("MessagesList"))) << "messages: the inbox opens";
    EXPECT_FALSE(seen(part("Support")));
    // The text field's donor is checked on its own, apart from the panel, so hiding the panel
    // alone would not pass.
    EXPECT_FALSE(seen(dialog->_messageTextField->donor())) << "the form's fields only show on its tab";
    // Unread come first by date, 5 at 4000 and 3 at 2000; the read ones follow, 4 at 3000 and 1 at
    // 1000. Row 4 is newer than row 3 and still stands below it.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"5", "3", "4", "1"})) << "no gift among them";
    EXPECT_TRUE(seen(part("mcBackCounter")));
    EXPECT_EQ(textOf(part("mcBackCounter|txtCountGift")), "2");
    EXPECT_EQ(textOf(child(row(5), "txtMessage")), "The newest unread note");
    EXPECT_EQ(textOf(child(child(row(5), "btnAccept"), "txtBtnAccept1")), Locale::T("messageBtnTextRead"));

    // An unread row's delete does nothing; a read row's removes it and tells the server.
    tap(child(row(3), "btnIgnore"));
    linger();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"5", "3", "4", "1"}));
    EXPECT_TRUE(set.api.calls("game", "ignore_message").empty());
    tap(child(row(4), "btnIgnore"));
    // The row is gone before any reply is pumped: the list changes at once and the server is told
    // afterwards.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"5", "3", "1"}));
    ASSERT_TRUE(pumpUntil(run, [&] { return !set.api.calls("game", "ignore_message").empty(); }));
    EXPECT_EQ(set.api.calls("game", "ignore_message").front().params.find("message_id")->second, "4");

    // Opening an unread entry shows it, reports it read and makes it deletable.
    tap(child(row(3), "btnAccept"));
    EXPECT_TRUE(seen(part("Message")));
    EXPECT_FALSE(seen(part("MessagesList")));
    EXPECT_EQ(textOf(part("Message|txtBody")), "An unread note");
    EXPECT_EQ(textOf(part("Message|txtDate")), StringUtils::getDateTimeString(2000));
    ASSERT_TRUE(pumpUntil(run, [&] { return !set.api.calls("game", "read_message").empty(); }));
    tap(part("Message|btnBack"));
    // Row 3 now counts as read and keeps its place, because its date of 2000 is still later than
    // the 1000 of row 1. The badge falls to 1, for row 5.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"5", "3", "1"}));
    EXPECT_EQ(textOf(part("mcBackCounter|txtCountGift")), "1");
    // The same tap did nothing earlier in this test; reading the message is what made the
    // difference.
    tap(child(row(3), "btnIgnore"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"5", "1"}));

    // The form tab and back.
    tap(part("btnPage2"));
    EXPECT_TRUE(seen(part("Support")));
    EXPECT_TRUE(seen(dialog->_messageTextField->donor()));
    EXPECT_TRUE(seen(part("btnPage2|light")));
    EXPECT_FALSE(seen(part("btnPage1|light")));
    tap(part("btnPage1"));
    EXPECT_TRUE(seen(part("MessagesList")));
}

// A gift is no inbox row, so an unread one neither makes the inbox the opening tab nor lights the
// badge.
TEST_F(SupportDialogTest, AnInboxOfOnlyGiftsOpensTheFormAndShowsNoMessages) {
    ASSERT_TRUE(MessageCenter::merge(rt::Value::array({entry(2, "gift", 0, 5000, "gift")})));
    open();
    EXPECT_TRUE(seen(part("Support")));
    tap(part("btnPage1"));
    EXPECT_TRUE(seen(part("NoMessages")));
    EXPECT_FALSE(seen(part("MessagesList")));
    EXPECT_FALSE(seen(part("mcBackCounter")));
}

// The rating mode has its own rules: Send posts once and leaves the dialog as it stands, and
// closing posts a second, fixed report with the same rating.
TEST_F(SupportDialogTest, FromARatingSendPostsOneReportAndCloseTheExitReport) {
    openRated(2);
    EXPECT_TRUE(dialog->fromRateUsPromo);
    type("Too few wins", "");
    tap(part("Support|btnSend"));
    ASSERT_TRUE(reportsReach(1));
    linger();
    ASSERT_EQ(set.support.reports().size(), 1u) << "one report on Send";
    EXPECT_EQ(set.support.reports()[0]["rate"].toNumber(), 2);
    EXPECT_EQ(set.support.reports()[0]["message"].toString(), "Too few wins");
    EXPECT_TRUE(messageText().empty()) << "no reply handled on the rating path";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(sendEnabled()) << "Send stays disabled";
    EXPECT_EQ(typedMessage(), "Too few wins");

    // Closing takes effect at once, while the exit report reaches the server only once the loop is
    // pumped.
    tap(part("btnClose"));
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(reportsReach(2));
    EXPECT_EQ(set.support.reports()[1]["message"].toString(), "from RateUsPromo: click exit");
    EXPECT_EQ(set.support.reports()[1]["rate"].toNumber(), 2);
    EXPECT_FALSE(dialog->fromRateUsPromo);

    // Opened later without data, it is an ordinary dialog: close sends nothing.
    open();
    EXPECT_FALSE(dialog->fromRateUsPromo);
    tap(part("btnClose"));
    linger();
    // The count of two is what the rating part left behind, so the ordinary close added none.
    EXPECT_EQ(set.support.reports().size(), 2u);
}

TEST_F(SupportDialogTest, AReplyAfterTheDialogHidTouchesNoLook) {
    // The delay holds the reply back long enough for the dialog to be hidden first.
    set.api.fault("general", "helpscout", testserver::Fault{testserver::Fault::Kind::Delay, 300, 500, 1});
    open();
    type("Late", "");
    tap(part("Support|btnSend"));
    dialog->hide();
    settle();
    // The look is already released here, so a handler for the reply has no parts left to update.
    // The message box must still appear, as it does not depend on the dialog.
    ASSERT_FALSE(dialog->MC.list);
    ASSERT_TRUE(pumpUntil(
        run, [&] { return !messageText().empty(); }, 5000));
    EXPECT_EQ(messageText(), Locale::T("messageSupportSendSuccessfull"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->MC.list);
}

TEST_F(SupportDialogTest, SendingTakesTheWaitingSettingsPanelOutOfTheQueue) {
    artwork("Dialogs_dialog_PanelSettings");
    auto panel = registered<PanelSettings>();
    PopupManager::showPopup(*panel);
    settle();
    open();
    // The dialog stands ahead of the panel that was queued before it. The panel would otherwise
    // return once the dialog closes.
    ASSERT_EQ(queueShort(), (std::vector<std::string>{"SupportDialog", "PanelSettings"}));
    set.support.answerWith(testserver::SupportServer::Answer::Error);  // the dialog stays up
    type("Hello", "");
    tap(part("Support|btnSend"));
    // Checked straight after the tap, with no reply waited for: sending itself takes the panel
    // out, whatever the server answers.
    EXPECT_EQ(queueShort(), (std::vector<std::string>{"SupportDialog"}));
}

// Goes through the application's event and not the popup manager, so it proves that the listener
// is connected to the registered dialog.
TEST_F(SupportDialogTest, TheApplicationsOpenersReachTheDialog) {
    ApplicationListeners::addListeners();
    EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_SHOW_SUPPORT);
    settle();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SupportDialogTest, TheInboxAndTheFormOnScreen) {
    // The longest label, the French one, and a guest's id as long as the device makes it.
    Settings::setSetting("LANGUAGE", "fr");
    // Replaces the id from the set-up before the dialog opens, so that the label is laid out with
    // the long one. It has no bar in it.
    Framework::user().set("externalID", "09c35ed8244cc82ab37d91ce5abd1540");
    fillInbox();
    open();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "support_inbox"));
    tap(part("btnPage2"));
    type("The free spins did not start after three scatters.", "player@example.org");
    // Lets the typed text and the change of tab come to rest, so the picture does not depend on
    // timing.
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "support_form"));
}

}  // namespace
