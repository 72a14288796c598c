#pragma once
// The success dialog of a real-money purchase: a layout dialog
// ("BuyDoneDialogSB") that counts the credits received up from 0, names the
// VIP points earned, plays a splash once and a glow behind the texts, and
// asks the server for the player's outcome scenarios again. OK reloads the
// player (so the balances catch up) and closes. Not on the popup queue.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "rt/core/Value.h"
#include "slots/animation/skeletal/SkeletalAnimation.h"

class SBButton;
class TextFieldAnim;

class BuyDoneDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game.slots::BuyDoneDialogSB";
    static constexpr double COUNT_SECONDS = 19.0 / 15.0;
    static constexpr const char* SKELETON = "BuyDoneAnim";
    static constexpr const char* SPLASH = "1-SPLASH";
    static constexpr const char* IDLE = "LIGHTS";
    static constexpr double SPLASH_X = 375, SPLASH_Y = 230;

    static std::shared_ptr<BuyDoneDialogSB> getInstance() { return UIContainerSB::getInstance<BuyDoneDialogSB>(); }

    explicit BuyDoneDialogSB(bool flag);
    ~BuyDoneDialogSB() override;

    std::string dialogLayoutSB() const override;
    std::string layoutFileName() const override { return "BuyDoneDialogSB_json"; }
    bool initialize() override;
    void hide(bool fromPopupManager = false) override;

    // Stores the purchase and shows it; shown already, the content is built again for it.
    void showSuccess(const ProductPtr& product, int quantity = 1, const rt::Value& customData = rt::Value());
    // The VIP purchase factor (1 for the money box).
    double vipBonus() const;
    // The credits counted to: the product's total by the factor and the quantity.
    long long amount() const;

    const ProductPtr& currentProduct() const { return currentProduct_; }
    long long currentQuantity() const { return currentQuantity_; }
    const TextFieldAnim* countUp() const { return count_.get(); }
    const SkeletalAnimationPtr& splash() const { return splash_; }
    const SkeletalAnimationPtr& idle() const { return idle_; }

private:
    void okAction();
    void dropContent();
    void requestScenarios();

    ProductPtr currentProduct_;
    long long currentQuantity_ = 1;
    rt::Value currentCustomData_;
    std::shared_ptr<SBButton> ok_;
    std::unique_ptr<TextFieldAnim> count_;
    SkeletalAnimationPtr splash_, idle_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
