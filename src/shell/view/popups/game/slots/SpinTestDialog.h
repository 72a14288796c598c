#pragma once
// The administrators' payout simulator: a count of spins, or a starting
// balance with a bet, goes out as "ApplicationEventType::START_TEST_SPINS"
// {spins, credits, bet}; the run's progress and its result text come back on
// the bus and are shown until OK returns to the inputs. Only an administrator
// or a tester (admin 1 or 3) gets it: checked when it is built and again on OK.
// Typed numbers above the 32-bit range count as its largest value.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/vector/TextField.h"

class SpinTestDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots::SpinTestDialog";
    static constexpr const char* SYMBOL = "Popup_dialog_SpinTestDialog";
    static constexpr int MAX_CHARS = 10;

    explicit SpinTestDialog(bool flag);
    ~SpinTestDialog() override;

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onHide(bool fromPopupManager = false) override;

    // The test dialogs' listeners on their look, each acting only while its dialog lives; removed together.
    struct Listeners {
        std::vector<std::pair<rt::vector::DisplayObjectPtr, rt::ListenerId>> ids;
        // A click on `e` runs `fn` while `alive` has not expired; false without `e`.
        bool click(const rt::vector::DisplayObjectPtr& e, const std::shared_ptr<bool>& alive, std::function<void()> fn);
        void removeAll();
    };

    // Admin values 1 (administrator) and 3 (tester).
    static bool allowed(int admin);
    static bool playerAllowed();
    // Digits as a 32-bit integer, clamped; "" and other text give 0.
    static int readInt(const std::string& text);

    bool resultMode = false;
    bool creditsMode = false;
    struct TestData {
        int spins = 0, credits = 0, bet = 0;
    } testData;

    void onOk();
    rt::vector::DisplayObjectPtr element(const std::string& name) const;

private:
    void switchMode();
    void onTyped(const std::string& field);
    void detach();
    std::shared_ptr<rt::vector::TextField> field(const std::string& name) const;

    std::map<std::string, size_t> lengths_;
    Listeners handlers_;
    EventToken updateToken_{}, endToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
