#pragma once
// The success dialog on the vector display list ("Popup_dialog_BuyDoneDialog"),
// shown over the queued popups without taking a place in the queue. The base
// presents by product kind: a pack line by line, an item's picture, coins,
// credits or boosters with their icon; the product variant shows one credits
// line. Closing a shown dialog reloads the player once (`updateUserData`)
// and runs `customOnHideFunction` once.
//
// Also the purchase factor the success dialogs share: (purchaseBonus + 100) /
// 100 of the player's VIP row when VIP statuses are allowed, else 1; and the
// amount, total x factor x quantity cut to a whole number in 64 bits.

#include <functional>
#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/core/Value.h"
#include "rt/vector/Container.h"

class BuyDoneDialog : public DialogOf<BuyDoneDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::BuyDoneDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_BuyDoneDialog";

    // The player's VIP purchase factor.
    static double playerVipFactor();
    // int(total x factor x quantity) without wrapping: beyond 64 bits the nearest bound.
    static long long amountOf(double total, double factor, double quantity);

    explicit BuyDoneDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~BuyDoneDialog() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;

    virtual void showSuccess(const ProductPtr& product, int quantity = 1, const rt::Value& customData = rt::Value());

    const ProductPtr& currentProduct() const { return currentProduct_; }
    long long currentQuantity() const { return currentQuantity_; }
    const rt::Value& currentCustomData() const { return currentCustomData_; }
    // Closing a shown dialog reloads the player while on; set back to on after every close.
    bool updateUserData = true;
    std::function<void()> customOnHideFunction;

protected:
    // Fills an open dialog again, else shows it (outside the queue).
    void present();
    virtual void playAnimation();
    virtual void stopAnimation();
    virtual void updatePopup();
    virtual void buildProductPack();
    virtual void buildRoom() {}
    virtual void buildCollectionItem();
    virtual void buildDauber() {}
    virtual void buildSpotter() {}
    virtual void buildCoins();
    virtual double vipBonus() const { return playerVipFactor(); }
    virtual void buildBoosters(const rt::Value&) {}
    virtual void doHide();

    rt::vector::Container* look() const { return dynamic_cast<rt::vector::Container*>(MC.list.get()); }
    rt::vector::DisplayObjectPtr element(const std::string& name) const;
    void setFrame(const rt::vector::DisplayObjectPtr& clip, const std::string& label) const;
    void setText(const rt::vector::DisplayObjectPtr& field, const std::string& text) const;

    ProductPtr currentProduct_;
    long long currentQuantity_ = 1;
    rt::Value currentCustomData_;
};
