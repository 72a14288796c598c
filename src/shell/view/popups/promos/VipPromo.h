#pragma once
// Opens the VIP status table.

#include <string>

#include "view/popups/promos/EmptyPromo.h"

class VipPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::VipPromo";
    static constexpr const char* CODE = "vip";
    static constexpr const char* DIALOG = "view.popups.common::VIPDialog";
    // Makes the class known to the scheduler (PromoClasses).
    static void join();

    explicit VipPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}
    template <class T = VipPromo>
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
