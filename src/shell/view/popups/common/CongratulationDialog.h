#pragma once
// Congratulates the player on a leaderboard result and offers to share it as
// a post: a place of the player ("user") or of the country ("country"), a rise
// of either ("userMoveUp", "countryMoveUp"), or a friend beaten ("battle").
// `setData` gives the result before the dialog is shown; any other state shows
// no panel. The post goes out only while the share tick shows.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "rt/core/Value.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

class CongratulationDialog : public DialogOf<CongratulationDialog, LeaderboardPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::CongratulationDialog";
    // The band the share group is centred in.
    static constexpr double SHARE_BAND_X = 68;
    static constexpr double SHARE_BAND_WIDTH = 662;

    explicit CongratulationDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

    void setData(const rt::Value& data) { winnersData = data.deepCopy(); }
    rt::Value winnersData;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onShare();
    void onTick();

    // The place word of a place (1 for the first) from the token "places".
    static std::string placeWord(const rt::Value& place);

private:
    void fill(const std::string& state);
    void flagInto(const rt::vector::DisplayObjectPtr& panel);
    std::string amount(const rt::Value& value) const;
};
