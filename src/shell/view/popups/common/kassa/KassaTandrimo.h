#pragma once
// The product's cashier: a wider tile grid, fewer defaults on fresh art, the
// free-credits button without action, tiles with single text layers and a
// "free" caption on the bonus badge, booster clips as drawn, and the booster
// hint kept inside the stage.

#include <memory>
#include <string>

#include "view/popups/common/kassa/Kassa.h"

class KassaTandrimo : public Kassa {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.kassa::KassaTandrimo";
    static constexpr double STAGE_MARGIN = 5;

    static std::shared_ptr<KassaTandrimo> getInstance();

    explicit KassaTandrimo(bool flag);

    void showInfoPowerUp(const std::string& code, bool visible, double x = 0, double y = 0) override;

protected:
    void prepareDefaults() override;
    void initListeners() override;
    void dressTile(const rt::vector::DisplayObjectPtr& tile) override;

private:
    void applyLayout();
};
