#pragma once
// The promotion windows that ask for a judgement: the rating prompt (one to
// five stars; a good vote goes to the store page, a poor one to the thank-you
// dialog, every vote asks the server for the rating bonus), the slot-fun
// prompt, and the two bonus-link prompts (a second rating prompt and a share
// prompt) reached only through the scheduler and their banners.

#include <memory>
#include <string>

#include "view/popups/promos/OfferPromo.h"

class RateUsPromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::RateUsPromo";
    static constexpr const char* CODE = "rate_us";
    static constexpr const char* ACTION = "getBonusForRateUs";
    static constexpr const char* RATED_VERSION = "ratedVersion";

    using UIContainer::getInstance;
    static std::shared_ptr<RateUsPromo> getInstance() { return getInstance<RateUsPromo>(); }

    explicit RateUsPromo(bool flag);

    std::string code() const override { return CODE; }
    // Phones only.
    bool isConditionsFulfilled(const std::string& place) override;

    int rating() const { return rating_; }
    void setRating(int rating);
    void vote();

    // The answer to the bonus request: true refreshes the player, a failed request (an error, the
    // closed gate's empty object) shows nothing, anything else is a refusal.
    static void onBonusAnswer(const rt::Value& answer);

protected:
    void setUp() override;

private:
    void showStars() const;
    int rating_ = 0;
};

class SlotFunPromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SlotFunPromo";
    static constexpr const char* CODE = "slot_fun";

    using UIContainer::getInstance;
    static std::shared_ptr<SlotFunPromo> getInstance() { return getInstance<SlotFunPromo>(); }

    explicit SlotFunPromo(bool flag);

    std::string code() const override { return CODE; }
    int rating() const { return rating_; }
    void setRating(int rating);
    void confirm();

protected:
    void setUp() override;

private:
    void showChoices() const;
    int rating_ = 0;
};

// What the two bonus-link windows share: a caller's text in "txtBasic", cleared on hide.
class BonusLinkPromo : public OfferPromo {
public:
    using OfferPromo::OfferPromo;
    void hide(bool fromPopupManager = false) override;
    const std::string& text() const { return txtBasic; }

protected:
    void setUp() override;
    std::string txtBasic;
};

class BonusLinkRateUsPromo : public BonusLinkPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::BonusLinkRateUsPromo";
    static constexpr const char* CODE = "bonus_link_rate_us";
    static constexpr const char* DONT_SHOW_AGAIN = "rateDontShowAgain";

    using UIContainer::getInstance;
    static std::shared_ptr<BonusLinkRateUsPromo> getInstance() { return getInstance<BonusLinkRateUsPromo>(); }

    explicit BonusLinkRateUsPromo(bool flag);

    std::string code() const override { return CODE; }
    // On phones, while the running version has no vote yet and the player did not decline.
    bool isConditionsFulfilled(const std::string& place) override;
    void rate();

protected:
    void setUp() override;
};

class BonusLinkSharePromo : public BonusLinkPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::BonusLinkSharePromo";
    static constexpr const char* CODE = "bonus_link_share";

    using UIContainer::getInstance;
    static std::shared_ptr<BonusLinkSharePromo> getInstance() { return getInstance<BonusLinkSharePromo>(); }

    explicit BonusLinkSharePromo(bool flag);

    std::string code() const override { return CODE; }
    // Without a text there is nothing to show, so the scheduler does not pick it.
    bool isConditionsFulfilled(const std::string& place) override { return !txtBasic.empty(); }
    void showPromoBonusLinkShare(const std::string& message);
    void showPromo() override;

protected:
    void setUp() override;
};
