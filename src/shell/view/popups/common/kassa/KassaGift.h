#pragma once
// The buy-as-gift cashier: six tiles of one kind of goods, made by the
// cashier's tile builder (and shared with the cashier's tile cache), under a
// gift title. A tap buys for the player's own account, as from the cashier.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/tween/TweenEngine.h"

class KassaGift : public DialogOf<KassaGift, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.kassa::KassaGift";
    static constexpr const char* LIBRARY = "Kassa";
    static constexpr double PITCH_X = 219, PITCH_Y = 169;
    static constexpr double STEP = 0.07, FADE = 0.1;

    explicit KassaGift(bool flag);
    ~KassaGift() override;

    // "coins", "credits" or "boosters".
    void showKassaGift(const std::string& tab);
    const std::string& currentTab() const { return _currentTab; }
    void hidePopup();

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onShowFunction() override;
    void hide(bool fromPopupManager = false) override;

    rt::vector::DisplayObjectPtr element(const std::string& name) const;

protected:
    void afterConstruction() override;

private:
    // Empties the grid and writes the title and the sale tape of the tab.
    void prepare();
    void fillGrid();
    void cancelReveals();

    std::string _currentTab;
    std::vector<rt::tween::TweenPtr> reveals_;
};
