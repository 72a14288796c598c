#pragma once
// The surprise sale (three boxes of five credit packs, a press buys one of
// its box's packs by a weighted draw) and the catalogue-wide sale, whose
// window is drawn from images the catalogue's settings name and whose Buy
// opens the cashier on the sale's tab.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/Sprite.h"
#include "view/popups/PopupTimer.h"
#include "view/popups/promos/OfferPromo.h"

class SurprizeSalePromo : public DialogOf<SurprizeSalePromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SurprizeSalePromo";
    static constexpr const char* CODE = "surprize_sale";
    static constexpr const char* GROUP = "surprize_sale";
    static constexpr const char* BUSY_ACTION = "SURPRIZE_SALE_PROMO";
    static constexpr int PRODUCTS = 15;
    static constexpr int BOXES = 3, PLACES = 5;

    explicit SurprizeSalePromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;

    // Box k's products by place 1 to 5 (null where none fills it).
    static std::array<ProductPtr, PLACES> boxPlaces(int box);
    // The place (1 to 5) a uniform draw u picks.
    static int placeOf(double u);
    // The draw's source (tests seed it).
    rt::Random& random() { return random_; }
    const ProductPtr& specialProduct() const { return specialProduct_; }
    // A press on box k's button.
    void onBuy(int box);

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    void fillBox(int box);
    rt::Random random_;
    ProductPtr specialProduct_;
    std::array<std::vector<std::pair<std::string, rt::ListenerId>>, BOXES + 1> boxHandlers_;
};

class SalePromo : public DialogOf<SalePromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SalePromo";
    static constexpr const char* CODE = "sale";
    static constexpr const char* BUSY_ACTION = "LOAD_DEPOSIT_POPUP";
    static constexpr const char* CONTAINER_PREFIX = "SalePromo::";
    static constexpr const char* FOLDER = "deposits";
    // How long one image may take before the build gives up.
    static constexpr double IMAGE_TIMEOUT_MS = 30000;
    static inline const std::vector<std::string> imagesSpritesOrder{"background", "buttonBuy", "buttonClose",
                                                                    "buttonPlay"};

    explicit SalePromo(bool flag);
    ~SalePromo() override;
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;
    void showPromoPopup() override { showPromo(); }
    void hide(bool fromPopupManager = false) override;

    // The tab Buy opens: the setting "CURRENCY", else "credits".
    static std::string saleButtonCurrency();
    const std::string& initializedVersion() const { return initializedVersion_; }
    bool startInitialize() const { return startInitialize_; }
    const std::vector<rt::vector::DisplayObjectPtr>& sprites() const { return sprites_; }
    const std::map<std::string, rt::vector::BitmapDataPtr>& images() const { return images_; }

    void onBuy();
    void onPlay();

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    void build();
    void loadNext();
    void onSourceLoaded(const rt::Value& payload);
    void finish();
    // A build that cannot finish ends without a window, so a later show builds again.
    void fail(const std::string& why);
    void cancelWait();
    void makeSprite(const std::string& name);

    rt::Value popupData_;
    std::map<std::string, rt::vector::BitmapDataPtr> images_;
    std::vector<rt::vector::DisplayObjectPtr> sprites_;
    std::string initializedVersion_;
    bool built_ = false;
    bool startInitialize_ = false;
    std::string pending_;
    EventToken sourceToken_;
    PopupTimer waitTimer_;
};
