#pragma once
// Opens the not-enough-credits offer as a promotion of the server's list.

#include <string>

#include "view/popups/promos/EmptyPromo.h"

class OutOfCreditsPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::OutOfCreditsPromo";
    static constexpr const char* CODE = "out_of_credits";
    static constexpr const char* DIALOG = "view.popups.common::NotEnoughCreditsDialog";
    // Makes the class known to the scheduler (PromoClasses).
    static void join();

    explicit OutOfCreditsPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}
    template <class T = OutOfCreditsPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;
    // Nothing of the promotion itself reaches the screen.
    void initialize(const rt::vector::DisplayObjectPtr&,
                    const std::shared_ptr<rt::vector::Container>& = nullptr) override {}
    void show(bool = false) override {}
    void hide(bool = false) override {}
};
