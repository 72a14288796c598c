#pragma once
// The nations board: countries ranked by their players' credits (all time)
// beside the top players of one country, first the own country, then the
// country last tapped. The fixed rows show the own country and the own place;
// a tap on the own country scrolls the countries list to it.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "rt/core/Value.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class ListWithScrolling;
class User;

class TopNations : public DialogOf<TopNations, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.leaderboard::TopNations";
    static constexpr const char* COUNTRY_ROW_SYMBOL = "LeaderBoard_cl_countryPlace";
    static constexpr const char* USER_ROW_SYMBOL = "LeaderBoard_cl_userPlaceTopNations";
    static constexpr double USER_PLACE_HEIGHT = 52;
    static constexpr double COUNTRY_PLACE_HEIGHT = 52;

    explicit TopNations(bool flag);

    // The own country's position in the last nations reply that held it.
    int userCountryIdx = 0;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onHide(bool fromPopupManager = false) override;

    void onCountries(const rt::Value& rows);
    void onPlayers(const rt::Value& rows);
    void chooseCountry(const std::string& code);
    void onOwnCountry();

    const std::shared_ptr<ListWithScrolling>& countriesList() const { return countries_; }
    const std::shared_ptr<ListWithScrolling>& playersList() const { return players_; }
    // The rows drawn, in order (country rows carry their code as name, player rows their eid).
    const std::vector<rt::vector::DisplayObjectPtr>& countryRows() const { return countryRows_; }
    const std::vector<rt::vector::DisplayObjectPtr>& playerRows() const { return playerRows_; }
    double countriesHeight() const { return countriesHeight_; }
    double playersHeight() const { return playersHeight_; }

protected:
    void afterConstruction() override;

private:
    void fillCountry(const rt::vector::DisplayObjectPtr& row, const rt::Value& data);
    static void marks(const rt::vector::DisplayObjectPtr& row, const rt::Value& data, bool withChange);

    std::shared_ptr<ListWithScrolling> countries_, players_;
    std::vector<rt::vector::DisplayObjectPtr> countryRows_, playerRows_;
    std::vector<std::shared_ptr<User>> playerUsers_;
    double countriesHeight_ = 0, playersHeight_ = 0;
    bool nationsArrived_ = false;
    bool pendingShow_ = false;
};
