#pragma once
// The administrators' next-result picker: each of up to four reels is
// stepped along its strip (wrapping at both ends) and OK makes the chosen
// stops the outcome of the machine's next spin. The stops confirmed last are
// remembered with their machine for the run and offered again in it.
//
// Stops reach the model only when they fit it: one for every reel and each
// on its strip; anything else is refused with a log line. Reels beyond the
// fourth are not shown and stop at the starting position. Only an
// administrator or a tester gets it: checked when built and again on OK.

#include <optional>
#include <string>
#include <vector>

#include "engine/display/PopupDisplayList.h"
#include "rt/vector/TextField.h"
#include "view/popups/game/slots/SpinTestDialog.h"

class GameModel;

class SpinResultTestDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots::SpinResultTestDialog";
    static constexpr const char* SYMBOL = "Popup_dialog_SpinResultTestDialog";
    static constexpr int SHOWN_REELS = 4;
    static constexpr int START_STOP = 2;
    static constexpr double FOUR_REELS_SHIFT = 60;

    explicit SpinResultTestDialog(bool flag);
    ~SpinResultTestDialog() override;

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onHide(bool fromPopupManager = false) override;

    // The machine the picker works on; the game facade's when unset.
    static inline GameModel* modelOverride = nullptr;
    static void reset();

    // Whether stops fit the strips: one per reel, each on its strip.
    static bool fits(const std::vector<int>& stops, const std::vector<std::vector<int>>& strips);

    const std::vector<int>& stops() const { return stops_; }
    static const std::optional<int>& rememberedMachine();
    static const std::vector<int>& rememberedStops();

    // An arrow's reel (1-based) by the number after its last "_"; up is a step back.
    void step(int reel, bool up);
    void onOk();
    rt::vector::DisplayObjectPtr element(const std::string& path) const;

private:
    GameModel* model() const;
    void showReel(int reel);
    void detach();

    std::vector<std::vector<int>> strips_;
    std::vector<int> stops_;
    SpinTestDialog::Listeners handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
