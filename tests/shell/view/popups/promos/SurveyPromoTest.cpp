// The purchase survey on the demo content's window against the test server,
// which decodes each report: the choice's validity, the report's fields, the
// product of the last failed purchase, and Send while the gate is closed.

#include <gtest/gtest.h>

#include "engine/events/EventDispatcherFW.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "model/common/Versions.h"
#include "support/DemoLibrary.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "testserver/SurveyServer.h"
#include "view/popups/promos/SurveyPromo.h"
#include "view/popups/system/Message.h"

namespace {

using rt::Value;

// Sends answers from the survey window and compares the report the server decoded with what the
// window showed. SetUp registers the artwork, then starts the promo list with a single survey
// record; open() shows the singleton window, and later steps reach its parts by name.
// sendAndReceive() ties a tap on Send to its report by counting requests and reports before and
// after, so an answer without a report comes back as null. The window, the settings and the user
// are shared state that carries from one step of a test to the next.
class SurveyPromoTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        surveys = std::make_unique<testserver::SurveyServer>(*api);
        auto lib = testsupport::registerDemoLibrary("Messages");
        ASSERT_TRUE(lib->ok()) << lib->error();
        messages = lib;
        start(list({record("survey", {{"place_to_show", "purchase_failed,purchase_dismissed,"}})}));
    }
    void open() {
        auto s = SurveyPromo::getInstance();
        s->showPromoPopup();
        frames(30);
        ASSERT_TRUE(s->isVisible());
    }
    static rt::vector::DisplayObjectPtr in(const std::string& name) {
        return OfferPromo::find(SurveyPromo::getInstance()->MC.list, name);
    }
    static void type(const std::string& text) {
        // The cast gives null both for a missing part and for one that is not a text field, so one
        // check covers both. A failed ASSERT leaves only this helper; the calling test goes on.
        auto field = std::dynamic_pointer_cast<rt::vector::TextField>(in("message"));
        ASSERT_TRUE(field);
        field->setText(text);
    }
    // Send, and the report the server decoded (null when none came).
    Value sendAndReceive() {
        // Both counts are taken before the tap because earlier sends leave their requests and
        // reports behind: with two already sent, the wait below is for the third.
        const size_t before = surveys->reports().size(), asked = sent(SurveyPromo::ACTION);
        tap(in("btnSend"));
        if (!answered(SurveyPromo::ACTION, asked + 1)) return nullptr;
        auto all = surveys->reports();
        // Without the growth check, back() would hand over the report of an earlier send.
        return all.size() > before ? all.back() : Value(nullptr);
    }
    // Goes through the global dispatcher instead of calling the promo, so the product reaches a
    // report only if a listener has kept it.
    static void failedPurchase(const char* code, const char* tier) {
        EventDispatcherFW::dispatchEventWith(PromoManager::EVENT_INFO_OF_PRODUCT,
                                             Value::object({{"product", code}, {"price", tier}}));
    }

    std::unique_ptr<testserver::SurveyServer> surveys;
    rt::library::ArtworkLibraryPtr messages;
};

TEST_F(SurveyPromoTest, OpensOnTheOwnWordsAndSendsOnlyAValidChoice) {
    open();
    EXPECT_EQ(SurveyPromo::getInstance()->chosen(), "checkOtherReason");
    EXPECT_EQ(textOf(in("message")), "");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_survey"));
    // The own words without a word: the toast, nothing sent, the window stays.
    tap(in("btnSend"));
    frames(10);
    EXPECT_EQ(sent(SurveyPromo::ACTION), 0u);
    EXPECT_TRUE(SurveyPromo::getInstance()->isVisible());

    struct Case {
        const char* item;  // tapped; null: the own words
        const char* label;
    };
    // The answer must equal the text beside the chosen box, so each box is paired with its label.
    // The own words have no box: the field is its own label, and answer and message are then the
    // same text.
    const Case cases[] = {
        {"checkPriceForeign", "txtPriceForeign"},           {"checkUnexpectedFees", "txtUnexpectedFees"},
        {"checkNoSuitablePayment", "txtNoSuitablePayment"}, {"checkPaymentError", "txtPaymentError"},
        {"checkJustBrowsing", "txtJustBrowsing"},           {nullptr, "message"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The first case finds the window still up after the refused send; each later one follows
        // a send that closed it.
        if (!SurveyPromo::getInstance()->isVisible()) open();
        type("too pricey for me");
        if (c.item) {
            tap(in(c.item));
        } else {
            tap(in("message"));
        }
        EXPECT_EQ(SurveyPromo::getInstance()->chosen(), c.item ? c.item : "checkOtherReason");
        const std::string shown = textOf(in(c.label));
        const size_t done = completions();
        const Value report = sendAndReceive();
        ASSERT_TRUE(report.isObject());
        EXPECT_EQ(report["answer"].toString(), shown);
        EXPECT_EQ(report["message"].toString(), "too pricey for me");
        ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
        frames(30);
        EXPECT_FALSE(SurveyPromo::getInstance()->isVisible());
    }
    // A new show starts again on the own words with an empty message.
    open();
    EXPECT_EQ(SurveyPromo::getInstance()->chosen(), "checkOtherReason");
    EXPECT_EQ(textOf(in("message")), "");
}

TEST_F(SurveyPromoTest, TheReportNamesThePlatformThePlayerAndTheLastFailedProduct) {
    Settings::setSetting("PNAME", "tandrimo");
    Settings::setSetting("MODE", "prod");
    Settings::setSetting("LANGUAGE", "");
    struct Case {
        const char* payer;
        const char* platformEnd;
    };
    const std::string head = "TANDRIMO_PROD_" + [] {
        std::string v = CapabilitiesFW::getVendor();
        // std::toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        for (char& ch : v) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return v;
    }() + "_GST";
    bool first = true;
    // The round without a failed purchase has to come first, since nothing here clears the
    // remembered product afterwards.
    for (const Case c : {Case{"", ""}, Case{"payer", "_PAYER"}}) {
        SCOPED_TRACE(c.payer);
        Framework::user().set("payerStatus", c.payer);
        if (!first) {
            failedPurchase("credits_1", "t1");
            failedPurchase("credits_3", "t3");
        }
        open();
        tap(in("checkPaymentError"));
        const Value report = sendAndReceive();
        ASSERT_TRUE(report.isObject());
        EXPECT_EQ(report["platform"].toString(), head + c.platformEnd);
        // Before any failed purchase the product is empty; after two, the second.
        EXPECT_EQ(report["product"].toString(), first ? "" : "credits_3");
        EXPECT_EQ(report["price"].toString(), first ? "" : "t3");
        const std::string info = report["playerInfo"].toString();
        EXPECT_EQ(info, "Version:" + Versions::getVersion() + " Vendor:" + CapabilitiesFW::getVendor() +
                            " network:gst EID:" + Framework::user().get("externalID").toString() +
                            " GID:g7 language:en");
        // The moment cannot be predicted, so only its shape is checked: 19 characters with a dot
        // at index 4, after the year.
        EXPECT_EQ(report["timeUser"].toString().size(), std::string("yyyy.MM.dd HH:mm:ss").size());
        EXPECT_EQ(report["timeUser"].toString()[4], '.');
        EXPECT_FALSE(report.has("ak"));
        frames(30);
        first = false;
    }
}

TEST_F(SurveyPromoTest, SendWithTheGateClosedKeepsTheWindowAndTheAnswer) {
    EXPECT_TRUE(SurveyPromo::getInstance()->isConditionsFulfilled("purchase_failed"));
    open();
    type("my card was declined");
    // The gate closes only now, with the window already up, so this covers a Send from an open
    // window and not a refused show.
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();
    EXPECT_FALSE(SurveyPromo::getInstance()->isConditionsFulfilled("purchase_failed"));
    const size_t done = completions();
    tap(in("btnSend"));
    frames(30);
    EXPECT_EQ(sent(SurveyPromo::ACTION), 0u);
    EXPECT_EQ(completions(), done);
    EXPECT_TRUE(SurveyPromo::getInstance()->isVisible());
    EXPECT_EQ(textOf(in("message")), "my card was declined");
    EXPECT_TRUE(Message::getInstance()->isVisible());
    EXPECT_EQ(textOf(Message::getInstance()->part(Message::SIMPLE, "txtBasic")), Locale::T("menu_faild_connect_msg"));
    // The flag is static, so it is put back for whatever runs next in this process. The checks
    // above are EXPECTs, which do not leave the test, so a failed one still gets here.
    Settings::OFFLINE_BEHAVIOR = false;
}

}  // namespace
