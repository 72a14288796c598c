#pragma once
// The purchase survey ("survey"): after a failed or dismissed purchase the
// player picks one of six reasons (the sixth in their own words) and Send
// files one compressed report with the product that was not bought.

#include <memory>
#include <string>

#include "view/popups/promos/OfferPromo.h"

class SurveyPromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SurveyPromo";
    static constexpr const char* CODE = "survey";
    static constexpr const char* ACTION = "surveyPromo";
    static constexpr const char* OTHER = "checkOtherReason";
    // The items in the order of the report's choice, and the label each sends.
    static constexpr const char* ITEMS[] = {"checkPriceForeign", "checkUnexpectedFees", "checkNoSuitablePayment",
                                            "checkPaymentError", "checkJustBrowsing",   OTHER};
    static constexpr const char* LABELS[] = {"txtPriceForeign", "txtUnexpectedFees", "txtNoSuitablePayment",
                                             "txtPaymentError", "txtJustBrowsing",   "message"};

    using UIContainer::getInstance;
    static std::shared_ptr<SurveyPromo> getInstance() { return getInstance<SurveyPromo>(); }

    explicit SurveyPromo(bool flag);

    std::string code() const override { return CODE; }
    // The online gate; the place does not matter.
    bool isConditionsFulfilled(const std::string& place) override;
    // Straight to the head of the queue, as a banner click.
    void showPromo() override { showPromoPopup(); }

    void choose(const std::string& item);
    // The ticked item, "" when none.
    std::string chosen() const;
    void send();
    // The report Send files (before its encoding).
    rt::Value report() const;

    // The product and price tier of the last failed or dismissed purchase.
    static const std::string& product();
    static const std::string& price();
    static void reset();

protected:
    void setUp() override;

private:
    std::string messageText() const;
};
