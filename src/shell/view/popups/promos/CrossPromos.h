#pragma once
// The promotion windows that send the player to another game: the two
// cross-promotions of the maker's other games (Play opens the record's "url")
// and, on the web build, the store-links window (a button per store, each
// opening the record's address of that store).

#include <memory>
#include <string>

#include "view/popups/promos/OfferPromo.h"

// What the two cross-promotions share: "btnPlay" opens "url", completes and hides.
class CrossPromo : public OfferPromo {
public:
    static constexpr const char* URL = "url";
    using OfferPromo::OfferPromo;
    bool isConditionsFulfilled(const std::string&) override { return true; }
    void play();

protected:
    void setUp() override;
};

class CrossPdrPromo : public CrossPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::CrossPdrPromo";
    static constexpr const char* CODE = "cross_pdr";

    using UIContainer::getInstance;
    static std::shared_ptr<CrossPdrPromo> getInstance() { return getInstance<CrossPdrPromo>(); }

    explicit CrossPdrPromo(bool flag);
    std::string code() const override { return CODE; }
};

class CrossVelmaranPromo : public CrossPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::CrossVelmaranPromo";
    static constexpr const char* CODE = "cross_velmaran";

    using UIContainer::getInstance;
    static std::shared_ptr<CrossVelmaranPromo> getInstance() { return getInstance<CrossVelmaranPromo>(); }

    explicit CrossVelmaranPromo(bool flag);
    std::string code() const override { return CODE; }
};

class PlayMobilePromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::PlayMobilePromo";
    static constexpr const char* CODE = "play_mobile";
    // The buttons, each named like the record's setting that holds its store's address.
    static constexpr const char* STORES[] = {"appstore", "googleplay", "amazon"};

    using UIContainer::getInstance;
    static std::shared_ptr<PlayMobilePromo> getInstance() { return getInstance<PlayMobilePromo>(); }

    explicit PlayMobilePromo(bool flag);

    std::string code() const override { return CODE; }
    // The web build only.
    bool isConditionsFulfilled(const std::string& place) override;
    void openStore(const std::string& store);

protected:
    void setUp() override;
};
